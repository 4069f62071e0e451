// The section analysis as run control sees it: the per-section driver and the analyses of
// the sections whose curves need no cross-section model (elastic, elastic-plastic and input
// moment-curvature sections).
#pragma once

#include <cstdint>

namespace tarvo {

/// Analyse pile section `Sections.i_CurrentSection`: set up the work area, kind, unit words
/// and thrust list, dispatch by section type, and keep the thrust list the section's tables
/// were filled at (`Num_AxialThrusts_of_Section`, `AxialThrust_of_Section`). Failure only
/// through the error code.
void Compute_Section_Properties();

/// Type 11: straight-line curves of the constant stiffness E * I_top for every thrust. Input Data
/// Error 93 when the stiffness or the line's moments are not numbers.
void Compute_Elastic_Section_MEI(int32_t& i_Section);

/// Type 12: node moment and shear capacities, and a bilinear curve per thrust. Input Data
/// Error 93 when the top plastic moment or the top E * I is not positive, or a node value or
/// curve point is not a number.
void Compute_Elastic_Plastic_Section(int32_t& i_Section);

/// Type 13: the input curves, sorted by thrust and refined to the table, become the section's
/// tables; their thrusts replace `AxialThrust`. Input Data Error 93 for a curve that cannot
/// be used or a table that does not hold numbers only.
void Compute_Input_MEI_Section();

/// True when the section analysis converts to kip units (a US customary run).
bool fn_Section_US_Run();

} // namespace tarvo

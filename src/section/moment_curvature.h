// Moment-curvature analysis of a reinforced, prestressed or steel section: one curve per axial
// thrust of the section's thrust list, with its table, run messages, plot records, the
// moment-curvature tables of the run and the capacity summary.
#pragma once

#include <cstdint>

namespace tarvo {

/// Curves of the section in hand (`i_CurrentSection`) at the thrusts of `Section_Thrust`;
/// i_Mode is always 1. Leaves in `Section_Thrust` and `Num_Section_Thrusts` the list its
/// tables hold (converted and filtered in runs for bending stiffness only). Runtime Errors 24
/// to 27 (a thrust outside the axial capacities of a full analysis), 16 (no neutral axis) and
/// those of the station set-up end the section; warnings -305 and -355. A concrete property,
/// curve point or capacity that is not a number ends it with Input Data Error 93 before it is
/// written.
void Compute_Moment_Curvature(int32_t& i_Mode);

/// The factor by which the curvature increment grows before point k of a curve (confined
/// sections: 2 at points 15 and 30; every section: 2 at 40, 4 at 80, 6 at 120; else 1).
double fn_Curvature_Increment_Factor(int32_t k, bool confined);

} // namespace tarvo

// The pile-head stiffness matrix report: the four terms K[2,2], K[3,2] (deflection cases) and
// K[2,3], K[3,3] (rotation cases) of every pair of stiffness cases (i, N + i) that both
// converged, in two tables, and plot Lines 14 and 15.
#pragma once

namespace tarvo {

/// Reads FoundationStiffnessControl, K_Top*_of_Case (Results), the converged flags and the
/// options (an LRFD run names combination 1 as load case 1); writes the K terms
/// (StiffnessMatrixResults), the report section and the plot records.
void Report_Pile_Head_Stiffness_Matrix();

} // namespace tarvo

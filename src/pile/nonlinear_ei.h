// Non-linear bending stiffness at the nodes: the secant stiffness M/phi of each node's section
// moment-curvature curve at the node's curvature, between the two thrust levels that bracket
// the case's axial thrust. Reads the section tables, the node arrays and the section records;
// writes EI_at_Node, EI_Initial_at_Node and (in a US customary run) rescales
// Pile_Moment_at_Node to kip-in.
#pragma once

#include <cstdint>

namespace tarvo {

/// Update EI_at_Node of every node. i_Thrust_Index is the caller's thrust index into
/// AxialThrust (kept for the call form; the bracketing index of each node is chosen from its
/// own section's thrust list) and rd_Thrust the case's axial thrust in the units of the tables.
void Update_Nonlinear_EI(int32_t i_Thrust_Index, double rd_Thrust);

/// Stiffness of node k from the curve of section q at thrust index r; sets
/// EI_Initial_at_Node(k).
double fn_EI_at_Node(int32_t k, int32_t q, int32_t r);

} // namespace tarvo

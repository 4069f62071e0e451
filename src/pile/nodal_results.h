// Slope, bending moment, shear force and combined stress at one node from the deflections of
// the last solution. Reads the node arrays and solver scalars (Nodes, with the prescribed head
// slope) and the section records; writes rd_Slope, rd_Slope_Top,
// rd_Moment, rd_Shear, rd_Total_Stress, rd_Max_Total_Stress, Pile_Moment_at_Node and, at the
// head, the computed head shear or moment into rd_Head_Shear / rd_Head_Moment.
#pragma once

#include <cstdint>

namespace tarvo {

/// Evaluate node i_Node (1..Num_Nodes). Nodes are evaluated in increasing order without gaps:
/// the shear of a node uses the moment stored for the node above.
void Compute_Node_Slope_Moment_Shear(int32_t i_Node);

} // namespace tarvo

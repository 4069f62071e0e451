// Lateral loads and soil movements at the nodes: the distributed load of a profile averaged
// over a node's tributary length, soil movements interpolated at the node depths, and the
// LRFD distributed loads per load type with their factored sums.
// Reads the distributed-load, soil-movement and LRFD load profiles (Loading), the node
// depths, rd_Increment_Length and rd_PileLength; writes SoilMovement_at_Node,
// LRFD_Load_Type_Name and LRFD_Dist_Load_at_Node (Nodes) and the LRFD load tables of the
// report.
#pragma once

#include <cstdint>

namespace tarvo {

/// Average intensity of distributed-load profile i_Profile over the tributary length of a node
/// at depth rd_X. Profile 0 acts only when the distributed-loading option is on.
double fn_Distributed_Load_at_Depth_X(double rd_X, int32_t i_Profile);

/// SoilMovement_at_Node(1..Num_Nodes) from soil-movement profile i_Profile.
void Compute_Soil_Movement_At_Nodes(int32_t Num_Nodes, int32_t i_Profile);

/// Zero every SoilMovement_at_Node entry: called at the start of every call of the engine and
/// for every case without soil movement, so no movement of an earlier call or case remains.
void Clear_Soil_Movement_At_Nodes();

/// LRFD_Load_Type_Name and LRFD_Dist_Load_at_Node for the current nodes, and their tables.
void Compute_LRFD_Distributed_Loads();

/// Factored distributed load at node i_Node for LRFD combination i_Load_Case.
double fn_Factored_Load_at_Node(int32_t i_Node, int32_t i_Load_Case);

} // namespace tarvo

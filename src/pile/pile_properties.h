// Node assignment and pile properties at a depth: which pile section and which soil layer
// each node belongs to, which requested p-y output depths fall in which layer, and the
// cross-section properties of the pile at any depth along it; and the placing of the nodes.
// Reads the pile length and batter angle, the node depths, the pile-property depth table and the
// section records, the soil layer depths; writes Num_Nodes, rd_Increment_Length, Depth_at_Node,
// Vert_Depth_at_Node, i_SectionAtNode, i_TopNodeInSection, i_BottomNodeInSection (Nodes),
// i_TopNodeInLayer, i_BottomNodeInLayer (SoilProfile) and rd_Pile_Width, rd_Pile_Inertia,
// rd_Pile_Area, rd_Pile_EI, rd_Pile_Dim2 (Nodes), and the pile memo (DepthMemos.Pile).
#pragma once

#include <cstdint>

namespace tarvo {

/// A depth along the pile as the sections see it (common/written_depth.h): on the head or the
/// tip, the head (0) or the tip (rd_PileLength) exactly; else on the bottom of a section, that
/// bottom, so that it takes the upper section and its bottom values; else the depth itself.
double Onto_Section_Bottom(double depth);

/// Place Num_Increments + 1 nodes along the pile of length rd_PileLength: Num_Nodes,
/// rd_Increment_Length, Depth_at_Node (the head at 0 and the tip exactly at the pile length,
/// whatever sections lie within a billionth of the length of them, so that their tributary
/// lengths are recognised; a node between exactly on the bottom of a section when on it as
/// written)
/// and Vert_Depth_at_Node (exactly on the ground surface or a layer boundary when on it as
/// written), so that rounding never decides which section or layer holds a node
/// (common/written_depth.h). Called after the layer tops are set and before any load at the
/// nodes is computed.
void Place_Nodes_Along_Pile(int32_t Num_Increments);

/// The pile section that holds depth x along the pile (0 when there is none): on a boundary the
/// upper section, outside every section the nearest one.
int32_t Section_At_Depth(double x);

/// Assign nodes 1..n to the pile sections; a node on a boundary belongs to the upper section
/// and a node outside every section takes the nearest one.
void Assign_Nodes_To_Sections(int32_t n);

/// First and last node of every soil layer from Vert_Depth_at_Node(1..n).
void Assign_Nodes_To_Layers(int32_t n);

/// The same for the n requested p-y output depths placed in Vert_Depth_at_Node(1..n).
void Assign_PY_Output_Depths_To_Layers(int32_t n);

/// Width, second width, inertia, area and bending stiffness of the pile at depth x along it.
/// While its memo is armed, a depth asked before gives the values found then.
void Get_Pile_Properties_At_Depth(double x);

/// Arm the memo of Get_Pile_Properties_At_Depth for the depth table and section records as
/// they are now (a new generation when they changed since the last check); release it.
/// Between the two, nothing that the lookup reads may change.
void Check_Pile_Property_Memo();
void Release_Pile_Property_Memo();

/// Straight line through (x1, y1) and (x2, y2); a level line when y1 equals y2.
void Compute_Line_Coefficients(double x1, double x2, double y1, double y2, double& slope,
                               double& intercept);

} // namespace tarvo

// Node arrays of the finite-difference model (node 1 at the pile head, node Num_Nodes at the
// tip; element Num_Nodes + 1 of Deflection_at_Node is the fictitious node below the tip), the
// solver scalars and pile-head condition, the node-to-section assignment, the pile properties
// at the depth asked last and the structural response at the node evaluated last.
// Written by run control, the pile mechanics and the soil criteria; read by the results report.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/loading.h"

namespace tarvo {

inline constexpr int32_t kMaxNodes = 505;
inline constexpr int32_t kMaxNodeSections = 20;

struct NodeArea {
    int32_t Num_Nodes = 0;
    Array1<double, kMaxNodes> Depth_at_Node;
    Array1<double, kMaxNodes> Vert_Depth_at_Node;
    Array1<double, kMaxNodes> Deflection_at_Node;
    Array1<double, kMaxNodes> Es_at_Node;
    Array1<double, kMaxNodes> EI_at_Node;
    Array1<double, kMaxNodes> EI_Initial_at_Node;
    Array1<double, kMaxNodes> Load_at_Node;
    Array1<double, kMaxNodes> Dist_Load_at_Node;
    Array1<double, kMaxNodes> SoilMovement_at_Node;
    Array1<double, kMaxNodes> Pile_Moment_at_Node;
    // The distributed loads the last load case set at the nodes (its profile, or the factored
    // loads of the last LRFD combination), which every stiffness case and push-over step starts
    // from: never the loads a p-y pass under soil movement wrote into Load_at_Node.
    Array1<double, kMaxNodes> Kept_Dist_Load_at_Node;

    // Solver scalars and the pile-head condition of the current solution.
    double rd_Increment_Length = 0.0;   // h
    double rd_Axial_Load = 0.0;         // axial thrust Q
    int32_t i_Type_BC = 0;              // 1 V,M  2 V,S  3 V,R  4 Y,M  5 Y,S
    double rd_Head_Deflection = 0.0;    // Yt (types 4, 5)
    double rd_Head_Shear = 0.0;         // V (types 1 to 3; computed for 4, 5)
    double rd_Head_Moment = 0.0;        // M (types 1, 4; computed for 2, 3, 5)
    double rd_Head_Slope = 0.0;         // S in radians (types 2, 5)
    double rd_Head_Rot_Stiffness = 0.0; // R, moment per radian (type 3)
    double rd_Tip_Shear = 0.0;          // Vt of the current solution
    double rd_Y_Node0 = 0.0;            // fictitious node 0 above the head
    double rd_Y_NodeM1 = 0.0;           // fictitious node -1 above the head
    double dYmax = 0.0;
    int32_t i_dYmax_Node = 0;
    double Delta_dYmax = 0.0;
    double rd_dYmax_Prev = 0.0;

    // The pile-head system (column by column, leading dimension 5).
    Array2<double, 5, 5> Head_Matrix;
    Array1<double, 5> Head_RHS;
    Array1<double, 5> Head_Solution;

    // Nodes of each pile section.
    Array1<int32_t, kMaxNodes> i_SectionAtNode;
    Array1<int32_t, kMaxNodeSections> i_TopNodeInSection;
    Array1<int32_t, kMaxNodeSections> i_BottomNodeInSection;

    // Pile properties at the depth asked last.
    double rd_Pile_Width = 0.0;
    double rd_Pile_Inertia = 0.0;
    double rd_Pile_Area = 0.0;
    double rd_Pile_EI = 0.0;
    double rd_Pile_Dim2 = 0.0;

    // Structural response at the node evaluated last.
    double rd_Slope = 0.0;
    double rd_Slope_Top = 0.0;
    double rd_Moment = 0.0;
    double rd_Shear = 0.0;
    double rd_Total_Stress = 0.0;
    double rd_Max_Total_Stress = 0.0;

    // Unfactored LRFD distributed loads per load type at the nodes, and the type names.
    Array1<FixedText<30>, kNumLRFDLoadTypes> LRFD_Load_Type_Name;
    Array2<double, kMaxNodes, kNumLRFDLoadTypes> LRFD_Dist_Load_at_Node;

    void reset() { reset_in_place(*this); }
};

inline constinit NodeArea Nodes;

} // namespace tarvo

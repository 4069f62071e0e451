// Node arrays of the finite-difference model (node 1 at the pile head, node Num_Nodes at the
// tip; element Num_Nodes + 1 of Deflection_at_Node is the fictitious node below the tip).
// Written by run control and the soil criteria; read by the results report.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxNodes = 505;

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

    void reset() { reset_in_place(*this); }
};

inline NodeArea Nodes;

} // namespace tarvo

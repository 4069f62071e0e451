// State of the p-y routines: the node range and mode handed to a routine by its caller, the
// movement-direction passes, the rock count of the current pass, the strength-lookup
// interface flag, the run-wide soft clay J and the vertical depths of the requested p-y output
// curves. Written by the p-y pass, the output-curve driver and the strength lookups; read by
// every p-y routine.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxPYOutputDepths = 100;

struct PYStateArea {
    int32_t i_First_Node = 0; // first index of the range (node or output depth)
    int32_t i_Last_Node = 0;  // last index; below the first means an empty range
    int32_t i_Movement_Direction = 0;
    int32_t Num_Movement_Directions = 1;
    int32_t Num_Rock_Layers = 0; // rock layers passed so far in the current pass
    int32_t i_Iteration = 0;     // number of the solution within the load case (1: first pass)
    double J_SoftClay = 0.5;     // J of the soft clay criterion, set at the start of a call
    bool b_AtNode = false;       // the last strength lookup was at a layer interface
    Array1<double, kMaxPYOutputDepths> XPYOutputDepth; // vertical depth of output depth j

    void reset() { reset_in_place(*this); }
};

inline constinit PYStateArea PYState;

} // namespace tarvo

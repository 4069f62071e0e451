// The p-y pass: walks down the soil layers and hands each layer that holds nodes to the p-y
// routine of its soil-type code, counting the rock layers passed (so that soils below rock use
// their true depth) and marking the layers below rock; on the first pass of a case it checks
// that no layer that should hold a node is left without one (Runtime Error 29).
// Reads the soil profile, the node arrays and the pile length; writes PYState (node range,
// direction controls, rock count), b_LayerBelowRock and, through the routines, Es_at_Node.
// Each routine runs inside a Depth_Memo_Scope (soil_properties.h).
#pragma once

#include <cstdint>

#include "soil/py_probe.h"

namespace tarvo {

/// One p-y pass over all layers. i_Iteration is 1 for the first pass of a case, which also
/// sets moduli that are not a number to 0 for the first solution.
void Compute_PY_For_All_Layers(int32_t i_Iteration);

/// The pass after a solution: the same rules without the clean-up of moduli that are not a
/// number, so that they reach the next solution and the iteration's not-a-number test.
void Compute_PY_After_Solution(int32_t i_Iteration);

/// Call the p-y routine of layer i_Layer's soil-type code with the range already set in
/// PYState; false when the code has no routine ("Frz Soil", "Undefined").
bool Call_PY_Routine(int32_t i_Layer);

/// The same call with a probe (py_probe.h), the probe active while the routine runs: it
/// computes and writes nothing.
bool Probe_PY_Routine(int32_t i_Layer, PYProbe& probe);

/// True when a p-y pass counts a layer of this soil-type code among the rock layers above the
/// layers below it (weak rock, vuggy limestone, Piedmont residual soil, massive rock, elastic
/// subgrade).
bool PY_Counts_As_Rock(int32_t soil_type_code);

/// Number of soil layers, never above the capacity of the layer tables.
int32_t Layer_Count();

/// Curves listed per output depth on sloping ground: 2 for the sloping-ground family, 1 for
/// the other routines, 0 for a code without a routine.
int32_t PY_Curves_Per_Depth(int32_t soil_type_code);

// The p-y routines, each for one layer under the common contract.
void Compute_PY_Soft_Clay(int32_t i_Layer);
void Compute_PY_API_Soft_Clay(int32_t i_Layer);

// Stiff clays and sands.
void Compute_PY_Stiff_Clay_Free_Water(int32_t i_Layer);
void Compute_PY_Stiff_Clay_No_Free_Water(int32_t i_Layer);
void Compute_PY_Stiff_Clay_No_Free_Water_k(int32_t i_Layer);
void Compute_PY_Sand(int32_t i_Layer);
void Compute_PY_API_Sand(int32_t i_Layer);
void Compute_PY_Elastic_Subgrade(int32_t i_Layer);
void Compute_PY_User_Curves(int32_t i_Layer);

// Liquefied sand, hybrid liquefied sand and loess.
void Compute_PY_Liquefied_Sand(int32_t i_Layer);
void Compute_PY_Hybrid_Liquefied_Sand(int32_t i_Layer);
void Compute_PY_Loess(int32_t i_Layer);

// Cemented c-phi soil (cemented_silt.cpp): the p-y routine, and the abscissa
// (q2 - q1) / (p1 - p2) where the lines q1 + p1 y and q2 + p2 y meet.
void Compute_PY_Cemented_Silt(int32_t i_Layer);
double fn_Line_Slope(double p1, double q1, double p2, double q2);
// Rock and residual-soil criteria: weak rock (with its initial rock modulus at a depth, 0 with
// Runtime Error 20 for a layer of no thickness), vuggy limestone, massive rock, Piedmont
// residual soil.
void Compute_PY_Weak_Rock(int32_t i_Layer);
double fn_Eir_at_Depth_X(int32_t i_Layer, double rd_X);
void Compute_PY_Vuggy_Limestone(int32_t i_Layer);
void Compute_PY_Massive_Rock(int32_t i_Layer);
void Compute_PY_Piedmont_Residual(int32_t i_Layer);

} // namespace tarvo

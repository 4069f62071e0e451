// The soil moduli of a case before its first solution: every node preset (0 above the ground
// surface, 50000 below) and the rock pre-pass, in which the vuggy-limestone and massive-rock
// layers holding nodes give their initial moduli, so that the first solution already sees
// the rock.
// Reads the node depths, the soil profile and the soil-type codes; writes Es_at_Node, PYState's
// node range and rock count, and b_LayerBelowRock.
#pragma once

namespace tarvo {

/// Which rock criteria take part in the pre-pass: the load-case loop runs both, the further
/// analyses only the vuggy limestone.
enum class RockPrePass { VuggyAndMassive, VuggyOnly };

/// Preset every node's modulus, then run the rock pre-pass; returns with the error code set
/// when a rock criterion fails.
void Preset_Soil_Moduli(RockPrePass which);

} // namespace tarvo

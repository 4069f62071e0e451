// Soil layers whose p-y curves leave the range of numbers. A criterion's curve is built from
// products and powers of the soil values (unit weights, strengths, friction angles, moduli,
// strains, rock values, user p-y points); a value far enough from 1 makes one of its quantities
// infinite or no number at all, and the analysis would list it or compute with it. Such an
// input is refused before the p-y curves at the requested depths and the load cases: every p-y
// routine is probed (py_probe.h) at the depths where the run will evaluate it (the requested
// output depths in print mode; in analysis mode the nodes of the pile, and of every shorter
// pile of a deflection-against-length study) and Input Data Error 93 names the input value
// farthest from 1 in order of magnitude among those the failing curve starts from.
// Reads the soil profile, the options, the pile, the output depths, the loading table and the
// group-action table; leaves every area as it found it but for the error code.
#pragma once

namespace tarvo {

/// True when the p-y curves of every layer hold numbers wherever the run will evaluate them.
/// Otherwise Input Data Error 93 naming the value to correct (a soil value of SOIL LAYERS, or
/// the pile width of SECTIONS or a multiplier of GROUP EFFECT FACTORS that the curve scales
/// by), and false. Runs after the layering correction, with no error recorded.
bool fn_Soil_Layers_In_Range();

} // namespace tarvo

// The layering correction of the equivalent depths of the soil layers below the first, with
// the equivalent-depth searches of the sand family and the report section.
#pragma once

#include <cstdint>

namespace tarvo {

/// Sets XLayerTopEquiv of every layer: the true depth below the ground surface, corrected
/// for layering when the option asks for it (with the report section); fills F0_Integral and
/// F1_Integral (Layering, layer_integral.h).
void Compute_Layering_Corrections();

/// Equivalent top of a "Sand", "API Sand" or "Cem Silt" layer: the true depth first, then the
/// search; a friction angle below 1e-10 at both points of the layer is Input Data Error 8, 1 or
/// 10 and keeps the true depth.
void Find_Equivalent_Depth_Sand(int32_t i_Layer);
void Find_Equivalent_Depth_API_Sand(int32_t i_Layer);
void Find_Equivalent_Depth_Cemented_Silt(int32_t i_Layer);

} // namespace tarvo

// The layering correction of the equivalent depths of the soil layers below the first.
#pragma once

namespace tarvo {

/// Sets XLayerTopEquiv of every layer: the true depth below the ground surface, corrected
/// for layering when the option asks for it.
void Compute_Layering_Corrections();

} // namespace tarvo

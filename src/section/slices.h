// The slice model of the turned cross-section: the area that every component occupies in each
// of the `Num_Slices` slices, the area totals, and the depth of every slice centre.
#pragma once

#include <cstdint>

namespace tarvo {

/// Slice areas of the current kind's components, in the kind's order, then the totals.
void Compute_Slice_Areas();

/// Concrete of a full circle of diameter `rd_Depth`.
void Compute_Concrete_Slice_Areas();

/// Bars or strands, each as a circle of its own area centred on the bar, over the slices of its
/// nominal diameter; taken out of the concrete. At most the 300 bars of the tables are
/// distributed.
void Compute_Rebar_Slice_Areas();

/// Casing or pipe wall; taken out of the concrete of a concrete section.
void Compute_Casing_Slice_Areas();

/// Core `i_Core` (its wall, or the whole circle of a void) and the concrete inside it; the
/// core's circle is taken out of the concrete.
void Compute_Core_Slice_Areas(int32_t i_Core);

/// H-pile steel; taken out of the concrete.
void Compute_HP_Slice_Areas();

/// `SliceCentreDepth`: depth of every slice centre below the top of the section.
void Compute_Slice_Positions();

} // namespace tarvo

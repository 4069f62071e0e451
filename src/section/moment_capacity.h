// Nominal moment capacity of each moment-curvature curve, the warning for sections that fail
// before the concrete crushes, and the summary and factored tables that close a section's
// moment-curvature report.
#pragma once

#include <cstdint>

namespace tarvo {

/// Capacity of curve r: the last point's moment for steel sections; otherwise the moment at a
/// compression-edge strain of 0.003, interpolated between the points that bracket it, or the
/// moment of the last point before it when the curve never passes it (warning -355 under
/// compression). Sets `MC_MomentCapacity`(r) and `MC_CapacityStrain`(r).
void Compute_Curve_Capacity(int32_t r);

/// True when every value the summary of the section in hand will write besides the capacities,
/// which each curve's own check found finite (the thrusts, and the stiffness at the factored
/// capacities of a section with concrete), is a finite number; otherwise Input Data Error 93
/// for the section (its arithmetic left the range of numbers).
bool fn_Capacity_Summary_Finite();

/// The summary of capacities of section `section` over its `Num_Section_Thrusts` curves, its
/// notes and, for sections with concrete, the factored capacities and stiffness for the
/// resistance factors 0.65, 0.70 and 0.75.
void Report_Capacity_Summary(int32_t section);

} // namespace tarvo

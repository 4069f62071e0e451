// The list of the longitudinal bars used by the section analysis, with the smallest clear
// spacing between two bars and its ratio to the maximum aggregate size.
#pragma once

#include <cstdint>

namespace tarvo {

/// Smallest clear spacing (centre distance less the two half diameters) over the pairs of work
/// bars whose spacing is above 0.0001, searched from the pair 1, 2, which stays the result when
/// no valid pair is smaller. Fewer than two bars: 0 and both bar numbers equal to the count.
void Find_Minimum_Bar_Spacing(double& MinSpacing, int32_t& BarA, int32_t& BarB);

/// The bar table, the note on where the positions came from, the minimum spacing and its
/// ratio to the aggregate size, on the output report file. Nothing without bars.
void Report_Rebar_Positions();

} // namespace tarvo

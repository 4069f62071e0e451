// Whether a depth the program computed lies on a depth the user wrote.
//
// A node's depth (i − 1)·L/n, and its vertical depth, carry the rounding of binary arithmetic,
// while a pile-section boundary, a layer top or bottom, the ground surface, a point of a
// soil-movement profile or a row of the p-y modifier table is a decimal depth as written.
// Whether a node is on such a depth, and so which section, layer, movement or multiplier it
// takes, must not turn on that rounding. One rule decides it everywhere: a depth within a
// billionth of the pile length of a written depth is on it. That is far below any printed digit
// of a depth (a 30 m pile: 3e-8 m) and far above the rounding of (i − 1)·h, and it scales with
// the pile, so that it means the same in inches and in metres. The strength lookups count a
// depth as on a layer interface by the same rule, so that a node's layer and its strength never
// disagree.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/pile_sections.h"

namespace tarvo {

/// The tolerance of "on a written depth", as a fraction of the pile length.
inline constexpr double kWrittenDepthTolerance = 1e-9;

/// The tolerance in the run's length unit, for the pile length as it stands (the length study
/// shortens the pile, and the tolerance with it).
inline double Written_Depth_Tolerance() {
    return kWrittenDepthTolerance * std::fabs(Sections.rd_PileLength);
}

/// True when `depth` lies on the written depth `written`.
inline bool On_Written_Depth(double depth, double written) {
    return depth == written || std::fabs(depth - written) <= Written_Depth_Tolerance();
}

/// The first of the written depths written(first) .. written(last) that `depth` lies on, or
/// `depth` itself when it lies on none.
template <class Written>
double Onto_Written_Depth(double depth, int32_t first, int32_t last, Written written) {
    for (int32_t j = first; j <= last; ++j)
        if (On_Written_Depth(depth, written(j))) return written(j);
    return depth;
}

} // namespace tarvo

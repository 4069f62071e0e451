// The depths at which p-y curves are listed (DEPTHS OF PRINTED P-Y CURVES block): sorted,
// near-duplicates removed. Written by the input reader (depths converted to inches for US
// customary input); read by the listing of p-y curves at requested depths and the echo.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxPYOutputRequests = 100;
inline constexpr int32_t kMaxPYOutputYValues = 50;

/// One requested output depth. No block fills the y-values or the counts; the reader zeroes
/// them, so every request carries a point count of 0.
struct PYOutputRequestRecord {
    double rd_PYOutput_Depth = 0.0; // below the pile head
    Array1<double, kMaxPYOutputYValues> rd_PYOutput_y;
    int32_t Num_PYOutput_Points = 0;
    int32_t i_PYOutput_Spare = 0;
};

struct PYOutputArea {
    Array1<PYOutputRequestRecord, kMaxPYOutputRequests> PYOutputRequest;
    int32_t Num_PY_Output_Depths = 0;

    void reset() { reset_in_place(*this); }
};

inline constinit PYOutputArea PYOutput;

} // namespace tarvo

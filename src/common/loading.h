// Load cases: the pile-head loading table and the loop counters.
// Written by the input reader; driven by the load-case loop.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxLoadCases = 100;

/// One row of the pile-head loading table.
struct PileHeadLoadingRow {
    int32_t i_LoadType = 0; // 1 shear and moment ... 5 deflection and slope
    double rd_Condition1 = 0.0;
    double rd_Condition2 = 0.0;
    double rd_AxialThrust = 0.0;
    bool b_DeflectionVsLength = false;
};

struct LoadingArea {
    Array1<PileHeadLoadingRow, kMaxLoadCases> PileHeadLoading;
    int32_t Num_Loads = 0;
    int32_t Num_Load_Cases = 0;
    int32_t i_Load_Case = 0;

    void reset() { reset_in_place(*this); }
};

inline LoadingArea Loading;

} // namespace tarvo

// The p-y modification table for group action: p- and y-multipliers against depth below the
// pile head. Written by the input reader (GROUPEFF / GROUP EFFECT FACTORS blocks and the
// UsePYModifiers option); depths converted to inches for US customary input; read by the
// group-action multiplier lookups and the echo.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxPYModifierPoints = 80;

struct PYModifierTableArea {
    int32_t Num_PYModifier_Points = 0;
    Array1<double, kMaxPYModifierPoints> XPYModifier;
    Array1<double, kMaxPYModifierPoints> PMultiplier;
    Array1<double, kMaxPYModifierPoints> YMultiplier;

    void reset() { reset_in_place(*this); }
};

inline constinit PYModifierTableArea PYModifierTable;

} // namespace tarvo

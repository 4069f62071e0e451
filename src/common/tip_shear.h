// The tip shear curve: tip displacement against tip shear force, applied at the pile tip when
// the option UseTipShear is on. Written by the input reader (TIP SHEAR block), in the run's
// internal units; read by the solver and the echo.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxTipShearPoints = 50;

struct TipShearArea {
    int32_t Num_Tip_Shear_Points = 0;
    Array1<double, kMaxTipShearPoints> Tip_Shear_Deflection;
    Array1<double, kMaxTipShearPoints> Tip_Shear_Force;

    void reset() { reset_in_place(*this); }
};

inline constinit TipShearArea TipShear;

} // namespace tarvo

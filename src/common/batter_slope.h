// Ground slope and pile batter angles (radians). Written by the input reader (PILE BATTER AND
// SLOPE block); read by the sloping-ground p-y criteria and the echo.
#pragma once

#include "common/fixed_array.h"

namespace tarvo {

struct BatterSlopeArea {
    double GroundSlopeAngle = 0.0;
    double PileBatterAngle = 0.0;
    double EffectiveSlopeAngle = 0.0; // GroundSlopeAngle - PileBatterAngle

    void reset() { reset_in_place(*this); }
};

inline constinit BatterSlopeArea BatterSlope;

} // namespace tarvo

// The soil profile: layers as parallel arrays with two property points per layer
// (point 2a - 1 the top and 2a the bottom of layer a). Written by the input reader; read by
// the soil criteria, run control and the echo.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxLayers = 40;
inline constexpr int32_t kMaxPropertyPoints = 2 * kMaxLayers; // 80

struct SoilProfileArea {
    int32_t i_Number_of_Layers = 0;
    Array1<int32_t, kMaxLayers> i_SoilTypeInLayer;
    // 80 entries: the echo writes entry N + 1 for N = 40 layers, and the conversion converts
    // all 80.
    Array1<double, kMaxPropertyPoints> XLayerTop;
    Array1<double, kMaxPropertyPoints> XLayerBottom;
    Array1<double, kMaxLayers> XLayerTopEquiv;
    Array1<bool, kMaxLayers> b_LayerBelowRock;
    Array1<int32_t, kMaxLayers> i_TopNodeInLayer;
    Array1<int32_t, kMaxLayers> i_BottomNodeInLayer;

    void reset() { reset_in_place(*this); }
};

inline SoilProfileArea SoilProfile;

} // namespace tarvo

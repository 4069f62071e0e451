// The eight-character soil-type code of a layer, as the soil echo compares it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/constants.h"
#include "common/soil_profile.h"
#include "common/text.h"

namespace tarvo {

/// The layer's code (eight characters), or blanks when its type index is outside the table.
inline std::string Layer_Code(int32_t layer) {
    const int32_t t = SoilProfile.i_SoilTypeInLayer(layer);
    if (t < 1 || t > kNumSoilTypeCodes) return std::string(8, ' ');
    return pad(Constants.SoilTypeCode(t), 8);
}

/// True when the layer's code is one of `codes`.
inline bool Layer_Is(int32_t layer, std::initializer_list<std::string_view> codes) {
    const std::string code = Layer_Code(layer);
    for (std::string_view c : codes)
        if (equal_n(code, c, 8)) return true;
    return false;
}

} // namespace tarvo

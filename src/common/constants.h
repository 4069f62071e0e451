// Named constants that the entry fills at the start of every call: the table of soil-type
// codes, the analysis-type values and the section-kind codes compared by the section analysis.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

namespace tarvo {

inline constexpr int32_t kNumSoilTypeCodes = 20;
inline constexpr int32_t kSoilTypeFrozenSoil = 18; // "Frz Soil": no p-y criterion

struct ConstantsArea {
    // Ten-character soil-type codes, compared as eight characters.
    Array1<FixedText<10>, kNumSoilTypeCodes> SoilTypeCode;
    int32_t i_Analysis_Type_EIOnly = 2;
    int32_t i_Analysis_Type_Full = 3;
    Array1<int32_t, 17> KindCode;
    Array1<int32_t, 10> ConcreteKindCode; // 1 to 7 followed by 1 to 3
    Array1<int32_t, 9> SteelKindCode;     // 1 to 9

    void reset() { reset_in_place(*this); }
};

inline constinit ConstantsArea Constants;

/// Fill the constant tables; the entry calls this at the start of every call.
void Fill_Constant_Tables();

/// The soil-type code (1 to 20) whose text matches `text` on eight characters, or 0.
int32_t Soil_Type_Code_Of(const std::string& text);

} // namespace tarvo

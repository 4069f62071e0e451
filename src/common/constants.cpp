// Fills the named constant tables at the start of every call.
#include "common/constants.h"

#include "common/text.h"

namespace tarvo {

// Stores the soil-type names under codes that start at 1 and numbers the kind tables;
// Soil_Type_Code_Of searches those stored names, so the fill must run before a lookup.
void Fill_Constant_Tables() {
    static constexpr const char* kCodes[kNumSoilTypeCodes] = {
        "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
        "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
        "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int32_t i = 1; i <= kNumSoilTypeCodes; ++i)
        Constants.SoilTypeCode(i) = pad(kCodes[i - 1], 10);
    Constants.i_Analysis_Type_EIOnly = 2;
    Constants.i_Analysis_Type_Full = 3;
    for (int32_t i = 1; i <= 17; ++i) Constants.KindCode(i) = i;
    for (int32_t i = 1; i <= 7; ++i) Constants.ConcreteKindCode(i) = i;
    // Entries 8 to 10 start again at 1, so entry 9 holds 2, as entry 2 does.
    for (int32_t i = 1; i <= 3; ++i) Constants.ConcreteKindCode(7 + i) = i;
    for (int32_t i = 1; i <= 9; ++i) Constants.SteelKindCode(i) = i;
}

int32_t Soil_Type_Code_Of(const std::string& text) {
    // The lowest match wins: codes 19 and 20 hold the same text, so 20 is never returned.
    for (int32_t i = 1; i <= kNumSoilTypeCodes; ++i)
        if (equal_n(Constants.SoilTypeCode(i), text, 8)) return i;
    return 0;
}

} // namespace tarvo

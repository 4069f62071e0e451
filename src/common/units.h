// The unit system of the run and the unit words written beside values.
// `IUNITS` is read from the OPTIONS block; `Set_Unit_Labels` (output) fills the labels.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t IUNITS_USCS = 1;
inline constexpr int32_t IUNITS_SI = 2;

struct UnitLabelsArea {
    std::string UnitLabel_Depth = "  ";
    std::string UnitLabel_Diameter = "  ";
    std::string UnitLabel_Deflection = "   ";
    std::string UnitLabel_Force = "   ";
    std::string UnitLabel_Stress = "    ";
    std::string UnitLabel_Cohesion = "    ";
    std::string UnitLabel_LineLoad = "     ";
    std::string UnitLabel_UnitWeight = "     ";
    std::string UnitLabel_Subgrade = "     ";
    std::string UnitLabel_Moment = "     ";
    std::string UnitLabel_MomentKip = "        ";
    std::string UnitLabel_Slash = " ";
    std::string UnitLabel_Dash = " ";

    void reset() { reset_in_place(*this); }
};

inline UnitLabelsArea UnitLabels;

} // namespace tarvo

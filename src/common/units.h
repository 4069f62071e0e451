// The unit system of the run and the unit words written beside values.
// `IUNITS` is read from the OPTIONS block; `Set_Unit_Labels` (output) fills the labels.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

namespace tarvo {

inline constexpr int32_t IUNITS_USCS = 1;
inline constexpr int32_t IUNITS_SI = 2;

struct UnitLabelsArea {
    FixedText<2> UnitLabel_Depth;
    FixedText<2> UnitLabel_Diameter;
    FixedText<3> UnitLabel_Deflection;
    FixedText<3> UnitLabel_Force;
    FixedText<4> UnitLabel_Stress;
    FixedText<4> UnitLabel_Cohesion;
    FixedText<5> UnitLabel_LineLoad;
    FixedText<5> UnitLabel_UnitWeight;
    FixedText<5> UnitLabel_Subgrade;
    FixedText<5> UnitLabel_Moment;
    FixedText<8> UnitLabel_MomentKip;
    FixedText<1> UnitLabel_Slash;
    FixedText<1> UnitLabel_Dash;

    void reset() { reset_in_place(*this); }
};

inline constinit UnitLabelsArea UnitLabels;

} // namespace tarvo

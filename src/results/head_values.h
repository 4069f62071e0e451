// Lines of a pile-head condition in the length-study and buckling reports: a label, the value
// in 15 columns and its unit (shear, moment and axial load fixed without decimals, deflection
// and slope fixed with 5 decimals, rotational restraint in exponent form with 7 digits).
#pragma once

#include <string_view>

namespace tarvo {

enum class HeadValue { Force, Moment, Deflection, Slope, RotationalRestraint };

/// Writes the label, the value and (except for a slope) a blank and its unit, and ends the
/// line.
void Write_Head_Value(std::string_view label, double value, HeadValue kind);

} // namespace tarvo

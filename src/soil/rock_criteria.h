// Pieces shared by the rock and residual-soil criteria (weak rock, vuggy limestone, massive
// rock, Piedmont residual soil): the depths, multipliers and pile width of an index, the test
// for an index on its layer's top, and the labelled values of their listings that the common
// helpers do not write (exponent form, the report's real field, a text after "= ").
// Reads the node arrays, the soil profile, the multipliers, the pile properties and the unit
// system; writes lines of the report.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

/// What every index of the range starts from: its depth along the pile x, its vertical depth
/// below the pile head xv, the pile width b there and the p- and y-multipliers.
struct RockIndex {
    double x = 0, xv = 0, b = 0, pm = 1, ym = 1;
};

/// Fills r for index i of the range; false when the pile-property lookup failed.
bool Start_Rock_Index(int32_t i, RockIndex& r);

/// True in an SI run.
bool Rock_SI();

/// True when vertical depth xv lies on the top of layer i_Layer (by the rule that places the
/// nodes, common/written_depth.h), where a zero input at the layer's top point gives a zero
/// curve instead of an input error.
bool At_Layer_Top(int32_t i_Layer, double xv);

/// A labelled value in exponent form (12 columns, `digits` digits), then a blank and the unit.
void Write_PY_Exponent(std::string_view label, double value, int digits, std::string_view unit);

/// A labelled value through the report's real field of 12 columns, then a blank and the unit
/// (nothing when the unit is empty).
void Write_PY_Field(std::string_view label, double value, std::string_view unit);

/// A labelled text: the label, "= " at column 56 and the text.
void Write_PY_Text(std::string_view label, std::string_view text);

} // namespace tarvo

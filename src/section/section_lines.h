// Line helpers of the section report: labelled values in fixed-point form, the section's unit
// words trimmed, and the US customary test of the section analysis. The labelled lines put the
// label from column 1 and "= " at column 56 (report primitives, output/report.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

/// Label, "= " at column 56 and the value as Fw.d; the line stays open.
void Write_Fixed_Value(std::string_view label, double value, int width, int decimals);

/// Label, "= ", the value as Fw.d, then a blank and the trimmed unit (nothing when the unit is
/// blank); ends the line.
void Fixed_Line(std::string_view label, double value, int width, int decimals,
                std::string_view unit = {});

/// Label, "= ", the count in 12 columns and " bars" (" bar" for one); ends the line.
void Bar_Count_Line(std::string_view label, int32_t count);

/// A heading of the section report: an empty line, the text, a rule of as many dashes and an
/// empty line.
void Section_Heading(std::string_view text);

/// A text of `n` dashes.
std::string Dashes(std::size_t n);

/// The value in the fixed form of `decimals` decimals and the fewest columns (F0.d) with the
/// run's decimal symbol.
std::string Fixed_Shortest(double value, int decimals);

/// The value as Fw.d with the run's decimal symbol.
std::string Fixed_Field(double value, int width, int decimals);

} // namespace tarvo

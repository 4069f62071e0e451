// Line helpers shared by the echo writers: labelled values with "= " at column 56 and number
// texts in the fewest columns. Message blocks go through Write_Lines and Write_Message_Both
// of the report primitives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

/// Label, "= " at column 56, the value in 12 columns, then a blank and the trimmed unit (no
/// blank when the unit is blank); ends the line.
void Echo_Real_Line(std::string_view label, double value, std::string_view unit = {});

/// Ends the open line with a blank and the trimmed unit, or without when the unit is blank.
void End_With_Unit(std::string_view unit);

/// Label, "= " at column 56 and the integer right-aligned in `width` columns; ends the line.
void Echo_Integer_Line(std::string_view label, int32_t value, int32_t width = 12);

/// Label, then `text` from column 56 as it stands; ends the line.
void Echo_Text_At_56(std::string_view label, std::string_view text);

/// Iw / I0 and F0.d (the run's decimal symbol) as text.
std::string Int_Text(int64_t value);
std::string Fixed_Text(double value, int decimals);

/// A real count truncated to an integer: saturates at the 32-bit limits, 0 for a NaN.
int32_t Truncated_Count(double value);

} // namespace tarvo

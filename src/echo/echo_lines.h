// Line helpers shared by the echo writers: labelled values with "= " at column 56, message
// blocks written to both the runtime message file and the report, and number texts in the
// fewest columns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "output/text_file.h"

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

/// Whole lines ("" an empty line) to one file.
void Write_Block(OutputFile& file, const std::vector<std::string>& lines);

/// A message block to the runtime message file and then the report (or the report first).
void Write_Message_Both(const std::vector<std::string>& lines, bool report_first = false);

/// Iw / I0 and F0.d (the run's decimal symbol) as text.
std::string Int_Text(int64_t value);
std::string Fixed_Text(double value, int decimals);

/// A real count truncated to an integer: saturates at the 32-bit limits, 0 for a NaN.
int32_t Truncated_Count(double value);

} // namespace tarvo

// Line helpers shared by the echo writers: labelled integers and texts with "= " at column 56
// and number texts in the fewest columns. Labelled real values (`Echo_Real_Line`,
// `End_With_Unit`) and message blocks are report primitives (output/report.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "output/report.h"

namespace tarvo {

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

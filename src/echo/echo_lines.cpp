// Line helpers of the echo writers (see echo_lines.h).
#include "echo/echo_lines.h"

#include <cmath>
#include <limits>

#include "common/run_state.h"
#include "common/text.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

void Echo_Integer_Line(std::string_view label, int32_t value, int32_t width) {
    Write_Label(label);
    Write_Integer_Field(value, width);
    End_Report_Line();
}

void Echo_Text_At_56(std::string_view label, std::string_view text) {
    ReportFile.write(label);
    ReportFile.tab_to(kLabelValueColumn);
    ReportFile.line(text);
}

std::string Int_Text(int64_t value) {
    return Format_Integer_Minimal(value);
}

// Formats into 40 columns and then trims the padding, so the caller gets the bare number without
// having to choose a width.
std::string Fixed_Text(double value, int decimals) {
    return std::string(trim(Format_Fixed(value, 40, decimals, decimal_symbol())));
}

int32_t Truncated_Count(double value) {
    // A NaN fails both limit comparisons below and would reach the cast, so it is taken out first.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // Casting a double beyond the 32-bit range is undefined, so both limits are handled before the
    // cast. Within range the fraction is dropped toward zero: -3.7 gives -3.
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

} // namespace tarvo

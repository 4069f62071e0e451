// Line helpers of the section report (see section_lines.h). Writes the output report file.
#include "section/section_lines.h"

#include "common/run_state.h"
#include "common/text.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

// Formats numbers as text and writes them into the section report. Number text comes from
// Format_Fixed with the run's decimal symbol, and a labelled line is assembled in sequence: label,
// value, then the unit, which closes the line.
std::string Fixed_Field(double value, int width, int decimals) {
    return Format_Fixed(value, width, decimals, decimal_symbol());
}

std::string Fixed_Shortest(double value, int decimals) {
    // The value is laid out in 40 columns and the padding trimmed off, so 2.5 with one decimal
    // gives "2.5".
    return std::string(trim(Format_Fixed(value, 40, decimals, decimal_symbol())));
}

void Write_Fixed_Value(std::string_view label, double value, int width, int decimals) {
    Write_Label(label);
    ReportFile.write(Fixed_Field(value, width, decimals));
}

void Fixed_Line(std::string_view label, double value, int width, int decimals,
                std::string_view unit) {
    Write_Fixed_Value(label, value, width, decimals);
    End_With_Unit(unit);
}

void Bar_Count_Line(std::string_view label, int32_t count) {
    Write_Label(label);
    int32_t width = 12;
    Write_Integer_Field(count, width);
    // Zero takes the plural too.
    ReportFile.line(count == 1 ? " bar" : " bars");
}

std::string Dashes(std::size_t n) {
    return std::string(n, '-');
}

void Section_Heading(std::string_view text) {
    Write_Lines(ReportFile, {"", text, Dashes(text.size()), ""});
}

} // namespace tarvo

// Records of the plot output file: integers in 5 characters, reals as ES15.7 with a decimal
// point in every run, and the label from column 105 (or, for records whose label follows
// their fields directly, after two blanks). Not-finite values are spelled NaN, Inf, -Inf.
//
// A record is written as it is built: each field goes straight into the plot file's open line,
// and the label ends the line. Build a record in one expression,
// `Plot_Record().real(x).integer(n).label(text)`, with nothing else written to the plot file
// between its first field and its label.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

inline constexpr int kPlotLabelColumn = 105;

class PlotRecord {
  public:
    PlotRecord& integer(int64_t value);
    PlotRecord& real(double value);
    PlotRecord& text(std::string_view text);
    /// Write the record with its label from column 105.
    void label(std::string_view label);
    /// Write the record with its label right after the fields and `gap` blanks.
    void label_after(std::string_view label, int gap = 2);
};

/// Start a plot record.
inline PlotRecord Plot_Record() {
    return PlotRecord{};
}

} // namespace tarvo

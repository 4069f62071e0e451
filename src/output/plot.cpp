// Records of the plot output file (PlotFile): integer fields of 5 characters, real fields in
// exponent form of 15 characters with 7 digits after a decimal point (a point in every run),
// and the record's label from column 105 or after its fields.
#include "output/plot.h"

#include "output/number_fields.h"
#include "output/text_file.h"

namespace tarvo {

PlotRecord& PlotRecord::integer(int64_t value) {
    fields_ += Format_Integer(value, 5);
    return *this;
}

PlotRecord& PlotRecord::real(double value) {
    fields_ += Format_Exponent(value, 15, 7, '.'); // NaN and infinities spelled out
    return *this;
}

PlotRecord& PlotRecord::text(std::string_view text) {
    fields_ += text;
    return *this;
}

void PlotRecord::label(std::string_view label) {
    std::string record = fields_;
    if (record.size() < kPlotLabelColumn - 1) record.resize(kPlotLabelColumn - 1, ' ');
    record += label;
    PlotFile.line(record);
}

void PlotRecord::label_after(std::string_view label, int gap) {
    std::string record = fields_;
    record.append(static_cast<std::size_t>(gap > 0 ? gap : 0), ' ');
    record += label;
    PlotFile.line(record);
}

} // namespace tarvo

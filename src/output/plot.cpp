// Records of the plot output file (PlotFile): integer fields of 5 characters, real fields in
// exponent form of 15 characters with 7 digits after a decimal point (a point in every run),
// and the record's label from column 105 or after its fields.
#include "output/plot.h"

#include <string>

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

namespace {

// Blanks after `used` characters of fields up to the label column, written without building
// the record anew.
void Write_Blanks_To_Label(std::size_t used) {
    static const std::string blanks(kPlotLabelColumn - 1, ' ');
    if (used < blanks.size()) PlotFile.write(std::string_view(blanks).substr(used));
}

} // namespace

void PlotRecord::label(std::string_view label) {
    PlotFile.write(fields_);
    Write_Blanks_To_Label(fields_.size());
    PlotFile.line(label);
}

void PlotRecord::label_after(std::string_view label, int gap) {
    PlotFile.write(fields_);
    if (gap > 0) PlotFile.write(std::string(static_cast<std::size_t>(gap), ' '));
    PlotFile.line(label);
}

} // namespace tarvo

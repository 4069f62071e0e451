// Records of the plot output file (PlotFile): integer fields of 5 characters, real fields in
// exponent form of 15 characters with 7 digits after a decimal point (a point in every run),
// and the record's label from column 105 or after its fields. Fields are written in place into
// the plot file's open line: no text is built per field.
#include "output/plot.h"

#include "output/number_fields.h"
#include "output/text_file.h"

namespace tarvo {

PlotRecord& PlotRecord::integer(int64_t value) {
    Put_Integer(PlotFile.append_field(5), value, 5);
    return *this;
}

PlotRecord& PlotRecord::real(double value) {
    Put_Exponent(PlotFile.append_field(15), value, 15, 7, '.'); // NaN and infinities spelled
    return *this;
}

PlotRecord& PlotRecord::text(std::string_view text) {
    PlotFile.write(text);
    return *this;
}

void PlotRecord::label(std::string_view label) {
    PlotFile.tab_to(kPlotLabelColumn);
    PlotFile.line(label);
}

void PlotRecord::label_after(std::string_view label, int gap) {
    if (gap > 0) PlotFile.tab_to(PlotFile.column() + gap);
    PlotFile.line(label);
}

} // namespace tarvo

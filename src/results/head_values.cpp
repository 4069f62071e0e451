// Lines of a pile-head condition (see head_values.h). Reads the unit labels and the decimal
// mode; writes the output report file.
#include "results/head_values.h"

#include <string>

#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/text_file.h"

namespace tarvo {

void Write_Head_Value(std::string_view label, double value, HeadValue kind) {
    const char d = decimal_symbol();
    // Trailing blanks are cut before the labels are joined; otherwise they would stand inside the
    // moment unit, between the length and the dash.
    const std::string force(trim_right(UnitLabels.UnitLabel_Force));
    const std::string length(trim_right(UnitLabels.UnitLabel_Deflection));
    const std::string moment = length + UnitLabels.UnitLabel_Dash + force;
    std::string line(label);
    switch (kind) {
    case HeadValue::Force:
        // No decimals are kept, so a force of 0.2 prints as 0 in either unit system.
        line += Format_Fixed(value, 15, 0, d) + " " + force;
        break;
    case HeadValue::Moment:
        line += Format_Fixed(value, 15, 0, d) + " " + moment;
        break;
    case HeadValue::Deflection:
        line += Format_Fixed(value, 15, 5, d) + " " + length;
        break;
    case HeadValue::Slope:
        line += Format_Fixed(value, 15, 5, d);
        break;
    case HeadValue::RotationalRestraint:
        // The exponent form keeps the same number of digits for a very soft and a very stiff
        // restraint, where a fixed field of 15 columns could lose digits or overflow.
        line += Format_Exponent(value, 15, 7, d) + " " + moment + "/Radian";
        break;
    }
    ReportFile.line(line);
}

} // namespace tarvo

// Rebar position report and bar spacing (see rebar_report.h). Reads the work bars (`NumBars`,
// `Bar_Diameter`, `Bar_Area`, `Bar_X`, `Bar_Y`, `rd_BarArea`), the layout flags,
// `rd_AggregateSize` and the unit system; writes the output report file.
#include "section/rebar_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/section_work.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/section_driver.h"
#include "section/section_lines.h"

namespace tarvo {

namespace {

// Prints the table of bar positions and finds the two bars with the smallest clear distance
// between them. Both tasks take their bar count from here, capped at the size of the bar tables,
// and both read the bars from the shared section work area without changing it. The search
// compares pairs by clear spacing, and its result feeds the closing lines on spacing and aggregate
// size.
int32_t Bar_Count() {
    return std::min(SectionWork.NumBars, kMaxSectionBars);
}

// Distance between centres less the two radii. Bars of diameter 1 at offsets 3 and 4 are 5 apart,
// which leaves 4 clear; overlapping bars give a negative result.
double Clear_Spacing(int32_t i, int32_t j) {
    const auto& w = SectionWork;
    const double dx = w.Bar_X(i) - w.Bar_X(j);
    const double dy = w.Bar_Y(i) - w.Bar_Y(j);
    return std::sqrt(dx * dx + dy * dy) - (w.Bar_Diameter(i) + w.Bar_Diameter(j)) / 2.0;
}

// A coordinate that is zero to five decimals is written as 0.0 in F12.5.
void Write_Coordinate(double v) {
    if (std::fabs(v) <= 9.9999e-06)
        ReportFile.write(Fixed_Field(0.0, 12, 5));
    else
        Write_Real_Field(v, 12);
}

// Fw.d, or the fewest columns when the value does not fit w.
std::string Fixed_Or_Shortest(double v, int width, int decimals) {
    // An asterisk in the field is taken as the sign of a number too wide for it. At width 6 with 3
    // decimals, 12.345 fits and 123.456 does not.
    const std::string text = Fixed_Field(v, width, decimals);
    return text.find('*') == std::string::npos ? text : Fixed_Shortest(v, decimals);
}

} // namespace

void Find_Minimum_Bar_Spacing(double& MinSpacing, int32_t& BarA, int32_t& BarB) {
    const int32_t n = Bar_Count();
    // No pair exists, so the spacing is 0 and both bar numbers equal the count: 0 without bars, 1
    // for a single bar.
    if (n < 2) {
        MinSpacing = 0.0;
        BarA = BarB = n;
        return;
    }
    MinSpacing = Clear_Spacing(1, 2);
    BarA = 1;
    BarB = 2;
    const auto test = [&](int32_t i, int32_t j) {
        const double s = Clear_Spacing(i, j);
        // The strict comparison keeps the first of equally close pairs.
        if (s > 0.0001 && s < MinSpacing) {
            MinSpacing = s;
            BarA = i;
            BarB = j;
        }
    };
    // Each pair comes up twice, once from either bar. Spacing is symmetric, so the second meeting
    // changes nothing, and the bar numbers come out with the lower one first.
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= i - 1; ++j) test(i, j);
        for (int32_t j = i + 1; j <= n; ++j) test(i, j);
    }
}

void Report_Rebar_Positions() {
    const auto& w = SectionWork;
    const int32_t n = Bar_Count();
    if (n < 1) return;
    const bool us = w.i_SecUnits == IUNITS_USCS;
    Write_Lines(ReportFile,
                {"Reinforcing Bar Dimensions and Positions Used in Computations:", "",
                 "     Bar          Bar Diam.      Bar Area          X              Y     ",
                 us ? "    Number         inches         sq. in.        inches         inches  "
                    : "    Number         meters         sq. m.         meters         meters  ",
                 "  ----------     ----------     ----------     ----------     ----------"});
    for (int32_t i = 1; i <= n; ++i) {
        // The field widths and gaps of a row add up to 72 columns, matching the ruled heading
        // above; change them together.
        int32_t width = 7;
        Write_Integer_Field(i, width);
        Write_Blanks(8);
        Write_Real_Field(w.Bar_Diameter(i), 12);
        Write_Blanks(3);
        // Circular layouts share one bar area, so the table of areas is read for the other layouts
        // alone.
        Write_Real_Field(w.b_CircularBars ? w.rd_BarArea : w.Bar_Area(i), 12);
        Write_Blanks(3);
        Write_Coordinate(w.Bar_X(i));
        Write_Blanks(3);
        Write_Coordinate(w.Bar_Y(i));
        End_Report_Line();
    }
    const bool computed = w.b_CircularBars || w.b_RectangularBars;
    Write_Lines(ReportFile, {"", "",
                             computed ? "NOTE: The positions of the above rebars were computed "
                                        "by Tarvo"
                                      : "NOTE: The positions of the above rebars were input by "
                                        "the user",
                             ""});
    if (n < 2) return;

    double spacing = 0.0;
    int32_t a = 0, b = 0;
    Find_Minimum_Bar_Spacing(spacing, a, b);
    // SI lengths are in metres and are scaled for the text: 0.075 prints as 75.00 millimeters.
    const std::string first = us ? "Minimum spacing between any two bars not equal to zero = " +
                                       Fixed_Or_Shortest(spacing, 6, 3) + " inches"
                                 : "Minimum spacing between any two bars not equal to zero = " +
                                       Fixed_Or_Shortest(1000.0 * spacing, 6, 2) + " millimeters";
    Write_Lines(ReportFile, {first,
                             "between bars " + Format_Integer_Minimal(a) + " and " +
                                 Format_Integer_Minimal(b) + ".",
                             ""});
    // Skips the ratio when no aggregate size is given, which would divide by zero. The spacing is
    // used unscaled here, in the same unit as the aggregate size.
    if (w.rd_AggregateSize != 0.0) {
        Write_Lines(ReportFile, {"Ratio of bar spacing to maximum aggregate size = " +
                                     Fixed_Shortest(spacing / w.rd_AggregateSize, 2),
                                 ""});
    }
}

} // namespace tarvo

// The push-over results report (see pushover_report.h). The table is laid out from a list of
// column kinds: the default layout has kinds 1 to 8 one blank apart, the narrow layout kinds 1
// to 6 (no depth columns) four blanks apart.
#include "results/pushover_report.h"

#include <string>
#include <string_view>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/text.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

// Width of the cells of kinds 2 to 8. Kind 1, the step number, is 8 characters wide and is handled
// apart wherever cells are written.
constexpr int32_t kCell = 10;

// Heading cells of each column kind: line 1, line 2, US units, SI units.
constexpr std::string_view kHeading[8][4] = {
    {"Pushover", "  Point ", " Number ", " Number "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
};

// A count is enough to describe a layout because the narrow table drops only the last kinds. A
// column to be left out from the middle would need a list of kinds instead.
struct Layout {
    int32_t columns; // kinds 1..columns
    int32_t gap;
};

// The narrow line is 8 + 5 x 10 characters and 5 gaps of 4, 78 in all. The default line is 8 + 7 x
// 10 and 7 gaps of 1, 85 in all.
Layout Table_Layout() {
    return Options.b_PrintNarrowReport ? Layout{6, 4} : Layout{8, 1};
}

void Write_Heading_Line(const Layout& layout, int line) {
    for (int32_t kind = 1; kind <= layout.columns; ++kind) {
        if (kind > 1) Write_Blanks(layout.gap);
        const std::string_view text = kHeading[kind - 1][line];
        // The heading of kind 1 already has the 8 characters of its column. Centring it in 10
        // would push the rest of the line two places to the right.
        if (kind == 1)
            ReportFile.write(text);
        else
            Write_Centred_Text(text, kCell);
    }
    End_Report_Line();
}

void Labelled_Real(std::string_view label, double value, const std::string& unit) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    Write_Trimmed_Text(unit);
}

// One table line of step j; the second run of steps (fixed head after pinned head) always
// names the fixed head and follows every cell with the layout's blanks.
void Write_Step_Line(const Layout& layout, int32_t j, bool second_run) {
    const auto& r = Pushover_Results;
    const bool us = Options.IUNITS == IUNITS_USCS;
    // The US heading gives depths in feet, so a stored depth of 120 prints as 10. In other runs
    // the depth is printed as stored.
    const double depth_scale = us ? 12.0 : 1.0;
    const int32_t type = Loading.PileHeadLoading(j).i_LoadType;
    for (int32_t kind = 1; kind <= layout.columns; ++kind) {
        // The gap goes before a cell in the first run and after it in the second. The columns fall
        // in the same places either way; a second-run line only ends with extra blanks.
        if (kind > 1 && !second_run) Write_Blanks(layout.gap);
        switch (kind) {
        case 1:
            // Five columns and three blanks fill the 8 characters of the first column.
            ReportFile.write(Format_Integer(j, 5) + "   ");
            break;
        case 2:
            // A load type other than 4 or 5 gets ten blanks in the first run, so the numeric cells
            // stay under their headings.
            ReportFile.write(second_run || type == 5 ? "Fixed-head"
                             : type == 4             ? " Pin-head "
                                                     : "          ");
            break;
        case 3:
            Write_Real_Field(r.PO_TopY(j), kCell);
            break;
        case 4:
            Write_Real_Field(r.PO_Shear(j), kCell);
            break;
        case 5:
            Write_Real_Field(r.PO_Mmax(j), kCell);
            break;
        case 6:
            Write_Real_Field(r.PO_MaxV(j), kCell);
            break;
        case 7:
            Write_Real_Field(r.PO_X_Mmax(j) / depth_scale, kCell);
            break;
        // Takes kind 8, the only one left, since no layout has more than eight columns.
        default:
            Write_Real_Field(r.PO_X_MaxV(j) / depth_scale, kCell);
            break;
        }
        if (second_run) Write_Blanks(layout.gap);
    }
    End_Report_Line();
    // The plot record gets the full set of values even when the narrow table leaves out the
    // depths, and the depths go in as stored, without the division for feet. The load type is that
    // of the input row, also in the second run.
    Plot_Line_17(j, type, r.PO_TopY(j), r.PO_Shear(j), r.PO_Mmax(j), r.PO_MaxV(j), r.PO_X_Mmax(j),
                 r.PO_X_MaxV(j));
}

} // namespace

// Prints the method and control values, then one line per step from the stored results, so the
// push-over steps must have been computed before.
void Report_Pushover_Results() {
    if (!Options.b_ComputePushover) return;
    const auto& c = PushoverControl;
    const auto& r = Pushover_Results;

    Write_Report_Heading("Results of Push-over Analysis");
    ReportFile.line("Computation Methods Used for Push-over Analyses:");
    // A head condition outside 0 to 2 prints no line here and no steps in the table below.
    switch (c.i_Pushover_HeadCondition) {
    case 0:
        ReportFile.line(" - Computations use pinned-head conditions");
        break;
    case 1:
        ReportFile.line(" - Computations use fixed-head conditions");
        break;
    case 2:
        ReportFile.line(" - Computations use both pinned-head and fixed-head conditions");
        break;
    default:
        break;
    }
    // Each text brings its own blank line, so an unlisted distribution adds neither.
    switch (c.i_Pushover_Distribution) {
    case 0:
        Write_Lines(
            ReportFile,
            {" - Computations use a logarithmic distribution of pile-head deflections", ""});
        break;
    case 1:
        Write_Lines(
            ReportFile,
            {" - Computations use an arithmetic distribution of pile-head deflections", ""});
        break;
    case 2:
        Write_Lines(ReportFile, {" - Computations use user-defined pile-head deflections", ""});
        break;
    default:
        break;
    }

    Write_Label("Number of push-over steps");
    // Twelve columns, the same as in Labelled_Real, keep the count in line with the values below
    // it.
    ReportFile.line(Format_Integer(c.Num_Pushover_Points, 12));
    Labelled_Real("Minimum pushover deflection", c.rd_Pushover_Min_Deflection,
                  UnitLabels.UnitLabel_Deflection);
    Labelled_Real("Maximum pushover deflection", c.rd_Pushover_Max_Deflection,
                  UnitLabels.UnitLabel_Deflection);
    Labelled_Real("Axial thrust force for pushover analysis", c.rd_Pushover_AxialThrust,
                  UnitLabels.UnitLabel_Force);
    Write_Lines(ReportFile, {"", ""});

    // The heading, the rule and the steps share this one layout, which keeps them aligned.
    const Layout layout = Table_Layout();
    Write_Heading_Line(layout, 0);
    Write_Heading_Line(layout, 1);
    // A run with no unit system named gets neither units line.
    if (Options.IUNITS == IUNITS_USCS) Write_Heading_Line(layout, 2);
    if (Options.IUNITS == IUNITS_SI) Write_Heading_Line(layout, 3);
    for (int32_t kind = 1; kind <= layout.columns; ++kind) {
        if (kind > 1) Write_Blanks(layout.gap);
        // The dashes repeat the cell widths: 8 for the step number and kCell for the others.
        ReportFile.write(std::string(kind == 1 ? 8 : kCell, '-'));
    }
    End_Report_Line();

    // Gives both step counts to the plot output before the first step record, which
    // Write_Step_Line issues.
    Plot_Line_16(r.Num_PO_Free_Head, r.Num_PO_Fixed_Head, c.i_Pushover_HeadCondition);
    const int32_t free_steps = r.Num_PO_Free_Head, fixed_steps = r.Num_PO_Fixed_Head;
    switch (c.i_Pushover_HeadCondition) {
    case 0:
        for (int32_t j = 1; j <= free_steps; ++j) Write_Step_Line(layout, j, false);
        break;
    case 1:
        // With the fixed head alone the steps start at 1, not after the free-head count.
        for (int32_t j = 1; j <= fixed_steps; ++j) Write_Step_Line(layout, j, false);
        break;
    case 2:
        for (int32_t j = 1; j <= free_steps; ++j) Write_Step_Line(layout, j, false);
        // The fixed-head steps are stored behind the pinned-head ones: with 10 of each, the first
        // loop prints steps 1 to 10 and this one 11 to 20.
        for (int32_t j = free_steps + 1; j <= free_steps + fixed_steps; ++j)
            Write_Step_Line(layout, j, true);
        break;
    default:
        break;
    }
}

} // namespace tarvo

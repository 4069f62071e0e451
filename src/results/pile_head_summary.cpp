// The summary of pile-head responses (see pile_head_summary.h).
// Reads Results (Load_Case_Results), Loading (case rows, LRFD factored loads), Options,
// Sections (shear capacity of section 1); writes the summary and LRFD column layouts and head
// maxima of Results, Nodes.i_Type_BC, the output report file and plot Line 13; in an LRFD run
// ends with the LRFD capacity checks.
#include "results/pile_head_summary.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "results/lrfd_report.h"

namespace tarvo {

namespace {

// This and si_run can both be false. Callers then print blank labels or no unit line, but the LRFD
// heading takes its pound and inch text in each run that is not SI.
bool us_run() {
    return Options.IUNITS == IUNITS_USCS;
}
bool si_run() {
    return Options.IUNITS == IUNITS_SI;
}

// How a heading cell of a column kind is written.
enum class CellForm { First4, First5, Centred, Centred10, AsIs };

// One printable column of the conventional table. Column kind k is described by kColumns[k - 1],
// so the order of the entries is the numbering that the layouts, the heading and the rows share.
struct SummaryColumn {
    std::string_view rows[4]; // title, second line, US unit, SI unit
    // Sets the width of both the heading cell and the dashes below it, which has to agree with the
    // width of the data cell in write_conventional_row.
    CellForm form;
};

// Kinds 1 to 11 in order. Kinds 2 and 11 both present the load type: 2 spells out the first load
// with its unit, while 11 gives the bare type number in a four-character cell for the narrow
// report. A new entry also needs is_column and the switch in write_conventional_row extended.
const SummaryColumn kColumns[11] = {
    {{"Load", "Case", " No.", " No."}, CellForm::First4},
    {{"Load ", "Type ", " 1   ", " 1   "}, CellForm::First5},
    {{"          ", " Pile-head", "  Load 1  ", "  Load 1  "}, CellForm::Centred},
    {{"   Load   ", "   Type   ", "    2     ", "    2     "}, CellForm::Centred10},
    {{"          ", " Pile-head", "  Load 2  ", "  Load 2  "}, CellForm::Centred},
    {{"   Axial  ", "  Loading ", "    lbs   ", "    kN    "}, CellForm::Centred},
    {{" Pile-head", "Deflection", "  inches  ", "  meters  "}, CellForm::Centred},
    {{"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "}, CellForm::Centred},
    {{" Max Shear", "  in Pile ", "    lbs   ", "    kN    "}, CellForm::Centred},
    {{" Pile-head", " Rotation ", "  radians ", "  radians "}, CellForm::Centred},
    {{"    ", "Load", "Type", "Type"}, CellForm::AsIs},
};

// Labels of the two pile-head conditions by load type: load 1 (kind 2 prints its first five
// characters) and load 2 (printed whole by kind 4), US and SI.
constexpr std::string_view kLoad1Label[5][2] = {{"V, lb     ", "V, kN     "},
                                                {"V, lb     ", "V, kN     "},
                                                {"V, lb     ", "V, kN     "},
                                                {"y, in     ", "y, m      "},
                                                {"y, in     ", "y, m      "}};
// Each label is ten characters long, which is why kind 4 has a form of its own with a fixed width
// of ten instead of the layout's width.
constexpr std::string_view kLoad2Label[5][2] = {{" M, in-lb ", "  M, kN-m "},
                                                {"  S, rad  ", "  S, rad  "},
                                                {"R, in-lb/r", " R, kN-m/r"},
                                                {" M, in-lb ", "  M, kN-m "},
                                                {"  S, rad  ", "  S, rad  "}};

// Kind 0 marks an unused layout slot. This test also keeps the index kind - 1 inside kColumns.
bool is_column(int32_t kind) {
    return kind >= 1 && kind <= 11;
}

/// The label of a load type, or blanks for a type outside 1 to 5 or a run of neither units.
std::string load_label(const std::string_view (&table)[5][2], int32_t type, std::size_t n) {
    // The type is tested before it is used as an index. Type 4 in a US run with n = 5 takes row 3,
    // column 0 and gives "y, in"; a type of 0 gives five blanks, so the cells after it stay in
    // line.
    if (type < 1 || type > 5 || !(us_run() || si_run())) return std::string(n, ' ');
    return std::string(table[type - 1][us_run() ? 0 : 1].substr(0, n));
}

// Stores the kinds in print order, with the cell width and the gap, in Results, where the heading,
// the rule and each row read them back. The narrow line takes 4 + 4 + 4 x 12 characters and 5 gaps
// of 3, 71 in all; the default line takes 4 + 5 + 8 x 10 and 9 gaps of 1, 98 in all.
void set_summary_layout() {
    ResultsArea& r = Results;
    // The narrow layout fills only six slots, so without this clearing the kinds of an earlier
    // ten-column layout would still be printed after them.
    for (int32_t c = 1; c <= kNumSummaryColumns; ++c) r.Summary_Column_Kind(c) = 0;
    if (Options.b_PrintNarrowReport) {
        const int32_t kinds[] = {1, 11, 7, 10, 9, 8};
        for (int32_t c = 1; c <= 6; ++c) r.Summary_Column_Kind(c) = kinds[c - 1];
        r.i_Summary_Column_Width = 12;
        r.i_Summary_Column_Gap = 3;
    } else {
        // The numbers are kinds, not positions: the last four columns are deflection, rotation,
        // shear and moment, in that order.
        const int32_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        for (int32_t c = 1; c <= 10; ++c) r.Summary_Column_Kind(c) = kinds[c - 1];
        r.i_Summary_Column_Width = 10;
        r.i_Summary_Column_Gap = 1;
    }
}

// The row is an index into SummaryColumn::rows: 0 and 1 are the title lines, 2 the US units and 3
// the SI units.
void write_heading_cell(const SummaryColumn& col, int row) {
    const std::string_view cell = col.rows[row];
    switch (col.form) {
    case CellForm::First4:
        ReportFile.write(cell.substr(0, 4));
        break;
    case CellForm::First5:
        ReportFile.write(cell.substr(0, 5));
        break;
    case CellForm::Centred:
        Write_Centred_Text(cell, Results.i_Summary_Column_Width);
        break;
    case CellForm::Centred10:
        // The labels below this heading keep ten characters whatever the layout width is, so the
        // heading must not follow that width.
        Write_Centred_Text(cell, 10);
        break;
    case CellForm::AsIs:
        ReportFile.write(cell);
        break;
    }
}

// Draws as many dashes as the data cell has characters. A width changed here must also be changed
// in write_heading_cell and write_conventional_row, or the columns drift apart.
void write_rule_cell(const SummaryColumn& col) {
    switch (col.form) {
    case CellForm::First4:
    case CellForm::AsIs:
        ReportFile.write("----");
        break;
    case CellForm::First5:
        ReportFile.write("-----");
        break;
    case CellForm::Centred10:
        ReportFile.write("----------");
        break;
    case CellForm::Centred:
        ReportFile.write(
            std::string(static_cast<std::size_t>(Results.i_Summary_Column_Width), '-'));
        break;
    }
}

/// Runs `cell(kind)` for every listed column, with the gap before all but the first.
template <typename Cell> void for_each_column(Cell cell) {
    // One call produces one complete report line. The heading, the rule and the data rows all pass
    // through here, so they share the same order and gaps.
    const ResultsArea& r = Results;
    for (int32_t c = 1; c <= kNumSummaryColumns; ++c) {
        const int32_t kind = r.Summary_Column_Kind(c);
        // An unused slot is skipped before its gap is written, so the empty slots at the end of a
        // layout add no trailing blanks.
        if (!is_column(kind)) continue;
        // The test is on the slot number, not on what has been printed, so a layout has to start
        // with a listed kind in slot 1; otherwise the line would open with a gap.
        if (c > 1) Write_Blanks(r.i_Summary_Column_Gap);
        cell(kind);
    }
    End_Report_Line();
}

// Prints the load type definitions, fixes the column layout and prints the heading. It has to run
// before write_conventional_row, which relies on the layout set here.
void write_conventional_heading() {
    if (us_run()) {
        Write_Lines(
            ReportFile,
            {"Definitions of Pile-head Loading Conditions:", "",
             "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
             "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
             "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
             "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
             "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians", "",
             ""});
    } else {
        // A run of neither unit system gets the title and the blank lines but no definitions,
        // since each definition names units.
        Write_Lines(ReportFile, {"Definitions of Pile-head Loading Conditions:", ""});
        if (si_run())
            Write_Lines(
                ReportFile,
                {"Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
                 "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
                 "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
                 "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
                 "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians"});
        Write_Lines(ReportFile, {"", ""});
    }
    // Must precede the first for_each_column call below, which would otherwise use whatever layout
    // Results held before.
    set_summary_layout();
    for (int row = 0; row < 2; ++row)
        for_each_column([row](int32_t kind) { write_heading_cell(kColumns[kind - 1], row); });
    // The units line comes from row 2 or 3 of the column table. Without a unit system an empty
    // line takes its place, so the heading keeps the same number of lines.
    if (us_run() || si_run()) {
        const int row = us_run() ? 2 : 3;
        for_each_column([row](int32_t kind) { write_heading_cell(kColumns[kind - 1], row); });
    } else {
        End_Report_Line();
    }
    for_each_column([](int32_t kind) { write_rule_cell(kColumns[kind - 1]); });
}

// Prints load case k. The applied loads come from the input row of the case and the responses from
// the stored results, both found by the same k.
void write_conventional_row(int32_t k) {
    const PileHeadLoadingRow& row = Loading.PileHeadLoading(k);
    const ResultsArea& r = Results;
    const int32_t w = r.i_Summary_Column_Width;
    for_each_column([&](int32_t kind) {
        switch (kind) {
        case 1:
        case 11:
            // Three columns and a blank make the four characters of the heading cell: load case 7
            // prints as "  7 ".
            ReportFile.write(Format_Integer(kind == 1 ? k : row.i_LoadType, 3) + " ");
            break;
        case 2:
            // What load 1 means depends on the load type, so this label tells the reader whether
            // the number of kind 3 is a shear or a deflection. Kind 4 does the same for the number
            // of kind 5.
            ReportFile.write(load_label(kLoad1Label, row.i_LoadType, 5));
            break;
        case 3:
            Write_Real_Field(row.rd_LoadCondition1, w);
            break;
        case 4:
            ReportFile.write(load_label(kLoad2Label, row.i_LoadType, 10));
            break;
        case 5:
            Write_Real_Field(row.rd_LoadCondition2, w);
            break;
        case 6:
            Write_Real_Field(row.rd_AxialThrustForce, w);
            break;
        case 7:
            Write_Real_Field(r.TopY_of_Case(k), w);
            break;
        case 8:
            Write_Real_Field(r.Max_Moment_of_Case(k), w);
            break;
        case 9:
            Write_Real_Field(r.Max_Shear_of_Case(k), w);
            break;
        case 10:
            Write_Real_Field(r.Rotation_of_Case(k), w);
            break;
        // Each kind that for_each_column lets through has a case above. A kind added without one
        // would print only its gap and shift the later cells to the left.
        default:
            break;
        }
    });
}

// The heading is fixed text, not built from a layout, so its spacing has to match the widths in
// write_lrfd_row by hand. The rule is 4 + 4 x 15 = 64 characters in the narrow form and 4 + 7 x 16
// = 116 in the wide one.
void write_lrfd_heading() {
    if (Options.b_PrintNarrowReport) {
        Write_Lines(ReportFile,
                    {"                         Maximum        Maximum                 ",
                     "Load     Pile-head       Moment          Shear        Pile-Head ",
                     "Case    Deflection       in Pile        in Pile       Rotation  ",
                     si_run() ? " No.      meters          kN-m            kN           radians  "
                              : " No.      inches         in-lbs           lbs          radians  ",
                     "----   ------------   ------------   ------------   ------------"});
    } else if (si_run()) {
        Write_Lines(ReportFile,
                    {"                                                                          "
                     "Maximum        Maximum                    ",
                     "Load     Pile-head       Pile-head        Axial         Pile-head         "
                     "Moment          Shear          Pile-Head  ",
                     "Case       Shear           Moment        Loading        Deflection        "
                     "in Pile        in Pile         Rotation   ",
                     " No.        kN              kN-m           kN             meters           "
                     "kN-m            kN             radians   ",
                     "----  --------------  --------------  --------------  --------------  "
                     "--------------  --------------  --------------"});
    } else {
        Write_Lines(ReportFile,
                    {"                                                                          "
                     "Maximum        Maximum                    ",
                     "Load     Pile-head       Pile-head        Axial        Pile-head          "
                     "Moment          Shear          Pile-Head  ",
                     "Case       Shear           Moment        Loading       Deflection         "
                     "in Pile        in Pile         Rotation   ",
                     " No.        lbs            in-lbs          lbs           inches            "
                     "in-lbs          lbs            radians   ",
                     "----  --------------  --------------  --------------  --------------  "
                     "--------------  --------------  --------------"});
    }
}

// Prints combination k under the fixed heading of write_lrfd_heading, without using the summary
// layout in Results.
void write_lrfd_row(int32_t k) {
    const ResultsArea& r = Results;
    ReportFile.write(Format_Integer(k, 3) + " ");
    const bool narrow = Options.b_PrintNarrowReport;
    // With the gap of 2, a narrow cell takes 15 characters, the same as the three blanks and
    // twelve dashes of its rule. A wide cell takes 16, for two blanks and fourteen dashes.
    const int32_t width = narrow ? 13 : 14;
    const int32_t gap = 2;
    auto cell = [&](double v) {
        Write_Blanks(gap);
        Write_Real_Field(v, width);
    };
    // The narrow heading has no columns for the factored loads, so the row has to leave them out
    // under the same condition.
    if (!narrow) {
        cell(Loading.LRFD_Factored_Shear(k));
        cell(Loading.LRFD_Factored_Moment(k));
        cell(Loading.LRFD_Factored_Axial(k));
    }
    // Moment, shear and rotation follow the deflection here, whereas the conventional table puts
    // the rotation before the shear and the moment. The order has to stay that of the fixed
    // heading.
    cell(r.TopY_of_Case(k));
    cell(r.Max_Moment_of_Case(k));
    cell(r.Max_Shear_of_Case(k));
    cell(r.Rotation_of_Case(k));
    End_Report_Line();
}

// Hands Report_LRFD_Results its layout through Results, so it must be called before each table.
// The kinds go into slots 1, 2, 3 and so on, and the slots after the last kind stay 0.
void set_lrfd_layout(std::initializer_list<int32_t> kinds, int32_t gap) {
    ResultsArea& r = Results;
    r.LRFD_Column_Kind.fill(0);
    int32_t c = 0;
    for (int32_t kind : kinds) r.LRFD_Column_Kind(++c) = kind;
    r.LRFD_Column_Width = 12;
    r.LRFD_Column_Gap = gap;
}

// The LRFD performance table in the layout of the run (the shear columns or table when a pile
// section has an input shear capacity), then the greatest-demand block.
void Report_LRFD_Checks() {
    // Kinds 12 to 15 are listed only when this is true. The wide report then inserts them into its
    // single table, while the narrow report prints a second table.
    const bool shear = LRFD_Shear_Checked();
    if (Options.b_PrintNarrowReport) {
        set_lrfd_layout({1, 2, 3, 4, 5, 7}, 4);
        Report_LRFD_Results();
        if (shear) {
            ReportFile.line();
            // Kinds 1 and 2 are repeated so that the rows of the second table can be matched with
            // those of the first.
            set_lrfd_layout({1, 2, 12, 13, 8, 15}, 4);
            Report_LRFD_Results();
        }
    } else if (shear) {
        set_lrfd_layout({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1);
        Report_LRFD_Results();
    } else {
        set_lrfd_layout({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1);
        Report_LRFD_Results();
    }
    // Has to stay behind the table calls, because it prints values that the last of them left.
    Report_LRFD_Greatest_Demand();
}

} // namespace

// Expects the load cases to have been run and their results stored. Rows are printed in a first
// pass that also finds the maxima, and the plot records follow in a second pass.
void Report_Pile_Head_Summary() {
    ResultsArea& r = Results;
    const bool lrfd = Options.b_UseLRFD;
    // Starting from zero keeps the maxima of an earlier call out of this one. If no case
    // converged, both maximum lines report zero.
    r.rd_Max_Head_Deflection = 0.0;
    r.rd_Max_Head_Rotation = 0.0;

    Write_Report_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                              : "Summary of Pile-head Responses for Conventional Analyses");
    if (lrfd)
        write_lrfd_heading();
    else
        write_conventional_heading();

    // The tables hold at most kMaxLoadCases cases; the reader refuses more.
    const int32_t num_cases = Loading.Num_Loads < kMaxLoadCases ? Loading.Num_Loads : kMaxLoadCases;
    for (int32_t k = 1; k <= num_cases; ++k) {
        // Skipped cases keep their number: with cases 1 to 3 and no convergence in case 2, the
        // table shows rows 1 and 3.
        if (!r.b_Case_Converged(k)) continue;
        // LRFD combinations are loaded by a factored shear and moment, which is load type 1. After
        // the loop the type of the last converged case remains set.
        Nodes.i_Type_BC = lrfd ? 1 : Loading.PileHeadLoading(k).i_LoadType;
        if (lrfd)
            write_lrfd_row(k);
        else
            write_conventional_row(k);
        // Compares magnitudes but keeps the sign: after -0.5, a value of 0.3 or 0.5 changes
        // nothing, while 0.6 replaces it. Of equal magnitudes the first case wins.
        if (std::fabs(r.TopY_of_Case(k)) > std::fabs(r.rd_Max_Head_Deflection))
            r.rd_Max_Head_Deflection = r.TopY_of_Case(k);
        if (std::fabs(r.Rotation_of_Case(k)) > std::fabs(r.rd_Max_Head_Rotation))
            r.rd_Max_Head_Rotation = r.Rotation_of_Case(k);
    }
    for (int32_t k = 1; k <= num_cases; ++k)
        if (r.b_Case_Converged(k))
            Plot_Line_13(r.TopV_of_Case(k), r.TopY_of_Case(k), r.Max_Moment_of_Case(k),
                         r.Max_Shear_of_Case(k), r.Rotation_of_Case(k));

    // These numbers are formatted into text first and always carry a decimal point.
    Write_Lines(ReportFile, {"", ""});
    ReportFile.line(
        "Maximum pile-head deflection = " + Format_Fixed_Trimmed(r.rd_Max_Head_Deflection, 10) +
        (us_run() ? " inches" : (si_run() ? " meters" : "")));
    // The rotation is held in radians and converted only for this line: 0.01 radians is 0.01 x 180
    // / 3.141592654, about 0.572958 degrees.
    ReportFile.line(
        "Maximum pile-head rotation   = " + Format_Fixed_Trimmed(r.rd_Max_Head_Rotation, 10) +
        " radians = " + Format_Fixed_Trimmed(r.rd_Max_Head_Rotation * 180.0 / 3.141592654, 6) +
        " deg. ");

    if (lrfd) {
        Write_Report_Heading("LRFD Performance by Load Case Combination");
        Report_LRFD_Checks();
    }
}

} // namespace tarvo

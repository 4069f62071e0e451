// The load-case report on the hand-worked five-node pile of results_fixture.h: nodal table in
// the default and narrow layouts, with and without soil movement, output summary, plot
// records, stored results and per-section maxima.
#include <cmath>
#include <limits>

#include "pile/nodal_results.h"
#include "results/load_case_report.h"
#include "results_fixture.h"

namespace tarvo::test {
namespace {

class LoadCaseReport : public ResultsFiles {};

/// Cells joined, each followed by `gap` blanks (the heading-row rule).
std::string cells_with_gaps(std::initializer_list<std::string> cells, int gap) {
    std::string out;
    for (const auto& c : cells) out += c + std::string(gap, ' ');
    return rtrim(out);
}

/// Compare a table row cell by cell; "*" skips a cell whose digits are not the point here.
void expect_cells(const std::string& row, std::initializer_list<std::string> cells, int width,
                  int gap) {
    std::size_t pos = 0;
    for (const auto& c : cells) {
        if (c != "*") {
            EXPECT_EQ(row.substr(pos, width), c) << "cell at column " << pos + 1;
        }
        pos += width + gap;
    }
}

TEST_F(LoadCaseReport, DefaultLayoutHeadingRowsAndSummary) {
    set_units(IUNITS_USCS);
    solved_pile();
    Options.i_Print_Increment = 4; // nodes 1 and 5 (the tip: 4 is a multiple of 4)
    Report_Load_Case_Results(1, 7, true);
    const auto r = report();

    const int top =
        find_line(r, std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    ASSERT_GE(top, 3);
    EXPECT_EQ(r[top - 1], std::string(80, '-'));
    EXPECT_EQ(r[top - 2], "");
    EXPECT_EQ(r[top - 3], "");
    EXPECT_EQ(r[top + 1], std::string(19, ' ') + "for Lateral Loading for Load Case Number 1");
    EXPECT_EQ(r[top + 2], std::string(80, '-'));
    EXPECT_EQ(r[top + 3], "");
    EXPECT_EQ(r[top + 4], "Pile-head conditions are Shear and Moment (Loading Type 1)");
    EXPECT_EQ(r[top + 5], "");
    const std::string to56 = std::string(20, ' ');
    EXPECT_EQ(r[top + 6], "Shear force at pile head           " + to56 + "=         50.0 lbs");
    EXPECT_EQ(r[top + 7], "Applied moment at pile head        " + to56 + "=          0.0 in-lbs");
    EXPECT_EQ(r[top + 8], "Axial thrust load on pile head     " + to56 + "=          0.0 lbs");
    EXPECT_EQ(r[top + 9], "");

    const int h = top + 10;
    EXPECT_EQ(rtrim(r[h]), cells_with_gaps({"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ",
                                            "   Slope  ", "   Total  ", "  Bending ", " Soil Res.",
                                            " Soil Spr.", " Distrib. "},
                                           1));
    EXPECT_EQ(
        rtrim(r[h + 1]),
        cells_with_gaps({"     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ",
                         "  Stress  ", " Stiffness", "     p    ", "   Es*h   ", " Lat. Load"},
                        1));
    EXPECT_EQ(
        rtrim(r[h + 2]),
        cells_with_gaps({"   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ",
                         "   psi*   ", "  in-lb^2 ", "  lb/inch ", "  lb/inch ", "  lb/inch "},
                        1));
    EXPECT_EQ(rtrim(r[h + 3]), rtrim(std::string() + "---------- ---------- ---------- ---------- "
                                                     "---------- ---------- ---------- ---------- "
                                                     "---------- ----------"));
    // Node 1 and the tip; the slope cells are exact halves at the last digit, not checked.
    expect_cells(r[h + 4],
                 {"      0.00", "    0.5000", "      0.00", "   13.0208", "*", "      0.00",
                  "  1440000.", "      0.00", "      0.00", "      0.00"},
                 10, 1);
    EXPECT_EQ(r[h + 4].size(), 10u * 11 - 1); // no blanks after the last (kind 10) cell
    expect_cells(r[h + 5],
                 {"    4.0000", "   -0.1875", "      0.00", "      0.00", "*", "      0.00",
                  "  1440000.", "   75.0000", "     2400.", "      0.00"},
                 10, 1);
    // The stress note of an all-elastic (here: sectionless) pile.
    EXPECT_EQ(r[h + 6], "");
    EXPECT_EQ(r[h + 7],
              "* The above values of total stress are combined axial and bending stresses. ");
    EXPECT_EQ(r[h + 8], "");
    // The equilibrium check runs at nodes 3 to n - 1 only, so no verdict line is written.
    EXPECT_EQ(find_line(r, "Output Verification: Computed forces and moments are within "
                           "specified convergence limits."),
              -1);

    const int s = find_line(r, "Output Summary for Load Case No. 1:");
    ASSERT_GT(s, 0);
    const std::vector<std::string> summary = {
        "",
        "Pile-head deflection             =     0.50000000 inches",
        "Computed slope at pile head      =    -0.01562500 radians",
        "Maximum bending moment           =   312.50000000 inch-lbs",
        "Maximum shear force              =   -26.04166667 lbs",
        "Depth of maximum bending moment  =     1.00000000 feet below pile head",
        "Depth of maximum shear force     =     2.00000000 feet below pile head",
        "Number of iterations             =              7",
        "Number of zero deflection points =              0",
        ""};
    for (std::size_t j = 0; j < summary.size(); ++j) EXPECT_EQ(r[s + 1 + j], summary[j]) << j;

    // Stored results: the computed values, extremes and head values of the case.
    EXPECT_TRUE(Results.b_Case_Converged(1));
    EXPECT_DOUBLE_EQ(Results.TopY_of_Case(1), 0.5);
    EXPECT_DOUBLE_EQ(Results.Rotation_of_Case(1), -0.015625);
    EXPECT_DOUBLE_EQ(Results.Max_Moment_of_Case(1), 312.5); // nodes 2 and 4 tie: node 2 wins
    EXPECT_NEAR(Results.Max_Shear_of_Case(1), -625.0 / 24.0, 1e-12);
    EXPECT_NEAR(Results.TopV_of_Case(1), 1.44e6 * 0.03125 / 3456.0, 1e-12);
    EXPECT_DOUBLE_EQ(Results.K_TopY_of_Case(1), 0.5);
    EXPECT_DOUBLE_EQ(Results.K_TopS_of_Case(1), -0.015625);
    EXPECT_DOUBLE_EQ(Results.K_TopM_of_Case(1), 0.0);
    EXPECT_NEAR(Results.K_TopV_of_Case(1), 1.44e6 * 0.03125 / 3456.0, 1e-12);
    EXPECT_DOUBLE_EQ(Results.Moment_Node_Case(4, 1), -312.5);
}

TEST_F(LoadCaseReport, SoilMovementAddsEleventhColumnWithGapBeforeValue) {
    set_units(IUNITS_SI);
    solved_pile();
    Options.b_UseSoilMovement_ALL = true;
    Options.i_Print_Increment = 4;
    Nodes.SoilMovement_at_Node(5) = -0.0625;
    Nodes.Load_at_Node(5) = 400.0 * -0.0625; // the load that the movement adds
    Report_Load_Case_Results(1, 3, true);
    const auto r = report();
    const int h = find_line(r, "Pile-head conditions are Shear and Moment (Loading Type 1)") + 6;
    EXPECT_EQ(rtrim(r[h]),
              rtrim(cells_with_gaps({"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ",
                                     "   Slope  ", "   Total  ", "  Bending ", " Soil Res.",
                                     " Soil Spr.", " Distrib. ", "  Eq. DLL "},
                                    1)));
    EXPECT_EQ(rtrim(r[h + 2]),
              cells_with_gaps({"  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ",
                               "   kPa*   ", "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   ",
                               "   kN/m   "},
                              1));
    // SI depths as stored; p = -Es (y - movement) = -400 (-0.1875 + 0.0625) = 50.
    expect_cells(r[h + 5],
                 {"   48.0000", "   -0.1875", "      0.00", "      0.00", "*", "      0.00",
                  "  1440000.", "   50.0000", "     2400.", "      0.00", "  -25.0000"},
                 10, 1);
    EXPECT_EQ(r[h + 5].size(), 10u * 11 + 10);
    const int s = find_line(r, "Output Summary for Load Case No. 1:");
    EXPECT_EQ(r[s + 2], "Pile-head deflection             =     0.50000000 meters");
    EXPECT_EQ(r[s + 5], "Maximum shear force              =   -26.04166667 kN");
    EXPECT_EQ(r[s + 6], "Depth of maximum bending moment  =    12.00000000 meters below pile head");
}

TEST_F(LoadCaseReport, NarrowLayoutDropsColumnsAndNoteAndSkipsUnprintedTip) {
    set_units(IUNITS_USCS);
    solved_pile();
    Options.b_PrintNarrowReport = true;
    Options.b_UseSoilMovement_ONE = true; // the narrow layout never shows the movement load
    Options.i_Print_Increment = 3;        // nodes 1 and 4; the tip (4 = n - 1) is not a multiple
    Report_Load_Case_Results(1, 3, true);
    const auto r = report();
    const int h = find_line(r, "Pile-head conditions are Shear and Moment (Loading Type 1)") + 6;
    // Centred in 11 columns: the odd blank on the left; a gap of two after every cell.
    EXPECT_EQ(rtrim(r[h]), cells_with_gaps({"    Depth  ", "  Deflect. ", "   Bending ",
                                            "    Shear  ", "  Soil Res.", "   Bending "},
                                           2));
    EXPECT_EQ(rtrim(r[h + 2]), cells_with_gaps({"    feet   ", "   inches  ", "   in-lbs  ",
                                                "     lbs   ", "   lb/inch ", "   in-lb^2 "},
                                               2));
    EXPECT_EQ(
        rtrim(r[h + 3]),
        rtrim("-----------  -----------  -----------  -----------  -----------  -----------"));
    expect_cells(
        r[h + 4],
        {"      0.000", "    0.50000", "      0.000", "   13.02083", "      0.000", "   1440000."},
        11, 2);
    expect_cells(
        r[h + 5],
        {"    3.00000", "      0.000", " -312.50000", "      0.000", "      0.000", "   1440000."},
        11, 2);
    EXPECT_EQ(r[h + 6], ""); // no tip row, no note: straight to the summary
    EXPECT_EQ(r[h + 7], "Output Summary for Load Case No. 1:");
    EXPECT_EQ(
        find_line(r,
                  "* The above values of total stress are combined axial and bending stresses. "),
        -1);
}

TEST_F(LoadCaseReport, PlotRecordsAndTinyValuesWrittenAsZero) {
    set_units(IUNITS_USCS);
    solved_pile();
    // A deflection of 1e-25 at node 4 leaves M3 = 1e4 * 1e-25 = 1e-21: both print as 0, the
    // stored moment keeps its value, and the sign change to node 5 counts one zero point.
    Nodes.Deflection_at_Node(4) = 1e-25;
    Options.i_Print_Increment = 1;
    Report_Load_Case_Results(1, 2, true);
    EXPECT_NEAR(Results.Moment_Node_Case(3, 1), 1e-21, 1e-30);
    const auto rep = report();
    EXPECT_NE(find_line(rep, "Number of zero deflection points =              1"), -1);
    // The table prints them as 0 too: M of node 3, y and p (-300 * 1e-25) of node 4.
    int rule = -1;
    for (std::size_t j = 0; j < rep.size(); ++j)
        if (rep[j].rfind("---------- ", 0) == 0) rule = static_cast<int>(j);
    ASSERT_GT(rule, 0);
    expect_cells(rep[rule + 3], {"    2.0000", "*", "      0.00"}, 10, 1);
    expect_cells(
        rep[rule + 4],
        {"    3.0000", "      0.00", " -312.5000", "      0.00", "*", "*", "*", "      0.00"}, 10,
        1);
    const auto p = plot();
    ASSERT_EQ(p.size(), 7u);
    const std::string pad104 = std::string(104 - 15, ' ');
    EXPECT_EQ(p[0], "    1    5    1" + pad104 +
                        "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(p[1], "    1    1" + std::string(94, ' ') +
                        "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
    const std::string label = " : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";
    EXPECT_EQ(p[4].substr(0, 90), "  2.4000000E+01  1.5625000E-01  0.0000000E+00 -2.6041667E+01"
                                  " -3.1250000E+01  1.4400000E+06");
    EXPECT_EQ(p[4].substr(104), "Line 10(  3)" + label);
    EXPECT_EQ(p[5].substr(0, 30), "  3.6000000E+01  0.0000000E+00");
    EXPECT_EQ(p[5].substr(45, 30), "  0.0000000E+00  0.0000000E+00"); // V and p below 1e-20
    EXPECT_EQ(p[6].substr(104), "Line 10(  5)" + label);
}

/// A label with "= " at column 56.
std::string at56(const std::string& label) {
    return label + std::string(55 - label.size(), ' ') + "= ";
}

// The head conditions of every load type in both unit systems, one case per type; a type
// outside 1 to 5 writes no head-condition lines at all.
TEST_F(LoadCaseReport, HeadConditionsOfEveryLoadTypeInBothUnitSystems) {
    struct Expected {
        std::string title;
        std::vector<std::string> us, si; // the lines after the title up to the table
    };
    const std::vector<Expected> types = {
        {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
         {"", at56("Shear force at pile head") + "      1234.5 lbs",
          at56("Rotation of pile head   ") + "   1.000E-11 radians",
          at56("Axial load at pile head ") + "       100.0 lbs", "",
          "(Zero slope for this load indicates fixed-head conditions)", ""},
         {"", at56("Shear force at pile head") + "      1234.5 kN",
          at56("Rotation of pile head   ") + "   1.000E-11 radians",
          at56("Axial load at pile head ") + "       100.0 kN", "",
          "(Zero slope for this load indicates fixed-head conditions)", ""}},
        {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
         {at56("Shear force at pile head") + "       100.0 lb",
          at56("Rotational stiffness    ") + "   2500000.0 in-lb/rad",
          at56("Axial load at pile head ") + "         0.0 lbs", ""},
         {at56("Shear force at pile head") + "     100.000 kN",
          at56("Rotational stiffness    ") + " 2500000.000 kN-m/rad",
          at56("Axial load at pile head ") + "       0.000 kN", ""}},
        {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
         {at56("Displacement of pile head") + "    0.250000 inches",
          at56("Moment at pile head      ") + "      -500.4 in-lbs",
          at56("Axial load at pile head  ") + "      1000.0 lbs", ""},
         {at56("Displacement of pile head") + "    0.250000 meters",
          at56("Moment at pile head      ") + "    -500.400 kN-m",
          at56("Axial load at pile head  ") + "    1000.000 kN", ""}},
        {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
         {at56("Displacement of pile head") + "    0.001000 inches",
          at56("Rotation of pile head    ") + "  -2.500E-03 radians",
          at56("Axial load on pile head  ") + "         0.0 lbs", ""},
         {at56("Displacement of pile head") + "    0.001000 meters",
          at56("Rotation of pile head    ") + "  -2.500E-03 radians",
          at56("Axial load on pile head  ") + "       0.000 kN", ""}},
    };
    for (const int32_t units : {IUNITS_USCS, IUNITS_SI}) {
        SCOPED_TRACE(units);
        if (units == IUNITS_SI) SetUp(); // fresh state and files for the second pass
        set_units(units);
        solved_pile();
        Options.i_Print_Increment = 4;
        Loading.Num_Loads = 5;
        Loading.PileHeadLoading(1) = {2, 1234.5, 1e-11, 100.0, false};
        Loading.PileHeadLoading(2) = {3, 100.0, 2.5e6, 0.0, false};
        Loading.PileHeadLoading(3) = {4, 0.25, -500.4, 1000.0, false};
        Loading.PileHeadLoading(4) = {5, 0.001, -0.0025, 0.0, false};
        Loading.PileHeadLoading(5) = {7, 1.0, 1.0, 1.0, false};
        for (int32_t k = 1; k <= 5; ++k) Report_Load_Case_Results(k, 6, true);
        const auto r = report();
        for (const Expected& e : types) {
            const int t = find_line(r, e.title);
            ASSERT_GT(t, 0) << e.title;
            const auto& lines = units == IUNITS_USCS ? e.us : e.si;
            for (std::size_t j = 0; j < lines.size(); ++j)
                EXPECT_EQ(r[t + 1 + j], lines[j]) << e.title << " line " << j + 1;
            EXPECT_EQ(r[t + 1 + lines.size()].rfind("   Depth  ", 0), 0u);
        }
        const int h =
            find_line(r, std::string(19, ' ') + "for Lateral Loading for Load Case Number 5");
        ASSERT_GT(h, 0);
        EXPECT_EQ(r[h + 3].rfind("   Depth  ", 0), 0u); // type 7: straight to the table
        if (units == IUNITS_USCS) TearDown();
    }
}

TEST_F(LoadCaseReport, NonZeroHeadSlopeOfType2) {
    set_units(IUNITS_USCS);
    solved_pile();
    Loading.PileHeadLoading(1) = {2, 0.0, -2e-10, 0.0, false};
    Report_Load_Case_Results(1, 6, true);
    const auto r = report();
    EXPECT_NE(find_line(r, "(Non-zero slope for this load does indicates rotated pile-head "
                           "condition)"),
              -1);
}

// In an LRFD run the loading table holds no load of the combination (here a row left by a
// LOADING block): no head-condition block, the nodal table follows the combination's name.
TEST_F(LoadCaseReport, LRFDCaseHasNoHeadConditionBlock) {
    set_units(IUNITS_USCS);
    solved_pile();
    Options.b_UseLRFD = true;
    Loading.LRFD_Combination_Name(1) = "Strength I";
    Report_Load_Case_Results(1, 6, true);
    const auto r = report();
    const int name = find_line(r, "Load Case No. 1:  Strength I" + std::string(246, ' '));
    ASSERT_GT(name, 0);
    EXPECT_EQ(r[name + 1], "");
    EXPECT_EQ(r[name + 2], "");
    EXPECT_EQ(r[name + 3].substr(0, 20), "   Depth    Deflect.");
    for (const std::string& line : r)
        EXPECT_EQ(line.find("Pile-head conditions"), std::string::npos);
}

TEST_F(LoadCaseReport, FailedCaseWritesOnlyItsPlotRecords) {
    set_units(IUNITS_USCS);
    solved_pile();
    Report_Load_Case_Results(1, 31, false);
    EXPECT_FALSE(Results.b_Case_Converged(1));
    EXPECT_TRUE(report().empty());
    const auto p = plot();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].substr(0, 10), "    1    0");
}

TEST_F(LoadCaseReport, SummaryOnlyKeepsResultsAndPlotRecords) {
    set_units(IUNITS_USCS);
    solved_pile();
    Options.b_PrintSummaryOnly = true;
    Report_Load_Case_Results(1, 2, true);
    EXPECT_DOUBLE_EQ(Results.Max_Moment_of_Case(1), 312.5);
    EXPECT_TRUE(report().empty());
    EXPECT_EQ(plot().size(), 2u + 5u);
}

TEST_F(LoadCaseReport, PrintIncrementZeroPrintsOnlyTheHeadRow) {
    set_units(IUNITS_USCS);
    solved_pile();
    Options.i_Print_Increment = 0;
    Report_Load_Case_Results(1, 2, true);
    const auto r = report();
    int row = -1; // the line after the rule row
    for (std::size_t j = 0; j < r.size(); ++j)
        if (r[j].rfind("----------", 0) == 0) row = static_cast<int>(j) + 1;
    ASSERT_GT(row, 0);
    EXPECT_EQ(r[row].substr(0, 10), "      0.00");
    EXPECT_EQ(r[row + 1], "");
    EXPECT_EQ(r[row + 2].rfind("* The above values", 0), 0u);
}

TEST_F(LoadCaseReport, SectionMaximaAndTheirNodesAreResetAndValid) {
    set_units(IUNITS_USCS);
    solved_pile();
    Options.b_PrintSummaryOnly = true;
    const int32_t section_of_node[] = {1, 1, 2, 2, 3};
    for (int i = 1; i <= 5; ++i) Nodes.i_SectionAtNode(i) = section_of_node[i - 1];
    // Stale entries of an earlier run in a section that holds no node.
    Results.Max_Moment_Sect_Case(4, 1) = 99.0;
    Results.i_Node_Max_Moment_Sect_Case(4, 1) = 9;
    Report_Load_Case_Results(1, 2, true);
    EXPECT_DOUBLE_EQ(Results.Max_Moment_Sect_Case(1, 1), 312.5);
    EXPECT_EQ(Results.i_Node_Max_Moment_Sect_Case(1, 1), 2);
    EXPECT_DOUBLE_EQ(Results.Max_Moment_Sect_Case(2, 1), -312.5);
    EXPECT_EQ(Results.i_Node_Max_Moment_Sect_Case(2, 1), 4);
    EXPECT_EQ(Results.i_Node_Max_Shear_Sect_Case(1, 1), 1);
    EXPECT_EQ(Results.i_Node_Max_Shear_Sect_Case(2, 1), 3);
    // A section whose only node has zero moment and shear still names that node.
    EXPECT_EQ(Results.i_Node_Max_Moment_Sect_Case(3, 1), 5);
    EXPECT_EQ(Results.i_Node_Max_Shear_Sect_Case(3, 1), 5);
    EXPECT_DOUBLE_EQ(Results.Max_Moment_Sect_Case(4, 1), 0.0);
    EXPECT_EQ(Results.i_Node_Max_Moment_Sect_Case(4, 1), 0);
}

TEST_F(LoadCaseReport, CaseBeyondTheTablesIsNotIndexed) {
    set_units(IUNITS_USCS);
    solved_pile();
    Report_Load_Case_Results(kMaxLoadCases + 1, 2, true);
    EXPECT_TRUE(plot().empty());
}

} // namespace
} // namespace tarvo::test

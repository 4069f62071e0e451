// The pile-head summary over three cases (case 2 failed) in the default and narrow layouts,
// with the maximum deflection and rotation lines and the Line 13 records.
#include "results/pile_head_summary.h"
#include "results_fixture.h"

namespace tarvo::test {
namespace {

/// Cells with `gap` blanks before all but the first (the summary's rule), trimmed.
std::string row_of(std::initializer_list<std::string> cells, int gap) {
    // The gap depends on the text so far being non-empty, so a blank cell still counts as long as
    // it holds spaces. That is why the callers pass cells at full width, such as "     ", and not
    // empty strings.
    std::string out;
    for (const auto& c : cells) out += (out.empty() ? "" : std::string(gap, ' ')) + c;
    // Trailing blanks go from the expected row, so the tests trim report lines that end in
    // padding, such as the header rows, before comparing.
    return rtrim(out);
}

class PileHeadSummary : public ResultsFiles {
  protected:
    // Writes solved results straight into the global tables, so the summary is tested without an
    // analysis. Case 3 has load type 4 with a prescribed 0.25 but a result of -0.5, which shows
    // whether a column prints the input or the computed head deflection.
    void three_cases() {
        Loading.Num_Loads = 3;
        Loading.PileHeadLoading(1) = {1, 100.0, 0.0, 0.0, false};
        Loading.PileHeadLoading(2) = {2, 50.0, 0.0, 0.0, false};
        Loading.PileHeadLoading(3) = {4, 0.25, 1000.0, 5000.0, false};
        auto set = [](int k, bool ok, double y, double rot, double m, double v) {
            Results.b_Case_Converged(k) = ok;
            Results.TopY_of_Case(k) = y;
            Results.Rotation_of_Case(k) = rot;
            Results.Max_Moment_of_Case(k) = m;
            Results.Max_Shear_of_Case(k) = v;
            Results.TopV_of_Case(k) = v;
        };
        set(1, true, 0.5, -0.001, 2500.0, -100.0);
        set(2, false, 9.0, 9.0, 9.0, 9.0); // failed: left out everywhere
        set(3, true, -0.5, 0.002, -3000.0, 200.0);
    }
};

TEST_F(PileHeadSummary, DefaultLayoutUS) {
    set_units(IUNITS_USCS);
    three_cases();
    Report_Pile_Head_Summary();
    // After the call the global boundary type holds 4, the load type of case 3, the last one in
    // the table.
    EXPECT_EQ(Nodes.i_Type_BC, 4);
    const auto r = report();
    const int t = find_line(r, "Definitions of Pile-head Loading Conditions:");
    // find_line gives -1 for a missing line, so the test must stop here before t is used as an
    // index.
    ASSERT_GT(t, 0);
    // The 56-character title starts at column 41 - 28.
    EXPECT_EQ(r[t - 3],
              std::string(12, ' ') + "Summary of Pile-head Responses for Conventional Analyses");
    // The definitions run one line per load type starting at t + 2, so type 3 stands at t + 4.
    EXPECT_EQ(r[t + 4],
              "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    // Three header lines start at h, the dashes follow at h + 3 and the first case row is at h +
    // 4.
    const int h = t + 9;
    EXPECT_EQ(rtrim(r[h]),
              row_of({"Load", "Load ", "          ", "   Load   ", "          ", "   Axial  ",
                      " Pile-head", " Pile-head", " Max Shear", "Max Moment"},
                     1));
    EXPECT_EQ(rtrim(r[h + 1]),
              row_of({"Case", "Type ", " Pile-head", "   Type   ", " Pile-head", "  Loading ",
                      "Deflection", " Rotation ", "  in Pile ", "  in Pile "},
                     1));
    EXPECT_EQ(rtrim(r[h + 2]),
              row_of({" No.", " 1   ", "  Load 1  ", "    2     ", "  Load 2  ", "    lbs   ",
                      "  inches  ", "  radians ", "    lbs   ", "  in-lbs  "},
                     1));
    EXPECT_EQ(r[h + 3], "---- ----- ---------- ---------- ---------- ---------- ---------- "
                        "---------- ---------- ----------");
    // A zero load prints as 0.00, while 100 keeps four decimals and the moment 2500 keeps none.
    // Each of these numbers fills ten columns.
    EXPECT_EQ(r[h + 4],
              row_of({"  1 ", "V, lb", "  100.0000", " M, in-lb ", "      0.00", "      0.00",
                      "    0.5000", "  -0.00100", " -100.0000", "     2500."},
                     1));
    // Case 3 follows case 1 directly: the failed case leaves no row and no gap, and the rows keep
    // their own case numbers.
    EXPECT_EQ(r[h + 5],
              row_of({"  3 ", "y, in", "    0.2500", " M, in-lb ", " 1000.0000", "     5000.",
                      "   -0.5000", "   0.00200", "  200.0000", "    -3000."},
                     1));
    EXPECT_EQ(r[h + 6], "");
    EXPECT_EQ(r[h + 7], "");
    // Equal deflection magnitudes: the earlier case's signed value.
    EXPECT_EQ(r[h + 8], "Maximum pile-head deflection = 0.5000000000 inches");
    // The rotation of case 3 wins with 0.002 against 0.001 in magnitude, and 0.002 x 180 / pi =
    // 0.114592 degrees. If the failed case counted, its 9.0 would show here.
    EXPECT_EQ(r[h + 9], "Maximum pile-head rotation   = 0.0020000000 radians = 0.114592 deg. ");

    const auto p = plot();
    ASSERT_EQ(p.size(), 2u);
    // Five real fields of 15 columns make 75 characters: head shear, head deflection, maximum
    // moment, maximum shear and rotation.
    EXPECT_EQ(p[0].substr(0, 75), " -1.0000000E+02  5.0000000E-01  2.5000000E+03"
                                  " -1.0000000E+02 -1.0000000E-03");
    EXPECT_EQ(p[1].substr(104),
              "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
}

TEST_F(PileHeadSummary, NarrowLayoutSI) {
    set_units(IUNITS_SI);
    Options.b_PrintNarrowReport = true;
    three_cases();
    // Lowers case 3 below the 0.001 magnitude of case 1, so the maximum is now a negative rotation
    // and its sign must survive into the report line.
    Results.Rotation_of_Case(3) = 0.0005;
    Report_Pile_Head_Summary();
    const auto r = report();
    const int t = find_line(r, "Definitions of Pile-head Loading Conditions:");
    ASSERT_GT(t, 0);
    EXPECT_EQ(r[t + 2], "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    const int h = t + 9;
    // Width 12, three blanks before every column but the first; the load type as a number.
    EXPECT_EQ(rtrim(r[h]), row_of({"Load", "    ", "  Pile-head ", "  Pile-head ", "  Max Shear ",
                                   " Max Moment "},
                                  3));
    EXPECT_EQ(rtrim(r[h + 1]), row_of({"Case", "Load", " Deflection ", "  Rotation  ",
                                       "   in Pile  ", "   in Pile  "},
                                      3));
    EXPECT_EQ(rtrim(r[h + 2]), row_of({" No.", "Type", "   meters   ", "   radians  ",
                                       "     kN     ", "    kN-m    "},
                                      3));
    EXPECT_EQ(r[h + 3], "----   ----   ------------   ------------   ------------   ------------");
    // The wider cells carry more digits than the default layout: six decimals for the deflection
    // and seven for the rotation.
    EXPECT_EQ(r[h + 4], row_of({"  1 ", "  1 ", "    0.500000", "  -0.0010000", " -100.000000",
                                "       2500."},
                               3));
    EXPECT_EQ(r[h + 5], row_of({"  3 ", "  4 ", "   -0.500000", "   0.0005000", "  200.000000",
                                "      -3000."},
                               3));
    EXPECT_EQ(r[h + 8], "Maximum pile-head deflection = 0.5000000000 meters");
    // Chosen by magnitude but printed signed: -0.001 x 180 / pi = -0.057296 degrees.
    EXPECT_EQ(r[h + 9], "Maximum pile-head rotation   = -0.0010000000 radians = -0.057296 deg. ");
    const auto p = plot();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].substr(104),
              "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// A load type outside 1 to 5 gets blank label cells; a count of cases over the capacity of the
// case tables is read no further than the tables go.
TEST_F(PileHeadSummary, UnknownLoadTypeGivesBlankCellsAndCasesStopAtCapacity) {
    set_units(IUNITS_USCS);
    three_cases();
    Loading.PileHeadLoading(3).i_LoadType = 9;
    // The count claims 50 cases more than the tables can hold, so a loop that trusted it would
    // index past their end.
    Loading.Num_Loads = kMaxLoadCases + 50;
    // The last table entry is made a converged case with the largest deflection, which proves that
    // the loop reaches the capacity itself and does not stop one short.
    Results.b_Case_Converged(kMaxLoadCases) = true;
    Results.TopY_of_Case(kMaxLoadCases) = 0.75;
    Loading.PileHeadLoading(kMaxLoadCases) = {1, 0.0, 0.0, 0.0, false};
    Report_Pile_Head_Summary();
    const auto r = report();
    const int t = find_line(r, "Definitions of Pile-head Loading Conditions:");
    ASSERT_GT(t, 0);
    // The 43 characters cover the case, type, Load 1, label and Load 2 cells with their gaps: 4 +
    // 5 + 10 + 10 + 10 + 4. The loads still print although the labels are blank.
    EXPECT_EQ(r[t + 14].substr(0, 43),
              row_of({"  3 ", "     ", "    0.2500", "          ", " 1000.0000"}, 1));
    // The capacity is 100, and its row comes right after case 3 because the entries between them
    // are not converged.
    EXPECT_EQ(r[t + 15].substr(0, 4), "100 ");
    EXPECT_EQ(r[t + 18], "Maximum pile-head deflection = 0.7500000000 inches");
    // Cases 1, 3 and 100 give one plot record each.
    EXPECT_EQ(plot().size(), 3u);
}

// The LRFD summary row of a converged combination; the capacity checks follow (their report
// is tested with the checks).
TEST_F(PileHeadSummary, LRFDRunEndsWithThePerformanceTable) {
    set_units(IUNITS_USCS);
    Options.b_UseLRFD = true;
    three_cases();
    // Differs from the unfactored 100.0 of case 1, so the row below shows which of the two shears
    // it prints.
    Loading.LRFD_Factored_Shear(1) = 120.0;
    Report_Pile_Head_Summary();
    // The qualifier is needed: inside a test body the bare name would find the Run member of the
    // gtest base class first.
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto r = report();
    const int h =
        find_line(r, " No.        lbs            in-lbs          lbs           inches      "
                     "      in-lbs          lbs            radians   ");
    ASSERT_GT(h, 0);
    // The line found is the units line of the header, so the first row is two below it.
    EXPECT_EQ(r[h + 2].substr(0, 20), "  1 "
                                      "  "
                                      "  120.00000000");
    const int m =
        find_line(r, "Maximum pile-head rotation   = 0.0020000000 radians = 0.114592 deg. ");
    ASSERT_GT(m, 0);
    // The 41-character title after 20 blanks fills columns 21 to 61 and is centred on column 41,
    // like the summary title.
    EXPECT_EQ(r[m + 3], std::string(20, ' ') + "LRFD Performance by Load Case Combination");
    EXPECT_NE(find_line(r, "1 LRFD load combinations have failed."), -1); // case 2 failed
}

} // namespace
} // namespace tarvo::test

// The reports of the further analyses on records set by hand: the stiffness matrix lists only
// pairs of cases that both converged; the push-over table in its narrow layout, with both head
// conditions, and with a head condition outside its values; the length study's head condition
// and its report without points; the largest buckling moment against the capacity of a
// moment-curvature section.
#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/section_tables.h"
#include "results/buckling_report.h"
#include "results/length_study_report.h"
#include "results/pushover_report.h"
#include "results/stiffness_matrix_report.h"
#include "results_fixture.h"

namespace tarvo::test {
namespace {

// Fills the global result and control areas by hand, calls one report function, then reads the
// report and plot files back and compares their lines column by column. No analysis runs, so every
// expected figure follows from the numbers set in the test itself. The areas are shared by all
// tests, which is why they are cleared before each one. The unit system and the records must be
// set before the report call, because the text is read back only after it.
class FurtherReports : public ResultsFiles {
  protected:
    void SetUp() override {
        ResultsFiles::SetUp();
        Reset_Further_Analysis_Areas();
        SectionTables.reset();
    }
};

/// The lines after the first line equal to `rule` at or after `from`, up to the next empty line.
std::vector<std::string> rows_after(const std::vector<std::string>& lines, const std::string& rule,
                                    int from = 0) {
    std::vector<std::string> rows;
    // `from` must be zero or more, since it is converted to an unsigned index; the caller that
    // passes a heading line asserts first that it was found.
    std::size_t i = static_cast<std::size_t>(from);
    while (i < lines.size() && lines[i] != rule) ++i;
    // The first increment steps over the rule itself. If the rule is not found, the index ends
    // past the last line and the result is empty, so an empty result alone does not tell a missing
    // table from a table without rows.
    for (++i; i < lines.size() && !lines[i].empty(); ++i) rows.push_back(lines[i]);
    return rows;
}

TEST_F(FurtherReports, StiffnessMatrixListsOnlyPairsThatBothConverged) {
    set_units(IUNITS_SI);
    FoundationStiffnessControl.i_Kmatrix_Method = 2;
    FoundationStiffnessControl.Num_Kmatrix_Points = 3;
    // Case i imposes a deflection and case 3 + i a rotation, and the two form one pair: 1 with 4,
    // 2 with 5, 3 with 6. The reactions grow in step with the imposed value, so the stiffnesses
    // come out equal for each pair.
    for (int i = 1; i <= 3; ++i) {
        Results.K_TopY_of_Case(i) = -0.01 * i; // a negative imposed deflection stays signed
        Results.K_TopV_of_Case(i) = 100.0 * i;
        Results.K_TopM_of_Case(i) = -50.0 * i;
        Results.K_TopS_of_Case(3 + i) = 0.001 * i;
        Results.K_TopV_of_Case(3 + i) = -20.0 * i;
        Results.K_TopM_of_Case(3 + i) = 40.0 * i;
    }
    // Pairs 1 and 3 are complete and pair 2 has neither case, so two pairs remain: two rows in
    // each table, and a count record plus two records in the plot file.
    for (int c : {1, 3, 4, 6}) StiffnessMatrixResults.b_K_Case_Converged(c) = true; // not 2, 5
    Report_Pile_Head_Stiffness_Matrix();

    const auto plot_lines = plot();
    ASSERT_EQ(plot_lines.size(), 3u);
    // The count fills 5 columns and 99 blanks follow, which puts the label at column 105.
    EXPECT_EQ(rtrim(plot_lines[0]), "    2" + std::string(99, ' ') +
                                        "Line 14: Number of stiffness matrix K-values computed");
    // V, M, K22 = 100/0.01, K23 = 20/0.001, K32 = 50/0.01, K33 = 40/0.001, ytop, theta.
    const std::string terms = "  1.0000000E+04  2.0000000E+04  5.0000000E+03  4.0000000E+04";
    // V comes from the deflection case (100) and M from the rotation case (40). The plot record
    // holds magnitudes: the deflection of -0.01 appears as 1.0E-02 here, while the report row
    // checked below keeps its sign.
    EXPECT_EQ(plot_lines[1], "  1.0000000E+02  4.0000000E+01" + terms +
                                 "  1.0000000E-02  1.0000000E-03  Line 15: V, M, K22, K23, K32, "
                                 "K33, ytop, theta");
    // Pair 3 follows pair 1 directly, with V = 300 and M = 40 * 3 = 120; the dropped pair leaves
    // no blank record.
    EXPECT_EQ(plot_lines[2].substr(0, 30), "  3.0000000E+02  1.2000000E+02");

    const auto r = report();
    const std::string rule =
        "  -----------  -----------  -----------  -----------  -----------  -----------";
    const auto first = rows_after(r, rule);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].substr(0, 13), "   -0.0100000");
    // Case 3: 300 / 0.03 = 10000 and 150 / 0.03 = 5000, with the moment of -150 printed as a
    // magnitude.
    EXPECT_NE(first[1].find(" 300.0000000  150.0000000       10000.        5000."),
              std::string::npos)
        << first[1];
    // Both tables use the same rule line, so the search for the second one has to start at its own
    // heading or it would return the first table again.
    const int second_heading = find_line(
        r, "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    ASSERT_GT(second_heading, 0);
    EXPECT_EQ(r[second_heading - 1],
              "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    const auto second = rows_after(r, rule, second_heading);
    ASSERT_EQ(second.size(), 2u);
    // Case 6: 60 / 0.003 = 20000 and 120 / 0.003 = 40000.
    EXPECT_NE(second[1].find(" 60.0000000  120.0000000       20000.       40000."),
              std::string::npos)
        << second[1];
    EXPECT_GT(
        find_line(r,
                  "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    "),
        0);
}

class PushoverReport : public FurtherReports {
  protected:
    // One pinned-head and one fixed-head step.
    void both_heads() {
        PushoverControl.i_Pushover_HeadCondition = 2;
        PushoverControl.i_Pushover_Distribution = 1;
        // The count is per head condition, so with both conditions in use one point gives two
        // steps.
        PushoverControl.Num_Pushover_Points = 1;
        PushoverControl.rd_Pushover_Min_Deflection = 0.5;
        PushoverControl.rd_Pushover_Max_Deflection = 2.0;
        Loading.PileHeadLoading(1).i_LoadType = 4;
        Loading.PileHeadLoading(2).i_LoadType = 5;
        auto& r = Pushover_Results;
        // The steps of both heads lie in one run of the arrays: index 1 is the pinned step, index
        // 2 the fixed one. Most values are doubled for step 2 so that a mixed-up index shows.
        r.Num_PO_Free_Head = r.Num_PO_Fixed_Head = 1;
        for (int j = 1; j <= 2; ++j) {
            r.PO_TopY(j) = 0.5;
            r.PO_Shear(j) = 1000.0 * j;
            r.PO_Mmax(j) = 25000.0 * j;
            r.PO_MaxV(j) = 1000.0 * j;
            // 48 inches is chosen to give a round 4 feet in the layout that converts depths.
            r.PO_X_Mmax(j) = j == 1 ? 48.0 : 0.0;
            r.PO_X_MaxV(j) = 0.0;
        }
    }
};

TEST_F(PushoverReport, NarrowLayoutHasSixColumnsFourBlanksApart) {
    set_units(IUNITS_USCS);
    Options.b_ComputePushover = true;
    Options.b_PrintNarrowReport = true;
    both_heads();
    Report_Pushover_Results();
    const auto r = report();
    const int m = find_line(r, "Computation Methods Used for Push-over Analyses:");
    ASSERT_GT(m, 0);
    EXPECT_EQ(r[m + 1], " - Computations use both pinned-head and fixed-head conditions");
    EXPECT_EQ(r[m + 2], " - Computations use an arithmetic distribution of pile-head deflections");
    const int h = find_line(r, "Pushover     Pile-head     Pile-head     Pile-head    Max Moment "
                               "    Max Shear");
    ASSERT_GT(h, 0);
    EXPECT_EQ(r[h + 2], " Number      Condition      inches          lbs       in-lb(abs)     lbs "
                        "(abs)");
    EXPECT_EQ(r[h + 3], "--------    ----------    ----------    ----------    ----------    "
                        "----------");
    EXPECT_EQ(r[h + 4].substr(0, 22), "    1        Pin-head ");
    // The second run of steps names the fixed head and ends every cell with the blanks.
    EXPECT_EQ(r[h + 5].substr(0, 22), "    2       Fixed-head");
    EXPECT_EQ(r[h + 5].substr(r[h + 5].size() - 4), "    ");
    const auto p = plot();
    // One heading record and one record for each of the two steps.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].substr(0, 15), "    1    1    2");
    // The plot record keeps all eight values, the depths in inches.
    EXPECT_EQ(p[1].substr(0, 100), "    1    4  5.0000000E-01  1.0000000E+03  2.5000000E+04  "
                                   "1.0000000E+03  4.8000000E+01  0.0000000E+00");
}

TEST_F(PushoverReport, DepthsInFeetInTheDefaultLayout) {
    set_units(IUNITS_USCS);
    Options.b_ComputePushover = true;
    both_heads();
    Report_Pushover_Results();
    const auto r = report();
    const int h = find_line(r, " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    "
                               "feet       feet   ");
    ASSERT_GT(h, 0);
    const std::string step = rtrim(r[h + 2]);
    // The last two cells are 11 columns each: 48 / 12 = 4.0000 feet, and a zero depth, which
    // prints with two decimals. Trailing blanks are trimmed first so that the count from the end
    // holds.
    EXPECT_EQ(step.substr(step.size() - 22), "     4.0000       0.00") << step;
}

TEST_F(PushoverReport, HeadConditionOutsideItsValuesListsNoStep) {
    set_units(IUNITS_USCS);
    Options.b_ComputePushover = true;
    both_heads();
    // Must come after both_heads(), which sets the condition to 2.
    PushoverControl.i_Pushover_HeadCondition = 7;
    Report_Pushover_Results();
    const auto r = report();
    const int m = find_line(r, "Computation Methods Used for Push-over Analyses:");
    ASSERT_GT(m, 0);
    // No head-condition line is written for the value 7, so the distribution line moves up to
    // directly below the heading.
    EXPECT_EQ(r[m + 1], " - Computations use an arithmetic distribution of pile-head deflections");
    EXPECT_GT(find_line(r, "Number of push-over steps                              =            1"),
              0);
    EXPECT_TRUE(rows_after(r, "-------- ---------- ---------- ---------- ---------- ---------- "
                              "---------- ----------")
                    .empty());
    const auto p = plot();
    // Only the heading record remains, and it still carries the 7 as its third number, although
    // the step counts and arrays are filled.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].substr(0, 15), "    1    1    7");
}

TEST_F(FurtherReports, LengthStudyHeadConditionAndNoPoint) {
    set_units(IUNITS_USCS);
    // For type 3 the values are the shear, the rotational restraint and the axial load, as the
    // expected lines below show.
    Loading.PileHeadLoading(2) = {3, 5000.0, 1.0e6, 200.0, true};
    Report_Ytop_Vs_Pile_Length(2);
    const auto r = report();
    const int t = find_line(r, "Boundary Condition Type 3, Shear and Rotational Restraint");
    ASSERT_GT(t, 0);
    EXPECT_EQ(r[t - 3],
              std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case 2");
    const std::vector<std::string> expected = {
        "",
        "Shear      =           5000. lbs",
        "Rot. Rest. =   1.0000000E+06 in-lbs/Radian",
        "Axial Load =            200. lbs",
        "",
        "",
        "No computations for top deflection vs. pile length were successful for this load case.",
        "",
        "Results of last two iterations:",
        ""};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r[t + 1 + i], expected[i]) << i;
    const auto p = plot();
    // With no study point stored, the plot file still gets its count record, with a zero.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(rtrim(p[0]),
              "    0" + std::string(99, ' ') +
                  "Line 11b: Num. points on Ytop vs. pile length curve for load case 2");
}

TEST_F(FurtherReports, LengthStudyPointsInSIUnits) {
    set_units(IUNITS_SI);
    Loading.PileHeadLoading(1) = {5, 0.01, 0.0, 0.0, true};
    LengthStudyResults.Num_Study_Points(1) = 2;
    for (int p = 1; p <= 2; ++p) {
        // The lengths shorten from 15.0 to 14.25, so the second row and the last plot record can
        // be told from the first.
        LengthStudyResults.Study_Pile_Length(p) = 15.0 - 0.75 * (p - 1);
        LengthStudyResults.Study_TopY(p) = 0.01;
        LengthStudyResults.Study_Max_Moment(p) = -120.0;
        LengthStudyResults.Study_Max_Shear(p) = 80.0;
    }
    Report_Ytop_Vs_Pile_Length(1);
    const auto r = report();
    const int t = find_line(r, "Boundary Condition Type 5, Deflection and Slope");
    ASSERT_GT(t, 0);
    EXPECT_EQ(r[t + 2], "Deflection =         0.01000 m");
    EXPECT_EQ(r[t + 3], "Slope      =         0.00000");
    EXPECT_EQ(r[t + 4], "Axial Load =              0. kN");
    const auto rows = rows_after(r, "------------  ------------  ------------  ------------");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(0, 11), "   14.25000");
    const auto p = plot();
    ASSERT_EQ(p.size(), 3u);
    // Unlike the stiffness records, the moment keeps its negative sign here.
    EXPECT_EQ(p[2].substr(0, 60), "  1.4250000E+01  1.0000000E-02 -1.2000000E+02  8.0000000E+01");
}

TEST_F(FurtherReports, LargestBucklingMomentAgainstTheSectionCapacity) {
    set_units(IUNITS_USCS);
    Sections.Num_Sections = 1;
    // The capacity is set so that the governing moment gives a round figure: 8.0e5 / 1.0e6 = 80 %.
    SectionTables.NomMomentCapacity(1, 1) = 1.0e6;
    auto& B = BucklingResults;
    B.Num_Buckling_Points = B.Num_Buckling_Fit_Points = 3;
    const double moments[] = {-5.0e5, -8.0e5, 3.0e5};
    for (int j = 1; j <= 3; ++j) {
        B.Buckling_Thrust(j) = 1000.0 * (j - 1);
        B.Buckling_TopY(j) = -0.1 * j;
        B.Buckling_Max_Moment(j) = moments[j - 1];
    }
    // The moments act in the direction of the first: the largest is the second, not the third.
    EXPECT_EQ(Largest_Moment_Trial(), 2);
    // The section type is changed between two calls on otherwise equal data, so it alone decides
    // whether the capacity line appears.
    Sections.PileSections(1).i_SectionType = 3; // analysed by moment-curvature
    Report_Buckling_Results();
    Sections.PileSections(1).i_SectionType = 11; // elastic: no capacity line
    Report_Buckling_Results();
    const auto r = report();
    const std::string line =
        "Maximum moment is  80.00% of the plastic moment capacity of pile section 1";
    // The text of both calls is read back together, so a count of one shows that just one of them
    // wrote the line; two would mean the elastic section got it as well.
    int count = 0;
    for (const auto& l : r) count += l == line;
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace tarvo::test

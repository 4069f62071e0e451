// Pile structure echo: diameter table, section lines, error 27, elastic sections and the
// completed column of input bending curves (type 13).
#include <cmath>

#include "echo/echo.h"
#include "echo_fixture.h"

namespace tarvo::test {

namespace {

// Two sections of 10 and 15 ft: a shaft of 36 in above a pipe of 24 in.
void Two_Sections() {
    // Each section takes two depth entries, its top and its bottom, so the 2 sections need 4
    // depths.
    Sections.Num_Sections = 2;
    Sections.Num_SectionDepths = 4;
    Sections.rd_PileLength = 25.0;
    // The boundary at 10 ft is listed twice, as the bottom of section 1 and as the top of section
    // 2, which lets the diameter jump from 36 to 24 in at one depth.
    const double depth[4] = {0.0, 10.0, 10.0, 25.0};
    const double width[4] = {36.0, 36.0, 24.0, 24.0};
    for (int i = 1; i <= 4; ++i) {
        // The flat index i becomes (end, section), where end 1 is the top and 2 the bottom. For i
        // = 3: 2 % 2 + 1 = 1 and 2 / 2 + 1 = 2, the top of section 2, which gets depth 10 and
        // width 24.
        Sections.SectionDepth((i - 1) % 2 + 1, (i - 1) / 2 + 1) = depth[i - 1];
        Sections.SectionWidth((i - 1) % 2 + 1, (i - 1) / 2 + 1) = width[i - 1];
    }
    PileSection& a = Sections.PileSections(1);
    a.i_SectionType = 1;
    a.rd_Length = 10.0;
    a.rd_Diameter = 36.0;
    a.rd_ShearCapacity = -5.0;
    PileSection& b = Sections.PileSections(2);
    b.i_SectionType = 4;
    b.rd_Length = 15.0;
    b.rd_Diameter = 24.0;
    b.rd_ShearCapacity = 1000.0;
}

} // namespace

TEST_F(EchoTest, DiameterTableUSCustomary) {
    Two_Sections();
    SoilProfile.rd_Ground_Depth = 2.0;
    Echo_Pile_Properties();
    std::vector<std::string> report, runtime;
    Close_Both(report, runtime);

    // The label fills the first 55 columns, so the text from column 55 on starts at the equals
    // sign. On a string shorter than 55 characters substr throws, so a missing label does not pass
    // unnoticed.
    EXPECT_EQ(Line_Starting(report, "Total length of pile ").substr(55), "=       25.000 ft");
    EXPECT_EQ(Line_Starting(report, "Depth of ground surface").substr(55), "=       2.0000 ft");
    const int head = Find(report, " No.            feet             inches   ");
    // The rows below are read by their distance from the heading, so the test has to stop here
    // when the heading is not found.
    ASSERT_GT(head, 0);
    EXPECT_EQ(report[head + 1], "-----      -------------     -------------");
    // A row is a number 3 wide, 8 blanks, the depth 10 wide with three decimals, 5 blanks, and the
    // diameter 13 wide with four decimals.
    EXPECT_EQ(report[head + 2],
              "  1" + std::string(8, ' ') + "     0.000" + std::string(5, ' ') + "      36.0000");
    EXPECT_EQ(report[head + 3],
              "  2" + std::string(8, ' ') + "    10.000" + std::string(5, ' ') + "      36.0000");
    EXPECT_EQ(report[head + 4],
              "  3" + std::string(8, ' ') + "    10.000" + std::string(5, ' ') + "      24.0000");
    EXPECT_EQ(report[head + 5],
              "  4" + std::string(8, ' ') + "    25.000" + std::string(5, ' ') + "      24.0000");
    EXPECT_TRUE(Has(report, "   Section 1 is a round drilled shaft, bored pile, or CIDH pile"));
    EXPECT_TRUE(Has(report, "   Section 2 is a steel pipe pile"));
    // A negative shear capacity is listed as 0.
    const int first = Find(report, "   Shear capacity of section");
    EXPECT_EQ(report[first].substr(55, 2), "= ");
    EXPECT_NE(report[first].find("0 lbs"), std::string::npos);
    // The echo leaves the current section one past the last: 2 sections give 3.
    EXPECT_EQ(Sections.i_CurrentSection, 3);
    EXPECT_EQ(report.back(), "");
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_TRUE(runtime.empty());
}

TEST_F(EchoTest, DiameterTableSIInMillimetres) {
    Use_Units(IUNITS_SI);
    Two_Sections();
    // Only the top of section 1 gets a metric width: 0.9144 m is printed as 914.40 mm, with two
    // decimals in the same 13 columns that hold four decimals in US units.
    Sections.SectionWidth(1, 1) = 0.9144;
    Echo_Pile_Properties();
    const auto report = Report();
    EXPECT_FALSE(Has(report, " No.            feet"));
    const int head = Find(report, "               meters         millimeters ");
    ASSERT_GT(head, 0);
    EXPECT_EQ(report[head + 2],
              "  1" + std::string(8, ' ') + "     0.000" + std::string(5, ' ') + "       914.40");
}

TEST_F(EchoTest, NoUnitSystemEndsDiameterRowsAfterTheDepth) {
    // Unit system 0 is neither US nor SI, so no diameter format applies, though the rule under the
    // heading and the depths are still printed.
    Use_Units(0);
    Two_Sections();
    Echo_Pile_Properties();
    const auto report = Report();
    EXPECT_TRUE(Has(report, "-----      -------------     -------------"));
    const std::string row = "  2" + std::string(8, ' ') + "    10.000";
    const int at = Find(report, row);
    ASSERT_GT(at, 0);
    // Find matched only the start of the line. Comparing the whole line shows that nothing, not
    // even blanks, follows the depth.
    EXPECT_EQ(report[static_cast<std::size_t>(at)], row);
}

TEST_F(EchoTest, ZeroDiameterIsInputError27ReportFirst) {
    Two_Sections();
    // This is the bottom of section 2. One zero among the four widths is enough to raise the
    // error.
    Sections.SectionWidth(2, 2) = 0.0;
    Echo_Pile_Properties();
    std::vector<std::string> report, runtime;
    Close_Both(report, runtime);
    // Input error 27 is held in the error code as 127, while the message prints the plain 27.
    EXPECT_EQ(tarvo::Run.i_Error_Code, 127);
    const int at = Find(report, "**** Input Data Error No. 27 ****");
    ASSERT_GT(at, 0);
    EXPECT_EQ(report[at + 2],
              "Problem:  Zero values for one of the following values were entered for ");
    EXPECT_EQ(runtime[1], "**** Input Data Error No. 27 ****");
    EXPECT_TRUE(Has(report, "Tarvo ended prematurely due to input error number INP00027"));
}

TEST_F(EchoTest, MicropileHasNoShearLineAndCountsAreBounded) {
    Sections.Num_Sections = 25; // beyond the 20 records: only 20 are listed
    Sections.Num_SectionDepths = 50;
    // The loop stops at the capacity of the tables, not at the 25 sections claimed above. Both
    // widths are set to nonzero values because a zero width would end the echo with input error
    // 27.
    for (int n = 1; n <= kMaxSections; ++n) {
        Sections.PileSections(n).i_SectionType = 14;
        Sections.SectionWidth(1, n) = Sections.SectionWidth(2, n) = 6.0;
    }
    Echo_Pile_Properties();
    const auto report = Report();
    EXPECT_TRUE(Has(report, "Pile Section No. 20:"));
    EXPECT_FALSE(Has(report, "Pile Section No. 21:"));
    EXPECT_EQ(Line_Starting(report, "   Section type"), pad("   Section type", 55) + "= Micropile");
    EXPECT_FALSE(Has(report, "Shear capacity"));
}

TEST_F(EchoTest, TaperedElasticSectionShowsBothStiffnesses) {
    Sections.Num_Sections = 1;
    Sections.Num_SectionDepths = 2;
    Sections.SectionWidth(1, 1) = Sections.SectionWidth(2, 1) = 12.0;
    PileSection& s = Sections.PileSections(1);
    s.i_SectionType = 12;
    s.i_ElasticShape = 1;
    s.rd_ElasticModulus = 3.0e6;
    s.rd_InertiaTop = 1000.0;
    s.rd_InertiaBottom = 500.0;
    Echo_Pile_Properties();
    const auto report = Report();
    EXPECT_TRUE(Has(report, "   Section 1 is an elastic pile with a specified moment capacity"));
    EXPECT_EQ(Line_Starting(report, "   Cross-sectional Shape").substr(55), "=     rectangular");
    const std::string top = Line_Starting(report, "   Top Elastic Bending Stiffness");
    const std::string bot = Line_Starting(report, "   Bot Elastic Bending Stiffness");
    // Stiffness is modulus times inertia at each end: 3.0e6 * 1000 = 3.0e9 at the top and 3.0e6 *
    // 500 = 1.5e9 at the bottom.
    EXPECT_NE(top.find("3.0000E+09 lbs-in^2"), std::string::npos) << top;
    EXPECT_NE(bot.find("1.5000E+09 lbs-in^2"), std::string::npos) << bot;
    EXPECT_EQ(Line_Starting(report, "   Shear Capacity at bottom of section").substr(55),
              "=       0.0000 lbs");
}

TEST_F(EchoTest, InputBendingCurvesGetTheirThirdColumn) {
    Sections.Num_Sections = 2;
    Sections.Num_SectionDepths = 4;
    for (int n = 1; n <= 2; ++n) {
        Sections.SectionWidth(1, n) = Sections.SectionWidth(2, n) = 20.0;
        Sections.PileSections(n).i_SectionType = 13;
        Sections.PileSections(n).Num_MEI_Thrusts = 1;
        Sections.PileSections(n).Num_MEI_Points(1) = 3;
    }
    // Each section supplies two of the three columns and the echo computes the third: stiffness
    // here, curvature in section 2.
    PileSection& c = Sections.PileSections(1); // moment against curvature
    c.b_MomentVsCurvature = true;
    const double cm[3] = {0.0, 2.0e6, 3.0e6}, cc[3] = {0.0, 1.0e-4, 3.0e-4};
    PileSection& e = Sections.PileSections(2); // moment against stiffness
    e.b_MomentVsEI = true;
    const double em[3] = {0.0, 1.0e6, 4.0e6}, ee[3] = {0.0, 5.0e9, 8.0e9};
    for (int k = 1; k <= 3; ++k) {
        c.MEI_Moment(k, 1) = cm[k - 1];
        c.MEI_Curvature(k, 1) = cc[k - 1];
        // The 99.0 here and in the curvature of section 2 marks the column to be computed, so the
        // checks below fail if the echo leaves it as it was.
        c.MEI_EI(k, 1) = 99.0;
        e.MEI_Moment(k, 1) = em[k - 1];
        e.MEI_EI(k, 1) = ee[k - 1];
        e.MEI_Curvature(k, 1) = 99.0;
    }
    Echo_Pile_Properties();
    // The first point has zero curvature, so moment / curvature cannot be formed and the stiffness
    // is set to 0.
    EXPECT_EQ(c.MEI_EI(1, 1), 0.0);
    // Stiffness is moment / curvature: 2.0e6 / 1.0e-4 = 2.0e10, and 3.0e6 / 3.0e-4 = 1.0e10 at the
    // next point.
    EXPECT_DOUBLE_EQ(c.MEI_EI(2, 1), 2.0e10);
    EXPECT_DOUBLE_EQ(c.MEI_EI(3, 1), 1.0e10);
    EXPECT_EQ(e.MEI_Curvature(1, 1), 0.0); // stiffness 0: curvature 0, refused later
    // Curvature is moment / stiffness: 1.0e6 / 5.0e9 = 2.0e-4, and 4.0e6 / 8.0e9 = 5.0e-4 at the
    // next point.
    EXPECT_DOUBLE_EQ(e.MEI_Curvature(2, 1), 2.0e-4);
    EXPECT_DOUBLE_EQ(e.MEI_Curvature(3, 1), 5.0e-4);
    const auto report = Report();
    EXPECT_TRUE(Has(report, "   Point         Bending Moment            Computed EI"));
    EXPECT_TRUE(Has(report, "   Point         Bending Moment         Bending Stiffness"));
    const int row = Find(report, "      2       ");
    ASSERT_GT(row, 0);
    // The widths add up to 84: 3 blanks, the point number in 4, 7 blanks, then three columns of 20
    // with 5 blanks between them.
    EXPECT_EQ(report[row].size(), 3u + 4u + 7u + 20u + 5u + 20u + 5u + 20u);
}

TEST_F(EchoTest, InputBendingCountsBeyondTheTablesAreNotFollowed) {
    Sections.Num_Sections = 1;
    Sections.Num_SectionDepths = 2;
    Sections.SectionWidth(1, 1) = Sections.SectionWidth(2, 1) = 20.0;
    PileSection& s = Sections.PileSections(1);
    s.i_SectionType = 13;
    s.b_MomentVsCurvature = true;
    s.Num_MEI_Thrusts = 500;
    // The counts themselves are stored only for curves that the table can hold, but each claims
    // 1000 points, so both the curve count and the point counts have to be limited by the echo.
    for (int j = 1; j <= kMaxMEICurves; ++j) s.Num_MEI_Points(j) = 1000;
    Echo_Pile_Properties(); // bounds-checked tables abort on a write past their capacity
    EXPECT_TRUE(Has(Report(), "   Axial Thrust Force No. (100)"));
}

} // namespace tarvo::test

// Rebar position report and minimum bar spacing: six bars on a circle, a bundled first pair,
// one bar, no bars, and the SI spacing line.
#include <cmath>
#include <string>
#include <vector>

#include "section/rebar_report.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

class RebarReport : public SectionFiles {
  protected:
    void SetUp() override {
        SectionFiles::SetUp();
        SectionWork.i_SecUnits = IUNITS_USCS;
    }
    // Bar i of n at angle (i - 1) 360/n on radius R, diameter d.
    static void circle(int32_t n, double R, double d) {
        auto& w = SectionWork;
        w.NumBars = n;
        w.b_CircularBars = true;
        w.rd_BarArea = 0.79;
        for (int32_t i = 1; i <= n; ++i) {
            const double a = 2.0 * 3.141592653589793 * (i - 1) / n;
            w.Bar_X(i) = R * std::cos(a);
            w.Bar_Y(i) = R * std::sin(a);
            w.Bar_Diameter(i) = d;
            w.Bar_Area(i) = 0.0; // bars on a circle print the one bar area
        }
    }
    static std::vector<std::string> tail(const std::vector<std::string>& r, std::size_t from) {
        return std::vector<std::string>(r.begin() + static_cast<long>(from), r.end());
    }
};

// Six bars of 1 in on a radius of 10 in: neighbours 10 in apart centre to centre, so 9 in
// clear; the first pair found (1, 2) is kept against the equal later ones.
TEST_F(RebarReport, SixBarsOnACircle) {
    circle(6, 10.0, 1.0);
    SectionWork.rd_AggregateSize = 0.75;
    double s = 0.0;
    int32_t a = 0, b = 0;
    Find_Minimum_Bar_Spacing(s, a, b);
    EXPECT_NEAR(s, 9.0, 1e-12);
    EXPECT_TRUE(std::abs(a - b) == 1 || std::abs(a - b) == 5) << a << " " << b; // neighbours

    Report_Rebar_Positions();
    const auto r = report();
    ASSERT_EQ(r.size(), 20u);
    EXPECT_EQ(r[0], "Reinforcing Bar Dimensions and Positions Used in Computations:");
    EXPECT_EQ(r[3], "    Number         inches         sq. in.        inches         inches  ");
    // Bar 4 lies on the X axis: its ordinate (1.2e-15) is written as 0.0 in F12.5.
    EXPECT_EQ(r[8], "      4            1.000000       0.790000     -10.000000        0.00000");
    EXPECT_EQ(r[5], "      1            1.000000       0.790000      10.000000        0.00000");
    EXPECT_EQ(tail(r, 11),
              (std::vector<std::string>{
                  "", "", "NOTE: The positions of the above rebars were computed by Tarvo", "",
                  "Minimum spacing between any two bars not equal to zero =  9.000 inches",
                  "between bars " + std::to_string(a) + " and " + std::to_string(b) + ".", "",
                  "Ratio of bar spacing to maximum aggregate size = 12.00", ""}));
}

// Bars 1 and 2 bundled at one position: their clear spacing (-1 in) is negative and no valid
// pair is smaller, so it is the result; the ratio line is written when the aggregate size is
// not 0.
TEST_F(RebarReport, BundledFirstPairIsTheResult) {
    circle(4, 10.0, 1.0);
    auto& w = SectionWork;
    w.Bar_X(2) = w.Bar_X(1);
    w.Bar_Y(2) = w.Bar_Y(1);
    w.b_CircularBars = false;
    w.b_RectangularBars = false;
    double s = 0.0;
    int32_t a = 0, b = 0;
    Find_Minimum_Bar_Spacing(s, a, b);
    EXPECT_DOUBLE_EQ(s, -1.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    w.rd_AggregateSize = 0.5;
    Report_Rebar_Positions();
    const auto r = report();
    EXPECT_EQ(tail(r, r.size() - 7),
              (std::vector<std::string>{
                  "NOTE: The positions of the above rebars were input by the user", "",
                  "Minimum spacing between any two bars not equal to zero = -1.000 inches",
                  "between bars 1 and 2.", "",
                  "Ratio of bar spacing to maximum aggregate size = -2.00", ""}));
}

TEST_F(RebarReport, OneBarAndNoBars) {
    double s = 5.0;
    int32_t a = 9, b = 9;
    Find_Minimum_Bar_Spacing(s, a, b);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    Report_Rebar_Positions();
    EXPECT_TRUE(report().empty());

    SetUp();
    circle(1, 0.0, 1.0);
    SectionWork.rd_AggregateSize = 1.0;
    Report_Rebar_Positions();
    const auto r = report();
    // The table and the note, no spacing lines; a bar at the centre has both coordinates 0.0.
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[5], "      1            1.000000       0.790000        0.00000        0.00000");
    EXPECT_EQ(r[8], "NOTE: The positions of the above rebars were computed by Tarvo");
}

// SI: the spacing in millimetres as F6.2; a spacing too wide for the field is written whole.
TEST_F(RebarReport, SiSpacingInMillimetres) {
    circle(6, 0.25, 0.025);
    SectionWork.i_SecUnits = IUNITS_SI;
    Report_Rebar_Positions();
    const auto r = report();
    EXPECT_EQ(r[3], "    Number         meters         sq. m.         meters         meters  ");
    EXPECT_EQ(r[r.size() - 3], "Minimum spacing between any two bars not equal to zero = 225.00 "
                               "millimeters");
    SetUp();
    circle(6, 100.0, 1.0); // 99 in clear: wider than F6.3
    Report_Rebar_Positions();
    const auto u = report();
    EXPECT_EQ(u[u.size() - 3],
              "Minimum spacing between any two bars not equal to zero = 99.000 inches");
    SetUp();
    circle(6, 200.0, 1.0);
    Report_Rebar_Positions();
    const auto v = report();
    EXPECT_EQ(v[v.size() - 3],
              "Minimum spacing between any two bars not equal to zero = 199.000 inches");
}

} // namespace
} // namespace tarvo::test

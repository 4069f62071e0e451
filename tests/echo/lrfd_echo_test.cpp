// The LRFD loading echo worked by hand in US customary units: two dead loads, a live load with
// distributed points and a wind load; three combinations (the first and third with identical
// factors, the second without dead load); a batter of 10 degrees. Then the layouts and limits:
// a batter too small to transform, the narrow layout in SI units, every distributed point
// echoed, a load type outside 1 to 13.
#include <cmath>

#include "common/section_tables.h"
#include "echo/echo.h"
#include "echo_fixture.h"

namespace tarvo::test {

namespace {

constexpr double kPi = 3.141592653589793;

// Loads (lb, in-lb):      V      M      P
//   1 dead             1000   2000  30000
//   2 dead              500      0  10000
//   3 live             2000  -1000   5000   three distributed points
//   4 wind             4000      0      0
// Totals: DL 1500, 2000, 40000 (2 loads); LL 2000, -1000, 5000; W 4000, 0, 0.
// Combination 1 (and 3): 1.2 DL + 1.6 LL, RF 0.9 / 0.75: H = 5000, M = 800, P = 56000.
// Combination 2: 1.0 LL + 1.0 W, RF 0.8 / 0.8: H = 6000, M = -1000, P = 5000.
void Hand_Example(double batter_degrees) {
    auto& l = Loading;
    l.Num_LRFD_Loads = 4;
    const int type[] = {1, 1, 2, 5};
    const double v[] = {1000.0, 500.0, 2000.0, 4000.0};
    const double m[] = {2000.0, 0.0, -1000.0, 0.0};
    const double p[] = {30000.0, 10000.0, 5000.0, 0.0};
    for (int j = 1; j <= 4; ++j) {
        l.i_LRFD_Load_Type(j) = type[j - 1];
        l.LRFD_Load_Shear(j) = v[j - 1];
        l.LRFD_Load_Moment(j) = m[j - 1];
        l.LRFD_Load_Axial(j) = p[j - 1];
    }
    l.Num_LRFD_Dist_Points(3) = 3;
    const double depth[] = {0.0, 60.0, 120.0}, load[] = {10.0, 20.0, 0.0};
    for (int i = 1; i <= 3; ++i) {
        l.LRFD_Dist_Depth(i, 3) = depth[i - 1];
        l.LRFD_Dist_Load(i, 3) = load[i - 1];
    }
    l.Num_LRFD_Combinations = 3;
    for (int k : {1, 3}) {
        l.LRFD_Load_Factor(1, k) = 1.2;
        l.LRFD_Load_Factor(2, k) = 1.6;
        l.LRFD_RF_Moment(k) = 0.9;
        l.LRFD_RF_Shear(k) = 0.75;
    }
    l.LRFD_Load_Factor(2, 2) = 1.0;
    l.LRFD_Load_Factor(5, 2) = 1.0;
    l.LRFD_RF_Moment(2) = l.LRFD_RF_Shear(2) = 0.8;
    l.LRFD_Combination_Name(1) = "Strength A";
    l.LRFD_Combination_Name(2) = "Wind only";
    l.LRFD_Combination_Name(3) = "Strength A again";
    BatterSlope.PileBatterAngle = batter_degrees * kPi / 180.0;
}

class LRFDEcho : public EchoTest {
  protected:
    void SetUp() override {
        SectionTables.reset();
        EchoTest::SetUp();
    }
    // The line after the one that starts with `prefix`, `offset` lines on.
    static std::string After(const std::vector<std::string>& lines, const std::string& prefix,
                             int offset) {
        const int at = Find(lines, prefix);
        if (at < 0 || at + offset >= static_cast<int>(lines.size())) return "<missing>";
        return rtrim(lines[static_cast<std::size_t>(at + offset)]);
    }
    static std::string rtrim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

} // namespace

TEST_F(LRFDEcho, HandExampleInUSUnits) {
    Hand_Example(10.0);
    Echo_LRFD_Loads();
    const auto r = Report();

    // Unfactored loads and the distributed points of load 3.
    EXPECT_EQ(After(r, "Number of Loading Groups = 4", 5),
              "   1    Dead Load   (DL)       1000.00       2000.00      30000.00        0");
    EXPECT_EQ(After(r, "Number of Loading Groups = 4", 7),
              "   3    Live Load   (LL)       2000.00      -1000.00       5000.00        3");
    EXPECT_EQ(After(r, "Number of Loading Groups = 4", 8),
              "   4    Wind Load    (W)       4000.00          0.00          0.00        0");
    EXPECT_EQ(After(r, "Number of Distributed Loading Points Input for Load Group 3 = 3", 3),
              "                  in               lb/inch");
    EXPECT_EQ(After(r, "Number of Distributed Loading Points Input for Load Group 3 = 3", 6),
              "   2                60.00                20.00");

    // Totals by type: the two dead loads add up; every type has its line.
    const std::string totals = "Dead Loads   (DL)";
    EXPECT_EQ(After(r, totals, 0),
              "Dead Loads   (DL)       1500.00       2000.00      40000.00         2");
    EXPECT_EQ(After(r, totals, 4), "Wind Loads    (W)       4000.00          0.00          0.00"
                                   "         1");
    EXPECT_EQ(After(r, totals, 12), "Special      (Sp)          0.00          0.00          0.00"
                                    "         0");
    EXPECT_EQ(Loading.Num_LRFD_Loads_of_Type(1), 2);
    EXPECT_EQ(Loading.LRFD_Type_Total_Axial(1), 40000.0);

    // Factors: a factor of 0 prints "--"; the name follows three blanks.
    EXPECT_EQ(After(r, " No.    DL     LL", 3),
              "  2     --    1.00    --     --    1.00    --     --     --     --     --     --  "
              "   --     --    0.80   0.80   Wind only");

    // Combination 1: its factors, formula and factored loads before the batter.
    const int c1 = Find(r, "Factored Load Combination No. 1");
    ASSERT_GT(c1, 0);
    const std::vector<std::string> block1(r.begin() + c1, r.begin() + c1 + 16);
    EXPECT_EQ(rtrim(block1[3]), "Load Combination Name = Strength A");
    EXPECT_EQ(block1[5], "Structural Resistance Factor for Flexure = 0.900");
    EXPECT_EQ(block1[6], "Structural Resistance Factor for Shear   = 0.750");
    EXPECT_EQ(block1[8], "Factored Load =  1.20*DL + 1.60*LL ");
    EXPECT_EQ(block1[10], "Factored Horizontal Force =                  5000.00 lbs");
    EXPECT_EQ(block1[11], "Factored Vertical Force   =                 56000.00 lbs");
    EXPECT_EQ(block1[12], "Factored Moment           =                   800.00 in-lbs");
    // Combination 2 has no dead load: its formula starts with " +".
    EXPECT_TRUE(Has(r, "Factored Load =  + 1.00*LL + 1.00*W  "));
    EXPECT_EQ(After(r, "   Combination       Horiz. Force", 4),
              "        2                   6000.00           -1000.00            5000.00   Wind "
              "only");

    // Batter of 10 degrees: shear' = c H + s P, axial' = -s H + c P, moment unchanged.
    EXPECT_TRUE(Has(r, "Pile PileBatter =  10.000 degrees"));
    EXPECT_TRUE(
        Has(r, "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736"));
    EXPECT_TRUE(
        Has(r, "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848"));
    const std::string transformed = "  Combination         Shear Force";
    EXPECT_EQ(
        After(r, transformed, 2),
        "        1                  14648.34             800.00           54280.99Strength A");
    EXPECT_EQ(After(r, transformed, 3),
              "        2                   6777.09           -1000.00            3882.15Wind only");
    const double c = std::cos(10.0 * kPi / 180.0), s = std::sin(10.0 * kPi / 180.0);
    EXPECT_NEAR(Loading.LRFD_Factored_Shear(1), c * 5000.0 + s * 56000.0, 1e-9);
    EXPECT_NEAR(Loading.LRFD_Factored_Axial(1), -s * 5000.0 + c * 56000.0, 1e-9);
    EXPECT_EQ(Loading.LRFD_Factored_Moment(2), -1000.0);
    EXPECT_EQ(Loading.LRFD_Factored_Axial(3), Loading.LRFD_Factored_Axial(1));

    // Thrusts P'/RF: 54280.99 / 0.9 = 60312.215 (combinations 1 and 3, identical factors give
    // one level) and 3882.15 / 0.8 = 4852.687; printed in pounds, stored in kips.
    EXPECT_EQ(After(r, "Number of Unique Axial Thrust Values = 2", 4), "   1        4852.687");
    EXPECT_EQ(After(r, "Number of Unique Axial Thrust Values = 2", 5), "   2       60312.215");
    EXPECT_EQ(Loading.Num_LRFD_Thrusts, 2);
    EXPECT_NEAR(Loading.LRFD_Thrust_List(1), (-s * 6000.0 + c * 5000.0) / 0.8 / 1000.0, 1e-12);
    EXPECT_NEAR(Loading.LRFD_Thrust_List(2), (-s * 5000.0 + c * 56000.0) / 0.9 / 1000.0, 1e-12);
    EXPECT_EQ(Loading.i_Thrust_of_Combination(1), 2);
    EXPECT_EQ(Loading.i_Thrust_of_Combination(2), 1);
    EXPECT_EQ(Loading.i_Thrust_of_Combination(3), 2);
    EXPECT_EQ(SectionTables.Num_AxialThrusts, 2);
    EXPECT_EQ(SectionTables.AxialThrust(2), Loading.LRFD_Thrust_List(2));
}

TEST_F(LRFDEcho, TinyBatterLeavesTheLoadsAndNarrowSILayoutKeepsOnlyTheBatterNames) {
    Hand_Example(1e-7 * 180.0 / kPi); // 1e-7 radians
    Echo_LRFD_Loads();
    auto r = Report();
    EXPECT_FALSE(Has(r, "Factored Loads Transformed for Pile Batter"));
    EXPECT_EQ(Loading.LRFD_Factored_Shear(1), 5000.0);
    EXPECT_EQ(Loading.LRFD_Factored_Axial(2), 5000.0);

    SetUp();
    Hand_Example(10.0);
    Use_Units(IUNITS_SI);
    Options.b_PrintNarrowReport = true;
    Echo_LRFD_Loads();
    r = Report();
    EXPECT_FALSE(Has(r, "Summary of Load and Resistance Factors:"));
    EXPECT_EQ(After(r, "   Combination       Horiz. Force", 1),
              "     Number               kN                kN-m                kN");
    EXPECT_EQ(After(r, "   Combination       Horiz. Force", 3),
              "        1                   5000.00             800.00           56000.00");
    EXPECT_TRUE(Has(r, "Factored Horizontal Force =                  5000.00 kN"));
    EXPECT_EQ(
        After(r, "  Combination         Shear Force", 2),
        "        1                  14648.34             800.00           54280.99Strength A");
    // SI thrusts stay in kN.
    EXPECT_NEAR(Loading.LRFD_Thrust_List(2), 60312.2147559, 1e-6);
}

TEST_F(LRFDEcho, EveryDistributedPointIsEchoedAndAnUnknownTypeEntersNoTotal) {
    Hand_Example(0.0);
    auto& l = Loading;
    l.Num_LRFD_Dist_Points(3) = 60; // more than a conventional profile holds
    for (int i = 1; i <= 60; ++i) {
        l.LRFD_Dist_Depth(i, 3) = 2.0 * i;
        l.LRFD_Dist_Load(i, 3) = 1.0;
    }
    l.i_LRFD_Load_Type(4) = 14;
    Echo_LRFD_Loads();
    const auto r = Report();
    EXPECT_EQ(After(r, "Number of Distributed Loading Points Input for Load Group 3 = 60", 64),
              "  60               120.00                 1.00");
    EXPECT_EQ(After(r, "Number of Loading Groups = 4", 8),
              "   4                           4000.00          0.00          0.00        0");
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        if (t == 1 || t == 2) continue;
        EXPECT_EQ(l.LRFD_Type_Total_Shear(t), 0.0) << t;
        EXPECT_EQ(l.Num_LRFD_Loads_of_Type(t), 0) << t;
    }
    EXPECT_EQ(l.LRFD_Factored_Shear(2), 2000.0); // 1.0 LL; the wind factor finds no wind load
}

} // namespace tarvo::test

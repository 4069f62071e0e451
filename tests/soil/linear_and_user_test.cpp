// Elastic subgrade and user-input p-y curves: listed curves against the closed forms, the
// secant modulus of the analysis mode, and the curves that have too few points.
#include <cmath>
#include <string>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

// Checks p-y curves that have simple closed forms, in the two ways the soil code yields them. Each
// test first fills the shared SoilProfile, Nodes and PYState through the fixture helpers. An
// analysis pass then turns node deflections into secant moduli in Es_at_Node, while a listing pass
// writes 17-point curves to the report, which are parsed back and compared. Both routes apply the
// p- and y-multipliers, so the expected values carry pm / ym for a modulus, and pm on p and ym on
// y for a listed point.
class ElasticSubgrade : public SoilTest {};

TEST_F(ElasticSubgrade, EqualModuliGiveKbPmOverYmAtEveryNode) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        const double b = si ? 0.6 : 24.0, L = si ? 15.0 : 600.0, k = si ? 27000.0 : 100.0;
        Units(si ? IUNITS_SI : IUNITS_USCS);
        Pile(b, L);
        Profile({{16, 0.0, L}});
        Column(SoilProfile.ElasticSubgradeModulus, 1, k, k);
        Multipliers(0.7, 1.4);
        Nodes_Of_Pile(50);
        // Deflections start at -0.19 and rise by 0.01, reaching zero at i = 20, so the same
        // modulus is expected for either sign and at rest, where p / y cannot be formed directly.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.01 * i - 0.2;
        Compute_PY_For_All_Layers(1);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i)
            EXPECT_NEAR(Nodes.Es_at_Node(i), k * b * 0.7 / 1.4, 1e-9 * k * b);
    }
}

TEST_F(ElasticSubgrade, ListedCurveIsLinearUpToAFifthOfTheWidth) {
    Units(IUNITS_SI);
    Pile(0.6, 15.0);
    Profile({{16, 0.0, 15.0}});
    Column(SoilProfile.ElasticSubgradeModulus, 1, 10000.0, 40000.0);
    Multipliers(0.5, 2.0);
    Nodes_Of_Pile(50);
    List_Curves({5.0});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    // The modulus runs linearly from 10000 at the top to 40000 at 15 m, which gives 20000 at 5 m.
    const double k = 10000.0 + 30000.0 * 5.0 / 15.0;
    EXPECT_NEAR(curves[0].value("Elastic subgrade modulus"), k, 1e-3);
    EXPECT_NE(curves[0].text("Soil Layer Number").find("         1"), std::string::npos);
    ASSERT_EQ(curves[0].y.size(), 17u);
    for (int j = 1; j <= 17; ++j) {
        const double y = (j - 1) * 0.0125 * 0.6;
        EXPECT_NEAR(curves[0].y[j - 1], 2.0 * y, 1e-5);
        // p follows from the deflection before the y-multiplier stretches it: at j = 17, y = 0.12
        // gives p = 0.5 x 20000 x 0.6 x 0.12 = 720, listed against 0.24.
        EXPECT_NEAR(curves[0].p[j - 1], 0.5 * k * 0.6 * y, 1e-5);
    }
    EXPECT_NEAR(curves[0].y[16], 2.0 * 0.12, 1e-12); // 0.2 b, stretched by the y-multiplier
    const auto plot = plot_lines();
    EXPECT_NE(plot[1].find(
                  "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1"),
              std::string::npos);
}

TEST_F(ElasticSubgrade, ZeroYMultiplierIsInputError93NotAnInfiniteModulus) {
    for (int32_t code : {16, 17}) {
        SCOPED_TRACE(code);
        // Clears the error of the previous soil type, so that each pass has to raise its own.
        tarvo::Run.reset();
        Pile(24.0, 600.0);
        Profile({{code, 0.0, 600.0}});
        Column(SoilProfile.ElasticSubgradeModulus, 1, 100.0, 100.0);
        SoilProfile.XUserPYCurve(2) = 600.0;
        Multipliers(1.0, 0.0);
        Nodes_Of_Pile(10);
        // A marker value: finding it unchanged after the pass shows that the error stops the pass
        // before node 1 is written.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Es_at_Node(i) = 50000.0;
        Compute_PY_For_All_Layers(1);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
        EXPECT_EQ(Nodes.Es_at_Node(1), 50000.0);
    }
    EXPECT_NE(report().find("y-multiplier in GROUP EFFECT FACTORS"), std::string::npos);
}

class UserCurves : public SoilTest {
  protected:
    // Layer 2 of a US profile from 120 to 240 in: the top curve (0,0) (1,100) (2,150), the
    // bottom curve (0,0) (1,300) (2,400).
    void Build() {
        Pile(24.0, 360.0);
        Profile({{18, 0.0, 120.0}, {17, 120.0, 240.0}, {18, 240.0, 360.0}});
        auto& SP = SoilProfile;
        // Layer 2 takes curves 3 and 4, its top and its bottom; layer 1 would take curves 1 and 2.
        SP.XUserPYCurve(3) = 120.0;
        SP.XUserPYCurve(4) = 240.0;
        const double y[] = {0, 1, 2}, top[] = {0, 100, 150}, bottom[] = {0, 300, 400};
        SP.Num_UserPY_Points(3) = SP.Num_UserPY_Points(4) = 3;
        for (int j = 1; j <= 3; ++j) {
            SP.y_UserPY(3, j) = SP.y_UserPY(4, j) = y[j - 1];
            SP.p_UserPY(3, j) = top[j - 1];
            SP.p_UserPY(4, j) = bottom[j - 1];
        }
    }
    // Es of nodes at the given vertical depths and relative deflections.
    void Run_Nodes(std::initializer_list<std::pair<double, double>> nodes) {
        int i = 0;
        for (auto [depth, y] : nodes) {
            ++i;
            Nodes.Depth_at_Node(i) = Nodes.Vert_Depth_at_Node(i) = depth;
            Nodes.Deflection_at_Node(i) = y;
        }
        // Limits the pass to the nodes just filled. The layer number is fixed at 2, so Build must
        // have run first.
        PYState.i_First_Node = 1;
        PYState.i_Last_Node = i;
        Compute_PY_User_Curves(2);
    }
};

TEST_F(UserCurves, InterpolatesInDepthAtTheSameDeflection) {
    Build();
    Run_Nodes({{120.0, 0.5}, {180.0, 0.5}, {180.0, 1.5}, {180.0, 5.0}, {180.0, 0.0}, {300.0, 1.0}});
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), 50.0 / 0.5);               // the top curve alone
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(2), (50.0 + 150.0) / 2 / 0.5); // mean of the two curves
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(3), (125.0 + 350.0) / 2 / 1.5);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(4), (150.0 + 400.0) / 2 / 5.0); // plateau beyond the last
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(5), (100.0 + 300.0) / 2);       // initial slope
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(6), 0.0);                       // outside the curves
}

TEST_F(UserCurves, MultipliersApplyExceptToTheInitialSlope) {
    Build();
    Multipliers(0.5, 2.0);
    Run_Nodes({{180.0, 1.0}, {180.0, 0.0}});
    // y_rel = 1 / 2 = 0.5: p = 0.5 x mean(50, 150) = 50; Es = 50 / (2 x 0.5) = 50.
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), 50.0);
    // The initial slope stays mean(100, 300) = 200; with pm / ym = 0.25 applied it would be 50.
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(2), 200.0);
}

TEST_F(UserCurves, BatteredPileIsInterpolatedByVerticalDepth) {
    Build();
    // About 188.4 in along the pile. Interpolating by this depth would give about 214 instead of
    // 200.
    Nodes.Depth_at_Node(1) = 180.0 / std::cos(0.3); // along the pile
    Nodes.Vert_Depth_at_Node(1) = 180.0;
    Nodes.Deflection_at_Node(1) = 0.5;
    PYState.i_First_Node = PYState.i_Last_Node = 1;
    Compute_PY_User_Curves(2);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), (50.0 + 150.0) / 2 / 0.5);
}

TEST_F(UserCurves, CurvesOfFewPointsNeverReadPastTheirCount) {
    Build();
    auto& SP = SoilProfile;
    SP.Num_UserPY_Points(3) = 0; // p = 0, initial slope 0
    SP.Num_UserPY_Points(4) = 1; // p(1) everywhere, initial slope 0
    SP.p_UserPY(4, 1) = 40.0;
    SP.y_UserPY(3, 2) = SP.p_UserPY(3, 2) = NAN; // would poison a read past the count
    // The first two nodes sit exactly on a curve depth. Even at 240 in, where the top curve has no
    // weight, a NaN read from it would still spoil the result, as 0 x NaN is NaN.
    Run_Nodes({{120.0, 0.5}, {240.0, 0.5}, {180.0, 0.0}});
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), 0.0);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(2), 40.0 / 0.5);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(3), 0.0);
}

TEST_F(UserCurves, ListedCurveReachesATenthOfTheWidth) {
    Units(IUNITS_SI);
    Pile(0.5, 9.0);
    Profile({{17, 0.0, 9.0}});
    auto& SP = SoilProfile;
    SP.XUserPYCurve(1) = 0.0;
    SP.XUserPYCurve(2) = 9.0;
    SP.Num_UserPY_Points(1) = SP.Num_UserPY_Points(2) = 2;
    // Only the second points are set; the expected straight line needs the first ones to be at the
    // origin.
    SP.y_UserPY(1, 2) = SP.y_UserPY(2, 2) = 0.1;
    SP.p_UserPY(1, 2) = 10.0;
    SP.p_UserPY(2, 2) = 30.0;
    Nodes_Of_Pile(30);
    List_Curves({4.5});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    // Deflections as fractions of the width. The last, 0.1 x 0.5 = 0.05 m, is half of the input
    // range and gives p = 10.
    const double f[] = {0,    0.0002,  0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                        0.01, 0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};
    ASSERT_EQ(curves[0].y.size(), 17u);
    for (int j = 0; j < 17; ++j) {
        const double y = f[j] * 0.5;
        // The tolerance is just above half a unit of the fifth decimal, because values such as
        // 0.00125 x 0.5 = 0.000625 fall midway between two listed ones.
        EXPECT_NEAR(curves[0].y[j], y, 5.1e-6);            // 5 decimals listed
        EXPECT_NEAR(curves[0].p[j], 20.0 * y / 0.1, 1e-5); // the mean curve, 200 y
    }
    // The width is entered in metres but listed in millimetres.
    EXPECT_NEAR(curves[0].value("Pile diameter"), 500.0, 1e-3);
}

} // namespace
} // namespace tarvo::soiltest

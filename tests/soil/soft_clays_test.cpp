// Soft clay and API soft clay: the curve listed at a requested depth against an independent
// evaluation of the criterion (static and cyclic, US customary and SI), the secant modulus of
// the analysis mode against the listed curve, and the cases that would divide by zero.
#include <algorithm>
#include <cmath>
#include <string>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

// The brace lists of the instantiation fill this by position, so the order api, si, cyclic has to
// stay in step with them.
struct ClayCase {
    bool api;
    bool si;
    bool cyclic;
};

// Becomes part of the test name, so it must be unique per case and hold only letters, digits and
// underscores; {true, false, true} gives "API_US_cyclic".
std::string Name(const ClayCase& c) {
    return std::string(c.api ? "API" : "Matlock") + (c.si ? "_SI" : "_US") +
           (c.cyclic ? "_cyclic" : "_static");
}

// The test pile and soil: US customary in inches and pounds, SI in metres and kilonewtons.
struct Soil {
    // The strength runs linearly from c_top at the head to c_bottom at the tip; depth is where the
    // curve is listed, a fifth of the way down in both unit systems.
    double b, length, c_top, c_bottom, gamma, eps50, J, depth;
};
Soil Soil_Of(const ClayCase& c) {
    if (c.si) return {0.6, 15.0, 30.0, 60.0, 8.0, 0.01, c.api ? 0.25 : 0.5, 3.0};
    return {24.0, 600.0, 5.0, 10.0, 0.04, 0.01, c.api ? 0.25 : 0.5, 120.0};
}

// Both differ from 1 and from each other, so a multiplier left out or swapped changes the compared
// values.
constexpr double kPm = 0.8, kYm = 1.25;

/// The criterion evaluated from its published form, independently of the code under test.
struct Expected {
    // pu_flat has neither slope factor nor cap, pu has both; pc is the cyclic peak and pc_x what
    // remains of it at large deflection.
    double c, pu_flat, pu, Xr, y50, pc, pc_x;
    bool cyclic;
    double p(double y) const {
        if (y < 1e-5 * y50) return y * Es_lim();
        const double rising = 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
        // The two parts meet at 8 y50, where 0.5 x 8^(1/3) = 1 gives exactly pu.
        if (!cyclic) return y <= 8 * y50 ? rising : pu;
        if (y <= 3 * y50) return rising;
        if (Xr <= 0 || y <= 3 * y50) return rising;
        if (y >= 15 * y50) return pc_x;
        // Straight line from pc at 3 y50 down to pc_x at 15 y50; at 9 y50 it is halfway between
        // them.
        return pc + (pc_x - pc) * (y - 3 * y50) / (12 * y50);
    }
    // Tangent of 0.5 pu (y / y50)^(1/3) at y = 1e-5 y50.
    double Es_lim() const { return pu / (6.0 * y50) * std::pow(1e-5, -2.0 / 3.0); }
};

// In the Matlock US case c = 6 psi, Np = 0.8 + 3 + 2.5 = 6.3, pu = 907.2 lb/in, y50 = 0.6 in and
// Xr = 218.2 in, so the listed depth of 120 in lies above the transition.
Expected Evaluate(const ClayCase& cc, const Soil& s, double slope_factor = 1.0) {
    Expected e{};
    const double x = s.depth;
    e.c = s.c_top + (s.c_bottom - s.c_top) * x / s.length;
    const double Np = s.gamma * x / e.c + 3.0 + s.J * x / s.b;
    e.pu_flat = Np * e.c * s.b;
    // The slope factor acts on Np before the cap, so a factor above 1 cannot lift the resistance
    // beyond 9 c b.
    e.pu = std::min(slope_factor * Np, 9.0) * e.c * s.b;
    e.Xr = std::max(2.5 * s.b, 6.0 * s.b * e.c / (e.c * s.J + s.b * s.gamma));
    e.y50 = 2.5 * s.eps50 * s.b;
    // The value of the rising branch at 3 y50, so the cyclic curve has no jump where the two parts
    // meet.
    e.pc = 0.5 * e.pu * std::cbrt(3.0);
    // Above Xr the residual shrinks with depth: 654 x 120 / 218.2 = 360 lb/in in the Matlock US
    // case. From Xr down it equals pc and the curve stays flat.
    e.pc_x = x < e.Xr ? e.pc * x / e.Xr : e.pc;
    e.cyclic = cc.cyclic;
    return e;
}

/// Listed y-values of the criterion as fractions of y50.
double Listed_Y(const ClayCase& c, int k) {
    // Equal steps in the cube root of y make p rise in equal steps; k = 16 gives exactly 8, and k
    // = 17 lies on the flat part.
    if (!c.cyclic) return k == 17 ? 8.5 : std::pow(2.0 * (k - 1) / 15.0, 3);
    if (c.api) {
        const double r[] = {0,   0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                            1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
        return r[k - 1];
    }
    // The cube law stops at k = 14 with 2.40; the last three points mark the peak, the end of the
    // fall and the residual.
    if (k <= 14) return 3.0 * std::pow((k - 1) / 14.0, 3);
    return k == 15 ? 3.0 : (k == 16 ? 15.0 : 16.0);
}

class ClayCurves : public SoilTest, public ::testing::WithParamInterface<ClayCase> {
  protected:
    // Each test calls this first, since SetUp leaves the tables reset. The pile and the profile
    // must be in place before the nodes, which are assigned to both.
    void Build() {
        const ClayCase& c = GetParam();
        const Soil s = Soil_Of(c);
        Units(c.si ? IUNITS_SI : IUNITS_USCS);
        Pile(s.b, s.length);
        Profile({{c.api ? 2 : 1, 0.0, s.length}});
        Column(SoilProfile.CohesionOrQu, 1, s.c_top, s.c_bottom);
        Column(SoilProfile.UnitWeight, 1, s.gamma, s.gamma);
        Column(SoilProfile.Epsilon50, 1, s.eps50, s.eps50);
        Column(SoilProfile.J_Factor, 1, s.J, s.J);
        Options.b_Loading_CYCLIC = c.cyclic;
        Options.rd_Number_of_Cycles = c.cyclic ? 100.0 : 1.0;
        Multipliers(kPm, kYm);
        Nodes_Of_Pile(100);
    }
};

TEST_P(ClayCurves, ListedCurveMatchesTheCriterion) {
    const ClayCase& c = GetParam();
    Build();
    const Soil s = Soil_Of(c);
    const Expected e = Evaluate(c, s);
    ASSERT_LT(s.depth, e.Xr); // the cyclic curve falls off beyond 3 y50
    List_Curves({s.depth});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    const ListedCurve& lc = curves[0];
    // The US listing gives depths in feet while the tables hold inches, so 120 in is read back as
    // 10.
    const double depth_unit = c.si ? 1.0 : 12.0;
    Expect_Near_Listed(lc.value("Depth of p-y curve below pile head"), s.depth / depth_unit, 1e-3);
    Expect_Near_Listed(lc.value(c.api ? "pu_s" : "Static pu_s for flat ground"), e.pu_flat, 1e-3);
    Expect_Near_Listed(lc.value(c.api ? "pu_d" : "Static pu_d for flat ground"), 9 * e.c * s.b,
                       1e-3);
    Expect_Near_Listed(lc.value(c.api ? "pu_static" : "Positive-y, static pu"), e.pu, 1e-3);
    Expect_Near_Listed(lc.value("y_50"), e.y50, 1e-5);
    Expect_Near_Listed(lc.value("p-multiplier"), kPm, 1e-3);
    Expect_Near_Listed(lc.value("Sloping Ground Factor"), 1.0, 1e-3);
    if (!c.api) Expect_Near_Listed(lc.value("Transition depth Xr"), e.Xr / depth_unit, 1e-3);
    if (c.cyclic) {
        Expect_Near_Listed(lc.value(c.api ? "pu_cyclic" : "Positive-y, cyclic pu"), e.pc, 1e-3);
        EXPECT_NE(lc.text("Number of cycles of loading").find("100"), std::string::npos);
    }
    ASSERT_EQ(lc.y.size(), 17u);
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const double y = Listed_Y(c, k) * e.y50;
        // The y-multiplier stretches the listed y, but p is evaluated at the y before stretching
        // and then scaled by the p-multiplier.
        Expect_Near_Listed(lc.y[k - 1], kYm * y, 1e-5);
        Expect_Near_Listed(lc.p[k - 1], kPm * e.p(y), 1e-5);
    }
    // Each row is also a plot record Line 8 after the Line 7 record of the curve.
    const auto plot = plot_lines();
    ASSERT_EQ(plot.size(), 1u + 1u + 17u);
    EXPECT_NE(plot[0].find("Line 6 : number of output p-y curves"), std::string::npos);
    EXPECT_EQ(plot[1].substr(15, 5), "   17");
    EXPECT_EQ(plot[1].back(), '1'); // curve no. 1
    EXPECT_NE(plot[18].find(c.si ? "Line 8(17): y(m),  p(kN/m),  for "
                                 : "Line 8(17): y(in), p(lb/in), for "),
              std::string::npos);
}

TEST_P(ClayCurves, SecantModulusIsTheListedCurveOverTheRelativeDeflection) {
    const ClayCase& c = GetParam();
    Build();
    const Soil s = Soil_Of(c);
    List_Curves({s.depth});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    const ListedCurve& lc = curves[0];

    // Sixteen nodes at the listed depth, each moved so that |deflection - soil movement| is the
    // y of one listed point, alternately on either side of the moving soil.
    const Expected e = Evaluate(c, s);
    Options.b_UseSoilMovement_ONE = true;
    const double movement = c.si ? 0.01 : 0.4;
    double y[18] = {};
    // Starts at 2 because listed point 1 has y = 0, which gives no secant; node 1 serves the
    // small-deflection check instead.
    for (int k = 2; k <= 17; ++k) {
        y[k] = kYm * Listed_Y(c, k) * e.y50;
        Nodes.Depth_at_Node(k) = Nodes.Vert_Depth_at_Node(k) = s.depth;
        Nodes.SoilMovement_at_Node(k) = movement;
        // Odd nodes move ahead of the soil and even nodes lag behind it, so the modulus must
        // depend on the size of the relative deflection and not on its sign.
        Nodes.Deflection_at_Node(k) = movement + (k % 2 ? 1 : -1) * y[k];
    }
    // Node 1: a deflection within the small-deflection branch.
    Nodes.Depth_at_Node(1) = Nodes.Vert_Depth_at_Node(1) = s.depth;
    // Well under the limit of 1e-5 y50. The soil movement of this node stays unset, so the
    // deflection is also the relative one.
    Nodes.Deflection_at_Node(1) = 1e-7 * e.y50;
    PYState.i_First_Node = 1;
    PYState.i_Last_Node = 17;
    if (c.api)
        Compute_PY_API_Soft_Clay(1);
    else
        Compute_PY_Soft_Clay(1);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    for (int k = 2; k <= 17; ++k) {
        SCOPED_TRACE(k);
        // y[k] already holds the y-multiplier and the listed p the p-multiplier, so modulus times
        // deflection gives p directly; the fixed 1e-5 allows for the printed digits.
        EXPECT_NEAR(Nodes.Es_at_Node(k) * y[k], lc.p[k - 1], 1e-5 + 1e-7 * lc.p[k - 1]);
        // Es (y - movement) equals Es y minus this load, which is how the moving soil enters as a
        // load on the node.
        EXPECT_DOUBLE_EQ(Nodes.Load_at_Node(k), movement * Nodes.Es_at_Node(k));
    }
    // The limiting modulus, without the multipliers, the same in both unit systems.
    EXPECT_NEAR(Nodes.Es_at_Node(1), e.Es_lim(), 1e-9 * e.Es_lim());
}

INSTANTIATE_TEST_SUITE_P(
    AllCriteria, ClayCurves,
    ::testing::Values(ClayCase{false, false, false}, ClayCase{false, false, true},
                      ClayCase{false, true, false}, ClayCase{false, true, true},
                      ClayCase{true, false, false}, ClayCase{true, false, true},
                      ClayCase{true, true, false}, ClayCase{true, true, true}),
    [](const auto& info) { return Name(info.param); });

class ClayEdges : public SoilTest {
  protected:
    // Strength runs from c_top at the head to 10 psi at the tip. Epsilon-50 is not set here, which
    // the default test relies on.
    void Clay(int32_t code, double c_top, double gamma) {
        Pile(24.0, 600.0);
        Profile({{code, 0.0, 600.0}});
        Column(SoilProfile.CohesionOrQu, 1, c_top, 10.0);
        Column(SoilProfile.UnitWeight, 1, gamma, gamma);
        Column(SoilProfile.J_Factor, 1, 0.5, 0.5);
        Nodes_Of_Pile(100);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.5;
    }
};

TEST_F(ClayEdges, ZeroCohesionAtTheGroundGivesNoResistanceInsteadOfNaN) {
    for (int32_t code : {1, 2}) {
        SCOPED_TRACE(code);
        tarvo::Run.reset();
        Clay(code, 0.0, 0.0); // c = 0 and gamma = 0 at the head: c J + b gamma is 0
        PYState.i_First_Node = PYState.i_Last_Node = 1;
        if (code == 1)
            Compute_PY_Soft_Clay(1);
        else
            Compute_PY_API_Soft_Clay(1);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        EXPECT_EQ(Nodes.Es_at_Node(1), 0.0);
    }
}

TEST_F(ClayEdges, ZeroCohesionBelowTheFirstNodeIsAnInputError) {
    for (auto [code, expected] : {std::pair{1, 112}, std::pair{2, 171}}) {
        SCOPED_TRACE(code);
        tarvo::Run.reset();
        Clay(code, 0.0, 0.04);
        // Clears the tip strength too. With the 10 psi set by Clay, node 2 at 6 in would still
        // have 0.1 psi and the error would not arise.
        Column(SoilProfile.CohesionOrQu, 1, 0.0, 0.0);
        PYState.i_First_Node = 1;
        PYState.i_Last_Node = 2;
        if (code == 1)
            Compute_PY_Soft_Clay(1);
        else
            Compute_PY_API_Soft_Clay(1);
        EXPECT_EQ(tarvo::Run.i_Error_Code, expected);
    }
}

TEST_F(ClayEdges, DefaultEpsilon50AndStrengthWarning) {
    // c = 800 psf: default 0.01, so y50 = 0.025 b; c = 1300 psf: warning -3041 inside the layer.
    Clay(1, 800.0 / 144.0, 0.04);
    Column(SoilProfile.CohesionOrQu, 1, 800.0 / 144.0, 800.0 / 144.0);
    List_Curves({120.0});
    // 1000 psf is the edge of the class: it already takes 0.005, not the 0.01 of softer clay.
    Column(SoilProfile.CohesionOrQu, 1, 1000.0 / 144.0, 1000.0 / 144.0);
    List_Curves({120.0});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_DOUBLE_EQ(curves[0].value("Epsilon_50"), 0.01);
    EXPECT_DOUBLE_EQ(curves[1].value("Epsilon_50"), 0.005);
    EXPECT_EQ(tarvo::Run.i_Warning_Count(3041), 0);
    Column(SoilProfile.CohesionOrQu, 1, 1300.0 / 144.0, 1300.0 / 144.0);
    // Nodes 3 and 4 lie at 12 and 18 in, away from the layer's ends, so two evaluations give two
    // counts.
    PYState.i_First_Node = 3;
    PYState.i_Last_Node = 4;
    Compute_PY_Soft_Clay(1);
    EXPECT_EQ(tarvo::Run.i_Warning_Count(3041), 2);
}

TEST_F(ClayEdges, SlopingGroundListsBothDirections) {
    Clay(1, 5.0, 0.04);
    const double slope = 10.0 * 3.141592653589793 / 180.0;
    BatterSlope.GroundSlopeAngle = BatterSlope.EffectiveSlopeAngle = slope;
    List_Curves({120.0});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 2u);
    // For 10 degrees F1 = 0.850 and F2 = 1.214.
    const double F1 = 1.0 / (1.0 + std::tan(slope));
    const double F2 = std::cos(slope) * std::sqrt(0.5) / std::cos(slope + 3.141592653589793 / 4);
    EXPECT_NEAR(curves[0].value("Sloping Ground Factor"), F1, 1e-3);
    EXPECT_NEAR(curves[1].value("Sloping Ground Factor"), F2, 1e-3);
    // Np is 6.3 here, and 6.3 x 1.214 = 7.65 stays below the cap of 9, so both directions scale
    // the flat value by the plain factor.
    const double pu_flat = curves[0].value("Static pu_s for flat ground");
    EXPECT_NEAR(curves[0].value("Positive-y, static pu"), F1 * pu_flat, 1e-2);
    EXPECT_NEAR(curves[1].value("Positive-y, static pu"), F2 * pu_flat, 1e-2);
    EXPECT_EQ(curves[0].text("Direction of movement"), "    Positive");
    const auto plot = plot_lines();
    ASSERT_EQ(plot.size(), 1u + 2u * 18u);
    EXPECT_EQ(plot[0].substr(0, 5), "    2");
    EXPECT_NE(
        plot[1].find("Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1"),
        std::string::npos);
    EXPECT_NE(
        plot[19].find("Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2"),
        std::string::npos);
    EXPECT_EQ(plot[19].substr(20, 5), "    2");
}

} // namespace
} // namespace tarvo::soiltest

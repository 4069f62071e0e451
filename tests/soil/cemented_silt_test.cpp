// Cemented c-phi soil: the listed curve of each type against an independent evaluation of the
// criterion (US customary and SI), the secant modulus of the analysis mode, the two-pass listing
// on sloping ground, the default and written-back initial modulus, the degenerate points (zero
// cohesion at the top, no resistance at all, a slope too steep for a wedge) and the errors.
#include <algorithm>
#include <cmath>
#include <string>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

constexpr int32_t kCemSilt = 15, kSand = 6;
constexpr double kPi = 3.141592653589793;

/// The criterion evaluated from its published form, independently of the code under test.
struct Expected {
    // Pst is the wedge resistance that governs near the surface, Psd the flow-around resistance at
    // depth, and Pu_phi the smaller of the two. Pu_c is the cohesive part. Forces are per unit
    // length of pile.
    double Pst = 0, Psd = 0, Pu_phi = 0, Pu_c = 0, A = 0, Pu = 0, Pm = 0, ym = 0, yu = 0;
    double ks = 0, m = 0, p0 = 0, n = 0, S = 0, yk = 0, Ymu = 0, Yur = 0;
    // Stays 0 when none of the three shapes fits. p() and listed_y() would then fall through to
    // the type 3 formulas, so a test that depends on the shape should check this field first.
    int type = 0;

    // Resistance at a deflection without p- or y-multipliers; y must not be negative, so callers
    // pass magnitudes. The pieces join: the descending line starts from Pm at ym and reaches Pu at
    // yu because m = (Pu - Pm) / (yu - ym).
    double p(double y) const {
        if (type == 1) {
            if (y < yk) return ks * y;
            // With Pm = 0 the exponent n stays 0 and 1 / n would divide by zero, so the parabola
            // is replaced by zero resistance.
            if (y <= ym) return n == 0 ? 0.0 : S * std::pow(y, 1.0 / n);
            if (y <= yu) return Pm + m * (y - ym);
            return Pu;
        }
        if (type == 2) {
            if (y < Ymu) return ks * y;
            // Ymu is where the initial line ks y meets the line p0 + m y, so ks Ymu is already on
            // the descending line and the curve still ends at Pu when y reaches yu.
            if (y < yu) return ks * Ymu + m * (y - Ymu);
            return Pu;
        }
        return y < Yur ? ks * y : Pu;
    }
    // Deflection of listed point k, counted from 1 to 17. Each type places its points so that the
    // corners of its curve are hit exactly, and point 17 lies 5 percent past the last corner to
    // show the constant resistance.
    double listed_y(int k) const {
        if (type == 1) {
            const double y[] = {0, yk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ym, yu, 1.05 * yu};
            // Points 3 to 14 divide the parabola into 13 equal steps: point 3 is one step past yk,
            // point 14 is one step short of ym, and point 15 is ym itself.
            return (k >= 3 && k <= 14) ? yk + (k - 2) * (ym - yk) / 13 : y[k - 1];
        }
        if (type == 2)
            return k <= 14 ? (k - 1) * Ymu / 14 : (k == 15 ? Ymu : (k == 16 ? 1 : 1.05) * yu);
        // Point 16 gives 15 / 15 of Yur, the corner itself.
        return k <= 16 ? (k - 1) * Yur / 15 : 1.05 * Yur;
    }
};

// Values are in the units of the run, pounds and inches or kilonewtons and metres, and the
// friction angle is in degrees. The criterion is dimensionally consistent, so Evaluate needs no
// unit switch.
struct Soil {
    double b, gamma, c, phi, k; // pile width, unit weight, cohesion, friction angle, k
};

/// Level or sloping ground (theta signed, d the direction), static or cyclic, z = xg.
Expected Evaluate(const Soil& s, double x, bool cyclic, double theta = 0.0, double d = 0.0) {
    // The order matters: both frictional resistances and the cohesive part come first, then Pu and
    // Pm, then the slope m and the parabola derived from them, and the curve type last, because it
    // compares the deflections found before it.
    Expected e;
    const double b = s.b, g = s.gamma, c = s.c, phi = s.phi * kPi / 180;
    const double a = phi / 2, be = kPi / 4 + phi / 2, K0 = 0.4, t = std::fabs(theta);
    const double tp = std::tan(phi), sb = std::sin(be), ca = std::cos(a), ta = std::tan(a),
                 tb = std::tan(be), tbp = std::tan(be - phi);
    const double Ka = std::pow(std::tan(kPi / 4 - a), 2);
    // On level ground the active coefficient is the plain Ka. On a slope it needs an angle no
    // steeper than phi, or the square root below has a negative argument.
    double Kas = Ka;
    if (t > 1e-10) {
        const double r = std::sqrt(std::cos(t) * std::cos(t) - std::cos(phi) * std::cos(phi));
        Kas = std::cos(t) * (std::cos(t) - r) / (r + std::cos(t));
    }
    e.Psd = (K0 * tp * std::pow(tb, 4) + (std::pow(tb, 8) - 1) * Ka) * g * b * x;
    const bool same = (d > 1e-14) == (theta > 1e-14);
    // D is the denominator of the wedge geometry. With phi = 40 and a slope of 35 degrees, tan(65)
    // tan(35) is about 1.50, so D is 2.50 when direction and slope have the same sign and -0.50
    // when they differ.
    const double D = t > 1e-20 ? (same ? 1 + tb * std::tan(t) : 1 - tb * std::tan(t)) : 1.0;
    const double T = tb * std::tan(t), tt = T / D, r = 1 / D;
    // On level ground tt is 0 and the cubic factor is 1, which leaves K = 0.4 x.
    const double K = (4 * tt * tt * tt - 3 * tt * tt + 1) * x * K0;
    e.Pst = x * g *
            (tb / tbp * (x * r * ta * tb + b) * r - Kas * b + K * tp * sb / (tbp * ca) +
             K * tb * (tp * sb - ta));
    // A D of zero or less means that the wedge never closes. Pst then has no meaning, may even be
    // infinite or negative, and must not enter the minimum.
    e.Pu_phi = D > 1e-20 ? std::min(e.Pst, e.Psd) : e.Psd;
    // Slope factor on the cohesive resistance. At 35 degrees it is about 0.59 when direction and
    // slope have the same sign and about 3.34 when they differ; the limit of 9 c b below still
    // caps the result.
    const double fc = t <= 1e-20 ? 1.0
                      : ((d > 1e-20) == (theta > 1e-20))
                          ? 1 / (1 + std::tan(t))
                          : std::cos(t) * std::sqrt(0.5) / std::cos(t + kPi / 4);
    // For the US soil at 60 in, Nc = 3 + 0.48 + 1.25 = 4.73, so Pu_c = 5 x 24 x 4.73 = 567.6
    // lb/in, below the cap of 1080. Zero cohesion skips the division by c.
    const double Nc = fc * (3 + (c > 0 ? g * x / c : 0) + 0.5 * x / b);
    e.Pu_c = c > 0 ? std::min(c * b * Nc, 9 * c * b) : 0.0;
    // The A column of the sand coefficient table at x / b.
    const double R[] = {0, .5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
    const double As[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, .90, .88, .88};
    const double Ac[] = {.75, .93, 1.07, 1.11, 1.03, .98, .94, .90, .88, .88};
    const double* col = cyclic ? Ac : As;
    const double ratio = x / b;
    // The last entry serves every depth from six widths down; the loop replaces it only for
    // shallower points.
    e.A = col[9];
    for (int k = 1; k < 10; ++k)
        if (ratio < R[k]) {
            // Linear interpolation between neighbouring rows. For static loading at x / b = 1.25,
            // halfway between 2.11 and 1.76, A is 1.935.
            e.A = col[k - 1] + (ratio - R[k - 1]) * (col[k] - col[k - 1]) / (R[k] - R[k - 1]);
            break;
        }
    e.Pu = e.A * e.Pu_phi;
    // Cohesion adds to the peak Pm but not to the residual Pu, so a cemented soil normally loses
    // strength between ym and yu and m is negative.
    e.Pm = 1.5 * e.Pu_phi + e.Pu_c;
    e.ym = b / 60;
    e.yu = 3 * b / 80;
    e.ks = s.k * x;
    e.m = (e.Pu - e.Pm) / (e.yu - e.ym);
    e.p0 = e.Pm - e.ym * e.m;
    // A peak of zero or less leaves n, S and yk at 0, which keeps the divisions and powers below
    // from producing NaN.
    if (e.Pm > 0) {
        // This exponent gives the parabola the slope Pm / (n ym) = |m| at ym, and S makes it pass
        // through Pm there.
        e.n = e.Pm / (std::fabs(e.m) * e.ym);
        e.S = e.Pm / std::pow(e.ym, 1 / e.n);
        // Solves ks y = S y^(1/n) for the deflection at which the initial line meets the parabola.
        if (e.ks > 0) e.yk = std::pow(e.S / e.ks, e.n / (e.n - 1));
    }
    // At the ground surface ks is 0, so neither intersection exists and both stay 0; the tests
    // below check ks again before they use them.
    if (e.ks > 0) {
        e.Ymu = e.p0 / (e.ks - e.m);
        e.Yur = e.Pu / e.ks;
    }
    // The tri-linear shape is tried first and the parabola last. For the static US soil at 60 in,
    // ym is 0.4 and yu 0.9: k = 30 gives Ymu = 0.555 and type 2, k = 5 gives Yur = 1.76 and type
    // 3, and k = 200 gives yk = 0.032 and type 1.
    if (e.ks > 0 && e.ym <= e.Ymu && e.Ymu < e.yu && e.Yur < e.yu)
        e.type = 2;
    else if (e.ks > 0 && e.Yur >= e.yu)
        e.type = 3;
    else if (e.yk >= 0 && e.yk < e.ym)
        e.type = 1;
    return e;
}

// The type is not an input to the routine; the test asserts that k really leads to it, so a
// changed soil or depth cannot silently stop covering a shape.
struct CurveCase {
    bool si;
    bool cyclic;
    double k;
    int type;
};

// GoogleTest needs unique names of letters, digits and underscores. The name leaves out k, so two
// cases with the same units, loading and type would clash.
std::string Name(const CurveCase& c) {
    return std::string(c.si ? "SI" : "US") + (c.cyclic ? "_cyclic" : "_static") + "_type" +
           std::to_string(c.type);
}

Soil Soil_Of(bool si, double k) {
    return si ? Soil{0.6, 8.0, 30.0, 32.0, k} : Soil{24.0, 0.04, 5.0, 30.0, k};
}
// Both depths are 2.5 pile widths, where A is 1.23 for static and 0.98 for cyclic loading.
double Depth_Of(bool si) {
    return si ? 1.5 : 60.0;
}

// Different from 1 and from each other, so that a multiplier left out or applied to the wrong axis
// changes the result.
constexpr double kPm = 0.9, kYm = 1.2;

class CementedTest : public SoilTest {
  protected:
    /// One cemented layer from the ground (at the pile head) to the pile tip.
    void Build(bool si, const Soil& s, bool cyclic) {
        Units(si ? IUNITS_SI : IUNITS_USCS);
        const double length = si ? 15.0 : 600.0;
        Pile(s.b, length);
        Profile({{kCemSilt, 0.0, length}});
        Column(SoilProfile.CohesionOrQu, 1, s.c, s.c);
        Column(SoilProfile.UnitWeight, 1, s.gamma, s.gamma);
        Column(SoilProfile.FrictionAngle, 1, s.phi, s.phi);
        SoilProfile.SubgradeK_Top(1) = SoilProfile.SubgradeK_Bottom(1) = s.k;
        Options.b_Loading_CYCLIC = cyclic;
        Nodes_Of_Pile(100);
    }
};

class CementedCurves : public CementedTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CementedCurves, ListedCurveAndModulusMatchTheCriterion) {
    const CurveCase& cc = GetParam();
    const Soil s = Soil_Of(cc.si, cc.k);
    const double x = Depth_Of(cc.si);
    Build(cc.si, s, cc.cyclic);
    Multipliers(kPm, kYm);
    const Expected e = Evaluate(s, x, cc.cyclic);
    ASSERT_EQ(e.type, cc.type); // the case is the curve type it is meant to be

    List_Curves({x});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    const ListedCurve& lc = curves[0];
    // The listing gives this depth in feet in a US run, so 60 in must appear as 5.
    const double L = cc.si ? 1.0 : 12.0;
    Expect_Near_Listed(lc.value("Equiv. depth of p-y curve below ground surface"), x / L, 1e-3);
    Expect_Near_Listed(lc.value("k (interp. from input)"), s.k, 1e-3);
    Expect_Near_Listed(lc.value("x/B ratio"), x / s.b, 1e-3);
    Expect_Near_Listed(lc.value("A parameter = fn(x/B)"), e.A, 1e-5);
    Expect_Near_Listed(lc.value("ym = b/60"), e.ym, 1e-5);
    Expect_Near_Listed(lc.value("Pu,phi"), e.Pu_phi, 1e-3);
    Expect_Near_Listed(lc.value("Pu,c"), e.Pu_c, 1e-3);
    Expect_Near_Listed(lc.value("Pm = 1.5 Pu,phi + 1.0 Pu,c"), e.Pm, 1e-3);
    Expect_Near_Listed(lc.value("Pu = A Pu,phi"), e.Pu, 1e-3);
    Expect_Near_Listed(lc.value("p-multiplier"), kPm, 1e-5);
    const std::string text = report();
    switch (cc.type) {
    case 1:
        EXPECT_NE(text.find("This is a type 1 curve, including the parabolic section"),
                  std::string::npos);
        Expect_Near_Listed(lc.value("Parabola exponent n"), e.n, 1e-5);
        Expect_Near_Listed(lc.value("yk"), e.yk, 1e-5);
        Expect_Near_Listed(lc.value("Pk"), e.ks * e.yk, 1e-3);
        break;
    case 2:
        EXPECT_NE(text.find("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu."),
                  std::string::npos);
        Expect_Near_Listed(lc.value("Ymu"), e.Ymu, 1e-5);
        break;
    default:
        EXPECT_NE(text.find("This is a type 3 (bi-linear) curve with Yu < Yur."),
                  std::string::npos);
        Expect_Near_Listed(lc.value("Yur"), e.Yur, 1e-5);
        break;
    }
    ASSERT_EQ(lc.y.size(), 17u);
    // The multipliers scale the finished curve: the shape is evaluated at the unscaled y, and only
    // the listed coordinates are stretched.
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const double y = e.listed_y(k);
        Expect_Near_Listed(lc.y[k - 1], kYm * y, 1e-5);
        Expect_Near_Listed(lc.p[k - 1], kPm * e.p(y), 1e-5);
    }
    const auto plot = plot_lines();
    ASSERT_EQ(plot.size(), 19u);
    EXPECT_NE(plot[1].find(cc.si ? "Line 7:  Cemented silt p-y curve depth (m), no. p-y points "
                                   "on curve no. 1"
                                 : "Line 7:  Cemented silt p-y curve depth (in), no. p-y points "
                                   "on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot[18].find(cc.si ? "Line 8(17): y(m),  p(kN/m),  for cemented c-phi"
                                  : "Line 8(17): y(in), p(lb/in), for cemented c-phi"),
              std::string::npos);

    // Analysis mode at the same depth: the secant through the curve at the relative
    // deflection, and the initial slope at no deflection.
    Options.b_UseSoilMovement_ONE = true;
    const double movement = s.b / 100;
    // All three nodes share one depth and therefore one curve; only their deflection relative to
    // the soil differs.
    for (int i = 1; i <= 3; ++i) Nodes.Depth_at_Node(i) = Nodes.Vert_Depth_at_Node(i) = x;
    // y2 is halfway between ym and yu; y3 lies beyond yu, where types 1 and 2 have reached Pu.
    const double y2 = 0.5 * (e.ym + e.yu), y3 = 2 * e.yu;
    Nodes.Deflection_at_Node(1) = Nodes.SoilMovement_at_Node(1) = movement;
    Nodes.SoilMovement_at_Node(2) = Nodes.SoilMovement_at_Node(3) = movement;
    Nodes.Deflection_at_Node(2) = movement + kYm * y2;
    // Movement in the negative direction: the modulus must come from the magnitude of the relative
    // deflection and stay positive.
    Nodes.Deflection_at_Node(3) = movement - kYm * y3;
    PYState.i_First_Node = 1;
    PYState.i_Last_Node = 3;
    Compute_PY_Cemented_Silt(1);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    // The initial slope is expected without either multiplier, unlike the secants below.
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), e.ks);
    EXPECT_NEAR(Nodes.Es_at_Node(2), kPm * e.p(y2) / (kYm * y2), 1e-9 * Nodes.Es_at_Node(2));
    EXPECT_NEAR(Nodes.Es_at_Node(3), kPm * e.p(y3) / (kYm * y3), 1e-9 * Nodes.Es_at_Node(3));
    // Soil movement enters the pile equation as a load of modulus times movement.
    EXPECT_DOUBLE_EQ(Nodes.Load_at_Node(2), movement * Nodes.Es_at_Node(2));
}

INSTANTIATE_TEST_SUITE_P(
    EachType, CementedCurves,
    ::testing::Values(CurveCase{false, false, 5.0, 3}, CurveCase{false, false, 30.0, 2},
                      CurveCase{false, false, 200.0, 1}, CurveCase{true, false, 1000.0, 3},
                      CurveCase{true, false, 5000.0, 2}, CurveCase{true, false, 50000.0, 1},
                      CurveCase{false, true, 200.0, 1}, CurveCase{true, true, 50000.0, 1}),
    [](const auto& info) { return Name(info.param); });

TEST_F(CementedTest, SlopingGroundListsBothDirectionsAsCurves2jMinus1And2j) {
    // phi = 40 and a slope of 35 degrees: T = tan(65) tan(35) > 1, so against the slope no
    // wedge forms and the flow-around resistance stands alone.
    const Soil s{24.0, 0.04, 5.0, 40.0, 200.0};
    Build(false, s, false);
    const double slope = 35.0 * kPi / 180.0;
    BatterSlope.GroundSlopeAngle = BatterSlope.EffectiveSlopeAngle = slope;
    List_Curves({30.0, 60.0});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 4u);
    for (int j = 0; j < 2; ++j) {
        const double x = j == 0 ? 30.0 : 60.0;
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(std::to_string(j) + " pass " + std::to_string(pass));
            // Curves come depth by depth with the positive direction first, so the second depth
            // fills indices 2 and 3.
            const ListedCurve& lc = curves[static_cast<std::size_t>(2 * j + pass - 1)];
            const Expected e = Evaluate(s, x, false, slope, pass == 1 ? 1.0 : -1.0);
            EXPECT_EQ(lc.text("Direction of movement"),
                      pass == 1 ? "    Positive" : "    Negative");
            Expect_Near_Listed(lc.value("Pu,phi"), e.Pu_phi, 1e-3);
            Expect_Near_Listed(lc.value("Pu,c"), e.Pu_c, 1e-3);
            // Checks directly that the flow-around value was used, apart from the choice made
            // inside Evaluate.
            if (pass == 2) Expect_Near_Listed(lc.value("Pu,phi"), e.Psd, 1e-3);
            for (int k = 1; k <= 17; ++k) {
                SCOPED_TRACE(k);
                Expect_Near_Listed(lc.p[static_cast<std::size_t>(k - 1)], e.p(e.listed_y(k)), 1e-5);
            }
        }
    }
    const auto plot = plot_lines();
    ASSERT_EQ(plot.size(), 1u + 4u * 18u);
    EXPECT_EQ(plot[0].substr(0, 5), "    4");
    for (int curve = 1; curve <= 4; ++curve) {
        // Each curve takes 18 lines after the count line, so curve 3 starts at index 37.
        const std::string& line7 = plot[static_cast<std::size_t>(1 + 18 * (curve - 1))];
        EXPECT_NE(line7.find(std::string("Line 7:  ") + (curve % 2 ? "(+)" : "(-)") +
                             " Cemented silt p-y curve depth (in), no. p-y points on curve no. " +
                             std::to_string(curve)),
                  std::string::npos)
            << line7;
    }
}

TEST_F(CementedTest, DefaultModulusAndWriteBackOfTheBottomModulus) {
    // c = 5 psi static: 250 pci; gamma 0.04 pci (light) and phi 30: 20 pci.
    Build(false, Soil{24.0, 0.04, 5.0, 30.0, 0.0}, false);
    // A modulus of 0 at top and bottom asks for the default, the sum of a cohesive and a
    // frictional part: 250 + 20 = 270.
    List_Curves({60.0});
    // SI, cyclic, c = 100 kPa: 108578.9; gamma 13 (heavy) and phi 37: 61075.6.
    Build(true, Soil{0.6, 13.0, 100.0, 37.0, 0.0}, true);
    List_Curves({1.5});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_DOUBLE_EQ(curves[0].value("k (interp. from input)"), 270.0);
    EXPECT_DOUBLE_EQ(curves[1].value("k (interp. from input)"), 108578.9 + 61075.6);

    // A bottom modulus of 0 takes the top value and keeps it; otherwise k is interpolated.
    SoilProfile.SubgradeK_Top(1) = 300.0;
    SoilProfile.SubgradeK_Bottom(1) = 0.0;
    // A node near mid-depth: interpolating from 300 down to a bottom value of 0 would give about
    // half the expected modulus.
    PYState.i_First_Node = PYState.i_Last_Node = 50;
    Compute_PY_Cemented_Silt(1);
    EXPECT_EQ(SoilProfile.SubgradeK_Bottom(1), 300.0);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(50), 300.0 * Nodes.Vert_Depth_at_Node(50));
}

TEST_F(CementedTest, ZeroCohesionAtTheTopIsAcceptedAndLeavesAFrictionalCurve) {
    // Sand over cemented c-phi soil whose cohesion is 0 at its top: at the interface the
    // cohesion is 0, with no error, and the cohesive part vanishes.
    Pile(24.0, 600.0);
    Profile({{kSand, 0.0, 120.0}, {kCemSilt, 120.0, 600.0}});
    for (int a = 1; a <= 2; ++a) {
        Column(SoilProfile.UnitWeight, a, 0.04, 0.04);
        Column(SoilProfile.FrictionAngle, a, 30.0, 30.0);
    }
    Column(SoilProfile.CohesionOrQu, 2, 0.0, 5.0);
    SoilProfile.SubgradeK_Top(2) = SoilProfile.SubgradeK_Bottom(2) = 200.0;
    Nodes_Of_Pile(100);
    const int node = 21; // at 120 in, the top of layer 2
    // The node must lie exactly on the interface, because zero cohesion is accepted only at the
    // top of a layer; the error cases below show code 148 for a point deeper down.
    ASSERT_EQ(Nodes.Vert_Depth_at_Node(node), 120.0);
    const Expected e = Evaluate(Soil{24.0, 0.04, 0.0, 30.0, 200.0}, 120.0, false);
    EXPECT_EQ(e.Pu_c, 0.0);
    const double y = 0.5 * (e.ym + e.yu);
    Nodes.Deflection_at_Node(node) = y;
    PYState.i_First_Node = PYState.i_Last_Node = node;
    Compute_PY_Cemented_Silt(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_NEAR(Nodes.Es_at_Node(node), e.p(y) / y, 1e-9 * e.p(y) / y);
}

TEST_F(CementedTest, NoResistanceAtAllListsNumbersAndGivesZeroModulus) {
    // At the ground surface with c = 0 both parts vanish: Pm = 0, so n = S = yk = 0 and p = 0.
    Build(false, Soil{24.0, 0.04, 0.0, 30.0, 200.0}, false);
    Column(SoilProfile.CohesionOrQu, 1, 0.0, 5.0);
    List_Curves({0.0});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    for (const char* label : {"Slope m from point m to point u", "Parabola exponent n", "S", "yk",
                              "Pk", "Pm = 1.5 Pu,phi + 1.0 Pu,c"})
        EXPECT_EQ(curves[0].value(label), 0.0) << label;
    for (double p : curves[0].p) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(report().find("NaN"), std::string::npos);
    // A real deflection, so the secant is 0 / 0.5 rather than the initial slope.
    Nodes.Deflection_at_Node(1) = 0.5;
    PYState.i_First_Node = PYState.i_Last_Node = 1;
    Compute_PY_Cemented_Silt(1);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(1), 0.0);
}

TEST_F(CementedTest, ModulusOverALayerOfNoThicknessIsTheTopValue) {
    Build(false, Soil{24.0, 0.04, 5.0, 30.0, 100.0}, false);
    // Replaces the single layer from Build with three, the middle one having its top and bottom
    // both at 60 in. Interpolating over it would divide zero by zero.
    Profile({{kCemSilt, 0.0, 60.0}, {kCemSilt, 60.0, 60.0}, {kCemSilt, 60.0, 600.0}});
    for (int a = 1; a <= 3; ++a) {
        Column(SoilProfile.CohesionOrQu, a, 5.0, 5.0);
        Column(SoilProfile.UnitWeight, a, 0.04, 0.04);
        Column(SoilProfile.FrictionAngle, a, 30.0, 30.0);
    }
    SoilProfile.SubgradeK_Top(2) = 100.0;
    // Differs from the top value so that a wrong choice shows: 400 would give 24000 instead of
    // 6000.
    SoilProfile.SubgradeK_Bottom(2) = 400.0;
    Nodes.Vert_Depth_at_Node(1) = Nodes.Depth_at_Node(1) = 60.0;
    Nodes.Deflection_at_Node(1) = 0.0;
    PYState.i_First_Node = PYState.i_Last_Node = 1;
    Compute_PY_Cemented_Silt(2);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), 100.0 * 60.0); // ks = k z at no deflection
}

TEST_F(CementedTest, RoutineErrors) {
    struct Case {
        const char* name;
        double c_top, c_bottom, phi, slope_degrees, gamma, depth, y_multiplier;
        int32_t code;
        const char* text;
    };
    // Runtime Error 46 needs a point that is none of the three curve types; with a negative
    // unit weight (which the input only warns about) the frictional part is negative.
    const Case cases[] = {
        {"cohesion 0 below the top", 0.0, 0.0, 30.0, 0.0, 0.04, 60.0, 1.0, 148,
         "          Layer = 1, Depth = 60.000 in, c = 0.0000 psi"},
        {"friction angle 0", 5.0, 5.0, 0.0, 0.0, 0.04, 60.0, 1.0, 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt."},
        {"slope above phi", 5.0, 5.0, 30.0, 31.0, 0.04, 60.0, 1.0, 223,
         "than the angle of friction for cemented silt for layer 1."},
        {"slope equal to phi without cohesion", 0.0, 5.0, 30.0, 30.0, 0.04, 0.0, 1.0, 111,
         "curve using the criteria for silt for layer 1."},
        {"no curve type", 5.0, 5.0, 30.0, 0.0, -0.04, 6.0, 1.0, 246,
         "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve."},
        {"y-multiplier 0", 5.0, 5.0, 30.0, 0.0, 0.04, 60.0, 0.0, 193, "y-multiplier"},
    };
    // In the case without a curve type, Evaluate's formulas give Pm of about 121 lb/in but Pu of
    // about -440. Yur is then negative, Ymu is 0.08 in, short of ym = 0.4, and yk is about 1.2 in,
    // beyond it, so all three conditions fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so the fixture is set up again to keep an error code or
        // report text from the previous case out of this one.
        SetUp();
        Build(false, Soil{24.0, c.gamma, c.c_top, c.phi, 1000.0}, false);
        Column(SoilProfile.CohesionOrQu, 1, c.c_top, c.c_bottom);
        const double slope = c.slope_degrees * kPi / 180.0;
        BatterSlope.GroundSlopeAngle = BatterSlope.EffectiveSlopeAngle = slope;
        Multipliers(1.0, c.y_multiplier);
        Nodes.Vert_Depth_at_Node(1) = Nodes.Depth_at_Node(1) = c.depth;
        Nodes.Deflection_at_Node(1) = Nodes.Deflection_at_Node(2) = 0.1;
        // A marker no valid result would equal: node 1 fails first, and the routine must return
        // without touching node 2.
        Nodes.Es_at_Node(2) = -7.0;
        PYState.i_First_Node = 1;
        PYState.i_Last_Node = 2;
        Compute_PY_Cemented_Silt(1);
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code);
        EXPECT_EQ(Nodes.Es_at_Node(2), -7.0); // the rest of the range is left
        EXPECT_NE(report().find(c.text), std::string::npos) << report();
        // The multiplier message is looked for in the report alone; the other messages must also
        // reach the runtime output.
        if (c.code != 193) {
            EXPECT_NE(runtime().find(c.text), std::string::npos);
        }
    }
}

} // namespace
} // namespace tarvo::soiltest

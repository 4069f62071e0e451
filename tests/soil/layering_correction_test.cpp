// The layer resistance integral and the layering correction: F1 against closed forms and an
// independent Simpson sum, the equivalent depths against a closed-form root and an independent
// search, the report section, the driver's cases, the guards of the search and the friction
// angle errors of the sand family.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pile/pile_properties.h"
#include "soil/layer_integral.h"
#include "soil/layering_correction.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_fixture.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo::soiltest {
namespace {

enum : int32_t {
    kSoftClay = 1,
    kSoftClayJ = 2,
    kStiffAW = 4,
    kSand = 6,
    kAPISand = 7,
    kLiqSand = 8,
    kHybrid = 9,
    kWeakRock = 10,
    kLoess = 14,
    kCemSilt = 15,
    kElastic = 16,
    kUser = 17
};

constexpr double kPi = 3.141592653589793;
constexpr double kStepUS = 0.39370078740157477;

// ---- Independent evaluations, written from the published forms ----

/// Composite Simpson sum over 100 intervals of P(XT, XE, XG) for layer L, its last point at
/// the bottom or the pile tip.
double Expected_F1(int32_t L, const std::function<double(double, double, double)>& P) {
    const auto& SP = SoilProfile;
    const double top = SP.XLayerTop(L);
    const double end = std::min(SP.XLayerBottom(L), Sections.rd_PileLength);
    const double h = (end - top) / 100;
    const double equiv = L == 1 ? 0.0 : SP.XLayerTopEquiv(L);
    double sum = 0;
    for (int i = 0; i <= 100; ++i) {
        const double d = i == 100 ? end - top : i * h;
        const double w = (i == 0 || i == 100) ? 1 : (i % 2 ? 4 : 2);
        sum += w * P(top + d, equiv + d, top - SP.rd_Ground_Depth + d);
    }
    return h / 3 * sum;
}

/// The equivalent depth at which the trapezoidal sum of p from the ground surface reaches F0,
/// interpolated in the last step; p(x, S, k) with S the sum before step k.
double Expected_Search(double F0, const std::function<double(double, double, int)>& p,
                       double dx = kStepUS) {
    double x = 0, S = -F0, pp = p(0, S, 0);
    for (int k = 1;; ++k) {
        const double pk = p(x + dx, S, k), Sk = S + (pp + pk) * dx / 2;
        if (Sk >= 0) return x - dx * S / (Sk - S);
        x += dx;
        S = Sk;
        pp = pk;
    }
}

double Clay_pu(double c, double b, double g, double J, double x) {
    return std::min((3 + g * x / c + J * x / b) * c * b, 9 * c * b);
}

/// Sand wedge and flow-around resistances at friction angle phi (degrees).
struct Sand {
    double phi;
    double pst(double x, double g, double b) const {
        const double f = phi * kPi / 180, a = f / 2, be = kPi / 4 + f / 2, K0 = 0.4;
        const double Ka = std::pow(std::tan(kPi / 4 - f / 2), 2);
        return g * x *
               (K0 * x * std::tan(f) * std::sin(be) / (std::tan(be - f) * std::cos(a)) +
                std::tan(be) / std::tan(be - f) * (b + x * std::tan(be) * std::tan(a)) +
                K0 * x * std::tan(be) * (std::tan(f) * std::sin(be) - std::tan(a)) - Ka * b);
    }
    double psd(double x, double g, double b) const {
        const double f = phi * kPi / 180, be = kPi / 4 + f / 2;
        const double Ka = std::pow(std::tan(kPi / 4 - f / 2), 2);
        return Ka * b * g * x * (std::pow(std::tan(be), 8) - 1) +
               0.4 * b * g * x * std::tan(f) * std::pow(std::tan(be), 4);
    }
};

double Sand_A(double x, double b, bool cyclic) {
    double A = 0, B = 0;
    Compute_Sand_A_B(x, b, cyclic, A, B);
    return A;
}

/// One row of the report table: the numbers and words between the blanks.
std::vector<std::string> Row_Of(const std::string& report, int32_t layer) {
    std::istringstream in(report);
    bool table = false;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("-----  ----------", 0) == 0) {
            table = true;
            continue;
        }
        if (!table) continue;
        std::istringstream words(l);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (!w.empty() && w[0] == std::to_string(layer)) return w;
    }
    return {};
}

class LayeringTest : public SoilTest {
  protected:
    /// Layers of the given codes and depths under a pile of width 24 in and the given length,
    /// with a unit weight of 0.04 pci throughout.
    void Build(const std::vector<Layer>& layers, double length = 600.0) {
        Pile(24.0, length);
        Profile(layers);
        for (int32_t a = 1; a <= SoilProfile.i_Number_of_Layers; ++a)
            Column(SoilProfile.UnitWeight, a, 0.04, 0.04);
        Nodes_Of_Pile(100);
    }
    static void Cohesion(int32_t a, double c) { Column(SoilProfile.CohesionOrQu, a, c, c); }
    static void Phi(int32_t a, double phi) { Column(SoilProfile.FrictionAngle, a, phi, phi); }
    static void Correct(bool same_type = true) {
        Options.b_UseLayeringCorrection = true;
        Options.b_UseinSoilsofSameType = same_type;
        Compute_Layering_Corrections();
    }
    static double Equiv(int32_t L) { return SoilProfile.XLayerTopEquiv(L); }
    static double True_Depth(int32_t L) {
        return SoilProfile.XLayerTop(L) - SoilProfile.rd_Ground_Depth;
    }
    /// Independent F1 of a clay layer of the soft clay form (J), static or cyclic.
    static double Clay_F1(int32_t L, double J, bool cyclic = false) {
        return Expected_F1(L, [&](double XT, double XE, double) {
            Get_Pile_Properties_At_Depth(XT);
            const double b = Nodes.rd_Pile_Width, c = fn_c(XT), g = fn_Avg_Gamma_to_Depth_X(XT);
            const double pu = Clay_pu(c, b, g, J, XE);
            if (!cyclic) return pu;
            const double xr = 6 * c * b / (g * b + J * c);
            return 0.7211247851537042 * pu * std::min(1.0, XE / xr);
        });
    }
    /// Independent search of a clay layer with its cohesion at the top point.
    static double Clay_Search(int32_t L, double J, bool cyclic = false) {
        const double c = SoilProfile.CohesionOrQu(2 * L - 1), b = 24.0, g = 0.04;
        return Expected_Search(Layering.F0_Integral(L), [&](double x, double, int) {
            const double pu = Clay_pu(c, b, g, J, x);
            if (!cyclic) return pu;
            return 0.7211247851537042 * pu * std::min(1.0, x / (6 * c * b / (g * b + J * c)));
        });
    }
};

// ---- The layer integral ----

TEST_F(LayeringTest, IntegralOfAShallowStiffClayIsExact) {
    // c = 10 psi and gamma 0.04 pci throughout: P = 3cb + (gamma b + 0.5 c) XE stays below 9cb
    // for XE from 10 to 210 in, and Simpson's rule integrates it exactly.
    Build({{kSoftClay, 0, 120}, {kStiffAW, 120, 320}, {kSoftClay, 320, 600}});
    for (int a = 1; a <= 3; ++a) Cohesion(a, 10.0);
    SoilProfile.XLayerTopEquiv(2) = 10.0;
    Compute_F1(2);
    const double exact = 720.0 * 200.0 + (0.96 + 5.0) * (210.0 * 210.0 - 10.0 * 10.0) / 2.0;
    EXPECT_NEAR(Layering.F1_Integral(2), exact, 1e-9 * exact);
}

TEST_F(LayeringTest, IntegralOfLoess) {
    // qc = 100 psi: P = 0.409 qc b, with qc scaled by XT / 2b + 0.5 within two widths of the
    // head (as the loess criterion does); 100 cycles divide by 1 + 0.24 ln 100, none count as
    // one cycle.
    Build({{kLoess, 0, 600}, {kLoess, 600, 700}}, 600.0);
    Column(SoilProfile.ConeTipQc, 1, 100.0, 100.0);
    for (double cycles : {0.0, 100.0}) {
        Options.rd_Number_of_Cycles = cycles;
        Compute_F1(1);
        const double expected = Expected_F1(1, [&](double XT, double, double) {
            const double scale = XT < 48.0 ? XT / 48.0 + 0.5 : 1.0;
            return 0.409 * 100.0 * scale * 24.0 / (1.0 + 0.24 * std::log(std::max(cycles, 1.0)));
        });
        EXPECT_NEAR(Layering.F1_Integral(1), expected, 1e-9 * expected) << cycles;
    }
}

TEST_F(LayeringTest, IntegralOfTheSandFamilyAndLiquefiedSand) {
    // Each code against the independent Simpson sum of its resistance, in both unit systems.
    struct Case {
        int32_t code;
        bool si, cyclic;
        int32_t layer;
    };
    for (const Case& c : {Case{kSand, false, false, 2}, Case{kSand, true, true, 2},
                          Case{kAPISand, false, false, 2}, Case{kAPISand, false, true, 2},
                          Case{kCemSilt, true, false, 2}, Case{kLiqSand, true, false, 1},
                          Case{kLiqSand, true, false, 2}, Case{kLiqSand, false, false, 2}}) {
        SCOPED_TRACE(std::to_string(c.code) + (c.si ? " SI " : " US ") + std::to_string(c.layer));
        SetUp();
        Units(c.si ? IUNITS_SI : IUNITS_USCS);
        const double u = c.si ? 0.0254 : 1.0; // lengths of the US test in metres
        const double g = c.si ? 9.0 : 0.04;
        Pile(24.0 * u, 600.0 * u);
        Profile({{c.code, 0, 120 * u}, {c.code, 120 * u, 360 * u}, {kSoftClay, 360 * u, 600 * u}});
        for (int a = 1; a <= 3; ++a) {
            Column(SoilProfile.UnitWeight, a, g, g);
            Column(SoilProfile.FrictionAngle, a, 34.0, 34.0);
            Column(SoilProfile.CohesionOrQu, a, 5.0, 5.0);
        }
        Nodes_Of_Pile(100);
        Options.b_Loading_CYCLIC = c.cyclic;
        SoilProfile.XLayerTopEquiv(2) = 60.0 * u; // as corrected: shallower than its true top
        const Sand s{34.0};
        const double b = 24.0 * u;
        const double expected = Expected_F1(c.layer, [&](double, double XE, double XG) {
            switch (c.code) {
            case kSand:
                return Sand_A(XE, b, c.cyclic) * std::min(s.pst(XE, g, b), s.psd(XG, g, b));
            case kAPISand:
            case kCemSilt: {
                const double f = 34.0 * kPi / 180, a = f / 2, be = kPi / 4 + f / 2, K0 = 0.4;
                const double Ka = std::pow(std::tan(kPi / 4 - a), 2), tb = std::tan(be);
                const double C1 =
                    tb * (tb * tb * std::tan(a) +
                          K0 * (std::tan(f) * std::sin(be) * (1 / std::cos(a) + 1) - std::tan(a)));
                const double C2 = tb * tb - Ka;
                const double C3 = std::pow(tb, 4) * (tb * tb + K0 * std::tan(f)) - Ka;
                double A = c.cyclic ? 0.9 : std::max(0.9, 3 - 0.8 * XG / b);
                if (c.code == kCemSilt) // static A column of the coefficient table
                    A = fn_Coefficient_at_Ratio(XE, b, SandCoefficients.A_Static,
                                                SandCoefficients.Ratio);
                return A * std::min((C1 * XE + C2 * b) * g * XE, C3 * b * g * XG);
            }
            default: { // liquefied sand in kN/m, metres; the lower layer scales its depth
                const double D = b / u * 0.0254;
                const double Pd = D >= 0.3 ? 3.81 * std::log(D) + 5.6 : D / 0.3 * 1.0128636155;
                double z = XG / u * 0.0254;
                if (c.layer > 1) z *= (c.si ? g : g * 271.4471312) / 10;
                const double P = Pd * std::min(3e-7 * std::pow(z + 1, 6.05) *
                                                   std::pow(420 * std::pow(z + 1, 0.11),
                                                            2.85 * std::pow(z + 1, -0.41)),
                                               15.0);
                return c.si ? P : P * 5.710146660845636;
            }
            }
        });
        Compute_F1(c.layer);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        EXPECT_GT(expected, 0.0);
        EXPECT_NEAR(Layering.F1_Integral(c.layer), expected, 1e-9 * expected);
    }
}

TEST_F(LayeringTest, IntegralDecisions) {
    // A layer whose top is at the pile tip: 0 without evaluation.
    Build({{kSoftClay, 0, 120}, {kSand, 120, 600}, {kSand, 600, 700}});
    Compute_F1(3);
    EXPECT_EQ(Layering.F1_Integral(3), 0.0);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0); // no friction angle was looked up

    // Zero cohesion and zero residual strength give no resistance, static and cyclic.
    Build({{kSoftClay, 0, 120}, {kHybrid, 120, 300}, {kSoftClay, 300, 600}});
    for (bool cyclic : {false, true}) {
        Options.b_Loading_CYCLIC = cyclic;
        Compute_F1(1);
        EXPECT_EQ(Layering.F1_Integral(1), 0.0);
        Compute_F1(2);
        EXPECT_EQ(Layering.F1_Integral(2), 0.0);
    }
    // The hybrid integral stops at an error set before it, leaving 0.
    Column(SoilProfile.ResidualStrength, 2, 2.0, 2.0);
    tarvo::Run.i_Error_Code = 115;
    Compute_F1(2);
    EXPECT_EQ(Layering.F1_Integral(2), 0.0);
    tarvo::Run.i_Error_Code = 0;
    // With a residual strength of 2 psi (SPT not used) the clay part governs near the top.
    Compute_F1(2);
    const double hybrid = Expected_F1(2, [](double XT, double, double XG) {
        const double clay = std::min(
            3 * 2.0 * 24 + fn_Avg_Gamma_to_Depth_X(XT) * XG * 24 + 0.5 * 2.0 * XG, 9 * 2.0 * 24);
        const double g = fn_Avg_Gamma_to_Depth_X(XT) * 271.4471312;
        const double z = XG * 0.0254 * g / 10, Pd = 3.81 * std::log(0.6096) + 5.6;
        const double liq =
            Pd * std::min(3e-7 * std::pow(z + 1, 6.05) *
                              std::pow(420 * std::pow(z + 1, 0.11), 2.85 * std::pow(z + 1, -0.41)),
                          15.0);
        return std::min(clay / 5.710146660845636, liq) * 5.710146660845636;
    });
    EXPECT_NEAR(Layering.F1_Integral(2), hybrid, 1e-9 * hybrid);

    // User curves at one depth: the top curve's last p throughout; a curve without points
    // resists nothing.
    Build({{kSoftClay, 0, 120}, {kUser, 120, 300}, {kSoftClay, 300, 600}});
    auto& SP = SoilProfile;
    SP.XUserPYCurve(3) = SP.XUserPYCurve(4) = 120.0;
    SP.Num_UserPY_Points(3) = 2;
    SP.p_UserPY(3, 2) = 50.0;
    SP.Num_UserPY_Points(4) = 0;
    Compute_F1(2);
    EXPECT_NEAR(Layering.F1_Integral(2), 50.0 * 180.0, 1e-9);
    SP.XUserPYCurve(4) = 300.0;
    Compute_F1(2); // from 50 at the top to 0 at the bottom
    EXPECT_NEAR(Layering.F1_Integral(2), 50.0 * 180.0 / 2, 1e-9);

    // Cone points at one depth: the top value.
    SP.XSoilPoint(4) = SP.XSoilPoint(3);
    Column(SP.ConeTipQc, 2, 80.0, 20.0);
    EXPECT_EQ(fn_Layer_Value_at_Depth_X(2, IUNITS_USCS, 200.0), 80.0);
}

TEST_F(LayeringTest, IntegralEndsExactlyAtThePileTip) {
    // 0 + 100 ((3.3 - 0) / 100) is above 3.3 in floating point: the last point must be the tip
    // itself, not a point below it.
    Units(IUNITS_SI);
    Pile(0.6, 3.3);
    Profile({{kSand, 0.0, 5.0}, {kSoftClay, 5.0, 10.0}});
    Column(SoilProfile.UnitWeight, 1, 9.0, 9.0);
    Column(SoilProfile.FrictionAngle, 1, 34.0, 34.0);
    Nodes_Of_Pile(100);
    ASSERT_GT(0.0 + 100 * (3.3 / 100), 3.3);
    Compute_F1(1);
    EXPECT_GT(Layering.F1_Integral(1), 0.0);
    EXPECT_EQ(runtime().find("Xpnt falls below the pile tip"), std::string::npos);
}

// ---- The equivalent depths ----

TEST_F(LayeringTest, SoftClayUnderSoftClayIsTheQuadraticRoot) {
    // Layer 2 is weaker (c = 2 psi): 144 + 1.96 x stays below 9cb = 432 up to 147 in, and the
    // equivalent top is the root of 144 X + 0.98 X^2 = F0.
    Build({{kSoftClay, 0, 60}, {kSoftClay, 60, 600}});
    Cohesion(1, 5.0);
    Cohesion(2, 2.0);
    Correct(/*same_type=*/true);
    const double F0 = Clay_F1(1, 0.5);
    EXPECT_NEAR(Layering.F0_Integral(2), F0, 1e-9 * F0);
    const double X = (-144.0 + std::sqrt(144.0 * 144.0 + 4 * 0.98 * F0)) / (2 * 0.98);
    ASSERT_LT(X, 147.0);
    EXPECT_NEAR(Equiv(2), X, kStepUS);
    EXPECT_GT(Equiv(2), 60.0); // a weak layer under a strong one lies deeper
}

TEST_F(LayeringTest, ReportOfClaySandClayAgainstAnIndependentCorrection) {
    Build({{kSoftClay, 0, 120}, {kSand, 120, 300}, {kSoftClay, 300, 600}});
    Cohesion(1, 5.0);
    Cohesion(3, 8.0);
    Phi(2, 32.0);
    Correct();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);

    // Layer 1, then the sand's search against F0(2), its integral from that top, then the
    // lower clay's search against F0(3).
    const double F1_1 = Clay_F1(1, 0.5);
    const Sand s{32.0};
    const double b = 24.0, g = 0.04, xt = 120.0;
    const double e2 = Expected_Search(F1_1, [&](double x, double S, int k) {
        if (x == 0) return 0.0;
        const double xd = k <= 1 ? x : std::max(x, std::max(0.0, (1 - std::fabs(S / F1_1)) * xt));
        return Sand_A(x, b, false) * std::min(s.pst(x, g, b), s.psd(xd, g, b));
    });
    SoilProfile.XLayerTopEquiv(2) = e2;
    const double F1_2 = Expected_F1(2, [&](double, double XE, double XG) {
        return Sand_A(XE, b, false) * std::min(s.pst(XE, g, b), s.psd(XG, g, b));
    });
    Layering.F0_Integral(3) = F1_1 + F1_2;
    const double e3 = Clay_Search(3, 0.5);
    EXPECT_LT(e2, 120.0); // a strong layer under a weak one lies shallower

    const std::string text = report();
    EXPECT_NE(text.find("Layering Correction Equivalent Depths of Soil & Rock Layers"),
              std::string::npos);
    EXPECT_NE(text.find("           ft          ft         Above    Rock Layer      lbs         "
                        "lbs   \n-----  ----------"),
              std::string::npos);
    EXPECT_NE(text.find("       non-liquefied sands, and cemented c-phi soil. \n\n\n"),
              std::string::npos);
    const auto r1 = Row_Of(text, 1), r2 = Row_Of(text, 2), r3 = Row_Of(text, 3);
    ASSERT_EQ(r1.size(), 7u);
    ASSERT_EQ(r2.size(), 7u);
    ASSERT_EQ(r3.size(), 7u);
    EXPECT_EQ(r1[3], "N.A.");
    EXPECT_EQ(r1[4], "No");
    EXPECT_EQ(r2[3], "No");
    EXPECT_EQ(r3[6], "N.A.");
    EXPECT_NEAR(std::stod(r2[1]), 10.0, 1e-4);
    EXPECT_NEAR(std::stod(r2[2]), e2 / 12, 1e-4);
    EXPECT_NEAR(std::stod(r3[2]), e3 / 12, 1e-4);
    EXPECT_NEAR(std::stod(r1[5]), 0.0, 0.0);
    EXPECT_NEAR(std::stod(r1[6]), F1_1, 1.0);
    EXPECT_NEAR(std::stod(r2[5]), F1_1, 1.0);
    EXPECT_NEAR(std::stod(r2[6]), F1_2, 1.0);
    EXPECT_NEAR(std::stod(r3[5]), F1_1 + F1_2, 1.0);
    EXPECT_NEAR(Equiv(2), e2, 1e-9);
    EXPECT_NEAR(Equiv(3), e3, 1e-9);
}

TEST_F(LayeringTest, DriverCases) {
    // One layer: its top is 0 and no report, even with the option on.
    Build({{kSoftClay, 0, 600}});
    Cohesion(1, 5.0);
    SoilProfile.XLayerTopEquiv(1) = -1.0;
    Correct();
    EXPECT_EQ(Equiv(1), 0.0);
    EXPECT_EQ(report().find("Layering Correction"), std::string::npos);

    // Option off: true depths, no report, but the start line and F1 of layer 1.
    SetUp();
    Build({{kSoftClay, 0, 120}, {kSoftClay, 120, 600}});
    Cohesion(1, 5.0);
    Cohesion(2, 2.0);
    SoilProfile.XLayerTopEquiv(2) = -10000.0;
    Options.b_UseLayeringCorrection = false;
    Compute_Layering_Corrections();
    EXPECT_EQ(Equiv(2), 120.0);
    EXPECT_NEAR(Layering.F1_Integral(1), Clay_F1(1, 0.5), 1e-6);
    EXPECT_EQ(report().find("Layering Correction"), std::string::npos);
    EXPECT_NE(runtime().find("Starting computations of layering depth corrections\n\n"),
              std::string::npos);

    // A rock first layer: every layer keeps its true depth and shows as rock.
    SetUp();
    Build({{kWeakRock, 0, 120}, {kSoftClay, 120, 600}});
    Cohesion(2, 2.0);
    Correct();
    EXPECT_EQ(Equiv(2), 120.0);
    const std::string rock = report();
    EXPECT_NE(rock.find("    No          Yes         N.A.          N.A.    \n"), std::string::npos)
        << rock;
    const auto rock_row = Row_Of(rock, 1);
    ASSERT_EQ(rock_row.size(), 7u);
    EXPECT_EQ(rock_row[4], "Yes");

    // Clay, elastic subgrade, clay: the subgrade keeps its depth and adds nothing; the lower
    // clay is searched against F0(3) = F1(1).
    SetUp();
    Build({{kSoftClay, 0, 120}, {kElastic, 120, 240}, {kSoftClay, 240, 600}});
    Cohesion(1, 5.0);
    Cohesion(3, 2.0);
    Correct();
    EXPECT_EQ(Equiv(2), 120.0);
    EXPECT_EQ(Layering.F1_Integral(2), 0.0);
    EXPECT_EQ(Layering.F0_Integral(3), Layering.F1_Integral(1));
    EXPECT_NEAR(Equiv(3), Clay_Search(3, 0.5), 1e-9);

    // Layers at and below the pile tip keep their depths; the first of them has an F0, none
    // has an F1, and the one below has no F0.
    SetUp();
    Build({{kSoftClay, 0, 200}, {kStiffAW, 200, 600}, {kSoftClay, 600, 700}, {kStiffAW, 700, 800}});
    for (int a = 1; a <= 4; ++a) Cohesion(a, 5.0 - a);
    Correct();
    EXPECT_NE(Equiv(2), 200.0);
    EXPECT_EQ(Equiv(3), 600.0);
    EXPECT_EQ(Equiv(4), 700.0);
    EXPECT_GT(Layering.F0_Integral(3), 0.0);
    EXPECT_EQ(Layering.F1_Integral(3), 0.0);
    EXPECT_EQ(Layering.F0_Integral(4), 0.0);

    // F0 = 0 under an elastic subgrade: no search.
    SetUp();
    Build({{kElastic, 0, 120}, {kSoftClay, 120, 600}});
    Cohesion(2, 2.0);
    Correct();
    EXPECT_EQ(Equiv(2), 120.0);

    // Same type as above: continued with the option NO, searched with YES.
    for (bool same_type : {false, true}) {
        SCOPED_TRACE(same_type);
        SetUp();
        Build({{kSoftClay, 0, 120}, {kStiffAW, 120, 240}, {kStiffAW, 240, 600}});
        Cohesion(1, 5.0);
        Cohesion(2, 2.0);
        Cohesion(3, 8.0);
        Correct(same_type);
        if (same_type)
            EXPECT_NEAR(Equiv(3), Clay_Search(3, 0.5), 1e-9);
        else
            EXPECT_EQ(Equiv(3), Equiv(2) + 120.0);
        EXPECT_NE(Equiv(2), 120.0);
        EXPECT_EQ(Row_Of(report(), 3)[3], "Yes");
    }

    // Cyclic soft clay (the weak lower layer passes its transition depth): never above
    // 0.7211 pu, and the search is the independent one on the cyclic resistance.
    SetUp();
    Build({{kSoftClay, 0, 240}, {kSoftClayJ, 240, 600}});
    Cohesion(1, 5.0);
    Cohesion(2, 1.0);
    Column(SoilProfile.J_Factor, 2, 0.0, 0.0); // J of 0 or below is taken as 0.5
    Options.b_Loading_CYCLIC = true;
    Correct();
    EXPECT_NEAR(Layering.F0_Integral(2), Clay_F1(1, 0.5, true), 1e-6);
    const double e = Clay_Search(2, 0.5, true);
    EXPECT_GT(e, 6 * 1.0 * 24 / (0.04 * 24 + 0.5 * 1.0)); // beyond x_r
    EXPECT_NEAR(Equiv(2), e, 1e-9);
}

TEST_F(LayeringTest, SearchGuardsKeepTheTrueDepth) {
    struct Case {
        const char* name;
        int32_t upper;
        double c1, c2;
        int32_t units;
    };
    const Case cases[] = {
        {"zero cohesion at the top of the lower clay", kSoftClay, 5.0, 0.0, IUNITS_USCS},
        {"F0 not finite", kSoftClay, 1e308, 2.0, IUNITS_USCS},
        {"resistance not finite", kSand, 0.0, 1e308, IUNITS_USCS},
        {"no unit system", kSoftClay, 5.0, 2.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Build({{c.upper, 0, 120}, {kSoftClay, 120, 600}});
        Options.IUNITS = c.units;
        Cohesion(1, c.c1);
        Phi(1, 30.0);
        Column(SoilProfile.CohesionOrQu, 2, c.c2, 5.0);
        SoilProfile.XLayerTopEquiv(2) = -10000.0;
        Correct();
        EXPECT_EQ(Equiv(2), 120.0);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        EXPECT_NE(Layering.F0_Integral(2), 0.0);
    }
}

TEST_F(LayeringTest, SandFamilyWithoutFrictionAngleIsAnInputError) {
    struct Case {
        int32_t code, status;
        const char* problem;
    };
    const Case cases[] = {
        {kSand, 108, "for the friction angle for Reese sand criteria."},
        {kAPISand, 101, "for the friction angle for API Sand criteria."},
        {kCemSilt, 110, "Both cohesion and friction angle must be non-zero for the cemented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetUp();
        Build({{kSoftClay, 0, 120}, {c.code, 120, 600}});
        Cohesion(1, 5.0);
        Column(SoilProfile.FrictionAngle, 2, 0.0, 30.0); // the bottom value serves
        Correct();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        EXPECT_NE(Equiv(2), 120.0);

        SetUp();
        Build({{kSoftClay, 0, 120}, {c.code, 120, 600}, {kSoftClay, 600, 700}});
        Cohesion(1, 5.0);
        Correct();
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.status);
        EXPECT_EQ(Equiv(2), 120.0);
        const std::string text = report();
        EXPECT_NE(text.find(c.problem), std::string::npos);
        EXPECT_NE(text.find("          Layer =          2\n"), std::string::npos);
        EXPECT_NE(runtime().find(c.problem), std::string::npos);
    }
}

} // namespace
} // namespace tarvo::soiltest

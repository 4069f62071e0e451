// Massive rock: the listed curve and the secant moduli against an independent evaluation of the
// criterion in both unit systems, its edge cases, the bending stiffness of a listed curve, the
// Hoek-Brown fit where the envelope is steepest, and the zero strength at the layer's top.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "soil/rock_fixture.h"

namespace tarvo::soiltest {
namespace {

// The tests run the massive-rock routine against MassiveModel, which evaluates the same criterion
// in double precision from the inputs the test wrote. MassiveRock::Build lays out the soil, rock,
// pile sections and nodes. Model then reads those arrays back at one depth and calls Evaluate,
// whose results are compared with the parsed listing or with the node moduli. Build must come
// before Model, and SetUp must come before another Build, because the soil, section, node and run
// state is shared between cases.
constexpr double kPi = 3.141592653589793;

/// Friction angle and cohesion fitted to the Hoek-Brown envelope at sigma3.
struct Fit {
    // Stresses are in the unit of qu, and phi is in radians.
    double s3, s1, sn, tau, phi, c;
};

// D is the gap between the principal stresses; it is a divisor, so it must be positive. With k =
// qu * mb / (2 D), the arcsine's argument is 2 sqrt(1 + k) / (k + 2), which is at most 1. For k =
// 8 it is 0.6, so phi is about 53.1 degrees. For mb = 0 it is 1, so phi is 0 and c is D / 2.
Fit Fit_At(double qu, double mb, double s, double a, double s3) {
    const double D = qu * std::pow(mb * s3 / qu + s, a);
    const double sn = s3 + D * D / (0.5 * qu * mb + 2.0 * D);
    const double tau = (sn - s3) * std::sqrt(1.0 + qu * mb / (2.0 * D));
    const double phi = kPi / 2.0 - std::asin(2.0 * tau / D);
    // The tangent line passes through (sn, tau), so c is its intercept at zero normal stress.
    return {s3, s3 + D, sn, tau, phi, tau - sn * std::tan(phi)};
}

/// Inputs of the criterion at one depth and everything it computes from them.
struct MassiveModel {
    bool si;
    // Model fills this row before Evaluate runs. Lengths are in inches or metres, stresses in psi
    // or kPa, and unit weights match them. An Erm of zero means that none was given. gamma,
    // gamma_t and gamma_w are averages from the ground down to x, to top and to a third of the way
    // from top to x.
    double qu, nu, mi, gsi, Ei, Erm, b, EI, gamma, gamma_t, gamma_w, top, x;
    double mb, s, a, Em, H, st, theta, beta, Ka, Ko, Zo, C1, C2, C3, C4, C5, pus;
    // w is fitted at the stress a third of the way into the rock and feeds pus. d is fitted at the
    // full overburden at x and feeds pud. They give different friction angles at the same depth.
    Fit w, d;
    double Kad, Pa, tau_max, pud, pu, Ki;

    // The steps depend on each other in order: the rock constants feed both fits, w feeds the
    // angles and C1 to C5, C1 feeds C2, and C2 feeds C3. Only then can pus, pud and their minimum
    // be taken. Calling it again after changing an input recomputes every result.
    void Evaluate() {
        // At GSI 50 and mi 25, mb is about 4.19 and s about 0.0039. At GSI 100 both exponents are
        // zero, so mb = mi and s = 1.
        mb = mi * std::exp((gsi - 100.0) / 28.0);
        s = std::exp((gsi - 100.0) / 9.0);
        // The floor of 0.5 takes over from GSI 30 upward. GSI 20 gives 0.65 - 0.10 = 0.55, while
        // GSI 50 would give 0.40 and is raised to 0.5.
        a = std::max(0.5, 0.65 - gsi / 200.0);
        // A given modulus wins and Ei is then not used. Otherwise GSI scales Ei: GSI 50 leaves
        // about a tenth of it, and GSI 100 nearly the whole.
        Em = Erm > 0.0 ? Erm : Ei / 100.0 * std::exp(gsi / 21.7);
        H = x - top;
        st = gamma_t * top; // the ground is at the pile head
        w = Fit_At(qu, mb, s, a, gamma_w * (top + H / 3.0));
        theta = w.phi / 2.0;
        beta = kPi / 4.0 + theta;
        Ka = std::pow(std::tan(kPi / 4.0 - theta), 2);
        Ko = 1.0 - std::sin(w.phi);
        const double sm = st + 0.5 * gamma * H, tb = std::tan(beta), tt = std::tan(theta);
        C1 = H * tb / std::cos(theta) * (Ko * sm * std::tan(w.phi) + w.c);
        // Q enters both C2 and C3. It keeps a term in b at H = 0, so pus can be above zero at the
        // top of the rock even though C1 and C4 vanish there.
        const double Q = (2.0 * H * tb * tt + b) * w.c;
        C2 = (tb * ((st + gamma * H) * b + (2.0 * st + gamma * H) * H * tb * tt) +
              2.0 * C1 * std::cos(theta) * std::cos(beta) + Q) /
             (std::sin(beta) - std::tan(w.phi) * std::cos(beta));
        C3 = Q / std::cos(beta) + C2 * std::tan(w.phi);
        C4 = H * tb * Ko * sm / std::cos(theta);
        Zo = 2.0 * w.c / (std::sqrt(Ka) * gamma) - st / gamma;
        // When Zo lies deeper than H the product is negative; clamping it to zero keeps C5 from
        // adding resistance to pus.
        C5 = std::max(0.0, (H - Zo) * Ko * b * gamma);
        pus = (2.0 * C1 * std::cos(theta) + C3) * std::sin(beta) + C2 * std::cos(beta) -
              2.0 * C4 * std::sin(theta) - C5;
        d = Fit_At(qu, mb, s, a, gamma * x);
        Kad = std::pow(std::tan(kPi / 4.0 - d.phi / 2.0), 2);
        // Cohesion can outweigh the stress term, so the active pressure is cut off at zero and
        // does not raise pud.
        Pa = std::max(0.0, d.s3 * Kad - 2.0 * d.c * std::sqrt(Kad));
        // The square root makes the factor depend on the unit of qu. The two factors differ by
        // about 2.626, the square root of the 6.895 kPa in one psi, so both systems give the same
        // physical stress.
        tau_max = (si ? 14.23025 : 5.4194) * std::sqrt(qu);
        pud = (kPi / 4.0 * d.s1 - Pa + 2.0 * tau_max / 3.0) * b;
        pu = std::min(pus, pud);
        // The divisor is one foot in the unit of b, which makes the width ratio a pure number. EI
        // / (Em b^4) has no unit either, so Ki carries the unit of Em. Ki grows with EI and would
        // be zero for a zero EI.
        Ki = b / (si ? 0.3048 : 12.0) * Em * std::exp(-2.0 * nu) *
             std::pow(EI / (Em * std::pow(b, 4)), 0.284);
    }
    // A hyperbola that starts with slope Ki and approaches pu without reaching it. At y = pu / Ki
    // it gives pu / 2. It returns zero at y = 0, so the modulus there has to be taken from Ki and
    // not from p / y.
    double p(double y) const { return y <= 0.0 ? 0.0 : y / (y / pu + 1.0 / Ki); }
    // Gives the 17 deflections expected in a listed curve, before multipliers. A fraction f of pu
    // is reached at y = r f / (1 - f): r / 9 gives 0.1, r gives 0.5, and r / 0.0416667, or 24 r,
    // gives 0.96. The last point lies 1.2 times farther out, at 28.8 r, or about 0.966 of pu. It
    // needs a nonzero Ki.
    std::vector<double> points() const {
        const double r = pu / Ki;
        return {0.0,
                r / 9.0,
                r * 0.25,
                r / 2.3333333333333335,
                r / 1.5,
                r,
                r / 0.6666666666666667,
                r / 0.4285714285714286,
                r * 4.0,
                r / 0.17647058823529416,
                r / 0.11111111111111116,
                r / 0.09289617486338786,
                r / 0.07526881720430101,
                r / 0.06382978723404253,
                r / 0.05263157894736836,
                r / 0.04166666666666674,
                r * 1.2 / 0.04166666666666674};
    }
};

/// A value of the report's real field (12 columns) read back.
void Expect_Field(const ListedCurve& c, const std::string& label, double expected) {
    SCOPED_TRACE(label);
    const double a = std::fabs(expected);
    // The widest of three tolerances applies. Above 1000 an absolute 0.51 is allowed, which
    // outweighs the relative part up to 10000: for 2000 the relative part is only 0.102. The
    // 5.1e-7 floor keeps an expected zero from demanding an exact match.
    EXPECT_NEAR(c.value(label), expected, std::max({5.1e-5 * a, a > 1000.0 ? 0.51 : 0.0, 5.1e-7}));
}

class MassiveRock : public RockTest {
  protected:
    // Soft clay from the ground at the head to `top`, massive rock below to the tip; the pile
    // a steel pipe (EI 7.39E10 lb-in2 or 2.12E5 kN-m2).
    void Build(bool si, bool clay_above = true) {
        // The unit system, unit weights and stiffness are kept in members because Model and
        // Gamma_To read them later.
        si_ = si;
        g1_ = si ? 8.0 : 0.04;
        g2_ = si ? 16.0 : 0.08;
        EI_ = si ? 200.0e6 * 1.06e-3 : 29.0e6 * 2549.4;
        Two_Layers(si, kSoftClayCode, kMassiveCode, g1_, g2_);
        // Without clay the profile is replaced by rock alone, and top_ must drop to zero with it,
        // since Model measures H and interpolates from top_.
        if (!clay_above) {
            top_ = 0.0;
            Profile({{kMassiveCode, 0.0, L_}});
        }
        // The product of modulus and inertia must equal EI_: one test spoils the node stiffnesses
        // and still expects EI_ in the listing.
        for (int e = 1; e <= 2; ++e) {
            Sections.SectionModulus(e, 1) = si ? 200.0e6 : 29.0e6;
            Sections.SectionInertia(e, 1) = si ? 1.06e-3 : 2549.4;
        }
        auto& SP = SoilProfile;
        // The rock is layer 2 below clay and layer 1 when alone. The Column calls below and
        // Model's indexing both depend on it.
        rock_ = clay_above ? 2 : 1;
        Column(SP.UnitWeight, rock_, g2_, g2_);
        // Strength and moduli differ between the layer's top and bottom, so a wrong interpolation
        // with depth shows up in the results.
        Column(SP.QuMassiveRock, rock_, si ? 30000.0 : 4000.0, si ? 42000.0 : 6000.0);
        Column(SP.PoissonRatio, rock_, 0.2, 0.3);
        Column(SP.IntactRockModulus, rock_, si ? 7.0e6 : 1.0e6, si ? 9.8e6 : 1.4e6);
        Column(SP.GSI, rock_, 50.0, 50.0);
        Column(SP.Mi_HoekBrown, rock_, 25.0, 25.0);
        Nodes_Of_Pile(100);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.EI_Initial_at_Node(i) = EI_;
    }
    // Average unit weight from the ground to d. With 0.04 down to 120 in and 0.08 below, d = 300
    // gives (4.8 + 14.4) / 300 = 0.064. The first branch also covers d = 0, where the division
    // would fail.
    double Gamma_To(double d) const {
        if (d <= top_) return top_ > 0.0 ? g1_ : g2_;
        return (g1_ * top_ + g2_ * (d - top_)) / d;
    }
    /// The model at depth x of the layer built (a vertical pile).
    MassiveModel Model(double x) const {
        const auto& SP = SoilProfile;
        const double f = (x - top_) / (L_ - top_);
        // Each layer owns two consecutive entries, counted from 1: layer 2 has its top value at 3
        // and its bottom value at 4.
        const int32_t t = 2 * rock_ - 1;
        auto at = [&](const Array1<double, kMaxPropertyPoints>& v) {
            return v(t) + f * (v(t + 1) - v(t));
        };
        MassiveModel m{};
        m.si = si_;
        m.qu = at(SP.QuMassiveRock);
        m.nu = at(SP.PoissonRatio);
        // mi and GSI are read at the layer's top without interpolation, so a test must give both
        // the same value at top and bottom.
        m.mi = SP.Mi_HoekBrown(t);
        m.gsi = SP.GSI(t);
        m.Ei = at(SP.IntactRockModulus);
        m.Erm = at(SP.RockMassModulus);
        m.b = b_;
        m.EI = EI_;
        m.gamma = Gamma_To(x);
        m.gamma_t = Gamma_To(top_);
        m.top = top_;
        m.x = x;
        // The depth is top + H / 3, the one at which Evaluate takes the stress for the w fit. At H
        // = 0 this average equals gamma_t, so that stress equals st.
        m.gamma_w = Gamma_To(top_ + (x - top_) / 3.0);
        m.Evaluate();
        return m;
    }
    bool si_ = false;
    int32_t rock_ = 2;
    double g1_ = 0, g2_ = 0, EI_ = 0;
};

// Each unit system first goes through the listing at two depths and then through the node moduli.
// SetUp is called by hand in the loop so that the second system starts from fresh state.
// Multipliers other than 1 make a missing or swapped factor visible.
TEST_F(MassiveRock, ListingAndModuliFollowTheCriterion) {
    const double pm = 0.9, ym = 1.2;
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US customary");
        SetUp();
        Build(si);
        Multipliers(pm, ym);
        // The node values of a case are not those of the listing: stale values must not show.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.EI_Initial_at_Node(i) = 1.0;
        const std::vector<double> depths =
            si ? std::vector<double>{3.15, 7.5} : std::vector<double>{126.0, 300.0};
        // The fatal check stops the test before curves_ and records_ are indexed if the listing
        // could not be read.
        ASSERT_NO_FATAL_FAILURE(List_And_Read(depths));
        for (std::size_t j = 0; j < 2; ++j) {
            const double x = depths[j];
            SCOPED_TRACE(x);
            const MassiveModel m = Model(x);
            const ListedCurve& c = curves_[j];
            // US depths are held in inches but listed in feet, so 126 is expected as 10.5.
            const double to_listed = si ? 1.0 : 1.0 / 12.0;
            EXPECT_EQ(c.text("Soil Layer Number"), "         2");
            Expect_Value(c, "Depth of top of Layer 2 below pile head", top_ * to_listed, 3);
            Expect_Value(c, "Depth of p-y curve below pile head", x * to_listed, 3);
            Expect_Value(c, "Depth of p-y curve below ground surface", x * to_listed, 3);
            Expect_Value(c, "Pile diameter", si ? 600.0 : 24.0, 3);
            Expect_Field(c, "Bending Stiffness of pile", EI_);
            // The number fills the first 12 columns, so the unit text starts at index 12.
            EXPECT_EQ(c.text("Bending Stiffness of pile").substr(12), si ? " kN-m^2" : " lb-in^2");
            Expect_Value(c, "Uniaxial compressive strength", m.qu, 3);
            // 1728 is 12 cubed and turns lb/in3 into lb/ft3.
            Expect_Value(c, "Average Effective Unit Weight", si ? m.gamma : m.gamma * 1728.0, 3);
            Expect_Value(c, "Poisson's Ratio", m.nu, 4);
            EXPECT_EQ(c.text("Hoek-Brown Material Index, mi"), "        25");
            Expect_Value(c, "Geological Strength Index, GSI", 50.0, 3);
            Expect_Field(c, "Intact Rock Modulus", m.Ei);
            Expect_Value(c, "Blast damage factor", 0.0, 3);
            Expect_Value(c, "m_b", m.mb, 3);
            Expect_Field(c, "a", m.a);
            Expect_Field(c, "s", m.s);
            Expect_Field(c, "Rock Mass Modulus (computed)", m.Em);
            Expect_Value(c, "H_socket", m.H, 3);
            Expect_Value(c, "Effective overburden stress at rock surface", m.st, 3);
            Expect_Value(c, "Sigma at H_socket/3 for p_us", m.w.s3, 3);
            Expect_Value(c, "Sigma_1 for p_us", m.w.s1, 3);
            Expect_Value(c, "Sigma_n for p_us", m.w.sn, 3);
            Expect_Value(c, "Tau for p_us", m.w.tau, 3);
            Expect_Value(c, "Effective friction in radians for p_us", m.w.phi, 3);
            Expect_Value(c, "Effective friction in degrees for p_us", m.w.phi * 180.0 / kPi, 3);
            Expect_Value(c, "Effective cohesion for p_us", m.w.c, 3);
            Expect_Value(c, "Theta in radians for p_us", m.theta, 3);
            Expect_Value(c, "Beta in radians for p_us", m.beta, 3);
            Expect_Value(c, "Ka for p_us", m.Ka, 3);
            Expect_Value(c, "Ko for p_us", m.Ko, 3);
            Expect_Value(c, "Zo for p_us", m.Zo, 3);
            Expect_Field(c, "C1", m.C1);
            Expect_Field(c, "C2", m.C2);
            Expect_Field(c, "C3", m.C3);
            Expect_Field(c, "C4", m.C4);
            Expect_Field(c, "C5", m.C5);
            Expect_Value(c, "Sigma_3 used for p_ud", m.d.s3, 3);
            Expect_Value(c, "Sigma_1 for p_ud", m.d.s1, 3);
            Expect_Value(c, "Effective friction angle in radians for p_ud", m.d.phi, 3);
            Expect_Value(c, "Effective friction angle in degrees for p_ud", m.d.phi * 180.0 / kPi,
                         3);
            Expect_Value(c, "Effective cohesion for p_ud", m.d.c, 3);
            Expect_Value(c, "Ka for p_ud", m.Kad, 3);
            Expect_Value(c, "P_active", m.Pa, 3);
            Expect_Value(c, "Maximum interface shear stress, Tau_max", m.tau_max, 3);
            Expect_Value(c, "p_us", m.pus, 3);
            Expect_Value(c, "p_ud", m.pud, 3);
            // The label itself is under test, as it names the smaller resistance. A tie counts as
            // deep.
            Expect_Value(c,
                         m.pud <= m.pus ? "p_u (deep conditions control)"
                                        : "p_u (shallow conditions control)",
                         m.pu, 3);
            Expect_Value(c, "K_i", m.Ki, 3);
            Expect_Value(c, "p-multiplier", pm, 5);
            Expect_Value(c, "y-multiplier", ym, 5);
            EXPECT_EQ(c.text("C1").substr(12), si ? " kN/m" : " lb/in");
            EXPECT_EQ(c.text("Intact Rock Modulus").substr(12), si ? " kPa " : " psi ");
            EXPECT_EQ(records_[j].line7_label,
                      std::string(si ? "Line 7:  Massive rock p-y curve depth (m), "
                                     : "Line 7:  Massive rock p-y curve depth (in) , ") +
                          "no. p-y points on curve no. " + std::to_string(j + 1));
            Expect_Points(
                c, records_[j], m.points(), [&](double y) { return m.p(y); }, pm, ym,
                si ? "y (m),  p (kN/m),  for Massive Rock" : "y (in), p (lb/in), for Massive Rock");
        }
        EXPECT_NE(report().find("\n\nComputation Option 1: Rock mass modulus value computed "
                                "internally.\n\n   y,"),
                  std::string::npos);

        // Analysis mode: pm p / y / ym of the deflection relative to the moving soil (whose
        // load is not rebuilt), and K_i / ym at zero deflection.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.EI_Initial_at_Node(i) = EI_;
        const int32_t n = Node_At(depths[1]);
        // With the flag on, the curve must be entered with pile deflection less soil movement: 0.4
        // - 0.1 = 0.3 in, or 0.01 - 0.002 = 0.008 m.
        Options.b_UseSoilMovement_ONE = true;
        Nodes.Deflection_at_Node(n) = si ? 0.01 : 0.4;
        Nodes.SoilMovement_at_Node(n) = si ? 0.002 : 0.1;
        // An arbitrary marker; finding it unchanged afterwards shows that the routine did not
        // write the load.
        Nodes.Load_at_Node(n) = -7.0;
        Nodes.Deflection_at_Node(n + 1) = 0.0;
        PYState.i_First_Node = n;
        PYState.i_Last_Node = n + 1;
        Compute_PY_Massive_Rock(2);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // The node's own depth is used instead of the requested one, because the comparison is too
        // tight to absorb a difference between them.
        const MassiveModel m = Model(Nodes.Vert_Depth_at_Node(n));
        const double y = (si ? 0.008 : 0.3) / ym;
        // The load is pm p(y) and the full relative deflection is ym y, so their ratio is pm / ym
        // times p(y) / y. In US units y is 0.3 / 1.2 = 0.25 in.
        const double Es = pm / ym * m.p(y) / y;
        EXPECT_NEAR(Nodes.Es_at_Node(n), Es, 1e-9 * Es);
        EXPECT_EQ(Nodes.Load_at_Node(n), -7.0);
        const MassiveModel m1 = Model(Nodes.Vert_Depth_at_Node(n + 1));
        EXPECT_NEAR(Nodes.Es_at_Node(n + 1), m1.Ki / ym, 1e-9 * m1.Ki);
    }
}

// Each table row is one case with its own lambda, and the row's text is put in the trace so that a
// failure names its case.
TEST_F(MassiveRock, EdgeCases) {
    struct Edge {
        const char* what;
        std::function<void()> run;
    };
    // Lists one curve at depth x and returns the last one parsed, or an empty curve if there is
    // none. rock_ is read at the call, so Build has to come first.
    auto list_at = [this](double x) {
        List_With_Routine(Compute_PY_Massive_Rock, rock_, x);
        const auto c = Parse_Curves(report_lines());
        return c.empty() ? ListedCurve{} : c.back();
    };
    const std::vector<Edge> edges = {
        {"Poisson's ratio 0.4999 is accepted, 0.5 is Input Error 86",
         [this] {
             for (double nu : {0.4999, 0.5}) {
                 SetUp();
                 Build(false);
                 Column(SoilProfile.PoissonRatio, 2, nu, nu);
                 PYState.i_First_Node = PYState.i_Last_Node = Node_At(300.0);
                 Compute_PY_Massive_Rock(2);
                 // The run code is the message number plus 100: Input Error 86 appears as 186, and
                 // likewise 82 as 182 and 93 as 193.
                 EXPECT_EQ(tarvo::Run.i_Error_Code, nu == 0.5 ? 186 : 0) << nu;
             }
         }},
        {"a rock mass modulus given is option 2 whatever the intact modulus",
         [&] {
             Build(false);
             Column(SoilProfile.RockMassModulus, 2, 250000.0, 250000.0);
             // A zero intact modulus is an error when it is needed, so a successful listing here
             // shows that the given modulus replaces it.
             Column(SoilProfile.IntactRockModulus, 2, 0.0, 0.0);
             const ListedCurve c = list_at(300.0);
             Expect_Field(c, "Rock Mass Modulus (from input)", 250000.0);
             EXPECT_NE(report().find("Computation Option 2: Input value for rock mass modulus "
                                     "used in computations."),
                       std::string::npos);
         }},
        {"both moduli zero is Input Data Error 82",
         [this] {
             Build(false);
             Column(SoilProfile.IntactRockModulus, 2, 0.0, 0.0);
             PYState.i_First_Node = PYState.i_Last_Node = Node_At(300.0);
             Compute_PY_Massive_Rock(2);
             EXPECT_EQ(tarvo::Run.i_Error_Code, 182);
         }},
        {"GSI 100: m_b = m_i, s = 1, a = 0.5; GSI 20: a = 0.55",
         [&] {
             for (double gsi : {100.0, 20.0}) {
                 SetUp();
                 Build(false);
                 Column(SoilProfile.GSI, 2, gsi, gsi);
                 const ListedCurve c = list_at(300.0);
                 if (gsi == 100.0) {
                     Expect_Value(c, "m_b", 25.0, 3);
                     Expect_Field(c, "s", 1.0);
                     Expect_Field(c, "a", 0.5);
                 } else {
                     Expect_Field(c, "a", 0.55);
                 }
             }
         }},
        {"at the top of the rock (H = 0) C1 and C4 vanish and sigma_3w is sigma_t",
         [&] {
             Build(false);
             const ListedCurve c = list_at(120.0);
             Expect_Value(c, "H_socket", 0.0, 3);
             Expect_Field(c, "C1", 0.0);
             Expect_Field(c, "C4", 0.0);
             // The printed texts are compared, so the two stresses must agree to the last listed
             // digit.
             EXPECT_EQ(c.text("Sigma at H_socket/3 for p_us"),
                       c.text("Effective overburden stress at rock surface"));
             Expect_Value(c, "Effective overburden stress at rock surface", 0.04 * 120.0, 3);
         }},
        {"rock at the ground, GSI 20: the shallow resistance controls near the top, the deep one "
         "below",
         [&] {
             Build(false, /*clay_above=*/false);
             Column(SoilProfile.GSI, 1, 20.0, 20.0);
             const ListedCurve top = list_at(3.0); // closes the files: a fresh set below
             const MassiveModel m = Model(3.0);
             // Confirms with the model that depth 3 really is a shallow case before the listing's
             // label is checked.
             EXPECT_LT(m.pus, m.pud);
             Expect_Value(top, "p_u (shallow conditions control)", m.pus, 3);
             SetUp();
             Build(false, /*clay_above=*/false);
             Column(SoilProfile.GSI, 1, 20.0, 20.0);
             const ListedCurve deep = list_at(400.0);
             EXPECT_EQ(top.text("p_u (deep conditions control)"), "");
             EXPECT_EQ(deep.text("p_u (shallow conditions control)"), "");
             EXPECT_LE(deep.value("p_u (deep conditions control)"), deep.value("p_us"));
         }},
        {"the printed curve reaches half of p_u at y = p_u / K_i",
         [&] {
             Build(false);
             const MassiveModel m = Model(300.0);
             const ListedCurve c = list_at(300.0);
             // The size is asserted first because index 5, the sixth point, is read next.
             ASSERT_EQ(c.p.size(), 17u);
             Expect_Near_Listed(c.y[5], m.pu / m.Ki, 6e-6);
             Expect_Near_Listed(c.p[5], 0.5 * m.pu, 6e-6);
         }},
        {"zero deflection stores K_i / ym without the p-multiplier",
         [this] {
             Build(false);
             Multipliers(0.5, 2.0);
             const int32_t n = Node_At(300.0);
             PYState.i_First_Node = PYState.i_Last_Node = n;
             Compute_PY_Massive_Rock(2);
             const double Ki = Model(300.0).Ki;
             // With pm = 0.5 and ym = 2 the expected value is Ki / 2; applying the p-multiplier as
             // well would give Ki / 4.
             EXPECT_NEAR(Nodes.Es_at_Node(n), Ki / 2.0, 1e-9 * Ki);
         }},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        // Every case gets fresh state here. Cases that build more than once call SetUp again
        // themselves.
        SetUp();
        e.run();
    }
}

// Where m_i is zero the Hoek-Brown envelope is steepest: rounding carries the arcsine's argument
// a hair past 1 at many depths, which must still give a friction angle (of zero) and a modulus.
TEST_F(MassiveRock, SteepestEnvelopeStillGivesAFrictionAngle) {
    // With mi = 0, mb is zero and the arcsine's argument is 1 apart from rounding. GSI 10 gives s
    // = exp(-10) and a = 0.6, so D is 5000 exp(-6), about 12.4 psi, at every depth. Only the
    // confining stress changes, and with it the rounding.
    Build(false);
    Column(SoilProfile.Mi_HoekBrown, 2, 0.0, 0.0);
    Column(SoilProfile.GSI, 2, 10.0, 10.0);
    Column(SoilProfile.QuMassiveRock, 2, 5000.0, 5000.0);
    Column(SoilProfile.IntactRockModulus, 2, 1.0e6, 1.0e6);
    // A nonzero deflection sends every node through the curve, so an invalid pu would reach Es; at
    // zero deflection only Ki would be stored.
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.01;
    Range_Of_Layer(2);
    Compute_PY_Massive_Rock(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        EXPECT_TRUE(std::isfinite(Nodes.Es_at_Node(i))) << i;
        EXPECT_GT(Nodes.Es_at_Node(i), 0.0) << i;
    }
    List_With_Routine(Compute_PY_Massive_Rock, 2, 400.0);
    const auto c = Parse_Curves(report_lines());
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].value("Effective friction angle in radians for p_ud"), 0.0, 1e-3);
}

// The two depths lie on either side of the section change at 300 in, so each curve must pick up
// the stiffness of its own section.
TEST_F(MassiveRock, ListedBendingStiffnessIsThePilesAtTheCurveDepth) {
    Build(false);
    // A second section below 300 in with twice the stiffness; no case has run (node values 0).
    Two_Sections(300.0);
    auto& S = Sections;
    for (int e = 1; e <= 2; ++e) {
        S.SectionWidth(e, 2) = 24.0;
        S.SectionArea(e, 2) = 1.0;
        S.SectionModulus(e, 2) = 29.0e6;
        S.SectionInertia(e, 2) = 2.0 * 2549.4;
    }
    // Zero node values would give a zero K_i and an infinite pu / Ki, so the positive K_i and the
    // finite last deflection below show that the sections were used.
    Nodes.EI_Initial_at_Node.fill(0.0);
    List_Curves({200.0, 400.0});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto c = Parse_Curves(report_lines());
    ASSERT_EQ(c.size(), 2u);
    Expect_Field(c[0], "Bending Stiffness of pile", 29.0e6 * 2549.4);
    Expect_Field(c[1], "Bending Stiffness of pile", 2.0 * 29.0e6 * 2549.4);
    EXPECT_GT(c[1].value("K_i"), 0.0);
    EXPECT_TRUE(std::isfinite(c[0].y[16]));
}

TEST_F(MassiveRock, ZeroStrengthAtTheTopIsAZeroCurveAndInsideInputError93) {
    Build(false);
    // Strength rises linearly from zero at the rock's top, so the first node has none and the next
    // already has some.
    Column(SoilProfile.QuMassiveRock, 2, 0.0, 6000.0);
    Column(SoilProfile.CohesionOrQu, 1, 0.0, 0.0); // clay over rock: (2 c + q) / 2 = 0
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.01;
    Range_Of_Layer(2);
    // The node is saved now because the later assertions need the layer's first node.
    const int32_t top = PYState.i_First_Node;
    Compute_PY_Massive_Rock(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(top), 0.0);
    EXPECT_GT(Nodes.Es_at_Node(top + 1), 0.0);
    List_With_Routine(Compute_PY_Massive_Rock, 2, 120.0);
    auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    // Each listed p must be exactly zero; a NaN from dividing by a zero strength would also fail
    // this comparison.
    for (double p : curves[0].p) EXPECT_EQ(p, 0.0);

    SetUp();
    Build(false);
    // A negative strength at the top is negative inside the layer too, so it must be reported as
    // an error and not treated as a zero curve.
    Column(SoilProfile.QuMassiveRock, 2, -100.0, 6000.0);
    Range_Of_Layer(2);
    Compute_PY_Massive_Rock(2);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
    EXPECT_NE(report().find("of the uniaxial compressive strength of massive-rock layer 2 in SOIL "
                            "LAYERS"),
              std::string::npos);
}

} // namespace
} // namespace tarvo::soiltest

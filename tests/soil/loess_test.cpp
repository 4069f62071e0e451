// Loess: the listed curve against the hyperbolic relation evaluated here (US customary and SI,
// with and without the depth adjustment of the cone tip resistance), the secant modulus of the
// analysis mode, and the number of cycles: the reduction of the resistance, the limit of 10.1
// cycles (Input Data Error 70) and counts below one.
#include <cmath>
#include <string>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

// `adjusted` only selects which label the listing must carry, while Evaluate decides from depth <
// 2b by itself. A new case has to keep the two in agreement: b = 0.6 with depth 0.3 is adjusted,
// depth 1.2 is not.
struct LoessCase {
    const char* what;
    bool si;
    double b, depth, Nc;
    bool adjusted;
};

/// The relation at one depth, from its published form, for a layer from the head down whose
/// cone tip resistance goes from qc_top to qc_bottom.
struct LoessExpected {
    // `qc` already includes the depth adjustment where one applies. `yr` is the deflection at
    // which the straight line of slope `Ei` reaches `pu`.
    double qc, pu0, pu, Ei, yr;
    double p(double y) const { return Ei * y / (1 + (y / yr) * (1 + 0.1 * std::exp(-y / yr))); }
};

// Neither multiplier is 1 and they differ from each other, so a curve that dropped or swapped them
// would not match.
constexpr double kPm = 0.7, kYm = 1.5;

// Build gives the program its input and Evaluate works out the same case independently, so the
// listing test and the modulus test are held to one set of expected values.
class Loess : public SoilTest, public ::testing::WithParamInterface<LoessCase> {
  protected:
    // SI: 15 m, qc 2000 to 5000 kPa; US customary: 600 in, qc 300 to 600 psi.
    static double Length(bool si) { return si ? 15.0 : 600.0; }
    static double Qc_Top(bool si) { return si ? 2000.0 : 300.0; }
    static double Qc_Bottom(bool si) { return si ? 5000.0 : 600.0; }
    void Build(const LoessCase& c) {
        Units(c.si ? IUNITS_SI : IUNITS_USCS);
        Pile(c.b, Length(c.si));
        Profile({{14, 0.0, Length(c.si)}});
        Column(SoilProfile.UnitWeight, 1, 1.0, 1.0);
        Column(SoilProfile.ConeTipQc, 1, Qc_Top(c.si), Qc_Bottom(c.si));
        Options.rd_Number_of_Cycles = c.Nc;
        Multipliers(kPm, kYm);
        Nodes_Of_Pile(100);
    }
    // For b = 0.6, depth 0.3 and 5 cycles in SI, qc is 2000 + 3000 x 0.3 / 15 = 2060, reduced by
    // 0.75 to 1545. Then pu0 = 631.9 and pu = 0.6 x 631.9 / 1.386 = 273.5.
    static LoessExpected Evaluate(const LoessCase& c) {
        LoessExpected e{};
        e.qc = Qc_Top(c.si) + (Qc_Bottom(c.si) - Qc_Top(c.si)) * c.depth / Length(c.si);
        // The factor runs from 0.5 at the head to 1 at a depth of 2b, so the resistance has no
        // jump where the adjustment ends.
        if (c.depth < 2 * c.b) e.qc *= 0.5 + c.depth / (2 * c.b);
        e.pu0 = 0.409 * e.qc;
        e.pu = c.b * e.pu0 / (1 + 0.24 * std::log(c.Nc));
        e.yr = c.si ? 0.0029718 : 0.117;
        e.Ei = e.pu / e.yr;
        return e;
    }
};

TEST_P(Loess, ListedCurveMatchesTheRelation) {
    const LoessCase& c = GetParam();
    Build(c);
    List_Curves({c.depth});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const LoessExpected e = Evaluate(c);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    const ListedCurve& lc = curves[0];
    const std::string qc_label =
        c.adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance";
    Expect_Near_Listed(lc.value(qc_label), e.qc, 1e-3);
    // The shorter label is the ending of the longer one, so this also requires that the lookup
    // does not take one for the other.
    EXPECT_EQ(lc.text(c.adjusted ? "Cone tip resistance" : "Depth Adj. Cone tip resistance"), "");
    Expect_Near_Listed(lc.value("p_u0"), e.pu0, 1e-3);
    Expect_Near_Listed(lc.value("p_u"), e.pu, 1e-3);
    Expect_Near_Listed(lc.value("Initial Modulus, Ei"), e.Ei, 1e-3);
    // The listing shows the count without its fraction: 10.1 is listed as 10, though the reduction
    // uses 10.1.
    EXPECT_EQ(lc.value("Number of Cycles of Loading"), std::trunc(c.Nc));
    EXPECT_EQ(lc.text("Soil Layer Number"), "         1");

    static const double kT[17] = {0, 0.25, 0.5, 0.75, 1,  1.5, 2,  3, 4,
                                  6, 8,    12,  16,   23, 30,  40, 50};
    ASSERT_EQ(lc.y.size(), 17u);
    // The multipliers act on the finished curve: p is evaluated at the unscaled deflection, then y
    // is stretched by kYm and p scaled by kPm.
    for (int j = 1; j <= 17; ++j) {
        SCOPED_TRACE(j);
        Expect_Near_Listed(lc.y[j - 1], kYm * kT[j - 1] * e.yr, 1e-5);
        Expect_Near_Listed(lc.p[j - 1], kPm * e.p(kT[j - 1] * e.yr), 1e-5);
    }
    // At y = yr the curve is at pu / (2 + 0.1 / e); the last point lies at 50 yr.
    Expect_Near_Listed(lc.p[4], kPm * e.pu / (2.0 + 0.1 / std::exp(1.0)), 1e-5);
    Expect_Near_Listed(lc.y[16], kYm * (c.si ? 0.14859 : 5.85), 1e-5);

    const auto plot = plot_lines();
    // The 17 points take entries 2 to 18, after the line at entry 1 that gives the number of
    // points.
    ASSERT_EQ(plot.size(), 19u);
    EXPECT_EQ(plot[1].substr(104),
              c.si ? "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1"
                   : "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[1].substr(15, 5), "   17");
    EXPECT_EQ(plot[18].substr(104), c.si ? "Line 8(17): y(m),  p(kN/m),  for Loess"
                                         : "Line 8(17): y(in), p(lb/in), for Loess");
}

TEST_P(Loess, SecantModulusIsTheCurveOverTheRelativeDeflection) {
    const LoessCase& c = GetParam();
    Build(c);
    Options.b_UseSoilMovement_ONE = true;
    const LoessExpected e = Evaluate(c);
    // `f` is the deflection relative to the soil in units of kYm yr. With -1 in SI the pile moves
    // 0.01 - 0.00446 = 0.00554, still positive, so a modulus taken from the pile deflection alone
    // would differ.
    const double movement = c.si ? 0.01 : 0.5, f[] = {0.0, 0.3, -1.0, 7.0};
    for (int i = 1; i <= 4; ++i) {
        Nodes.Depth_at_Node(i) = Nodes.Vert_Depth_at_Node(i) = c.depth;
        Nodes.SoilMovement_at_Node(i) = movement;
        Nodes.Deflection_at_Node(i) = movement + f[i - 1] * kYm * e.yr;
        Nodes.Load_at_Node(i) = 123.0;
    }
    PYState.i_First_Node = 1;
    PYState.i_Last_Node = 4;
    Compute_PY_Loess(1);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    // Here p / y is 0 / 0, so the expected value is its limit, the initial slope scaled by both
    // multipliers.
    EXPECT_NEAR(Nodes.Es_at_Node(1), kPm / kYm * e.Ei, 1e-9 * e.Ei); // at zero deflection
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Dividing the relative deflection by kYm gives the y of the unscaled curve; the modulus
        // does not depend on its sign.
        const double y = std::fabs(f[i - 1]) * e.yr;
        EXPECT_NEAR(Nodes.Es_at_Node(i), kPm / kYm * e.p(y) / y, 1e-9 * e.Ei);
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Nodes.Load_at_Node(i), 123.0); // not rebuilt
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Loess,
    ::testing::Values(LoessCase{"SI_adjusted_at_half_the_width", true, 0.6, 0.3, 5.0, true},
                      LoessCase{"SI_at_twice_the_width_one_cycle", true, 0.6, 1.2, 1.0, false},
                      LoessCase{"US_adjusted", false, 24.0, 12.0, 10.0, true},
                      LoessCase{"US_deep_at_the_cycle_limit", false, 24.0, 240.0, 10.1, false}),
    [](const auto& info) { return std::string(info.param.what); });

class LoessCycles : public SoilTest {
  protected:
    void Build(double Nc) {
        // One test builds several counts in turn, while the framework runs SetUp just once per
        // test.
        SetUp();
        Pile(24.0, 600.0);
        Profile({{14, 0.0, 600.0}});
        Column(SoilProfile.ConeTipQc, 1, 300.0, 300.0);
        Options.rd_Number_of_Cycles = Nc;
        Nodes_Of_Pile(10);
        // A preset that differs from every expected modulus shows whether a node was written: it
        // must survive an input error and be replaced otherwise.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Es_at_Node(i) = 50000.0;
    }
};

TEST_F(LoessCycles, MoreThanTenPointOneCyclesIsInputError70) {
    // The limit applies to the magnitude, but the message prints the count with its sign.
    for (double Nc : {10.2, -10.2}) {
        for (bool print : {false, true}) {
            SCOPED_TRACE(Nc);
            Build(Nc);
            if (print)
                List_Curves({120.0});
            else
                Compute_PY_For_All_Layers(1);
            // The run holds 170 for the error that the report numbers 70.
            EXPECT_EQ(tarvo::Run.i_Error_Code, 170);
            EXPECT_EQ(Nodes.Es_at_Node(2), 50000.0);
            const std::string r = report();
            EXPECT_NE(r.find("\n\n**** Input Data Error No. 70 ****\n\nProblem: Soil layer 1 is a "
                             "loess and the input value for the number of cycles of loading = " +
                             std::string(Nc > 0 ? "        10.2" : "       -10.2") +
                             "\nThis value is greater than 10. The soil model for loess is valid "
                             "only for 1 to 10 cycles of loading. \nSolution: Revise the input "
                             "data so that the number of cycles of loading is in the range of 1 "
                             "to 10.\n\n"),
                      std::string::npos)
                << r;
            EXPECT_NE(r.find("input error number INP00170"), std::string::npos);
            EXPECT_EQ(r.find("p-y Curve for Loess"), std::string::npos);
        }
    }
}

TEST_F(LoessCycles, FewerThanOneCycleResistsAsOneCycle) {
    // Nc = 1 leaves pu = b 0.409 qc = 24 x 122.7 = 2944.8 lb/in, Ei = pu / 0.117; a count of
    // magnitude below one (0 in a static run) is taken as one; -3 as 3.
    const double Ei1 = 24.0 * 0.409 * 300.0 / 0.117;
    // Without the floor at one cycle, 0.0155 would make 1 + 0.24 ln(Nc) about -0.00006 and the
    // modulus huge and negative, and 0 would take the logarithm of zero. The count 10.1 is itself
    // still accepted.
    for (auto [Nc, Ei] : {std::pair{1.0, Ei1}, std::pair{0.0, Ei1}, std::pair{0.5, Ei1},
                          std::pair{0.0155, Ei1}, std::pair{-3.0, Ei1 / (1 + 0.24 * std::log(3.0))},
                          std::pair{10.1, Ei1 / (1 + 0.24 * std::log(10.1))}}) {
        SCOPED_TRACE(Nc);
        Build(Nc);
        Compute_PY_For_All_Layers(1);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // Build sets no deflection, so each modulus is the initial slope. The depth adjustment
        // ends at 2b = 48 in, and with constant qc the nodes below that share one value.
        for (int i = 2; i <= Nodes.Num_Nodes; ++i) // node 1 (at the head) has qc halved
            EXPECT_NEAR(Nodes.Es_at_Node(i), Ei, 1e-9 * Ei);
    }
}

} // namespace
} // namespace tarvo::soiltest

// Weak rock: the listed curve and the secant moduli against an independent evaluation of the
// criterion in both unit systems, its edge cases, the depth below the rock surface, and the
// zero curve at the layer's top.
#include <cmath>
#include <string>
#include <vector>

#include "soil/rock_fixture.h"

namespace tarvo::soiltest {
namespace {

/// The criterion evaluated from its formulas.
struct WeakRockModel {
    // rqd is a percentage, and xr is the depth below the rock surface that the criterion uses.
    // Model fills these fields by position, so their order must not change.
    double q, Eir, rqd, krm, b, xr;
    double alpha() const { return 1.0 - rqd / 150.0; }
    // Which side takes x_r = 3b does not matter, because both pairs of formulas meet there: 1 +
    // 1.4 * 3 = 5.2 and 100 + 400 = 500.
    bool shallow() const { return xr <= 3.0 * b; }
    // With b = 24 and x_r = 30, k_ir is 100 + 400 * 30 / 72 = 266.7.
    double kir() const { return shallow() ? 100.0 + 400.0 * xr / (3.0 * b) : 500.0; }
    double pur() const {
        return shallow() ? alpha() * q * b * (1.0 + 1.4 * xr / b) : 5.2 * alpha() * q * b;
    }
    double Kir() const { return kir() * Eir; }
    double yrm() const { return krm * b; }
    // The deflection where the initial line meets the quarter-power curve: K_ir y = p_ur / 2 (y /
    // y_rm)^0.25, solved for y, with 1.333 for the exponent 4/3.
    double yA() const { return std::pow(pur() / (2.0 * std::pow(yrm(), 0.25) * Kir()), 1.333); }
    // The quarter-power branch reaches p_ur at y = 16 y_rm, since 16^0.25 = 2 cancels the half.
    // Beyond that the minimum holds the curve flat.
    double p(double y) const {
        if (y < yA()) return Kir() * y;
        return std::min(pur(), pur() / 2.0 * std::pow(y / yrm(), 0.25));
    }
    // The 17 deflections of the listing before the y-multiplier: zero, y_A, 13 between y_A and 16
    // y_rm, then two on the plateau.
    std::vector<double> points() const {
        const double f[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
        std::vector<double> y = {0.0, yA()};
        for (double fk : f) y.push_back(yA() + fk * (16.0 * yrm() - yA()));
        y.push_back(16.0 * yrm());
        y.push_back(20.0 * yrm());
        return y;
    }
};

// Build and Model repeat the same RQD and k_rm ranges, so a change to one needs the same change in
// the other, or the expected values drift from the soil under test.
class WeakRock : public RockTest {
  protected:
    // Soft clay (or the code given) from the ground at the head down to `top`, weak rock below
    // to the pile tip at L: q, Eir, RQD and k_rm from their top to their bottom values.
    void Build(bool si, int32_t above, double q0, double q1, double E0, double E1) {
        Two_Layers(si, above, kWeakRockCode, si ? 8.0 : 0.04, si ? 16.0 : 0.08);
        auto& SP = SoilProfile;
        Column(SP.CohesionOrQu, 2, q0, q1);
        // For weak rock the subgrade modulus columns carry the initial rock modulus E_ir.
        SP.SubgradeK_Top(2) = E0;
        SP.SubgradeK_Bottom(2) = E1;
        Column(SP.RQD, 2, 30.0, 78.0);
        Column(SP.k_rm, 2, 0.0002, 0.0006);
    }
    /// The model at depth d of the layer built.
    WeakRockModel Model(double d, double q0, double q1, double E0, double E1) const {
        // Properties vary linearly from the layer's top to the tip. In US units at d = 240, f =
        // 120 / 480 = 0.25, which turns q from 200 to 440 into 260 and RQD into 42.
        const double f = (d - top_) / (L_ - top_);
        return {q0 + f * (q1 - q0), E0 + f * (E1 - E0), 30.0 + f * 48.0, 0.0002 + f * 0.0004, b_,
                d - top_ + 1e-8};
    }
};

// The listing is checked first at two depths, then the analysis mode runs on the same soil and
// multipliers, so both modes are held to one model.
TEST_F(WeakRock, ListingAndModuliFollowTheCriterion) {
    const double pm = 0.8, ym = 1.25;
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US customary");
        // The framework calls SetUp once per test, so it is repeated here to start the second unit
        // system afresh.
        SetUp();
        const double q0 = si ? 2000.0 : 200.0, q1 = si ? 4400.0 : 440.0;
        const double E0 = si ? 5.0e5 : 5.0e4, E1 = si ? 1.7e6 : 1.7e5;
        Build(si, kSoftClayCode, q0, q1, E0, E1);
        Multipliers(pm, ym);
        // One depth on either side of x_r = 3b: 30 and 120 against 72 in, 0.75 and 3.0 against 1.8
        // m.
        const std::vector<double> depths =
            si ? std::vector<double>{3.75, 6.0} : std::vector<double>{150.0, 240.0};
        // A fatal failure inside a helper ends just the helper. This wrapper also ends the test
        // before curves_ and records_ are indexed.
        ASSERT_NO_FATAL_FAILURE(List_And_Read(depths));
        for (std::size_t j = 0; j < 2; ++j) {
            const double d = depths[j];
            SCOPED_TRACE(d);
            const WeakRockModel m = Model(d, q0, q1, E0, E1);
            // Guards the test's own inputs: the first depth must exercise the shallow formulas and
            // the second the deep ones.
            EXPECT_EQ(m.shallow(), j == 0);
            const ListedCurve& c = curves_[j];
            // Unit weight averaged over the depth, layer by layer. At 240 in it is (4.8 + 9.6) /
            // 240 = 0.06 lb/in3, listed as 103.68 after the factor of 1728 in3 per ft3.
            const double gamma =
                (si ? 8.0 * 3.0 + 16.0 * (d - 3.0) : 0.04 * 120 + 0.08 * (d - 120)) / d;
            // Depths are listed in feet in US units, although the input is in inches. X_r below is
            // not converted.
            const double to_listed = si ? 1.0 : 1.0 / 12.0;
            Expect_Value(c, "Depth of top of Layer 2 below pile head", top_ * to_listed, 3);
            Expect_Value(c, "Depth of p-y curve below pile head", d * to_listed, 3);
            Expect_Value(c, "Depth of p-y curve below ground surface", d * to_listed, 3);
            Expect_Value(c, "Pile diameter", si ? 600.0 : 24.0, 3);
            Expect_Value(c, "Average effective unit weight", si ? gamma : gamma * 1728.0,
                         si ? 5 : 3);
            Expect_Value(c, "Unconfined compressive strength", m.q, 3);
            Expect_Value(c, "Eir", m.Eir, 0);
            Expect_Value(c, "RQD", m.rqd, 3);
            Expect_Value(c, "k_rm", m.krm, 5);
            Expect_Value(c, "Alpha_r", m.alpha(), 3);
            Expect_Value(c, "Xr", m.xr, 3);
            Expect_Value(c, "kir", m.kir(), 0);
            Expect_Exponent(c, "Mir", m.Kir(), 5);
            // 3b/80 is listed, but it plays no part in the model's curve.
            Expect_Value(c, "Yu", 3.0 * b_ / 80.0, 5);
            Expect_Value(c, "Yrm", m.yrm(), 5);
            Expect_Exponent(c, "Y_A", m.yA(), 5);
            Expect_Value(c, "Pu", m.pur(), 3);
            Expect_Value(c, "p-multiplier", pm, 5);
            Expect_Value(c, "y-multiplier", ym, 5);
            // The number fills the first 12 columns, so the text from there on is the unit with
            // its blanks.
            EXPECT_EQ(c.text("Mir").substr(12), si ? " kPa" : " psi");
            EXPECT_EQ(c.text("Pile diameter").substr(12), si ? " mm" : " in ");
            EXPECT_EQ(c.text("Pu").substr(12), si ? " kN/m" : " lb/in");
            EXPECT_EQ(c.text("RQD").substr(12), " %");
            const CurveRecords& r = records_[j];
            EXPECT_EQ(r.line7_label, std::string("Line 7:  Weak rock p-y curve depth ") +
                                         (si ? "(m)" : "(in)") + ", no. p-y points on curve no. " +
                                         std::to_string(j + 1));
            ASSERT_EQ(r.line7.size(), 2u);
            EXPECT_DOUBLE_EQ(r.line7[0], d);
            EXPECT_EQ(r.line7[1], 17.0);
            Expect_Points(
                c, r, m.points(), [&](double y) { return m.p(y); }, pm, ym,
                si ? "y(m),  p(kN/m),  for weak rock" : "y(in), p(lb/in), for weak rock");
        }

        // Analysis mode: below y_A the modulus is K_ir itself; above it pm p / y / ym of the
        // deflection relative to the moving soil, which also loads the node.
        const int32_t deep = Node_At(depths[1]), shallow = Node_At(depths[0]);
        const WeakRockModel md = Model(depths[1], q0, q1, E0, E1);
        const WeakRockModel ms = Model(depths[0], q0, q1, E0, E1);
        Options.b_UseSoilMovement_ONE = true;
        Nodes.SoilMovement_at_Node(deep) = 0.002;
        Nodes.Deflection_at_Node(deep) = 0.05;
        // After division by the y-multiplier this is a quarter of y_A, well inside the initial
        // line.
        Nodes.Deflection_at_Node(shallow) = 0.25 * ym * ms.yA();
        Range_Of_Layer(2);
        Compute_PY_Weak_Rock(2);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // (0.05 - 0.002) / 1.25 = 0.0384. In US units this lies on the quarter-power branch, below
        // 16 y_rm = 0.1152. In SI it is past 16 y_rm, on the plateau.
        const double y = 0.048 / ym;
        const double Es = pm * md.p(y) / y / ym;
        EXPECT_NEAR(Nodes.Es_at_Node(deep), Es, 1e-9 * Es);
        // The soil reaction Es (y - y_s) is split in two: Es y stays with the modulus, and Es y_s
        // goes to the node as a load.
        EXPECT_NEAR(Nodes.Load_at_Node(deep), 0.002 * Es, 1e-9 * Es);
        // Scaling by the multipliers would give 0.8 / 1.25 = 0.64 of K_ir, so this also proves
        // that neither is applied here.
        EXPECT_NEAR(Nodes.Es_at_Node(shallow), ms.Kir(), 1e-9 * ms.Kir());
    }
}

TEST_F(WeakRock, EdgeCases) {
    struct Edge {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Edge> edges = {
        {"x_r = 3b: the shallow and deep formulas meet",
         [this] {
             Build(false, kSoftClayCode, 300.0, 300.0, 1.0e5, 1.0e5);
             // 72 in below the top less the 1e-8 the criterion adds: x_r = 3b exactly.
             List_With_Routine(Compute_PY_Weak_Rock, 2, 192.0 - 1e-8);
             // Half an inch deeper x_r exceeds 3b, so this curve comes from the deep formulas.
             List_With_Routine(Compute_PY_Weak_Rock, 2, 192.5);
             const auto c = Parse_Curves(report_lines());
             ASSERT_EQ(c.size(), 2u);
             // RQD at 192 in is 30 + 48 * 72 / 480 = 37.2, so alpha_r is 0.752.
             const double alpha = 1.0 - (30.0 + 48.0 * 72.0 / 480.0) / 150.0;
             Expect_Value(c[0], "kir", 500.0, 0);
             Expect_Value(c[0], "Pu", 5.2 * alpha * 300.0 * 24.0, 3);
             Expect_Value(c[1], "kir", 500.0, 0);
         }},
        {"RQD 0 and 100: alpha_r 1 and 1/3",
         [this] {
             for (double rqd : {0.0, 100.0}) {
                 SetUp();
                 Build(false, kSoftClayCode, 300.0, 300.0, 1.0e5, 1.0e5);
                 Column(SoilProfile.RQD, 2, rqd, rqd);
                 const int32_t n = Node_At(300.0);
                 Nodes.Deflection_at_Node(n) = 10.0; // far beyond 16 y_rm: p = p_ur
                 PYState.i_First_Node = PYState.i_Last_Node = n;
                 Compute_PY_Weak_Rock(2);
                 // On the plateau Es times the deflection is p_ur, so dividing by the deep formula
                 // without alpha_r leaves alpha_r itself.
                 const double alpha = Nodes.Es_at_Node(n) * 10.0 / (5.2 * 300.0 * 24.0);
                 EXPECT_NEAR(alpha, rqd == 0.0 ? 1.0 : 1.0 / 3.0, 1e-10) << rqd;
             }
         }},
        {"k_rm 0.01 is accepted with warning -317, 0.0101 is Input Data Error 63",
         [this] {
             for (double krm : {0.01, 0.0101}) {
                 SetUp();
                 Build(false, kSoftClayCode, 300.0, 300.0, 1.0e5, 1.0e5);
                 Column(SoilProfile.k_rm, 2, krm, krm);
                 PYState.i_First_Node = PYState.i_Last_Node = Node_At(300.0);
                 Compute_PY_Weak_Rock(2);
                 // The run's error code is the input error number plus 100. Comparing krm with
                 // 0.01 exactly is sound, because both come from the same literal.
                 EXPECT_EQ(tarvo::Run.i_Error_Code, krm == 0.01 ? 0 : 163) << krm;
                 EXPECT_EQ(Warnings(-317), krm == 0.01 ? 1 : 0);
             }
         }},
        {"a node on the interface below sand takes the rock's strength, without a warning",
         [this] {
             Build(false, kSandCode, 50.0, 50.0, 1.0e5, 1.0e5);
             const int32_t n = Node_At(120.0);
             ASSERT_EQ(Nodes.Vert_Depth_at_Node(n), 120.0);
             Nodes.Deflection_at_Node(n) = Nodes.Deflection_at_Node(n + 1) = 10.0;
             PYState.i_First_Node = PYState.i_Last_Node = n;
             Compute_PY_Weak_Rock(2);
             EXPECT_EQ(Warnings(-3071), 0);
             // At the interface RQD is 30 and x_r is just the added 1e-8, which puts p_ur at
             // practically 24 * 0.8 * 50 = 960.
             const double pur = 24.0 * (1.0 - 30.0 / 150.0) * 50.0 * (1.0 + 1.4e-8 / 24.0);
             EXPECT_NEAR(Nodes.Es_at_Node(n) * 10.0, pur, 1e-9 * pur);
             // The next node gets a call of its own, so the single warning counted afterwards must
             // come from inside the layer.
             PYState.i_First_Node = PYState.i_Last_Node = n + 1;
             Compute_PY_Weak_Rock(2);
             EXPECT_EQ(Warnings(-3071), 1); // inside the layer the low strength is warned
         }},
        {"the printed curve reaches p_ur at 16 y_rm and stays there",
         [this] {
             Build(false, kSoftClayCode, 300.0, 300.0, 1.0e5, 1.0e5);
             List_With_Routine(Compute_PY_Weak_Rock, 2, 300.0);
             const auto c = Parse_Curves(report_lines());
             ASSERT_EQ(c.size(), 1u);
             ASSERT_EQ(c[0].p.size(), 17u);
             const double pur = c[0].value("Pu");
             EXPECT_NEAR(c[0].p[15], pur, 1e-3);
             EXPECT_NEAR(c[0].p[16], pur, 1e-3);
             // Index 14 is the point at 0.9 of the way to 16 y_rm, where the quarter power is
             // about 2.6 % short of p_ur.
             EXPECT_LT(c[0].p[14], pur - 1.0);
         }},
        {"below y_A the p-multiplier does not reduce the modulus",
         [this] {
             Build(false, kSoftClayCode, 300.0, 300.0, 1.0e5, 1.0e5);
             Multipliers(0.5, 1.0);
             const int32_t n = Node_At(300.0);
             // p / y would be 0 / 0 at zero deflection, so the modulus has to come from the
             // initial line. With the p-multiplier of 0.5 it would be 2.5e7 instead of 5e7.
             Nodes.Deflection_at_Node(n) = 0.0;
             Nodes.Deflection_at_Node(n + 1) = 1e-9;
             PYState.i_First_Node = n;
             PYState.i_Last_Node = n + 1;
             Compute_PY_Weak_Rock(2);
             EXPECT_EQ(Nodes.Es_at_Node(n), 500.0 * 1.0e5); // K_ir, deep: k_ir = 500
             EXPECT_EQ(Nodes.Es_at_Node(n + 1), 500.0 * 1.0e5);
         }},
    };
    // A fatal assertion inside an edge returns from its lambda alone, so the remaining edges still
    // run, and SetUp gives them a fresh start.
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        SetUp();
        e.run();
    }
}

TEST_F(WeakRock, DepthBelowTheRockSurface) {
    struct Case {
        const char* what;
        int32_t above;
        bool with_driver; // no routine for sand in this build: listed by the routine alone
        double xr;        // at 60 in below the weak rock's top (120 in)
    };
    // The origin of x_r decides the branch: with 3b = 72 in, 60 in is shallow and 180 in is deep.
    const Case cases[] = {
        {"below vuggy limestone: from the limestone's top", kVuggyCode, true, 180.0},
        {"below massive rock: from the rock's top", kMassiveCode, false, 180.0},
        {"below soft clay: from its own top", kSoftClayCode, true, 60.0},
        {"below sand: from its own top", kSandCode, false, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Build(false, c.above, 300.0, 300.0, 1.0e5, 1.0e5);
        Column(SoilProfile.CohesionOrQu, 1, 1500.0, 1500.0); // for the limestone
        if (c.with_driver)
            List_Curves({180.0});
        else
            List_With_Routine(Compute_PY_Weak_Rock, 2, 180.0);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto curves = Parse_Curves(report_lines());
        ASSERT_FALSE(curves.empty());
        // The last curve in the report is the one just listed. The 1e-8 added to x_r is lost at
        // three decimals.
        Expect_Value(curves.back(), "Xr", c.xr, 3);
    }
}

TEST_F(WeakRock, ZeroModulusOrStrengthAtTheTopIsAZeroCurveAndInsideInputError93) {
    // A modulus rising from zero at the rock surface: no resistance at the top node.
    Build(false, kSoftClayCode, 300.0, 300.0, 0.0, 1.0e5);
    // This index is used again after the later SetUp calls, which is valid as long as Build keeps
    // the same pile and layer depths.
    const int32_t top = Node_At(120.0);
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.01;
    Range_Of_Layer(2);
    // The node on the interface must belong to layer 2, or the checks of the zero curve would look
    // at a node the routine did not visit.
    ASSERT_EQ(PYState.i_First_Node, top);
    Compute_PY_Weak_Rock(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(top), 0.0);
    EXPECT_GT(Nodes.Es_at_Node(top + 1), 0.0);
    List_With_Routine(Compute_PY_Weak_Rock, 2, 120.0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    for (double p : curves[0].p) EXPECT_EQ(p, 0.0);

    // The same zero modulus inside the layer cannot be used.
    SetUp();
    // E_ir rises from -1e5 at 120 in through zero at 360 in, so nodes inside the layer meet a
    // modulus that is not positive.
    Build(false, kSoftClayCode, 300.0, 300.0, -1.0e5, 1.0e5);
    Range_Of_Layer(2);
    Compute_PY_Weak_Rock(2);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
    EXPECT_NE(report().find("the initial rock modulus Eir of weak-rock layer 2 in SOIL LAYERS"),
              std::string::npos);

    // A zero strength at the top below sand (errors 62 and 16 let it through): a zero curve.
    SetUp();
    Build(false, kSandCode, 0.0, 300.0, 1.0e5, 1.0e5);
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.01;
    Range_Of_Layer(2);
    Compute_PY_Weak_Rock(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(top), 0.0);
    // One node down the strength is small but above zero, and the modulus must come out as a
    // finite number.
    EXPECT_TRUE(std::isfinite(Nodes.Es_at_Node(top + 1)));
}

} // namespace
} // namespace tarvo::soiltest

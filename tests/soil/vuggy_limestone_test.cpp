// Vuggy limestone: the listed curve and the secant moduli against an independent evaluation of
// the criterion in both unit systems, and its edge cases (strength warning and its bounds, the
// residual branch, zero deflection, soil movement, zero strength).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "soil/rock_fixture.h"

namespace tarvo::soiltest {
namespace {

struct VuggyModel {
    double q, b, gamma, z;
    double su() const { return q / 2.0; }
    double y1() const { return 0.0004 * b; }
    double y2() const { return 0.0024 * b; }
    double p(double y) const {
        if (y < y1()) return 2000.0 * su() * y;
        if (y <= y2()) return 0.8 * b * su() + 100.0 * su() * (y - y1());
        return 0.5 * gamma * b * z;
    }
    std::vector<double> points() const {
        std::vector<double> y = {0.0};
        for (int k = 0; k <= 14; ++k) y.push_back(y1() + k * (y2() - y1()) / 15.0);
        y.push_back(y2());
        return y;
    }
};

class Vuggy : public RockTest {
  protected:
    // Soft clay from the ground at the head to `top`, vuggy limestone below to the tip.
    void Build(bool si, double q0, double q1) {
        Two_Layers(si, kSoftClayCode, kVuggyCode, si ? 8.0 : 0.04, si ? 14.0 : 0.07);
        Column(SoilProfile.CohesionOrQu, 2, q0, q1);
    }
    VuggyModel Model(double d, double q0, double q1) const {
        const double g1 = Options.IUNITS == IUNITS_SI ? 8.0 : 0.04;
        const double g2 = Options.IUNITS == IUNITS_SI ? 14.0 : 0.07;
        return {q0 + (d - top_) / (L_ - top_) * (q1 - q0), b_, (g1 * top_ + g2 * (d - top_)) / d,
                d};
    }
};

TEST_F(Vuggy, ListingAndModuliFollowTheCriterion) {
    const double pm = 0.7, ym = 1.4;
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US customary");
        SetUp();
        const double q0 = si ? 10000.0 : 1500.0, q1 = si ? 14000.0 : 2000.0;
        Build(si, q0, q1);
        Multipliers(pm, ym);
        const double d = si ? 6.0 : 240.0;
        ASSERT_NO_FATAL_FAILURE(List_And_Read({d}));
        const VuggyModel m = Model(d, q0, q1);
        const ListedCurve& c = curves_[0];
        const double to_listed = si ? 1.0 : 1.0 / 12.0;
        EXPECT_EQ(c.text("Soil Layer Number"), "           2");
        Expect_Value(c, "Depth of top of Layer 2 below pile head", top_ * to_listed, 3);
        Expect_Value(c, "Depth of p-y curve below pile head", d * to_listed, 3);
        Expect_Value(c, "Depth of p-y curve below ground surface", d * to_listed, 3);
        Expect_Value(c, "Pile diameter", si ? 600.0 : 24.0, 3);
        EXPECT_EQ(c.text("Pile diameter").substr(12), si ? " mm" : " in");
        Expect_Value(c, "Uniaxial compressive strength", m.q, 3);
        EXPECT_EQ(c.text("Uniaxial compressive strength").substr(12), si ? " kPa" : " psi");
        Expect_Value(c, "p-multiplier", pm, 5);
        Expect_Value(c, "y-multiplier", ym, 5);
        EXPECT_EQ(records_[0].line7_label,
                  std::string("Line 7:  Vuggy limestone p-y curve depth ") + (si ? "(m)" : "(in)") +
                      ", no. p-y points on curve no. 1");
        // The printed curve ends at the ultimate resistance b s_u.
        Expect_Points(
            c, records_[0], m.points(), [&](double y) { return m.p(y); }, pm, ym,
            si ? "y(m),  p(kN/m),  for vuggy limestone rock"
               : "y(in), p(lb/in), for vuggy limestone rock");
        EXPECT_NEAR(c.p[16], pm * b_ * m.su(), 1e-3);

        // Analysis mode on the three branches and at zero deflection; soil movement and the
        // node load are left alone by this criterion.
        const int32_t n = Node_At(d);
        Options.b_UseSoilMovement_ONE = true;
        const double ys[] = {0.0, 0.5 * m.y1(), 0.5 * (m.y1() + m.y2()), 1.5 * m.y2()};
        for (int k = 0; k < 4; ++k) {
            Nodes.Deflection_at_Node(n + k) = ym * ys[k];
            Nodes.SoilMovement_at_Node(n + k) = 0.3 * ym * ys[k];
            Nodes.Load_at_Node(n + k) = -7.0;
        }
        PYState.i_First_Node = n;
        PYState.i_Last_Node = n + 3;
        Compute_PY_Vuggy_Limestone(2);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const VuggyModel mk = Model(Nodes.Vert_Depth_at_Node(n + k), q0, q1);
            const double expected = k == 0 ? 2000.0 * mk.su() / ym : pm * mk.p(ys[k]) / ys[k] / ym;
            EXPECT_NEAR(Nodes.Es_at_Node(n + k), expected, 1e-9 * expected);
            EXPECT_EQ(Nodes.Load_at_Node(n + k), -7.0);
        }
    }
}

TEST_F(Vuggy, EdgeCases) {
    struct Strength {
        bool si;
        double q;
        bool at_top;
        bool warned;
    };
    // The bounds of the field tests: 1,000 to 2,500 psi, 6,894.76 to 17,236.89 kPa.
    const Strength strengths[] = {{false, 2600.0, false, true}, {false, 2400.0, false, false},
                                  {false, 900.0, false, true},  {false, 900.0, true, false},
                                  {true, 17300.0, false, true}, {true, 17000.0, false, false},
                                  {true, 6800.0, false, true},  {true, 7000.0, false, false}};
    for (const Strength& s : strengths) {
        SCOPED_TRACE(std::to_string(s.q) + (s.at_top ? " at the top" : ""));
        SetUp();
        Build(s.si, s.q, s.q);
        PYState.i_First_Node = PYState.i_Last_Node = Node_At(top_ + (s.at_top ? 0.0 : 0.5 * top_));
        Compute_PY_Vuggy_Limestone(2);
        EXPECT_EQ(Warnings(-308), s.warned ? 1 : 0);
    }

    // Just beyond 0.0024 b the resistance drops to the residual 0.5 gamma b z; a zero
    // deflection keeps 2000 s_u / ym whatever the p-multiplier.
    SetUp();
    Build(false, 2000.0, 2000.0);
    Multipliers(0.5, 2.0);
    const int32_t n = Node_At(240.0);
    const VuggyModel m = Model(240.0, 2000.0, 2000.0);
    Nodes.Deflection_at_Node(n) = 2.0 * m.y2() * 1.001;
    Nodes.Deflection_at_Node(n + 1) = 0.0;
    PYState.i_First_Node = n;
    PYState.i_Last_Node = n + 1;
    Compute_PY_Vuggy_Limestone(2);
    const double residual = 0.5 * m.gamma * 24.0 * 240.0;
    const double Es = 0.5 * residual / (m.y2() * 1.001) / 2.0;
    EXPECT_NEAR(Nodes.Es_at_Node(n), Es, 1e-9 * Es);
    EXPECT_LT(Nodes.Es_at_Node(n), 0.01 * 0.5 * 24.0 * 1000.0 / m.y2());
    EXPECT_EQ(Nodes.Es_at_Node(n + 1), 2000.0 * 1000.0 / 2.0);
}

TEST_F(Vuggy, ZeroStrengthAtTheTopIsAZeroCurveAndInsideInputError93) {
    Build(false, 0.0, 2000.0);
    Range_Of_Layer(2);
    const int32_t top = PYState.i_First_Node;
    ASSERT_EQ(Nodes.Vert_Depth_at_Node(top), 120.0);
    // Soft clay over rock on the interface: (2 c_clay + q_rock) / 2; a clay of no strength.
    Column(SoilProfile.CohesionOrQu, 1, 0.0, 0.0);
    Compute_PY_Vuggy_Limestone(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(top), 0.0);
    EXPECT_GT(Nodes.Es_at_Node(top + 1), 0.0);
    List_With_Routine(Compute_PY_Vuggy_Limestone, 2, 120.0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    for (double p : curves[0].p) EXPECT_EQ(p, 0.0);

    SetUp();
    Build(false, -100.0, 2000.0);
    Column(SoilProfile.CohesionOrQu, 1, 0.0, 0.0);
    Nodes.Es_at_Node(23) = -1.0;
    Range_Of_Layer(2);
    Compute_PY_Vuggy_Limestone(2);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
    EXPECT_EQ(Nodes.Es_at_Node(23), -1.0); // the routine stopped at the node before
    EXPECT_NE(report().find("of the uniaxial compressive strength of vuggy-limestone layer 2 in "
                            "SOIL LAYERS"),
              std::string::npos);
}

} // namespace
} // namespace tarvo::soiltest

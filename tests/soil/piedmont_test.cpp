// Piedmont residual soil: the listed curve and the secant moduli of each field test against an
// independent evaluation in both unit systems, and its edge cases.
#include <cmath>
#include <string>
#include <vector>

#include "soil/rock_fixture.h"

namespace tarvo::soiltest {
namespace {

struct PiedmontModel {
    double k, b;
    double y1() const { return 0.001 * b; }
    double y2() const { return 0.0375 * b; }
    double pu() const { return 0.00811202840151955 * k * b * b; }
    double p(double y) const {
        if (y < y1()) return k * b * y;
        if (y < y2()) return k * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
        return pu();
    }
    std::vector<double> points() const {
        std::vector<double> y = {0.0};
        for (int j = 0; j <= 13; ++j) y.push_back(y1() + j * (y2() - y1()) / 14.0);
        y.push_back(y2());
        y.push_back(1.05 * y2());
        return y;
    }
};

class Piedmont : public RockTest {
  protected:
    // One Piedmont layer from the ground at the head to the tip, test `code` with values v0 at
    // the top and v1 at the bottom.
    void Build(bool si, int32_t code, double v0, double v1) {
        Units(si ? IUNITS_SI : IUNITS_USCS);
        b_ = si ? 0.6 : 24.0;
        L_ = si ? 15.0 : 600.0;
        Pile(b_, L_);
        Profile({{kPiedmontCode, 0.0, L_}});
        auto& SP = SoilProfile;
        SP.i_FieldTestType(1) = code;
        Array1<double, kMaxPropertyPoints>* columns[] = {
            &SP.SPT_N, &SP.ConeTipQc, &SP.DilatometerModulus, &SP.PressuremeterModulus};
        if (code >= 1 && code <= 4) Column(*columns[code - 1], 1, v0, v1);
        Nodes_Of_Pile(100);
    }
    double b_ = 0, L_ = 0;
};

TEST_F(Piedmont, EachFieldTestGivesItsCurveAndModuli) {
    struct Case {
        bool si;
        int32_t code;
        double v0, v1;
        double factor; // k per unit of the test value
        const char* test;
        const char* value_label;
        const char* value_unit;
    };
    const double psi = 6.894757293168, inch = 0.0254;
    const Case cases[] = {
        {false, 1, 10.0, 40.0, 22.0, "Standard Penetration Test", "SPT  N60-value", " blows/ft"},
        {false, 2, 500.0, 1500.0, 0.118 * psi, "Cone Penetration Test", "CPT qc", " psi"},
        {false, 3, 2000.0, 6000.0, 0.076, "Dilatometer Test", "DMT Edmt", " psi"},
        {false, 4, 1000.0, 3000.0, 0.235, "Pressuremeter Test", "DMT Epmt", " psi"},
        {true, 1, 10.0, 40.0, 22.0 * psi / inch, "Standard Penetration Test", "SPT  N60-value",
         " blows/0.3 m"},
        {true, 2, 3500.0, 10000.0, 0.118 * psi / inch, "Cone Penetration Test", "CPT qc", " kPa"},
        {true, 3, 14000.0, 41000.0, 0.076 / inch, "Dilatometer Test", "DMT Edmt", " kPa"},
        {true, 4, 7000.0, 21000.0, 0.235 / inch, "Pressuremeter Test", "DMT Epmt", " kPa"},
    };
    const double pm = 0.6, ym = 1.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.test) + (c.si ? ", SI" : ", US customary"));
        SetUp();
        Build(c.si, c.code, c.v0, c.v1);
        Multipliers(pm, ym);
        const double d = c.si ? 5.1 : 204.0; // node 35
        const double V = c.v0 + (c.v1 - c.v0) * 0.34;
        const PiedmontModel m{c.factor * V, b_};
        ASSERT_NO_FATAL_FAILURE(List_And_Read({d}));
        const ListedCurve& l = curves_[0];
        EXPECT_EQ(l.text("Soil Layer Number"), "         1");
        Expect_Value(l, "Depth of p-y curve below ground surface", c.si ? d : d / 12.0, 3);
        Expect_Value(l, "Pile diameter", c.si ? 600.0 : 24.0, 3);
        EXPECT_EQ(l.text("Type of Field Test"), c.test);
        Expect_Value(l, c.value_label, V, 3);
        EXPECT_EQ(l.text(c.value_label).substr(12), c.value_unit);
        // The stored SI factors are rounded: the listed k agrees to their digits.
        EXPECT_NEAR(l.value("Initial p-y Modulus from Field Tests"), m.k, 5e-4 + 1e-9 * m.k);
        EXPECT_EQ(l.text("Initial p-y Modulus from Field Tests").substr(12),
                  c.si ? " kPa/m" : " psi/in");
        Expect_Value(l, "p-multiplier", pm, 5);
        Expect_Value(l, "y-multiplier", ym, 5);
        EXPECT_EQ(records_[0].line7_label,
                  std::string("Line 7:  Piedmont residual p-y curve depth ") +
                      (c.si ? "(m)" : "(in)") + ", no. p-y points on curve no. 1");
        Expect_Points(
            l, records_[0], m.points(), [&](double y) { return m.p(y); }, pm, ym,
            c.si ? "y(m),  p(kN/m),  for Piedmont residual soil"
                 : "y(in), p(lb/in), for Piedmont residual soil");

        // Analysis mode on the three branches, beyond the listed curve and at zero
        // deflection; the deflection is taken relative to the moving soil, whose load is not
        // rebuilt.
        const int32_t n = Node_At(d);
        ASSERT_NEAR(Nodes.Vert_Depth_at_Node(n), d, 1e-9);
        Options.b_UseSoilMovement_ONE = true;
        const double ys[] = {0.0, 0.5 * m.y1(), 0.5 * (m.y1() + m.y2()), 3.0 * m.y2()};
        for (int k = 0; k < 4; ++k) {
            Nodes.Deflection_at_Node(n) = ym * ys[k] + 0.001;
            Nodes.SoilMovement_at_Node(n) = 0.001;
            Nodes.Load_at_Node(n) = -7.0;
            PYState.i_First_Node = PYState.i_Last_Node = n;
            Compute_PY_Piedmont_Residual(1);
            ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
            const double y = std::fabs(ym * ys[k] + 0.001 - 0.001) / ym;
            const double Es = k == 0 ? m.k * b_ / ym : pm / ym * m.p(y) / y;
            EXPECT_NEAR(Nodes.Es_at_Node(n), Es, 1e-6 * Es) << k;
            EXPECT_EQ(Nodes.Load_at_Node(n), -7.0);
        }
    }
}

TEST_F(Piedmont, EdgeCases) {
    // N = 20 in US units: k = 440 pci; with b = 24 in, K_0 = 10560 and
    // p_u = 0.00811202840151955 x 440 x 576.
    Build(false, 1, 20.0, 20.0);
    const int32_t n = Node_At(300.0);
    const double y1 = 0.024, y2 = 0.9, pu = 0.00811202840151955 * 440.0 * 576.0;
    const double ys[] = {0.0, y1, 1.05 * y2, 4.0 * y2};
    const double Es[] = {10560.0, 10560.0, pu / (1.05 * y2), pu / (4.0 * y2)};
    for (int k = 0; k < 4; ++k) {
        Nodes.Deflection_at_Node(n) = ys[k];
        PYState.i_First_Node = PYState.i_Last_Node = n;
        Compute_PY_Piedmont_Residual(1);
        // At y_1 the logarithmic branch equals K_0 y_1 (its logarithm is 0).
        EXPECT_NEAR(Nodes.Es_at_Node(n), Es[k], 1e-9 * Es[k]) << k;
    }
    // A zero deflection stores K_0 / ym, without the p-multiplier.
    Multipliers(0.5, 2.0);
    Nodes.Deflection_at_Node(n) = 0.0;
    Compute_PY_Piedmont_Residual(1);
    EXPECT_EQ(Nodes.Es_at_Node(n), 10560.0 / 2.0);

    // The same layer in SI units: k = 20 x 151.684660449696 / 0.0254 kN/m3.
    SetUp();
    Build(true, 1, 20.0, 20.0);
    List_Curves({5.0});
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 1u);
    Expect_Value(curves[0], "Initial p-y Modulus from Field Tests",
                 20.0 * 151.684660449696 / 0.0254, 3);

    // A layer of no thickness takes the test value of its top point.
    SetUp();
    Build(false, 1, 20.0, 50.0);
    SoilProfile.XSoilPoint(2) = SoilProfile.XSoilPoint(1);
    PYState.i_First_Node = PYState.i_Last_Node = Node_At(300.0);
    Nodes.Deflection_at_Node(PYState.i_First_Node) = 0.0;
    Compute_PY_Piedmont_Residual(1);
    EXPECT_EQ(Nodes.Es_at_Node(PYState.i_First_Node), 10560.0);
}

} // namespace
} // namespace tarvo::soiltest

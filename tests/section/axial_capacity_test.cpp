// Axial capacities: the rectangular example worked by hand with its report lines, the
// compression and tension capacities of the casing and core kinds (void and filled core),
// the steel kinds' two lines, and a kind without a formula.
#include <cmath>
#include <string>
#include <vector>

#include "section/axial_capacity.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

class AxialCapacity : public SectionFiles {
  protected:
    void SetUp() override {
        SectionFiles::SetUp();
        us_section_words();
        auto& w = SectionWork;
        w.i_BarLaw = 2;
        w.rd_fc = 4.0;
        w.rd_fy = 60.0;
        w.rd_Es = 29000.0;
    }
    static void bars(int32_t n, double area) {
        SectionWork.NumBars = n;
        for (int32_t i = 1; i <= n; ++i) SectionWork.Bar_Area(i) = area;
    }
    static void run() {
        Compute_Axial_Structural_Capacity();
        Compute_Axial_Tensile_Capacity();
    }
};

// 12 in x 12 in, f'c 4000 psi, 4 bars of 0.79 in2, fy 60 ksi: Pn = 0.85(4)(144 - 3.16) +
// 60(3.16) = 668.456 kips; Ec = 57 sqrt(4000) = 3604.997 ksi; ft = -0.474342 ksi;
// eps_cr = -(1 - sqrt(1 - 0.474342/4)) 1.7(4)/3604.997 = -1.15370e-4;
// Tcr = eps_cr (29000(3.16) + 3604.997(140.84)) = -69.149 kips; Tn = -60(3.16).
TEST_F(AxialCapacity, RectangularExampleByHand) {
    auto& w = SectionWork;
    w.i_SectionKind = 1;
    w.rd_SecDepth = w.rd_SecWidth = 12.0;
    bars(4, 0.79);
    run();
    EXPECT_NEAR(w.rd_AxialCompCapacity, 668.456, 1e-9);
    EXPECT_NEAR(w.rd_Ec, 3604.9965, 1e-4);
    EXPECT_NEAR(w.rd_ft, -0.474342, 1e-6);
    EXPECT_NEAR(w.rd_eps0, 0.00188627, 1e-8);
    EXPECT_NEAR(w.rd_eps_cr, -1.153703e-4, 1e-9);
    EXPECT_NEAR(w.rd_CrackingLoad, -69.14924, 1e-4);
    EXPECT_NEAR(w.rd_AxialTensCapacity, -189.6, 1e-9);
    EXPECT_NEAR(w.rd_TotalBarArea, 3.16, 1e-12);
    EXPECT_NEAR(w.rd_NetConcreteArea, 140.84, 1e-12);
    const std::string col56(55 - 51, ' ');
    EXPECT_EQ(report(), (std::vector<std::string>{
                            "", "Axial Structural Capacities:", "----------------------------", "",
                            "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As" + col56 +
                                "=      668.456 kips    ",
                            "Tensile Load for Cracking of Concrete" + std::string(18, ' ') +
                                "=      -69.149 kips    ",
                            "Nominal Axial Tensile Capacity" + std::string(25, ' ') +
                                "=     -189.600 kips    ",
                            "", ""}));
}

// Shaft 36 in with a 0.5 in casing (36 ksi), 8 bars of 1 in2, core steel 10 in2 (50 ksi) of a
// 12 in pipe: a void core takes its whole circle out of the concrete, a filled one only its
// steel; an H core is taken out as steel.
TEST_F(AxialCapacity, CasingAndCoreKinds) {
    struct Case {
        int32_t kind;
        bool filled;
        double Pn, Ac, Tn;
    };
    for (const Case& c : {Case{6, false, 5731.461056, 954.1127502, -2487.477706},
                          Case{7, true, 6197.461056, 944.1127502, -2987.477706},
                          Case{7, false, 5846.930115, 841.0154146, -2987.477706},
                          Case{14, false, 6197.461056, 944.1127502, -2987.477706},
                          Case{15, false, 6197.461056, 944.1127502, -2987.477706}}) {
        auto& w = SectionWork;
        w.i_SectionKind = c.kind;
        w.rd_SecDepth = 36.0;
        w.rd_CasingThickness = 0.5;
        w.rd_Casing_fy = 36.0;
        w.rd_Casing_E = 29000.0;
        w.rd_SteelArea = c.kind == 6 ? 0.0 : 10.0;
        w.rd_Core_fy = 50.0;
        w.rd_Core_E = 29000.0;
        w.rd_InnerDiameter = 12.0;
        w.b_CoreFilled = c.filled;
        bars(8, 1.0);
        run();
        EXPECT_NEAR(w.rd_AxialCompCapacity, c.Pn, 1e-5) << c.kind << c.filled;
        EXPECT_NEAR(w.rd_AxialTensCapacity, c.Tn, 1e-5) << c.kind;
        EXPECT_NEAR(w.rd_NetConcreteArea, c.Ac, 1e-6) << c.kind << c.filled;
    }
}

// Steel pipe: Pn = Tn = A fy; only the "Fy As" and the tensile capacity lines; no bar area.
TEST_F(AxialCapacity, SteelKindsWriteTheirTwoLines) {
    for (int32_t kind : {9, 16, 17}) {
        SetUp();
        auto& w = SectionWork;
        w.i_SectionKind = kind;
        w.rd_fc = 0.0;
        w.rd_SteelArea = 10.0;
        w.rd_Casing_fy = 36.0;
        bars(3, 1.0); // left by an earlier section: not part of a steel section
        run();
        EXPECT_DOUBLE_EQ(w.rd_AxialCompCapacity, 360.0) << kind;
        EXPECT_DOUBLE_EQ(w.rd_AxialTensCapacity, -360.0) << kind;
        EXPECT_EQ(w.rd_TotalBarArea, 0.0) << kind;
        EXPECT_EQ(w.rd_Ec, 0.0) << kind; // no concrete: no constants, nothing divided by 0
        EXPECT_EQ(w.rd_eps0, 0.0) << kind;
        const auto r = report();
        ASSERT_EQ(r.size(), 8u) << kind;
        EXPECT_EQ(r[4].substr(0, 38), "Nom. Axial Structural Capacity = Fy As") << kind;
        EXPECT_EQ(r[4].substr(55), "=      360.000 kips    ") << kind;
        EXPECT_EQ(r[5].substr(0, 30), "Nominal Axial Tensile Capacity") << kind;
        EXPECT_EQ(r[5].substr(55), "=     -360.000 kips    ") << kind;
    }
}

// A kind without a formula (a hollow square, or a round section without reinforcing bars)
// writes the heading and keeps the earlier capacities.
TEST_F(AxialCapacity, KindWithoutFormulaWritesOnlyTheHeading) {
    for (auto [kind, law] : {std::pair{2, 2}, std::pair{3, 5}}) {
        SetUp();
        auto& w = SectionWork;
        w.i_SectionKind = kind;
        w.i_BarLaw = law;
        w.rd_SecDepth = 12.0;
        w.rd_AxialCompCapacity = 7.0;
        w.rd_AxialTensCapacity = -7.0;
        bars(4, 1.0);
        run();
        EXPECT_EQ(w.rd_AxialCompCapacity, 7.0);
        EXPECT_EQ(w.rd_AxialTensCapacity, -7.0);
        EXPECT_EQ(report(), (std::vector<std::string>{"", "Axial Structural Capacities:",
                                                      "----------------------------", ""}));
    }
}

// SI constants: sqrt(0.145037738 f'c) with f'c in kPa gives Ec 393001.17 times it and ft
// -51.7107 times it; the strains equal those of the same concrete in ksi.
TEST_F(AxialCapacity, SiConcreteConstantsMatchUsStrains) {
    auto& w = SectionWork;
    w.i_SectionKind = 1;
    w.rd_SecDepth = w.rd_SecWidth = 0.3;
    bars(4, 5.0e-4);
    run();
    const double us_eps0 = w.rd_eps0, us_epscr = w.rd_eps_cr;
    SetUp();
    Options.IUNITS = IUNITS_SI;
    w.i_SecUnits = IUNITS_SI;
    w.i_SectionKind = 1;
    w.rd_SecDepth = w.rd_SecWidth = 0.3;
    w.rd_fc = 4.0 * 6894.757291;
    bars(4, 5.0e-4);
    run();
    EXPECT_NEAR(w.rd_Ec, 3604.9965 * 6894.757, 2.0);
    EXPECT_NEAR(w.rd_eps0, us_eps0, 1e-9);
    EXPECT_NEAR(w.rd_eps_cr, us_epscr, 1e-10);
}

} // namespace
} // namespace tarvo::test

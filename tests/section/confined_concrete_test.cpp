// Confined concrete worked by hand (a spiral shaft, the same shaft with hoops, a hooped
// rectangular pile), its edge cases and report lines; and Input Data Error 93 for concrete and
// confinement data the analysis cannot use.
#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "output/number_fields.h"
#include "section/confined_concrete.h"
#include "section/material_checks.h"
#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

class ConfinedConcrete : public SectionModel {
  protected:
    void SetUp() override {
        SectionModel::SetUp();
        UnitLabels.UnitLabel_Stress = "psi ";
        W().UnitLabel_SecStress = "ksi     ";
    }

  public:
    // A confined drilled shaft: D 36 in, cover 3 in, f'c 4000 psi, 12 bars of 1 in^2 on a
    // circle; one spiral bar of 0.5 in (0.2 in^2) at 3 in, fyh 60000 psi.
    static PileSection& spiral_shaft() {
        PileSection& s = Sections.PileSections(1);
        s.i_SectionType = 1;
        s.rd_Diameter = 36.0, s.rd_ConcreteCover = 3.0, s.rd_ConcreteFc = 4000.0;
        s.b_CircularRebar = true, s.b_RectangularRebar = false, s.Num_SectionBars = 12,
        s.rd_RebarArea = 1.0;
        s.b_Confined = true, s.i_ConfinementType = 1, s.Num_ConfinementBars = 1;
        s.rd_ConfinementBarDiameter = 0.5, s.rd_ConfinementBarArea = 0.2;
        s.rd_ConfinementSpacing = 3.0, s.rd_ConfinementFy = 60000.0;
        work_bars(12, 1.0);
        return s;
    }

    // A confined rectangular pile 24 x 24 in, cover 2 in, f'c 5000 psi, 16 bars of 0.79 in^2
    // in a rectangular layout; 4 hoop bars of 0.375 in (0.11 in^2) at 4 in, nx = ny = 3.
    static PileSection& hooped_rectangle() {
        PileSection& s = Sections.PileSections(1);
        s.i_SectionType = 0;
        s.rd_SectionWidth = 24.0, s.rd_SectionDepth = 24.0, s.rd_Diameter = 24.0;
        s.rd_ConcreteCover = 2.0, s.rd_ConcreteFc = 5000.0;
        s.b_RectangularRebar = true, s.b_CircularRebar = false, s.Num_SectionBars = 16,
        s.rd_RebarArea = 0.79;
        s.b_Confined = true, s.i_ConfinementType = 0, s.Num_ConfinementBars = 4;
        s.Num_ConfinementLegsX = 3, s.Num_ConfinementLegsY = 3;
        s.rd_ConfinementBarDiameter = 0.375, s.rd_ConfinementBarArea = 0.11;
        s.rd_ConfinementSpacing = 4.0, s.rd_ConfinementFy = 60000.0;
        work_bars(16, 0.79);
        return s;
    }

  protected:
    static void work_bars(int32_t n, double area) {
        W().NumBars = n;
        for (int32_t i = 1; i <= n; ++i) W().Bar_Area(i) = area;
    }

    static std::string line(const std::string& label, double value, const std::string& unit) {
        std::string l = label + std::string(55 - label.size(), ' ') + "=" + " " +
                        Format_Real_Field(value, 12, '.');
        return unit.empty() ? l : l + " " + unit;
    }
};

struct Expected {
    double rho_s, ke, fcc_psi, fl_psi, eps_cc, eps_cu, r;
};

void expect_parameters(const Expected& e) {
    const auto& w = SectionWork;
    EXPECT_NEAR(w.rd_fcc, e.fcc_psi / 1000.0, 1e-12);
    EXPECT_NEAR(w.rd_eps_cc, e.eps_cc, 1e-15);
    EXPECT_NEAR(w.rd_eps_cu, e.eps_cu, 1e-15);
    EXPECT_NEAR(w.rd_r, e.r, 1e-12);
}

// Worked by hand: h = (s - n db)/2; ds = D - 2c + db = 30.5; rho_cc = 12/(pi/4 ds^2) =
// 0.0164245; ke = (1 - h/ds)/(1 - rho_cc) = 0.975031 (spiral); rho_s = 4 n Asp/(ds s) =
// 0.0087432; f'l = 0.5 fyh rho_s ke = 0.255746 ksi; f'cc = 5.54295 ksi; eps_cu = 0.0159248;
// eps_cc = 0.00585737; Ec = 3605.0, Esec = 946.32, r = 1.35594.
TEST_F(ConfinedConcrete, SpiralShaftByHandWithItsReportLines) {
    spiral_shaft();
    Compute_Confined_Concrete();
    const Expected e{0.008743169398907104, 0.9750307689200434,   5542.949958404419,
                     255.7457754544376,    0.005857374896011048, 0.015924762292958645,
                     1.3559364009101489};
    expect_parameters(e);
    EXPECT_DOUBLE_EQ(W().rd_TotalBarArea, 12.0);
    const std::vector<std::string> expected = {line("rho_s", e.rho_s, ""),
                                               line("ke", e.ke, ""),
                                               line("f'cc", e.fcc_psi, "psi"),
                                               line("f'l", e.fl_psi, "psi"),
                                               line("Epsilon cc", e.eps_cc, ""),
                                               line("Epsilon cu", e.eps_cu, ""),
                                               line("r", e.r, "")};
    EXPECT_EQ(report(), expected);
}

TEST_F(ConfinedConcrete, HoopsGiveTheSquaredSpacingFactor) {
    spiral_shaft().i_ConfinementType = 0;
    Compute_Confined_Concrete();
    // ke = (1 - h/ds)^2/(1 - rho_cc) = 0.935070: a smaller f'cc than the spiral's 5.54295.
    expect_parameters({0.008743169398907104, 0.9350704915052874, 5487.26167046513,
                       245.26439121450164, 0.005718154176162825, 0.016045782509609176,
                       1.36275424369473});
}

// Rectangular confinement: bc = dc = 24 - 4 + 0.375; A = 2 (nx + ny)/(6 nx ny) = 2/9;
// rho_cc = As/(bc dc); ke = (1 - A)(1 - h/bc)(1 - h/dc)/(1 - rho_cc) = 0.706792;
// rho_s = n Asp (nx/bc + ny/dc)/s = 0.0323926.
TEST_F(ConfinedConcrete, HoopedRectangleByHand) {
    hooped_rectangle();
    Compute_Confined_Concrete();
    expect_parameters({0.03239263803680982, 0.7067923807571728, 8651.931238466947, 686.846092711265,
                       0.009303862476933895, 0.03230447177729472, 1.299921003008169});
    const auto lines = report();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], line("ke", 0.7067923807571728, ""));
}

TEST_F(ConfinedConcrete, EdgeCases) {
    // No confinement steel: no lateral pressure, f'cc = f'c, eps_cc = 0.002, eps_cu = 0.004.
    spiral_shaft().rd_ConfinementBarArea = 0.0;
    Compute_Confined_Concrete();
    EXPECT_NEAR(W().rd_fcc, 4.0, 1e-14);
    EXPECT_NEAR(W().rd_eps_cc, 0.002, 1e-17);
    EXPECT_DOUBLE_EQ(W().rd_eps_cu, 0.004);

    // nx = ny = 2 gives A = 1/3: with sets touching (h = 0) and no bars, ke = 2/3.
    PileSection& r = hooped_rectangle();
    r.Num_ConfinementLegsX = 2, r.Num_ConfinementLegsY = 2;
    r.rd_ConfinementSpacing = 4.0 * 0.375;
    const ConfinementParameters p = fn_Confinement_Of(r, 0.0);
    EXPECT_NEAR(p.ke, 2.0 / 3.0, 1e-15);

    // Strain hardening: the given strain at ultimate stress replaces 0.09, and the three
    // values are copied for the bar law.
    PileSection& s = spiral_shaft();
    s.b_StrainHardening = true;
    s.StrainHardeningParam(1) = 1.4, s.StrainHardeningParam(2) = 0.01,
    s.StrainHardeningParam(3) = 0.12;
    Compute_Confined_Concrete();
    EXPECT_NEAR(W().rd_eps_cu, 0.004 + (0.015924762292958645 - 0.004) * 0.12 / 0.09, 1e-15);
    EXPECT_TRUE(W().b_StrainHardeningOn);
    EXPECT_EQ(W().rd_fsu_ratio, 1.4);
    EXPECT_EQ(W().rd_eps_sh, 0.01);
    EXPECT_EQ(W().rd_eps_su, 0.12);
}

TEST_F(ConfinedConcrete, SiRunPrintsKpa) {
    Options.IUNITS = IUNITS_SI;
    W().UnitLabel_SecStress = "kPa     ";
    PileSection& s = spiral_shaft(); // the same shaft in metres and kPa
    s.rd_Diameter = 0.9144, s.rd_ConcreteCover = 0.0762, s.rd_ConfinementBarDiameter = 0.0127;
    s.rd_ConfinementSpacing = 0.0762, s.rd_ConfinementBarArea = 0.2 * 0.0254 * 0.0254;
    s.rd_ConcreteFc = 4.0 * 6894.757291, s.rd_ConfinementFy = 60.0 * 6894.757291;
    work_bars(12, 0.0254 * 0.0254);
    Compute_Confined_Concrete();
    EXPECT_NEAR(W().rd_fcc, 5.542949958404419 * 6894.757291, 1e-8);
    EXPECT_NEAR(W().rd_r, 1.3559364009101489, 1e-7); // Ec of the SI formula: 5 digits alike
    EXPECT_EQ(report()[2], line("f'cc", W().rd_fcc, "kPa"));
}

class SectionDataChecks : public ConfinedConcrete {};

struct CheckCase {
    const char* what;
    void (*make)();
    const char* item; // the item named by the Problem line, or nullptr when usable
    double value;     // the value it quotes
};

constexpr const char* kCounts = " (read only with \"Rebar in Rectangular Layout\"; bars given "
                                "with \"Rebar in circle\" need no counts)";

const CheckCase kCheckCases[] = {
    {"spiral shaft", [] { ConfinedConcrete::spiral_shaft(); }, nullptr, 0.0},
    {"hooped rectangle", [] { ConfinedConcrete::hooped_rectangle(); }, nullptr, 0.0},
    {"rectangle with bars in a circle",
     [] {
         PileSection& s = ConfinedConcrete::hooped_rectangle();
         s.b_RectangularRebar = false, s.b_CircularRebar = true;
         s.Num_ConfinementLegsX = 0, s.Num_ConfinementLegsY = 0;
     },
     nullptr, 0.0},
    {"steel pipe without concrete",
     [] {
         PileSection& s = Sections.PileSections(1);
         s.i_SectionType = 4, s.rd_ConcreteFc = 0.0;
     },
     nullptr, 0.0},
    {"f'c of 0", [] { ConfinedConcrete::spiral_shaft().rd_ConcreteFc = 0.0; },
     "the compressive strength of concrete f'c", 0.0},
    {"negative f'c of a prestressed pile",
     [] {
         PileSection& s = Sections.PileSections(1);
         s.i_SectionType = 5, s.rd_ConcreteFc = -5000.0;
     },
     "the compressive strength of concrete f'c", -5000.0},
    {"no spacing", [] { ConfinedConcrete::spiral_shaft().rd_ConfinementSpacing = 0.0; },
     "the spacing of the confinement bars", 0.0},
    {"cover beyond the radius", [] { ConfinedConcrete::spiral_shaft().rd_ConcreteCover = 18.5; },
     "the confined core diameter ds = D - 2 x cover + db", 36.0 - 37.0 + 0.5},
    {"no core width", [] { ConfinedConcrete::hooped_rectangle().rd_SectionWidth = 3.0; },
     "the confined core width bc = B - 2 x cover + db", 3.0 - 4.0 + 0.375},
    {"no core depth", [] { ConfinedConcrete::hooped_rectangle().rd_SectionDepth = 3.625; },
     "the confined core depth dc = D - 2 x cover + db", 0.0},
    {"steel over the core", [] { ConfinedConcrete::hooped_rectangle().rd_RebarArea = 30.0; },
     "the ratio rho_cc of longitudinal steel to the confined core", 480.0 / (20.375 * 20.375)},
    {"Ec below the secant modulus", // Esec = f'c / 0.002 without confinement steel
     [] {
         PileSection& s = ConfinedConcrete::spiral_shaft();
         s.rd_ConcreteFc = 13000.0, s.rd_ConfinementBarArea = 0.0;
     },
     "the secant modulus f'cc/Epsilon cc of confined concrete (it must be positive and below "
     "Ec = 6499.)",
     6500.0},
    {"nx of 0", [] { ConfinedConcrete::hooped_rectangle().Num_ConfinementLegsX = 0; },
     "nx, the number of confinement bars across the width", 0.0},
    {"ny of 0", [] { ConfinedConcrete::hooped_rectangle().Num_ConfinementLegsY = 0; },
     "ny, the number of confinement bars across the depth", 0.0},
    {"manual bars (counts left from earlier input)",
     [] { ConfinedConcrete::hooped_rectangle().b_RectangularRebar = false; },
     "nx, the number of confinement bars across the width", 3.0},
    {"no bars",
     [] {
         PileSection& s = ConfinedConcrete::hooped_rectangle();
         s.b_RectangularRebar = false, s.Num_SectionBars = 0;
         s.Num_ConfinementLegsX = 0, s.Num_ConfinementLegsY = 0;
     },
     "nx, the number of confinement bars across the width", 0.0},
};

TEST_F(SectionDataChecks, UnusableConcreteAndConfinementAreInputDataError93) {
    for (const CheckCase& c : kCheckCases) {
        SetUp(); // fresh areas and files for every case
        c.make();
        const bool usable = fn_Section_Data_Usable();
        const auto lines = report();
        if (c.item == nullptr) {
            EXPECT_TRUE(usable) << c.what;
            EXPECT_EQ(tarvo::Run.i_Error_Code, 0) << c.what;
            EXPECT_TRUE(lines.empty()) << c.what;
            continue;
        }
        std::string item = c.item;
        if (item.starts_with("nx") || item.starts_with("ny")) item += kCounts;
        const std::string problem = "Problem:  The value " +
                                    std::string(trim(Format_Real_Field(c.value, 16, '.'))) +
                                    " of " + item + " of section 1 in SECTIONS";
        EXPECT_FALSE(usable) << c.what;
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193) << c.what;
        ASSERT_GE(lines.size(), 4u) << c.what;
        EXPECT_EQ(lines[1], "**** Input Data Error No. 93 ****") << c.what;
        EXPECT_EQ(lines[3], problem) << c.what;
    }
}

// The concrete constants refuse a law-2 concrete without a positive f'c rather than divide
// by it.
TEST_F(SectionDataChecks, ConcreteConstantsRefuseNoStrength) {
    Sections.PileSections(1).rd_ConcreteFc = 0.0;
    W().rd_fc = 0.0;
    W().rd_Ec = 123.0;
    Compute_Concrete_Constants(2);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
    EXPECT_EQ(W().rd_Ec, 123.0);
}

} // namespace
} // namespace tarvo::test

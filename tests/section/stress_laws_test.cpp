// The stress-strain laws at their breakpoints, with the concrete constants of f'c = 4 ksi,
// in a US customary and an SI run; the section-state flags as the laws set and clear them.
#include <cmath>

#include "section/stress_laws.h"
#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

constexpr double kKpaPerKsi = 6894.757291;

// Constants of f'c = 4 ksi with reinforcing bars: Ec = 57000 sqrt(4000) psi, ft = -7.5
// sqrt(4000) psi, eps0 = 1.7 f'c / Ec, eps_cr where the mirrored parabola reaches ft.
constexpr double kEc = 3604.9965325919525;
constexpr double kFt = -0.4743416490252569;
constexpr double kEps0 = 0.0018862708850127174;
constexpr double kEpsCr = -0.00011537031245258208;

// Confined spiral shaft worked by hand (see the confined-concrete tests): f'cc, eps_cc, r,
// eps_cu; bar strain hardening fsu/fy = 1.5 from 0.008 to 0.1.
constexpr double kFcc = 5.542949958404419, kEpsCc = 0.005857374896011048;
constexpr double kR = 1.3559364009101489, kEpsCu = 0.015924762292958645;

class StressLaws : public SectionModel {
  protected:
    // Section constants of a run in `units`; stresses in kPa for SI (scale 6894.757291).
    void constants(int32_t units) {
        Options.IUNITS = units;
        const double k = scale();
        auto& w = W();
        w.rd_fc = 4.0 * k, w.rd_fy = 60.0 * k, w.rd_Es = 29000.0 * k, w.i_BarLaw = 2;
        w.i_ConcreteLaw = 2, w.i_InnerConcreteLaw = 2;
        Compute_Concrete_Constants(2);
        w.rd_fcc = kFcc * k, w.rd_eps_cc = kEpsCc, w.rd_r = kR, w.rd_eps_cu = kEpsCu;
        w.rd_fsu_ratio = 1.5, w.rd_eps_sh = 0.008, w.rd_eps_su = 0.1;
        w.rd_Casing_E = 29000.0 * k, w.rd_Casing_fy = 36.0 * k;
        w.rd_Core_E = 29000.0 * k, w.rd_Core_fy = 50.0 * k, w.rd_CoreWall = 0.5;
        w.Core_TopSlice = 1, w.Core_BottomSlice = 100, w.HP_TopSlice = 1, w.HP_BottomSlice = 100;
        w.NumBars = 4;
        w.rd_Depth = 36.0;
        Compute_Slice_Strains(0.0, 18.0); // extreme fibre at zero strain: uncracked
    }
    double scale() const { return Options.IUNITS == IUNITS_SI ? kKpaPerKsi : 1.0; }

    // Every slice at strain eps, the flags cleared, then the law: the stress of slice 1.
    double stress(void (*law)(), const SliceArray& out, double eps) {
        auto& w = W();
        w.SliceStrain.fill(eps);
        w.b_ConcreteCracked = w.b_SteelYielded = w.b_SteelStressLimit = w.b_AllTension = false;
        law();
        return out(1);
    }
};

struct LawCase {
    const char* what;
    void (*law)();
    SliceArray SectionWorkArea::*out;
    int32_t bar_law; // i_BarLaw for the bar laws, else 2
    bool hardening;  // b_StrainHardeningOn
    double eps;      // slice strain
    double ksi;      // expected stress in ksi
    bool cracked, yielded, over_limit;
    bool fixed = false; // the small stress of crushed concrete: 0.001 in either unit system
};

const LawCase kLawCases[] = {
    // Concrete law 2.
    {"concrete at eps0", Compute_Concrete_Stress, &SectionWorkArea::ConcreteStress, 2, false, kEps0,
     4.0, false, false, false},
    {"concrete at eps0/2", Compute_Concrete_Stress, &SectionWorkArea::ConcreteStress, 2, false,
     kEps0 / 2, 3.0, false, false, false},
    {"concrete at 0.0038", Compute_Concrete_Stress, &SectionWorkArea::ConcreteStress, 2, false,
     0.0038, 3.4, false, false, false},
    {"concrete past 0.0038", Compute_Concrete_Stress, &SectionWorkArea::ConcreteStress, 2, false,
     0.0038 + 1e-9, 0.001, false, false, false, true},
    {"concrete tension below cracking", Compute_Concrete_Stress, &SectionWorkArea::ConcreteStress,
     2, false, 0.99 * kEpsCr, -0.4697463735107376, false, false, false},
    {"concrete tension past cracking", Compute_Concrete_Stress, &SectionWorkArea::ConcreteStress, 2,
     false, 1.01 * kEpsCr, 0.0, true, false, false},
    {"cover at 0.0038", Compute_Cover_Concrete_Stress, &SectionWorkArea::CoverConcreteStress, 2,
     false, 0.0038, 3.4, false, false, false},
    // Confined core: peak f'cc at eps_cc, the curve, 0.001 past eps_cu, unconfined tension.
    {"confined at eps_cc", Compute_Confined_Concrete_Stress,
     &SectionWorkArea::ConfinedConcreteStress, 2, false, kEpsCc, kFcc, false, false, false},
    {"confined at 0.004", Compute_Confined_Concrete_Stress,
     &SectionWorkArea::ConfinedConcreteStress, 2, false, 0.004, 5.390560652729708, false, false,
     false},
    {"confined at 0.012", Compute_Confined_Concrete_Stress,
     &SectionWorkArea::ConfinedConcreteStress, 2, false, 0.012, 5.131840083525559, false, false,
     false},
    {"confined past eps_cu", Compute_Confined_Concrete_Stress,
     &SectionWorkArea::ConfinedConcreteStress, 2, false, kEpsCu + 1e-9, 0.001, false, false, false,
     true},
    {"confined tension past cracking", Compute_Confined_Concrete_Stress,
     &SectionWorkArea::ConfinedConcreteStress, 2, false, 1.01 * kEpsCr, 0.0, true, false, false},
    // Concrete inside a core: the parabola without the descending line.
    {"core fill at eps0", Compute_Inner_Concrete_Stress, &SectionWorkArea::InnerConcreteStress, 2,
     false, kEps0, 4.0, false, false, false},
    {"core fill past 0.0038", Compute_Inner_Concrete_Stress, &SectionWorkArea::InnerConcreteStress,
     2, false, 0.0039, 0.001, false, false, false, true},
    // Reinforcing bars: elastic to 0.6 fy quietly, then the limit flag, then yield.
    {"bar below the limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 2, false, 0.001, 29.0,
     false, false, false},
    {"bar above the limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 2, false, 0.0015, 43.5,
     false, false, true},
    {"bar yielded", Compute_Bar_Stress, &SectionWorkArea::BarStress, 2, false, 0.0025, 60.0, false,
     true, true},
    {"bar yielded in tension", Compute_Bar_Stress, &SectionWorkArea::BarStress, 2, false, -0.003,
     -60.0, false, true, true},
    // Strands and prestressing bars (no flags).
    {"PCI 250 at its limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 4, false, 0.0076,
     216.6, false, false, false},
    {"PCI 250 past its limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 4, false,
     0.0076 + 1e-12, 250.0 - 0.04 / 0.0012, false, false, false},
    {"PCI 270 at its limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 5, false, 0.0086,
     245.1, false, false, false},
    {"PCI 270 past its limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 5, false,
     0.0086 + 1e-12, 245.0, false, false, false},
    {"PCI 270 at 0.03", Compute_Bar_Stress, &SectionWorkArea::BarStress, 5, false, 0.03,
     270.0 - 0.04 / 0.023, false, false, false},
    {"PCI 270 at -0.03", Compute_Bar_Stress, &SectionWorkArea::BarStress, 5, false, -0.03,
     -(270.0 - 0.04 / 0.023), false, false, false},
    {"PCI 300 at its limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 6, false, 0.0088846,
     28500.0 * 0.0088846, false, false, false},
    {"PCI 300 past its limit", Compute_Bar_Stress, &SectionWorkArea::BarStress, 6, false,
     0.0088846 + 1e-12, 300.0 - 0.0835 / (0.0088846 - 0.0071), false, false, false},
    {"smooth 145 bar elastic", Compute_Bar_Stress, &SectionWorkArea::BarStress, 7, false, 0.004,
     116.0, false, false, false},
    {"smooth 145 bar capped", Compute_Bar_Stress, &SectionWorkArea::BarStress, 7, false, -0.006,
     -145.0, false, false, false},
    {"smooth 160 bar capped", Compute_Bar_Stress, &SectionWorkArea::BarStress, 8, false, 0.006,
     160.0, false, false, false},
    {"deformed 150 bar capped", Compute_Bar_Stress, &SectionWorkArea::BarStress, 9, false, 0.006,
     150.0, false, false, false},
    // Bars of a confined section with strain hardening: plateau, curve, ultimate.
    {"hardening bar elastic", Compute_Confined_Bar_Stress, &SectionWorkArea::BarStress, 2, true,
     0.001, 29.0, false, false, false},
    {"hardening bar at eps_sh", Compute_Confined_Bar_Stress, &SectionWorkArea::BarStress, 2, true,
     0.008, 60.0, false, true, true},
    {"hardening bar on the curve", Compute_Confined_Bar_Stress, &SectionWorkArea::BarStress, 2,
     true, -0.05, -86.07917761011761, false, true, true},
    {"hardening bar at eps_su", Compute_Confined_Bar_Stress, &SectionWorkArea::BarStress, 2, true,
     0.1, 90.0, false, true, true},
    {"hardening bar past eps_su", Compute_Confined_Bar_Stress, &SectionWorkArea::BarStress, 2, true,
     0.2, 90.0, false, true, true},
    // Steel shells and cores: elastic, perfectly plastic.
    {"casing elastic", Compute_Casing_Stress, &SectionWorkArea::CasingStress, 2, false, 0.001, 29.0,
     false, false, false},
    {"casing yielded", Compute_Casing_Stress, &SectionWorkArea::CasingStress, 2, false, -0.002,
     -36.0, false, true, false},
    {"core yielded", Compute_Core_Steel_Stress, &SectionWorkArea::CoreSteelStress, 2, false, 0.002,
     50.0, false, true, false},
    {"H-pile yielded", Compute_HPile_Stress, &SectionWorkArea::CoreSteelStress, 2, false, 0.002,
     50.0, false, true, false},
};

TEST_F(StressLaws, BreakpointsInUsAndSiRuns) {
    for (int32_t units : {IUNITS_USCS, IUNITS_SI}) {
        constants(units);
        const double k = scale();
        // The same strains in both systems: eps0 and eps_cr do not depend on the units.
        EXPECT_NEAR(W().rd_eps0, kEps0, 1e-15 * kEps0);
        EXPECT_NEAR(W().rd_eps_cr, kEpsCr, 1e-12 * std::fabs(kEpsCr));
        EXPECT_NEAR(W().rd_Ec, kEc * k, 1e-12 * kEc * k);
        EXPECT_NEAR(W().rd_ft, kFt * k, 1e-12 * std::fabs(kFt) * k);
        for (const LawCase& c : kLawCases) {
            W().i_BarLaw = c.bar_law;
            W().b_StrainHardeningOn = c.hardening;
            const double s = stress(c.law, W().*c.out, c.eps);
            const double expected = c.fixed ? c.ksi : c.ksi * k;
            EXPECT_NEAR(s, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
                << c.what << (units == IUNITS_SI ? " (SI)" : " (US)");
            EXPECT_EQ(W().b_ConcreteCracked, c.cracked) << c.what;
            EXPECT_EQ(W().b_SteelYielded, c.yielded) << c.what;
            EXPECT_EQ(W().b_SteelStressLimit, c.over_limit) << c.what;
        }
    }
}

TEST_F(StressLaws, ConcreteConstantsOfStrandedSections) {
    auto& w = W();
    w.rd_fc = 4.0, w.rd_fy = 250.0, w.i_BarLaw = 5;
    Compute_Concrete_Constants(2);
    EXPECT_NEAR(w.rd_ft, -0.25298221281347033, 1e-15); // 4 sqrt(f'c) psi for strands
    EXPECT_NEAR(w.rd_SteelStressLimit, 150.0, 1e-12);
    Compute_Concrete_Constants(1); // no concrete: no modulus, the rest untouched
    EXPECT_EQ(w.rd_Ec, 0.0);
    EXPECT_NEAR(w.rd_ft, -0.25298221281347033, 1e-15);
}

// The first slice that cracks ends the tension of every later slice of the same call; the
// slices before it keep theirs. All-tension cracks the first tensile slice.
TEST_F(StressLaws, FirstCrackRuleAndAllTension) {
    constants(IUNITS_USCS);
    auto& w = W();
    for (int32_t i = 1; i <= 100; ++i) w.SliceStrain(i) = -0.00005 * i; // 5th slice > 2|eps_cr|
    w.b_ConcreteCracked = false;
    Compute_Concrete_Stress();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_LT(w.ConcreteStress(2), 0.0); // -0.0001 is within the cracking strain
    EXPECT_EQ(w.ConcreteStress(3), 0.0); // -0.00015 passes it
    EXPECT_EQ(w.ConcreteStress(100), 0.0);

    // A later call starts over from the extreme fibre: uncracked when nothing cracks.
    w.SliceStrain.fill(-0.00005);
    Compute_Concrete_Stress();
    EXPECT_FALSE(w.b_ConcreteCracked);
    EXPECT_LT(w.ConcreteStress(100), 0.0);

    w.b_AllTension = true;
    Compute_Concrete_Stress();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_EQ(w.ConcreteStress(1), 0.0);
    w.b_AllTension = false;

    // An extreme fibre past the cracking strain cracks the section before any slice.
    Compute_Slice_Strains(1e-5, 18.0 - 20.0); // extreme fibre at (-2 - 36) 1e-5
    w.i_Thrust = 1, w.i_CurvePoint = 1;
    w.SliceStrain.fill(-0.00005);
    Compute_Concrete_Stress();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_EQ(w.ConcreteStress(1), 0.0);
    EXPECT_DOUBLE_EQ(w.MC_TensStrain(1, 1), -38.0 * 1e-5);
}

TEST_F(StressLaws, YieldFlagsOfBarsWithoutBarsAndOfHardeningBars) {
    constants(IUNITS_USCS);
    auto& w = W();
    w.NumBars = 0; // still capped, but no bar has yielded
    EXPECT_EQ(stress(Compute_Bar_Stress, w.BarStress, 0.01), 60.0);
    EXPECT_FALSE(w.b_SteelYielded);

    // Hardening bars: the last slice alone decides the yield flag, replacing earlier values.
    w.NumBars = 4, w.b_StrainHardeningOn = true;
    w.SliceStrain.fill(0.02);
    w.SliceStrain(100) = 0.001;
    w.b_SteelYielded = true;
    Compute_Confined_Bar_Stress();
    EXPECT_FALSE(w.b_SteelYielded);
    EXPECT_TRUE(w.b_SteelStressLimit);
}

TEST_F(StressLaws, InnerConcreteHasNoDescendingBranch) {
    constants(IUNITS_USCS);
    auto& w = W();
    w.rd_eps0 = 0.0018; // the parabola turns negative beyond 2 eps0 = 0.0036
    EXPECT_NEAR(stress(Compute_Inner_Concrete_Stress, w.InnerConcreteStress, 0.0038),
                -0.23456790123456805 * 4.0, 1e-12);
    w.rd_eps0 = 0.0019; // beyond 0.0038 / 2: no negative stress up to 0.0038
    EXPECT_GE(stress(Compute_Inner_Concrete_Stress, w.InnerConcreteStress, 0.0038), 0.0);
    // Law 1: the stresses are left as they were.
    w.i_InnerConcreteLaw = 1;
    w.InnerConcreteStress.fill(9.0);
    EXPECT_EQ(stress(Compute_Inner_Concrete_Stress, w.InnerConcreteStress, 0.001), 9.0);
}

TEST_F(StressLaws, CoreWithoutWallLeavesItsStressesUntouched) {
    constants(IUNITS_USCS);
    auto& w = W();
    w.rd_CoreWall = 0.0;
    w.CoreSteelStress.fill(12.5);
    EXPECT_EQ(stress(Compute_Core_Steel_Stress, w.CoreSteelStress, 0.002), 12.5);
    EXPECT_FALSE(w.b_SteelYielded);
}

} // namespace
} // namespace tarvo::test

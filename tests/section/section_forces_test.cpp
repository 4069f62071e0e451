// Component forces and moments of a trial strain state: zero curvature, a neutral axis below
// the section, a casing without wall, repeated evaluation; and a core or void without a steel
// wall, which carries no force even where stresses of an earlier section are left.
#include <cmath>

#include <cstring>

#include "section/section_forces.h"
#include "section/stress_laws.h"
#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

using SectionForces = SectionModel;

TEST_F(SectionForces, TrialStatesOfARoundShaft) {
    auto& w = W();
    round_shaft(36.0, 12);
    set_up();

    point(0.0); // zero curvature: no strain anywhere, no force
    Compute_Axial_Thrust_Force(10.0);
    for (int32_t k = 1; k <= 100; ++k) ASSERT_EQ(w.SliceStrain(k), 0.0) << k;
    EXPECT_EQ(w.rd_AxialForce, 0.0);

    point(1e-4); // a neutral axis below the bottom: every slice compressed
    Compute_Axial_Thrust_Force(40.0);
    for (int32_t k = 1; k <= 100; ++k) ASSERT_GT(w.ConcreteStress(k), 0.0) << k;
    EXPECT_FALSE(w.b_ConcreteCracked);
    const double force = w.rd_AxialForce;
    EXPECT_EQ(force, w.rd_ConcreteForce + w.rd_RebarForce);
    EXPECT_GT(w.rd_RebarForce, 0.0);

    Compute_Axial_Thrust_Force(40.0); // the same state again: the same forces, bit for bit
    EXPECT_EQ(w.rd_AxialForce, force);

    // Component moments about mid-depth: concrete and bars of the compressed top half win.
    Compute_Axial_Thrust_Force(18.0);
    Compute_Concrete_Moment();
    Compute_Rebar_Moment();
    EXPECT_GT(w.rd_ConcreteMoment, 0.0);
    EXPECT_GT(w.rd_RebarMoment, 0.0);
}

TEST_F(SectionForces, CasingWithoutWallCarriesNothing) {
    auto& w = W();
    round_shaft(36.0, 12);
    set_kind(6);
    w.rd_CasingThickness = 0.0;
    w.rd_Casing_E = 29000.0, w.rd_Casing_fy = 36.0;
    set_up();
    w.CasingSliceForce.fill(5.0); // left by an earlier section
    point(1e-5);
    Compute_Axial_Thrust_Force(20.0);
    EXPECT_EQ(w.rd_CasingForce, 0.0);
    EXPECT_EQ(sum(w.CasingSliceForce), 0.0);
    EXPECT_EQ(w.rd_AxialForce, w.rd_ConcreteForce + 0.0 + w.rd_RebarForce);
}

// An H pile leaves steel stresses and slice forces behind; the void of the hollow section
// analysed next has no wall: its law leaves those stresses as they are, and its force, slice
// forces and moment are 0 instead of the void's area times the H's stresses.
TEST_F(SectionForces, VoidAfterAnHPileHasNoPhantomCoreForce) {
    auto& w = W();
    h_pile(14.0, 14.5, 0.7, 0.5, true);
    set_up();
    point(2e-4);
    Compute_Axial_Thrust_Force(10.0);
    ASSERT_GT(w.rd_HPileForce, 0.0);
    const SliceArray h_stress = w.CoreSteelStress;

    round_shaft(36.0, 12);
    set_kind(5);
    w.i_BarLaw = 5; // strands
    w.rd_InnerDiameter = 12.0, w.rd_CoreWall = 0.0, w.b_CoreFilled = false;
    set_up();
    w.rd_StrandPrestrain = -0.005, w.rd_ConcretePrestrain = 0.0004;
    point(1e-5);
    Compute_Axial_Thrust_Force(20.0);
    for (int32_t k = 1; k <= 100; ++k) ASSERT_EQ(w.CoreSteelStress(k), h_stress(k)) << k;
    EXPECT_EQ(w.rd_CoreForce, 0.0);
    EXPECT_EQ(sum(w.SteelSliceForce), 0.0);
    EXPECT_EQ(w.rd_InnerConcreteForce, 0.0);
    EXPECT_EQ(w.rd_AxialForce, w.rd_ConcreteForce + w.rd_RebarForce + 0.0 + 0.0);
    Compute_Core_Moment();
    EXPECT_EQ(w.rd_CoreMoment, 0.0);
}

} // namespace
} // namespace tarvo::test

namespace tarvo::test {
namespace {

// The state an evaluation leaves: slice arrays, forces, flags, trial state, extreme fibre.
struct Evaluated {
    SliceArray strain, concrete, bars, bar_forces;
    double concrete_force, bar_force, total, trial_c, tens_strain;
    bool cracked, limit, yielded;
};

// Equal bit for bit, the sign of a zero included.
bool Same(const Evaluated& a, const Evaluated& b) {
    const auto bits = [](const SliceArray& x, const SliceArray& y) {
        return std::memcmp(x.data.data(), y.data.data(), sizeof(x.data)) == 0;
    };
    const double sa[] = {a.concrete_force, a.bar_force, a.total, a.trial_c, a.tens_strain};
    const double sb[] = {b.concrete_force, b.bar_force, b.total, b.trial_c, b.tens_strain};
    return bits(a.strain, b.strain) && bits(a.concrete, b.concrete) && bits(a.bars, b.bars) &&
           bits(a.bar_forces, b.bar_forces) && std::memcmp(sa, sb, sizeof(sa)) == 0 &&
           a.cracked == b.cracked && a.limit == b.limit && a.yielded == b.yielded;
}

Evaluated Capture() {
    const auto& w = SectionWork;
    return {w.SliceStrain,         w.ConcreteStress,    w.BarStress,          w.RebarSliceForce,
            w.rd_ConcreteForce,    w.rd_RebarForce,     w.rd_AxialForce,      w.rd_Trial_NA_Depth,
            w.MC_TensStrain(1, 1), w.b_ConcreteCracked, w.b_SteelStressLimit, w.b_SteelYielded};
}

// The evaluation of a concrete-and-bars section as its laws and force routines run one after
// the other, slice pass by slice pass.
double Literal_Evaluation(double c) {
    auto& w = SectionWork;
    Compute_Slice_Strains(w.MC_Curvature(1, 1), c);
    Compute_Concrete_Stress();
    Compute_Bar_Stress();
    Compute_Concrete_Force();
    Compute_Rebar_Force();
    w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce;
    return w.rd_AxialForce;
}

void Clear_Flags() {
    auto& w = SectionWork;
    w.b_ConcreteCracked = w.b_SteelStressLimit = w.b_SteelYielded = false;
}

// The one-pass evaluation of concrete and bars (single, three at a time, and flags only) gives
// bit for bit what the separate passes give, over cracked, uncracked, crushed, yielded, all-
// compression and reversed states.
TEST_F(SectionForces, OnePassEvaluationEqualsTheSeparatePasses) {
    auto& w = W();
    round_shaft(36.0, 20);
    set_up();
    const double h = 1e-7;
    int states = 0;
    for (bool all_tension : {false, true})
        for (double prestrain : {0.0, 0.0003})
            for (double phi : {0.0, 1e-6, 6e-6, 1e-5, 5e-5, 2e-4, 1e-3, -2e-5})
                for (double c : {-5.0, 0.0, 5.0, 10.7, 18.0, 30.0, 36.0, 50.0}) {
                    w.b_AllTension = all_tension;
                    w.rd_ConcretePrestrain = prestrain;
                    point(phi);
                    Clear_Flags();
                    Literal_Evaluation(c);
                    const Evaluated literal = Capture();
                    Clear_Flags();
                    Compute_Axial_Thrust_Force(c);
                    ASSERT_TRUE(Same(Capture(), literal)) << phi << " " << c;

                    Clear_Flags();
                    const double at[3] = {c, c - h, c + h};
                    double expected[3];
                    bool cracked_any = false;
                    for (int j = 0; j < 3; ++j) {
                        expected[j] = Literal_Evaluation(at[j]);
                        cracked_any = cracked_any || w.b_ConcreteCracked;
                    }
                    const Evaluated literal3 = Capture();
                    Clear_Flags();
                    double force[3];
                    bool any = false;
                    Compute_Axial_Thrust_Forces(at, force, any);
                    ASSERT_TRUE(Same(Capture(), literal3)) << phi << " " << c;
                    for (int j = 0; j < 3; ++j) ASSERT_EQ(force[j], expected[j]);
                    ASSERT_EQ(any, cracked_any);

                    Clear_Flags();
                    Compute_Axial_Thrust_Flags(c);
                    ASSERT_EQ(w.b_ConcreteCracked, literal.cracked) << phi << " " << c;
                    ASSERT_EQ(w.b_SteelStressLimit, literal.limit) << phi << " " << c;
                    ASSERT_EQ(w.b_SteelYielded, literal.yielded) << phi << " " << c;
                    ++states;
                }
    EXPECT_EQ(states, 256);

    // Depths that straddle the yield of the bottom bars' slice: only the first two of the
    // three evaluations yield, which the third's own slices cannot show.
    w.b_AllTension = false;
    w.rd_ConcretePrestrain = 0.0;
    const double phi = 1e-4;
    point(phi);
    const double c = w.SliceCentreDepth(100) - 60.0 / (29000.0 * phi) + 0.5 * h;
    Clear_Flags();
    Literal_Evaluation(c + h);
    ASSERT_FALSE(w.b_SteelYielded);
    Literal_Evaluation(c - h);
    ASSERT_TRUE(w.b_SteelYielded);
    Clear_Flags();
    const double at[3] = {c, c - h, c + h};
    double force[3];
    bool any = false;
    Compute_Axial_Thrust_Forces(at, force, any);
    EXPECT_TRUE(w.b_SteelYielded);
}

} // namespace
} // namespace tarvo::test

// The neutral-axis search and the moment of a curve point against closed forms (an elastic
// steel pipe, a section symmetric about mid-depth), the search's own edge cases, Runtime Error
// 16, the curve latches, the moment envelope, and interpolation along a curve.
#include <cmath>

#include "section/neutral_axis.h"
#include "section/section_forces.h"
#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

using NeutralAxis = SectionModel;

// Below yield a pipe is linear: P(x) = E A phi (x - D/2), so x = D/2 + T/(E A phi), and
// M = E I phi.
TEST_F(NeutralAxis, ElasticSteelPipeClosedForm) {
    auto& w = W();
    const double D = 24.0, t = 0.5, E = 29000.0;
    steel_pipe(D, t, E, 36.0);
    set_up();
    const double A = kPi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
    const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    for (double T : {0.0, 100.0, -80.0}) {
        const double phi = 1e-5; // edge strains below 36/29000
        point(phi, T);
        w.rd_NA_Estimate = D / 2.0;
        Find_Neutral_Axis(1);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        EXPECT_NEAR(w.MC_NeutralAxis(1, 1), D / 2.0 + T / (E * A * phi), 1e-6) << T;
        EXPECT_EQ(w.rd_NA_Estimate, w.MC_NeutralAxis(1, 1));
        Compute_Total_Moment(1);
        EXPECT_NEAR(w.MC_EI(1, 1), E * I, 1e-3 * E * I) << T;
        EXPECT_FALSE(w.b_CurveYielded);
        // Steel sections: edge strains phi x and phi (x - D), no prestrain.
        const double x = w.MC_NeutralAxis(1, 1);
        EXPECT_EQ(w.MC_CompStrain(1, 1), phi * x);
        EXPECT_EQ(w.MC_TensStrain(1, 1), phi * (x - D));
    }
}

// Bars of area pi d^2/4 on a circle symmetric about mid-depth: until the concrete cracks the
// stresses are odd in the strain, so at zero thrust x = D/2.
TEST_F(NeutralAxis, SymmetricSectionStaysAtMidDepthUntilItCracks) {
    auto& w = W();
    round_shaft(36.0, 12);
    set_up();
    // The extreme fibre cracks at phi D/2 = |eps_cr| = 1.1537e-4, phi = 6.41e-6.
    for (double phi : {1e-7, 1e-6, 4e-6, 6.3e-6}) {
        point(phi, 0.0);
        w.rd_NA_Estimate = 18.0;
        w.b_CurveCracked = false;
        Find_Neutral_Axis(1);
        EXPECT_NEAR(w.MC_NeutralAxis(1, 1), 18.0, 1e-6) << phi;
        EXPECT_FALSE(w.b_CurveCracked) << phi;
    }
    point(2e-5, 0.0);
    w.rd_NA_Estimate = 18.0;
    Find_Neutral_Axis(1);
    EXPECT_TRUE(w.b_CurveCracked);
    EXPECT_LT(w.MC_NeutralAxis(1, 1), 18.0 - 1.0); // cracked: the axis rises
}

TEST_F(NeutralAxis, FlatForceMovesTheEstimateByTheFixedStep) {
    auto& w = W();
    for (int32_t units : {IUNITS_USCS, IUNITS_SI}) {
        Options.IUNITS = units;
        steel_pipe(24.0, 0.5, 29000.0, 36.0);
        set_up();
        point(0.0, 0.0);         // no curvature: P is 0 at every depth, its slope exactly 0
        w.rd_NA_Estimate = 50.0; // beyond D: the search starts from D/2
        Find_Neutral_Axis(1);
        // One iteration: the stored depth is the evaluated y plus 1e-8 (inches or metres).
        EXPECT_EQ(w.MC_NeutralAxis(1, 1), 12.0 + 1e-8);
    }
}

// A force that converges (tiny step on a steep branch) at a worse residual than its best
// restarts from the best depth; every restart repeats the same path, and all of them count
// towards the one limit of 1000 iterations.
TEST_F(NeutralAxis, RestartsCountTowardsTheIterationLimit) {
    int evaluations = 0;
    auto P = [&](double y) {
        ++evaluations;
        return y > -0.5 ? 1.0 + y : 2.0 + 1e7 * (y + 1.0);
    };
    double estimate = 0.0;
    EXPECT_FALSE(Search_Neutral_Axis(P, 0.0, 10.0, 1e-7, 1e-6, estimate));
    EXPECT_EQ(evaluations, 1 + 3 * 1000);

    // A linear force converges at once and keeps its estimate.
    evaluations = 0;
    auto linear = [&](double y) {
        ++evaluations;
        return 4.0 * (y - 3.0);
    };
    estimate = 1.0;
    EXPECT_TRUE(Search_Neutral_Axis(linear, 0.0, 10.0, 1e-7, 1e-6, estimate));
    EXPECT_NEAR(estimate, 3.0, 1e-12);
    EXPECT_EQ(evaluations, 1 + 3 * 2);
}

TEST_F(NeutralAxis, RuntimeError16) {
    Report_Neutral_Axis_Not_Found();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 216);
    const std::vector<std::string> expected = {
        "**** Runtime Error No. 16 ****", "",
        "Location of neutral axis was not found within 1,000 iterations.",
        "Convergence for location of neutral axis is not possible."};
    EXPECT_EQ(report(), expected);
}

// Under a large thrust the converged state is all compression, but the first evaluation at
// mid-depth cracks the tension edge: the curve latch keeps that, the flag does not.
TEST_F(NeutralAxis, TheFirstEvaluationAtMidDepthCountsForTheLatches) {
    auto& w = W();
    round_shaft(36.0, 12);
    set_up();
    point(2e-5, 1500.0);
    w.rd_NA_Estimate = 18.0;
    Find_Neutral_Axis(1); // from mid-depth: its iterations crack the edge too
    ASSERT_GT(w.MC_NeutralAxis(1, 1), 36.0);
    w.b_CurveCracked = false;
    Find_Neutral_Axis(1); // from the solution: only the evaluation at D/2 cracks
    EXPECT_FALSE(w.b_ConcreteCracked);
    EXPECT_TRUE(w.b_CurveCracked);
}

TEST_F(NeutralAxis, MomentEnvelopeAndEdgeStrains) {
    auto& w = W();
    round_shaft(36.0, 12);
    set_up();
    w.rd_ConcretePrestrain = 0.0002; // as a prestressed section would have it
    point(1e-5, 0.0, 2);
    w.rd_NA_Estimate = 18.0;
    Find_Neutral_Axis(1);
    w.MC_Moment(1, 1) = 1e9; // a larger moment at the point before: held
    Compute_Total_Moment(1);
    EXPECT_EQ(w.MC_Moment(2, 1), 1e9);
    EXPECT_EQ(w.MC_EI(2, 1), 1e9 / 1e-5);
    const double x = w.MC_NeutralAxis(2, 1);
    EXPECT_EQ(w.MC_CompStrain(2, 1), 0.0002 + 1e-5 * x);
    EXPECT_EQ(w.MC_TensStrain(2, 1), 1e-5 * (x - 36.0));
    w.MC_Moment(1, 1) = 0.0; // a smaller one: the point's own sum
    Compute_Total_Moment(1);
    EXPECT_EQ(w.MC_Moment(2, 1), w.rd_ConcreteMoment + w.rd_RebarMoment);

    // Steel pipes and H shapes may fall after their peak.
    steel_pipe(24.0, 0.5, 29000.0, 36.0);
    set_up();
    point(1e-5, 0.0, 2);
    w.rd_NA_Estimate = 12.0;
    Find_Neutral_Axis(1);
    w.MC_Moment(1, 1) = 1e9;
    Compute_Total_Moment(1);
    EXPECT_EQ(w.MC_Moment(2, 1), w.rd_CasingMoment);
    EXPECT_LT(w.MC_Moment(2, 1), 1e9);
}

TEST_F(NeutralAxis, InterpolationAlongACurve) {
    CurvePointTable X, Y;
    const double xs[] = {1, 2, 4, 8}, ys[] = {10, 20, 30, 50};
    for (int32_t k = 1; k <= 4; ++k) X(k, 3) = xs[k - 1], Y(k, 3) = ys[k - 1];
    struct Case {
        int32_t n;
        double x, y;
    } cases[] = {
        {4, 0.5, 5.0}, // extrapolated below X(1) on the first segment
        {4, 1.5, 15.0}, {4, 2.0, 20.0}, {4, 3.0, 25.0},
        {4, 6.0, 40.0}, {4, 8.0, 50.0}, {4, 9.0, 50.0}, // beyond X(n): Y(n)
        {2, 1.5, 15.0}, {2, 3.0, 20.0},                 // two points: Y(2) above X(2)
        {1, 5.0, 10.0},                                 // one point: its ordinate
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fn_Interpolate_Curve(3, c.x, X, Y, c.n), c.y) << c.n << " " << c.x;
    // A moment held from point 1 to point 2 spans no segment: the first point's value.
    X(2, 3) = 1.0;
    EXPECT_EQ(fn_Interpolate_Curve(3, 0.5, X, Y, 4), 10.0);
}

} // namespace
} // namespace tarvo::test

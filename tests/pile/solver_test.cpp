// The beam-column solver and the nodal results against the closed form of a beam on an
// elastic foundation, equilibrium, the head types against each other, the tip shear curve,
// the convergence measure and the Runtime Error 11 block.
#include <algorithm>
#include <cmath>
#include <vector>

#include "pile/nodal_results.h"
#include "pile/solver.h"
#include "pile_fixture.h"

namespace tarvo::test {
namespace {

// A pile of length 8/β: the far end is too far for its reflection to reach the head (e^-16).
constexpr double kEI = 4.0e10; // lb-in²
constexpr double kEs = 1000.0; // lb/in²
constexpr double kH = 10000.0; // lb
const double kBeta = std::pow(kEs / (4.0 * kEI), 0.25);
const double kLength = 8.0 / kBeta;

// Solve a fresh uniform pile and evaluate every node; returns the deflections (1..n+1).
std::vector<double> Solve(int increments, int type, double a, double b, double Q = 0.0) {
    Reset_All();
    Uniform_Pile(increments, kLength, kEI, kEs);
    Nodes.rd_Axial_Load = Q;
    Set_Head_Condition(type, a, b);
    Solve_Beam_Column(1);
    std::vector<double> y;
    for (int i = 1; i <= Nodes.Num_Nodes + 1; ++i) y.push_back(Nodes.Deflection_at_Node(i));
    return y;
}

double Max_Abs_Moment() {
    double m = 0.0;
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) {
        Compute_Node_Slope_Moment_Shear(i);
        m = std::max(m, std::fabs(Nodes.rd_Moment));
    }
    return m;
}

double Max_Relative_Difference(const std::vector<double>& a, const std::vector<double>& b) {
    double scale = 0.0, diff = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        scale = std::max(scale, std::fabs(a[i]));
        diff = std::max(diff, std::fabs(a[i] - b[i]));
    }
    return diff / scale;
}

struct ClosedFormCase {
    const char* what;
    int type;
    double a, b;
    double (*measure)(); // the computed value after the solution
    double expected;
};

double Head_Deflection() {
    return std::fabs(Nodes.Deflection_at_Node(1));
}
double Head_Moment() {
    Compute_Node_Slope_Moment_Shear(1);
    return std::fabs(Nodes.rd_Head_Moment);
}

TEST(BeamOnElasticFoundation, HeadTypes1And2MatchClosedForm) {
    const std::vector<ClosedFormCase> cases = {
        {"free head y0 = 2Hβ/Es", 1, kH, 0.0, Head_Deflection, 2 * kH * kBeta / kEs},
        {"free head Mmax = 0.3224 H/β", 1, kH, 0.0, Max_Abs_Moment, 0.3224 * kH / kBeta},
        {"moment only y0 = 2Mβ²/Es", 1, 0.0, 1e6, Head_Deflection, 2 * 1e6 * kBeta * kBeta / kEs},
        {"fixed head y0 = Hβ/Es", 2, kH, 0.0, Head_Deflection, kH * kBeta / kEs},
        {"fixed head M0 = H/2β", 2, kH, 0.0, Head_Moment, kH / (2 * kBeta)},
    };
    for (const auto& [increments, tolerance] : {std::pair{100, 5e-3}, std::pair{500, 5e-4}}) {
        for (const auto& c : cases) {
            Solve(increments, c.type, c.a, c.b);
            ASSERT_FALSE(error_set());
            EXPECT_NEAR(c.measure() / c.expected, 1.0, tolerance)
                << c.what << " at " << increments << " increments";
        }
    }
}

TEST(BeamOnElasticFoundation, CompressiveThrustAtFreeHead) {
    const double eta = 0.2;
    const double Q = eta * 2.0 * std::sqrt(kEs * kEI);
    Solve(100, 1, kH, 0.0, Q);
    const double expected = (2 * kH * kBeta / kEs) * std::sqrt(1.0 - eta) / (1.0 - 2.0 * eta);
    EXPECT_NEAR(Nodes.Deflection_at_Node(1) / expected, 1.0, 5e-3);
}

TEST(BeamOnElasticFoundation, RotationalRestraintSpansFreeAndFixedHeads) {
    const auto free_head = Solve(100, 1, kH, 0.0);
    EXPECT_LT(Max_Relative_Difference(Solve(100, 3, kH, 0.0), free_head), 1e-6);

    const auto fixed_head = Solve(100, 2, kH, 0.0);
    const double h = kLength / 100;
    EXPECT_LT(Max_Relative_Difference(Solve(100, 3, kH, 1e6 * kEI / h), fixed_head), 1e-6);
}

TEST(BeamOnElasticFoundation, DeflectionHeadsGiveBackTheShearOfType1) {
    const auto reference = Solve(100, 1, kH, 0.0);
    const double h = Nodes.rd_Increment_Length;
    const double y1 = reference[0], y2 = reference[1];
    const double slope = (y2 - Nodes.rd_Y_Node0) / (2 * h);

    // Deflection and moment: the head shear is the central difference of the same solution.
    EXPECT_LT(Max_Relative_Difference(Solve(100, 4, y1, 0.0), reference), 1e-6);
    Compute_Node_Slope_Moment_Shear(1);
    EXPECT_NEAR(Nodes.rd_Head_Shear / kH, 1.0, 1e-6);

    // Deflection and slope: the same solution; the head shear is the one-sided difference of
    // the moment, which differs from the central one by h·(Es·y(2) − Es·y(1))/2 exactly (no
    // thrust, no load: subtract the node rows 1 and 2), a difference of order (βh)².
    EXPECT_LT(Max_Relative_Difference(Solve(100, 5, y1, slope), reference), 1e-6);
    Compute_Node_Slope_Moment_Shear(1);
    const double one_sided = kH + h * kEs * (y2 - y1) / 2.0;
    EXPECT_NEAR(Nodes.rd_Head_Shear / one_sided, 1.0, 1e-6);
    EXPECT_NEAR(Nodes.rd_Head_Shear / kH, 1.0, 7e-3);
    EXPECT_EQ(Nodes.rd_Slope_Top, slope);
}

// A fixed-head push-over step or stiffness case owns no load-case row: the head slope and the
// thrust term of the head shear are those the solver was given, whatever row i_Load_Case holds.
TEST(BeamOnElasticFoundation, DeflectionAndSlopeHeadUsesTheGivenSlopeNotALoadCaseRow) {
    const double Q = 2.0e5;
    Solve(100, 5, 0.1, 0.0, Q);
    Compute_Node_Slope_Moment_Shear(1);
    const double shear = Nodes.rd_Head_Shear;
    Loading.i_Load_Case = 3;
    Loading.PileHeadLoading(3) = {5, 0.1, 0.02, 0.0, false}; // a stale row of another case
    Compute_Node_Slope_Moment_Shear(1);
    EXPECT_EQ(Nodes.rd_Slope_Top, 0.0);
    EXPECT_EQ(Nodes.rd_Head_Shear, shear);
    // The given slope enters through Q·S: a slope of 0.02 changes the shear by Q·0.02.
    Nodes.rd_Head_Slope = 0.02;
    Compute_Node_Slope_Moment_Shear(1);
    EXPECT_EQ(Nodes.rd_Slope_Top, 0.02);
    EXPECT_NEAR(Nodes.rd_Head_Shear - shear, Q * 0.02, 1e-9 * Q);
}

// The one-sided head shear of type 5 is a discretisation difference, not a different answer:
// with y(2) − y(1) ≈ h·(−2Hβ²/Es), the free head's slope, it is H·(1 − (βh)²), so it tends to
// the prescribed shear of type 1 as (βh)² when the increments are refined.
TEST(BeamOnElasticFoundation, OneSidedHeadShearTendsToType1AsTheSquareOfTheIncrement) {
    for (int increments : {100, 500}) {
        const auto reference = Solve(increments, 1, kH, 0.0);
        const double h = Nodes.rd_Increment_Length;
        const double slope = (reference[1] - Nodes.rd_Y_Node0) / (2 * h);
        Solve(increments, 5, reference[0], slope);
        Compute_Node_Slope_Moment_Shear(1);
        const double beta_h = kBeta * h;
        EXPECT_NEAR((Nodes.rd_Head_Shear / kH - 1.0) / -(beta_h * beta_h), 1.0, 0.05)
            << increments << " increments";
    }
}

// The loads enter every head system through G(1) to G(3): under a uniform distributed load the
// deflection heads, given what head type 1 produced, give back its deflections and both
// fictitious nodes (type 5 solves R1 for y(−1) with G(1)).
TEST(BeamOnElasticFoundation, DeflectionHeadsCarryTheDistributedLoad) {
    auto loaded = [](int type, double a, double b) {
        Reset_All();
        Uniform_Pile(100, kLength, kEI, kEs);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Load_at_Node(i) = 50.0;
        Set_Head_Condition(type, a, b);
        Solve_Beam_Column(1);
        std::vector<double> y{Nodes.rd_Y_NodeM1, Nodes.rd_Y_Node0};
        for (int i = 1; i <= Nodes.Num_Nodes + 1; ++i) y.push_back(Nodes.Deflection_at_Node(i));
        return y;
    };
    const auto reference = loaded(1, kH, 2e6);
    const double h = kLength / 100;
    const double slope = (reference[3] - reference[1]) / (2 * h);
    EXPECT_LT(Max_Relative_Difference(loaded(4, reference[2], 2e6), reference), 1e-6);
    EXPECT_LT(Max_Relative_Difference(loaded(5, reference[2], slope), reference), 1e-6);
}

TEST(BeamOnElasticFoundation, SoilReactionBalancesHeadShear) {
    for (int type : {1, 2}) {
        Solve(200, type, kH, 0.0);
        const int n = Nodes.Num_Nodes;
        const double h = Nodes.rd_Increment_Length;
        double reaction = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double w = (i == 1 || i == n) ? 0.5 : 1.0;
            reaction += Nodes.Es_at_Node(i) * Nodes.Deflection_at_Node(i) * w * h;
        }
        EXPECT_NEAR(reaction / kH, 1.0, 1e-9) << "head type " << type;
    }
}

TEST(BeamOnElasticFoundation, NodalResultsAtTheEnds) {
    Solve(100, 1, kH, 5e5);
    const double shear_before = Nodes.rd_Head_Shear, moment_before = Nodes.rd_Head_Moment;
    Compute_Node_Slope_Moment_Shear(1);
    EXPECT_NEAR(Nodes.rd_Moment / 5e5, 1.0, 1e-9); // the prescribed head moment
    EXPECT_NEAR(Nodes.rd_Shear / kH, 1.0, 1e-9);
    EXPECT_EQ(Nodes.rd_Head_Shear, shear_before); // type 1 writes nothing back
    EXPECT_EQ(Nodes.rd_Head_Moment, moment_before);
    for (int i = 2; i <= Nodes.Num_Nodes; ++i) Compute_Node_Slope_Moment_Shear(i);
    EXPECT_EQ(Nodes.rd_Moment, 0.0);
    EXPECT_EQ(Nodes.Pile_Moment_at_Node(Nodes.Num_Nodes), 0.0);
    EXPECT_EQ(Nodes.rd_Shear, 0.0); // no tip shear
    const int n = Nodes.Num_Nodes;
    EXPECT_EQ(Nodes.Deflection_at_Node(n + 1),
              2 * Nodes.Deflection_at_Node(n) - Nodes.Deflection_at_Node(n - 1));
}

TEST(BeamOnElasticFoundation, CombinedStress) {
    Solve(100, 1, kH, 0.0);
    Nodes.rd_Axial_Load = -500.0;
    Sections.SectionWidth(1, 1) = Sections.SectionWidth(2, 1) = 20.0;
    Sections.SectionArea(1, 1) = Sections.SectionArea(2, 1) = 100.0;
    Sections.SectionInertia(1, 1) = Sections.SectionInertia(2, 1) = 4000.0;
    Compute_Node_Slope_Moment_Shear(1);
    Compute_Node_Slope_Moment_Shear(2);
    EXPECT_DOUBLE_EQ(Nodes.rd_Total_Stress,
                     500.0 / 100.0 + std::fabs(Nodes.rd_Moment) * 10.0 / 4000.0);
    Sections.SectionArea(1, 1) = Sections.SectionArea(2, 1) = 0.0; // no area: no stress
    Compute_Node_Slope_Moment_Shear(3);
    EXPECT_EQ(Nodes.rd_Total_Stress, 0.0);
}

TEST(Solver, ZeroLoadGivesZeroDeflectionAndConvergenceMeasure) {
    Solve(100, 1, 0.0, 0.0);
    for (int i = 1; i <= Nodes.Num_Nodes + 1; ++i) EXPECT_EQ(Nodes.Deflection_at_Node(i), 0.0);
    EXPECT_EQ(Nodes.dYmax, 0.0);
    EXPECT_EQ(Nodes.i_dYmax_Node, 2); // a tie keeps the node found first
}

TEST(Solver, ConvergenceMeasureAgainstThePreviousSolution) {
    Solve(100, 1, kH, 0.0);
    // First solution from zero deflections: the largest change is the head deflection,
    // reported at node 2, and Delta_dYmax equals dYmax.
    EXPECT_EQ(Nodes.dYmax, Nodes.Deflection_at_Node(1));
    EXPECT_EQ(Nodes.i_dYmax_Node, 2);
    EXPECT_EQ(Nodes.Delta_dYmax, Nodes.dYmax);
    const double first = Nodes.dYmax;
    const double y_before = Nodes.Deflection_at_Node(10);
    Nodes.rd_Head_Shear = 2 * kH; // linear: every deflection doubles
    Solve_Beam_Column(2);
    EXPECT_NEAR(Nodes.Deflection_at_Node(10), 2 * y_before, 1e-12 * first);
    EXPECT_NEAR(Nodes.dYmax, first, 1e-9 * first);
    EXPECT_NEAR(Nodes.Delta_dYmax, 0.0, 1e-9 * first);
    EXPECT_EQ(Nodes.rd_dYmax_Prev, Nodes.dYmax);
}

// Tip shear from the curve (0, 0), (1, 100), (2, 150) at a previous tip deflection, and the
// rules for short curves and repeated deflections.
TEST(Solver, TipShearFromTheCurve) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> curve;
        double tip;
        double expected;
    };
    const std::vector<Case> cases = {
        {"first segment", {{0, 0}, {1, 100}, {2, 150}}, 0.5, 50.0},
        {"second segment", {{0, 0}, {1, 100}, {2, 150}}, 1.5, 125.0},
        {"at a curve point", {{0, 0}, {1, 100}, {2, 150}}, 1.0, 100.0},
        {"beyond the last point", {{0, 0}, {1, 100}, {2, 150}}, 3.0, 150.0},
        {"negative deflection", {{0, 0}, {1, 100}, {2, 150}}, -3.0, -150.0},
        {"no points", {}, -0.5, 0.0},
        {"one point", {{0, 70}}, -0.5, -70.0},
        {"repeated deflection", {{0, 0}, {0, 10}, {1, 20}}, 0.0, 10.0},
    };
    for (const auto& c : cases) {
        Reset_All();
        Uniform_Pile(40, 400.0, 1e8, 100.0);
        Options.b_UseTipShear = true;
        TipShear.Num_Tip_Shear_Points = static_cast<int32_t>(c.curve.size());
        for (std::size_t j = 0; j < c.curve.size(); ++j) {
            TipShear.Tip_Shear_Deflection(static_cast<long>(j + 1)) = c.curve[j].first;
            TipShear.Tip_Shear_Force(static_cast<long>(j + 1)) = c.curve[j].second;
        }
        Set_Head_Condition(1, 0.0, 0.0);
        Nodes.Deflection_at_Node(Nodes.Num_Nodes) = c.tip;
        Solve_Beam_Column(1);
        EXPECT_DOUBLE_EQ(Nodes.rd_Tip_Shear, c.expected) << c.what;
        // The shear at the tip node is the tip shear of the solution.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Compute_Node_Slope_Moment_Shear(i);
        EXPECT_EQ(Nodes.rd_Shear, Nodes.rd_Tip_Shear) << c.what;
    }
}

TEST(Solver, OnePointTipShearKeepsItsSignAcrossSolutions) {
    Reset_All();
    Uniform_Pile(40, 400.0, 1e8, 100.0);
    Options.b_UseTipShear = true;
    TipShear.Num_Tip_Shear_Points = 1;
    TipShear.Tip_Shear_Force(1) = 70.0;
    Set_Head_Condition(1, 0.0, 0.0);
    Nodes.Deflection_at_Node(Nodes.Num_Nodes) = -0.5;
    for (int it = 1; it <= 3; ++it) {
        Nodes.Deflection_at_Node(Nodes.Num_Nodes) = -0.5;
        Solve_Beam_Column(it);
        EXPECT_EQ(Nodes.rd_Tip_Shear, -70.0) << "solution " << it;
    }
}

// The Runtime Error 11 block and the dump of the head system, written exactly to the report
// and the runtime message file. A pile in no soil (Es = 0, no thrust, no load) with its head
// deflection and moment prescribed can still rotate about its head: the recurrence is the
// straight line y(k) = 2·y(k−1) − y(k−2) (F = 2, A = 1, C = E = 0), so row R2 of the head
// system equals the moment row and pivot 3 is exactly 0.
TEST(Solver, SingularHeadSystemWritesRuntimeError11AndTheDump) {
    Reset_All();
    RunFolder dir;
    ASSERT_TRUE(ReportFile.open(dir.file("report.txt")));
    ASSERT_TRUE(RuntimeFile.open(dir.file("runtime.txt")));
    Uniform_Pile(40, 40.0, 1.0, 0.0);
    Set_Head_Condition(4, 1.0, 0.0);
    // The state of an earlier solution: deflections, measure, head system and its solution.
    for (int i = 1; i <= Nodes.Num_Nodes + 1; ++i) Nodes.Deflection_at_Node(i) = 0.125;
    Nodes.dYmax = 0.25;
    Nodes.Head_Matrix(5, 5) = 99.0; // rows are rebuilt from zero at every call
    Nodes.Head_RHS(5) = 7.0;
    Nodes.Head_Solution(1) = 0.5;
    Nodes.Head_Solution(2) = -0.25;
    Nodes.Head_Solution(5) = 1e-3;
    Solve_Beam_Column(2);
    ReportFile.close();
    RuntimeFile.close();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 211);
    EXPECT_EQ(Nodes.Deflection_at_Node(1), 0.125); // the previous solution stands
    EXPECT_EQ(Nodes.Deflection_at_Node(20), 0.125);
    EXPECT_EQ(Nodes.dYmax, 0.25);

    // Rows: moment (y(2) − 2y(1) + y(0) = 0), deflection (y(1) = 1), R2 reduced by the moment
    // row to zeros, R1 reduced by the deflection row (b = 0 − 1); row and column 5 unused.
    const std::string dump =
        "          You may also consider increasing pile diameter or pile length.\n"
        "\n\n[A] matrix \n\n"
        "A[1,1] =   1.0000E+00     A[1,2] =  -2.0000E+00     A[1,3] =   1.0000E+00     "
        "A[1,4] =   0.0000E+00     A[1,5] =   0.0000E+00     \n"
        "A[2,1] =   0.0000E+00     A[2,2] =   1.0000E+00     A[2,3] =   0.0000E+00     "
        "A[2,4] =   0.0000E+00     A[2,5] =   0.0000E+00     \n"
        "A[3,1] =   1.0000E+00     A[3,2] =   0.0000E+00     A[3,3] =   0.0000E+00     "
        "A[3,4] =   0.0000E+00     A[3,5] =   0.0000E+00     \n"
        "A[4,1] =   0.0000E+00     A[4,2] =   1.0000E+00     A[4,3] =  -2.0000E+00     "
        "A[4,4] =   1.0000E+00     A[4,5] =   0.0000E+00     \n"
        "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   0.0000E+00     "
        "A[5,4] =   0.0000E+00     A[5,5] =   0.0000E+00     \n"
        "\n\n\n{b} vector \n\n"
        "b{1} =   0.0000E+00\nb{2} =   1.0000E+00\nb{3} =   0.0000E+00\nb{4} =  -1.0000E+00\n"
        "b{5} =   0.0000E+00\n"
        "\n\n\n{x} vector \n\n"
        "x{1} =   5.0000E-01\nx{2} =  -2.5000E-01\nx{3} =   0.0000E+00\nx{4} =   0.0000E+00\n"
        "x{5} =   1.0000E-03\n\n";
    auto block = [&](const char* problem) {
        return std::string("\n\n**** Runtime Error No. 11 ****\n\n") + problem +
               "\n"
               "          Node number = 3\n"
               "          Pivot value =  0.00000E+00\n"
               "\n"
               "Solution: This error usually occurs when a lateral bearing capacity failure "
               "occurs. \n"
               "          Reduce the load on the pile and repeat the analysis.\n" +
               dump;
    };
    EXPECT_EQ(read_file(dir.file("report.txt")),
              block("Problem:  Solution failed due to small pivot value in Gauss solver."));
    EXPECT_EQ(read_file(dir.file("runtime.txt")),
              block("Problem:  Solution failed due to small pivot value."));
}

TEST(Solver, GaussSolvesTheLeadingBlock) {
    Reset_All();
    auto& A = Nodes.Head_Matrix;
    // 4 x 4 block of a 5 x 5 table whose fifth row and column must not be read.
    const double rows[4][4] = {{4, 1, 0, 0}, {1, 4, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 4}};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) A(i, j) = rows[i - 1][j - 1];
    A(5, 5) = std::nan("");
    // Right-hand side of the solution (1, 2, 3, 4).
    Nodes.Head_RHS(1) = 6, Nodes.Head_RHS(2) = 12, Nodes.Head_RHS(3) = 18, Nodes.Head_RHS(4) = 19;
    Solve_Gauss(A, Nodes.Head_RHS, Nodes.Head_Solution, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(Nodes.Head_Solution(i), i, 1e-12);
    EXPECT_FALSE(error_set());
}

} // namespace
} // namespace tarvo::test

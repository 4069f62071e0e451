// The equilibrium check called directly over a whole solved pile (indices 3 to n + 1): a
// rigidly rotated pile balances exactly; a head moment of 5 that the nodes do not carry is a
// moment imbalance of 5 at node 3 and a shear imbalance of 5/24 there (and -5/24 at node 4,
// which does not replace the equal earlier one).
#include "pile/nodal_results.h"
#include "results/output_verification.h"
#include "results_fixture.h"

namespace tarvo::test {
namespace {

// Fixture for the equilibrium check. A test sets the units, builds the pile with rotated_pile,
// runs check_all, and then reads the imbalances from Results and the texts from report() and
// runtime().
class OutputVerification : public ResultsFiles {
  protected:
    /// Five nodes, h = 12, no soil, no axial load, y = 1 - (i - 1)/64: no moment anywhere.
    void rotated_pile(double head_moment) {
        Options.i_Analysis_Type = Constants.i_Analysis_Type_Full;
        Loading.PileHeadLoading(1) = {1, 0.0, head_moment, 0.0, false};
        Loading.i_Load_Case = 1;
        Nodes.Num_Nodes = 5;
        Nodes.rd_Increment_Length = 12.0;
        Nodes.i_Type_BC = 1;
        // Gives the check a head moment that the straight deflected shape does not carry, so
        // head_moment is itself the moment imbalance.
        Nodes.rd_Head_Moment = head_moment;
        // The two points above the head continue the same line, at 1 + 2/64 and 1 + 1/64, and
        // index 6 continues it below the last node, so differences taken at the ends show no
        // bending either. Steps of 1/64 are exact in binary, so rounding adds no imbalance.
        Nodes.rd_Y_NodeM1 = 1.0 + 2.0 / 64.0;
        Nodes.rd_Y_Node0 = 1.0 + 1.0 / 64.0;
        for (int i = 1; i <= 6; ++i) Nodes.Deflection_at_Node(i) = 1.0 - (i - 1) / 64.0;
        for (int i = 1; i <= 5; ++i) {
            Nodes.Depth_at_Node(i) = 12.0 * (i - 1);
            Nodes.EI_at_Node(i) = 1.44e6;
            Nodes.i_SectionAtNode(i) = 1;
        }
    }
    void check_all() {
        for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
            Compute_Node_Slope_Moment_Shear(i);
            // The check begins at index 3. Nodes 1 and 2 store their moment instead, so that
            // rd_Moment_Prev1 holds the moment of node 2 when the check first runs.
            if (i <= 2)
                Results.rd_Moment_Prev1 = Nodes.rd_Moment;
            else
                Check_Output_Equilibrium(i, 1);
        }
        // The last check is one index past the last node, 6 for five nodes. It must come after the
        // loop has computed node 5; nothing is computed for index 6 itself.
        Check_Output_Equilibrium(Nodes.Num_Nodes + 1, 1);
    }
};

const char* const kWithin =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

TEST_F(OutputVerification, BalancedSolutionAndImbalanceOfExactlyTheLimitPass) {
    // An imbalance of 1 still counts as within the limits, whereas the tests below with 5 get the
    // warning.
    for (double head_moment : {0.0, 1.0}) {
        if (head_moment != 0.0) SetUp(); // a fresh state and fresh files for the second run
        set_units(IUNITS_USCS);
        rotated_pile(head_moment);
        check_all();
        EXPECT_DOUBLE_EQ(Results.rd_Max_Moment_Imbalance, head_moment);
        const auto r = report();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0], "");
        EXPECT_EQ(r[1], kWithin);
        EXPECT_EQ(r[2], "");
        EXPECT_TRUE(runtime().empty());
        // Pairs with the SetUp at the start of the second run; the framework tears down after that
        // one.
        if (head_moment == 0.0) TearDown();
    }
}

TEST_F(OutputVerification, PassingSolutionIsSilentWithSummaryOnlyOrStiffnessMatrix) {
    set_units(IUNITS_USCS);
    // With this option a passing solution leaves the report empty, where the test above gets three
    // lines.
    Options.b_ComputeKmatrix = true;
    rotated_pile(0.0);
    check_all();
    EXPECT_TRUE(report().empty());
}

TEST_F(OutputVerification, DisturbedMomentWarnsInUSLayout) {
    set_units(IUNITS_USCS);
    Options.b_PrintSummaryOnly = true; // the warning is written whatever the options
    rotated_pile(5.0);
    check_all();
    EXPECT_DOUBLE_EQ(Results.rd_Max_Moment_Imbalance, 5.0);
    EXPECT_EQ(Results.i_Node_Max_Moment_Imbalance, 3);
    // The moment imbalance over two increments of 12, printed below as 0.208333.
    EXPECT_DOUBLE_EQ(Results.rd_Max_Force_Imbalance, 5.0 / 24.0);
    EXPECT_EQ(Results.i_Node_Max_Force_Imbalance, 3);

    const auto r = report();
    ASSERT_EQ(r.size(), 17u);
    EXPECT_EQ(r[2], "**** Warning - POSSIBLE Solution ERROR 5501 ****");
    EXPECT_EQ(r[4],
              "Problem: The force and moment imbalances may be too large for a good solution.");
    EXPECT_EQ(r[7],
              "of nonlinear bending stiffness within three nodal points of the top of the pile");
    EXPECT_EQ(r[10], "Solution: Please examine curves and printed output for deflection, moment, ");
    EXPECT_EQ(r[13], "pile increments and repeat the analysis.");
    EXPECT_EQ(r[15], "Maximum internal moment imbalance for pile        =     5.000000 in-lbs");
    EXPECT_EQ(r[16], "Maximum internal lateral force imbalance for pile =     0.208333 lbs");

    // The runtime text differs from the report: number 550 rather than 5501, values in exponent
    // form, and the node named beside each value.
    const auto t = runtime();
    ASSERT_EQ(t.size(), 17u);
    EXPECT_EQ(t[2], "**** Warning - POSSIBLE Solution ERROR 550 ****");
    EXPECT_EQ(t[4], "Force and moment imbalances may be too large for a good solution.");
    EXPECT_EQ(t[13], "(pile increments) and repeat the analysis.");
    EXPECT_EQ(t[15], "Maximum internal moment imbalance for pile solution         =  5.00000E+00 "
                     "in-lbs at node 3");
    EXPECT_EQ(
        t[16],
        "Maximum internal lateral force imbalance for pile  solution =  2.08333E-01 lbs at node 3");
}

TEST_F(OutputVerification, DisturbedMomentWarnsInSILayout) {
    set_units(IUNITS_SI);
    // The input numbers are those of the US test; the units change the labels and the wording but
    // not the values 5 and 0.208333.
    rotated_pile(5.0);
    check_all();
    const auto t = runtime();
    ASSERT_EQ(t.size(), 17u);
    EXPECT_EQ(t[2], "**** Warning - Possible Solution Error 550 ****");
    EXPECT_EQ(t[7],
              "of nonlinear bending stiffness within three nodal points of the top of the pile");
    EXPECT_EQ(t[15], "Maximum internal moment imbalance for pile solution         =  5.00000E+00 "
                     "m-kN at node 3");
    EXPECT_EQ(
        t[16],
        "Maximum internal lateral force imbalance for pile  solution =  2.08333E-01 kN at node 3");

    const auto r = report();
    // Two lines more than in US units: an empty one between the two imbalances and one at the end.
    ASSERT_EQ(r.size(), 19u);
    EXPECT_EQ(r[2], "**** Warning - Possible Solution Error 5501 ****");
    EXPECT_EQ(r[4], "Force and moment imbalances may be too large for a good solution.");
    EXPECT_EQ(r[7], "of nonlinear bending stiffness within the top three nodal points of the pile");
    EXPECT_EQ(r[10],
              "Please examine curves and printed output for deflection, moment, shear force,");
    EXPECT_EQ(r[15], "Maximum internal moment imbalance for pile        =     5.000000 m-kN");
    EXPECT_EQ(r[16], "");
    EXPECT_EQ(r[17], "Maximum internal lateral force imbalance for pile =     0.208333 kN");
    EXPECT_EQ(r[18], "");
}

} // namespace
} // namespace tarvo::test

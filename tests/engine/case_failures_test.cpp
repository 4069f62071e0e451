// Reports of the runtime errors that fail one load case, and the convergence recommendations.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/nodes.h"
#include "common/options.h"
#include "common/run_state.h"
#include "common/units.h"
#include "engine/case_failures.h"
#include "output/report.h"
#include "output/text_file.h"
#include "support/run_folder.h"

namespace tarvo {
namespace {

using testing::read_file;
using testing::RunFolder;

// Fixture for calling the report functions directly, without an engine run. They take their values
// from global objects and write to global files, so each test fills the globals, makes one call,
// then reads the error code and both texts.
class CaseFailure : public ::testing::Test {
  protected:
    // Also called by hand within a test to start a second scenario; whatever was set in the
    // options, nodes and unit labels has to be set again after it.
    void SetUp() override {
        tarvo::Run.reset();
        Nodes.reset();
        Options.reset();
        UnitLabels.reset();
        ASSERT_TRUE(ReportFile.open(folder.file("out.txt")));
        ASSERT_TRUE(RuntimeFile.open(folder.file("run.txt")));
    }
    // The option and the labels are separate state, so both are set; the expected texts contain
    // the unit "in".
    void set_us() {
        Options.IUNITS = IUNITS_USCS;
        Set_Unit_Labels(IUNITS_USCS);
    }
    // Closes the file before reading it back, so a test calls this after its last report and keeps
    // the string if it needs several checks.
    std::string report() {
        ReportFile.close();
        return read_file(folder.file("out.txt"));
    }
    std::string runtime() {
        RuntimeFile.close();
        return read_file(folder.file("run.txt"));
    }
    RunFolder folder;
};

// Matches exact text, padding and line ends included. A negative check therefore also passes once
// the wording changes, so keep those strings in step with the messages.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(CaseFailure, NoConvergenceEstimateAndCapacityAdvice) {
    // L = 100, dYmax = 0.0005, tolerance 0.0001 in, Delta_dYmax = 0.0001:
    // N = |100 + 0.0004 / 0.0001| = 104.
    set_us();
    Options.i_IterationsLimit = 100;
    Options.rd_ConvergenceTolerance = 0.0001;
    Nodes.dYmax = 0.0005;
    Nodes.Delta_dYmax = 0.0001;
    Report_No_Convergence(3, 0.0004);
    // The run's error code is 210, while the printed message carries number 10.
    EXPECT_EQ(tarvo::Run.i_Error_Code, 210);
    const std::string text = report();
    EXPECT_TRUE(has(text, "                   Lateral Loading Analysis for Load Case Number 3\n"));
    EXPECT_TRUE(has(text, "  ****  Runtime Error No. 10  ****  \n"));
    EXPECT_TRUE(has(text, "The analysis failed to converge within the limit of 100 iterations.\n"));
    EXPECT_TRUE(
        has(text, "Maximum change in nodal deflections                      =   5.0000E-04 in\n"));
    EXPECT_TRUE(has(text, "tolerance value is 104 iterations.\n"));
    // With the tolerance already at 0.0001 in, the only advice expected is the larger iteration
    // limit.
    EXPECT_FALSE(has(text, "A solution may be possible by increasing"));
    EXPECT_FALSE(has(text, "recommended upper limit"));
    EXPECT_TRUE(
        has(text, "may be obtained by raising the maximum number of iterations to 1000.\n"));
    // This error goes to the report only, unlike the excessive deflection below, which is written
    // to both files.
    EXPECT_FALSE(has(runtime(), "Runtime Error No. 10"));
}

TEST_F(CaseFailure, NoConvergenceEstimateThatCannotBeComputed) {
    set_us();
    Options.i_IterationsLimit = 100;
    Options.rd_ConvergenceTolerance = 0.00001;
    Nodes.dYmax = 0.00001; // equal to the tolerance, and no change: 0 / 0
    Nodes.Delta_dYmax = 0.0;
    Report_No_Convergence(1, 0.00001);
    const std::string text = report();
    EXPECT_TRUE(has(text, "The estimated number of iterations needed to obtain a solution cannot "
                          "be computed.\nfor the current convergence limit values.\n"));
    EXPECT_TRUE(has(text, "greater than   1.0000E-05 in.\n"));
    EXPECT_TRUE(has(text, "not be raised above 0.0001 inches.\n"));
    EXPECT_FALSE(has(text, "iterations.\n\nA solution"));
    EXPECT_EQ(tarvo::Run.i_Error_Code, 210);

    // An infinite estimate (no change of a deflection above the tolerance) is no number either.
    SetUp();
    // The reset emptied the inputs of the first half, so units, limits and node values are given
    // afresh.
    set_us();
    Options.i_IterationsLimit = 100;
    Options.rd_ConvergenceTolerance = 0.00001;
    // Here the estimate divides 0.5 - 0.00001 = 0.49999 by zero, which gives infinity rather than
    // the NaN of the first half.
    Nodes.dYmax = 0.5;
    Nodes.Delta_dYmax = 0.0;
    Report_No_Convergence(1, 0.5);
    EXPECT_TRUE(has(report(), "cannot be computed."));
}

TEST_F(CaseFailure, ExcessiveDeflectionInBothFiles) {
    set_us();
    Options.rd_MaxDeflectionLimit = 10.0;
    // Node 1 is the pile head; its 12.5 in exceeds the limit of 10 and is printed as 1.2500E+01.
    Nodes.Deflection_at_Node(1) = 12.5;
    Report_Excessive_Deflection(2);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 209);
    const std::string line =
        "          The computed deflection of the pile head is   1.2500E+01 in \n";
    const std::string rep = report();
    const std::string run = runtime();
    EXPECT_TRUE(has(rep, line));
    EXPECT_TRUE(has(run, line));
    EXPECT_TRUE(has(rep, "Lateral Loading Analysis for Load Case Number 2"));
    // The load case heading belongs to the report alone, though the deflection line is the same in
    // both.
    EXPECT_FALSE(has(run, "Lateral Loading Analysis"));
    // The runtime block has its empty lines in other places than the report's.
    EXPECT_TRUE(has(run, "Solution: Please check input values for pile loading and soil "
                         "properties for accuracy \n\n          and/or"));
}

TEST_F(CaseFailure, NotANumberNamesTheNodes) {
    Nodes.Num_Nodes = 3;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each node gets a NaN in a different quantity, so every message can be traced to one node and
    // one array.
    Nodes.Deflection_at_Node(1) = nan;
    Nodes.Es_at_Node(2) = nan;
    Nodes.EI_at_Node(3) = nan;
    Report_Not_A_Number_Result(4, 7);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 228);
    const std::string rep = report();
    EXPECT_TRUE(has(rep, "Top deflection is Not-A-Number after iteration 7\n"));
    // Only nodal values are NaN here; the maximum change was not made so, and its message must
    // stay out.
    EXPECT_FALSE(has(rep, "Maximum change in deflection is Not-A-Number"));
    // Compares the whole file, so an extra line for a node's valid quantities would fail the test
    // too.
    EXPECT_EQ(runtime(), "Iteration 7, computed deflection Y is not-a-number at node 1\n"
                         "Iteration 7, computed soil modulus Es is not-a-number at node 2\n"
                         "Iteration 7, computed EI is not-a-number at node 3\n");
}

} // namespace
} // namespace tarvo

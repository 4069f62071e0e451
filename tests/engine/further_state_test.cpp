// The state the further analyses leave in the engine's data areas, from whole runs in this
// process: every way an analysis stops puts back the load count, the pile length and the
// increment; the bending stiffness changes only in a full analysis.
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "engine/e2e_support.h"
#include "engine/entry.h"

namespace {

using namespace tarvo::testing;

int32_t run_here(const std::string& input) {
    write_file("in.dat", input);
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    return tarvo::Run_Analysis(10003, 1);
}

// One elastic pile, 50 ft in 100 increments, one load case (or two), elastic subgrade soil.
std::string pile_input(const RunOptions& run, const std::string& options_on,
                       const std::string& soil, const std::string& loading,
                       const std::string& blocks) {
    std::string options = options_block(run);
    for (std::size_t at = 0; at < options_on.size();) {
        const std::size_t end = options_on.find('\n', at);
        const std::string option = options_on.substr(at, end - at);
        options = replaced(options, option + " NO", option + " YES");
        at = end + 1;
    }
    return "TARVOP10\n" + title_block("Stops of the further analyses") + options +
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n" +
           soil + "LOADING\n" + loading + blocks + "END\n";
}

TEST(FurtherAnalysisStops, EachPutsBackTheLoadCountPileLengthAndIncrement) {
    const std::string elastic = "1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n";
    const std::string soft_clay = "1\n1 0.0 60.0\n50.0 300.0 0.02\n50.0 300.0 0.02\n";
    // Soft clay from 5.65 in whose cohesion stays below zero down to 11.6 in: the full-length
    // pile has only the layer's first node there, which the criterion does not test; a pile
    // 5 % shorter has a second (11.4 in), which is Input Data Error 12 in the study's trial 2.
    const std::string no_cohesion = "2\n16 0.0 0.4708\n62.4 100.0\n62.4 100.0\n"
                                    "1 0.4708 60.0\n50.0 -2.52 0.02\n50.0 300.0 0.02\n";
    RunOptions never;
    never.iterations = 30;
    never.tolerance = "1.0E-20";
    RunOptions tight;
    tight.deflection_limit = "0.05";
    struct Stop {
        const char* what;
        RunOptions run;
        const char* options;
        std::string soil, loading, blocks;
        int32_t status;
    };
    const Stop stops[] = {
        {"stiffness cases at the iterations limit", never, "ComputeKmatrix\n", soft_clay,
         "1\n1 1 10000.0 0.0 0.0 1\n", "FOUNDATION STIFFNESS\n0\n2\n1\n", 245},
        {"push-over at the iterations limit", never, "ComputePushover\n", soft_clay,
         "1\n1 1 10000.0 0.0 0.0 1\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.1\n0.0\n",
         248},
        {"buckling without a recorded trial", tight, "ComputePileBuckling\n", elastic,
         "1\n1 1 1000.0 0.0 0.0 1\n",
         "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n1000000.0\n", 247},
        {"length study at an error of a p-y criterion", RunOptions{}, "", no_cohesion,
         "1\n1 1 10000.0 0.0 0.0 0\n", "", 112},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        RunFolder folder;
        EXPECT_EQ(
            run_here(pile_input(stop.run, stop.options, stop.soil, stop.loading, stop.blocks)),
            stop.status);
        EXPECT_EQ(tarvo::Loading.Num_Loads, 1);
        EXPECT_EQ(tarvo::Sections.rd_PileLength, 600.0);
        EXPECT_EQ(tarvo::Nodes.rd_Increment_Length, 6.0);
        EXPECT_EQ(tarvo::Nodes.Num_Nodes, 101);
        EXPECT_EQ(tarvo::Nodes.Depth_at_Node(101), 600.0);
    }
}

// An elastic-plastic pipe pushed with a fixed head: in a full analysis the head moment stops at
// the plastic moment as the bending stiffness softens; when the input names no analysis type
// the stiffness stays elastic and the moment grows with the deflection.
TEST(FurtherAnalysisStops, BendingStiffnessChangesOnlyInAFullAnalysis) {
    const double plastic_moment = 1560.0, elastic_ei = 2.0e8 * 1.0632e-3; // kN-m, kN-m2
    auto run = [&](bool full) {
        RunOptions si;
        si.units = "SI";
        si.deflection_limit = "2.54";
        si.tolerance = "2.54E-7";
        std::string options =
            replaced(options_block(si), "ComputePushover NO", "ComputePushover YES");
        if (!full) options = replaced(options, "ComputeEIOnly NO\n", "");
        const std::string input =
            "TARVOP10\n" + title_block("Elastic-plastic pipe pushed with a fixed head") + options +
            "SECTIONS\n1\n1\n12\n15.0\n0\n0\n3\n200000000\n1560\n1560\n610.0\n610.0\n12.7\n12.7\n"
            "23831.0\n23831.0\n1.0632E9\n1.0632E9\n"
            "SOIL LAYERS\n2\n1 0.0 4.0\n8.0 15.0 0.02\n8.0 20.0 0.02\n1 4.0 20.0\n9.0 25.0 "
            "0.01\n9.0 45.0 0.01\n"
            "LOADING\n1\n1 1 100.0 0.0 0.0 1\n"
            "PILE PUSHOVER ANALYSIS DATA\n1\n1\n2\n0.3\n0.01\n0.0\n"
            "END\n";
        tarvo::Options.reset(); // no analysis type carried over from an earlier run
        RunFolder folder;
        EXPECT_EQ(run_here(input), 0);
        EXPECT_EQ(tarvo::Pushover_Results.Num_PO_Fixed_Head, 2);
        return tarvo::Pushover_Results.PO_Mmax(2);
    };
    EXPECT_LE(run(true), 1.01 * plastic_moment);
    EXPECT_LT(tarvo::Nodes.EI_at_Node(1), 0.5 * elastic_ei);
    EXPECT_GT(run(false), 1.5 * plastic_moment);
    for (int i = 1; i <= tarvo::Nodes.Num_Nodes; ++i)
        ASSERT_NEAR(tarvo::Nodes.EI_at_Node(i) / elastic_ei, 1.0, 1e-9) << "node " << i;
}

} // namespace

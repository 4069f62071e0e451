// The further analyses (stiffness matrix, push-over, buckling) take from the load cases only the
// thrust of load case 1, the distributed loads of the last case and the soil movement: the one
// profile under "UseSoilMovement ONE", the last case's profile under "ALL", in all three alike.
// Their first solutions start from no load of soil movement, which comes with their own first
// p-y pass, so the moduli of whichever case ran last leave no trace in them. Shown on a 16 in
// steel pipe in soft clay over sand, whose moment-curvature relation gives its bending
// stiffness, with the stiffness matrix from input displacements, a push-over of both head
// conditions and buckling trials.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// Three load cases of one thrust, or three LRFD combinations of one dead load at different
// factors: case (or combination) 1, then `second`, then `third` of the rows below.
const char* const kCases[] = {"1 20000.0 0.0 60000.0 1", "2 30000.0 0.0 60000.0 1",
                              "1 5000.0 200000.0 60000.0 1"};
const char* const kFactors[] = {"1.0", "1.5", "0.6"};

// Soil-movement profiles (depth ft, movement in): 2 in at the head fading out at 20 ft, 1 in
// fading out at 15 ft, and a bulge of 1.5 in at 5 ft.
const char* const kProfiles[] = {"3\n1 0.0 2.0\n2 10.0 0.5\n3 20.0 0.0\n",
                                 "2\n1 0.0 1.0\n2 15.0 0.0\n",
                                 "3\n1 0.0 0.0\n2 5.0 1.5\n3 25.0 0.0\n"};

struct PipeRun {
    bool lrfd = false;
    const char* movement = "NO";        // UseSoilMovement
    std::vector<int> order = {0, 1, 2}; // the rows of cases 1, 2 and 3
    std::vector<int> profiles;          // ONE: the one profile; ALL: the profile of each case
};

std::string Pipe_Input(const PipeRun& run) {
    std::string options = options_block({});
    for (const char* option : {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"})
        options = replaced(options, std::string(option) + " NO", std::string(option) + " YES");
    options =
        replaced(options, "UseSoilMovement NO", std::string("UseSoilMovement ") + run.movement);
    if (run.lrfd) options = replaced(options, "UseLRFD NO", "UseLRFD YES");
    std::string loading;
    if (run.lrfd) {
        loading = "LRFD LOADS\n1\n1 1 20000.0 0.0 60000.0 0\nLRFD FACTORS AND CASES\n3\n";
        for (std::size_t k = 0; k < run.order.size(); ++k)
            loading += std::to_string(k + 1) + " " + kFactors[run.order[k]] +
                       " 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCombination\n";
    } else {
        loading = "LOADING\n3\n";
        for (std::size_t k = 0; k < run.order.size(); ++k)
            loading += std::to_string(k + 1) + " " + kCases[run.order[k]] + "\n";
    }
    if (!run.profiles.empty()) {
        loading += "SOIL MOVEMENTS\n";
        for (int p : run.profiles) loading += kProfiles[p];
    }
    return "TARVOP10\n" + title_block("Steel pipe in soft clay over sand, further analyses") +
           options + "SECTIONS\n1\n1\n4\n50.0\n0.0\n16.0\n0.5\n50000\n29000000\n" +
           "SOIL LAYERS\n2\n1 0.0 10.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n"
           "6 10.0 60.0\n62.0 32.0 0.0\n62.0 34.0 0.0\n" +
           loading +
           "FOUNDATION STIFFNESS\n2\n3\n0\n0.5\n0.005\n"
           "PILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n1.0\n0.1\n0.0\n"
           "PILE BUCKLING ANALYSIS DATA\n0\n5\n10000.0\n0.0\n0.0\n0.0\n400000.0\n"
           "END\n";
}

// What the further analyses write: plot Lines 14 to 18, and the report from the stiffness
// matrix heading to the end of the buckling results (the warning summary and end line left
// out).
struct FurtherRecords {
    std::vector<std::string> plot;
    std::string report;
};

FurtherRecords Run_Further(const PipeRun& run) {
    EXPECT_EQ(run_input(Pipe_Input(run)), 0) << read_file("out.txt");
    FurtherRecords r;
    for (const std::string& line : read_lines("plot.txt")) {
        const std::size_t at = line.find("Line 1");
        if (at != std::string::npos && at >= 104 && at + 6 < line.size() && line[at + 6] >= '4' &&
            line[at + 6] <= '8')
            r.plot.push_back(line);
    }
    const std::string report = read_file("out.txt");
    const std::size_t from = report.find("Computed Pile-head Stiffness Matrix Values");
    const std::size_t to =
        std::min(report.find("Summary of Warning Messages"), report.find("The analysis ended"));
    if (from != std::string::npos && to != std::string::npos && from < to) {
        r.report = report.substr(from, to - from);
        // The heading rules of the warning summary, when there is one.
        while (!r.report.empty() && (r.report.back() == '\n' || r.report.back() == '-'))
            r.report.pop_back();
    }
    return r;
}

// Three stiffness pairs, three pinned-head and three fixed-head push-over steps and every
// buckling trial, all converged.
void Expect_Every_Analysis_Ran(const FurtherRecords& r) {
    const auto count = [&](const char* label) {
        return std::count_if(r.plot.begin(), r.plot.end(),
                             [&](const std::string& line) { return contains(line, label); });
    };
    EXPECT_EQ(count("Line 15:"), 3);
    EXPECT_EQ(count("Line 17:"), 6);
    EXPECT_EQ(count("Line 18:"), 5);
    EXPECT_TRUE(contains(r.report, "Results of Push-over Analysis"));
    EXPECT_TRUE(contains(r.report, "Results of Pile Buckling Analysis"));
}

// The last case changes when cases 2 and 3 swap; the further analyses do not.
TEST(FurtherAnalysesCaseOrder, CasesTwoAndThreeSwappedUnderOneMovementProfile) {
    const struct {
        const char* what;
        bool lrfd;
    } rows[] = {{"load cases", false}, {"LRFD combinations", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        PipeRun run;
        run.lrfd = row.lrfd;
        run.movement = "ONE";
        run.profiles = {0};
        const FurtherRecords in_order = Run_Further(run);
        const std::string cases_in_order = read_file("plot.txt");
        run.order = {0, 2, 1};
        const FurtherRecords swapped = Run_Further(run);
        Expect_Every_Analysis_Ran(in_order);
        EXPECT_EQ(in_order.plot, swapped.plot);
        EXPECT_EQ(in_order.report, swapped.report);
        // The cases did change places.
        EXPECT_NE(read_file("plot.txt"), cases_in_order);
    }
}

// Under "ALL" the further analyses carry the last case's profile, as under "ONE" with that
// profile; without it they would give the records of the pile without soil movement.
TEST(FurtherAnalysesCaseOrder, UnderOneProfilePerCaseTheyCarryTheLastCasesProfile) {
    RunFolder folder;
    PipeRun run;
    run.movement = "ALL";
    run.profiles = {0, 1, 2};
    const FurtherRecords all = Run_Further(run);
    Expect_Every_Analysis_Ran(all);
    run.movement = "ONE";
    run.profiles = {2};
    const FurtherRecords one = Run_Further(run);
    EXPECT_EQ(all.plot, one.plot);
    EXPECT_EQ(all.report, one.report);
    run.movement = "NO";
    run.profiles = {};
    const FurtherRecords none = Run_Further(run);
    Expect_Every_Analysis_Ran(none);
    for (const char* label : {"Line 15:", "Line 17:", "Line 18:"}) {
        SCOPED_TRACE(label);
        const auto lines = [&](const FurtherRecords& r) {
            std::vector<std::string> kept;
            for (const std::string& line : r.plot)
                if (contains(line, label)) kept.push_back(line);
            return kept;
        };
        EXPECT_NE(lines(all), lines(none));
    }
}

} // namespace

// Every load case and push-over step starts from the same fresh node data, the deflections of
// the two fictitious nodes above the head included, which the bending-stiffness update before
// the first solution reads: two identical cases (or LRFD combinations) in one file give
// byte-identical nodal records, and a case after another case gives the records it gives
// alone; a push-over step gives the results of the same step earlier in the series, also under
// soil movement, whose p-y passes rewrite the nodal loads. Shown on an elastic-plastic pipe in
// soft clay, whose head node's stiffness before the first solution follows the moment there.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// The Line 10 records (one per node) of each case, by the case number of the Line 9a record
// before them.
std::map<int, std::vector<std::string>> Nodal_Records(const std::string& plot_path) {
    std::map<int, std::vector<std::string>> records;
    int k = 0;
    for (const std::string& line : read_lines(plot_path)) {
        if (line.size() < 104) continue;
        if (line.compare(104, 7, "Line 9a") == 0) k = std::stoi(line.substr(0, 5));
        if (line.compare(104, 8, "Line 10(") == 0) records[k].push_back(line);
    }
    return records;
}

// An elastic-plastic steel pipe (24 in x 0.5 in, Mp 13,800 in-kips) in soft clay; `loading`
// is the LOADING block with its keyword, or the LRFD blocks of an LRFD run.
std::string Pipe_In_Soft_Clay(bool lrfd, const std::string& loading) {
    std::string options = options_block({});
    if (lrfd) options.replace(options.find("UseLRFD NO"), 10, "UseLRFD YES");
    return "TARVOP10\n" + title_block("Elastic-plastic pipe in soft clay") + options +
           "SECTIONS\n1\n1\n12\n60.0\n0\n0\n3\n29000000\n13800000\n13800000\n24.0\n24.0\n0.5\n"
           "0.5\n36.914\n36.914\n2549.4\n2549.4\n"
           "SOIL LAYERS\n1\n1 0.0 80.0\n60.0 500.0 0.01\n60.0 1500.0 0.005\n"
           "PILE BATTER AND SLOPE\n0.0\n0.0\n" +
           loading + "END\n";
}

// LRFD combinations of one dead load of 40 kips shear with the factors given.
std::string Dead_Load_Combinations(const char* first, const char* second) {
    return "LRFD LOADS\n1\n1 1 40000.0 0.0 0.0 0\nLRFD FACTORS AND CASES\n2\n1 " +
           std::string(first) + " 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nFirst\n2 " + second +
           " 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nSecond\n";
}

TEST(CaseIndependence, ACaseGivesTheSameNodalRecordsWhateverCaseRanBeforeIt) {
    struct Row {
        const char* what;
        std::string twice; // the case twice
        std::string after; // another case, then the case
    };
    const Row rows[] = {
        {"free head after a fixed head",
         Pipe_In_Soft_Clay(false, "LOADING\n2\n1 1 40000.0 0.0 0.0 1\n2 1 40000.0 0.0 0.0 1\n"),
         Pipe_In_Soft_Clay(false, "LOADING\n2\n1 2 80000.0 0.0 0.0 1\n2 1 40000.0 0.0 0.0 1\n")},
        {"LRFD combination after one of twice its load",
         Pipe_In_Soft_Clay(true, Dead_Load_Combinations("1.0", "1.0")),
         Pipe_In_Soft_Clay(true, Dead_Load_Combinations("2.0", "1.0"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        ASSERT_EQ(run_input(row.twice), 0) << read_file("out.txt");
        const auto twice = Nodal_Records("plot.txt");
        ASSERT_EQ(run_input(row.after), 0) << read_file("out.txt");
        const auto after = Nodal_Records("plot.txt");
        ASSERT_EQ(twice.size(), 2u);
        ASSERT_EQ(after.size(), 2u);
        ASSERT_EQ(twice.at(1).size(), 101u);
        EXPECT_EQ(twice.at(2), twice.at(1));
        EXPECT_EQ(after.at(2), twice.at(1));
        // The case before is another case indeed.
        EXPECT_NE(after.at(1), twice.at(1));
    }
}

// Push-over of the pinned head to 1.0, 0.3 and 1.0 in under soil movement (1 in at the head,
// none from 20 ft down): the third step repeats the first.
TEST(CaseIndependence, APushoverStepGivesTheResultsOfTheSameStepEarlierInTheSeries) {
    std::string input =
        Pipe_In_Soft_Clay(false, "LOADING\n1\n1 1 40000.0 0.0 0.0 1\n"
                                 "SOIL MOVEMENTS\n3\n1 0.0 1.0\n2 20.0 0.0\n3 60.0 0.0\n"
                                 "PILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n1.0\n0.3\n1.0\n0.0\n");
    input = replaced(replaced(input, "ComputePushover NO", "ComputePushover YES"),
                     "UseSoilMovement NO", "UseSoilMovement ONE");
    RunFolder folder;
    ASSERT_EQ(run_input(input), 0) << read_file("out.txt");
    const auto steps = plot_records("plot.txt", "Line 17:");
    ASSERT_EQ(steps.size(), 3u);
    // Point number, head type, then the step's values.
    const std::vector<double> first(steps[0].begin() + 1, steps[0].end());
    const std::vector<double> third(steps[2].begin() + 1, steps[2].end());
    EXPECT_EQ(third, first);
    EXPECT_NE(steps[1][2], steps[0][2]);
}

} // namespace

// Node 1 stays at the pile head, whatever sections lie within a billionth of the pile length of
// it: a first section of 6E-9 ft or 1E-10 ft of a 60 ft pile changes nothing against the pile
// as one section. Shown on a 24 in by 0.5 in elastic steel pipe in an elastic subgrade of
// 100 pci (a spring of k b = 2400 psi at every depth) under a uniform 100 lb/in over its whole
// length and nothing at its free head: the pile translates without bending, by w / (k b) =
// 1/24 in, and the head carries the full 100 lb/in over its half increment.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

const char* const kPipe = "3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.4\n2549.4\n";

// The pile as one section (no first length), or as a first section of `first` ft over the rest.
std::string pile(const char* first = nullptr, const char* rest = nullptr) {
    const std::string sections = first == nullptr
                                     ? "SECTIONS\n1\n1\n11\n60.0\n" + std::string(kPipe)
                                     : "SECTIONS\n2\n1\n11\n" + std::string(first) + "\n" + kPipe +
                                           "2\n11\n" + rest + "\n" + kPipe;
    return "TARVOP10\n" + title_block("Steel pipe under a uniform load") +
           replaced(options_block({}), "UseDistributedLoading NO", "UseDistributedLoading ONE") +
           sections + "SOIL LAYERS\n1\n16 0.0 80.0\n62.4 100.0\n62.4 100.0\n" +
           "LOADING\n1\n1 1 0.0 0.0 0.0 1\n2\n1 0.0 100.0\n2 60.0 100.0\nEND\n";
}

struct PileRun {
    std::vector<std::string> head_row; // the head's row of the nodal table
    double head_deflection;
    std::string results;                    // the report from the load case on
    std::vector<std::vector<double>> nodes; // plot records Line 10
};

PileRun run_pile(const std::string& input) {
    EXPECT_EQ(run_input(input), 0) << read_file("out.txt");
    const std::string report = read_file("out.txt");
    PileRun r{{}, number_after(report, "Pile-head deflection  ").value_or(0.0), "", {}};
    const std::size_t table = report.find("Lat. Load");
    const std::size_t dashes = report.find("\n----------", table);
    const std::size_t row = report.find('\n', dashes + 1);
    EXPECT_TRUE(table != std::string::npos && dashes != std::string::npos) << report;
    if (row != std::string::npos) {
        std::istringstream line(report.substr(row + 1, report.find('\n', row + 1) - row - 1));
        for (std::string field; line >> field;) r.head_row.push_back(field);
    }
    r.results = report.substr(std::min(report.find("Pile-head conditions are"), report.size()));
    r.nodes = plot_records("plot.txt", "Line 10(");
    return r;
}

TEST(HeadNode, AVeryShortFirstSectionLeavesTheHeadAtTheHead) {
    RunFolder folder;
    const PileRun one = run_pile(pile());
    // Depth, y, moment, shear, slope, stress, EI, p, Es h, distributed load.
    ASSERT_EQ(one.head_row.size(), 10u);
    EXPECT_EQ(one.head_row[0], "0.00");
    EXPECT_EQ(std::stod(one.head_row[9]), 100.0);
    EXPECT_NEAR(one.head_deflection, 100.0 / 2400.0, 5e-9);
    ASSERT_EQ(one.nodes.size(), 101u);
    EXPECT_EQ(one.nodes[0][0], 0.0);

    const struct {
        const char* first;
        const char* rest;
    } shorts[] = {{"6E-9", "59.999999994"}, {"1E-10", "59.9999999999"}};
    for (const auto& s : shorts) {
        SCOPED_TRACE(s.first);
        const PileRun r = run_pile(pile(s.first, s.rest));
        EXPECT_EQ(r.head_row, one.head_row);
        EXPECT_EQ(r.head_deflection, one.head_deflection);
        EXPECT_TRUE(r.results == one.results) << "the report from the load case on differs";
        EXPECT_TRUE(r.nodes == one.nodes) << "the nodal plot records differ";
    }
}

} // namespace

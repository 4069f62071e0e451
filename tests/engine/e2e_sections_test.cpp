// Sections analysed by moment-curvature, run end to end through the shared library: the round
// shaft example's node stiffness read off its tables, the SI example's steel pipe capacity
// against its yield and plastic moments, a run for bending stiffness only with LRFD on,
// which takes the thrusts of its AXIAL THRUST LOADING block, and the warnings of an
// under-reinforced section at the end of a full analysis.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

std::string example(const char* file) {
    return read_file((std::filesystem::path(TARVO_EXAMPLES) / file).string());
}

struct NodeRecord {
    double depth, y, moment, shear, p, ei;
};

// The Line 10 records of load case `k` (after its Line 9a record).
std::vector<NodeRecord> node_records(const std::string& plot_path, int k) {
    std::vector<NodeRecord> out;
    int case_number = 0;
    for (const std::string& line : read_lines(plot_path)) {
        if (line.size() < 104) continue;
        const std::string label = line.substr(104);
        std::istringstream in(line.substr(0, 104));
        if (label.rfind("Line 9a", 0) == 0) {
            in >> case_number;
        } else if (label.rfind("Line 10(", 0) == 0 && case_number == k) {
            NodeRecord r{};
            in >> r.depth >> r.y >> r.moment >> r.shear >> r.p >> r.ei;
            out.push_back(r);
        }
    }
    return out;
}

// The round shaft's cases lie on its two thrust levels (100 and 300 kips): where the moment
// is below the first point's, a node takes the first point's stiffness of its level (kip-in^2
// times 1000); the cracked nodes near the largest moment take a stiffness well below it.
TEST(Sections, RoundShaftNodeStiffnessFollowsItsTables) {
    RunFolder folder;
    ASSERT_EQ(run_input(example("round_shaft_soft_clay.dat")), 0);
    const std::string plot = "plot.txt";
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        // The first point of the curve at thrust level k (kip-in^2).
        const std::string tail = "AxLd#=" + std::to_string(k) + ", CurvPnt#=1";
        std::vector<double> first;
        for (const std::string& line : read_lines(plot))
            if (line.size() > tail.size() &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
                std::istringstream in(line.substr(0, 104));
                double m = 0, ei = 0;
                in >> m >> ei;
                first = {m, ei};
            }
        ASSERT_EQ(first.size(), 2u);
        const auto nodes = node_records(plot, k);
        ASSERT_EQ(nodes.size(), 101u);
        const double ei1 = first[1] * 1000.0;
        const NodeRecord& tip = nodes.back();
        EXPECT_NEAR(tip.ei / ei1, 1.0, 1e-7);
        const auto peak = std::max_element(nodes.begin(), nodes.end(), [](auto& a, auto& b) {
            return std::fabs(a.moment) < std::fabs(b.moment);
        });
        EXPECT_GT(std::fabs(peak->moment), 3.0e6); // beyond cracking (2788 in-kips)
        EXPECT_LT(peak->ei, 0.6 * ei1);
        for (const NodeRecord& n : nodes) EXPECT_LE(n.ei, ei1 * (1.0 + 1e-9));
    }
}

// Steel pipe 610 x 12.7 mm, fy 248 MPa: I = 1.0632e-3 m^4, Z = 4.5317e-3 m^3; the capacity at
// zero thrust lies between fy I/c = 864.6 kN-m and fy Z = 1123.9 kN-m.
TEST(Sections, SiSteelPipeCapacityBetweenYieldAndPlasticMoments) {
    RunFolder folder;
    ASSERT_EQ(run_input(example("bending_stiffness_four_sections_si.dat")), 0);
    const auto head = plot_values("plot.txt", "Line 4acd : Num. M-EI-Crv Points, Axial Thrust "
                                              "Load (kN), Nom. Moment Cap. (kN-m), Section 1, "
                                              "Thrust 1");
    ASSERT_EQ(head.size(), 3u);
    const double pi = 3.141592653589793, D = 0.61, Di = 0.61 - 2.0 * 0.0127;
    const double I = pi / 64.0 * (std::pow(D, 4) - std::pow(Di, 4));
    const double Z = (D * D * D - Di * Di * Di) / 6.0;
    EXPECT_EQ(head[1], 0.0);
    EXPECT_GT(head[2], 248000.0 * I / (D / 2.0));
    EXPECT_LT(head[2], 248000.0 * Z);
}

// With LRFD on, a run for bending stiffness only has no LRFD thrust list (the LRFD echo is
// not written): it computes its curves at the AXIAL THRUST LOADING thrusts, as without LRFD.
TEST(Sections, BendingStiffnessOnlyRunWithLrfdTakesItsInputThrusts) {
    std::string input = example("bending_stiffness_four_sections_si.dat");
    std::vector<std::string> plots;
    for (bool lrfd : {false, true}) {
        RunFolder folder;
        if (lrfd) input.replace(input.find("UseLRFD NO"), 10, "UseLRFD YES");
        ASSERT_EQ(run_input(input), 0) << lrfd;
        std::string records;
        for (const std::string& line : read_lines("plot.txt"))
            if (line.find("Line 3d") != std::string::npos ||
                line.find("Line 4acd") != std::string::npos)
                records += line + "\n";
        plots.push_back(records);
    }
    EXPECT_FALSE(plots[0].empty());
    EXPECT_EQ(plots[1], plots[0]);
    EXPECT_TRUE(contains(plots[1], "    2" + std::string(99, ' ') + "Line 3d"));
}

// The round shaft with bars of 0.05 in2 (0.07 % of the section) under 20 and 30 kips: its
// moment-curvature relations run out of points (warning -305) and, at a small thrust, reach
// their largest moment before the concrete crushes (-355). Those warnings are recorded by the
// section analysis, before the load cases, whose warning counts restart; the full analysis
// still lists them, as the run for bending stiffness only of the same section at the same
// thrusts does, and its status and runtime messages say so.
TEST(Sections, UnderReinforcedSectionWarningsReachTheEndOfAFullAnalysis) {
    const struct {
        const char* thrusts[2]; // pounds
        int32_t status;
        bool design_error;      // -355 listed beside -305
    } rows[] = {{{"100000.0", "300000.0"}, -305, false}, {{"10000.0", "100000.0"}, -300, true}};
    const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    const auto summary = [] {
        const std::string report = read_file("out.txt");
        const std::size_t at = report.find("Summary of Warning Messages");
        return at == std::string::npos ? std::string() : report.substr(at);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.thrusts[0]);
        std::string full = example("round_shaft_soft_clay.dat");
        replace(full, "\n1.0\n3.0\n", "\n0.05\n3.0\n"); // bar area, clear cover
        replace(full, "1 1 40000.0 0.0 100000.0 1",
                std::string("1 1 20000.0 0.0 ") + row.thrusts[0] + " 1");
        replace(full, "2 1 60000.0 1200000.0 300000.0 1",
                std::string("2 1 30000.0 0.0 ") + row.thrusts[1] + " 1");
        std::string stiffness_only = full;
        replace(stiffness_only, "ComputeEIOnly NO", "ComputeEIOnly YES");
        replace(stiffness_only, "\nEND\n",
                std::string("\nAXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 ") + row.thrusts[0] +
                    "\n2 " + row.thrusts[1] + "\nEND\n");

        RunFolder folder;
        ASSERT_EQ(run_input(stiffness_only), row.status);
        const std::string expected = summary();
        ASSERT_EQ(run_input(full), row.status);
        EXPECT_EQ(summary(), expected);
        EXPECT_TRUE(contains(expected, "Too many values were calculated for moment-curvature."));
        EXPECT_EQ(contains(expected, "**** Warning - Possible Design Error ****"),
                  row.design_error);
        EXPECT_TRUE(contains(read_file("out.txt"), "Output Summary for Load Case No. 2:"));
        EXPECT_TRUE(contains(read_file("run.txt"),
                             "The analysis ended with one or more warning messages."));
    }
}

} // namespace

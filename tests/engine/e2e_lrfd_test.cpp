// LRFD runs through the shared library: a long elastic-plastic pile in elastic subgrade against
// the closed form of the beam on a Winkler foundation, one combination set to pass and one to
// fail by RF Mp <= M < Mp, and the three layouts of the performance table column by column.
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// Free-head pile on a Winkler foundation from the head: k = 100 pci, b = 24 in,
// EI = 1.0E10 lb-in2, L = 50 ft. Es = k b = 2400 psi, beta = (Es / 4EI)^(1/4) = 0.015651 /in,
// beta L = 9.4, beta h = 0.094 at 100 increments of 6 in. One dead load of shear 10,000 lb,
// no moment, no axial force, no batter. Elastic-plastic round section, Mp = 300,000 in-lb,
// input shear capacity 100,000 lb (when asked for).
// Combination 1: 0.4 DL (H = 4,000 lb), combination 2: 1.0 DL (H = 10,000 lb); RF 0.5 for
// moment, 0.9 for shear. Mmax = 0.3224 H / beta: 82,400 and 206,000 in-lb against RF Mp =
// 150,000 (below Mp, so the pile stays elastic and the closed form holds).
constexpr double kEs = 2400.0, kEI = 1.0e10, kMp = 300000.0, kRFm = 0.5, kRFv = 0.9;
constexpr double kShearCapacity = 100000.0;
const double kBeta = std::pow(kEs / (4.0 * kEI), 0.25);

double closed_form_max_moment(double h) {
    return h / kBeta * std::exp(-M_PI / 4.0) * std::sin(M_PI / 4.0);
}

struct LRFDRun {
    bool narrow = false;
    bool shear_capacity = true;
    bool failing_combination = true;
};

std::string lrfd_input(const LRFDRun& run) {
    std::string options = options_block({});
    options.replace(options.find("UseLRFD NO"), 10, "UseLRFD YES");
    if (run.narrow)
        options.replace(options.find("PrintNarrowReport NO"), 20, "PrintNarrowReport YES");
    const std::string shear = run.shear_capacity ? "100000.0" : "0.0";
    std::string input =
        "TARVOP10\n" + title_block("Long elastic-plastic pile in elastic subgrade, LRFD") +
        options +
        // Round elastic-plastic section: E = 1.0E7 psi, I = 1000 in4, Mp = 300,000 in-lb.
        "SECTIONS\n1\n1\n12\n50.0\n" + shear + "\n" + shear +
        "\n2\n1.0E7\n300000.0\n300000.0\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
        "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"
        // No batter (a run keeps the angles of an earlier run that its input does not give).
        "PILE BATTER AND SLOPE\n0.0\n0.0\n"
        "LRFD LOADS\n1\n1 1 10000.0 0.0 0.0 0\n";
    const int combinations = run.failing_combination ? 2 : 1;
    input += "LRFD FACTORS AND CASES\n" + std::to_string(combinations) + "\n";
    input += "1 0.4 0 0 0 0 0 0 0 0 0 0 0 0 0.5 0.9\nSet to pass\n";
    if (run.failing_combination) input += "2 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.5 0.9\nSet to fail\n";
    return input + "END\n";
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

int index_of(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

// The heading cells of each column kind (heading lines 1 to 4, US units line, rule), as the
// table is specified: the 10-character texts centred in 12 columns.
std::string c12(const std::string& text10) {
    return " " + text10 + " ";
}
const std::map<int, std::vector<std::string>> kHeadingCells = {
    {1, {"    ", "Load", "Case", " No.", "    ", "----"}},
    {2, {"       ", "       ", "Section", "  No.  ", "       ", "-------"}},
    {3,
     {c12("          "), c12("Resistance"), c12("  Factor  "), c12("for Moment"), c12("          "),
      std::string(12, '-')}},
    {4,
     {c12(" Factored "), c12("  Moment  "), c12(" Capacity "), c12("of Section"), c12("  in-lbs  "),
      std::string(12, '-')}},
    {5,
     {c12("  Maximum "), c12("  Moment  "), c12(" Developed"), c12("in Section"), c12("  in-lbs  "),
      std::string(12, '-')}},
    {6,
     {c12("Fact. Mom."), c12(" Fraction "), c12(" Developed"), c12("in Section"), c12("          "),
      std::string(12, '-')}},
    {7,
     {c12(" Pass/Fail"), c12(" for LRFD "), c12("  Moment  "), c12("of Section"), c12("          "),
      std::string(12, '-')}},
    {8,
     {c12("  Maximum "), c12("   Shear  "), c12(" Developed"), c12("in Section"), c12("    lbs   "),
      std::string(12, '-')}},
    {9,
     {c12("          "), c12(" Pile-top "), c12("Deflection"), c12(" Developed"), c12("  inches  "),
      std::string(12, '-')}},
    {10,
     {c12("          "), c12(" Pile-top "), c12(" Rotation "), c12(" Developed"), c12("  Radians "),
      std::string(12, '-')}},
    {11,
     {std::string(45, ' '), std::string(45, ' '), std::string(45, ' '),
      "        Name of Load Case Combination        ", std::string(45, ' '), std::string(45, '-')}},
    {12,
     {c12("          "), c12("Resistance"), c12("  Factor  "), c12(" for Shear"), c12("          "),
      std::string(12, '-')}},
    {13,
     {c12(" Factored "), c12("   Shear  "), c12(" Capacity "), c12("of Section"), c12("    lbs   "),
      std::string(12, '-')}},
    {14,
     {c12("Fac. Shear"), c12(" Fraction "), c12(" Developed"), c12("in Section"), c12("          "),
      std::string(12, '-')}},
    {15,
     {c12(" Pass/Fail"), c12(" for LRFD "), c12("   Shear  "), c12("in Section"), c12("          "),
      std::string(12, '-')}},
};

int width_of(int kind) {
    return kind == 1 ? 4 : kind == 2 ? 7 : kind == 11 ? 45 : 12;
}

std::vector<std::string> heading_lines(const std::vector<int>& kinds, int gap) {
    std::vector<std::string> lines(6);
    for (int row = 0; row < 6; ++row)
        for (std::size_t c = 0; c < kinds.size(); ++c)
            lines[static_cast<std::size_t>(row)] +=
                (c == 0 ? "" : std::string(static_cast<std::size_t>(gap), ' ')) +
                kHeadingCells.at(kinds[c])[static_cast<std::size_t>(row)];
    return lines;
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

/// The cells of a data line by column kind, trimmed.
std::map<int, std::string> cells_of(const std::string& line, const std::vector<int>& kinds,
                                    int gap) {
    std::map<int, std::string> cells;
    std::size_t pos = 0;
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        if (c > 0) pos += static_cast<std::size_t>(gap);
        const auto w = static_cast<std::size_t>(width_of(kinds[c]));
        cells[kinds[c]] = pos < line.size() ? trimmed(line.substr(pos, w)) : "<short>";
        pos += w;
    }
    return cells;
}

double number(const std::string& cell) {
    return std::stod(cell);
}

/// The table under the performance heading: its six heading lines are checked, and the data
/// lines of the two combinations returned as cells.
std::vector<std::map<int, std::string>> check_table(const std::vector<std::string>& r, int& at,
                                                    const std::vector<int>& kinds, int gap,
                                                    int rows) {
    const std::vector<std::string> expected = heading_lines(kinds, gap);
    std::vector<std::map<int, std::string>> data;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r[static_cast<std::size_t>(at + i)], expected[static_cast<std::size_t>(i)])
            << "heading line " << i + 1;
    }
    at += 6;
    for (int k = 0; k < rows; ++k)
        data.push_back(cells_of(r[static_cast<std::size_t>(at++)], kinds, gap));
    return data;
}

// The moment cells of both combinations against the closed form; returns nothing, fails in
// place.
void check_moment_cells(const std::vector<std::map<int, std::string>>& rows) {
    const double h[] = {4000.0, 10000.0};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("combination " + std::to_string(k + 1));
        const auto& c = rows[k];
        EXPECT_EQ(c.at(1), std::to_string(k + 1));
        EXPECT_EQ(c.at(2), "1");
        EXPECT_EQ(c.at(3), "0.50");
        EXPECT_EQ(c.at(4), "150000.");
        const double m = number(c.at(5));
        EXPECT_NEAR(std::fabs(m) / closed_form_max_moment(h[k]), 1.0, 0.005);
        if (c.count(6)) {
            EXPECT_NEAR(number(c.at(6)), std::fabs(m) / (kRFm * kMp), 1e-5); // M printed to 1 in-lb
        }
        // Failing by RF Mp <= M < Mp; passing below RF Mp.
        EXPECT_EQ(c.at(7), k == 0 ? "Pass" : "FAIL");
        EXPECT_EQ(std::fabs(m) >= kRFm * kMp && std::fabs(m) < kMp, k == 1);
    }
}

TEST(LRFDEndToEnd, ElasticPlasticPileMatchesTheClosedFormAndFailsOneCombination) {
    RunFolder folder;
    EXPECT_EQ(run_input(lrfd_input({})), -400); // the LRFD failure is the only warning
    const std::string report = read_file("out.txt");
    const auto r = lines_of(report);

    // Combination 2: Mmax = 0.3224 H / beta within 0.5 %, at a node within one increment of
    // pi / (4 beta) = 50.2 in.
    ASSERT_NEAR(closed_form_max_moment(10000.0) * kBeta / 10000.0, 0.3224, 0.0001);
    const std::size_t case2 = report.find("Output Summary for Load Case No. 2:");
    ASSERT_NE(case2, std::string::npos);
    const auto m2 = number_after(report.substr(case2), "Maximum bending moment  ");
    const auto x2 = number_after(report.substr(case2), "Depth of maximum bending moment");
    ASSERT_TRUE(m2 && x2);
    EXPECT_NEAR(*m2 / closed_form_max_moment(10000.0), 1.0, 0.005);
    EXPECT_LE(std::fabs(*x2 * 12.0 - M_PI / (4.0 * kBeta)), 6.0);

    // Wide layout with shear: every column of both combinations.
    const std::vector<int> kinds = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
    int at = index_of(r, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
    ASSERT_GT(at, 0);
    at += 3;
    const auto rows = check_table(r, at, kinds, 1, 2);
    check_moment_cells(rows);
    const double y_head = 2.0 * 10000.0 * kBeta / kEs; // closed form head deflection
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& c = rows[k];
        const double h = k == 0 ? 4000.0 : 10000.0;
        EXPECT_EQ(c.at(12), "0.90");
        EXPECT_EQ(c.at(13), "90000.");
        EXPECT_NEAR(number(c.at(8)), h, 1e-3 * h); // the largest shear is the head shear
        EXPECT_NEAR(number(c.at(14)), number(c.at(8)) / (kRFv * kShearCapacity), 1e-6);
        EXPECT_EQ(c.at(15), "Pass");
        EXPECT_NEAR(number(c.at(9)) / (y_head * h / 10000.0), 1.0, 0.005);
        EXPECT_LT(number(c.at(10)), 0.0);
        EXPECT_EQ(c.at(11), k == 0 ? "Set to pass" : "Set to fail");
    }
    EXPECT_EQ(r[static_cast<std::size_t>(at)], "");
    EXPECT_EQ(r[static_cast<std::size_t>(at + 1)], "1 LRFD load combinations have failed.");
    EXPECT_EQ(r[static_cast<std::size_t>(at + 7)], "LRFD Load Case No.                    = 2");
    EXPECT_EQ(r[static_cast<std::size_t>(at + 8)], "Pile Section No.                      = 1");
    EXPECT_EQ(r[static_cast<std::size_t>(at + 14)], "LRFD Load Case No.                    = 2");
    const auto fraction = number_after(report, "Fraction of Allowable Shear Capacity");
    ASSERT_TRUE(fraction);
    EXPECT_NEAR(*fraction, number(rows[1].at(14)), 5e-5);

    // Warning -400, counted once for the one FAIL cell.
    EXPECT_TRUE(contains(report, "The following warning was reported 1 times\n\n\n"
                                 "**** Warning - Failure for One or More LRFD Load Cases ****"));
}

TEST(LRFDEndToEnd, PassingCombinationEndsNormally) {
    RunFolder folder;
    LRFDRun run;
    run.failing_combination = false;
    EXPECT_EQ(run_input(lrfd_input(run)), 0);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "\nAll LRFD load combinations have passed for all pile "
                                 "sections.\n"));
    EXPECT_FALSE(contains(report, "Summary of Warning Messages"));
}

TEST(LRFDEndToEnd, WideLayoutWithoutShearCapacityAndNarrowLayoutWithIt) {
    {
        RunFolder folder;
        LRFDRun run;
        run.shear_capacity = false;
        EXPECT_EQ(run_input(lrfd_input(run)), -400);
        const auto r = lines_of(read_file("out.txt"));
        int at = index_of(r, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
        ASSERT_GT(at, 0);
        at += 3;
        const auto rows = check_table(r, at, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 2);
        check_moment_cells(rows);
        EXPECT_EQ(r[static_cast<std::size_t>(at + 1)], "1 LRFD load combinations have failed.");
        // No shear block without a shear capacity in section 1.
        EXPECT_EQ(r[static_cast<std::size_t>(at + 8)], "Pile Section No.                      = 1");
        EXPECT_NE(r[static_cast<std::size_t>(at + 10)].rfind("The load case and pile section", 0),
                  0u);
    }
    RunFolder folder;
    LRFDRun run;
    run.narrow = true;
    EXPECT_EQ(run_input(lrfd_input(run)), -400);
    const auto r = lines_of(read_file("out.txt"));
    int at = index_of(r, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
    ASSERT_GT(at, 0);
    at += 3;
    check_moment_cells(check_table(r, at, {1, 2, 3, 4, 5, 7}, 4, 2));
    EXPECT_EQ(r[static_cast<std::size_t>(at + 1)], "1 LRFD load combinations have failed.");
    at += 3;
    const auto shear = check_table(r, at, {1, 2, 12, 13, 8, 15}, 4, 2);
    EXPECT_EQ(shear[1].at(13), "90000.");
    EXPECT_EQ(shear[1].at(15), "Pass");
    // The shear table has no FAIL, but the combination failed its moment check: the count
    // belongs to each table.
    EXPECT_EQ(r[static_cast<std::size_t>(at + 1)],
              "All LRFD load combinations have passed for all pile sections.");
    EXPECT_EQ(r[static_cast<std::size_t>(at + 4)],
              "The load case and pile section with the greatest level of developed moment ");
}

// The same pile as an elastic section (no capacity, every fraction "N/A"): while a combination
// has a solution the greatest moment demand is combination 1, section 1, the start of the
// search, and the block names nothing more (no node search); when no combination has one (a
// deflection limit of 0.01 in below both head deflections, 0.052 in and 0.130 in, fails both
// with Runtime Error 9) it says that no combination has a computed demand.
TEST(LRFDEndToEnd, ElasticSectionsOnlyGreatestDemandIsCombinationOneSectionOne) {
    LRFDRun run;
    run.shear_capacity = false;
    const std::string elastic = replaced(
        lrfd_input(run), "SECTIONS\n1\n1\n12\n50.0\n0.0\n0.0\n2\n1.0E7\n300000.0\n300000.0\n",
        "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n");
    ASSERT_NE(elastic, lrfd_input(run));
    const std::string heading =
        "The load case and pile section with the greatest level of developed moment ";
    {
        RunFolder folder;
        EXPECT_EQ(run_input(elastic), 0);
        const auto r = lines_of(read_file("out.txt"));
        int at = index_of(r, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
        ASSERT_GT(at, 0);
        at += 3;
        const auto rows = check_table(r, at, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 2);
        for (const auto& c : rows) {
            EXPECT_EQ(c.at(4), "Infinite");
            EXPECT_EQ(c.at(6), "N/A");
            EXPECT_EQ(c.at(7), "N/A");
        }
        const int block = index_of(r, heading);
        ASSERT_GT(block, 0);
        const std::vector<std::string> lines(r.begin() + block + 1, r.begin() + block + 5);
        EXPECT_EQ(lines, (std::vector<std::string>{"capacity:", "",
                                                   "LRFD Load Case No.                    = 1",
                                                   "Pile Section No.                      = 1"}));
        EXPECT_NE(r[static_cast<std::size_t>(block + 5)].rfind("Node Number", 0), 0u);
        EXPECT_EQ(index_of(r, "No LRFD load combination has a computed demand."), -1);
    }
    RunFolder folder;
    EXPECT_EQ(
        run_input(replaced(elastic, "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.01\n")),
        -500);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "\nThe analysis ended due to runtime error No. 9.\n"));
    EXPECT_TRUE(contains(report, "\n2 LRFD load combinations have failed.\n"));
    EXPECT_TRUE(contains(report, heading + "\ncapacity:\n\nNo LRFD load combination has a "
                                           "computed demand.\n"));
}

} // namespace

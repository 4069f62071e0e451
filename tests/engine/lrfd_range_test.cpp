// LRFD checks at the edges of the range of numbers. A check whose factored capacity holds nothing
// (a capacity of 0, or one so small that the fraction passes the largest number) prints its
// fraction as "Inf" with "FAIL" and the run ends with warning -400, whatever the demand: no
// other value of such a run is infinite or not a number. A resistance factor that the input
// alone shows cannot be computed with (its thrust level, or its factored capacity, past the
// largest number) is refused with Input Data Error 93 naming it. Usable factors keep their
// fractions.
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text.h"
#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// The 24 in x 0.5 in steel pipe of the LRFD example, battered 5 degrees: elastic-plastic, plastic
// moment 13,800,000 in-lb, shear capacity 550,000 lb; dead, live and wind loads in three
// combinations, resistance factors 0.9, 0.9 and 1.0.
struct PipeRun {
    bool analysis_type = true; // the line "ComputeEIOnly NO"; without it no section is analysed
    bool h_pile = false; // a strong-axis H-pile of the same plastic moment in place of the pipe
    std::string shear_capacity = "550000";
    std::string inertia_bottom = "2549.4"; // 2274.4 tapers the section
    std::string batter = "5.0";
    bool axial_loads = true;
    std::string live_axial = "50000.0";
    bool lateral_loads = true;
    std::string rf_moment = "0.9"; // combination 1
    std::string rf_shear = "0.9";  // combination 1
};

std::string pipe_input(const PipeRun& run) {
    const std::string dead = run.lateral_loads ? "5000.0" : "0.0";
    const std::string live = run.lateral_loads ? "10000.0 100000.0" : "0.0 0.0";
    const std::string wind = run.lateral_loads ? "15000.0" : "0.0";
    return "TARVOP10\n" + title_block("LRFD check of a battered steel pipe pile") +
           "OPTIONS\nUnits USCS\nUseLRFD YES\nUseLayeringCorrection NO\n" +
           (run.analysis_type ? "ComputeEIOnly NO\n" : "") +
           "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
           "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly NO\n10\n"
           "PrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n12\n60.0\n" +
           run.shear_capacity + "\n" + run.shear_capacity + "\n" +
           (run.h_pile ? "4\n29000000\n13800000\n14.585\n14.21\n0.805\n0.805\n30.0\n1050.0"
                       : "3\n29000000\n13800000\n13800000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
                         "2549.4\n" +
                             run.inertia_bottom) +
           "\nSOIL LAYERS\n1\n16 2.0 70.0\n62.4 50.0\n62.4 400.0\n"
           "PILE BATTER AND SLOPE\n0.0\n" +
           run.batter + "\nLRFD LOADS\n3\n1 1 " + dead + " 0.0 " +
           (run.axial_loads ? "200000.0" : "0.0") + " 0\n2 2 " + live + " " +
           (run.axial_loads ? run.live_axial : "0.0") + " 0\n3 5 " + wind +
           " 0.0 0.0 0\n"
           "LRFD FACTORS AND CASES\n3\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 " +
           run.rf_moment + " " + run.rf_shear +
           "\nStrength I\n2 1.25 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 0.9\nStrength III\n"
           "3 1.0 1.0 0 0 1.0 0 0 0 0 0 0 0 0 1.0 1.0\nService I\nEND\n";
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The values that are not numbers, as the number fields write them: "Inf", "-Inf", "NaN" and
// "Not-a-Number" cut to its field.
bool not_a_number_word(const std::string& word) {
    return word == "Inf" || word == "-Inf" || word == "NaN" || word.rfind("Not-a", 0) == 0;
}

// The lines of `text` that hold such a value.
std::vector<std::string> lines_not_numbers(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(text)) {
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            if (not_a_number_word(w)) {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}

// The cells of the wide LRFD table with shear columns, by column kind: combination, section,
// moment factor, capacity, developed, fraction, verdict, shear factor, capacity, developed,
// fraction, verdict, then head deflection, rotation and name.
const std::vector<int> kKinds = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};

std::map<int, std::string> cells_of(const std::string& line) {
    std::map<int, std::string> cells;
    std::size_t pos = 0;
    for (std::size_t c = 0; c < kKinds.size(); ++c) {
        if (c > 0) ++pos;
        const std::size_t w = kKinds[c] == 1 ? 4 : kKinds[c] == 2 ? 7 : kKinds[c] == 11 ? 45 : 12;
        cells[kKinds[c]] = pos < line.size() ? std::string(tarvo::trim(line.substr(pos, w))) : "";
        pos += w;
    }
    return cells;
}

// The three data rows of the performance table.
std::vector<std::map<int, std::string>> table_rows(const std::string& report) {
    const auto r = lines_of(report);
    std::vector<std::map<int, std::string>> rows;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].rfind("---- ------- ----", 0) != 0) continue;
        for (std::size_t k = 1; k <= 3 && i + k < r.size(); ++k) rows.push_back(cells_of(r[i + k]));
        break;
    }
    return rows;
}

TEST(LRFDRange, ChecksWithoutCapacityFailWithAnInfiniteFractionAndNothingElseIsNotANumber) {
    struct Row {
        const char* what;
        PipeRun run;
        std::set<int> moment_inf, shear_inf; // combinations whose fraction is "Inf" with "FAIL"
        std::vector<std::string> demand_inf; // greatest-demand lines that read "= Inf"
    };
    const auto with = [](auto change) {
        PipeRun run;
        change(run);
        return run;
    };
    const std::string moment_line = "Fraction of Allowable Moment Capacity = Inf";
    const std::string shear_line = "Fraction of Allowable Shear Capacity  = Inf";
    const std::vector<Row> rows = {
        // No section analysis: every plastic moment is 0; 0 over 0 fails as well.
        {"no section analysed, no loads",
         with([](PipeRun& r) {
             r.analysis_type = false;
             r.axial_loads = r.lateral_loads = false;
         }),
         {1, 2, 3},
         {},
         {}},
        // A tapered section takes its shear capacity node by node too: both are 0.
        {"tapered section not analysed",
         with([](PipeRun& r) {
             r.analysis_type = false;
             r.inertia_bottom = "2274.4";
         }),
         {1, 2, 3},
         {1, 2, 3},
         {moment_line, shear_line}},
        {"shear capacity 5e-324",
         with([](PipeRun& r) { r.shear_capacity = "5E-324"; }),
         {},
         {1, 2, 3},
         {shear_line}},
        {"shear factor 5e-324",
         with([](PipeRun& r) { r.rf_shear = "5E-324"; }),
         {},
         {1},
         {shear_line}},
        // 5e-324 x 0.1 underflows to a factored capacity of 0.
        {"shear factor 5e-324 on a capacity of 0.1",
         with([](PipeRun& r) {
             r.rf_shear = "5E-324";
             r.shear_capacity = "0.1";
         }),
         {},
         {1},
         {shear_line}},
        // No axial force: the thrust level 0 / 5e-324 is 0, the factored capacity 6.8e-317.
        {"moment factor 5e-324 without axial force",
         with([](PipeRun& r) {
             r.rf_moment = "5E-324";
             r.batter = "0.0";
             r.axial_loads = false;
         }),
         {1},
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        EXPECT_EQ(run_input(pipe_input(row.run)), -400);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(lines_not_numbers(read_file("plot.txt")).empty());

        const auto table = table_rows(report);
        ASSERT_EQ(table.size(), 3u);
        std::size_t expected_lines = row.demand_inf.size();
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("combination " + std::to_string(k));
            const auto& c = table[static_cast<std::size_t>(k - 1)];
            const bool moment = row.moment_inf.count(k) > 0, shear = row.shear_inf.count(k) > 0;
            if (moment) {
                EXPECT_EQ(c.at(6) + " " + c.at(7), "Inf FAIL");
            }
            if (shear) {
                EXPECT_EQ(c.at(14) + " " + c.at(15), "Inf FAIL");
            }
            if (moment || shear) ++expected_lines;
        }
        // The table's cells and the greatest-demand lines named, and nothing else.
        const auto found = lines_not_numbers(report);
        EXPECT_EQ(found.size(), expected_lines);
        for (const std::string& line : row.demand_inf)
            EXPECT_TRUE(contains(report, "\n" + line + "\n")) << line;
    }
}

TEST(LRFDRange, ResistanceFactorsPastTheRangeOfNumbersAreRefused) {
    struct Row {
        const char* what;
        PipeRun run;
        std::vector<std::string> problem; // the message's problem lines
    };
    PipeRun moment_tiny, live_huge, moment_huge, h_pile, shear_huge;
    moment_tiny.rf_moment = "5E-324";
    live_huge.live_axial = "1E308";
    moment_huge.rf_moment = "1E308";
    h_pile.rf_moment = "1E308";
    h_pile.h_pile = true;
    shear_huge.rf_shear = "1E308";
    const std::vector<Row> rows = {
        // 334,146 lb, the factored axial force along the battered pile, over 5e-324.
        {"moment factor 5e-324: thrust level",
         moment_tiny,
         {"Problem:  The value 5e-324 of the resistance factor for moment of combination 1",
          "          in LRFD FACTORS AND CASES",
          "          makes the thrust level of combination 1, its factored axial force over",
          "          its resistance factor for moment, exceed the largest number",
          "          (1.79769313+308)."}},
        // 1.75 x 1e308 lb along the pile is a number, but not over 0.9: the load is named, the
        // input farthest from 1 that the thrust level is computed from.
        {"live axial load 1e308: thrust level",
         live_huge,
         {"Problem:  The value 1.00000000+308 of the axial force of LRFD load 2 in",
          "          LRFD LOADS",
          "          makes the thrust level of combination 1, its factored axial force over",
          "          its resistance factor for moment, exceed the largest number",
          "          (1.79769313+308)."}},
        // 1e308 x 13,800,000 in-lb, at every node of the pipe.
        {"moment factor 1e308: capacity at the nodes",
         moment_huge,
         {"Problem:  The value 1.00000000+308 of the resistance factor for moment of",
          "          combination 1 in LRFD FACTORS AND CASES",
          "          times the moment capacity (13800000.) of section 1 exceeds the largest",
          "          number."}},
        // An H-pile takes the nominal capacity at the combination's thrust level.
        {"moment factor 1e308: H-pile capacity at its thrust level",
         h_pile,
         {"Problem:  The value 1.00000000+308 of the resistance factor for moment of",
          "          combination 1 in LRFD FACTORS AND CASES",
          "          times the moment capacity (13800000.) of section 1 exceeds the largest",
          "          number."}},
        {"shear factor 1e308",
         shear_huge,
         {"Problem:  The value 1.00000000+308 of the resistance factor for shear of",
          "          combination 1 in LRFD FACTORS AND CASES",
          "          times the shear capacity (550000.) of section 1 exceeds the largest",
          "          number."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        EXPECT_EQ(run_input(pipe_input(row.run)), 193);
        const std::string report = read_file("out.txt");
        std::string block = "**** Input Data Error No. 93 ****\n\n";
        for (const std::string& line : row.problem) block += line + "\n";
        EXPECT_TRUE(contains(report, block + "Solution: Correct this value in the input data.\n"))
            << report.substr(report.find("**** Input Data Error"));
        // Refused before any load case: no case is reported, and nothing is not a number.
        EXPECT_FALSE(contains(report, "Output Summary for Load Case"));
        EXPECT_TRUE(lines_not_numbers(report).empty());
        EXPECT_TRUE(lines_not_numbers(read_file("plot.txt")).empty());
    }
}

// A round reinforced concrete shaft takes its moment capacity from its moment-curvature curve,
// interpolated at P / RF between its thrust levels: one level here, 500,000 lb x 1.35 / 1e308.
TEST(LRFDRange, MomentFactorPastTheRangeOfAConcreteShaftsCapacityIsRefused) {
    std::string input = options_block({});
    input = "TARVOP10\n" + title_block("Reinforced shaft") +
            replaced(input, "UseLRFD NO", "UseLRFD YES") +
            "SECTIONS\n1\n1\n1\n40.0\n0\n36.0\n4000\n0.75\nUse default concrete tensile "
            "strength\nUse internal stress-strain curve for concrete\nRebar Arrangement Not "
            "Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n9\n1.128\n1.0\n3.0\n"
            "0.0\nUnconfined Section\nSOIL LAYERS\n1\n1 0.0 50.0\n50 600 0.02\n55 1200 0.01\n"
            "PILE BATTER AND SLOPE\n0.0\n0.0\nLRFD LOADS\n1\n1 1 40000.0 0.0 500000.0 0\n"
            "LRFD FACTORS AND CASES\n1\n1 1.35 0 0 0 0 0 0 0 0 0 0 0 0 1E308 0.9\nCombination\n"
            "END\n";
    RunFolder folder;
    EXPECT_EQ(run_input(input), 193);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "Problem:  The value 1.00000000+308 of the resistance factor for "
                                 "moment of\n          combination 1 in LRFD FACTORS AND CASES\n"
                                 "          times the moment capacity ("));
    // The nominal capacity named is the section's, in in-lb: its summary gives it in in-kips.
    const auto summary = report.find("Summary of Results for Nominal (Unfactored) Moment");
    ASSERT_NE(summary, std::string::npos);
    const auto rule = report.find(" ----         ", summary);
    ASSERT_NE(rule, std::string::npos);
    std::istringstream row(report.substr(report.find('\n', rule) + 1));
    double level = 0.0, thrust = 0.0, capacity_kips = 0.0;
    row >> level >> thrust >> capacity_kips;
    EXPECT_GT(capacity_kips, 1000.0);
    const auto named = report.find("times the moment capacity (");
    const double capacity = std::stod(report.substr(named + 27));
    EXPECT_NEAR(capacity / (1000.0 * capacity_kips), 1.0, 1e-3);
    EXPECT_TRUE(contains(report, ") of section 1 exceeds the largest\n          number.\n"));
    EXPECT_FALSE(contains(report, "Output Summary for Load Case"));
}

// Usable factors keep their numbers. The example: combination 1 uses 0.9 x 13,800,000 =
// 12,420,000 in-lb of capacity, its fraction the developed moment over it. A factor of 1e300
// gives a capacity of 1.38e307, still a number: it runs, and its fraction is 0 to four places.
TEST(LRFDRange, UsableFactorsKeepTheirFractions) {
    {
        RunFolder folder;
        EXPECT_EQ(run_input(pipe_input({})), 0);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(lines_not_numbers(report).empty());
        const auto table = table_rows(report);
        ASSERT_EQ(table.size(), 3u);
        const auto& c = table[0];
        EXPECT_EQ(c.at(4), "12420000.");
        EXPECT_NEAR(std::stod(c.at(6)), std::stod(c.at(5)) / (0.9 * 13800000.0), 1e-6);
        EXPECT_EQ(c.at(6), "0.278875");
        EXPECT_EQ(c.at(7), "Pass");
        EXPECT_EQ(c.at(13), "495000.");
        EXPECT_NEAR(std::stod(c.at(14)), std::stod(c.at(8)) / (0.9 * 550000.0), 1e-6);
    }
    RunFolder folder;
    PipeRun huge;
    huge.rf_moment = "1E300";
    EXPECT_EQ(run_input(pipe_input(huge)), 0);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(lines_not_numbers(report).empty());
    const auto table = table_rows(report);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].at(4), "1.3800+307");
    EXPECT_EQ(table[0].at(6) + " " + table[0].at(7), "0.0000 Pass");
}

} // namespace

// Every load case and push-over step starts from the same fresh node data, the deflections of
// the two fictitious nodes above the head included, which the bending-stiffness update before
// the first solution reads: two identical cases (or LRFD combinations) in one file give
// byte-identical nodal records, and a case after another case gives the records it gives
// alone; a push-over step gives the results of the same step earlier in the series, also under
// soil movement, whose p-y passes rewrite the nodal loads. Shown on an elastic-plastic pipe in
// soft clay, whose head node's stiffness before the first solution follows the moment there.
// Nor does a case depend on the axial thrust levels that other cases, other LRFD combinations
// or an input-curve section bring into the run: shown on a reinforced shaft, whose bending
// stiffness follows its moment-curvature curves at the thrust levels.
#include <functional>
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

// A reinforced round shaft as section `number` of `length` ft: 36 in, f'c 4000 psi, 12 bars of
// 1 in² (Grade 60) on a circle with 3 in cover.
std::string Shaft_Section(int number, const char* length) {
    return std::to_string(number) + "\n1\n" + length +
           "\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n"
           "9\n1.128\n1.0\n3.0\n0.0\nUnconfined Section\n";
}

constexpr const char* kSoftClay = "SOIL LAYERS\n1\n1 0.0 50.0\n50 600 0.02\n55 1200 0.01\n";

// Soft clay to 20 ft over granite (massive rock) to 80 ft.
constexpr const char* kSoftClayOverMassiveRock =
    "SOIL LAYERS\n2\n1 0.0 20.0\n60.0 500.0 0.01\n60.0 800.0 0.01\n13 20.0 80.0\n"
    "140.0 5000.0 35 0.25 50.0 1000000.0 0.0\n140.0 5000.0 35 0.25 50.0 1000000.0 0.0\n";

std::string Shaft_Input(bool lrfd, const std::string& sections, const char* soil,
                        const std::string& loading) {
    std::string options = options_block({});
    if (lrfd) options.replace(options.find("UseLRFD NO"), 10, "UseLRFD YES");
    return "TARVOP10\n" + title_block("Reinforced shaft") + options + "SECTIONS\n" + sections +
           soil + "PILE BATTER AND SLOPE\n0.0\n0.0\n" + loading + "END\n";
}

// A LOADING block of the given rows (load type, conditions, thrust, length-study flag).
std::string Loading_Block(const std::vector<std::string>& rows) {
    std::string block = "LOADING\n" + std::to_string(rows.size()) + "\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        block += std::to_string(i + 1) + " " + rows[i] + "\n";
    return block;
}

// One dead load of 40 kips shear and 500 kips thrust, combined by each row: its load factor,
// then its moment and shear resistance factors.
std::string Combinations_Of_Dead_Load(const std::vector<std::string>& rows) {
    std::string block = "LRFD LOADS\n1\n1 1 40000.0 0.0 500000.0 0\nLRFD FACTORS AND CASES\n" +
                        std::to_string(rows.size()) + "\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string factor = rows[i].substr(0, rows[i].find(' '));
        const std::string resistance = rows[i].substr(rows[i].find(' ') + 1);
        block += std::to_string(i + 1) + " " + factor + " 0 0 0 0 0 0 0 0 0 0 0 0 " + resistance +
                 "\nCombination\n";
    }
    return block;
}

// Each case (combination) of a file gives the nodal records it gives alone in its file: its
// stiffness is read at its own thrust, never between its level and a level that exists only
// because another case asked for it.
TEST(CaseIndependence, ACaseGivesTheSameNodalRecordsAloneAndAmongCasesAtOtherThrusts) {
    struct Family {
        const char* what;
        std::function<std::string(const std::vector<std::string>&)> input;
        std::vector<std::string> cases;
    };
    const std::string shaft_60 = "1\n" + Shaft_Section(1, "60.0");
    const std::string shaft_40 = "1\n" + Shaft_Section(1, "40.0");
    const Family families[] = {
        // Massive rock reads the initial stiffness of the nodes: at 1000 kips it lies between
        // the first points of the 0 and 3000 kip curves.
        {"soft clay over massive rock, cases at 1000, 0 and 3000 kips",
         [&](const std::vector<std::string>& rows) {
             return Shaft_Input(false, shaft_60, kSoftClayOverMassiveRock, Loading_Block(rows));
         },
         {"1 60000.0 0.0 1000000.0 1", "1 60000.0 0.0 0.0 1", "1 60000.0 0.0 3000000.0 1"}},
        // Factored thrusts 675, 500, 500 and 900 kips at the levels P / phi_M of 750, 666.67,
        // 500 and 1000 kips: the first lies between other combinations' levels, the second on
        // the third's level.
        {"LRFD, moment resistance factors 0.9, 0.75, 1.0 and 0.9",
         [&](const std::vector<std::string>& rows) {
             return Shaft_Input(true, shaft_40, kSoftClay, Combinations_Of_Dead_Load(rows));
         },
         {"1.35 0.9 0.9", "1.0 0.75 0.75", "1.0 1.0 1.0", "1.8 0.9 0.9"}},
        // The 0 kip case lies on the middle level.
        {"cases at -200, 0 and 500 kips",
         [&](const std::vector<std::string>& rows) {
             return Shaft_Input(false, shaft_40, kSoftClay, Loading_Block(rows));
         },
         {"1 60000.0 0.0 -200000.0 1", "1 60000.0 0.0 0.0 1", "1 60000.0 0.0 500000.0 1"}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.what);
        RunFolder folder;
        ASSERT_EQ(run_input(family.input(family.cases)), 0) << read_file("out.txt");
        const auto together = Nodal_Records("plot.txt");
        ASSERT_EQ(together.size(), family.cases.size());
        for (std::size_t i = 0; i < family.cases.size(); ++i) {
            SCOPED_TRACE(family.cases[i]);
            ASSERT_EQ(run_input(family.input({family.cases[i]})), 0) << read_file("out.txt");
            const auto alone = Nodal_Records("plot.txt");
            ASSERT_EQ(alone.size(), 1u);
            ASSERT_EQ(alone.at(1).size(), 101u);
            const int k = static_cast<int>(i) + 1;
            EXPECT_EQ(together.at(k), alone.at(1));
            // The cases are different cases indeed: LRFD combinations 2 and 3 share their
            // factored thrust but not their level.
            if (k > 1) {
                EXPECT_NE(together.at(k), together.at(k - 1));
            }
        }
    }
}

// A type-13 section of two identical curves above a reinforced shaft, its curves at the thrusts
// given (lb), with load cases at 300 and 600 kips.
std::string Input_Curves_Over_Shaft(const char* first_thrust, const char* second_thrust) {
    const auto curve = [](const char* thrust) {
        return std::string(thrust) + "\n3\n0.0\n3.0E11\n2.0E6\n2.0E11\n2.0E7\n5.0E10\n";
    };
    const std::string sections = "2\n1\n13\n10.0\n0\n36.0\n2\n" + curve(first_thrust) +
                                 curve(second_thrust) + Shaft_Section(2, "30.0");
    return Shaft_Input(false, sections, kSoftClay,
                       Loading_Block({"1 60000.0 0.0 300000.0 1", "1 60000.0 0.0 600000.0 1"}));
}

// The records of the reinforced section's moment-curvature curves and the nodal records.
std::vector<std::string> Shaft_And_Nodal_Records(const std::string& plot_path) {
    std::vector<std::string> kept;
    for (const std::string& line : read_lines(plot_path)) {
        if (line.size() < 104) continue;
        for (const char* label : {"Line 3a ", "Line 4acd", "Line 5acd", "Line 10("})
            if (line.compare(104, std::string(label).size(), label) == 0) kept.push_back(line);
    }
    return kept;
}

// The thrusts of a type-13 section are its own: the reinforced section below it is analysed at
// the thrusts of the load cases, and moving only the type-13 thrusts (its curves being the
// same, its stiffness cannot change) changes neither that section's curves nor the pile's
// response.
TEST(CaseIndependence, TheThrustsOfAnInputCurveSectionAreItsOwn) {
    RunFolder folder;
    ASSERT_EQ(run_input(Input_Curves_Over_Shaft("0.0", "50000.0")), 0) << read_file("out.txt");
    const auto low = Shaft_And_Nodal_Records("plot.txt");
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(
        report, "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2"));
    const auto curves = plot_records("plot.txt", "Line 4acd");
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0][1], 300.0);
    EXPECT_EQ(curves[1][1], 600.0);

    ASSERT_EQ(run_input(Input_Curves_Over_Shaft("100000.0", "200000.0")), 0)
        << read_file("out.txt");
    const auto high = Shaft_And_Nodal_Records("plot.txt");
    EXPECT_EQ(plot_records("plot.txt", "Line 4b")[1][1], 200.0); // the type-13 thrusts did move
    ASSERT_EQ(low.size(), high.size());
    EXPECT_GT(low.size(), 2u * 101u);
    EXPECT_EQ(low, high);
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

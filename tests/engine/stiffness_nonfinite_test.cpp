// The pile-head stiffness matrix writes numbers only. A largest deflection or rotation of method 2
// whose step (the value over the number of points: the first value of both distributions and
// each arithmetic increment) is 0 is refused after the input echo, before any analysis. A series
// whose values would pass the range of numbers during the run stops before the first such case
// with warning -359, and the report and plot file hold only the pairs of cases computed before
// it. Shown on examples/pile_head_stiffness_matrix.dat (a 24 in by 0.5 in elastic steel pipe,
// 60 ft, in soft clay) under each kind of load case 1, with batter and in an LRFD run, and on a
// long elastic pile in an elastic subgrade against the closed forms of a beam on an elastic
// foundation.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

const std::string kExampleLoading = "LOADING\n1\n1 1 20000.0 500000.0 0.0 1\n";
const std::string kExampleStiffness = "FOUNDATION STIFFNESS\n0\n10\n0\n";

// Load case 1 of the example, and what else the run holds.
struct Case1Setup {
    const char* what;
    const char* load_case_1; // its row of LOADING, with "THRUST" for the axial thrust
    bool batter = false;     // a pile battered 10 degrees
    bool lrfd = false;       // one combination of one dead load, of the shear, moment and thrust
};

const Case1Setup kCase1Setups[] = {
    {"load type 1", "1 1 20000.0 500000.0 THRUST 1"},
    {"load type 2", "1 2 20000.0 0.0 THRUST 1"},
    {"load type 3", "1 3 20000.0 1.0E10 THRUST 1"},
    {"load type 5", "1 5 0.5 0.0 THRUST 1"},
    {"load type 1, battered pile", "1 1 20000.0 500000.0 THRUST 1", true},
    {"LRFD", "1 1 20000.0 500000.0 THRUST 1", false, true},
};

std::string Example() {
    return read_file(
        (std::filesystem::path(TARVO_EXAMPLES) / "pile_head_stiffness_matrix.dat").string());
}

// The example with load case 1 of `setup` at `thrust` (lb) and the FOUNDATION STIFFNESS block
// `stiffness`.
std::string Example_Input(const Case1Setup& setup, const std::string& thrust,
                          const std::string& stiffness) {
    std::string input = Example();
    EXPECT_TRUE(contains(input, kExampleLoading) && contains(input, kExampleStiffness));
    std::string blocks = "LOADING\n1\n" + replaced(setup.load_case_1, "THRUST", thrust) + "\n";
    if (setup.batter) blocks += "PILE BATTER AND SLOPE\n0.0\n10.0\n";
    if (setup.lrfd) {
        input = replaced(input, "UseLRFD NO", "UseLRFD YES");
        blocks += "LRFD LOADS\n1\n1 1 20000.0 500000.0 " + thrust +
                  " 0\nLRFD FACTORS AND CASES\n1\n1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\nDL\n";
    }
    input = replaced(input, kExampleLoading, blocks);
    return replaced(input, kExampleStiffness, stiffness);
}

// A value written as infinite or not a number: "Inf" as a word ("Information" is none), "NaN",
// or the report's "Not-a-Number" in any width.
bool Has_Non_Number(const std::string& file) {
    static const std::regex non_number(R"(\bInf\b|NaN|Not-a-Num)");
    return std::regex_search(read_file(file), non_number);
}

const std::string kRule =
    "  -----------  -----------  -----------  -----------  -----------  -----------\n";

// The text of the report from `from` up to `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t begin = text.find(from);
    if (begin == std::string::npos) return {};
    const std::size_t end = text.find(to, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// A largest value whose step is 0 imposes nothing in the first case of its series, and each
// stiffness of that row would be 0 divided by 0: refused after the echo, naming the value as
// given, whatever load case 1 and the options are. The value is used as read in both unit
// systems (inches or metres, radians).
TEST(StiffnessNonFinite, ALargestValueWhoseStepIs0IsRefusedBeforeAnyAnalysis) {
    const struct {
        const char* what;
        const char* block;
        const char* problem; // the two problem lines
    } values[] = {
        {"deflection 5E-324 in, 10 points", "FOUNDATION STIFFNESS\n2\n10\n0\n5E-324\n0.01\n",
         "Problem:  The value 5e-324 of the largest pile-head deflection in FOUNDATION STIFFNESS\n"
         "          divided into its 10 steps gives a step (0) that imposes nothing.\n"},
        {"rotation -5E-324 rad, 10 points, arithmetic",
         "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n-5E-324\n",
         "Problem:  The value -5e-324 of the largest pile-head rotation in FOUNDATION STIFFNESS\n"
         "          divided into its 10 steps gives a step (0) that imposes nothing.\n"},
        // 1E-323 is twice the smallest number: its half is a number, its fifth is 0.
        {"deflection 1E-323 in, 5 points", "FOUNDATION STIFFNESS\n2\n5\n0\n1E-323\n0.01\n",
         "Problem:  The value 1e-323 of the largest pile-head deflection in FOUNDATION STIFFNESS\n"
         "          divided into its 5 steps gives a step (0) that imposes nothing.\n"},
    };
    for (const Case1Setup& setup : kCase1Setups) {
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(setup.what) + ", " + value.what);
            RunFolder folder;
            EXPECT_EQ(run_input(Example_Input(setup, "0.0", value.block)), 193);
            const std::string message = "**** Input Data Error No. 93 ****\n\n" +
                                        std::string(value.problem) +
                                        "Solution: Correct this value in the input data.\n";
            EXPECT_TRUE(contains(read_file("out.txt"), message)) << read_file("out.txt");
            EXPECT_TRUE(contains(read_file("run.txt"), message));
            EXPECT_FALSE(contains(read_file("run.txt"), "Computing"));
            EXPECT_FALSE(Has_Non_Number("out.txt") || Has_Non_Number("plot.txt"));
        }
    }

    // In SI the deflection is in metres, as read: examples/soft_clay_prescribed_deflection_si.dat
    // with the stiffness matrix of 5E-324 m is refused; 1E-323 m over 2 points has a step that
    // is a number and passes the check.
    const std::string si_example =
        read_file((std::filesystem::path(TARVO_EXAMPLES) / "soft_clay_prescribed_deflection_si.dat")
                      .string());
    const std::string last_case = "2 4 0.050 0.0 500.0 1\nEND\n";
    ASSERT_TRUE(contains(si_example, last_case));
    const auto si_input = [&](const std::string& block) {
        return replaced(replaced(si_example, "ComputeKmatrix NO", "ComputeKmatrix YES"), last_case,
                        "2 4 0.050 0.0 500.0 1\nFOUNDATION STIFFNESS\n" + block + "END\n");
    };
    RunFolder folder;
    EXPECT_EQ(run_input(si_input("2\n10\n0\n5E-324\n0.01\n")), 193);
    EXPECT_TRUE(contains(read_file("out.txt"),
                         "Problem:  The value 5e-324 of the largest pile-head deflection in "
                         "FOUNDATION STIFFNESS\n          divided into its 10 steps gives a step "
                         "(0) that imposes nothing.\n"));
    EXPECT_EQ(run_input(si_input("2\n2\n0\n1E-323\n0.01\n")), 0);
    EXPECT_FALSE(Has_Non_Number("out.txt") || Has_Non_Number("plot.txt"));
    EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{2.0});
    // Without the stiffness matrix the block is not used.
    EXPECT_EQ(run_input(replaced(Example_Input(kCase1Setups[0], "0.0",
                                               "FOUNDATION STIFFNESS\n2\n10\n0\n5E-324\n0.01\n"),
                                 "ComputeKmatrix YES", "ComputeKmatrix NO")),
              0);
}

// A largest rotation of 1E300 rad under 100 kips of thrust: the moment of the first rotation
// case passes the largest number and its shear is no number. The cases stop before it with
// warning -359 in the summary and the status; the tables and the plot file hold the pairs
// before it, none, and Line 14 says so.
TEST(StiffnessNonFinite, ASeriesPastTheLargestNumberStopsWithWarning359) {
    const std::string summary =
        "The following warning was reported 1 times\n\n\n**** Warning ****\n\n"
        "The pile-head stiffness matrix cases were stopped at a case whose pile-head\n"
        "values or stiffnesses would not all be numbers: one would pass the largest\n"
        "number, or a reaction would be divided by a pile-head deflection or rotation\n"
        "of 0. That case and the cases after it are left out, and the stiffness matrix\n"
        "tables hold only the pairs of cases computed before it (none when it is a case\n"
        "of the first series).\n"
        "Please specify a largest pile-head deflection and rotation for the stiffness\n"
        "matrix (with method 0 or 1, a load of load case 1) of a size the pile can take,\n"
        "neither near the largest number nor next to 0, and repeat the analysis.\n\n";
    for (const Case1Setup& setup : kCase1Setups) {
        SCOPED_TRACE(setup.what);
        RunFolder folder;
        EXPECT_EQ(run_input(Example_Input(setup, "100000.0",
                                          "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n1E300\n")),
                  -359);
        EXPECT_FALSE(Has_Non_Number("out.txt") || Has_Non_Number("plot.txt"));
        EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{0.0});
        EXPECT_TRUE(plot_records("plot.txt", "Line 15:").empty());
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, kRule + "\nThe K[2,3] and K[3,3] stiffnesses")) << report;
        EXPECT_TRUE(contains(report, kRule + "\n\n")) << report;
        EXPECT_TRUE(contains(report, summary + "\nThe analysis ended normally. \n")) << report;
        const std::string runtime = read_file("run.txt");
        EXPECT_TRUE(contains(runtime, "stiffness matrix case 11\nStiffness matrix cases stopped: "
                                      "the values of case 11 would not all be numbers.\n"))
            << runtime;
        EXPECT_FALSE(contains(runtime, "stiffness matrix case 12"));
        EXPECT_TRUE(contains(runtime, "The analysis ended with one or more warning messages."));
    }
}

// Without thrust the same rotation leaves the pile head turning as a rigid body against the
// soil's ultimate resistance: reactions of 0 in rounding, numbers, so the run ends normally, and
// the deflection series, which the rotation does not touch, is the one of a usable rotation to
// the last digit.
TEST(StiffnessNonFinite, TheSameRotationWithoutThrustKeepsItsNumbers) {
    const Case1Setup& type1 = kCase1Setups[0];
    RunFolder folder;
    ASSERT_EQ(run_input(Example_Input(type1, "0.0", "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n0.01\n")),
              0);
    const std::string usable = read_file("out.txt");
    const auto usable_records = plot_records("plot.txt", "Line 15:");
    ASSERT_EQ(
        run_input(Example_Input(type1, "0.0", "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n1E300\n")), 0);
    EXPECT_FALSE(Has_Non_Number("out.txt") || Has_Non_Number("plot.txt"));
    const std::string first_table = "  K[2,2] = abs(Shear Reaction/Top y)";
    const std::string second_table = "The K[2,3] and K[3,3] stiffnesses";
    const std::string table = Between(read_file("out.txt"), first_table, second_table);
    EXPECT_EQ(table.size(), Between(usable, first_table, second_table).size());
    EXPECT_EQ(table, Between(usable, first_table, second_table));
    const auto records = plot_records("plot.txt", "Line 15:");
    EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{10.0});
    ASSERT_EQ(records.size(), 10u);
    ASSERT_EQ(usable_records.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // V, K22, K32 and ytop of the deflection case are those of the usable run.
        for (std::size_t v : {0u, 2u, 4u, 6u}) EXPECT_EQ(records[i][v], usable_records[i][v]);
        EXPECT_EQ(records[i][3], 0.0); // K23 of a shear of 0
        EXPECT_EQ(records[i][5], 0.0); // K33 of a moment of 0
    }
}

// Small values whose steps are numbers are not refused, and give the terms of a beam on an
// elastic foundation (Es = k b = 2400 psi, EI = 1.0E10 lb-in2, beta = (Es/4EI)^(1/4)):
// K22 = Es/beta, K23 = K32 = Es/(2 beta^2), K33 = Es/(2 beta^3), in every one of 101 pairs.
TEST(StiffnessNonFinite, SmallUsableValuesGiveTheClosedFormTerms) {
    constexpr double kEs = 2400.0, kEI = 1.0e10;
    const double beta = std::pow(kEs / (4.0 * kEI), 0.25);
    const double k22 = kEs / beta, k23 = kEs / (2 * beta * beta),
                 k33 = kEs / (2 * beta * beta * beta);
    std::string options = replaced(options_block({}), "ComputeKmatrix NO", "ComputeKmatrix YES");
    const std::string input =
        "TARVOP10\n" + title_block("Long elastic pile, small stiffness-matrix values") + options +
        "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
        "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"
        "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
        "FOUNDATION STIFFNESS\n2\n101\n1\n1.0E-6\n1.0E-8\nEND\n";
    RunFolder folder;
    ASSERT_EQ(run_input(input), 0);
    EXPECT_FALSE(Has_Non_Number("out.txt") || Has_Non_Number("plot.txt"));
    EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{101.0});
    const auto records = plot_records("plot.txt", "Line 15:");
    ASSERT_EQ(records.size(), 101u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<double>& r = records[i]; // V, M, K22, K23, K32, K33, ytop, theta
        ASSERT_EQ(r.size(), 8u);
        EXPECT_NEAR(r[2] / k22, 1.0, 0.01) << "K22 of point " << i + 1;
        EXPECT_NEAR(r[3] / k23, 1.0, 0.01) << "K23 of point " << i + 1;
        EXPECT_NEAR(r[4] / k23, 1.0, 0.01) << "K32 of point " << i + 1;
        EXPECT_NEAR(r[5] / k33, 1.0, 0.01) << "K33 of point " << i + 1;
        EXPECT_NEAR(r[6] / (1.0E-6 * double(i + 1) / 101.0), 1.0, 1e-6);
        EXPECT_NEAR(r[7] / (1.0E-8 * double(i + 1) / 101.0), 1.0, 1e-6);
    }
}

} // namespace

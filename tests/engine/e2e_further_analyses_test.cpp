// The further analyses through the shared library, on a long elastic pile in a soil of constant
// modulus from the pile head (elastic subgrade k = 100 pci on a 24 in pile: Es = 2400 psi,
// EI = 1.0E10 lb-in2, beta = (Es/4EI)^(1/4) = 0.015651 /in, 50 ft: beta L = 9.4, beta h = 0.094
// at 100 increments), against the closed forms of a beam on an elastic foundation: stiffness
// matrix, push-over, pile-head deflection against pile length, buckling; their failure paths,
// and the input checks and count limits of their control data.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

constexpr double kEs = 2400.0, kEI = 1.0e10, kH = 10000.0, kLength = 600.0, kStep = 6.0;
const double kBeta = std::pow(kEs / (4.0 * kEI), 0.25);
constexpr double kClosedForm = 0.01; // closed forms hold within 1 %

struct Input {
    std::vector<std::pair<std::string, std::string>> options;   // OPTIONS lines replaced
    std::string loading = "1\n1 1 10000.0 0.0 0.0 1\n";         // LOADING block after its keyword
    std::string blocks;                                         // control-data blocks
    std::string soil = "16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"; // one elastic subgrade layer
    RunOptions run;
};

std::string elastic_input(const Input& in) {
    std::string options = options_block(in.run);
    for (const auto& [from, to] : in.options) options = replaced(options, from, to);
    return "TARVOP10\n" + title_block("Long elastic pile, further analyses") + options +
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n1\n" +
           in.soil + "LOADING\n" + in.loading + in.blocks + "END\n";
}

// Soft clay with a tolerance that no iteration reaches: every case runs to the iterations limit.
void never_converging(Input& in) {
    in.soil = "1 0.0 60.0\n50.0 300.0 0.02\n50.0 300.0 0.02\n";
    in.run.iterations = 30;
    in.run.tolerance = "1.0E-20";
}

double relative(double value, double expected) {
    return std::fabs(value / expected - 1.0);
}

// ---------------------------------------------------------------------------------------------
// Stiffness matrix

struct StiffnessMethod {
    const char* what;
    bool loads;            // method 0: the series are the head shear and moment
    bool from_load_case_1; // method 1: the maxima are the head deflection and rotation of case 1
    std::string block;
    double max1, max2;             // the maxima of the two series otherwise
    std::vector<double> fractions; // value j of a series over its maximum
};

TEST(StiffnessMatrix, EveryMethodGivesTheClosedFormTerms) {
    const double l3 = std::log10(3.0), l4 = std::log10(4.0);
    const std::vector<double> arithmetic3 = {1.0 / 3, 2.0 / 3, 1.0};
    const std::vector<double> logarithmic3 = {1.0 / 3, 1.0 / 3 + 2.0 / 3 * std::log10(2.0) / l3,
                                              1.0};
    const std::vector<double> logarithmic4 = {0.25, 0.25 + 0.75 * std::log10(2.0) / l4,
                                              0.25 + 0.75 * std::log10(3.0) / l4, 1.0};
    const std::vector<StiffnessMethod> methods = {
        // Load case 1 has no moment: the moment series rises to 1 in-lb.
        {"loads of load case 1, arithmetic", true, false, "FOUNDATION STIFFNESS\n0\n3\n1\n", kH,
         1.0, arithmetic3},
        {"displacements of load case 1, logarithmic", false, true,
         "FOUNDATION STIFFNESS\n1\n3\n0\n", 0.0, 0.0, logarithmic3},
        {"input displacements, logarithmic", false, false,
         "FOUNDATION STIFFNESS\n2\n4\n0\n0.5\n0.01\n", 0.5, 0.01, logarithmic4},
    };
    const double k22 = kEs / kBeta, k23 = kEs / (2 * kBeta * kBeta),
                 k33 = kEs / (2 * kBeta * kBeta * kBeta);
    for (const StiffnessMethod& m : methods) {
        SCOPED_TRACE(m.what);
        RunFolder folder;
        Input in;
        in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"}};
        in.blocks = m.block;
        ASSERT_EQ(run_input(elastic_input(in)), 0);
        double max1 = m.max1, max2 = m.max2;
        if (m.from_load_case_1) {
            const std::vector<double> head = plot_values("plot.txt", "Line 13:");
            ASSERT_EQ(head.size(), 5u);
            max1 = std::fabs(head[1]), max2 = std::fabs(head[4]);
        }
        const std::size_t n = m.fractions.size();
        EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{double(n)});
        const auto records = plot_records("plot.txt", "Line 15:");
        ASSERT_EQ(records.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::vector<double>& r = records[i]; // V, M, K22, K23, K32, K33, ytop, theta
            ASSERT_EQ(r.size(), 8u);
            EXPECT_LT(relative(r[2], k22), kClosedForm) << "K22 of point " << i + 1;
            EXPECT_LT(relative(r[3], k23), kClosedForm) << "K23 of point " << i + 1;
            EXPECT_LT(relative(r[4], k23), kClosedForm) << "K32 of point " << i + 1;
            EXPECT_LT(relative(r[5], k33), kClosedForm) << "K33 of point " << i + 1;
            // The imposed series: the prescribed head value of each case.
            EXPECT_LT(relative(m.loads ? r[0] : r[6], m.fractions[i] * max1), 1e-7);
            EXPECT_LT(relative(m.loads ? r[1] : r[7], m.fractions[i] * max2), 1e-7);
        }
        const std::string runtime = read_file("run.txt");
        EXPECT_TRUE(contains(runtime, "\nComputing pile-head stiffness matrix components\n"));
        EXPECT_TRUE(contains(runtime, "\nComputing pile response for pile-head stiffness matrix "
                                      "case " +
                                          std::to_string(2 * n) + "\n"));
        EXPECT_TRUE(contains(runtime, std::string("\n   i_Type_BC             =            ") +
                                          (m.loads ? "4" : "5") + "\n"));
        EXPECT_TRUE(contains(read_file("out.txt"), "Computed Pile-head Stiffness Matrix Values"));
    }
}

// A section given by an input moment-curvature curve of constant stiffness EI takes its
// stiffness from the curve in every case, and gives the terms of the elastic section.
TEST(StiffnessMatrix, InputMomentCurvatureSectionOfConstantStiffnessIsTheElasticOne) {
    Input in;
    in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"}};
    in.blocks = "FOUNDATION STIFFNESS\n2\n2\n1\n0.5\n0.01\n";
    RunFolder folder;
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    const auto elastic = plot_records("plot.txt", "Line 15:");
    // Moment (in-lb) and EI (lb-in2) of two points, up to 1.0E8 in-lb.
    const std::string input_curve = "\n13\n50.0\n0\n24.0\n1\n0.0\n2\n1000000\n10000000000\n"
                                    "100000000\n10000000000\n";
    ASSERT_EQ(run_input(replaced(elastic_input(in),
                                 "\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n"
                                 "1000.0\n",
                                 input_curve)),
              0);
    EXPECT_TRUE(contains(read_file("plot.txt"), "Line 3b : Number of axial thrusts"));
    const auto curve = plot_records("plot.txt", "Line 15:");
    ASSERT_EQ(curve.size(), 2u);
    ASSERT_EQ(elastic.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t v = 0; v < 8; ++v)
            EXPECT_LT(relative(curve[i][v], elastic[i][v]), 1e-6) << i << ", " << v;
}

// Without a solution of load case 1 there are no displacements to impose: no case runs and the
// report has its headings only.
TEST(StiffnessMatrix, Method1WithoutASolutionOfLoadCase1ComputesNothing) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"}};
    never_converging(in);
    in.blocks = "FOUNDATION STIFFNESS\n1\n3\n0\n";
    EXPECT_EQ(run_input(elastic_input(in)), -500);
    EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{0.0});
    EXPECT_TRUE(plot_records("plot.txt", "Line 15:").empty());
    const std::string runtime = read_file("run.txt");
    EXPECT_TRUE(
        contains(runtime, "\nStiffness matrix not computed: load case 1 has no solution.\n"));
    EXPECT_FALSE(contains(runtime, "stiffness matrix case"));
    const std::string report = read_file("out.txt");
    const std::string rule =
        "  -----------  -----------  -----------  -----------  -----------  -----------\n";
    EXPECT_TRUE(contains(report, rule + "\nThe K[2,3] and K[3,3] stiffnesses")) << report;
    EXPECT_TRUE(contains(report, rule + "\n\n")) << report;
}

// With a largest pile-head deflection or rotation of 0, a series imposes none in any case, and
// each stiffness of its table would be 0 over 0. Method 2 is given them: a 0 is refused before
// any analysis, the first of the two named. Method 1 takes them from load case 1, known only
// after it ran: an axial load alone, an imposed deflection with the head held at slope 0, or a
// head held at deflection 0 leaves the matrix not computed, with warning -358 in the summary
// and the status, and the tables and plot records empty.
TEST(StiffnessMatrix, ALargestDeflectionOrRotationOf0GivesNoTermOfNotANumber) {
    // No value written as not a number or infinite ("Inf", not the word "Information").
    const auto finite_only = [](const std::string& file) {
        const std::string text = read_file(file);
        for (std::size_t at = text.find("Inf"); at != std::string::npos;
             at = text.find("Inf", at + 1))
            if (at + 3 == text.size() || !std::islower(static_cast<unsigned char>(text[at + 3])))
                return false;
        return !contains(text, "Not-a-Num") && !contains(text, "NaN");
    };
    const struct {
        const char* what;
        const char* item; // the item named
        const char* block;
    } refused[] = {
        {"deflection 0", "deflection", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.001\n"},
        {"rotation 0", "rotation", "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.0\n"},
        {"both 0", "deflection", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.0\n"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        Input in;
        in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"}};
        in.blocks = row.block;
        EXPECT_EQ(run_input(elastic_input(in)), 193);
        const std::string message = "**** Input Data Error No. 93 ****\n\nProblem:  The value "
                                    "0.00000000 of the largest pile-head " +
                                    std::string(row.item) +
                                    " in FOUNDATION STIFFNESS\n          cannot be used by the "
                                    "analysis.\n";
        EXPECT_TRUE(contains(read_file("out.txt"), message)) << read_file("out.txt");
        EXPECT_TRUE(contains(read_file("run.txt"), message));
        EXPECT_FALSE(contains(read_file("run.txt"), "Computing"));
        // Without the stiffness matrix the block is not used.
        in.options.clear();
        EXPECT_EQ(run_input(elastic_input(in)), 0);
    }

    const std::string warning =
        "The following warning was reported 1 times\n\n\n**** Warning ****\n\n"
        "The pile-head stiffness matrix was not computed because load case 1 (load\n"
        "combination 1 of an LRFD analysis) has no pile-head deflection or no pile-head\n"
        "rotation, the largest values of the stiffness matrix cases: their stiffnesses\n"
        "would be zero divided by zero. The stiffness matrix tables are empty.\n"
        "Please give load case 1 a load that both deflects and rotates the pile head, or\n"
        "specify the largest pile-head deflection and rotation in FOUNDATION STIFFNESS\n"
        "(method 2), and repeat the analysis.\n\n";
    const std::string rule =
        "  -----------  -----------  -----------  -----------  -----------  -----------\n";
    const struct {
        const char* what;
        const char* load_case_1;
    } not_computed[] = {
        {"axial load alone", "1\n1 1 0.0 0.0 50000.0 1\n"},
        {"deflection 0.5 in at slope 0", "1\n1 5 0.5 0.0 0.0 1\n"},
        {"deflection 0 under a moment", "1\n1 4 0.0 1000000.0 0.0 1\n"},
    };
    for (const auto& row : not_computed) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        Input in;
        in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"}};
        in.loading = row.load_case_1;
        in.blocks = "FOUNDATION STIFFNESS\n1\n3\n1\n";
        EXPECT_EQ(run_input(elastic_input(in)), -358);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, warning + "\nThe analysis ended normally. \n")) << report;
        EXPECT_TRUE(contains(report, rule + "\nThe K[2,3] and K[3,3] stiffnesses")) << report;
        EXPECT_TRUE(contains(report, rule + "\n\n")) << report;
        EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{0.0});
        EXPECT_TRUE(plot_records("plot.txt", "Line 15:").empty());
        EXPECT_TRUE(finite_only("out.txt") && finite_only("plot.txt"));
        const std::string runtime = read_file("run.txt");
        EXPECT_TRUE(contains(runtime, "\nStiffness matrix not computed: load case 1 has no "
                                      "pile-head deflection or rotation.\n"));
        EXPECT_FALSE(contains(runtime, "stiffness matrix case"));
        EXPECT_TRUE(contains(runtime, "The analysis ended with one or more warning messages."));
    }
}

// A case stopped by excessive deflection records no error: the run goes on (the push-over still
// runs) with warning -357, which gives the status and the summary. The report and plot file hold
// no pair of cases, not the values an earlier load case left. The stiffness-matrix example with
// a 5 kip case 1 and imposed displacements (method 2), 10 points rising arithmetically to 1.0 in:
// with a deflection limit of 0.5 in the fifth case (0.5 in) stops the series after iteration 6;
// with the limit raised every case runs.
TEST(StiffnessMatrix, ExcessiveDeflectionStopsTheCasesWithWarning357) {
    std::string input = read_file(
        (std::filesystem::path(TARVO_EXAMPLES) / "pile_head_stiffness_matrix.dat").string());
    const std::string example_loads =
        "LOADING\n1\n1 1 20000.0 500000.0 0.0 1\nFOUNDATION STIFFNESS\n0\n10\n0\n";
    ASSERT_TRUE(contains(input, example_loads));
    input = replaced(input, example_loads,
                     "LOADING\n1\n1 1 5000.0 0.0 0.0 1\nFOUNDATION STIFFNESS\n2\n10\n1\n1.0\n0.01\n"
                     "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n0.4\n0.1\n0.0\n");
    input = replaced(input, "ComputePushover NO", "ComputePushover YES");
    const std::string summary =
        "The following warning was reported 1 times\n\n\n**** Warning ****\n\n"
        "The pile-head stiffness matrix was not computed because the pile-head deflection\n"
        "of a stiffness matrix case passed the maximum deflection limit. The cases after\n"
        "it were not run, and the stiffness matrix tables are empty.\n"
        "Please specify a smaller largest pile-head deflection or load for the stiffness\n"
        "matrix, or a larger maximum deflection limit, and repeat the analysis.\n\n";
    const struct {
        const char* limit;
        int32_t status;
        double pairs;
    } rows[] = {{"0.5", -357, 0}, {"100.0", 0, 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        RunFolder folder;
        EXPECT_EQ(run_input(replaced(input, "MaxDeflectionLimit\n100.0\n",
                                     "MaxDeflectionLimit\n" + std::string(row.limit) + "\n")),
                  row.status);
        EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{row.pairs});
        EXPECT_EQ(plot_records("plot.txt", "Line 15:").size(), static_cast<std::size_t>(row.pairs));
        EXPECT_EQ(plot_values("plot.txt", "Line 16:").front(), 2.0); // the push-over ran
        const std::string report = read_file("out.txt");
        const std::string block = "\n\n\n\nA computational error occurred when computing the "
                                  "pile-head stiffness matrix\n\nLoading step = 5\nIteration "
                                  "Count = 6\n\nShear Force =            0.50\nMoment      = "
                                  "           0.00\n";
        EXPECT_EQ(contains(report, block), row.status != 0) << report;
        // The tables are empty, as the warning says: the stop came in the first series.
        const std::string rule =
            "  -----------  -----------  -----------  -----------  -----------  -----------\n";
        EXPECT_EQ(contains(report, rule + "\nThe K[2,3] and K[3,3] stiffnesses"), row.status != 0);
        EXPECT_EQ(contains(report, rule + "\n\n"), row.status != 0);
        EXPECT_EQ(contains(report, summary + "\nThe analysis ended normally. \n"), row.status != 0);
        EXPECT_EQ(contains(report, "Summary of Warning Messages"), row.status != 0);
        const std::string runtime = read_file("run.txt");
        EXPECT_EQ(contains(runtime, "stiffness matrix case 6\n"), row.status == 0);
        EXPECT_EQ(contains(runtime, "The analysis ended with one or more warning messages."),
                  row.status != 0);
    }
}

TEST(StiffnessMatrix, IterationLimitIsRuntimeError45AndLaterAnalysesWriteZeroRecords) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
                  {"ComputePushover NO", "ComputePushover YES"},
                  {"ComputePileBuckling NO", "ComputePileBuckling YES"}};
    never_converging(in);
    in.blocks = "FOUNDATION STIFFNESS\n0\n2\n1\n"
                "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.1\n0.0\n"
                "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n1000000.0\n";
    EXPECT_EQ(run_input(elastic_input(in)), 245);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "Iteration Count = 31\n\nThe analysis has reached the iterations "
                                 "limit. Please increase the maximum iterations allowed and "
                                 "repeat the analysis.\n"));
    EXPECT_TRUE(contains(report, "\nThe analysis ended due to runtime error No. 45.\n"));
    EXPECT_EQ(plot_values("plot.txt", "Line 16: Number pushover steps computed"),
              (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(plot_values("plot.txt", "Line 18: Number of buckling points computed"),
              (std::vector<double>{0, 0, 0}));
    const std::string runtime = read_file("run.txt");
    EXPECT_FALSE(contains(runtime, "pushover case"));
    EXPECT_FALSE(contains(runtime, "buckling trial"));
    EXPECT_TRUE(contains(runtime, "\nThe analysis ended due to runtime error No. 45.\n"));
}

TEST(StiffnessMatrix, NotANumberIsRuntimeError28) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"}};
    // A moment at the end of the range of doubles overflows the solution: load case 1 fails
    // alone, then its moment is the maximum of the stiffness cases' moment series.
    in.loading = "1\n1 1 10000.0 1.7E308 0.0 1\n";
    in.blocks = "FOUNDATION STIFFNESS\n0\n1\n1\n";
    EXPECT_EQ(run_input(elastic_input(in)), 228);
    EXPECT_TRUE(contains(read_file("out.txt"),
                         "**** Runtime Error No. 28 ****\n\nAn error has occured in computing "
                         "pile-head stiffness matrix.\nEither top deflection or the maximum "
                         "change in deflection is not-a-number \nafter iteration 1 in the "
                         "pile-head stiffness computations.\n"));
    EXPECT_TRUE(contains(read_file("run.txt"), "stiffness matrix case 2\n"));
    EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{0.0});
}

// ---------------------------------------------------------------------------------------------
// Push-over

TEST(Pushover, PinnedAndFixedHeadsGiveTheClosedForms) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputePushover NO", "ComputePushover YES"}};
    in.blocks = "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n1.0\n0.1\n5000.0\n";
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    EXPECT_EQ(plot_values("plot.txt", "Line 16: # pinned"), (std::vector<double>{3, 3, 2}));
    const auto steps = plot_records("plot.txt", "Line 17:");
    ASSERT_EQ(steps.size(), 6u);
    const double depth_of_max = M_PI / (4 * kBeta); // pinned head: largest moment at π/4β
    for (std::size_t s = 0; s < steps.size(); ++s) {
        SCOPED_TRACE(s + 1);
        const std::vector<double>& r = steps[s]; // j, type, y, V, Mmax, Vmax, x(Mmax), x(Vmax)
        ASSERT_EQ(r.size(), 8u);
        const bool pinned = s < 3;
        EXPECT_EQ(r[0], double(s + 1));
        EXPECT_EQ(r[1], pinned ? 4.0 : 5.0);
        EXPECT_LT(relative(r[2], 0.1 + 0.45 * double(s % 3)), 1e-7); // arithmetic, 0.1 to 1.0
        EXPECT_LT(relative(r[3] / r[2], pinned ? kEs / (2 * kBeta) : kEs / kBeta), kClosedForm);
        if (pinned) {
            EXPECT_LE(std::fabs(r[6] - depth_of_max), kStep);
        } else {
            EXPECT_EQ(r[6], 0.0); // a fixed head: the largest moment at the head,
            EXPECT_LT(relative(r[4], kEs * r[2] / (2 * kBeta * kBeta)), kClosedForm); // Es y/2β²
        }
        EXPECT_EQ(r[5], std::fabs(r[3])); // the largest shear is the head shear
    }
    const std::string report = read_file("out.txt");
    EXPECT_EQ(number_after(report, "Axial thrust force for pushover analysis"), 5000.0);
    EXPECT_TRUE(contains(report, "\n    1     Pin-head     0.10000 "));
    EXPECT_TRUE(contains(report, "\n    6    Fixed-head     1.0000 "));
    EXPECT_TRUE(contains(read_file("run.txt"), "\nComputing pile response for pushover case 6\n"));
}

TEST(Pushover, StepDeflectionsOfEachDistribution) {
    struct Series {
        const char* what;
        std::string block;
        std::vector<double> deflections;
    };
    const double l4 = std::log10(4.0);
    const std::vector<Series> series = {
        {"one logarithmic step", "0\n0\n1\n1.0\n0.2\n0.0\n", {0.2}},
        {"one arithmetic step", "0\n1\n1\n1.0\n0.2\n0.0\n", {0.2}},
        {"logarithmic",
         "0\n0\n4\n1.0\n0.1\n0.0\n",
         {0.1, 0.1 + 0.9 * std::log10(2.0) / l4, 0.1 + 0.9 * std::log10(3.0) / l4, 1.0}},
        {"listed", "1\n2\n2\n0.3\n0.05\n0.0\n", {0.3, 0.05}},
    };
    for (const Series& s : series) {
        SCOPED_TRACE(s.what);
        RunFolder folder;
        Input in;
        in.options = {{"ComputePushover NO", "ComputePushover YES"}};
        in.blocks = "PILE PUSHOVER ANALYSIS DATA\n" + s.block;
        ASSERT_EQ(run_input(elastic_input(in)), 0);
        const auto steps = plot_records("plot.txt", "Line 17:");
        ASSERT_EQ(steps.size(), s.deflections.size());
        for (std::size_t j = 0; j < steps.size(); ++j)
            EXPECT_LT(relative(steps[j][2], s.deflections[j]), 1e-7);
    }
}

// The steps take the distributed loads the last load case set at the nodes; a run without load
// cases computes them from the distributed-load profile as a case would, not from what an
// earlier run left.
TEST(Pushover, WithoutLoadCasesTheStepsCarryTheDistributedLoad) {
    auto steps = [](bool distributed, const std::string& cases) {
        Input in;
        in.options = {{"ComputePushover NO", "ComputePushover YES"}};
        if (distributed)
            in.options.push_back({"UseDistributedLoading NO", "UseDistributedLoading ONE"});
        in.loading = cases + (distributed ? "2\n1 0.0 50.0\n2 20.0 0.0\n" : "");
        in.blocks = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.1\n0.0\n";
        EXPECT_EQ(run_input(elastic_input(in)), 0);
        return plot_records("plot.txt", "Line 17:");
    };
    RunFolder folder;
    const auto with_case = steps(true, "1\n1 1 10000.0 0.0 0.0 1\n");
    steps(false, "1\n1 1 10000.0 0.0 0.0 1\n"); // leaves no load at the nodes
    const auto without_case = steps(true, "0\n");
    ASSERT_EQ(with_case.size(), 2u);
    EXPECT_EQ(without_case, with_case);
}

TEST(Pushover, FailedStepIsRuntimeError248WithTheZeroLine16) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputePushover NO", "ComputePushover YES"},
                  {"ComputePileBuckling NO", "ComputePileBuckling YES"}};
    never_converging(in);
    in.blocks = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.1\n0.0\n"
                "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n1000000.0\n";
    EXPECT_EQ(run_input(elastic_input(in)), 248);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "\n\n\n\n**** Runtime Error No. 248 ****\n\nThe limit on "
                                 "iterations has been reached in computing pile pushover "
                                 "analysis. \nPlease increase the maximum number of iterations to "
                                 "1000 in the Program Options \nand Settings and repeat the "
                                 "analysis.\n\n"))
        << report;
    EXPECT_FALSE(contains(report, "Results of Push-over Analysis"));
    EXPECT_TRUE(contains(report, "\nThe analysis ended due to runtime error No. 48.\n"));
    EXPECT_EQ(plot_values("plot.txt", "Line 16: Number pushover steps computed"),
              (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(plot_records("plot.txt", "Line 17:").empty());
    EXPECT_EQ(plot_values("plot.txt", "Line 18: Number of buckling points computed"),
              (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(contains(read_file("run.txt"), "buckling trial"));
}

TEST(Pushover, NotANumberIsRuntimeError28NamingTheStep) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputePushover NO", "ComputePushover YES"}};
    in.blocks = "PILE PUSHOVER ANALYSIS DATA\n0\n2\n2\n0.1\n1.7E308\n0.0\n";
    EXPECT_EQ(run_input(elastic_input(in)), 228);
    EXPECT_TRUE(contains(read_file("out.txt"),
                         "\n\n**** Runtime Error No. 28 ****\n\nAn error has occured during "
                         "pushover analysis.\nEither top deflection or maximum change in "
                         "deflection is not-a-number \nafter iteration 1 for pushover "
                         "analysis.\n\nThe pushover analysis step is 2\n"));
    EXPECT_EQ(plot_values("plot.txt", "Line 16: Number pushover steps computed"),
              (std::vector<double>{0, 0, 0}));
}

// ---------------------------------------------------------------------------------------------
// Pile-head deflection against pile length

double finite_pile_deflection(double length) {
    const double bl = kBeta * length;
    return 2 * kH * kBeta / kEs * (std::sinh(bl) * std::cosh(bl) - std::sin(bl) * std::cos(bl)) /
           (std::sinh(bl) * std::sinh(bl) - std::sin(bl) * std::sin(bl));
}

TEST(LengthStudy, EveryTrialGivesTheFinitePileClosedForm) {
    RunFolder folder;
    Input in;
    in.loading = "1\n1 1 10000.0 0.0 0.0 0\n"; // 0: study this case
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    // The ground at the head: the 20th length, (1 − 19·0.05)·L, falls just below 0.05·L.
    EXPECT_EQ(plot_values("plot.txt", "Line 11a:"), std::vector<double>{19});
    const auto points = plot_records("plot.txt", "Line 12:");
    ASSERT_EQ(points.size(), 19u);
    for (std::size_t c = 0; c < points.size(); ++c) {
        const double length = (1.0 - double(c) * 0.05) * kLength;
        EXPECT_NEAR(points[c][0], length, 1e-9 * kLength);
        EXPECT_LT(relative(points[c][1], finite_pile_deflection(length)), kClosedForm)
            << "trial " << c + 1 << ", beta L = " << kBeta * length;
        EXPECT_EQ(points[c][3], kH); // the largest shear is the head shear
    }
    const std::string runtime = read_file("run.txt");
    EXPECT_TRUE(contains(runtime, "\nComputing top deflection vs. pile embedment length for load "
                                  "case 1.\n"));
    EXPECT_TRUE(contains(runtime, ", trial length 19\n"));
    EXPECT_FALSE(contains(runtime, ", trial length 20\n"));
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "            Pile-head Deflection vs. Pile Length for Load Case "
                                 "1\n"));
    EXPECT_TRUE(contains(report, "\nShear      =          10000. lbs\nMoment     =              "
                                 "0. in-lbs\nAxial Load =              0. lbs\n"));
    EXPECT_TRUE(contains(report, "\n    feet         inches        ln-lbs          lbs \n"));
    EXPECT_TRUE(contains(report, "\n   50.00000 "));
}

// With the ground 12 % of the length below the head, trials shorter than the ground depth plus
// 5 % of the length are skipped.
TEST(LengthStudy, GroundBelowTheHeadSkipsTheShortTrials) {
    RunFolder folder;
    Input in;
    in.loading = "1\n1 1 10000.0 0.0 0.0 0\n";
    in.soil = "16 6.0 60.0\n62.4 100.0\n62.4 100.0\n";
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    EXPECT_EQ(plot_values("plot.txt", "Line 11a:"), std::vector<double>{17});
}

// The study leaves "PrintSummaryOnly YES" in force for the cases after it.
TEST(LengthStudy, LeavesThePrintSummaryOnlyOption) {
    RunFolder folder;
    Input in;
    in.options = {{"PrintSummaryOnly NO\n1\n", "PrintSummaryOnly YES\n"}};
    in.loading = "2\n1 1 10000.0 0.0 0.0 0\n2 1 5000.0 0.0 0.0 1\n";
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "Pile-head Deflection vs. Pile Length for Load Case 1"));
    EXPECT_FALSE(contains(report, "Computed Values of Pile Loading and Deflection")) << report;
}

// Under "UseSoilMovement ONE" a trial pile moves with profile 0 at its own nodes: trial 2 (95 %
// of the length) gives the head deflection of a pile of that length.
TEST(LengthStudy, SoilMovementOfTheOneProfileFollowsTheTrialNodes) {
    const std::string movement = "SOIL MOVEMENTS\n3\n1 0.0 1.0\n2 20.0 0.0\n3 60.0 0.0\n";
    auto run = [&](const std::string& study, const std::string& length) {
        Input in;
        in.options = {{"UseSoilMovement NO", "UseSoilMovement ONE"}};
        in.loading = "1\n1 1 10000.0 0.0 0.0 " + study + "\n";
        in.blocks = movement;
        std::string text = elastic_input(in);
        return run_input(replaced(text, "\n11\n50.0\n", "\n11\n" + length + "\n"));
    };
    RunFolder folder;
    ASSERT_EQ(run("0", "50.0"), 0);
    const auto points = plot_records("plot.txt", "Line 12:");
    ASSERT_GE(points.size(), 2u);
    ASSERT_EQ(points[1][0], 0.95 * kLength);
    ASSERT_EQ(run("1", "47.5"), 0);
    const std::vector<double> head = plot_values("plot.txt", "Line 13:");
    ASSERT_EQ(head.size(), 5u);
    EXPECT_LT(relative(points[1][1], head[1]), 1e-9);
    EXPECT_GT(head[1], 0.2); // the movement counts: the pile alone gives 0.13 in
}

// After a study in the last case, the stiffness and push-over cases (which keep the last case's
// distributed loads) see the load of the full-length pile, as they do without a study.
TEST(LengthStudy, StiffnessAndPushoverAfterAStudyKeepTheFullLengthLoads) {
    auto records = [](const std::string& study) {
        Input in;
        in.options = {{"UseDistributedLoading NO", "UseDistributedLoading ONE"},
                      {"ComputeKmatrix NO", "ComputeKmatrix YES"},
                      {"ComputePushover NO", "ComputePushover YES"}};
        in.loading = "1\n1 1 10000.0 0.0 0.0 " + study + "\n2\n1 0.0 50.0\n2 20.0 0.0\n";
        in.blocks = "FOUNDATION STIFFNESS\n0\n2\n1\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n2\n1.0\n"
                    "0.1\n0.0\n";
        EXPECT_EQ(run_input(elastic_input(in)), 0);
        std::string lines;
        for (const std::string& line : read_lines("plot.txt"))
            if (contains(line, "Line 15:") || contains(line, "Line 17:")) lines += line + "\n";
        return lines;
    };
    RunFolder folder;
    const std::string without = records("1");
    EXPECT_EQ(records("0"), without);
    EXPECT_EQ(std::count(without.begin(), without.end(), '\n'), 6);
}

// ---------------------------------------------------------------------------------------------
// Buckling

// The head deflection of a long pile under shear H and thrust Q: y0 = (2Hβ/Es)·√(1−η)/(1−2η),
// η = Q/(2√(Es·EI)), with a pole at Q = √(Es·EI).
double buckling_deflection(double thrust) {
    const double eta = thrust / (2 * std::sqrt(kEs * kEI));
    return 2 * kH * kBeta / kEs * std::sqrt(1 - eta) / (1 - 2 * eta);
}

struct Fit {
    double a, b, r2;
};

// Least squares of v = (y − y1)/Q on u = y − y1 over the points 2..m (thrust, deflection).
Fit least_squares(const std::vector<std::vector<double>>& points) {
    double su = 0, sv = 0, suu = 0, suv = 0, svv = 0;
    const double n = double(points.size() - 1);
    for (std::size_t j = 1; j < points.size(); ++j) {
        const double u = points[j][1] - points[0][1], v = u / points[j][0];
        su += u, sv += v, suu += u * u, suv += u * v, svv += v * v;
    }
    const double sxx = suu - su * su / n, sxy = suv - su * sv / n, syy = svv - sv * sv / n;
    const double a = sxy / sxx;
    return {a, sv / n - a * su / n, sxy * sxy / (sxx * syy)};
}

std::string buckling_block(int trials, double max_compression) {
    return "PILE BUCKLING ANALYSIS DATA\n0\n" + std::to_string(trials) +
           "\n10000.0\n0.0\n0.0\n0.0\n" + std::to_string(max_compression) + "\n";
}

TEST(Buckling, TrialsFollowTheThrustClosedFormAndTheFitIsTheLeastSquaresHyperbola) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputePileBuckling NO", "ComputePileBuckling YES"}};
    const double qmax = 0.6 * std::sqrt(kEs * kEI); // η up to 0.3
    in.blocks = buckling_block(7, qmax);
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    const auto points = plot_records("plot.txt", "Line 18: axial thrust");
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(points[k][0], double(k) * qmax / 6, 1e-6 * qmax);
        EXPECT_LT(relative(points[k][1], buckling_deflection(points[k][0])), kClosedForm)
            << "trial " << k + 1;
    }
    const Fit fit = least_squares(points);
    const std::vector<double> line17a = plot_values("plot.txt", "Line 17a:");
    ASSERT_EQ(line17a.size(), 4u);
    EXPECT_EQ(line17a[0], 7.0);
    EXPECT_LT(relative(line17a[2], fit.a), 1e-6);
    EXPECT_LT(relative(line17a[3], fit.b), 1e-6);
    // 1/a lies beyond the maximum compression, which is reached: both limits are reported.
    ASSERT_GT(1 / fit.a, qmax);
    EXPECT_LT(relative(line17a[1], points.back()[0]), 1e-6);
    const std::string report = read_file("out.txt");
    const auto r2 = number_after(report, "R-squared for fitted curve");
    ASSERT_TRUE(r2);
    EXPECT_NEAR(*r2, fit.r2, 1e-6);
    const auto capacity = number_after(report, "Pile buckling capacity estimated from hyperbolic");
    ASSERT_TRUE(capacity);
    EXPECT_LT(relative(*capacity, 1 / fit.a), 1e-6);
    EXPECT_TRUE(contains(report, "limited by the axial structural capacity of the \npile.\n"));
    EXPECT_TRUE(contains(report, "limited by the peak axial thrust reached in the \nbuckling"));
    EXPECT_TRUE(contains(report, "\nPile-head Condition 0, Shear Force and Moment\n\nShear      = "
                                 "         10000. lbs\nMoment     =              0. in-lbs\n"));
    EXPECT_TRUE(
        contains(read_file("run.txt"), "\nComputing lateral response of pile buckling trial 7\n"));
}

// Past the pole the head deflection reverses: the fit stops before the reversed trials, which
// the table still lists, and the capacity is the last thrust below the pole.
TEST(Buckling, PastThePoleTheCapacityIsTheLastThrustBelowIt) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputePileBuckling NO", "ComputePileBuckling YES"}};
    const double qmax = 1.5 * std::sqrt(kEs * kEI);
    in.blocks = buckling_block(8, qmax);
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    const double last_below = 4 * qmax / 7; // trial 5; trial 6 lies past the pole at 2qmax/3
    const std::vector<double> line17a = plot_values("plot.txt", "Line 17a:");
    ASSERT_EQ(line17a.size(), 4u);
    EXPECT_EQ(line17a[0], 5.0);
    EXPECT_LT(relative(line17a[1], last_below), 1e-6);
    const auto points = plot_records("plot.txt", "Line 18: axial thrust");
    ASSERT_EQ(points.size(), 5u);
    const Fit fit = least_squares(points);
    EXPECT_LT(relative(line17a[2], fit.a), 1e-6);
    EXPECT_LT(relative(1 / fit.a, std::sqrt(kEs * kEI)), 0.02); // the fit finds the pole
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "\n       8 ")); // the table lists every trial
    const auto reached = number_after(report, "Maximum axial thrust from analysis");
    ASSERT_TRUE(reached);
    EXPECT_LT(relative(*reached, last_below), 1e-6);
    EXPECT_TRUE(contains(report, "limited by the peak axial thrust reached in the \nbuckling"));
    EXPECT_FALSE(contains(report, "limited by the axial structural capacity"));
}

TEST(Buckling, NoRecordedTrialIsRuntimeError47) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputePileBuckling NO", "ComputePileBuckling YES"}};
    in.run.deflection_limit = "0.05"; // every trial converges above the limit: none is recorded
    in.blocks = buckling_block(3, 1.0e6);
    EXPECT_EQ(run_input(elastic_input(in)), 247);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "Results of Pile Buckling Analysis"));
    EXPECT_TRUE(contains(report, "\n\n**** Runtime Error No. 47 ****\n\nProblem: No computations "
                                 "for pile buckling were successful.\n"));
    EXPECT_TRUE(contains(report, "\nThe analysis ended due to runtime error No. 47.\n"));
    EXPECT_EQ(plot_values("plot.txt", "Line 18: Number of buckling points computed"),
              (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(plot_values("plot.txt", "Line 17a:").empty());
}

// A round reinforced shaft (the example's section, analysed by moment-curvature) asked to buckle
// up to 100,000 kips: the maximum compression is cut to the section's nominal axial capacity,
// 0.85 f'c Ac + fy As = 0.85 x 4 x (pi 36^2/4 - 12) + 60 x 12 = 4139.978 kips, with warning -356;
// the trials step to that capacity, and the largest moment is reported against the nominal
// moment capacity of section 1 at its first thrust.
TEST(Buckling, MomentCurvatureSectionLimitsTheCompressionToItsAxialCapacity) {
    RunFolder folder;
    std::string text =
        read_file((std::filesystem::path(TARVO_EXAMPLES) / "round_shaft_soft_clay.dat").string());
    text = replaced(text, "ComputePileBuckling NO", "ComputePileBuckling YES");
    text = replaced(text, "\nEND",
                    "\nPILE BUCKLING ANALYSIS DATA\n0\n6\n5000.0\n0.0\n0.0\n0.0\n"
                    "100000000.0\nEND");
    EXPECT_EQ(run_input(text), -356);
    const std::string report = read_file("out.txt");
    const double pn = 0.85 * 4.0 * (3.141592653589793 * 36.0 * 36.0 / 4.0 - 12.0) + 60.0 * 12.0;
    EXPECT_TRUE(contains(report,
                         "\n\n\n\nWARNING:  The maximum compression loading specified "
                         "for the pile buckling \n          analysis exceeds the structural "
                         "capacity of the pile. The maximum \n"));
    const auto qmax =
        number_after(report, "Maximum Compression Loading for Pile Buckling Analysis");
    ASSERT_TRUE(qmax);
    EXPECT_NEAR(*qmax, 1000.0 * pn, 1.0);
    // Trial 6 of 6 is the capacity; the largest moment against the capacity at 100 kips.
    const std::size_t table = report.find("Nominal Mom. Cap.");
    ASSERT_NE(table, std::string::npos);
    // The first row of the capacity table: load 1, thrust 100 kips, capacity in in-kip.
    std::istringstream first_row(
        report.substr(report.find("\n   1  ", table) + 1, std::string::npos));
    double load = 0, thrust_kips = 0, capacity = 0;
    ASSERT_TRUE(first_row >> load >> thrust_kips >> capacity);
    EXPECT_EQ(thrust_kips, 100.0);
    const std::size_t trials = report.find("------------   ------------   ------------");
    ASSERT_NE(trials, std::string::npos);
    std::istringstream rows(report.substr(trials));
    std::string line;
    std::getline(rows, line);
    double largest = 0.0;
    for (int j = 1; j <= 6 && std::getline(rows, line); ++j) {
        std::istringstream cells(line);
        double trial, thrust, y, moment;
        ASSERT_TRUE(cells >> trial >> thrust >> y >> moment) << line;
        if (j == 1 || moment > largest) largest = moment;
        if (j == 6) {
            EXPECT_NEAR(thrust, 1000.0 * pn, 1.0);
        }
    }
    const std::size_t line_at = report.find("Maximum moment is ");
    ASSERT_NE(line_at, std::string::npos);
    const double percent = std::stod(report.substr(line_at + 18, 6));
    EXPECT_NEAR(percent, std::fabs(largest * 100.0 / (1000.0 * capacity)), 0.01);
}

// ---------------------------------------------------------------------------------------------
// Control data

// Counts above the 101 points the tables hold run 101, after a note; the echo shows the count
// read.
TEST(FurtherAnalyses, CountsAbove101Run101AfterANote) {
    RunFolder folder;
    Input in;
    in.options = {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
                  {"ComputePushover NO", "ComputePushover YES"},
                  {"ComputePileBuckling NO", "ComputePileBuckling YES"}};
    in.blocks = "FOUNDATION STIFFNESS\n0\n102\n1\n"
                "PILE PUSHOVER ANALYSIS DATA\n0\n1\n150\n1.0\n0.1\n0.0\n" +
                buckling_block(102, 1.0e6);
    ASSERT_EQ(run_input(elastic_input(in)), 0);
    const std::string report = read_file("out.txt"), runtime = read_file("run.txt");
    for (const char* count : {"102", "150"}) {
        const std::string note =
            "\nNote: " + std::string(count) + " points requested; the maximum of 101 is used.\n";
        EXPECT_TRUE(contains(report, note)) << count;
        EXPECT_TRUE(contains(runtime, note)) << count;
    }
    EXPECT_EQ(number_after(report, "  Number of K-matrix points to generate"), 102.0);
    EXPECT_EQ(number_after(report, "Number of pushover points to generate"), 150.0);
    EXPECT_EQ(number_after(report, "Number of axial loads for buckling analysis"), 102.0);
    EXPECT_EQ(plot_values("plot.txt", "Line 14:"), std::vector<double>{101});
    EXPECT_EQ(plot_records("plot.txt", "Line 15:").size(), 101u);
    EXPECT_EQ(plot_values("plot.txt", "Line 16: # pinned"), (std::vector<double>{101, 0, 0}));
    EXPECT_EQ(plot_values("plot.txt", "Line 17a:").at(0), 101.0);
    EXPECT_TRUE(contains(runtime, "stiffness matrix case 202\n"));
    EXPECT_FALSE(contains(runtime, "stiffness matrix case 203\n"));
    EXPECT_TRUE(contains(runtime, "buckling trial 101\n"));
    EXPECT_FALSE(contains(runtime, "buckling trial 102\n"));
}

// A code of the control data that no analysis handles, and fewer than two buckling trials, are
// input data errors after every other final check of the echo, which is written whole.
TEST(FurtherAnalyses, ControlCodesOutsideTheirValuesAreInputDataErrors) {
    struct Bad {
        const char* option;
        std::string block;
        int32_t status;
        const char* problem;
        const char* echo;
    };
    const std::vector<Bad> cases = {
        {"ComputeKmatrix", "FOUNDATION STIFFNESS\n3\n2\n0\n", 192,
         "Problem:  The computation method of FOUNDATION STIFFNESS is 3.",
         "Control Data for Pile-head Stiffness Computations"},
        {"ComputeKmatrix", "FOUNDATION STIFFNESS\n0\n2\n2\n", 192,
         "Problem:  The point distribution method of FOUNDATION STIFFNESS is 2.",
         "Number of K-matrix points to generate"},
        {"ComputePushover", "PILE PUSHOVER ANALYSIS DATA\n3\n1\n2\n1.0\n0.1\n0.0\n", 192,
         "Problem:  The pile-head condition of PILE PUSHOVER ANALYSIS DATA is 3.",
         "Control Data for Pushover Analysis"},
        {"ComputePushover", "PILE PUSHOVER ANALYSIS DATA\n0\n3\n2\n0.0\n", 192,
         "Problem:  The deflection distribution of PILE PUSHOVER ANALYSIS DATA is 3.",
         "Control Data for Pushover Analysis"},
        {"ComputePileBuckling", "PILE BUCKLING ANALYSIS DATA\n-1\n5\n1.0\n0.0\n0.0\n0.0\n1.0\n",
         192, "Problem:  The pile-head condition of PILE BUCKLING ANALYSIS DATA is -1.",
         "Control Data for Pile Buckling Analysis"},
        {"ComputePileBuckling", buckling_block(1, 1.0e6), 193,
         "Problem:  The value 1.0000000000 of the number of axial loads in PILE BUCKLING ANALYSIS "
         "DATA",
         "Number of axial loads for buckling analysis"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.problem);
        RunFolder folder;
        Input in;
        in.options = {{std::string(bad.option) + " NO", std::string(bad.option) + " YES"}};
        in.blocks = bad.block;
        EXPECT_EQ(run_input(elastic_input(in)), bad.status);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, bad.problem)) << report;
        EXPECT_TRUE(contains(report, bad.echo));
        EXPECT_FALSE(contains(read_file("run.txt"), "Computing lateral response"));

        // An earlier final check fails first: the soil ends above the pile tip.
        in.soil = "16 0.0 40.0\n62.4 100.0\n62.4 100.0\n";
        EXPECT_EQ(run_input(elastic_input(in)), 118);
    }
}

} // namespace

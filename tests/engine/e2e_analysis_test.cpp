// Complete analyses through the shared library: a long elastic pile in elastic subgrade against
// its closed form, the decimal comma mode, the runtime message file of a run line by line, and
// load cases that fail (deflection limit, no convergence) while the run goes on.
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// Free-head pile on a Winkler foundation: k = 100 pci, b = 24 in, EI = 1.0E10 lb-in2,
// L = 50 ft, H = 10,000 lb. Es = k b = 2400 psi, beta = (Es / 4EI)^(1/4) = 0.015651 /in, so
// beta L = 9.4 (a long pile) and beta h = 0.094 at 100 increments of 6 in.
constexpr double kK = 100.0, kB = 24.0, kEI = 1.0e10, kH = 10000.0;

std::string elastic_pile_input(const RunOptions& options = {}) {
    return "TARVOP10\n" + title_block("Long elastic pile in elastic subgrade, free head") +
           options_block(options) +
           // Elastic circular section: E = 1.0E7 psi, I = 1000 in4, so EI = 1.0E10 lb-in2.
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

struct ClosedForm {
    double beta, y0, slope0, max_moment;
};

ClosedForm closed_form() {
    const double es = kK * kB;
    const double beta = std::pow(es / (4.0 * kEI), 0.25);
    // y = (2 H beta / Es) e^(-bx) cos(bx); M = (H / beta) e^(-bx) sin(bx), largest at bx = pi/4.
    return {beta, 2.0 * kH * beta / es, -2.0 * kH * beta * beta / es,
            kH / beta * std::exp(-M_PI / 4.0) * std::sin(M_PI / 4.0)};
}

void expect_closed_form_results(const std::string& report) {
    const ClosedForm cf = closed_form();
    ASSERT_NEAR(cf.y0, 0.13042, 0.00001);
    const auto y0 = number_after(report, "Pile-head deflection  ");
    const auto slope = number_after(report, "Computed slope at pile head");
    const auto moment = number_after(report, "Maximum bending moment  ");
    ASSERT_TRUE(y0 && slope && moment) << report;
    EXPECT_NEAR(*y0 / cf.y0 - 1.0, 0.0, 0.005);
    EXPECT_NEAR(*slope / cf.slope0 - 1.0, 0.0, 0.01);
    EXPECT_NEAR(*moment / cf.max_moment - 1.0, 0.0, 0.01);
}

TEST(EndToEnd, LongElasticPileReproducesTheClosedForm) {
    RunFolder folder;
    ASSERT_EQ(run_input(elastic_pile_input()), 0);
    expect_closed_form_results(read_file("out.txt"));

    // The plot file carries the same head deflection: node 1 of the nodal records and the
    // pile-head record of the case.
    const double y0 = closed_form().y0;
    const std::vector<double> node1 = plot_values("plot.txt", "Line 10(  1)");
    ASSERT_EQ(node1.size(), 6u);
    EXPECT_EQ(node1[0], 0.0);
    EXPECT_NEAR(node1[1] / y0 - 1.0, 0.0, 0.005);
    EXPECT_NEAR(node1[3], kH, 1e-6 * kH); // shear at the head
    EXPECT_NEAR(node1[5], kEI, 1e-6 * kEI);
    const std::vector<double> tip = plot_values("plot.txt", "Line 10(101)");
    ASSERT_EQ(tip.size(), 6u);
    EXPECT_DOUBLE_EQ(tip[0], 600.0); // the tip lies at the pile length, 50 ft
    const std::vector<double> head = plot_values("plot.txt", "Line 13:");
    ASSERT_EQ(head.size(), 5u);
    EXPECT_EQ(head[0], kH);
    EXPECT_NEAR(head[1] / y0 - 1.0, 0.0, 0.005);
}

TEST(EndToEnd, DecimalCommaModeReachesReportAndRuntimeFileButNotThePlotFile) {
    RunFolder folder;
    ASSERT_EQ(run_input(elastic_pile_input(), 2), 0);
    const std::string report = read_file("out.txt");
    expect_closed_form_results(report);
    EXPECT_TRUE(std::regex_search(report, std::regex("Pile-head deflection +=  +0,1[0-9]+ inches")))
        << report;

    const std::string runtime = read_file("run.txt");
    EXPECT_TRUE(std::regex_search(
        runtime,
        std::regex("\nIteration 1,    Y\\(top\\) =  1,[0-9]{4}E-01, dYmax =  1,[0-9]{4}E-01")))
        << runtime;
    // The two runtime lines are formatted as text and keep their decimal point.
    EXPECT_TRUE(std::regex_search(
        runtime, std::regex("\nTotal runtime for analysis {15}= [0-9]+\\.[0-9]{3} seconds\n")));

    // The plot file always uses points: no comma among the numbers of any record.
    const std::vector<std::string> records = read_lines("plot.txt");
    ASSERT_FALSE(records.empty());
    for (const std::string& record : records)
        EXPECT_EQ(record.substr(0, 104).find(','), std::string::npos) << record;
    const std::vector<double> node1 = plot_values("plot.txt", "Line 10(  1)");
    ASSERT_EQ(node1.size(), 6u);
    EXPECT_NEAR(node1[1] / closed_form().y0 - 1.0, 0.0, 0.005);
}

// The runtime message file of a one-case run, line by line from the start of the reading to the
// end; iteration lines and times by their form. A linear soil gives the same solution from the
// second iteration on, so the case converges at the first iteration that may end it, the 6th.
TEST(EndToEnd, RuntimeMessageFileListsThePhasesInOrder) {
    RunFolder folder;
    ASSERT_EQ(run_input(elastic_pile_input()), 0);
    const std::vector<std::string> lines = read_lines("run.txt");

    const std::vector<std::string> reading = {"Input of data begun",
                                              "",
                                              "Reading title data",
                                              "Reading analysis options",
                                              "Reading section properties for Section 1",
                                              "Reading elastic section properties for Section 1",
                                              "Reading soil layering data",
                                              "Reading pile head loading data",
                                              "Reading of input data completed",
                                              "",
                                              "Output of input data begun",
                                              ""};
    ASSERT_GE(lines.size(), reading.size());
    for (std::size_t i = 0; i < reading.size(); ++i) EXPECT_EQ(lines[i], reading[i]) << i;

    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "Output of input data completed") ++at;
    ASSERT_LT(at, lines.size());
    const std::vector<std::string> tail(lines.begin() + static_cast<long>(at), lines.end());

    // Iteration lines are matched by their form, and so are lines ending in "~".
    const std::vector<std::string> expected = {
        "Output of input data completed",
        "",
        "Starting computation of nonlinear bending stiffness for section 1",
        "",
        "Completed computation of nonlinear bending stiffness for section 1",
        "",
        "Starting computations of layering depth corrections",
        "",
        "Computing lateral response of pile for load number 1",
        "Iteration 1,",
        "Iteration 2,",
        "Iteration 3,",
        "Iteration 4,",
        "Iteration 5,",
        "Iteration 6,",
        "",
        "The convergence criteria have been met for load case 1",
        "",
        "Completed Analysis for Load Case 1",
        "",
        "Completed Analysis of All Pile Loading Cases",
        "",
        "The analysis ended normally. ",
        "",
        "Runtime in moment-curvature computations = ~",
        "Total runtime for analysis               = ~",
    };
    ASSERT_EQ(tail.size(), expected.size()) << read_file("run.txt");
    const std::regex iteration(
        R"(Iteration [1-6],    Y\(top\) =  [0-9]\.[0-9]{4}E[-+][0-9]{2}, dYmax = [ -][0-9]\.[0-9]{4}E[-+][0-9]{2} at node [0-9]+, Delta dYmax = [ -][0-9]\.[0-9]{4}E[-+][0-9]{2})");
    const std::regex seconds(R"(.*= [0-9]+\.[0-9]{3} seconds)");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        if (expected[i].rfind("Iteration ", 0) == 0) {
            EXPECT_EQ(tail[i].rfind(expected[i], 0), 0u) << tail[i];
            EXPECT_TRUE(std::regex_match(tail[i], iteration)) << tail[i];
        } else if (expected[i].back() == '~') {
            EXPECT_EQ(tail[i].rfind(expected[i].substr(0, expected[i].size() - 1), 0), 0u);
            EXPECT_TRUE(std::regex_match(tail[i], seconds)) << tail[i];
        } else {
            EXPECT_EQ(tail[i], expected[i]);
        }
    }
    // The first solution of a case starts from zero deflections: its largest change is the
    // head deflection itself, and so is the change of that change.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(tail[9], m,
                                 std::regex(R"(.*Y\(top\) = (.{11}), dYmax = (.{11}) at node 2, )"
                                            R"(Delta dYmax = (.{11}))")))
        << tail[9];
    EXPECT_EQ(m[1], m[2]);
    EXPECT_EQ(m[1], m[3]);
}

// Soft clay around an elastic steel pipe, 40 ft long; cohesion 300 psf at the head to 1000 psf
// at 50 ft. Tolerance 1.0E-5 in unless a test says otherwise.
std::string soft_clay_input(const RunOptions& options, const std::string& cases) {
    return "TARVOP10\n" + title_block("Soft clay load cases") + options_block(options) +
           "SECTIONS\n1\n1\n11\n40.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
           "2549.4\n2549.4\n"
           "SOIL LAYERS\n1\n1 0.0 50.0\n50.0 300.0 0.02\n50.0 1000.0 0.01\n"
           "LOADING\n" +
           cases + "END\n";
}

// Case 2 prescribes a head deflection of 2 in against a limit of 1 in: it fails with Runtime
// Error 9 at the first iteration that tests the limit, while cases 1 and 3 converge.
TEST(EndToEnd, CaseOverTheDeflectionLimitFailsAloneAndTheRunReturnsMinus500) {
    RunFolder folder;
    RunOptions options;
    options.deflection_limit = "1.0";
    const std::string input = soft_clay_input(
        options, "3\n1 4 0.25 0.0 0.0 1\n2 4 2.0 0.0 0.0 1\n3 1 10000.0 0.0 0.0 1\n");
    EXPECT_EQ(run_input(input), -500);

    const std::string runtime = read_file("run.txt");
    EXPECT_TRUE(contains(runtime, "\nThe convergence criteria have been met for load case 1\n"));
    EXPECT_TRUE(contains(runtime, "\nThe convergence criteria have been met for load case 3\n"));
    EXPECT_FALSE(contains(runtime, "met for load case 2\n"));
    // The failure comes at iteration 11, the first at which the limit is tested.
    EXPECT_TRUE(contains(runtime, "\nIteration 11,   Y(top) =  2.0000E+00,"));
    EXPECT_FALSE(contains(runtime, "\nIteration 12,   Y(top) =  2.0000E+00,"));
    EXPECT_TRUE(contains(
        runtime,
        "\n\n**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected by the "
        "program. \n\nProblem:  The computed deflection is larger than the specified excess "
        "deflection limit.\n"
        "          The computed deflection of the pile head is   2.0000E+00 in \n"
        "          The specified excess deflection limit is      1.0000E+00 in \n\n"
        "          This error may be due to overloading the pile or bad input data.\n"))
        << runtime;
    EXPECT_TRUE(contains(runtime, "\n\nThe analysis ended due to runtime error No. 9.\n\n"
                                  "Computing lateral response of pile for load number 3\n"));
    EXPECT_TRUE(contains(runtime, "\nThe analysis ended with one or more load cases with no "
                                  "solution. \n"));

    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "Lateral Loading Analysis for Load Case Number 2\n"));
    EXPECT_TRUE(contains(
        report, "\n          The computed deflection of the pile head is   2.0000E+00 in \n"
                "          The specified excess deflection limit is      1.0000E+00 in \n"
                "          This error may be due to overloading the pile or bad input "
                "data.\n"));
    EXPECT_TRUE(contains(report, "\nThe analysis ended due to runtime error No. 9.\n"));
    EXPECT_TRUE(contains(report, "Output Summary for Load Case No. 1:"));
    EXPECT_TRUE(contains(report, "Output Summary for Load Case No. 3:"));

    // Completion codes of the three cases in the plot file.
    const std::vector<std::string> records = read_lines("plot.txt");
    std::vector<std::string> completion;
    for (const std::string& r : records)
        if (r.size() > 104 && r.compare(104, 8, "Line 9a:") == 0)
            completion.push_back(r.substr(0, 10));
    EXPECT_EQ(completion, (std::vector<std::string>{"    1    1", "    2    0", "    3    1"}));
}

// The long elastic pile of the closed form under two cases, H = 10,000 lb and 5,000 lb: head
// deflections 0.1304 in and 0.0652 in, each case converged at iteration 6 (the first that may
// converge). Against a limit of 0.05 in both solutions lie beyond it: each case fails with
// Runtime Error 9 and the failed-case steps, nothing converges, and the run returns -500.
// Against the limit of 100 in both converge and the run ends normally.
TEST(EndToEnd, CaseConvergedBeyondTheDeflectionLimitFailsWithRuntimeError9) {
    const std::string cases = "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 5000.0 0.0 0.0 1\n";
    const auto input = [&](const RunOptions& options) {
        return replaced(elastic_pile_input(options), "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n", cases);
    };
    {
        RunFolder folder;
        ASSERT_EQ(run_input(input({})), 0);
        const std::string runtime = read_file("run.txt");
        EXPECT_TRUE(
            contains(runtime, "\nThe convergence criteria have been met for load case 1\n"));
        EXPECT_TRUE(
            contains(runtime, "\nThe convergence criteria have been met for load case 2\n"));
        EXPECT_FALSE(contains(runtime, "Runtime Error No. 9"));
        EXPECT_TRUE(contains(runtime, "\nIteration 6,    Y(top) =  1.30"));
        EXPECT_FALSE(contains(runtime, "\nIteration 7,"));
    }
    RunFolder folder;
    RunOptions options;
    options.deflection_limit = "0.05";
    ASSERT_EQ(run_input(input(options)), -500);
    const std::string runtime = read_file("run.txt");
    const std::string report = read_file("out.txt");
    EXPECT_FALSE(contains(runtime, "The convergence criteria have been met"));
    const ClosedForm cf = closed_form();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        const double y0 = cf.y0 / k;
        // The block of each file names the head deflection of the converged solution and the
        // limit; the case ends at iteration 6 with the failed-case line.
        const std::string of_case =
            "Computing lateral response of pile for load number " + std::to_string(k) + "\n";
        const auto at = runtime.find(of_case);
        ASSERT_NE(at, std::string::npos);
        const std::string part = runtime.substr(at);
        EXPECT_TRUE(contains(part, "\nIteration 6,")) << part;
        EXPECT_FALSE(contains(part.substr(0, part.find("Runtime Error No. 9")), "Iteration 7,"));
        const std::string label = "\n          The computed deflection of the pile head is ";
        const auto y_at = part.find(label);
        ASSERT_NE(y_at, std::string::npos);
        EXPECT_NEAR(std::stod(part.substr(y_at + label.size(), 12)) / y0 - 1.0, 0.0, 0.005);
        EXPECT_TRUE(contains(part, "\n\n**** Runtime Error No. 9 ****\n\nAn error in the analysis "
                                   "was detected by the program. \n\nProblem:  The computed "
                                   "deflection is larger than the specified excess deflection "
                                   "limit.\n"));
        EXPECT_TRUE(contains(part, "\n          The specified excess deflection limit is      "
                                   "5.0000E-02 in \n\n"));
        EXPECT_TRUE(contains(part, "\n\nThe analysis ended due to runtime error No. 9.\n\n"));
        EXPECT_TRUE(contains(report, "Lateral Loading Analysis for Load Case Number " +
                                         std::to_string(k) + "\n"));
        EXPECT_FALSE(contains(report, "Output Summary for Load Case No. " + std::to_string(k)));
    }
    EXPECT_TRUE(contains(report, "\n          The specified excess deflection limit is      "
                                 "5.0000E-02 in \n          This error may be due to overloading "
                                 "the pile or bad input data.\n"));
    EXPECT_TRUE(contains(runtime, "\nThe analysis ended with one or more load cases with no "
                                  "solution. \n"));
    std::vector<std::string> completion;
    for (const std::string& r : read_lines("plot.txt"))
        if (r.size() > 104 && r.compare(104, 8, "Line 9a:") == 0)
            completion.push_back(r.substr(0, 10));
    EXPECT_EQ(completion, (std::vector<std::string>{"    1    0", "    2    0"}));
}

// A prescribed head deflection (type 4) with the smallest iterations limit and a tolerance no
// solution reaches in 30 iterations: Runtime Error 10 with its recommendations, and the case
// fails in order like every other head type, so the run returns -500.
TEST(EndToEnd, CaseWithoutConvergenceGivesItsRecommendations) {
    RunFolder folder;
    RunOptions options;
    options.iterations = 30;
    options.tolerance = "1.0E-15";
    EXPECT_EQ(run_input(soft_clay_input(options, "1\n1 4 0.25 0.0 0.0 1\n")), -500);

    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "\nAnalysis Case 1 has failed to converge within 30 "
                                 "iterations.\n\nThe following lines are a few of the results "
                                 "from the last five iterations.\n\nIteration 26,    Y(top) =  "
                                 "2.5000E-01,"))
        << report;
    EXPECT_TRUE(contains(report, "\nIteration 30,    Y(top) =  2.5000E-01,"));
    EXPECT_TRUE(contains(report, "\n------------------------------------\n"
                                 "  ****  Runtime Error No. 10  ****  \n"
                                 "------------------------------------\n\n"
                                 "The analysis failed to converge within the limit of 30 "
                                 "iterations.\n"));
    EXPECT_TRUE(contains(report, "\nSpecified convergence tolerance on nodal deflections     =   "
                                 "1.0000E-15 in\n"));

    // The estimate: the whole part of |L + (dYmax - tolerance) / Delta_dYmax| from the two
    // changes that the report states (4 digits, so the estimate may differ by one).
    const auto d = number_after(report, "Maximum change in nodal deflections                   ");
    const auto delta = number_after(report, "Maximum change in nodal deflections from prior");
    ASSERT_TRUE(d && delta);
    ASSERT_LT(*d, 0.0001); // the case the tolerance advice is written for
    const double n = std::floor(std::fabs(30.0 + (*d - 1.0e-15) / *delta));
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(report, m, std::regex("\ntolerance value is ([0-9]+) iterations\\.\n")));
    EXPECT_NEAR(std::stod(m[1]), n, 1.0);
    ASSERT_LT(n, 999.0);
    EXPECT_TRUE(contains(report, "\nA solution may be possible by increasing the maximum number "
                                 "of iterations to above this value.\n"
                                 "The current value for convergence tolerance is less than the "
                                 "recommended upper limit of \n"
                                 "0.0001 inches, so a solution is possible if the convergence "
                                 "tolerance is raised to a value \ngreater than "))
        << report;
    EXPECT_TRUE(contains(report, "\nIt is recommended that the convergence tolerance not be "
                                 "raised above 0.0001 inches.\n"));
    // With a change below 0.0001 in no capacity advice follows.
    EXPECT_FALSE(contains(report, "The analysis of convergence performance found"));
    EXPECT_TRUE(contains(report, "\nThe analysis ended due to runtime error No. 10.\n"));

    // The recommendations go to the report only; the runtime file has the failure line.
    const std::string runtime = read_file("run.txt");
    EXPECT_FALSE(contains(runtime, "Runtime Error No. 10"));
    EXPECT_TRUE(contains(runtime, "\n\nThe analysis ended due to runtime error No. 10.\n\n"
                                  "Completed Analysis of All Pile Loading Cases\n"));
    const std::vector<double> completion = plot_values("plot.txt", "Line 9a:");
    EXPECT_EQ(completion, (std::vector<double>{1.0, 0.0}));
}

} // namespace

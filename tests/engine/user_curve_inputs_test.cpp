// User-input p-y curves through the shared library: a curve of fewer than two points (a
// negative count included) and a curve whose deflections do not ascend strictly are each Input
// Data Error 93 naming the layer, the curve (top or bottom) and the value, in the report and the
// runtime message file; a valid curve whose first point is not at y = 0 runs.
//
// The pile is the long elastic pile of the closed form (EI = 1.0E10 lb-in2, b = 24 in, 50 ft,
// H = 10,000 lb). Its valid curves are the straight line p = 2400 y given from y = 0.1 in to
// y = 1.0 in: below the first point the segment search falls to the last segment, the same
// line, and the initial slope is p(2) / y(2) = 2400. So the curve is the elastic subgrade of
// k b = 100 pci x 24 in = 2400 psi, and the head deflection is the closed form's
// 2 H beta / Es = 0.13042 in, within the curve's last point.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

const std::string kLine = "2\n0.1 240.0\n1.0 2400.0\n";

// The pile in one user p-y layer from 0 to 60 ft with the given top and bottom curves (each
// the count line's count and its point lines, after the unit weight).
std::string user_curve_input(const std::string& top, const std::string& bottom) {
    return "TARVOP10\n" + title_block("Long elastic pile in user-input p-y curves") +
           options_block({}) +
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n1\n17 0.0 60.0\n62.4 " +
           top + "62.4 " + bottom + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

// The message block of Input Data Error 93, as both files hold it.
std::string block_93(const std::string& value, const std::string& item) {
    return "\n**** Input Data Error No. 93 ****\n\nProblem:  The value " + value + " of " + item +
           " in SOIL LAYERS\n          cannot be used by the analysis.\nSolution: Correct "
           "this value in the input data.\n\n";
}

struct CurveCase {
    const char* name;
    std::string top, bottom; // the two curves
    std::string value, item; // the value and the item the message names
};

TEST(UserCurveInputs, CurvesTheSegmentSearchCannotUseAreInputDataError93) {
    const CurveCase cases[] = {
        {"one point at the top", "1\n0.0 0.0\n", kLine, "1",
         "the number of points (fewer than two) of the top p-y curve of layer 1"},
        {"no point at the bottom", kLine, "0\n", "0",
         "the number of points (fewer than two) of the bottom p-y curve of layer 1"},
        {"a negative count at the top", "-3\n", kLine, "-3",
         "the number of points (fewer than two) of the top p-y curve of layer 1"},
        {"y going back at the bottom", kLine, "4\n0.0 0.0\n0.5 100.0\n0.25 150.0\n1.0 200.0\n",
         "0.2500000000",
         "the deflection y (not above that of point 2) of point 3 of the bottom p-y curve of "
         "layer 1"},
        {"one y twice at the top", "3\n0.0 0.0\n0.5 100.0\n0.5 150.0\n", kLine, "0.5000000000",
         "the deflection y (not above that of point 2) of point 3 of the top p-y curve of "
         "layer 1"},
        {"y going back below the first point", "2\n0.5 100.0\n-0.5 0.0\n", kLine, "-0.5000000000",
         "the deflection y (not above that of point 1) of point 2 of the top p-y curve of "
         "layer 1"},
    };
    RunFolder folder;
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run_input(user_curve_input(c.top, c.bottom)), 193);
        const std::string block = block_93(c.value, c.item);
        const std::string report = read_file("out.txt");
        const std::string runtime = read_file("run.txt");
        EXPECT_TRUE(contains(report, block)) << report;
        EXPECT_TRUE(contains(runtime, block)) << runtime;
        EXPECT_TRUE(contains(report, "Tarvo ended prematurely due to input error number INP00093"));
        EXPECT_TRUE(contains(runtime, "The analysis ended due to input error No. 93."));
    }
}

TEST(UserCurveInputs, ValidCurveWhoseFirstPointIsNotAtZeroRuns) {
    RunFolder folder;
    ASSERT_EQ(run_input(user_curve_input(kLine, kLine)), 0);
    const std::string report = read_file("out.txt");
    const auto y0 = number_after(report, "Pile-head deflection  ");
    ASSERT_TRUE(y0.has_value()) << report;
    const double es = 2400.0, ei = 1.0e10, h = 10000.0;
    const double beta = std::pow(es / (4.0 * ei), 0.25);
    EXPECT_NEAR(*y0 / (2.0 * h * beta / es) - 1.0, 0.0, 0.005);

    // The elastic subgrade of the same modulus gives the same head deflection to the digits
    // printed.
    const std::string subgrade =
        replaced(user_curve_input(kLine, kLine), "17 0.0 60.0\n62.4 " + kLine + "62.4 " + kLine,
                 "16 0.0 60.0\n62.4 100.0\n62.4 100.0\n");
    ASSERT_EQ(run_input(subgrade), 0);
    const auto y_subgrade = number_after(read_file("out.txt"), "Pile-head deflection  ");
    ASSERT_TRUE(y_subgrade.has_value());
    EXPECT_EQ(*y0, *y_subgrade);
}

} // namespace

// Values that carry over from one run to the next by design never reach an unguarded
// conversion: a number of cycles of 1e300 left by a run (whose own echo refused it) meets the
// p-y listing of API soft clay in a later static run, which shows it at the largest count.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// An elastic pile in API soft clay with the p-y curve at 5 ft listed; `loading` is the
// loading line (and the number of cycles after "Loading CYCLIC").
std::string API_Soft_Clay(const std::string& loading) {
    std::string options = options_block({});
    options.replace(options.find("Loading STATIC\n"), 15, loading + "\n");
    options.replace(options.find("PrintPYCurves NO\n"), 17, "PrintPYCurves YES\n");
    return "TARVOP10\n" + title_block("API soft clay after a run with 1e300 cycles") + options +
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n1\n2 0.0 60.0\n110 500 0.01 0.5\n110 800 0.01 0.5\n"
           "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n"
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

TEST(CarriedValues, CyclesLeftByAnEarlierRunAreShownAtTheLargestCount) {
    RunFolder folder;
    EXPECT_EQ(run_input(API_Soft_Clay("Loading CYCLIC\n1e300")), 128);
    // A static run keeps the number of cycles; the listing of the API soft clay curve heads
    // and counts by it.
    for (const std::string loading : {"Loading STATIC", "Loading CYCLIC\n1e300\nLoading STATIC"}) {
        SCOPED_TRACE(loading);
        run_input(API_Soft_Clay(loading));
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, "Number of cycles of loading")) << report;
        EXPECT_TRUE(contains(report, "2147483647"));
        EXPECT_FALSE(contains(report, "-2147483648"));
    }
}

} // namespace

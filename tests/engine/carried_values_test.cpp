// The number of cycles: a value kept by design within a run never reaches an unguarded
// conversion, and no value of an earlier call reaches a later one.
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

// Within one file, "Loading STATIC" keeps a number of cycles read before it: 1e300 meets the
// p-y listing of API soft clay, which heads and counts by it, and is shown at the largest count.
TEST(CarriedValues, CyclesKeptAfterStaticLoadingAreShownAtTheLargestCount) {
    RunFolder folder;
    run_input(API_Soft_Clay("Loading CYCLIC\n1e300\nLoading STATIC"));
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "Number of cycles of loading")) << report;
    EXPECT_TRUE(contains(report, "2147483647"));
    EXPECT_FALSE(contains(report, "-2147483648"));
}

// Across calls nothing carries over: a static run after a cyclic one (whose echo refused its
// 1e300 cycles, and after one of 5 cycles) lists the static curve, as in a fresh process.
TEST(CarriedValues, CyclesOfAnEarlierCallDoNotReachALaterStaticRun) {
    RunFolder folder;
    for (const std::string cycles : {"1e300", "5"}) {
        SCOPED_TRACE(cycles);
        run_input(API_Soft_Clay("Loading CYCLIC\n" + cycles));
        EXPECT_EQ(run_input(API_Soft_Clay("Loading STATIC")), 0);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, "Criteria with J for Static Loading")) << report;
        EXPECT_FALSE(contains(report, "Number of cycles of loading"));
    }
}

} // namespace

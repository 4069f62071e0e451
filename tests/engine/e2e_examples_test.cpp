// The example input files of examples/ run to a normal end through the shared library, one
// after another in the same process as a host would run them.
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"
#include "engine/examples_list.h"

namespace {

using namespace tarvo::testing;

TEST(Examples, EachRunsToANormalEnd) {
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.file);
        RunFolder folder;
        std::filesystem::copy_file(std::filesystem::path(TARVO_EXAMPLES) / example.file, "in.dat");
        write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
        EXPECT_EQ(tgo(), 0);
        const std::string runtime = read_file("run.txt");
        EXPECT_TRUE(contains(runtime, std::string("\n") + example.runtime_line + "\n")) << runtime;
        EXPECT_TRUE(contains(runtime, "\nThe analysis ended normally. \n")) << runtime;
        EXPECT_TRUE(contains(read_file("out.txt"), "\nThe analysis ended normally. \n"));
        EXPECT_TRUE(contains(read_file("plot.txt"), "Line 1 : "));
    }
}

// The soft clay example prescribes the head deflections (25 mm and 50 mm): the pile head moves
// by exactly those amounts.
TEST(Examples, PrescribedHeadDeflectionIsTheHeadDeflection) {
    RunFolder folder;
    std::filesystem::copy_file(
        std::filesystem::path(TARVO_EXAMPLES) / "soft_clay_prescribed_deflection_si.dat", "in.dat");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    ASSERT_EQ(tgo(), 0);
    const std::string report = read_file("out.txt");
    const std::size_t case2 = report.find("Output Summary for Load Case No. 2:");
    ASSERT_NE(case2, std::string::npos);
    const auto y1 = number_after(report, "Pile-head deflection  ");
    const auto y2 = number_after(report.substr(case2), "Pile-head deflection  ");
    ASSERT_TRUE(y1 && y2);
    EXPECT_NEAR(*y1, 0.025, 1e-9);
    EXPECT_NEAR(*y2, 0.050, 1e-9);
    // Case 1 has a fixed head (slope 0).
    const auto slope1 = number_after(report, "Computed slope at pile head");
    ASSERT_TRUE(slope1);
    EXPECT_NEAR(*slope1, 0.0, 1e-9);
}

} // namespace

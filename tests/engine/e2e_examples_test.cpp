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

// The stiff clay over sand example lists two curves in each layer at the requested depths,
// the sand ones with the default modulus, and ends without a warning.
TEST(Examples, StiffClayOverSandListsTheCurvesOfBothLayers) {
    RunFolder folder;
    std::filesystem::copy_file(
        std::filesystem::path(TARVO_EXAMPLES) / "stiff_clay_over_sand_cyclic.dat", "in.dat");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    ASSERT_EQ(tgo(), 0);
    const std::string report = read_file("out.txt");
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = report.find(text); at != std::string::npos;
             at = report.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\np-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water\n"),
              2u);
    EXPECT_EQ(count("\np-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese "
                    "Criteria\n"),
              2u);
    EXPECT_EQ(count("\nThe above p-y curve was computed using internal default values of k.\n"),
              2u);
    EXPECT_TRUE(contains(read_file("plot.txt"),
                         "    4" + std::string(99, ' ') + "Line 6 : number of output p-y curves"));
}

} // namespace

// The inputs that the fuzz targets of tests/fuzz found faults with, kept in
// tests/data/fuzz-regressions/ once mended, replayed the way the targets ran them: each through
// the reader alone and as a whole run, one after another in one process, under the sanitizers
// and the bounds checks of the test build.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/fuzz_support.h"
#include "support/run_folder.h"

namespace {

using tarvo::testing::read_file;
using tarvo::testing::RunFolder;

TEST(FuzzRegressions, EveryFindingReadsAndRunsInOrder) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TARVO_TEST_DATA) + "/fuzz-regressions"))
        inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    RunFolder folder;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = read_file(input.string());
        EXPECT_TRUE(tarvo::fuzz::Read_Input_Alone(bytes));
        EXPECT_TRUE(tarvo::fuzz::Run_Input(bytes));
        EXPECT_NE(read_file("run.txt").find("Total runtime for analysis"), std::string::npos);
    }
}

} // namespace

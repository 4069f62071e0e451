// Shared fixture of the input reader tests: fresh data areas, a temporary folder with the
// run's report and runtime message files, and a run of Read_Input_Data on a file or a text.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/analysis_control.h"
#include "common/batter_slope.h"
#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"
#include "common/tip_shear.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "output/text_file.h"

namespace tarvo::test {

// Both output files split into lines without their line ends, read back after the run has closed
// them.
struct ReaderOutput {
    std::vector<std::string> report;
    std::vector<std::string> runtime;
};

// The readers work on global data areas that outlive a single test, so isolation rests on SetUp
// resetting them and on a folder of the test's own.
class ReaderTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    void SetUp() override {
        tarvo::Run.reset();
        Options.reset();
        SoilProfile.reset();
        Loading.reset();
        SectionTables.reset();
        Sections.reset();
        TipShear.reset();
        BatterSlope.reset();
        PYModifierTable.reset();
        PYOutput.reset();
        FoundationStiffnessControl.reset();
        PushoverControl.reset();
        BucklingControl.reset();
        Constants.reset();
        // Refills the tables that the reset of Constants has just cleared, so it must come after
        // that reset.
        Fill_Constant_Tables();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite name, test name and process id together keep test processes that run side by side
        // out of one another's folder.
        dir = std::filesystem::temp_directory_path() /
              ("tarvo_in1_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
               std::to_string(::getpid()));
        // A run that died before TearDown may have left a folder of the same name, and old output
        // in it would mix with the new.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    void TearDown() override {
        // run_file closes these files itself on its way out; the calls here cover a test that
        // stops before that point, so no file is open when the folder is removed.
        InputFile.close();
        ReportFile.close();
        RuntimeFile.close();
        std::filesystem::remove_all(dir);
    }

    // A file that cannot be opened gives an empty list. A last line without a line end still
    // counts, and a final line end adds no empty line.
    static std::vector<std::string> lines_of(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    /// Open the run's files as the entry does, read the tag item, then the rest of the file.
    ReaderOutput run_file(const std::filesystem::path& input) {
        EXPECT_TRUE(InputFile.open(input.string()));
        EXPECT_TRUE(ReportFile.open((dir / "report.txt").string()));
        EXPECT_TRUE(RuntimeFile.open((dir / "runtime.txt").string()));
        std::vector<std::string> tag;
        // The tag has to be consumed here because Read_Input_Data starts at the item after it.
        EXPECT_TRUE(InputFile.read_items(tag, 1));
        EXPECT_EQ(tag.at(0), "TARVOP10");
        Read_Input_Data();
        // Closing comes before lines_of, so that buffered output has reached the files when they
        // are read back.
        InputFile.close();
        ReportFile.close();
        RuntimeFile.close();
        return {lines_of(dir / "report.txt"), lines_of(dir / "runtime.txt")};
    }

    ReaderOutput run_text(const std::string& text) {
        const auto path = dir / "input.dat";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before run_file opens it. Binary mode keeps the line ends of the text as given.
        std::ofstream(path, std::ios::binary) << text;
        return run_file(path);
    }

    // Binary mode keeps line ends and trailing blanks, which lines_of would partly hide.
    static std::string read_whole(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

inline std::filesystem::path data_file(const char* name) {
    return std::filesystem::path(TARVO_TEST_DATA) / name;
}

/// Index of the first line of `block` as consecutive lines of `lines`, or -1.
inline long find_block(const std::vector<std::string>& lines,
                       const std::vector<std::string>& block) {
    if (block.empty()) return -1;
    // Adding the block size on the left avoids an unsigned subtraction that would wrap when the
    // block is longer than the file. With 5 lines and a block of 2, i runs from 0 to 3.
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
        bool all = true;
        for (std::size_t j = 0; j < block.size() && all; ++j) all = lines[i + j] == block[j];
        if (all) return static_cast<long>(i);
    }
    return -1;
}

} // namespace tarvo::test

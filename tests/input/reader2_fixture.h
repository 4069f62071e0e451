// Fixture of the section, material and loading reader tests: fresh data areas, the report
// and runtime message files in a temporary folder, and the input data file opened on a text
// or a data file, positioned after a keyword line.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "output/text_file.h"

namespace tarvo::test {

class Reader2Test : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    void SetUp() override {
        tarvo::Run.reset();
        Options.reset();
        Loading.reset();
        Sections.reset();
        SoilProfile.reset();
        PYModifierTable.reset();
        PYOutput.reset();
        Constants.reset();
        Fill_Constant_Tables();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tarvo_in2_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(ReportFile.open((dir / "report.txt").string()));
        ASSERT_TRUE(RuntimeFile.open((dir / "runtime.txt").string()));
    }

    void TearDown() override {
        InputFile.close();
        ReportFile.close();
        RuntimeFile.close();
        std::filesystem::remove_all(dir);
    }

    /// Open the input data file on `text`, positioned at its first line.
    void open_text(const std::string& text) {
        const auto path = dir / "input.dat";
        std::ofstream(path) << text;
        ASSERT_TRUE(InputFile.open(path.string()));
    }

    /// Open a file of tests/data, positioned after the line `keyword`.
    void open_data(const std::string& name, std::string_view keyword) {
        ASSERT_TRUE(InputFile.open(std::string(TARVO_TEST_DATA) + "/" + name)) << name;
        std::string line;
        while (InputFile.next_line(line)) {
            if (trim_right(line) == keyword) return;
        }
        FAIL() << "no line " << keyword << " in " << name;
    }

    /// The line after the block: what the keyword loop would read next.
    std::string next_line() {
        std::string line;
        InputFile.next_line(line);
        return line;
    }

    static std::string text_of(OutputFile& file, const std::filesystem::path& path) {
        file.flush();
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string report() { return text_of(ReportFile, dir / "report.txt"); }
    std::string runtime() { return text_of(RuntimeFile, dir / "runtime.txt"); }
};

} // namespace tarvo::test

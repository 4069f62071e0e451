// Fixture of the section, material and loading reader tests: fresh data areas, the report
// and runtime message files in a temporary folder, and the input data file opened on a text
// or a data file, positioned after a keyword line.
#pragma once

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
#include "support/run_files.h"

namespace tarvo::test {

class Reader2Test : public RunFilesTest {
  protected:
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
        RunFilesTest::SetUp();
    }

    void TearDown() override {
        InputFile.close();
        RunFilesTest::TearDown();
    }

    /// Open the input data file on `text`, positioned at its first line.
    void open_text(const std::string& text) {
        std::ofstream(path("input.dat")) << text;
        ASSERT_TRUE(InputFile.open(path("input.dat")));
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

    /// What the file holds so far; it stays open.
    std::string text_of(OutputFile& file, const std::string& name) {
        file.flush();
        std::ifstream in(path(name));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string report() { return text_of(ReportFile, "report.out"); }
    std::string runtime() { return text_of(RuntimeFile, "runtime.log"); }
};

} // namespace tarvo::test

// Shared fixture of the output tests: a fresh temporary folder, the run's three text files
// opened in it, fresh program-wide state, and reading a file back after closing it.
#pragma once

#include <string>
#include <vector>

#include "common/run_state.h"
#include "common/units.h"
#include "output/text_file.h"
#include "support/run_files.h"

namespace tarvo::test {

class OutputFiles : public RunFilesTest {
  protected:
    void SetUp() override {
        tarvo::Run.reset();
        UnitLabels.reset();
        RunFilesTest::SetUp();
    }

    std::string report() { return contents(ReportFile, "report.out"); }
    std::string plot() { return contents(PlotFile, "plot.plt"); }
    std::string runtime() { return contents(RuntimeFile, "runtime.log"); }

    /// Lines joined with a newline after each, as a file holds them.
    static std::string lines(const std::vector<std::string>& ls) {
        std::string out;
        for (const auto& l : ls) out += l + "\n";
        return out;
    }
};

} // namespace tarvo::test

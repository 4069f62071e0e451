// Shared fixture of the output tests: a fresh temporary folder, the run's three text files
// opened in it, fresh program-wide state, and reading a file back after closing it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/run_state.h"
#include "common/units.h"
#include "output/text_file.h"

namespace tarvo::test {

class OutputFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> serial{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvo_output_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        tarvo::Run.reset();
        UnitLabels.reset();
        ASSERT_TRUE(ReportFile.open(path("report.out")));
        ASSERT_TRUE(PlotFile.open(path("plot.plt")));
        ASSERT_TRUE(RuntimeFile.open(path("runtime.log")));
    }
    void TearDown() override {
        ReportFile.close();
        PlotFile.close();
        RuntimeFile.close();
        tarvo::Run.reset();
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    /// Close the file and return its whole content.
    std::string contents(OutputFile& file, const std::string& name) {
        file.close();
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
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

    std::filesystem::path dir_;
};

} // namespace tarvo::test

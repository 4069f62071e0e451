// Test support: the run's three output files (report, plot output, runtime messages) opened
// in a fresh temporary folder for one test, closed and removed after it, and read back.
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
#include "output/text_file.h"

namespace tarvo::test {

/// Base of the fixtures whose tests write the run's files: SetUp opens report.out, plot.plt
/// and runtime.log in a folder of their own; TearDown closes them, resets Run and removes
/// the folder. A fixture resets its own data areas and then calls RunFilesTest::SetUp(). A
/// test that starts over by calling SetUp again gets fresh files in a fresh folder.
class RunFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        close_and_remove();
        static std::atomic<int> serial{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvo_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(ReportFile.open(path("report.out")));
        ASSERT_TRUE(PlotFile.open(path("plot.plt")));
        ASSERT_TRUE(RuntimeFile.open(path("runtime.log")));
    }
    void TearDown() override {
        close_and_remove();
        tarvo::Run.reset();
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
    /// Close the file and return its lines.
    std::vector<std::string> lines_of(OutputFile& file, const std::string& name) {
        std::istringstream in(contents(file, name));
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    std::filesystem::path dir_;

  private:
    void close_and_remove() {
        ReportFile.close();
        PlotFile.close();
        RuntimeFile.close();
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        dir_.clear();
    }
};

} // namespace tarvo::test

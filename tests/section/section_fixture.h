// Fixture of the section tests: a fresh temporary folder with the run's three files open in
// it, fresh program-wide areas, and the files read back as lines.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/constants.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/units.h"
#include "output/text_file.h"

namespace tarvo::test {

class SectionFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> serial{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvo_section_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        tarvo::Run.reset();
        Options.reset();
        Sections.reset();
        SectionTables.reset();
        SectionWork.reset();
        UnitLabels.reset();
        Loading.reset();
        Nodes.reset();
        Constants.reset();
        Fill_Constant_Tables();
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

    std::vector<std::string> read_lines(OutputFile& file, const std::string& name) {
        file.close();
        std::ifstream in(path(name));
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    std::vector<std::string> report() { return read_lines(ReportFile, "report.out"); }
    std::vector<std::string> plot() { return read_lines(PlotFile, "plot.plt"); }
    std::vector<std::string> runtime() { return read_lines(RuntimeFile, "runtime.log"); }

    /// A plot record: its number fields, blanks up to column 104 and the label.
    static std::string record(const std::string& fields, const std::string& label) {
        return fields + std::string(104 - fields.size(), ' ') + label;
    }

    /// The thrust list of the run (AxialThrust), in kips or kN.
    static void set_thrusts(std::initializer_list<double> values) {
        SectionTables.Num_AxialThrusts = static_cast<int32_t>(values.size());
        int32_t r = 0;
        for (double v : values) SectionTables.AxialThrust(++r) = v;
    }

    std::filesystem::path dir_;
};

} // namespace tarvo::test

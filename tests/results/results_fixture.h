// Shared set-up of the results tests: fresh data areas, the run's three output files in a
// temporary folder, reading them back, and a small solved pile worked out by hand.
#pragma once

#include <string>
#include <vector>

#include "common/constants.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/units.h"
#include "output/report.h"
#include "output/text_file.h"
#include "support/run_files.h"

namespace tarvo::test {

class ResultsFiles : public RunFilesTest {
  protected:
    void SetUp() override {
        tarvo::Run.reset();
        Options.reset();
        Loading.reset();
        Nodes.reset();
        Results.reset();
        Sections.reset();
        UnitLabels.reset();
        Constants.reset();
        Fill_Constant_Tables();
        RunFilesTest::SetUp();
    }

    void set_units(int32_t iunits) {
        Options.IUNITS = iunits;
        Set_Unit_Labels(iunits);
    }

    /// Close the three files and read one of them back as lines.
    std::vector<std::string> read_back(OutputFile& file, const std::string& name) {
        ReportFile.close();
        PlotFile.close();
        RuntimeFile.close();
        return lines_of(file, name);
    }
    std::vector<std::string> report() { return read_back(ReportFile, "report.out"); }
    std::vector<std::string> plot() { return read_back(PlotFile, "plot.plt"); }
    std::vector<std::string> runtime() { return read_back(RuntimeFile, "runtime.log"); }

    /// A pile of five nodes, h = 12 in, EI = 1.44e6 (EI/h^2 = 1e4), no axial load, head type 1
    /// with zero moment, deflections chosen so that the second differences are exact:
    ///   y(-1..6) = 0.875, 0.6875, 0.5, 0.3125, 0.15625, 0, -0.1875, -0.375
    ///   M = 1e4 * second difference: 0, 312.5, 0, -312.5, 0 (tip)
    ///   V1 = EI (y3 - 2y2 + 2y0 - y-1) / (2h^3) = 1.44e6 * 0.03125 / 3456 = 13.0208333
    ///   V3 = (M4 - M2) / 2h = -26.0416667; V2 = V4 = 0; V5 = tip shear 0
    ///   S3 = (y4 - y2) / 2h = -0.0130208; S5 = (y5 - y4) / h = -0.015625
    ///   Es = 0, 100, 200, 300, 400: p = -Es y = 0, -31.25, -31.25, 0, 75
    void solved_pile() {
        Options.i_Analysis_Type = Constants.i_Analysis_Type_Full;
        Loading.Num_Loads = 1;
        Loading.i_Load_Case = 1;
        Loading.PileHeadLoading(1) = {1, 50.0, 0.0, 0.0, false};
        Nodes.Num_Nodes = 5;
        Nodes.rd_Increment_Length = 12.0;
        Nodes.rd_Axial_Load = 0.0;
        Nodes.i_Type_BC = 1;
        Nodes.rd_Head_Moment = 0.0;
        Nodes.rd_Y_NodeM1 = 0.875;
        Nodes.rd_Y_Node0 = 0.6875;
        const double y[] = {0.5, 0.3125, 0.15625, 0.0, -0.1875, -0.375};
        for (int i = 1; i <= 6; ++i) Nodes.Deflection_at_Node(i) = y[i - 1];
        for (int i = 1; i <= 5; ++i) {
            Nodes.Depth_at_Node(i) = 12.0 * (i - 1);
            Nodes.EI_at_Node(i) = 1.44e6;
            Nodes.Es_at_Node(i) = 100.0 * (i - 1);
            Nodes.i_SectionAtNode(i) = 1;
        }
    }
};

/// The index of the first line equal to `text`, or -1.
inline int find_line(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return static_cast<int>(i);
    return -1;
}

/// The line without trailing blanks.
inline std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace tarvo::test

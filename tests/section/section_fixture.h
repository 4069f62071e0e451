// Fixture of the section tests: a fresh temporary folder with the run's three files open in
// it, fresh program-wide areas, and the files read back as lines.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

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
#include "support/run_files.h"

namespace tarvo::test {

class SectionFiles : public RunFilesTest {
  protected:
    void SetUp() override {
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
        RunFilesTest::SetUp();
    }

    std::vector<std::string> report() { return lines_of(ReportFile, "report.out"); }
    std::vector<std::string> plot() { return lines_of(PlotFile, "plot.plt"); }
    std::vector<std::string> runtime() { return lines_of(RuntimeFile, "runtime.log"); }

    /// A plot record: its number fields, blanks up to column 104 and the label.
    static std::string record(const std::string& fields, const std::string& label) {
        return fields + std::string(104 - fields.size(), ' ') + label;
    }

    /// A US customary run with the section analysis' unit words set, as the driver sets them
    /// for a section: kips, ksi, in, sq. in., in-kip.
    static void us_section_words() {
        Options.IUNITS = IUNITS_USCS;
        auto& w = SectionWork;
        w.i_SecUnits = IUNITS_USCS;
        w.UnitLabel_SecForce = "kips    ";
        w.UnitLabel_SecStress = "ksi     ";
        w.UnitLabel_SecLength = "in      ";
        w.UnitLabel_SecArea = "sq. in. ";
        UnitLabels.UnitLabel_MomentKip = "in-kip  ";
    }

    /// The thrust list of the run (AxialThrust), in kips or kN.
    static void set_thrusts(std::initializer_list<double> values) {
        SectionTables.Num_AxialThrusts = static_cast<int32_t>(values.size());
        int32_t r = 0;
        for (double v : values) SectionTables.AxialThrust(++r) = v;
    }
};

} // namespace tarvo::test

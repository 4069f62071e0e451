// Fixture of the echo tests: fresh data areas, the report and runtime files in a private
// temporary folder, a fixed clock, and readers of what was written.
#pragma once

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
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/tip_shear.h"
#include "common/units.h"
#include "echo/platform.h"
#include "output/report.h"
#include "output/text_file.h"
#include "support/run_files.h"

namespace tarvo::test {

// March 7, 2024 at 9:05:03. The one-digit day, hour, minute and second bring out how each is
// padded.
inline LocalDateTime Fixed_Clock() {
    return {2024, 3, 7, 9, 5, 3};
}

// The data areas, the two files and the clock source are globals shared by all tests, so SetUp
// must bring each back to a known state. Tests that loop over cases call SetUp again to get the
// same fresh start.
class EchoTest : public RunFilesTest {
  protected:
    void SetUp() override {
        tarvo::Run.reset();
        Options.reset();
        SoilProfile.reset();
        Sections.reset();
        Loading.reset();
        UnitLabels.reset();
        Constants.reset();
        TipShear.reset();
        PYOutput.reset();
        PYModifierTable.reset();
        BatterSlope.reset();
        FoundationStiffnessControl.reset();
        PushoverControl.reset();
        BucklingControl.reset();
        Fill_Constant_Tables();
        // Comes after the resets, since Options.reset() and UnitLabels.reset() would undo the
        // units chosen here.
        Use_Units(IUNITS_USCS);
        Local_Date_Time_Source = &Fixed_Clock;
        RunFilesTest::SetUp();
    }
    void TearDown() override {
        // Restored so that no later test of the program runs on the fixed clock.
        Local_Date_Time_Source = &System_Local_Date_Time;
        RunFilesTest::TearDown();
    }

    static void Use_Units(int32_t iunits) {
        Options.IUNITS = iunits;
        // The labels are cleared before they are set, so that no text of the former unit system
        // remains.
        UnitLabels.reset();
        Set_Unit_Labels(iunits);
    }

    // Closes the file before reading it back, so a test that wants to write more must open the
    // report again.
    std::vector<std::string> Report() { return lines_of(ReportFile, "report.out"); }
    std::vector<std::string> Runtime() { return lines_of(RuntimeFile, "runtime.log"); }
    /// Both files, closed and read.
    void Close_Both(std::vector<std::string>& report, std::vector<std::string>& runtime) {
        report = Report();
        runtime = Runtime();
    }

    // Looks for the text anywhere in a line and returns the 0-based index of the first match, or
    // -1. Check the result before using it as an index.
    static int Find(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
        return -1;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return Find(lines, text) >= 0;
    }
    /// The line that starts with `prefix` (or "" when none).
    static std::string Line_Starting(const std::vector<std::string>& lines,
                                     const std::string& prefix) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return l;
        // The empty result makes a later substr(55) throw, which fails the test instead of passing
        // unnoticed.
        return {};
    }
};

} // namespace tarvo::test

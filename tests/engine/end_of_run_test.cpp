// The end of a run: its lines, the warning summary and the order of precedence of the status.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/loading.h"
#include "common/run_state.h"
#include "engine/entry.h"
#include "input/line_source.h"
#include "output/errors.h"
#include "output/text_file.h"
#include "support/run_folder.h"

namespace tarvo {
namespace {

using testing::read_file;
using testing::RunFolder;

// The fixture stands in for a whole analysis: it sets the shared run and loading state by hand and
// opens real output files in a run folder. Each test then calls End_Of_Run directly and reads its
// lines back from those files. Since End_Of_Run closes files, a test that ends more than one run
// calls SetUp again before each further one.
class EndOfRun : public ::testing::Test {
  protected:
    void SetUp() override {
        tarvo::Run.reset();
        Loading.reset();
        ASSERT_TRUE(ReportFile.open(folder.file("out.txt")));
        ASSERT_TRUE(PlotFile.open(folder.file("plot.txt")));
        ASSERT_TRUE(RuntimeFile.open(folder.file("run.txt")));
        tarvo::Run.rd_Start_Time = Wall_Clock_Seconds();
    }
    std::string report() const { return read_file(folder.file("out.txt")); }
    std::string runtime() const { return read_file(folder.file("run.txt")); }
    RunFolder folder;
};

TEST_F(EndOfRun, StatusPrecedence) {
    struct Case {
        int32_t error_code;
        int32_t converged;
        int32_t cases;
        std::vector<int32_t> warnings; // 0: the next load case starts
        int32_t status;
    };
    // An error code wins over everything: 210 stands although only 1 of 2 cases converged and a
    // warning was recorded. Next comes a missing solution, -500, with or without warnings. With
    // all cases converged, one distinct warning gives its own number however often it was met, and
    // two different ones give -300.
    const Case cases[] = {
        {0, 2, 2, {}, 0},
        {0, 1, 2, {}, -500},
        {0, 1, 2, {-302, -351}, -500},
        {210, 1, 2, {-302}, 210},
        {0, 2, 2, {-302, -302}, -302},
        {0, 2, 2, {-302, -351}, -300},
        {0, 2, 2, {-302, 0}, -302},
        {0, 2, 2, {-302, 0, -351}, -300},
        {0, 2, 2, {-302, 0, -302}, -302},
        {0, 1, 2, {-302, 0}, -500},
    };
    for (const Case& c : cases) {
        SetUp();
        tarvo::Run.i_Error_Code = c.error_code;
        tarvo::Run.Num_Converged_Cases = c.converged;
        Loading.Num_Load_Cases = c.cases;
        for (int32_t w : c.warnings) {
            // A zero clears the counts as a new load case does; the expected statuses show that
            // warnings recorded before it still decide the result.
            if (w == 0)
                Clear_Warning_Counts();
            else
                Record_Warning(w);
        }
        EXPECT_EQ(End_Of_Run(), c.status) << "code " << c.error_code;
        EXPECT_FALSE(ReportFile.is_open());
        EXPECT_FALSE(RuntimeFile.is_open());
    }
}

TEST_F(EndOfRun, FailedCasesAndRuntimeErrorLines) {
    tarvo::Run.Num_Converged_Cases = 0;
    Loading.Num_Load_Cases = 1;
    EXPECT_EQ(End_Of_Run(), -500);
    const std::string line =
        "\nThe analysis ended with one or more load cases with no solution. \n";
    EXPECT_NE(report().find(line), std::string::npos);
    EXPECT_NE(runtime().find(line), std::string::npos);

    SetUp();
    // The status carries an offset of 200 over the number in the text, so 229 must be reported as
    // error 29.
    tarvo::Run.i_Error_Code = 229;
    EXPECT_EQ(End_Of_Run(), 229);
    EXPECT_NE(report().find("\nThe analysis ended due to runtime error No. 29.\n"),
              std::string::npos);
    EXPECT_EQ(report().find("ended normally"), std::string::npos);
}

// The runtime messages and the report agree: a warning met only in an earlier case ends the
// run with warnings in both, and decides the status.
TEST_F(EndOfRun, WarningsOnlyInAnEarlierCaseAreListed) {
    Record_Warning(-302);
    Clear_Warning_Counts(); // the next load case starts
    // Both cases converge, so the earlier warning alone is left to decide the status.
    tarvo::Run.Num_Converged_Cases = 2;
    Loading.Num_Load_Cases = 2;
    EXPECT_EQ(End_Of_Run(), -302);
    EXPECT_NE(report().find("Summary of Warning Messages"), std::string::npos);
    EXPECT_NE(report().find("The following warning was reported 1 times"), std::string::npos);
    EXPECT_EQ(report().find("No error or warning messages"), std::string::npos);
    EXPECT_NE(runtime().find("The analysis ended with one or more warning messages. See the "
                             "output report file for more details."),
              std::string::npos);
    // Warnings add their line to the runtime messages without displacing the normal ending.
    EXPECT_NE(runtime().find("\nThe analysis ended normally. \n"), std::string::npos);
}

TEST_F(EndOfRun, RuntimeLinesKeepADecimalPointInCommaMode) {
    tarvo::Run.Decimal_Mode = "COMMA";
    tarvo::Run.rd_MPhi_End_Time = tarvo::Run.rd_Start_Time + 1.25;
    EXPECT_EQ(End_Of_Run(), 0);
    const std::string text = runtime();
    EXPECT_NE(text.find("Runtime in moment-curvature computations = 1.250 seconds\n"),
              std::string::npos)
        << text;
    // The total is measured from the start time taken in SetUp, so only its leading zero and
    // decimal point can be matched; a comma here would fail the test.
    EXPECT_NE(text.find("Total runtime for analysis               = 0."), std::string::npos);
}

// A names line whose read fails with an I/O error (simulated through the line-read seam) ends
// the run with the error of that line, before any run file is named or opened.
TEST(NamesFileReads, IoErrorOnALineGivesThatLinesError) {
    struct Case {
        int failing_line;
        int32_t status;
        const char* text;
    };
    const Case cases[] = {{1, 203, "The name of the input data file is corrupted."},
                          {3, 205, "The name of the plot output file is corrupted."}};
    for (const Case& c : cases) {
        RunFolder folder;
        testing::write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
        // Statics can be used by the lambda without a capture. They are initialised only once, so
        // both are assigned again for every row.
        static int line;
        static int failing;
        line = 0;
        failing = c.failing_line;
        // Lines count from 1: with failing_line 3, two names are read normally and the third read
        // reports the failure.
        Names_Line_Reader = [](std::FILE* file, std::string& text) {
            return ++line == failing ? NamesLineStatus::Unreadable : Read_Names_Line(file, text);
        };
        ::testing::internal::CaptureStderr();
        const int32_t status = Run_Analysis(10003, 1);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // The reader is shared by later runs in this process, so the real one goes back before the
        // results are checked.
        Names_Line_Reader = &Read_Names_Line;
        EXPECT_EQ(status, c.status);
        EXPECT_NE(err.find("\n\n**** Runtime Error No. " + std::to_string(c.status - 200) +
                           " ****\n\n" + c.text + "\n"),
                  std::string::npos)
            << err;
        EXPECT_FALSE(std::filesystem::exists("out.txt"));
    }
}

} // namespace
} // namespace tarvo

// The error code, the warning register with its summary, and the shared input error blocks.
#include <functional>

#include "output/errors.h"
#include "output/report.h"
#include "output_fixture.h"

namespace tarvo::test {
namespace {

// Checks how warnings and errors reach the run's text files by recording them, then comparing what
// the files hold with hand-written text. Warning codes go in as negative numbers and build up
// counts in the shared Run state; the summary turns these counts into report text and leaves in
// Num_Warnings how many different codes it listed. Errors take effect at once: they set Run's
// error code, and input errors also write their message. Since report() and runtime() close a file
// to read it, a test that goes on writing must open that file again first.
const std::string kDashes(80, '-');

// The 27 blanks put the title at column 28, which centres its 27 characters under the 80 dashes.
// The leading line break shows as an empty line because no report line is open when the summary
// starts.
std::string summary_heading() {
    return "\n" + kDashes + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" +
           kDashes + "\n\n";
}

// The tests compare this text character for character, so wording, line breaks and the closing
// empty line must change here and in the report writer together.
const std::string kText302 =
    "\n**** Warning ****\n\n"
    "An unreasonable value was input for friction angle has been specified\n"
    "for a soil layer defined uisng the sand criteria. The input value is\n"
    "either smaller than 20 degrees or higher than 48 degrees. The input\n"
    "data should be checked for correctness.\n\n";

// The blank between "psf." and its line break is part of the expected text; an editor that strips
// trailing blanks inside strings would make the comparison fail.
const std::string kText3041 =
    "\n**** Warning ****\n\n"
    "An unreasonable input value for shear strength has been specified for a soil\n"
    "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
    "Please check your input data for correctness.\n\n";

using WarningRegister = OutputFiles;

// The loop records one warning more than the limit, so the last call has to leave the count at
// 10000. Num_Warnings changes its meaning on the way: it equals the count of code 302 until the
// summary replaces it with 1, the number of different codes listed.
TEST_F(WarningRegister, CountStopsAt10000) {
    for (int i = 0; i < 10001; ++i) Record_Warning(-302);
    EXPECT_EQ(tarvo::Run.i_Warning_Count(302), 10000);
    EXPECT_EQ(tarvo::Run.Num_Warnings, 10000);
    Report_Warning_Summary();
    EXPECT_EQ(tarvo::Run.Num_Warnings, 1);
    EXPECT_EQ(report(),
              summary_heading() + "The following warning was reported 10000 times\n\n" + kText302);
}

// Code 3041 is recorded first and more often, yet 302 comes first in the summary, so neither the
// order of arrival nor the count decides the order of the list.
TEST_F(WarningRegister, CodesListedInIncreasingOrderEachWithItsText) {
    Record_Warning(-3041);
    Record_Warning(-3041);
    Record_Warning(-302);
    EXPECT_EQ(tarvo::Run.Num_Warnings, 1); // the new count of the code just recorded
    Report_Warning_Summary();
    EXPECT_EQ(tarvo::Run.Num_Warnings, 2);
    EXPECT_EQ(report(), summary_heading() + "The following warning was reported 1 times\n\n" +
                            kText302 + "The following warning was reported 2 times\n\n" +
                            kText3041);
}

// Tests both ends of the accepted range: -10000 still counts, while -10001 is dropped like 0. The
// two accepted codes have no text, so the report holds two identical count lines and nothing that
// tells them apart.
TEST_F(WarningRegister, CodeWithoutTextGetsOnlyItsCountLine) {
    Record_Warning(-5);
    Record_Warning(-10000);
    Record_Warning(0); // not a warning code: ignored
    Record_Warning(-10001);
    Report_Warning_Summary();
    EXPECT_EQ(tarvo::Run.Num_Warnings, 2);
    EXPECT_EQ(report(), summary_heading() + "The following warning was reported 1 times\n\n" +
                            "The following warning was reported 1 times\n\n");
}

// The restart at each load case keeps the summary's counts those of the last case, but a code
// that it cleared and that no later case recorded is listed with all the call recorded of it.
TEST_F(WarningRegister, CodesClearedAtALoadCaseAreListedUnlessTheyRecur) {
    // A case is a script of these steps, played in order. Code 0 can stand for a restart because
    // Record_Warning ignores 0, so the table loses no useful input; a restart still needs times of
    // at least 1 to happen.
    struct Step {
        int32_t code; // 0: a load case starts (the counts restart)
        int times;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string listed; // what follows the heading
        int32_t kinds;      // Num_Warnings after the summary
        // Expected from Warning_Status after the summary: the negative code itself when one code
        // was listed, and -300 in the case that lists two.
        int32_t status;
    };
    const auto count_line = [](int n) {
        return "The following warning was reported " + std::to_string(n) + " times\n\n";
    };
    // In the mixed case, 3041 is cleared after 4 records and never returns, so its 4 is kept; 302
    // is cleared after 1 but recurs once, so its line says 1, not 2. Where 302 is cleared after 2
    // and again after 3, the line says 5. Sums obey the same limit as single counts: 6000 + 6000
    // gives 10000, and so does a count stopped at 10000 plus 1.
    const Case cases[] = {
        {"recorded before the only restart", {{-302, 3}, {0, 1}}, count_line(3) + kText302, 1,
         -302},
        {"cleared by two restarts, added up",
         {{-302, 2}, {0, 1}, {-302, 3}, {0, 1}, {0, 1}},
         count_line(5) + kText302,
         1,
         -302},
        {"recurring after the last restart: the last case's count",
         {{-302, 3}, {0, 1}, {-302, 2}},
         count_line(2) + kText302,
         1,
         -302},
        {"one code cleared, another recurring, listed in order of the code",
         {{-3041, 4}, {-302, 1}, {0, 1}, {-302, 1}},
         count_line(1) + kText302 + count_line(4) + kText3041,
         2,
         -300},
        {"sums that pass 10000 stop at it", {{-302, 6000}, {0, 1}, {-302, 6000}, {0, 1}},
         count_line(10000) + kText302, 1, -302},
        {"a case stopped at 10000 stands for 10000 or more",
         {{-302, 10001}, {0, 1}, {-302, 1}, {0, 1}},
         count_line(10000) + kText302,
         1,
         -302},
        {"a code without a text", {{-5, 1}, {0, 1}}, count_line(1), 1, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has run SetUp once before the test body, but report() closes the file at
        // the end of a case. Calling it again gives the next case an empty, open report, so no
        // text carries over.
        SetUp();
        tarvo::Run.reset();
        for (const Step& step : c.steps)
            for (int i = 0; i < step.times; ++i) {
                if (step.code == 0)
                    Clear_Warning_Counts();
                else
                    Record_Warning(step.code);
            }
        // Must hold before the summary runs, even for scripts whose last step is a restart:
        // clearing the counts may not bring Num_Warnings back to 0 once a warning was met.
        EXPECT_GT(tarvo::Run.Num_Warnings, 0); // the runtime messages say warnings were met
        Report_Warning_Summary();
        EXPECT_EQ(tarvo::Run.Num_Warnings, c.kinds);
        EXPECT_EQ(Warning_Status(), c.status);
        EXPECT_EQ(report(), summary_heading() + c.listed);
    }
}

// Clearing an empty register must not make it look as if warnings had been met. Without warnings
// the summary leaves out its heading and writes two empty lines, the message and one more empty
// line.
TEST_F(WarningRegister, NoWarningRecordedGivesTheNoWarningLine) {
    Clear_Warning_Counts();
    Report_Warning_Summary();
    EXPECT_EQ(tarvo::Run.Num_Warnings, 0);
    EXPECT_EQ(Warning_Status(), 0);
    EXPECT_EQ(report(),
              lines({"", "", "No error or warning messages were generated by this analysis.", ""}));
}

using ErrorCode = OutputFiles;

TEST_F(ErrorCode, InputErrorWritesItsLineAndRuntimeErrorWritesNothing) {
    // The first of the two empty lines ends the row left open instead of adding a line.
    Write_Text_Cell("open row");
    // The cell before this call pads "open row" to ten characters and leaves its line open. The
    // message starts with two line breaks, so the first completes that row and one empty line
    // remains in the expected text.
    Set_Error_Code("INP00025", 125);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 125);
    EXPECT_TRUE(error_set());
    EXPECT_EQ(report(),
              lines({"open row  ", "", "Tarvo ended prematurely due to input error number INP00025",
                     "", "**** Input Data Error No. 25 ****", "",
                     "Length of input file is 0 bytes. No analysis can be performed."}));

    // The report() call above closed the file, so it is opened again, empty, for the runtime
    // error. The runtime file stays open from SetUp, so the check that it is empty covers both
    // Set_Error_Code calls.
    ASSERT_TRUE(ReportFile.open(path("report.out")));
    Set_Error_Code("RUN00009", 209);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 209);
    EXPECT_EQ(report(), "");
    EXPECT_EQ(runtime(), "");
}

// Runs the shared input error functions through one set of checks: the error code, key pieces of
// the message in both files, and the exact relation between the two files.
TEST_F(ErrorCode, SharedInputErrorBlocksGoToReportThenRuntime) {
    struct Case {
        const char* name;
        // Kept as a function so that the error is raised inside the loop, after the state is reset
        // and both files are open, and not while the table is built.
        std::function<void()> raise;
        int32_t code;
        std::string tag;
        std::vector<std::string> must_contain;
    };
    const std::vector<Case> cases{
        {"capacity",
         [] { Input_Error_Capacity("soil layers", 41, 40); },
         190,
         "INP00090",
         {"**** Input Data Error No. 90 ****", "soil layers", "41", "40"}},
        {"end of file",
         [] { Input_Error_Unreadable(0, ""); },
         191,
         "INP00091",
         {"**** Input Data Error No. 91 ****", "\"END\""}},
        {"unreadable line",
         [] { Input_Error_Unreadable(17, "  1  abc   "); },
         191,
         "INP00091",
         {"Line 17 ", "          1  abc\n"}},
        {"type code",
         [] { Input_Error_Type_Code("section type code of section 2", 77); },
         192,
         "INP00092",
         {"**** Input Data Error No. 92 ****", "section type code of section 2 is 77"}},
        {"unusable value",
         [] { Input_Error_Unusable("SOIL LAYERS", "layer thickness", 0.0); },
         193,
         "INP00093",
         {"**** Input Data Error No. 93 ****", "The value 0.00000000 of layer thickness", "SOIL LAYERS"}},
        {"unit system changed",
         [] { Input_Error_Unit_System_Changed("SOIL MOVEMENTS", "Units USCS", "Units SI"); },
         192,
         "INP00092",
         {"**** Input Data Error No. 92 ****\n\n"
          "Problem:  The SOIL MOVEMENTS block was read under \"Units USCS\", which the line\n"
          "          \"Units SI\" replaced: its values are read by the unit system in force.\n"
          "Solution: Name one unit system in the OPTIONS block, ahead of the other blocks.\n"}},
        // Two values beside each other never read as one number: the report's form writes
        // 1000.4 as "1000." and 1000 as "1000.0000000000", a value at the largest sizes with
        // eight digits. Values that already read apart keep the report's forms.
        {"value beside another, across the form's change at 1000",
         [] {
             Input_Error_Unusable_Against("SECTIONS", "the core diameter of section 1", 1000.4,
                                          "is larger than the inside diameter of its casing",
                                          1000.0, "");
         },
         193,
         "INP00093",
         {"The value 1000.4 of the core diameter", "of its casing (1000.0).\n"}},
        {"value beside another that reads apart",
         [] {
             // The report's form gives "999.6000000000" and "1000." here. The two texts differ, so
             // neither value is rewritten, although 1000.4 loses its decimal.
             Input_Error_Unusable_Against("SOIL LAYERS", "the top depth of layer 2", 999.6,
                                          "lies above the bottom of layer 1", 1000.4,
                                          ": the layers overlap");
         },
         193,
         "INP00093",
         {"The value 999.6000000000 of the top depth", "layer 1 (1000.): the layers overlap.\n"}},
        {"value beside another, at the largest sizes",
         [] {
             // These are neighbouring doubles at the top of the range. With eight digits both
             // would read 1.7976931E+308, so the message needs 17 digits to show that one is
             // larger.
             Input_Error_Unusable_Against(
                 "SECTIONS", "the core diameter of section 1", 1.7976931348623157e308,
                 "is larger than the inside diameter of its casing", 1.7976931348623155e308, "");
         },
         193,
         "INP00093",
         {"The value 1.7976931348623157e+308 of", "(1.7976931348623155e+308).\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tarvo::Run.reset();
        tarvo::Run.Decimal_Mode = "COMMA"; // message values are formatted text: always a point
        // Both files must start empty for every case, because the checks below compare whole file
        // contents and not just the newest lines.
        ASSERT_TRUE(ReportFile.open(path("report.out")));
        ASSERT_TRUE(RuntimeFile.open(path("runtime.log")));
        c.raise();
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code);
        // Each file is read once into a string, since reading closes it; the checks then work on
        // the copies.
        const std::string rep = report();
        const std::string run = runtime();
        for (const std::string& piece : c.must_contain) {
            EXPECT_NE(rep.find(piece), std::string::npos) << piece;
            EXPECT_NE(run.find(piece), std::string::npos) << piece;
        }
        // Report: the block, then the line of Set_Error_Code; the runtime file: the block only.
        const std::string tail =
            "\n\nTarvo ended prematurely due to input error number " + c.tag + "\n";
        // Stops the test before the subtraction below: the sizes are unsigned, so a report shorter
        // than the tail would wrap to a huge position and make substr throw.
        ASSERT_GT(rep.size(), tail.size());
        EXPECT_EQ(rep.substr(rep.size() - tail.size()), tail);
        EXPECT_EQ(rep.substr(0, rep.size() - tail.size()), run);
        // The block opens with one line break before its row of stars and ends with an empty line.
        // The tail adds two more line breaks, so three empty lines separate the block from the
        // closing line in the report.
        EXPECT_EQ(run.substr(0, 2), "\n*");
        EXPECT_EQ(run.substr(run.size() - 2), "\n\n");
    }
}

// Uses no fixture, so nothing opens a report file; the explicit close covers a file left open by
// an earlier test. Both the closing line and the block of the error must then appear on standard
// error.
TEST(ErrorCodeWithoutFiles, MessagesGoToStandardError) {
    tarvo::Run.reset();
    ReportFile.close();
    ::testing::internal::CaptureStderr();
    Set_Error_Code("INP00025", 125);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Tarvo ended prematurely due to input error number INP00025\n"),
              std::string::npos);
    EXPECT_NE(err.find("**** Input Data Error No. 25 ****"), std::string::npos);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 125);
    // No fixture cleans up here, so the error code is cleared by hand to keep it from reaching a
    // later test.
    tarvo::Run.reset();
}

} // namespace
} // namespace tarvo::test

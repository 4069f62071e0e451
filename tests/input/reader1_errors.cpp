// Every numbered input error of the keyword loop, the OPTIONS block, the small blocks and the
// SOIL LAYERS block, each raised by a one-line change of a valid file: the status, and the
// message block in the file(s) it belongs to, followed in the report by the line that ends
// the run.
#include <string>

#include "common/text.h"
#include "reader1_fixture.h"

namespace tarvo::test {
namespace {

// A valid US customary file; each case changes one of its lines.
const std::string kValidUS = R"(TARVOP10
TITLE
Error cases
t2
t3
t4
t5
OPTIONS
Units USCS
ComputeEIOnly NO
UsePYModifiers YES
UseTipShear YES
ComputePushover YES
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves YES
ComputeInteraction NO
END OPTIONS
LOADING
2
1 1 1000.0 0.0 0.0 1
2 1 2000.0 0.0 0.0 1
AXIAL THRUST LOADS
2
1 100
2 200
SOIL LAYERS
2
1 0.0 10.0
110 500 0.01
115 600 0.02
17 10.0 20.0
118 2
0.0 0.0
1.0 100.0
119 2
0.0 0.0
1.0 50.0
TIP SHEAR
1
1 0.0 0.0
GROUPEFF
1
1 0.0 0.8 1.0
DEPTHS OF PRINTED P-Y CURVES
1
1 5.0
FOUNDATION STIFFNESS
0
20
1
PILE PUSHOVER ANALYSIS DATA
1
2
1
0.5
1000
LRFD FACTORS AND CASES
2
1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9
Strength I
2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.85
Service I
END
)";

// The same shape in SI units.
const std::string kValidSI = R"(TARVOP10
OPTIONS
Units SI
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
2.54
ConvergenceTolerance
2.54E-7
END OPTIONS
END
)";

// One row of the table that Cases() builds and the test loop walks. The rows are filled by
// position, so a new field or a changed order here means going through every row of the table.
struct ErrorCase {
    const char* what;
    // Points at kValidUS or kValidSI, which live as long as the program. The base decides the unit
    // system, and so which of the tolerance messages (65 and 66, or 67 and 68) a case can raise.
    const std::string* base;
    std::string line;        // the line of the valid file to change (its first occurrence)
    std::string replacement; // its new text (several lines where a line is removed)
    // 100 plus the number of the message, as 155 for No. 55; 0 where a message is written but the
    // run is not stopped. The test derives the tag of the end line from it.
    int32_t status;
    std::vector<std::string> report;  // block expected in the report (empty: none)
    std::vector<std::string> runtime; // block expected in the runtime message file
};

// Matches whole lines by putting a newline on both sides: "100.0" finds the deflection limit and
// not the "1.0 100.0" of a p-y curve. The argument may span lines, which tells apart values that
// repeat, as "IterationsLimit\n100" skips the 100 of the pile increments. The first line of a file
// has no newline ahead of it and cannot be changed this way.
std::string Change_Line(const std::string& text, const std::string& line,
                        const std::string& replacement) {
    // The raw strings end each line with a newline, so even the closing "END" can be matched.
    const std::string needle = "\n" + line + "\n";
    const auto at = text.find(needle);
    // A fatal assertion cannot be used in a function that returns a value, so a line that is not
    // found is recorded as a failure and the text goes back unchanged.
    EXPECT_NE(at, std::string::npos) << line;
    if (at == std::string::npos) return text;
    // The newline ahead of the match is kept and the one after it is written anew. With
    // "a\n100.0\nb" the match is at 1 and 7 characters long: "a\n" stays, the replacement and a
    // newline follow, and the rest starts at 8 with "b". An empty replacement therefore leaves an
    // empty line behind.
    return text.substr(0, at + 1) + replacement + "\n" + text.substr(at + needle.size());
}

// The refused line is quoted as it was read, with a leading blank or lower case kept, and brought
// to 256 characters. An empty line is thus expected as a full-width line of its own.
std::vector<std::string> Block_99(const std::string& quoted) {
    return {"",
            "",
            "***** Input Error No. 99 *****",
            "",
            "The following line is unrecognized or is out-of-order",
            "",
            pad(quoted, 256),
            "",
            ""};
}

// Shared by two cases: a count of 39, and a file whose keyword is misspelt, so that no count is
// read and the 0 in force fails the same test.
const std::vector<std::string> k55 = {
    "**** Input Data Error No. 55 ****", "",
    "Problem:  The number of pile increments is less than 40.", "",
    "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
    "increments."};
// The case uses 501, the first count above the 500 the message allows.
const std::vector<std::string> k56 = {
    "**** Input Data Error No. 56 ****", "",
    "Problem:  The number of pile increments is more than 500.", "",
    "Solution: Limit the number of pile increments to 500 or less."};
// The tail is handed over whole because the two sides differ in more than the count: "29 and is
// less than 30" against "1001 and is more than 1,000". Both counts lie just outside the range of
// 30 to 1000.
std::vector<std::string> Block_81(const std::string& tail) {
    return {"***** Input Data Error No. 81 *****",
            "",
            "Problem: Input value for iterations limit = " + tail,
            "Solution:  Correct input value to be between 30 and 1000 iterations.",
            "",
            ""};
}
// One text names the recommended value in inches and in meters, unlike the tolerance messages,
// which have a pair for each unit system. Zero itself is refused, so the cases try 0 as well as
// -1.
const std::vector<std::string> k75 = {
    "",
    "**** Input Data Error No. 75 ****",
    "",
    "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
    "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
    "meters.",
    ""};
// Messages 65 and 66 belong to US customary files and speak of inches; 67 and 68 are their
// counterparts in meters for SI files.
const std::vector<std::string> k65 = {
    "",
    "**** Input Data Error No. 65 ****",
    "",
    "Input value for convergence tolerance is too small (less than 1E-10 inches).",
    "The recommended value for convergence tolerance is 0.00001 inches.",
    ""};
// The blank before the closing quote of the first sentence is part of the expected text, here and
// in the two SI messages; k65 has none.
const std::vector<std::string> k66 = {
    "",
    "**** Input Data Error No. 66 ****",
    "",
    "Input value for convergence tolerance is too large (more than 0.1 inches). ",
    "The recommended value for convergence tolerance is 0.00001 inches.",
    ""};
const std::vector<std::string> k67 = {
    "",
    "**** Input Data Error No. 67 ****",
    "",
    "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
    "The recommended value for convergence tolerance is 2.54E-7 meters.",
    ""};
const std::vector<std::string> k68 = {
    "",
    "**** Input Data Error No. 68 ****",
    "",
    "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
    "The recommended value for convergence tolerance is 2.54E-7 meters.",
    ""};

// The cases pass a count one above the capacity, as 41 layers against 40. Only the count in the
// file is raised and no rows are added, so it has to be refused before the rows are read;
// otherwise the next keyword would be taken for a row and give error 91 instead.
std::vector<std::string> Block_90(const std::string& what, int count, int capacity) {
    return {"", "**** Input Data Error No. 90 ****", "",
            "Problem:  The number of " + what + " is " + std::to_string(count) + ".",
            "          The most that Tarvo can hold is " + std::to_string(capacity) + "."};
}

std::vector<std::string> Block_91(int line_number, const std::string& text) {
    return {"", "**** Input Data Error No. 91 ****", "",
            "Problem:  Line " + std::to_string(line_number) +
                " of the input data file cannot be read:",
            "          " + text};
}

// Carries no line number or quoted text, since there is no line to show. It is the same whether
// the file stops between blocks or inside OPTIONS.
const std::vector<std::string> k91End = {
    "", "**** Input Data Error No. 91 ****", "",
    "Problem:  The input data file ended before the line \"END\"."};

// These limits have no error number: the message goes to the report, the status stays 0 and no end
// line is written.
std::vector<std::string> Limit_Message(const std::string& problem) {
    return {"**** INPUT ERROR ****", "", problem};
}

// Built on each call, by which time the base texts and message constants above are initialized.
std::vector<ErrorCase> Cases() {
    const std::string* us = &kValidUS;
    const std::string* si = &kValidSI;
    // The report gets one line more than the runtime file, ahead of the common block 99, so the
    // two expectations are built separately.
    std::vector<std::string> interaction = {
        "INPUT ERROR - Unrecognized command for interaction code option"};
    for (const auto& l : Block_99("ComputeInteraction YES")) interaction.push_back(l);
    // With an option off, the quoted line shows how far the reader got: for GROUPEFF the count is
    // consumed and the first row is refused, while for push-over data and p-y depths the line
    // right after the keyword is. Listed push-over deflections (distribution 2) above 204 stop the
    // run, but 102 steps under distribution 0 only give a message. An LRFD combination with zero
    // factors writes its own end line and reading goes on, so the second combination reports too.
    return {
        {"increments 39", us, "NumberPileIncrements\n100", "NumberPileIncrements\n39", 155, k55,
         k55},
        {"increments 501", us, "NumberPileIncrements\n100", "NumberPileIncrements\n501", 156, k56,
         k56},
        {"no increments line: the value in force (0) is tested after END", us,
         "NumberPileIncrements", "NumberOfPileIncrements", 155, k55, k55},
        {"iterations 29",
         us,
         "IterationsLimit\n100",
         "IterationsLimit\n29",
         181,
         Block_81("29 and is less than 30 iteractions"),
         {}},
        {"iterations 1001",
         us,
         "IterationsLimit\n100",
         "IterationsLimit\n1001",
         181,
         Block_81("1001 and is more than 1,000 iteractions"),
         {}},
        {"deflection limit 0", us, "100.0", "0", 175, k75, k75},
        {"deflection limit -1", us, "100.0", "-1", 175, k75, k75},
        {"tolerance 1e-21 in", us, "1.0E-5", "1e-21", 165, k65, k65},
        {"tolerance 0.2 in", us, "1.0E-5", "0.2", 166, k66, k66},
        {"tolerance 1e-23 m", si, "2.54E-7", "1e-23", 167, k67, k67},
        {"tolerance 0.003 m", si, "2.54E-7", "0.003", 168, k68, k68},
        {"unknown design code", us, "ComputeInteraction NO", "ComputeInteraction YES", 199,
         interaction, Block_99("ComputeInteraction YES")},
        {"keyword with a leading blank", us, "SOIL LAYERS", " SOIL LAYERS", 199,
         Block_99(" SOIL LAYERS"), Block_99(" SOIL LAYERS")},
        {"keyword in lower case", us, "TIP SHEAR", "tip shear", 199, Block_99("tip shear"),
         Block_99("tip shear")},
        {"empty line between blocks", us, "TIP SHEAR", "\nTIP SHEAR", 199, Block_99(""),
         Block_99("")},
        {"p-y modifier rows while the option is off", us, "UsePYModifiers YES", "UsePYModifiers NO",
         199, Block_99("1 0.0 0.8 1.0"), Block_99("1 0.0 0.8 1.0")},
        {"push-over data while the option is off", us, "ComputePushover YES", "ComputePushover NO",
         199, Block_99("1"), Block_99("1")},
        {"p-y depths while the option is off", us, "PrintPYCurves YES", "PrintPYCurves NO", 199,
         Block_99("1"), Block_99("1")},
        {"LRFD combinations 0",
         us,
         "LRFD FACTORS AND CASES\n2",
         "LRFD FACTORS AND CASES\n0",
         194,
         {"", "", "***** Input Data Error No. 94 *****", "",
          "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
          "Number of LRFD load combinations input is 0", "", ""},
         {}},
        {"LRFD factors all zero",
         us,
         "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.85",
         "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.85",
         172,
         {"", "", "***** Input Data Error No. 72 *****", "",
          "All input load factors for LRFD analysis are zero.", "",
          "The number of the LRFD load combination in error is 2", "", ""},
         {}},
        {"two LRFD combinations with zero factors: each reports and records the error",
         us,
         "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
         "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.85",
         "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
         "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.85",
         172,
         {"",
          "",
          "***** Input Data Error No. 72 *****",
          "",
          "All input load factors for LRFD analysis are zero.",
          "",
          "The number of the LRFD load combination in error is 1",
          "",
          "",
          "",
          "",
          "Tarvo ended prematurely due to input error number INP00072",
          "",
          "",
          "***** Input Data Error No. 72 *****",
          "",
          "All input load factors for LRFD analysis are zero.",
          "",
          "The number of the LRFD load combination in error is 2",
          "",
          ""},
         {}},
        {"41 layers", us, "SOIL LAYERS\n2", "SOIL LAYERS\n41", 190,
         Block_90("layers in the SOIL LAYERS block", 41, 40),
         Block_90("layers in the SOIL LAYERS block", 41, 40)},
        {"51 points of a user p-y curve", us, "118 2", "118 51", 190,
         Block_90("points of a user-input p-y curve in the SOIL LAYERS block", 51, 50),
         Block_90("points of a user-input p-y curve in the SOIL LAYERS block", 51, 50)},
        {"101 thrust rows", us, "AXIAL THRUST LOADS\n2", "AXIAL THRUST LOADS\n101", 190,
         Block_90("rows of the AXIAL THRUST LOADS block", 101, 100),
         Block_90("rows of the AXIAL THRUST LOADS block", 101, 100)},
        {"51 tip shear points", us, "TIP SHEAR\n1", "TIP SHEAR\n51", 190,
         Block_90("points of the TIP SHEAR block", 51, 50),
         Block_90("points of the TIP SHEAR block", 51, 50)},
        {"81 p-y modifier rows", us, "GROUPEFF\n1", "GROUPEFF\n81", 190,
         Block_90("rows of the p-y modifier block", 81, 80),
         Block_90("rows of the p-y modifier block", 81, 80)},
        {"101 p-y output depths", us, "DEPTHS OF PRINTED P-Y CURVES\n1",
         "DEPTHS OF PRINTED P-Y CURVES\n101", 190,
         Block_90("depths of the DEPTHS OF PRINTED P-Y CURVES block", 101, 100),
         Block_90("depths of the DEPTHS OF PRINTED P-Y CURVES block", 101, 100)},
        {"205 listed push-over deflections", us, "2\n1\n0.5", "2\n205\n0.5", 190,
         Block_90("listed deflections of the PILE PUSHOVER ANALYSIS DATA block", 205, 204),
         Block_90("listed deflections of the PILE PUSHOVER ANALYSIS DATA block", 205, 204)},
        {"a value that is no number", us, "1 100", "1 one-hundred", 191,
         Block_91(31, "1 one-hundred"), Block_91(31, "1 one-hundred")},
        {"a count that is no integer", us, "TIP SHEAR\n1", "TIP SHEAR\n1.5", 191,
         Block_91(46, "1.5"), Block_91(46, "1.5")},
        {"file ends before END", us, "Service I\nEND", "Service I", 191, k91End, k91End},
        {"file ends inside OPTIONS", si, "END OPTIONS\nEND", "", 191, k91End, k91End},
        {"soil type code 19",
         us,
         "17 10.0 20.0",
         "19 10.0 20.0",
         192,
         {"", "**** Input Data Error No. 92 ****", "",
          "Problem:  The soil type code of layer 2 is 19."},
         {"", "**** Input Data Error No. 92 ****", "",
          "Problem:  The soil type code of layer 2 is 19."}},
        {"soil type code 0",
         us,
         "1 0.0 10.0",
         "0 0.0 10.0",
         192,
         {"", "**** Input Data Error No. 92 ****", "",
          "Problem:  The soil type code of layer 1 is 0."},
         {"", "**** Input Data Error No. 92 ****", "",
          "Problem:  The soil type code of layer 1 is 0."}},
        {"K-matrix points above 101: message only",
         us,
         "0\n20\n1",
         "0\n102\n1",
         0,
         Limit_Message(
             "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"),
         {}},
        {"push-over steps above 101: message only",
         us,
         "2\n1\n0.5",
         "0\n102\n0.5\n0.1",
         0,
         Limit_Message(
             "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"),
         {}},
    };
}

using InputReaderErrors = ReaderTest;

TEST_F(InputReaderErrors, EachErrorFromAOneLineChange) {
    // The valid files themselves read without a message.
    for (const std::string* base : {&kValidUS, &kValidSI}) {
        // Repeated for each file because results live in globals. The case without an increments
        // line depends on it: the 100 of an earlier file would otherwise still be in force and
        // pass the test.
        SetUp();
        const auto out = run_text(*base);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        // This makes the cases below meaningful: a message found there comes from the changed line
        // and not from the base file.
        EXPECT_TRUE(out.report.empty());
    }
    for (const ErrorCase& c : Cases()) {
        SetUp();
        const auto out = run_text(Change_Line(*c.base, c.line, c.replacement));
        // The checks in this loop mostly do not stop the test, so one wrong case still lets the
        // rest run; the label tells which one failed.
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.status) << c.what;
        const long in_report = find_block(out.report, c.report);
        const long in_runtime = find_block(out.runtime, c.runtime);
        if (c.report.empty()) {
            EXPECT_TRUE(out.report.empty()) << c.what;
        } else {
            EXPECT_GE(in_report, 0) << c.what;
        }
        // Progress lines go to this file even in a good run, so it cannot be required to be empty
        // as the report can.
        if (c.runtime.empty()) {
            // Nothing after the progress lines: no message block went there.
            for (const auto& l : out.runtime)
                EXPECT_EQ(l.find("Error"), std::string::npos) << c.what << ": " << l;
        } else {
            EXPECT_GE(in_runtime, 0) << c.what;
        }
        // Cases with status 0 are left out because their run is not ended. The tag is the status
        // less 100 after three zeros, as 172 gives "INP00072"; this fits two-digit message numbers
        // only, that is a status from 110 to 199.
        if (c.status > 0 && in_report >= 0) {
            // The run's end line follows the block in the report.
            const std::string tag = "INP000" + std::to_string(c.status - 100);
            // Fatal, unlike the other checks, because back() on an empty report is undefined.
            ASSERT_GE(out.report.size(), 1u) << c.what;
            EXPECT_EQ(out.report.back(), "Tarvo ended prematurely due to input error number " + tag)
                << c.what;
            // Compares the index of the last report line with that of the block's last line: a
            // block of 5 lines found at 0 ends at 4, so the end line must be at 5 or later. This
            // matters for the case of two LRFD combinations, whose expected block holds an end
            // line itself. The casts keep the comparison signed, as in_report is.
            EXPECT_GT(static_cast<long>(out.report.size()) - 1,
                      in_report + static_cast<long>(c.report.size()) - 1)
                << c.what;
        }
    }
}

} // namespace
} // namespace tarvo::test

// The report primitives, written through the output report file and read back.
#include <cmath>
#include <functional>
#include <limits>

#include "output/number_fields.h"
#include "output/plot.h"
#include "output/report.h"
#include "output_fixture.h"

namespace tarvo::test {
namespace {

// Checks the small writers that build the report, from single fields to headings, by the exact
// text they leave in the file. They share one open report line: cells, fields and labels add to
// it, while headings and line blocks first complete whatever is open. Unit labels and the decimal
// mode are program-wide state that must be set before the writers use them; the fixture resets
// that state for each test. Reading a file closes it, so the table test opens the report again for
// every case.
const std::string kDashes(80, '-');
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct PrimitiveCase {
    const char* name;
    // Deferred in a function because the report is opened anew just before each case runs.
    std::function<void()> write; // writes to the report; the line is then ended
    std::string expected;        // the whole file
};

using ReportPrimitives = OutputFiles;

TEST_F(ReportPrimitives, EdgeCasesOfTheFieldAndHeadingWriters) {
    // The heading cases capture this string by reference, so it has to outlive the loop that runs
    // them.
    const std::string title = "Summary of Warning Messages"; // 27 characters: column 28
    // At width 10 the first column stays blank and the number gets nine. 1000 itself still takes
    // four decimals, so -1000.0000 needs ten characters and becomes nine stars. 0.1 belongs to the
    // range with five decimals, 12.5 to the one with four. "Not-a-Number" keeps two leading
    // blanks, so width 12 leaves ten of its characters and width 14 is the first to show it whole.
    const std::vector<PrimitiveCase> cases{
        // Write_Real_Field: the zero form, and values below 1e-12 taken as zero.
        {"zero width 12", [] { Write_Real_Field(0.0, 12); }, "      0.0000\n"},
        {"5e-13 width 12", [] { Write_Real_Field(5e-13, 12); }, "      0.0000\n"},
        {"-5e-13 width 12", [] { Write_Real_Field(-5e-13, 12); }, "      0.0000\n"},
        // Width 10: limits 9999999, 1000, 0.1 and 0.001.
        {"1234.6 no decimals", [] { Write_Real_Field(1234.6, 10); }, "     1235.\n"},
        {"12.3 million exponent", [] { Write_Real_Field(12.3e6, 10); }, "  1.23E+07\n"},
        {"9999999 still fixed", [] { Write_Real_Field(9999999.0, 10); }, "  9999999.\n"},
        {"0.05 five decimals", [] { Write_Real_Field(0.05, 10); }, "   0.05000\n"},
        {"0.1 five decimals", [] { Write_Real_Field(0.1, 10); }, "   0.10000\n"},
        {"12.5 four decimals", [] { Write_Real_Field(12.5, 10); }, "   12.5000\n"},
        {"0.0005 exponent", [] { Write_Real_Field(0.0005, 10); }, "  5.00E-04\n"},
        {"-1000 does not fit", [] { Write_Real_Field(-1000.0, 10); }, " *********\n"},
        {"-2.5 width 12", [] { Write_Real_Field(-2.5, 12); }, "   -2.500000\n"},
        {"three-digit exponent", [] { Write_Real_Field(1e150, 12); }, "  1.0000+150\n"},
        {"tiny negative exponent", [] { Write_Real_Field(-3e-7, 12); }, " -3.0000E-07\n"},
        {"NaN width 12", [] { Write_Real_Field(kNaN, 12); }, "  Not-a-Numb\n"},
        {"NaN width 14", [] { Write_Real_Field(kNaN, 14); }, "  Not-a-Number\n"},
        {"NaN width 16", [] { Write_Real_Field(kNaN, 16); }, "    Not-a-Number\n"},
        {"Inf width 10", [] { Write_Real_Field(kInf, 10); }, "       Inf\n"},
        {"-Inf width 10", [] { Write_Real_Field(-kInf, 10); }, "      -Inf\n"},
        // Write_Integer_Field: widths outside 1 to 16 become 10, and the caller sees it.
        {"integer width 0",
         [] {
             // The width is passed by reference and corrected in place. The first call turns 0
             // into 10; the second prints w itself, which puts the corrected 10 in the file as
             // proof.
             int32_t w = 0;
             Write_Integer_Field(42, w);
             Write_Integer_Field(w, w);
         },
         "        42        10\n"},
        {"integer width 17",
         [] {
             int32_t w = 17;
             Write_Integer_Field(-7, w);
         },
         "        -7\n"},
        {"integer too wide",
         [] {
             // A width of 3 is valid and stays as it is, so the five digits give three stars and
             // the field does not grow.
             int32_t w = 3;
             Write_Integer_Field(12345, w);
         },
         "***\n"},
        // Write_Centred_Text: the odd surplus goes left; widths outside 10 to 20 write nothing.
        {"centred 13", [] { Write_Centred_Text("ABCDEFGHIJ", 13); }, "  ABCDEFGHIJ \n"},
        {"centred 20", [] { Write_Centred_Text("ABCDEFGHIJ", 20); }, "     ABCDEFGHIJ     \n"},
        {"centred 9 and 21",
         [] {
             // Both widths lie just outside the accepted range, so the line break in the expected
             // text comes from the loop's End_Report_Line alone.
             Write_Centred_Text("ABCDEFGHIJ", 9);
             Write_Centred_Text("ABCDEFGHIJ", 21);
         },
         "\n"},
        // Write_Report_Heading: title at column 41 - L/2; an open line is ended first.
        {"heading", [&] { Write_Report_Heading(title); },
         "\n" + kDashes + "\n" + std::string(27, ' ') + title + "\n" + kDashes + "\n\n\n"},
        {"heading after open line",
         [&] {
             // Leaves 3 blanks and a ten-character cell on an open line. The heading's first line
             // break completes that line, so the dashes follow directly, without the empty line
             // seen in the case before.
             Write_Blanks(3);
             Write_Text_Cell("open");
             Write_Report_Heading(title);
         },
         "   open      \n" + kDashes + "\n" + std::string(27, ' ') + title + "\n" + kDashes +
             "\n\n\n"},
        {"heading keeps trailing blanks of the title", [] { Write_Report_Heading("AB  "); },
         "\n" + kDashes + "\n" + std::string(38, ' ') + "AB  \n" + kDashes + "\n\n\n"},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReportFile.open(path("report.out")));
        c.write();
        // Ends the line that a field writer leaves open. A heading has already ended its own
        // lines, so for those cases this call adds the last of the three line breaks expected.
        End_Report_Line();
        EXPECT_EQ(report(), c.expected);
    }
}

// The label loses its trailing blanks and is padded to 55 columns, so the equals sign stands at
// column 56 whatever the label's length. Write_Trimmed_Text sets a blank before the unit and ends
// the line, which is why "Pile" starts a new one.
TEST_F(ReportPrimitives, LabelledValueWithUnitLabel) {
    Set_Unit_Labels(IUNITS_USCS);
    Write_Label("Depth of top of Layer 1 below pile head  ");
    Write_Real_Field(12.5, 10);
    Write_Trimmed_Text(UnitLabels.UnitLabel_Depth);
    Write_Text_Cell("Pile");
    Write_Text(" inches");
    EXPECT_EQ(report(), lines({"Depth of top of Layer 1 below pile head" + std::string(16, ' ') +
                                   "=    12.5000 ft",
                               "Pile       inches"}));
}

TEST_F(ReportPrimitives, LinesWrittenWhileALineIsOpenContinueIt) {
    // A block that begins with a line break ends the open line instead of adding an empty
    // line; one that begins with text continues the open line.
    Write_Text_Cell("row");
    Write_Lines(ReportFile, {"", "block"});
    Write_Text_Cell("Depth");
    // "= 5" lands behind the padded cell and ends that line; with no line open any more, the empty
    // string now gives a real empty line.
    Write_Lines(ReportFile, {"= 5", ""});
    EXPECT_EQ(report(), lines({"row       ", "block", "Depth     = 5", ""}));
}

TEST_F(ReportPrimitives, CommaModeChangesOnlyTheReportAndRuntimeNumbers) {
    // The mode is read when a number is written, so it has to be set before the first field.
    tarvo::Run.Decimal_Mode = "COMMA";
    Write_Real_Field(12.5, 10);
    End_Report_Line();
    // Format_Fixed does not look at the mode; the comma arrives through decimal_symbol(). A caller
    // that leaves this argument out gets a point, as the next runtime line shows.
    Write_Lines(RuntimeFile, {"Value = " + Format_Fixed(12.5, 8, 3, decimal_symbol())});
    // Numbers formatted into text first, and the plot file, keep the point.
    Write_Lines(RuntimeFile, {"Total runtime for analysis = " + Format_Fixed_Trimmed(1.25, 3)});
    Plot_Record().real(12.5).label("Line 13");
    EXPECT_EQ(report(), "   12,5000\n");
    EXPECT_EQ(runtime(), lines({"Value =   12,500", "Total runtime for analysis = 1.250"}));
    EXPECT_EQ(plot(), "  1.2500000E+01" + std::string(89, ' ') + "Line 13\n");
}

// Labels keep their trailing blanks, as in "m " and "kN-m    ", so these comparisons also guard
// the stored lengths.
TEST_F(ReportPrimitives, UnitLabelsBySystem) {
    Set_Unit_Labels(IUNITS_SI);
    EXPECT_EQ(UnitLabels.UnitLabel_Depth, "m ");
    EXPECT_EQ(UnitLabels.UnitLabel_UnitWeight, "kN/m3");
    EXPECT_EQ(UnitLabels.UnitLabel_MomentKip, "kN-m    ");
    Set_Unit_Labels(3);
    EXPECT_EQ(UnitLabels.UnitLabel_Stress, "F/L2");
    EXPECT_EQ(UnitLabels.UnitLabel_Moment, "F-L  ");
    EXPECT_EQ(UnitLabels.UnitLabel_Deflection, "L  ");
    // No unit system named: only the slash and the dash are set, the rest stays.
    UnitLabels.reset();
    Set_Unit_Labels(1);
    // A marker no unit system uses: finding "/" afterwards proves that the call with 0 wrote the
    // slash, while "lbs" and "lb/in" remain from the call with 1.
    UnitLabels.UnitLabel_Slash = "?";
    Set_Unit_Labels(0);
    EXPECT_EQ(UnitLabels.UnitLabel_Slash, "/");
    EXPECT_EQ(UnitLabels.UnitLabel_Dash, "-");
    EXPECT_EQ(UnitLabels.UnitLabel_Force, "lbs");
    EXPECT_EQ(UnitLabels.UnitLabel_LineLoad, "lb/in");
}

// A soil type's name is split into two parts of 19 characters for two columns. Type 5 fills both,
// so the parts join into one 38-character line; type 14 has no second part and still writes 19
// blanks, which keeps later columns aligned.
TEST_F(ReportPrimitives, SoilTypeLabels) {
    Write_Soil_Type_Label_1(5);
    Write_Soil_Type_Label_2(5);
    End_Report_Line();
    Write_Soil_Type_Label_2(14);
    End_Report_Line();
    EXPECT_EQ(report(), lines({"  Stiff Clay w/o   Free Water, using k", std::string(19, ' ')}));
    // The first argument picks the part, the second the soil type. Types 0 and 18 have no label,
    // yet they return the full 19 blanks and not an empty string.
    EXPECT_EQ(Soil_Type_Label(1, 0), std::string(19, ' '));
    EXPECT_EQ(Soil_Type_Label(2, 18), std::string(19, ' '));
}

} // namespace
} // namespace tarvo::test

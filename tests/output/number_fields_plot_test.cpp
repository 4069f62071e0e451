// Number fields and plot records: the Fortran-like field forms and the plot record layout.
#include <clocale>
#include <cmath>
#include <limits>

#include "output/number_fields.h"
#include "output/plot.h"
#include "output_fixture.h"

namespace tarvo::test {
namespace {

// Pins down how numbers become fixed-width text and how such fields line up in a plot record. The
// Format functions return strings and are compared directly; plot records go through the plot
// file, which plot() closes and reads back. The two meet in the 15-character exponent form, which
// plot records use for real values, so a change in that form shows in both groups of tests.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(NumberFields, FixedExponentAndIntegerForms) {
    struct Case {
        // Holds the finished result, computed while the table is built; this works because the
        // formatters need no open file or earlier call.
        std::string got, expected;
    };
    // The arguments are value, width, decimals and, optionally, the decimal symbol. A finite
    // number that is too wide becomes stars: 1234.50 needs 7 characters and gets 6. NaN and
    // infinity are cut instead, so -Inf in 3 columns reads "-In". An exponent of three digits
    // drops the E to keep its four columns, also when rounding causes it: 9.99999999e99 rounds up
    // to 1.0000000+100.
    const Case cases[] = {
        {Format_Fixed(0.25, 6, 3), " 0.250"},
        {Format_Fixed(0.25, 4, 3), ".250"}, // the optional leading zero goes when short of room
        {Format_Fixed(-0.25, 5, 3), "-.250"},
        {Format_Fixed(-0.0004, 6, 3), " 0.000"}, // no "-0.000"
        {Format_Fixed(2.5, 6, 0), "    2."},     // an exact tie rounds to even, as printf does
        {Format_Fixed(123.456, 6, 2), "123.46"},
        {Format_Fixed(1234.5, 6, 2), "******"},
        {Format_Fixed(1.5, 6, 2, ','), "  1,50"},
        {Format_Fixed(kNaN, 6, 2), "   NaN"},
        {Format_Fixed(-kInf, 3, 2), "-In"},
        {Format_Exponent(1234.5678, 15, 7), "  1.2345678E+03"},
        {Format_Exponent(-0.5, 15, 7), " -5.0000000E-01"},
        {Format_Exponent(0.0, 15, 7), "  0.0000000E+00"},
        {Format_Exponent(9.99999999e99, 15, 7), "  1.0000000+100"},
        {Format_Exponent(-2.5e-120, 15, 7), " -2.5000000-120"},
        {Format_Exponent(1e5, 5, 2), "*****"},
        {Format_Exponent(1.0, 9, 2, ','), " 1,00E+00"},
        {Format_Exponent(1.5, 80, 70), "    1.5" + std::string(69, '0') + "E+00"}, // wide field
        // Digits are those of the exact binary value: 1234.56785 is 1234.5678499999..., and
        // exact ties round to even.
        {Format_Exponent(1234.56785, 15, 7), "  1.2345678E+03"},
        {Format_Exponent(1.00000005, 15, 7), "  1.0000000E+00"},
        {Format_Exponent(0.15, 7, 0), " 1.E-01"},
        {Format_Exponent(2.675, 9, 2), " 2.67E+00"},
        {Format_Exponent(1.25, 8, 1), " 1.2E+00"},
        {Format_Exponent(-9.999999951, 15, 7), " -1.0000000E+01"},
        {Format_Exponent(5e-324, 15, 7), "  4.9406565-324"},
        {Format_Integer(-42, 5), "  -42"},
        {Format_Integer(123456, 5), "*****"},
        {Format_Integer_Minimal(-10000), "-10000"},
        {Format_Fixed_Trimmed(-12.3456, 3), "-12.346"},
        {Format_Fixed_Trimmed(kInf, 3), "Inf"},
        {Format_Not_Finite(kNaN, 2), "Na"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// The forms must use a decimal point whatever the C locale says, or files written inside a host
// program would change with its language settings.
TEST(NumberFields, ProcessLocaleNeverChangesTheDigits) {
    // A host that switches the C locale to one with decimal commas changes nothing here.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    // Skipping here leaves nothing to restore: a setlocale call that returns null has not changed
    // the locale.
    if (!switched) GTEST_SKIP() << "no locale with decimal commas installed";
    EXPECT_EQ(Format_Fixed(1.5, 6, 2), "  1.50");
    EXPECT_EQ(Format_Exponent(1.5, 15, 7), "  1.5000000E+00");
    // The locale belongs to the whole process, so later tests would inherit the switch. The checks
    // above are EXPECT and not ASSERT, so a failure still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

using PlotRecords = OutputFiles;

// An integer takes 5 columns and a real 15. label() pads the record to 104 columns, so the label
// starts at column 105: three integers fill 15 and leave 89 blanks. label_after() ignores that
// column and puts two blanks after the last field.
TEST_F(PlotRecords, FieldsAndLabelColumns) {
    Plot_Record().integer(3).integer(1).integer(1).label(
        "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    Plot_Record().integer(7).text(std::string(10, ' ')).real(-0.5).real(kNaN).label("Line 4acd");
    Plot_Record().real(1.0).real(-kInf).real(kInf).label_after("Line 15");
    // Six digits do not fit an integer field, so it turns to stars but keeps its 5 columns, and
    // the label stays in place after 99 blanks.
    Plot_Record().integer(123456).label("Line 9");
    const std::string pad104 = std::string(104 - 15, ' ');
    EXPECT_EQ(plot(), lines({"    3    1    1" + pad104 +
                                 "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F",
                             "    7" + std::string(10, ' ') + " -5.0000000E-01            NaN" +
                                 std::string(104 - 45, ' ') + "Line 4acd",
                             "  1.0000000E+00           -Inf            Inf  Line 15",
                             "*****" + std::string(99, ' ') + "Line 9"}));
}

} // namespace
} // namespace tarvo::test

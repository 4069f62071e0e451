// Every numbered error of the section, material, loading and soil-movement readers, from one
// table: the code left set and a line of the message written.
#include "input/reader2_fixture.h"

namespace tarvo::test {
namespace {

// Selects the reader function that the switch in the table test calls for a case.
enum class Reader { Sections, Loading, LRFD, SoilMovements };

// One row of the table: the input lines go to the chosen reader, then the code is compared exactly
// and the message is searched for as a substring of the report.
struct ErrorCase {
    const char* name;
    Reader reader;
    std::string input;
    // The code is the printed number plus 100 for input errors and plus 200 for runtime errors:
    // 191 goes with "Input Data Error No. 91", 241 with "Runtime Error No. 41".
    int32_t code;
    std::string message; // a piece of the output report file
};

// A round shaft of 36 in, whose concrete, rebar and confinement lines follow.
const std::string kShaft = "1\n1\n1\n20\n0\n36\n";
// Valid concrete lines, so that a case built on them gets past the concrete reader and fails in
// the rebar, strand or confinement lines behind it.
const std::string kConcrete = "4000\n0.75\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n";
// The answer that makes the reader go on to a rebar layout; a case with any other unknown text
// here stops with code 195.
const std::string kNotSame = "Rebar Arrangement Not Same As Section Above\n";
// Rebar lines of a circular layout, with the three values that the error cases vary. The reader
// counts bars as bundles times bars per bundle, so "101" and "3" give 303, while "301" and "1"
// give 301.
std::string circle_bars(const std::string& bundles, const std::string& per_bundle,
                        const std::string& cover) {
    return kNotSame + "Rebar in circle\n60000\n29000000\n" + bundles + "\n" + per_bundle +
           "\n9\n1.0\n0.79\n" + cover + "\n0\n";
}
// A layout that passes the reader's checks: eight single bars with a cover of 3. It is used where
// the error has to come from the confinement line after it.
const std::string kBars = circle_bars("8", "1", "3");
// A square prestressed pile of 14 in, whose strand lines follow.
const std::string kSquare = "1\n1\n7\n20\n0\n14\n1\n" + kConcrete;
// Strand lines of an automatic layout. Grade, size, count and layout code vary, while the three
// values between count and layout stay fixed, so a failure points to one of the four arguments.
std::string auto_strands(const std::string& grade, const std::string& size,
                         const std::string& count, const std::string& layout) {
    return "Autoposition strands\n" + grade + "\n" + size + "\n" + count + "\n1000\n0.2\n2\n" +
           layout + "\n";
}

// These cases check the heading alone; other rows look for the sentence that carries the offending
// value.
const char* const kUnreadable = "Input Data Error No. 91";
const char* const kCapacity = "Input Data Error No. 90";
const char* const kTypeCode = "Input Data Error No. 92";

// Adds nothing to Reader2Test and serves to give these tests a suite name of their own.
class ReaderErrorsTest : public Reader2Test {};

// Runs the rows one after another in a single test. A row passes when the reader leaves its code
// in Run and writes its piece of text to the report.
TEST_F(ReaderErrorsTest, EveryNumberedErrorOfTheReaders) {
    // Each input is valid up to the line that has to fail, since a reader that stumbled earlier
    // would leave another code. Some counts come from a product: the perimeter of a 100 by 100
    // grid has 2 * 100 + 2 * 98 = 396 places, and two bars at each place give the 792 of the
    // message. Inputs that end right after the bad value show that the check comes before any
    // further line is needed.
    const ErrorCase cases[] = {
        // Capacities.
        {"21 sections", Reader::Sections, "21\n", 190,
         "The number of sections in the SECTIONS block is 21."},
        {"101 load cases", Reader::Loading, "101\n", 190, "load cases in the LOADING block is 101"},
        {"51 distributed-load points", Reader::Loading, "1\n1 1 0 0 0 0\n51\n", 190,
         "points of distributed-load profile 0 in the LOADING block is 51"},
        {"301 bars", Reader::Sections, kShaft + kConcrete + circle_bars("301", "1", "3"), 190,
         "bars of section 1 is 301"},
        {"bundles of 3 over 300 bars", Reader::Sections,
         kShaft + kConcrete + circle_bars("101", "3", "3"), 190, "bars of section 1 is 303"},
        {"rectangular perimeter", Reader::Sections,
         "1\n1\n0\n20\n0\n24\n18\n" + kConcrete + kNotSame +
             "Rebar in Rectangular Layout\n60000\n29000000\n4\n2\n100\n100\n8\n1\n0.79\n2\n0\n",
         190, "bars on the perimeter of the rectangular layout of section 1 is 792"},
        {"301 strands", Reader::Sections, kSquare + auto_strands("1", "3", "301", "1"), 190,
         "strands of section 1 is 301"},
        {"101 concrete points", Reader::Sections,
         kShaft + "4000\n0.75\nUse default concrete tensile strength\n"
                  "Input stress-strain curve for concrete\n101\n",
         190, "concrete stress-strain points of section 1 is 101"},
        {"101 curves", Reader::Sections, "1\n1\n13\n10\n0\n24\n101\n", 190,
         "moment-curvature curves of section 1 is 101"},
        {"151 points", Reader::Sections, "1\n1\n13\n10\n0\n24\n1\n0\n151\n", 190,
         "points of moment-curvature curve 1 of section 1 is 151"},
        // Unreadable input and the end of the file inside a block.
        {"file ends", Reader::Sections, "1\n1\n4\n10\n", 191, kUnreadable},
        {"bad value", Reader::Loading, "1\n1 1 ten 0 0 0\n", 191, "          1 1 ten 0 0 0"},
        // Codes that nothing handles.
        {"load type 6", Reader::Loading, "1\n1 6 0 0 0 0\n", 192,
         "The load type of load case 1 is 6."},
        {"LRFD load type 14", Reader::LRFD, "1\n1 14 0 0 0 0\n", 192,
         "The LRFD load type of LRFD load 1 is 14."},
        {"micropile", Reader::Sections, "1\n1\n14\n", 192,
         "Problem:  Section 1 is a micropile section (section type 14).\n"
         "          Tarvo does not support micropile sections.\n"
         "Solution: Describe the section by another section type."},
        {"section type 19", Reader::Sections, "1\n1\n19\n", 192, kTypeCode},
        {"section type -5", Reader::Sections, "1\n1\n-5\n", 192, kTypeCode},
        {"strand grade 6", Reader::Sections, kSquare + auto_strands("6", "3", "8", "1"), 192,
         "The strand grade of section 1 is 6."},
        {"grade 2 size 5", Reader::Sections, kSquare + auto_strands("2", "5", "8", "1"), 192,
         "strand size code for strand grade 2 of section 1 is 5."},
        {"manual size 8", Reader::Sections,
         kSquare + "Manually-positioned strands\n1\n1\n1000\n0.2\n1 8 0 0\n", 192,
         "strand size code for strand grade 1 of section 1 is 8."},
        {"arrangement 3", Reader::Sections, kSquare + auto_strands("1", "3", "8", "3"), 192,
         "The strand arrangement code of section 1 is 3."},
        {"elastic shape 9", Reader::Sections, "1\n1\n11\n10\n9\n", 192,
         "The elastic shape code of section 1 is 9."},
        // LRFD loads.
        {"no LRFD load", Reader::LRFD, "0\n", 198,
         "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
         "This is outside of the valid range to 1 to 100\n\n\n"},
        {"101 LRFD loads", Reader::LRFD, "101\n", 198,
         "This is outside of the valid range to 1 to 100"},
        {"load out of order", Reader::LRFD, "1\n2 1 0 0 0 0\n", 197,
         "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD "
         "loading\n\nInput load number is 2 and the expected load number is 1\n\n\n"},
        {"point out of order", Reader::LRFD, "1\n1 1 0 0 0 2\n2 0 0\n", 196,
         "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD "
         "distributed load 1\n\nInput distributed load point is 2\n and the expected point "
         "number is 1\n\n\n"},
        {"one distributed point", Reader::LRFD, "1\n1 1 0 0 0 1\n", 195,
         "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD "
         "load number 1 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of "
         "distributed load points is 1\n\n\n"},
        // Soil movements.
        {"one movement point", Reader::SoilMovements, "1\n", 153,
         "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = "
         "1\n"},
        // Section and material lines.
        {"section out of order", Reader::Sections, "1\n2\n", 199,
         "Expecting section number 1, but section number 2 was found"},
        {"tensile option", Reader::Sections, kShaft + "4000\n0.75\nDefault tensile\n", 199,
         "INPUT ERROR - Unrecognized command for concrete tensile strength option\n"
         "***** Input Error No. 99 *****"},
        {"curve sequence", Reader::Sections,
         kShaft + "4000\n0.75\nUse default concrete tensile strength\n"
                  "Input stress-strain curve for concrete\n2\n1 0 0\n3 0.002 4\n",
         199, "Expecting line no. 2 but line no. 3 was read"},
        {"stress-strain option", Reader::Sections,
         kShaft + "4000\n0.75\nUse default concrete tensile strength\nCurve\n", 199,
         "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
        {"rebar continuation", Reader::Sections, kShaft + kConcrete + "Rebar as above\n", 195,
         "INPUT ERROR - Unrecognized command for rebar continuation from section above option"},
        {"confined option", Reader::Sections, kShaft + kConcrete + kBars + "Confined\n", 195,
         "INPUT ERROR - Unrecognized command for confined option"},
        {"strand option", Reader::Sections, kSquare + "Strands\n", 195,
         "INPUT ERROR - Unrecognized input for strand no. 1"},
        {"strand out of order", Reader::Sections,
         kSquare + "Manually-positioned strands\n1\n2\n1000\n0.2\n1 3 0 0\n3 3 1 1\n", 195,
         "INPUT ERROR - Input lines out-of-order for strand no. 2"},
        // Runtime errors of the bar placement, through the readers.
        {"cover 0", Reader::Sections, kShaft + kConcrete + circle_bars("8", "1", "0"), 241,
         "**** Runtime Error No. 41 ****"},
        {"four bars per bundle", Reader::Sections, kShaft + kConcrete + circle_bars("8", "4", "3"),
         243, "**** Runtime Error No. 43 ****"},
        {"bar larger than pile", Reader::Sections,
         kShaft + kConcrete + kNotSame +
             "Rebar in circle\n60000\n29000000\n8\n1\n9\n40\n0.79\n3\n0\n",
         239, "**** Runtime Error No. 39 ****"},
    };
    for (const ErrorCase& c : cases) {
        // All rows share the same EXPECT lines, so the row name has to be attached to a failure to
        // tell which input caused it.
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, not once per row. Without this call the error
        // code, the sections and the report text of one row would still be there for the next, and
        // a message could be found that an earlier row wrote.
        SetUp();
        // In this system section dimensions stay in inches as read, so a shaft of 36 and a cover
        // of 3 keep their proportions to the bars. SI input would be divided by 1000.
        Options.IUNITS = IUNITS_USCS;
        // With the options off the readers skip the distributed-load and soil-movement lines, and
        // the cases for 51 load points and for one movement point would end without an error.
        Options.b_UseDistributedLoading_ONE = true;
        Options.b_UseSoilMovement_ONE = true;
        open_text(c.input);
        // The readers are called directly, without the keyword loop, so the inputs begin with the
        // line that follows the keyword.
        switch (c.reader) {
        case Reader::Sections:
            Read_Sections();
            break;
        case Reader::Loading:
            Read_Pile_Head_Loading();
            break;
        case Reader::LRFD:
            Read_LRFD_Loads();
            break;
        case Reader::SoilMovements:
            Read_Soil_Movements();
            break;
        }
        // EXPECT rather than ASSERT lets the remaining rows run and makes sure that the TearDown
        // below is reached after a mismatch.
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code);
        // Taken before TearDown, while the report is still there to be flushed and read; the whole
        // text is printed if the piece is missing.
        const std::string text = report();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // Pairs with the SetUp of this row. GoogleTest still runs its own TearDown after the loop,
        // so the fixture's clean-up has to bear being called twice in a row.
        TearDown();
    }
}

// Looks at what is left in the data areas after a rejected count, which the table above does not
// cover.
TEST_F(ReaderErrorsTest, CapacityIsCheckedBeforeAnythingIsStored) {
    // A value that differs both from the rejected 21 and from the 0 of a fresh area, so an early
    // store or a clearing would show.
    Sections.Num_Sections = 3;
    open_text("21\n");
    Read_Sections();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 190);
    EXPECT_EQ(Sections.Num_Sections, 3);

    // Error 53 in "ALL" mode stops at the first bad profile; the ones before stay read.
    SetUp();
    // In this mode the reader expects one profile for each load case, and Num_Loads, normally set
    // by the loading reader, tells it how many.
    Options.b_UseSoilMovement_ALL = true;
    Loading.Num_Loads = 2;
    // Profile 1 is complete with two points; the 101 is the count of profile 2, and no point lines
    // follow because the reader must stop there.
    open_text("2\n1 0 1\n2 5 0\n101\n");
    Read_Soil_Movements();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 153);
    EXPECT_EQ(Loading.Num_SoilMovement_Points(1), 2);
    // The refused 101 is not stored as the count of the profile.
    EXPECT_EQ(Loading.Num_SoilMovement_Points(2), 0);
    // The table test finds this sentence in the report; here it is looked for in the runtime file,
    // as the error goes to both.
    EXPECT_NE(runtime().find("Number of lines specified for soil movement data = 101"),
              std::string::npos);
}

} // namespace
} // namespace tarvo::test

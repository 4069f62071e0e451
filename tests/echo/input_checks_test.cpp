// The input checks of the echo, driven through Echo_Input_Data from one valid input changed
// case by case; the p-y output depth write-back, the tip shear curve and the load-case rows.
#include <cmath>
#include <functional>
#include <limits>

#include "echo/echo.h"
#include "echo_fixture.h"
#include "merged_files.h"

namespace tarvo::test {

namespace {

// A valid full analysis: one 20-ft shaft of 36 in in one sand layer from 0 to 25 ft.
void Valid_Input() {
    // Type 3 is the full analysis, which brings the soil checks into play; type 2 skips them.
    Options.i_Analysis_Type = 3;
    Options.rd_ConvergenceTolerance = 1.0e-5;
    Sections.Num_Sections = 1;
    // One section needs two points, its top and its tip. The top keeps the depth 0 left by the
    // reset, and only the tip depth is set.
    Sections.Num_SectionDepths = 2;
    Sections.rd_PileLength = 20.0;
    Sections.SectionDepth(2, 1) = 20.0;
    Sections.SectionWidth(1, 1) = Sections.SectionWidth(2, 1) = 36.0;
    Sections.PileSections(1).i_SectionType = 1;
    Sections.PileSections(1).rd_Length = 20.0;
    SoilProfile.i_Number_of_Layers = 1;
    SoilProfile.i_SoilTypeInLayer(1) = 6;
    // The profile ends 5 ft below the tip at 20 ft. Check 18 compares these two depths, so a
    // longer pile is enough to trigger it.
    SoilProfile.XLayerBottom(1) = 25.0;
    // Both weights of the layer lie inside the 20 to 140 pcf range, so no warning is written. The
    // depth of the first weight stays 0, at the ground surface, as checks 19 and 20 demand.
    SoilProfile.UnitWeight(1) = SoilProfile.UnitWeight(2) = 110.0;
    Loading.Num_Loads = 1;
    Loading.PileHeadLoading(1).i_LoadType = 1;
}

// Collects the numbers of the message headings in the order written, repeats included. Only lines
// that begin with the heading count; std::stoi then stops at the blank after the digits, so "****
// Input Data Error No. 17 ****" gives 17.
std::vector<int> Error_Numbers(const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    const std::string head = "**** Input Data Error No. ";
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) numbers.push_back(std::stoi(l.substr(head.size())));
    return numbers;
}

} // namespace

TEST_F(EchoTest, EachInputCheckOfTheEcho) {
    // Every ordered comparison with a NaN is false, so a check written as "reject when below"
    // would let it through. The cases with this value demand that it is rejected.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        // Applied on top of the valid input, so that what it changes is the sole cause of the
        // expected messages.
        std::function<void()> change;
        // 100 plus the number of the last error, or 0 when there is none. With messages 28 and
        // then 22 the code ends as 122, because the later error replaces the earlier one.
        int32_t code;
        std::vector<int> messages; // error numbers in the order written, in both files
        // Errors 17 to 22 come from the final checks and stop the echo before its closing line.
        // Errors 27 to 30 and 50 are found while a section is echoed, and the echo still runs to
        // its end.
        bool completed;
    };
    // The cycle count is checked twice. Error 28 covers both ends of the range 2 to 5000 while the
    // loading type is echoed, and error 22 covers only the lower end in the final checks. So 1
    // cycle gives 28 and 22, 5001 gives 28 alone, and 5000 gives neither. Depths are tested at
    // their limits too: a profile that ends exactly at the tip is accepted.
    const std::vector<Case> cases = {
        {"valid", [] {}, 0, {}, true},
        {"17 no section",
         [] { Sections.Num_Sections = 0, Sections.Num_SectionDepths = 0; },
         117,
         {17},
         false},
        {"17 one point", [] { Sections.Num_SectionDepths = 1; }, 117, {17}, false},
        {"17 41 points (the empty records have diameter 0)",
         [] { Sections.Num_SectionDepths = 41; },
         117,
         {27, 17},
         false},
        {"18 tip below the profile", [] { Sections.rd_PileLength = 25.5; }, 118, {18}, false},
        {"18 profile ends at the tip", [] { Sections.rd_PileLength = 25.0; }, 0, {}, true},
        {"18 no layers", [] { SoilProfile.i_Number_of_Layers = 0; }, 118, {18}, false},
        {"19 first unit weight below ground",
         [] { SoilProfile.XUnitWeight(1) = 1.0; },
         119,
         {19},
         false},
        {"20 first unit weight above ground",
         [] { SoilProfile.XUnitWeight(1) = -1.0; },
         120,
         {20},
         false},
        {"20 not a number", [nan] { SoilProfile.XUnitWeight(1) = nan; }, 120, {20}, false},
        {"21 modifiers above ground",
         [] {
             // The table is looked at only with its option on, so the switch, the count and the
             // point are all set.
             Options.b_UsePYModifiers = true;
             PYModifierTable.Num_PYModifier_Points = 1;
             PYModifierTable.XPYModifier(1) = -1.0;
         },
         121,
         {21},
         false},
        {"21 modifiers below ground",
         [] {
             // The counterpart of the case above: a first modifier depth below the ground is
             // allowed, unlike a first unit weight depth, which must be at the ground surface.
             Options.b_UsePYModifiers = true;
             PYModifierTable.Num_PYModifier_Points = 1;
             PYModifierTable.XPYModifier(1) = 2.0;
         },
         0,
         {},
         true},
        {"22 one cycle",
         [] { Options.b_Loading_CYCLIC = true, Options.rd_Number_of_Cycles = 1.0; },
         122,
         {28, 22},
         false},
        {"22 cycles not a number",
         [nan] { Options.b_Loading_CYCLIC = true, Options.rd_Number_of_Cycles = nan; },
         122,
         {28, 22},
         false},
        {"28 above 5000",
         [] { Options.b_Loading_CYCLIC = true, Options.rd_Number_of_Cycles = 5001.0; },
         128,
         {28},
         true},
        {"28 huge count saturates",
         [] { Options.b_Loading_CYCLIC = true, Options.rd_Number_of_Cycles = 1e300; },
         128,
         {28},
         true},
        {"2 and 5000 cycles pass",
         [] { Options.b_Loading_CYCLIC = true, Options.rd_Number_of_Cycles = 5000.0; },
         0,
         {},
         true},
        {"27 zero diameter", [] { Sections.SectionWidth(2, 1) = 0.0; }, 127, {27}, true},
        {"27 then 18",
         [] { Sections.SectionWidth(2, 1) = -1.0, Sections.rd_PileLength = 30.0; },
         118,
         {27, 18},
         false},
        {"29 depth above ground",
         [] {
             // The listing must be switched on and one depth counted before the requested depth is
             // checked at all.
             Options.i_PrintPYCurves = 1;
             PYOutput.Num_PY_Output_Depths = 1;
             PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = -1.0;
         },
         129,
         {29},
         true},
        {"30 depth below tip",
         [] {
             Options.i_PrintPYCurves = 1;
             PYOutput.Num_PY_Output_Depths = 1;
             // Half a foot below the tip at 20 ft, though still inside the soil profile that
             // reaches 25 ft.
             PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = 20.5;
         },
         130,
         {30},
         true},
        {"50 tip shear curve",
         [] {
             Options.b_UseTipShear = true;
             TipShear.Num_Tip_Shear_Points = 2;
             // The curve has to start at zero displacement, so even 0.001 at the first point is
             // refused.
             TipShear.Tip_Shear_Deflection(1) = 0.001;
             TipShear.Tip_Shear_Deflection(2) = 1.0;
         },
         150,
         {50},
         true},
        {"LRFD loading echo, then the final checks",
         [] { Options.b_UseLRFD = true, Sections.rd_PileLength = 30.0; },
         118,
         {18},
         false},
        {"bending stiffness only ignores the soil",
         [] { Options.i_Analysis_Type = 2, SoilProfile.i_Number_of_Layers = 0; },
         0,
         {},
         true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand for each case, so that neither the error code nor the changed data of the
        // case before carries over.
        SetUp();
        Valid_Input();
        // Must follow Valid_Input, which would otherwise overwrite the changed values.
        c.change();
        Echo_Input_Data();
        std::vector<std::string> report, runtime;
        // Both files are closed and read before any comparison, so the checks below see all that
        // was written.
        Close_Both(report, runtime);
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code);
        // Each message goes to both files, so the two lists must agree in their numbers and in
        // their order.
        EXPECT_EQ(Error_Numbers(runtime), c.messages);
        EXPECT_EQ(Error_Numbers(report), c.messages);
        EXPECT_EQ(runtime.front(), "Output of input data begun");
        EXPECT_EQ(Has(runtime, "Output of input data completed"), c.completed);
        if (c.code > 0) {
            // The code less 100 is the error number, and with the three zeros it makes the five
            // digits of the message: 117 gives INP00017. All numbers used here have two digits,
            // which this way of building the text relies on.
            EXPECT_TRUE(Has(report, "Tarvo ended prematurely due to input error number INP000" +
                                        std::to_string(c.code - 100)));
        }
        TearDown();
    }
    SetUp(); // the fixture's own TearDown follows
}

// Where each message stands among the lines of both files, as the files wrote them: the
// checks made while echoing write at their section, the final checks after the last section;
// the two copies of a block follow each other; where the runtime text differs from the
// report's, the runtime message file has it first.
TEST_F(EchoTest, MessagesStandAtTheirPlaceInTheOrderOfBothFiles) {
    const std::string h = "**** Input Data Error No. ";
    struct Case {
        const char* name;
        std::function<void()> change;
        // Other lines may stand between two of these, but each has to come after the one before
        // it.
        std::vector<std::string> in_order; // lines of either file, each after the one before
        // The length is the distance from the heading of the first copy to that of the second, so
        // it includes the blank lines of the block.
        std::vector<std::pair<std::string, int>> blocks; // message head and lines per copy
    };
    const std::vector<Case> cases = {
        {"28 at the loading type, 22 at the end",
         [] { Options.b_Loading_CYCLIC = true, Options.rd_Number_of_Cycles = 1.0; },
         {"Output of input data begun", "Number of cycles of loading = 1", h + "28 ****",
          "Pile-head Loading and Pile-head Fixity Conditions", h + "22 ****",
          "Tarvo ended prematurely due to input error number INP00022"},
         {{h + "28 ****", 12}, {h + "22 ****", 5}}},
        {"27 at the end of the pile structure",
         [] { Sections.SectionWidth(2, 1) = 0.0; },
         {"Input Structural Properties for Pile Sections:", h + "27 ****",
          "Tarvo ended prematurely due to input error number INP00027",
          "Ground Slope and Pile Batter Angles", "Output of input data completed"},
         {{h + "27 ****", 9}}},
        {"17 after the last section",
         [] { Sections.Num_Sections = 0, Sections.Num_SectionDepths = 0; },
         {"Thrust force is assumed to be acting axially for all pile batter angles.", h + "17 ****",
          "Tarvo ended prematurely due to input error number INP00017"},
         {{h + "17 ****", 6}}},
        {"29 on the runtime message file first",
         [] {
             Options.i_PrintPYCurves = 1;
             PYOutput.Num_PY_Output_Depths = 1;
             // The two expected problem lines differ only in the blank at the end. That blank
             // tells the report's copy from the one on the runtime message file, which must come
             // first.
             PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = -1.0;
         },
         {"Specified Depths for Output of p-y Curves",
          "Problem:  A depth above the ground surface was specified for the printing",
          "Problem:  A depth above the ground surface was specified for the printing ",
          "Tarvo ended prematurely due to input error number INP00029"},
         {}},
        {"30 at the p-y output depths",
         [] {
             Options.i_PrintPYCurves = 1;
             PYOutput.Num_PY_Output_Depths = 1;
             PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = 20.5;
         },
         {"Specified Depths for Output of p-y Curves", h + "30 ****",
          "Tarvo ended prematurely due to input error number INP00030"},
         {{h + "30 ****", 10}}},
        {"50 at the tip shear curve",
         [] {
             Options.b_UseTipShear = true;
             TipShear.Num_Tip_Shear_Points = 1;
             // A single point is enough, because the first displacement is already refused when it
             // is not zero.
             TipShear.Tip_Shear_Deflection(1) = 0.001;
         },
         {"Shear Resistance Curve at Pile Tip", h + "50 ****",
          "Tarvo ended prematurely due to input error number INP00050",
          "Output of input data completed"},
         {{h + "50 ****", 7}}},
        {"unit weight warning on the runtime message file first",
         [] { SoilProfile.UnitWeight(2) = 140.0; },
         {"Layer 1 is sand, p-y criteria by Reese et al., 1974", "20 pcf or 140 pcf.",
          "20 pcf to 140 pcf.", "Summary of Input Soil Properties"},
         {}},
        {"wide layout: files listed on the report first",
         [] {},
         {"Output of input data begun", std::string(80, '='), "Files Used for Analysis",
          "File Path and Names Used for Analysis:", "Date and Time of Analysis"},
         {}},
        {"narrow layout: runtime message file names the list first",
         [] { Options.b_PrintNarrowReport = true; },
         {"File Path and Names Used for Analysis:", "Files Used for Analysis",
          "Path to file locations on this computer:"},
         {}},
    };
    // The line is `text`, or `text` after blanks (a centred heading).
    auto is = [](const std::string& line, const std::string& text) {
        // The length test comes first because the subtraction below is unsigned and would wrap
        // around for a shorter line. The text must end the line, so blanks at the end count while
        // blanks in front are ignored.
        return line.size() >= text.size() &&
               line.compare(line.size() - text.size(), text.size(), text) == 0 &&
               is_blank(std::string_view(line).substr(0, line.size() - text.size()));
    };
    // Stricter than the fixture's Find, which accepts the text anywhere in a line; here a heading
    // quoted inside a longer sentence does not match.
    auto find = [&](const std::vector<std::string>& lines, const std::string& text, int from) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (is(lines[static_cast<std::size_t>(i)], text)) return i;
        return -1;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Has to be opened after SetUp and before the echo, so that the lines of both files arrive
        // in one sequence. Read separately, the two files could not show which line was written
        // first.
        MergedRunFiles files;
        // The skip returns from the whole test, so the remaining cases are not run either. The
        // fixture's TearDown then closes what this SetUp opened.
        if (!files.Open()) GTEST_SKIP() << "no pseudo-terminal on this machine";
        Valid_Input();
        c.change();
        Echo_Input_Data();
        const std::vector<std::string> lines = files.Lines();

        int at = 0;
        for (const std::string& text : c.in_order) {
            const int next = find(lines, text, at);
            EXPECT_GE(next, 0) << "missing in order: " << text;
            // Without this line there is no position to go on from, and the later texts would only
            // add misleading failures.
            if (next < 0) break;
            // Starts one line further on, so that one line cannot serve for two expected texts:
            // after a match at index 12 the search goes on at 13.
            at = next + 1;
        }
        for (const auto& [head, length] : c.blocks) {
            const int first = find(lines, head, 0);
            // Headings at indexes 40 and 52 give a length of 12. A missing copy makes the
            // difference zero or negative, which never equals an expected length.
            EXPECT_EQ(find(lines, head, first + 1) - first, length) << head;
        }
        TearDown();
    }
    SetUp(); // the fixture's own TearDown follows
}

TEST_F(EchoTest, MessagesOfTheChecksQuoteTheirValues) {
    Valid_Input();
    Sections.Num_SectionDepths = 1;
    Echo_Input_Data();
    std::vector<std::string> report, runtime;
    Close_Both(report, runtime);
    const int at = Find(runtime, "**** Input Data Error No. 17 ****");
    // The rows below are counted from the heading, so the test stops here if it was not found.
    ASSERT_GE(at, 2);
    EXPECT_EQ(runtime[at + 2], "The number of points to define the pile properties is 2 to 40, "
                               "not the input value of 1");
    EXPECT_EQ(runtime[at + 4], "The number of input values for pile diameter = 1 ");
    EXPECT_EQ(runtime[at + 5], "Please add the properties for the tip of the pile.");

    // A new start for the next message; the error code and the files of the first echo must not
    // mix with it.
    SetUp();
    Valid_Input();
    // Lies 5 ft below the end of the profile at 25 ft. The message quotes both depths, each in
    // exponent form.
    Sections.rd_PileLength = 30.0;
    Echo_Input_Data();
    Close_Both(report, runtime);
    EXPECT_TRUE(Has(runtime, "Problem: The depth at the bottom of the lowermost soil layer is   "
                             "2.5000E+01"));
    EXPECT_TRUE(Has(runtime, "         This depth is higher than the tip of the pile at   "
                             "3.0000E+01."));

    SetUp();
    Valid_Input();
    Options.b_Loading_CYCLIC = true;
    // The count is cut to a whole number before it is shown, so both the echo and the message give
    // 1.
    Options.rd_Number_of_Cycles = 1.5;
    Echo_Input_Data();
    Close_Both(report, runtime);
    EXPECT_TRUE(Has(report, "Number of cycles of loading = 1"));
    EXPECT_TRUE(Has(report, "loading was specified as            1 (must range from 2 to 5000)."));
}

TEST_F(EchoTest, AcceptedPYDepthsAreWrittenBackAndTheListingSwitched) {
    Sections.rd_PileLength = 20.0;
    BatterSlope.PileBatterAngle = std::acos(0.5); // vertical tip depth 10 ft
    SoilProfile.rd_Ground_Depth = 2.0;
    PYOutput.Num_PY_Output_Depths = 3;
    // A depth equal to the ground depth is still accepted; only a smaller one lies above the
    // ground.
    PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = 2.0; // at the ground surface
    PYOutput.PYOutputRequest(2).rd_PYOutput_Depth = 6.0;
    PYOutput.PYOutputRequest(3).rd_PYOutput_Depth = 9.99;
    Options.i_PrintPYCurves = 1;
    // Called directly, without Echo_Input_Data, so only the data this section uses is filled in
    // above.
    Echo_PY_Output_Depths();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Options.i_PrintPYCurves, 1);
    EXPECT_EQ(PYOutput.Num_PY_Output_Depths, 3);
    const auto report = Report();
    EXPECT_TRUE(
        Has(report, "Lateral load-transfer (p-y) curves are computed and output at 3 depths."));
    // The second column is measured from the pile top and the third from the ground surface: 6.0 -
    // 2.0 = 4.0 ft.
    EXPECT_TRUE(Has(report, "  2                 6.000                      4.000"));
    EXPECT_TRUE(Has(report, "Depth of ground surface below top of pile = 2.0000 ft"));
}

TEST_F(EchoTest, NoRequestedDepthSwitchesTheListingOff) {
    Options.i_PrintPYCurves = 1;
    PYOutput.Num_PY_Output_Depths = 0;
    Echo_PY_Output_Depths();
    // The echo changes the option itself, so later steps see the listing as off although the input
    // asked for it.
    EXPECT_EQ(Options.i_PrintPYCurves, 0);
    EXPECT_EQ(PYOutput.Num_PY_Output_Depths, 0);
    EXPECT_TRUE(Has(Report(), "computed and output at 0 depths."));
}

TEST_F(EchoTest, TipShearCurveChecksTheDisplacements) {
    struct Case {
        std::vector<double> deflection;
        int bad_point; // 0 when accepted
    };
    // The first displacement must be zero and each later one larger than the one before. An equal
    // value fails just as a smaller one does, and the error names the later point of the pair: 0.5
    // followed by 0.5 fails at point 3. A curve without points passes.
    const Case cases[] = {{{0.0, 0.5, 1.0}, 0},
                          {{0.001, 0.5}, 1},
                          {{0.0, 0.5, 0.5}, 3},
                          {{0.0, 0.7, 0.6}, 3},
                          {{}, 0}};
    for (const Case& c : cases) {
        SetUp();
        TipShear.Num_Tip_Shear_Points = static_cast<int32_t>(c.deflection.size());
        for (std::size_t i = 0; i < c.deflection.size(); ++i) {
            // The vector counts from 0 and the table from 1, hence the shift by one.
            TipShear.Tip_Shear_Deflection(static_cast<long>(i) + 1) = c.deflection[i];
            // The same force at each point leaves the displacements as the only difference between
            // the cases.
            TipShear.Tip_Shear_Force(static_cast<long>(i) + 1) = 50.0;
        }
        Echo_Tip_Shear_Curve();
        std::vector<std::string> report, runtime;
        Close_Both(report, runtime);
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.bad_point > 0 ? 150 : 0) << c.bad_point;
        if (c.bad_point > 0) {
            EXPECT_TRUE(
                Has(runtime, "           error at point " + std::to_string(c.bad_point) + "."));
        }
        TearDown();
    }
    // Gives the fixture's own TearDown a matching SetUp, since the loop has already torn down its
    // last case.
    SetUp();
}

TEST_F(EchoTest, LoadCaseRowsCarryTheirSymbolsAndUnits) {
    Loading.Num_Loads = 3;
    // The first value is the load type. It selects the symbols and units of the row: V and M for
    // type 1, y and S for type 5.
    Loading.PileHeadLoading(1) = {1, 1000.0, 0.0, 5000.0, true};
    Loading.PileHeadLoading(2) = {5, 0.5, 0.0, 0.0, true};
    Loading.PileHeadLoading(3) = {9, 1.0, 1.0, 1.0, false}; // no such type: no row
    Echo_Pile_Head_Loading();
    const auto report = Report();
    // The prefix holds the number of the load case and then its type, so it also proves which
    // record the row came from.
    const std::string one = Line_Starting(report, "   1     1     V = ");
    EXPECT_NE(one.find(" lbs   M = "), std::string::npos) << one;
    EXPECT_NE(one.find(" in-lbs   "), std::string::npos) << one;
    EXPECT_EQ(one.substr(one.size() - 4), " Yes");
    const std::string two = Line_Starting(report, "   2     5     y = ");
    EXPECT_NE(two.find(" in    S = "), std::string::npos) << two;
    EXPECT_NE(two.find(" in/in    "), std::string::npos) << two;
    // The last flag is true in this record as well, yet the row says N.A.: for type 5 the type
    // decides, not the flag.
    EXPECT_EQ(two.substr(two.size() - 5), " N.A.");
    // The record counts in Num_Loads but its type has no row layout, so it is passed over without
    // a line.
    EXPECT_TRUE(Line_Starting(report, "   3").empty());
}

} // namespace tarvo::test

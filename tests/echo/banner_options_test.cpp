// Banner, files used, date and time, program options and the tolerance reset.
#include "echo/echo.h"
#include "echo/platform.h"
#include "echo_fixture.h"

namespace tarvo::test {

namespace {

// Returns the 1-based column where the text begins, so a find at index 21 gives 22, or -1 when it
// is absent, which no expected column can match.
int Column_Of(const std::string& line, const std::string& text) {
    const std::size_t at = line.find(text);
    return at == std::string::npos ? -1 : static_cast<int>(at) + 1;
}

} // namespace

TEST_F(EchoTest, BannerCentresTheVersionLineAndPlacesTheFixedLines) {
    struct Case {
        std::string version;
        int column;
    };
    // Column 41 - (L + 27) / 2, truncated.
    for (const Case& c : {Case{"12345678901", 22}, Case{"1.2.3      ", 25}}) {
        // The indexes below count from the first line of the banner, so each pass needs a report
        // of its own.
        ASSERT_TRUE(ReportFile.open((dir_ / "report.out").string()));
        // Trailing blanks of the version do not count towards its length: 11 characters give 41 -
        // 38 / 2 = 22, while "1.2.3" with its padding counts as 5 and gives 41 - 32 / 2 = 25.
        tarvo::Run.Version_Text = c.version;
        Write_Report_Banner();
        const auto lines = Report();
        EXPECT_EQ(lines[0], std::string(80, '='));
        EXPECT_EQ(Column_Of(lines[2], "Tarvo for Windows, Version "), c.column) << c.version;
        // The two title lines stand at fixed columns, whatever the length of the version.
        EXPECT_EQ(Column_Of(lines[4], "Analysis of Individual Piles and Drilled Shafts"), 18);
        EXPECT_EQ(Column_Of(lines[5], "Subjected to Lateral Loading Using the p-y Method"), 17);
        EXPECT_EQ(lines[7], std::string(80, '='));
    }
}

TEST_F(EchoTest, PathSplitMakesRelativeNamesFullAndCutsTheExtension) {
    const PathParts rel = Split_File_Path("sub/run.extension");
    // The folder is joined to the current directory and keeps its closing slash, so that folder
    // plus name is again a usable path.
    EXPECT_EQ(std::string(trim_right(rel.folder)),
              (std::filesystem::current_path() / "sub").generic_string() + "/");
    EXPECT_EQ(std::string(trim_right(rel.name)), "run");
    EXPECT_EQ(rel.extension, ".exte"); // five characters, the dot included
    EXPECT_EQ(rel.drive, "   ");

    // Without a dot the whole last part is the name, and the extension stays at its five blanks.
    const PathParts none = Split_File_Path("/data/noext");
    EXPECT_EQ(std::string(trim_right(none.folder)), "/data/");
    EXPECT_EQ(std::string(trim_right(none.name)), "noext");
    EXPECT_EQ(none.extension, "     ");

    // A blank path must stay blank; it is not completed with the current directory as a relative
    // name is.
    const PathParts blank = Split_File_Path(std::string(256, ' '));
    EXPECT_TRUE(is_blank(blank.folder) && is_blank(blank.name) && is_blank(blank.extension));
}

TEST_F(EchoTest, WideFileListOnBothFiles) {
    tarvo::Run.Input_Data_File_Name = pad("/proj/in/pile.dat", 256);
    tarvo::Run.Output_Report_File_Name = pad("/proj/in/pile.lp10o", 256);
    tarvo::Run.Plot_Output_File_Name = pad("/proj/in/pile.lp10p", 256);
    tarvo::Run.Run_Message_File_Name = pad("/proj/in/pile", 256);
    Write_Report_Banner();
    std::vector<std::string> report, runtime;
    Close_Both(report, runtime);

    const int path = Find(report, "Path to file locations:");
    // Find gives -1 for a missing heading, so the test has to stop here before the rows are
    // indexed from it.
    ASSERT_GT(path, 0);
    EXPECT_EQ(report[path + 1], "/proj/in/");
    // The comparison is exact, so the padding counts: 24 characters of heading and 6 blanks.
    EXPECT_EQ(report[path + 3], pad("Name of input data file:", 30));
    EXPECT_EQ(report[path + 4], "pile.dat");
    EXPECT_EQ(report[path + 7], "pile.lp10"); // extension cut to five characters
    // A file name without an extension is listed without a trailing dot or blanks.
    EXPECT_EQ(report[path + 13], "pile");
    EXPECT_EQ(report[path + 14], "");
    EXPECT_EQ(report[path + 15], "");

    // The runtime message file opens with its own heading, and its list is laid out separately:
    // the path heading is at index 2 and the folder at index 3.
    EXPECT_EQ(runtime[0], "File Path and Names Used for Analysis:");
    EXPECT_EQ(runtime[2], pad("Path to file locations:", 30));
    EXPECT_EQ(runtime[3], "/proj/in/");
    // This heading is padded to 29 columns, not 30 as the path heading above.
    EXPECT_EQ(runtime[8], pad("Name of output report file:", 29));
}

TEST_F(EchoTest, WrappedPathBreaksAtEightyColumns) {
    const std::string folder = "/" + std::string(98, 'a') + "/"; // 100 characters
    // The 100 characters fill one line of 80 and leave 20, which are padded to 80. With the line
    // of the empty text that makes three.
    Write_Wrapped_Path(folder);
    Write_Wrapped_Path("");
    const auto lines = Report();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], folder.substr(0, 80));
    EXPECT_EQ(lines[1], pad(folder.substr(80), 80));
    EXPECT_EQ(lines[2], std::string(80, ' ')); // a blank text still gives one line
}

TEST_F(EchoTest, DateAndTimeLineFromTheClock) {
    Echo_Date_And_Time();
    const auto lines = Report();
    const std::string date = Line_Starting(lines, std::string(15, ' ') + "Date:");
    // The date part takes 15 blanks and 20 characters and is padded to 50, so the time always
    // begins at column 51.
    EXPECT_EQ(date.substr(0, 50), pad(std::string(15, ' ') + "Date:  March 7, 2024", 50));
    // The hour is padded with a blank, the minutes and seconds with a zero.
    EXPECT_EQ(date.substr(50), "Time:   9:05:03");
}

TEST_F(EchoTest, NoDateLineWithoutAMonth) {
    // The replaced clock is a global that lasts beyond this test; TearDown puts the system clock
    // back.
    Local_Date_Time_Source = [] { return LocalDateTime{}; };
    Echo_Date_And_Time();
    EXPECT_FALSE(Has(Report(), "Date:"));
}

TEST_F(EchoTest, OptionsPlaceValuesAtColumn56AndUseTheDecimalComma) {
    tarvo::Run.Decimal_Mode = "COMMA";
    Options.i_Analysis_Type = 3;
    Options.i_IterationsLimit = 100;
    Options.rd_ConvergenceTolerance = 1.0e-5;
    Options.rd_MaxDeflectionLimit = 100.0;
    Options.Num_Pile_Increments = 100;
    Options.b_Loading_CYCLIC = true;
    // The echo cuts the fraction off instead of rounding: 2.7 is listed as 2 cycles.
    Options.rd_Number_of_Cycles = 2.7;
    Echo_Program_Options();
    const auto lines = Report();

    const std::string tol = Line_Starting(lines, " - Deflection tolerance for convergence");
    // Index 55 is column 56. After "= " the value fills 12 columns, and only its decimal point
    // turns into a comma.
    EXPECT_EQ(tol.substr(55), "=   1,0000E-05 in");
    const std::string max = Line_Starting(lines, " - Maximum allowable deflection");
    EXPECT_EQ(max.substr(55), "=     100,0000 in");
    const std::string its = Line_Starting(lines, " - Maximum number of iterations allowed");
    EXPECT_EQ(its.substr(55), "=          100");
    EXPECT_EQ(Line_Starting(lines, " - Number of cycles of loading").substr(55),
              "=            2 cycles ");
    EXPECT_TRUE(Has(lines, " - Output files use decimal commas to denote decimal symbols."));
    EXPECT_TRUE(Has(lines, " - Use unfactored loads in computations (conventional analysis)"));
}

TEST_F(EchoTest, BendingStiffnessOnlyListsNoAnalysisControl) {
    // Type 2 computes the bending properties alone, so the control options and p-y lines are left
    // out even though a tolerance is set. The line on load factors is still written.
    Options.i_Analysis_Type = 2;
    Options.b_UseLRFD = true;
    Options.rd_ConvergenceTolerance = 1.0e-5;
    Echo_Program_Options();
    const auto lines = Report();
    EXPECT_TRUE(Has(lines, " - Use Load and Resistance Factors (LRFD) in computations"));
    EXPECT_TRUE(Has(lines, " - Compute nonlinear bending properties of pile only"));
    EXPECT_TRUE(Has(lines, " - Print using wide report formats"));
    EXPECT_FALSE(Has(lines, "Analysis Control Options:"));
    EXPECT_FALSE(Has(lines, "p-y curves"));
}

TEST_F(EchoTest, NonPositiveToleranceIsResetInTheUnitsOfTheRun) {
    struct Case {
        int32_t iunits;
        double given, expected;
        bool note;
    };
    // The default is the same length in both systems: 1.0e-6 in times 0.0254 is 2.54e-8 m. Zero
    // counts as non-positive, and a positive value is kept as given with no note.
    const Case cases[] = {{IUNITS_USCS, -1.0, 1.0e-6, true},
                          {IUNITS_USCS, 0.0, 1.0e-6, true},
                          {IUNITS_SI, -3.0, 2.54e-8, true},
                          {IUNITS_SI, 0.0, 2.54e-8, true},
                          {IUNITS_USCS, 1.0e-5, 1.0e-5, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ReportFile.open((dir_ / "report.out").string()));
        // The units must be set before the echo, because they decide which default replaces the
        // tolerance.
        Use_Units(c.iunits);
        Options.rd_ConvergenceTolerance = c.given;
        Echo_Program_Options();
        EXPECT_EQ(Options.rd_ConvergenceTolerance, c.expected) << c.given;
        EXPECT_EQ(Has(Report(), "convergence tolerance was reset"), c.note) << c.given;
    }
}

} // namespace tarvo::test

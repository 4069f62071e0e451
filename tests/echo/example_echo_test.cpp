// The echo of whole input data files, read by the input reader as a run reads them: chosen
// lines of the report checked against the layout rules (banner, files used, "= " at column 56,
// decimal commas, the diameter table, the soil summary, the rock-type line) and the data the
// echo writes back.
#include <filesystem>

#include "common/section_tables.h"
#include "echo/echo.h"
#include "echo_fixture.h"
#include "input/block_readers.h"
#include "input/line_source.h"

namespace tarvo::test {

namespace {

class ExampleEchoTest : public EchoTest {
  protected:
    // Read the file as the entry does (tag item, then the blocks) and write its echo on a
    // report started anew, as the run phases do.
    std::vector<std::string> Echo_File(const std::filesystem::path& input) {
        SectionTables.reset();
        tarvo::Run.Input_Data_File_Name = pad(input.string(), 256);
        tarvo::Run.Output_Report_File_Name = pad(path("report.out"), 256);
        tarvo::Run.Plot_Output_File_Name = pad(path("plot.plt"), 256);
        tarvo::Run.Run_Message_File_Name = pad(path("runtime.log"), 256);
        EXPECT_TRUE(InputFile.open(input.string()));
        std::vector<std::string> tag;
        EXPECT_TRUE(InputFile.read_items(tag, 1));
        Read_Input_Data();
        InputFile.close();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        Set_Unit_Labels(Options.IUNITS);
        ReportFile.restart();
        Echo_Input_Data();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
        return Report();
    }

    /// The text from column 56 of the first line that starts with `label`.
    static std::string From_56(const std::vector<std::string>& lines, const std::string& label) {
        const std::string line = Line_Starting(lines, label);
        return line.size() > 55 ? line.substr(55) : "(no line " + label + ")";
    }
};

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

} // namespace

TEST_F(ExampleEchoTest, SIExampleWithDecimalCommas) {
    tarvo::Run.Decimal_Mode = "COMMA";
    const std::filesystem::path input =
        std::filesystem::path(TARVO_EXAMPLES) / "soft_clay_prescribed_deflection_si.dat";
    const auto r = Echo_File(input);

    // Banner: version "1.0.0" (5 characters) starts at column 41 - (5 + 27) / 2 = 25.
    ASSERT_GT(r.size(), 8u);
    EXPECT_EQ(r[2], Blanks(24) + "Tarvo for Windows, Version 1.0.0");
    EXPECT_EQ(r[4], Blanks(17) + "Analysis of Individual Piles and Drilled Shafts");
    EXPECT_EQ(r[5], Blanks(16) + "Subjected to Lateral Loading Using the p-y Method");
    const int path_line = Find(r, "Path to file locations:");
    ASSERT_GT(path_line, 0);
    EXPECT_EQ(r[path_line + 1], input.parent_path().lexically_normal().generic_string() + "/");
    EXPECT_EQ(r[path_line + 4], "soft_clay_prescribed_deflection_si.dat");

    // Labelled values: "= " at column 56, the value in 12 columns with a decimal comma.
    EXPECT_EQ(From_56(r, " - Deflection tolerance for convergence"), "=   2,5400E-07 m");
    EXPECT_EQ(From_56(r, " - Maximum allowable deflection"), "=       2,5400 m");
    EXPECT_EQ(From_56(r, " - Printing Increment"), "= 5");
    EXPECT_EQ(From_56(r, "Total length of pile"), "=       15,000 m");
    EXPECT_EQ(From_56(r, "Depth of ground surface below top of pile"), "=       0,0000 m");
    EXPECT_EQ(From_56(r, "   Length of section"), "=    15,000000 m");
    EXPECT_EQ(From_56(r, "   Distance from top of pile to bottom of layer"), "=     4,000000 m");
    EXPECT_EQ(From_56(r, "   Effective unit weight at top of layer"), "=     8,000000 kN/m3");
    EXPECT_EQ(From_56(r, "   Undrained cohesion at bottom of layer"), "=    20,000000 kPa");
    EXPECT_EQ(From_56(r, "   Epsilon-50 at top of layer"), "=     0,020000");
    EXPECT_TRUE(Has(r, " - Output files use decimal commas to denote decimal symbols."));

    // Diameter table: 610 mm over the 15 m of the one section, in millimetres with two
    // decimals.
    const int table = Find(r, "               meters         millimeters ");
    ASSERT_GT(table, 0);
    EXPECT_EQ(r[table + 2], "  1" + Blanks(8) + "     0,000" + Blanks(5) + "       610,00");
    EXPECT_EQ(r[table + 3], "  2" + Blanks(8) + "    15,000" + Blanks(5) + "       610,00");
    EXPECT_EQ(r[table + 4], "");

    // Summary of two soft clay layers: columns 1 (cohesion) and 5 (epsilon-50) only.
    const int title = Find(r, "Summary of Input Soil Properties");
    ASSERT_GT(title, 0);
    EXPECT_EQ(r[title + 3],
              "Layer         Soil Type          Layer      Effective    Undrained       E50      ");
    EXPECT_EQ(r[title + 5],
              " Num.     (p-y Curve Type)         m          kN/m3         kPa          krm      ");
    EXPECT_EQ(r[title + 7], "  1" + Blanks(5) + "       Soft        " + Blanks(3) + "      0,00" +
                                Blanks(3) + "    8,0000" + Blanks(3) + "   15,0000" + Blanks(3) +
                                "   0,02000" + Blanks(3));
    EXPECT_EQ(r[title + 8], Blanks(8) + "       Clay        " + Blanks(3) + "    4,0000" +
                                Blanks(3) + "    8,0000" + Blanks(3) + "   20,0000" + Blanks(3) +
                                "   0,02000" + Blanks(3));
    EXPECT_EQ(r[title + 11], "");
}

TEST_F(ExampleEchoTest, MassiveRockLayerNamesItsRockAndStoresMi) {
    const auto r = Echo_File(std::filesystem::path(TARVO_TEST_DATA) / "echo_massive_rock.dat");

    const int rock = Find(r, "   The rock type is");
    ASSERT_GT(rock, 0);
    EXPECT_EQ(r[rock],
              "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32");
    EXPECT_EQ(r[rock - 1], "            in massive rock.");
    EXPECT_EQ(r[rock + 1], "");
    EXPECT_EQ(r[rock + 2], "");
    EXPECT_EQ(SoilProfile.Mi_HoekBrown(3), 32.0);
    EXPECT_EQ(SoilProfile.Mi_HoekBrown(4), 32.0);
    EXPECT_EQ(SoilProfile.Mi_HoekBrown(1), 0.0);
    EXPECT_EQ(SoilProfile.XLayerTop(2), 20.0);

    // Sand selects columns 2 and 7, massive rock 3, 8, 9 and 13 to 15, in column order.
    const int title = Find(r, "Summary of Input Soil Properties");
    ASSERT_GT(title, 0);
    EXPECT_EQ(r[title + 3], "Layer         Soil Type          Layer      Effective   "
                            " Angle of     Uniaxial                  Rock Mass    Geologic   "
                            "  Int. Rock   Hoek-Brown                ");
    const std::string dash = "    --       ";
    EXPECT_EQ(r[title + 9], "  2" + Blanks(5) + "      Massive      " + Blanks(3) + "   20.0000" +
                                Blanks(3) + "  140.0000" + Blanks(3) + dash + "     5000." +
                                Blanks(3) + dash + "Internally" + Blanks(3) + "   50.0000" +
                                Blanks(3) + "  2000000." + Blanks(3) + "   32.0000" + Blanks(3) +
                                "    0.2500" + Blanks(3));
    EXPECT_EQ(r[title + 10].substr(56 + 3 * 13, 13), " Computed    ");
}

} // namespace tarvo::test

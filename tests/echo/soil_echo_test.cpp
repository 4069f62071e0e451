// Soil and rock layering echo: layer blocks, write-backs (layer tops, Hoek-Brown mi), depth
// warnings, unit-weight plausibility and the summary table.
#include "echo/echo.h"
#include "echo_fixture.h"

namespace tarvo::test {

namespace {

// Soil type codes as stored in i_SoilTypeInLayer. The tests expect 1 to be echoed as soft clay and
// 6 as sand, while 18 gets no layer block at all.
constexpr int32_t kSoftClay = 1, kSand = 6, kLiqSand = 8, kPiedmont = 12, kMassRock = 13,
                  kFrozen = 18;

// Layers count from 1, and each has two property entries: 2i - 1 for its top and 2i for its
// bottom, so layer 3 owns entries 5 and 6. The tests use the same indices when they set friction
// angles, rock types and strengths directly.
void Layer(int32_t i, int32_t type, double top, double bottom, double uw_top, double uw_bottom) {
    auto& sp = SoilProfile;
    // The count only grows, so a second call for the same layer overwrites it and leaves the
    // number of layers as it was.
    sp.i_Number_of_Layers = std::max(sp.i_Number_of_Layers, i);
    sp.i_SoilTypeInLayer(i) = type;
    sp.XLayerTop(i) = top;
    sp.XLayerBottom(i) = bottom;
    sp.UnitWeight(2 * i - 1) = uw_top;
    sp.UnitWeight(2 * i) = uw_bottom;
}

} // namespace

// A layer without a block still takes part in the geometry: layer 3 gets its top from the bottom
// of the skipped layer 2, 20 instead of 99. The lowest bottom at 30 ft and a pile of 25 ft give
// the 5.000 ft in the depth line.
TEST_F(EchoTest, LayerTopsBecomeTheBottomsAboveAndUnknownCodesAreSkipped) {
    Layer(1, kSoftClay, 0.0, 10.0, 110, 110);
    Layer(2, kFrozen, 10.0, 20.0, 110, 110);
    Layer(3, kSand, 99.0, 30.0, 110, 110); // its given top is replaced by 20
    SoilProfile.FrictionAngle(5) = 30.0;
    Sections.rd_PileLength = 25.0;
    Echo_Soil_Layers();
    EXPECT_EQ(SoilProfile.XLayerTop(2), 10.0);
    EXPECT_EQ(SoilProfile.XLayerTop(3), 20.0);
    // The write-back goes one entry past the last layer: the bottom of layer 3 becomes the top of
    // entry 4.
    EXPECT_EQ(SoilProfile.XLayerTop(4), 30.0);
    const auto report = Report();
    EXPECT_EQ(report[0], std::string(80, '-'));
    EXPECT_EQ(report[1], std::string(23, ' ') + "Soil and Rock Layering Information");
    EXPECT_TRUE(Has(report, "Layer 1 is soft clay, p-y criteria by Matlock, 1970"));
    EXPECT_FALSE(Has(report, "Layer 2"));
    const int sand = Find(report, "Layer 3 is sand, p-y criteria by Reese et al., 1974");
    ASSERT_GT(sand, 0);
    EXPECT_EQ(report[sand + 2].substr(0, 44), "   Distance from top of pile to top of layer");
    EXPECT_EQ(report[sand + 2].substr(55), "=    20.000000 ft");
    EXPECT_EQ(report[sand + 6].substr(55), "=    30.000000 deg.");
    EXPECT_TRUE(
        Has(report, " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)"));
    EXPECT_TRUE(
        Has(report, "   NOTE: Default values for Epsilon-50 will be computed for this layer."));
}

TEST_F(EchoTest, FortyLayersWriteTheTopOfEntry41) {
    // With every layer in use the write-back still needs one more entry, so the array of tops must
    // be longer than kMaxLayers.
    for (int i = 1; i <= kMaxLayers; ++i) Layer(i, kSand, i - 1.0, i, 110, 110);
    Echo_Soil_Layers();
    EXPECT_EQ(SoilProfile.XLayerTop(41), 40.0);
}

TEST_F(EchoTest, LiquefiedSandDepthWarningCountsOnce) {
    struct Case {
        int32_t iunits;
        double bottom;
        bool warned;
        const char* last_line;
    };
    // With the ground at 2.0, the bottoms at 22 and 21 ft lie 20 and 19 ft below it and bracket
    // the US limit. Unit code 0 gives no warning even at 500. The last line differs because the
    // text is wrapped differently for each unit system.
    const Case cases[] = {
        {IUNITS_USCS, 22.0, true,
         "   information regarding limitations on the use of the liquefied sand criteria."},
        {IUNITS_USCS, 21.0, false, ""},
        {IUNITS_SI, 8.5, true, "   criteria."},
        {0, 500.0, false, ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ReportFile.open((dir_ / "report.out").string()));
        // The warning count is kept in Run, so without this reset a case that warns would leave
        // its count to the next one.
        tarvo::Run.reset();
        Use_Units(c.iunits);
        SoilProfile.rd_Ground_Depth = 2.0;
        Layer(1, kLiqSand, 2.0, c.bottom, 110, 110);
        Echo_Soil_Layers();
        const auto report = Report();
        EXPECT_EQ(Has(report, "recommended depth"), c.warned) << c.bottom;
        EXPECT_EQ(tarvo::Run.i_Warning_Count(354), c.warned ? 1 : 0) << c.bottom;
        if (c.warned) {
            EXPECT_TRUE(Has(report, c.last_line));
        }
    }
}

TEST_F(EchoTest, RockUnitWeightWarningNamesTheLayerOfTheMaximum) {
    Layer(1, kSand, 0.0, 10.0, 110, 115);
    Layer(2, kSoftClay, 10.0, 20.0, 90, 95);
    Layer(3, kMassRock, 20.0, 30.0, 160, 160);
    // Entry 5 is the top of layer 3. A massive-rock layer needs a valid rock type, or the error
    // code checked at the end would be 192 instead of 0.
    SoilProfile.i_RockType(5) = 35;
    Echo_Soil_Layers();
    std::vector<std::string> report, runtime;
    Close_Both(report, runtime);
    // Soil and rock are judged separately: the soils run from 90 to 115 pcf and raise nothing,
    // while the rock at 160 is over its limit of 150. Only the limit that is broken gets a line,
    // so no minimum is printed.
    EXPECT_EQ(Find(report, "effective unit weights of soil"), -1);
    const int at = Find(report, "**** Warning - Possible Input Data Error ****");
    ASSERT_GT(at, 0);
    EXPECT_EQ(report[at + 2],
              "Values entered for effective unit weight of rock were outside the limits of ");
    EXPECT_EQ(report[at + 3], "50 pcf to 150 pcf.");
    EXPECT_EQ(report[at + 5],
              "The maximum input value, in layer   3, for effective unit weight = 160.00 pcf");
    EXPECT_FALSE(Has(report, "The minimum input value"));
    // The runtime file has its own wording: it leaves out the line with the extreme value and
    // joins the limits with "or" where the report has "to".
    EXPECT_EQ(runtime, (std::vector<std::string>{
                           "", "**** Warning - Possible Input Data Error ****", "",
                           "Values entered for effective unit weight of rock were outside the "
                           "limits of ",
                           "50 pcf or 150 pcf.", "",
                           "This data may be erroneous. Please check your data.", ""}));
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
}

// The minimum of 15 occurs at the tops of layers 2 and 4, and layer 2 must be named. The search
// may replace its extreme only by a strictly smaller value; accepting an equal one would name
// layer 4.
TEST_F(EchoTest, EqualExtremesKeepTheEarlierLayer) {
    Layer(1, kSand, 0.0, 10.0, 100, 100);
    Layer(2, kSand, 10.0, 20.0, 15, 100);
    Layer(3, kSand, 20.0, 30.0, 100, 100);
    Layer(4, kSand, 30.0, 40.0, 15, 100);
    Echo_Soil_Layers();
    EXPECT_TRUE(Has(
        Report(), "The minimum input value, in layer   2, for effective unit weight = 15.00 pcf"));
}

TEST_F(EchoTest, RockTypeGivesHoekBrownConstant) {
    struct Case {
        int32_t code;
        double mi;
        const char* line;
    };
    // Codes 1 and 71 are the ends of the accepted range. The two user-defined cases both fit mi =
    // code - 39: 43 gives 4 and 71 gives 32.
    const Case cases[] = {
        {35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
        {1, 12,
         "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
        {39, 25, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25"},
        {43, 4,
         "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
        {71, 32,
         "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"}};
    Layer(1, kSand, 0.0, 5.0, 110, 110);
    Layer(2, kMassRock, 5.0, 30.0, 140, 140);
    for (const Case& c : cases) {
        ASSERT_TRUE(ReportFile.open((dir_ / "report.out").string()));
        // Cleared for each case, so that a constant left by the case before cannot satisfy the
        // checks.
        SoilProfile.Mi_HoekBrown.fill(0.0);
        SoilProfile.i_RockType(3) = c.code;
        Echo_Soil_Layers();
        // The rock type is given only at the top entry of layer 2, but the constant is written to
        // both of its entries, 3 and 4. The sand's entry stays at zero.
        EXPECT_EQ(SoilProfile.Mi_HoekBrown(3), c.mi) << c.code;
        EXPECT_EQ(SoilProfile.Mi_HoekBrown(4), c.mi) << c.code;
        EXPECT_EQ(SoilProfile.Mi_HoekBrown(1), 0.0);
        const auto report = Report();
        const int at = Find(report, "   The rock type is");
        ASSERT_GT(at, 0);
        EXPECT_EQ(report[at], c.line);
        EXPECT_EQ(report[at - 1], "            in massive rock.");
        EXPECT_EQ(report[at + 1], "");
        EXPECT_EQ(report[at + 2], "");
    }
}

TEST_F(EchoTest, UnknownRockTypeIsInputError92) {
    // The codes just outside the accepted range 1 to 71. Input error 92 appears in Run as 192.
    for (int32_t code : {0, 72}) {
        tarvo::Run.reset();
        Layer(1, kMassRock, 0.0, 30.0, 140, 140);
        SoilProfile.i_RockType(1) = code;
        // A constant already in place must not hide the bad code.
        SoilProfile.Mi_HoekBrown(1) = 7.0; // left from an earlier run
        Echo_Soil_Layers();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 192) << code;
    }
    EXPECT_TRUE(Has(Report(), "rock type code of massive-rock layer 1 is 72"));
}

TEST_F(EchoTest, UnknownPiedmontFieldTestIsInputError92) {
    // Codes 1 and 4 are accepted, and their neighbours 0 and 5 give the error.
    for (int32_t code : {0, 1, 4, 5}) {
        tarvo::Run.reset();
        Layer(1, kPiedmont, 0.0, 30.0, 110, 110);
        SoilProfile.i_FieldTestType(1) = code;
        Echo_Soil_Layers();
        EXPECT_EQ(tarvo::Run.i_Error_Code, code >= 1 && code <= 4 ? 0 : 192) << code;
    }
    EXPECT_TRUE(Has(Report(), "field test code of Piedmont layer 1 is 5"));
}

TEST_F(EchoTest, SummaryShowsOnlyTheColumnsOfThePresentCodes) {
    Layer(1, kSand, 0.0, 10.0, 110, 115);
    Layer(2, kSoftClay, 10.0, 20.0, 90, 95);
    auto& sp = SoilProfile;
    sp.FrictionAngle(1) = 30.0;
    sp.FrictionAngle(2) = 32.0;
    sp.SubgradeK_Top(1) = 25.0;
    sp.CohesionOrQu(3) = 500.0;
    sp.CohesionOrQu(4) = 600.0;
    Echo_Soil_Layers();
    const auto report = Report();
    const int title = Find(report, "Summary of Input Soil Properties");
    ASSERT_GT(title, 0);
    EXPECT_EQ(report[title], std::string(24, ' ') + "Summary of Input Soil Properties");
    EXPECT_EQ(report[title + 3], std::string("Layer         Soil Type          Layer      "
                                             "Effective   ") +
                                     " Undrained   " + " Angle of    " + "    E50      " +
                                     std::string(13, ' '));
    // The fixed columns take 56 characters (5 + 19 + 10 + 10, each followed by 3 blanks), and
    // every property column takes 13. Property column c, counted from 0, therefore starts at 56 +
    // 13c, which the substr calls below rely on.
    std::string rule = "-----   -------------------   ----------   ----------   ";
    for (int c = 0; c < 4; ++c) rule += "----------   ";
    EXPECT_EQ(report[title + 6], rule);
    // Each layer has two rows, top then bottom: layer 1 is at title + 7 and + 8, and layer 2
    // starts at title + 9.
    const std::string sand_top = report[title + 7];
    const std::string cells = sand_top.substr(56);
    // "--" marks a property the soil type does not use, while "default" marks one it uses but for
    // which no value was entered, such as the subgrade modulus at the sand's bottom and the clay's
    // E50.
    EXPECT_EQ(cells.substr(0, 13), "    --       ");
    EXPECT_EQ(cells.substr(13, 13), "   30.0000   ");
    EXPECT_EQ(cells.substr(26, 13), "    --       ");
    EXPECT_EQ(cells.substr(39, 13), "   25.0000   ");
    const std::string sand_bottom = report[title + 8].substr(56);
    EXPECT_EQ(sand_bottom.substr(39, 13), "  default    ");
    const std::string clay_top = report[title + 9].substr(56);
    EXPECT_EQ(clay_top.substr(0, 13), "  500.0000   ");
    EXPECT_EQ(clay_top.substr(13, 13), "    --       ");
    EXPECT_EQ(clay_top.substr(26, 13), "  default    ");
    EXPECT_EQ(report.back(), "");
}

TEST_F(EchoTest, MassiveRockSummaryShowsComputedModulus) {
    Layer(1, kMassRock, 0.0, 10.0, 140, 140);
    SoilProfile.i_RockType(1) = 35;
    Echo_Soil_Layers();
    const auto report = Report();
    const int title = Find(report, "Summary of Input Soil Properties");
    ASSERT_GT(title, 0);
    // Columns present: 3 (qu), 8 (rock mass modulus), 9 (GSI), 13-15: modulus is column 2.
    EXPECT_EQ(report[title + 7].substr(56 + 13, 13), "Internally   ");
    EXPECT_EQ(report[title + 8].substr(56 + 13, 13), " Computed    ");
    // The test enters only rock type 35, so the constant must be derived before the table is
    // printed.
    EXPECT_NE(report[title + 7].find("32.0000"), std::string::npos); // mi of granite
}

TEST_F(EchoTest, NarrowLayoutHasNoSummary) {
    Options.b_PrintNarrowReport = true;
    Layer(1, kSand, 0.0, 10.0, 110, 110);
    Echo_Soil_Layers();
    const auto report = Report();
    EXPECT_FALSE(Has(report, "Summary of Input Soil Properties"));
    EXPECT_EQ(report.back(), "");
    // Without the table the depth line is the last text of the report, third from the end, and the
    // final line is still empty.
    EXPECT_NE(report[report.size() - 3].find("below the pile tip"), std::string::npos);
}

} // namespace tarvo::test

// The keyword loop and the blocks it reads, checked field by field on a US customary and an
// SI input data file; the free-format value reads; the list of axial thrust levels; blocks read
// before the Units line, refused only while their values are in force.
#include <cmath>

#include "common/text.h"
#include "reader1_fixture.h"

namespace tarvo::test {
namespace {

constexpr double kPi = 3.141592653589793;

using InputReader = ReaderTest;

TEST_F(InputReader, ReadsUSCustomaryFileFieldByField) {
    Sections.Num_Sections = 1; // stands for a SECTIONS block: the thrust list is built
    const auto out = run_file(data_file("input_us_basic.dat"));
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);

    // Title: the empty second line is a title line of its own; lines are 256 characters.
    EXPECT_EQ(trim_right(Options.Title_Line(1)), "US customary test pile");
    EXPECT_EQ(Options.Title_Line(2), std::string(256, ' '));
    EXPECT_EQ(trim_right(Options.Title_Line(5)), "Fifth title line");

    // Options.
    const auto& o = Options;
    EXPECT_EQ(o.IUNITS, IUNITS_USCS);
    EXPECT_FALSE(o.b_UseLRFD);
    EXPECT_TRUE(o.b_UseLayeringCorrection);
    EXPECT_EQ(o.i_Analysis_Type, Constants.i_Analysis_Type_Full);
    EXPECT_TRUE(o.b_Loading_CYCLIC);
    EXPECT_EQ(o.rd_Number_of_Cycles, 100.0);
    EXPECT_TRUE(o.b_UsePYModifiers);
    EXPECT_TRUE(o.b_UseTipShear);
    EXPECT_FALSE(o.b_UseDistributedLoading_ONE); // ALL after ONE leaves only ALL
    EXPECT_TRUE(o.b_UseDistributedLoading_ALL);
    EXPECT_TRUE(o.b_ComputeKmatrix && o.b_ComputePushover && o.b_ComputePileBuckling);
    EXPECT_EQ(o.Num_Pile_Increments, 100);
    EXPECT_EQ(o.i_IterationsLimit, 100);
    EXPECT_EQ(o.rd_MaxDeflectionLimit, 100.0);
    EXPECT_EQ(o.rd_ConvergenceTolerance, 1.0e-5);
    EXPECT_EQ(o.i_PrintPYCurves, 1);
    EXPECT_TRUE(o.b_PrintPYCurves);
    EXPECT_FALSE(o.b_PrintSummaryOnly);
    EXPECT_TRUE(o.b_PrintSummaryOnly_NO);
    EXPECT_EQ(o.i_Print_Increment, 5);
    EXPECT_TRUE(o.b_PrintNarrowReport);
    EXPECT_TRUE(o.b_ComputeInteraction);
    EXPECT_EQ(o.i_Interaction_Code, 2);
    EXPECT_TRUE(o.b_UseOpppositeDirectionLoadforBatterandSoilMovement);

    // Thrust rows sorted in place; the list in kips without duplicates, even with
    // ComputeInteraction YES.
    ASSERT_EQ(Loading.Num_Loads, 4);
    const double rows[] = {100, 100, 200, 300};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Loading.PileHeadLoading(i).rd_AxialThrustForce, rows[i - 1]);
    ASSERT_EQ(SectionTables.Num_AxialThrusts, 3);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(1), 0.1);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(2), 0.2);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(3), 0.3);
    EXPECT_EQ(SectionTables.AxialThrust(4), 0.0);

    // Soil: sand, soft clay with its row split over two lines after a blank line, user p-y.
    const auto& s = SoilProfile;
    ASSERT_EQ(s.i_Number_of_Layers, 3);
    EXPECT_EQ(s.Num_Soil_Points, 6);
    EXPECT_EQ(s.Num_UnitWeight_Points, 6);
    EXPECT_EQ(s.rd_Ground_Depth, 0.0);
    EXPECT_EQ(s.i_SoilTypeInLayer(1), 6);
    EXPECT_EQ(s.UnitWeight(1), 120.0);
    EXPECT_EQ(s.UnitWeight(2), 125.0);
    EXPECT_EQ(s.FrictionAngle(1), 30.0);
    EXPECT_EQ(s.FrictionAngle(2), 32.0);
    EXPECT_EQ(s.SubgradeK_Top(1), 0.0);
    EXPECT_EQ(s.XSoilPoint(2), 10.0);
    EXPECT_EQ(s.i_SoilTypeInLayer(2), 1);
    EXPECT_EQ(s.XLayerTop(2), 10.0);
    EXPECT_EQ(s.XLayerBottom(2), 20.0);
    EXPECT_EQ(s.UnitWeight(3), 110.0);
    EXPECT_EQ(s.CohesionOrQu(3), 500.0);
    EXPECT_EQ(s.Epsilon50(3), 0.01);
    EXPECT_EQ(s.CohesionOrQu(4), 600.0);
    EXPECT_EQ(s.Epsilon50(4), 0.02);
    EXPECT_EQ(s.XUnitWeight(3), 10.0);
    EXPECT_EQ(s.i_SoilTypeInLayer(3), 17);
    EXPECT_EQ(s.UnitWeight(5), 118.0);
    EXPECT_EQ(s.UnitWeight(6), 119.0);
    EXPECT_EQ(s.XUserPYCurve(5), 20.0);
    EXPECT_EQ(s.XUserPYCurve(6), 40.0);
    ASSERT_EQ(s.Num_UserPY_Points(5), 3);
    ASSERT_EQ(s.Num_UserPY_Points(6), 2);
    EXPECT_EQ(s.y_UserPY(5, 3), 1.0);
    EXPECT_EQ(s.p_UserPY(5, 3), 150.0);
    EXPECT_EQ(s.y_UserPY(6, 2), 2.0);
    EXPECT_EQ(s.p_UserPY(6, 2), 300.0);

    EXPECT_EQ(TipShear.Num_Tip_Shear_Points, 2);
    EXPECT_EQ(TipShear.Tip_Shear_Deflection(2), 0.5);
    EXPECT_EQ(TipShear.Tip_Shear_Force(2), 1000.0);

    EXPECT_DOUBLE_EQ(BatterSlope.GroundSlopeAngle, 15.0 * kPi / 180.0);
    EXPECT_DOUBLE_EQ(BatterSlope.PileBatterAngle, 10.0 * kPi / 180.0);
    EXPECT_NEAR(BatterSlope.EffectiveSlopeAngle, 5.0 * kPi / 180.0, 1e-15);

    ASSERT_EQ(PYModifierTable.Num_PYModifier_Points, 2);
    EXPECT_EQ(PYModifierTable.XPYModifier(2), 20.0);
    EXPECT_EQ(PYModifierTable.PMultiplier(1), 0.8);
    EXPECT_EQ(PYModifierTable.YMultiplier(1), 1.0);

    // Depths 10, 5, 5.0000005, 20: three records at 5, 10 and 20.
    ASSERT_EQ(PYOutput.Num_PY_Output_Depths, 3);
    EXPECT_EQ(PYOutput.PYOutputRequest(1).rd_PYOutput_Depth, 5.0);
    EXPECT_EQ(PYOutput.PYOutputRequest(2).rd_PYOutput_Depth, 10.0);
    EXPECT_EQ(PYOutput.PYOutputRequest(3).rd_PYOutput_Depth, 20.0);
    EXPECT_EQ(PYOutput.PYOutputRequest(1).Num_PYOutput_Points, 0);

    const auto& k = FoundationStiffnessControl;
    EXPECT_EQ(k.i_Kmatrix_Method, 2);
    EXPECT_EQ(k.Num_Kmatrix_Points, 20);
    EXPECT_EQ(k.i_Kmatrix_Distribution, 1);
    EXPECT_EQ(k.rd_Kmatrix_Max_Deflection, 0.5);
    EXPECT_EQ(k.rd_Kmatrix_Max_Rotation, 0.01);

    const auto& p = PushoverControl;
    EXPECT_EQ(p.i_Pushover_HeadCondition, 1);
    EXPECT_EQ(p.i_Pushover_Distribution, 2);
    EXPECT_EQ(p.Num_Pushover_Points, 3);
    EXPECT_EQ(p.rd_Pushover_Deflection(3), 0.4);
    EXPECT_EQ(p.rd_Pushover_AxialThrust, 50000.0);

    const auto& b = BucklingControl;
    EXPECT_EQ(b.i_Buckling_HeadCondition, 0);
    EXPECT_EQ(b.Num_Buckling_Loads, 10);
    EXPECT_EQ(b.rd_Buckling_Shear, 1000.0);
    EXPECT_EQ(b.rd_Buckling_Moment, 2000.0);
    EXPECT_EQ(b.rd_Buckling_Slope, 0.001);
    EXPECT_EQ(b.rd_Buckling_RotStiffness, 3000.0);
    EXPECT_EQ(b.rd_Buckling_MaxCompression, 400000.0);

    // Progress lines, in the order of the blocks.
    ASSERT_GE(out.runtime.size(), 3u);
    EXPECT_EQ(out.runtime[0], "Input of data begun");
    EXPECT_EQ(out.runtime[1], "");
    EXPECT_EQ(out.runtime[2], "Reading title data");
    EXPECT_GE(find_block(out.runtime, {"Reading axial thrust force data for EI-only computations",
                                       "Reading soil layering data", "Reading tip shear data",
                                       "Reading pile batter and ground slope angles",
                                       "Reading p-y multiplier data",
                                       "Reading p-y output depths and optional y-values data"}),
              0);
    EXPECT_TRUE(out.report.empty());
}

TEST_F(InputReader, ReadsSIFileFieldByField) {
    // Values of an earlier run at the points of the frozen-soil layer must not survive.
    SoilProfile.CohesionOrQu(5) = 999.0;
    SoilProfile.UnitWeight(6) = 999.0;
    Sections.Num_Sections = 2;
    run_file(data_file("input_si_basic.dat"));
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);

    EXPECT_EQ(Options.IUNITS, IUNITS_SI);
    EXPECT_FALSE(Options.b_Loading_CYCLIC);
    EXPECT_TRUE(Options.b_PrintSummaryOnly);
    EXPECT_FALSE(Options.b_PrintSummaryOnly_NO);
    EXPECT_EQ(Options.Num_Pile_Increments, 40);
    EXPECT_EQ(Options.i_IterationsLimit, 1000);

    // AXIAL THRUST LOADING mode 0: three ignored lines; SI thrusts stay in kN.
    EXPECT_EQ(Loading.i_AxialThrust_Mode, 0);
    ASSERT_EQ(Loading.Num_Loads, 3);
    EXPECT_EQ(Loading.PileHeadLoading(1).rd_AxialThrustForce, -50.0);
    EXPECT_EQ(Loading.PileHeadLoading(3).rd_AxialThrustForce, 250.0);
    ASSERT_EQ(SectionTables.Num_AxialThrusts, 3);
    EXPECT_EQ(SectionTables.AxialThrust(1), -50.0);
    EXPECT_EQ(SectionTables.AxialThrust(2), 100.0);
    EXPECT_EQ(SectionTables.AxialThrust(3), 250.0);

    const auto& s = SoilProfile;
    ASSERT_EQ(s.i_Number_of_Layers, 4);
    EXPECT_EQ(s.Num_Soil_Points, 8);
    // Piedmont: test type second, all four test values on both lines.
    EXPECT_EQ(s.i_FieldTestType(1), 1);
    EXPECT_EQ(s.SPT_N(1), 10.0);
    EXPECT_EQ(s.i_FieldTestType(2), 2);
    EXPECT_EQ(s.SPT_N(2), 12.0);
    EXPECT_EQ(s.ConeTipQc(2), 1500.0);
    EXPECT_EQ(s.UnitWeight(2), 18.5);
    // MassRock: the bottom line's rock type and GSI replaced by the top line's.
    EXPECT_EQ(s.QuMassiveRock(3), 20000.0);
    EXPECT_EQ(s.QuMassiveRock(4), 21000.0);
    EXPECT_EQ(s.i_RockType(3), 3);
    EXPECT_EQ(s.i_RockType(4), 3);
    EXPECT_EQ(s.GSI(4), 50.0);
    EXPECT_EQ(s.PoissonRatio(4), 0.26);
    EXPECT_EQ(s.IntactRockModulus(4), 1.1e6);
    // Frozen soil: its layer line only, two points, nothing left of the earlier values.
    EXPECT_EQ(s.i_SoilTypeInLayer(3), 18);
    EXPECT_EQ(s.XSoilPoint(5), 6.0);
    EXPECT_EQ(s.XSoilPoint(6), 8.0);
    EXPECT_EQ(s.CohesionOrQu(5), 0.0);
    EXPECT_EQ(s.UnitWeight(6), 0.0);
    // Weak rock: Eir in the per-layer modulus columns.
    EXPECT_EQ(s.i_SoilTypeInLayer(4), 10);
    EXPECT_EQ(s.CohesionOrQu(7), 3000.0);
    EXPECT_EQ(s.SubgradeK_Top(4), 50000.0);
    EXPECT_EQ(s.SubgradeK_Bottom(4), 60000.0);
    EXPECT_EQ(s.RQD(8), 45.0);
    EXPECT_EQ(s.k_rm(8), 0.0005);

    ASSERT_EQ(PYModifierTable.Num_PYModifier_Points, 1);
    EXPECT_EQ(PYModifierTable.PMultiplier(1), 0.7);

    // LRFD: resistance factors of 0 or less replaced by 0.75; names read whole.
    const auto& l = Loading;
    ASSERT_EQ(l.Num_LRFD_Combinations, 2);
    EXPECT_EQ(l.LRFD_Load_Factor(1, 1), 1.25);
    EXPECT_EQ(l.LRFD_Load_Factor(2, 1), 1.75);
    EXPECT_EQ(l.LRFD_RF_Moment(1), 0.75);
    EXPECT_EQ(l.LRFD_RF_Shear(1), 0.75);
    EXPECT_EQ(l.LRFD_RF_Moment(2), 0.9);
    EXPECT_EQ(l.LRFD_RF_Shear(2), 0.85);
    EXPECT_EQ(trim_right(l.LRFD_Combination_Name(1)), "Strength I");
    EXPECT_EQ(trim_right(l.LRFD_Combination_Name(2)), "Service I");

    // FOUNDATION STIFFNESS method 0: three lines.
    EXPECT_EQ(FoundationStiffnessControl.Num_Kmatrix_Points, 15);
    EXPECT_EQ(FoundationStiffnessControl.i_Kmatrix_Distribution, 1);
}

TEST(InputValueReads, ParseItemsByType) {
    struct Case {
        const char* item;
        bool integer_ok;
        int32_t integer;
        bool real_ok;
        double real;
    };
    const Case cases[] = {
        {"42", true, 42, true, 42.0},        {"+7", true, 7, true, 7.0},
        {"-3", true, -3, true, -3.0},        {"2.5", false, 0, true, 2.5},
        {"5.", false, 0, true, 5.0},         {".5", false, 0, true, 0.5},
        {"1.0E-5", false, 0, true, 1e-5},    {"1.5D3", false, 0, true, 1500.0},
        {"ten", false, 0, false, 0.0},       {"nan", false, 0, false, 0.0},
        {"inf", false, 0, false, 0.0},       {"1e999", false, 0, false, 0.0},
        {"3000000000", false, 0, true, 3e9}, {"1,", false, 0, false, 0.0},
    };
    for (const Case& c : cases) {
        int32_t i = 0;
        double r = 0.0;
        EXPECT_EQ(Parse_Integer(c.item, i), c.integer_ok) << c.item;
        if (c.integer_ok) {
            EXPECT_EQ(i, c.integer) << c.item;
        }
        EXPECT_EQ(Parse_Real(c.item, r), c.real_ok) << c.item;
        if (c.real_ok) {
            EXPECT_DOUBLE_EQ(r, c.real) << c.item;
        }
    }
}

// A minimal file: options, the given thrust block and "END".
std::string Thrust_File(const std::string& options, const std::string& thrust_block) {
    return "TARVOP10\nOPTIONS\n" + options +
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10\n"
           "ConvergenceTolerance\n1e-5\nEND OPTIONS\n" +
           thrust_block + "END\n";
}

TEST_F(InputReader, ThrustListForEachAnalysisKind) {
    struct Case {
        const char* what;
        std::string options;
        std::string block;
        int32_t sections;
        std::vector<double> expected; // empty: the list is left as it was
    };
    const std::string two = "2\n1 0.5\n2 -0.2\n";
    const Case cases[] = {
        {"EI only, mode 1: ratios as read",
         "Units USCS\nComputeEIOnly YES\n",
         "AXIAL THRUST LOADING\n1\n" + two,
         1,
         {-0.2, 0.5}},
        {"EI only, mode 2: forces in kips",
         "Units USCS\nComputeEIOnly YES\n",
         "AXIAL THRUST LOADING\n2\n" + two.substr(0, 2) + "0\n0\n0\n" + two.substr(2),
         1,
         {-0.0002, 0.0005}},
        {"full analysis, US: pounds to kips",
         "Units USCS\nComputeEIOnly NO\n",
         "LOADING\n2\n1 1 10 0 0 0\n2 1 20 0 0 0\nAXIAL THRUST LOADS\n" + two,
         1,
         {-0.0002, 0.0005}},
        {"LRFD run: no list", "Units USCS\nUseLRFD YES\n", "AXIAL THRUST LOADS\n" + two, 1, {}},
        {"no sections: no list",
         "Units USCS\n",
         "LOADING\n2\n1 1 10 0 0 0\n2 1 20 0 0 0\nAXIAL THRUST LOADS\n" + two,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Sections.Num_Sections = c.sections;
        SectionTables.AxialThrust(1) = 77.0; // stands for a list of an earlier run
        SectionTables.Num_AxialThrusts = 1;
        run_text(Thrust_File(c.options, c.block));
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << c.what;
        if (c.expected.empty()) {
            EXPECT_EQ(SectionTables.Num_AxialThrusts, 1) << c.what;
            // The thrust block itself clears the levels; only the rebuild is skipped.
            EXPECT_EQ(SectionTables.AxialThrust(1), 0.0) << c.what;
            continue;
        }
        ASSERT_EQ(SectionTables.Num_AxialThrusts, static_cast<int32_t>(c.expected.size()))
            << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(static_cast<long>(i + 1)), c.expected[i])
                << c.what;
        TearDown();
    }
}

TEST_F(InputReader, ThrustCountBelowOneKeepsRowOne) {
    Sections.Num_Sections = 1;
    run_text(Thrust_File("Units USCS\n", "LOADING\n1\n1 1 10 0 5000 0\nAXIAL THRUST LOADS\n0\n"));
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Loading.Num_Loads, 1);
    ASSERT_EQ(SectionTables.Num_AxialThrusts, 1);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(1), 5.0);
}

TEST_F(InputReader, ThrustBlockSortsOnlyTheThrustColumn) {
    // LOADING keeps its rows in their order; the list is sorted and thinned all the same.
    const std::string loading = "LOADING\n4\n1 1 10 0 300 0\n2 2 20 0 100 0\n3 3 30 0 200 0\n"
                                "4 4 40 0 100 0\n";
    Sections.Num_Sections = 1;
    run_text(Thrust_File("Units USCS\n", loading));
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const double as_read[] = {300, 100, 200, 100};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Loading.PileHeadLoading(i).rd_AxialThrustForce, as_read[i - 1]);
    ASSERT_EQ(SectionTables.Num_AxialThrusts, 3);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(1), 0.1);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(3), 0.3);

    // A thrust block after it sorts the thrust column in place; the load types and the
    // conditions of the rows stay where LOADING put them.
    SetUp();
    Sections.Num_Sections = 1;
    run_text(Thrust_File("Units USCS\n",
                         loading + "AXIAL THRUST LOADS\n4\n1 300\n2 100\n3 200\n4 100\n"));
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const double sorted[] = {100, 100, 200, 300};
    for (int i = 1; i <= 4; ++i) {
        const PileHeadLoadingRow& row = Loading.PileHeadLoading(i);
        EXPECT_EQ(row.rd_AxialThrustForce, sorted[i - 1]) << "row " << i;
        EXPECT_EQ(row.i_LoadType, i) << "row " << i;
        EXPECT_EQ(row.rd_LoadCondition1, 10.0 * i) << "row " << i;
    }
}

TEST_F(InputReader, UserCurvePointCountOverCapacityIsNotStored) {
    // A count above the 50 points of a curve must not stay in the profile, where a later run
    // without a SOIL LAYERS block would index the curve with it.
    run_text("TARVOP10\nSOIL LAYERS\n1\n17 0.0 10.0\n110 51\nEND\n");
    EXPECT_EQ(tarvo::Run.i_Error_Code, 190);
    EXPECT_EQ(SoilProfile.Num_UserPY_Points(1), 0);
}

// A block whose values the unit system converts as they are read (SI section dimensions and
// soil movements in millimetres, US customary distributed-load depths in feet) is refused after
// END when it was read before the Units line, or under the other Units line than the one in
// force at END, and its values are still those the run uses; a later block read under the
// final Units line replaces them, and the run goes on.
TEST_F(InputReader, ABlockReadBeforeTheUnitsLineIsRefusedOnlyWhileItIsInForce) {
    const std::string options = "OPTIONS\nComputeEIOnly YES\nUseDistributedLoading ONE\n"
                                "UseSoilMovement ONE\nEND OPTIONS\n";
    const std::string si = "OPTIONS\nUnits SI\nEND OPTIONS\n";
    const std::string us = "OPTIONS\nUnits USCS\nEND OPTIONS\n";
    const auto pipe = [](const std::string& diameter) {
        return "SECTIONS\n1\n1\n4\n12.0\n0\n" + diameter + "\n12.7\n248000\n200000000\n";
    };
    // One load case and the distributed load reaching to `depth`.
    const auto loading = [](const std::string& depth) {
        return "LOADING\n1\n1 1 10.0 0 0 0\n2\n1 0.0 5.0\n2 " + depth + " 5.0\n";
    };
    const auto movements = [](const std::string& top) {
        return "SOIL MOVEMENTS\n2\n1 0.0 " + top + "\n2 10.0 0.0\n";
    };
    // Soil movements for each of `cases` load cases (LOADING of as many cases first).
    const auto per_case = [](int cases) {
        std::string text =
            "OPTIONS\nUseSoilMovement ALL\nEND OPTIONS\nLOADING\n" + std::to_string(cases) + "\n";
        for (int k = 1; k <= cases; ++k) text += std::to_string(k) + " 1 10.0 0 0 0\n";
        text += "2\n1 0.0 0.0\n2 1.0 5.0\n"; // the profile of "ONE" still on
        text += "SOIL MOVEMENTS\n";
        for (int k = 1; k <= cases; ++k) text += "2\n1 0.0 25.0\n2 10.0 0.0\n";
        return text;
    };
    struct Case {
        const char* what;
        std::string blocks;
        const char* refused; // the block the message names; empty: read without an error
        double (*in_force)();
        double expected;
        const char* read_under = nullptr; // the Units line it was read under; none: missing
    };
    const Case cases[] = {
        {"SECTIONS before Units SI", options + pipe("609.6") + si, "SECTIONS", nullptr, 0.0},
        {"SECTIONS before Units SI, replaced after it",
         options + pipe("609.6") + si + pipe("914.4"), "",
         [] { return Sections.PileSections(1).rd_Diameter; }, 0.9144},
        {"SOIL MOVEMENTS before Units SI", options + movements("25.0") + si, "SOIL MOVEMENTS",
         nullptr, 0.0},
        {"SOIL MOVEMENTS before Units SI, replaced after it",
         options + movements("25.0") + si + movements("50.0"), "",
         [] { return Loading.SoilMovement(1, 0); }, 0.05},
        {"distributed loads before Units USCS", options + loading("10.0") + us, "LOADING", nullptr,
         0.0},
        {"distributed loads before Units USCS, replaced after it",
         options + loading("10.0") + us + loading("20.0"), "",
         [] { return Loading.rd_DistLoadDepth(2, 0); }, 240.0},
        // Profile by profile: two cases' movements read before Units SI, then one case and its
        // profile after it; the second profile is no longer any case's, until a LOADING block
        // of two cases makes it that of case 2 again.
        {"soil movements of case 2 left over, and no case 2",
         options + per_case(2) + si + per_case(1), "", [] { return Loading.SoilMovement(1, 1); },
         0.025},
        {"soil movements of case 2 left over, for a case 2",
         options + per_case(2) + si + per_case(1) +
             "LOADING\n2\n1 1 10.0 0 0 0\n2 1 5.0 0 0 0\n"
             "2\n1 0.0 0.0\n2 1.0 5.0\n",
         "SOIL MOVEMENTS", nullptr, 0.0},
        // The profile of "ONE" read before Units SI is no run's once the file asks for one
        // profile per case after it.
        {"soil movements of ONE before Units SI, then one per case",
         options + movements("25.0") + si + per_case(1), "",
         [] { return Loading.SoilMovement(1, 1); }, 0.025},
        // Read under one Units line that a later one replaced, either way; read again under
        // the last one; the same Units line twice.
        {"SECTIONS under Units USCS, then Units SI", options + us + pipe("609.6") + si, "SECTIONS",
         nullptr, 0.0, "Units USCS"},
        {"SECTIONS under Units SI, then Units USCS", options + si + pipe("609.6") + us, "SECTIONS",
         nullptr, 0.0, "Units SI"},
        {"SECTIONS under Units USCS, then Units SI, read again",
         options + us + pipe("609.6") + si + pipe("914.4"), "",
         [] { return Sections.PileSections(1).rd_Diameter; }, 0.9144},
        {"SECTIONS between two Units USCS lines", options + us + pipe("609.6") + us, "",
         [] { return Sections.PileSections(1).rd_Diameter; }, 609.6},
        {"SECTIONS under Units USCS, then Units SI and Units USCS again",
         options + us + pipe("609.6") + si + us, "",
         [] { return Sections.PileSections(1).rd_Diameter; }, 609.6},
        {"SOIL MOVEMENTS under Units USCS, then Units SI", options + us + movements("1.0") + si,
         "SOIL MOVEMENTS", nullptr, 0.0, "Units USCS"},
        {"SOIL MOVEMENTS under Units SI, then Units USCS", options + si + movements("25.0") + us,
         "SOIL MOVEMENTS", nullptr, 0.0, "Units SI"},
        {"SOIL MOVEMENTS under Units SI, then Units USCS, read again",
         options + si + movements("25.0") + us + movements("1.0"), "",
         [] { return Loading.SoilMovement(1, 0); }, 1.0},
        {"distributed loads under Units USCS, then Units SI", options + us + loading("10.0") + si,
         "LOADING", nullptr, 0.0, "Units USCS"},
        {"distributed loads under Units SI, then Units USCS", options + si + loading("3.0") + us,
         "LOADING", nullptr, 0.0, "Units SI"},
        {"distributed loads under Units SI, then Units USCS, read again",
         options + si + loading("3.0") + us + loading("10.0"), "",
         [] { return Loading.rd_DistLoadDepth(2, 0); }, 120.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const auto out = run_text("TARVOP10\n" + c.blocks + "END\n");
        if (std::string(c.refused).empty()) {
            EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
            EXPECT_TRUE(out.report.empty());
            EXPECT_DOUBLE_EQ(c.in_force(), c.expected);
        } else if (c.read_under == nullptr) {
            EXPECT_EQ(tarvo::Run.i_Error_Code, 192);
            EXPECT_GE(find_block(out.report, {"Problem:  The unit system is missing: no line "
                                              "\"Units USCS\" or \"Units SI\" was read",
                                              "          before the " + std::string(c.refused) +
                                                  " block, whose values are read by the unit "
                                                  "system."}),
                      0);
        } else {
            const std::string in_force =
                std::string(c.read_under) == "Units SI" ? "Units USCS" : "Units SI";
            EXPECT_EQ(tarvo::Run.i_Error_Code, 192);
            EXPECT_GE(
                find_block(out.report,
                           {"**** Input Data Error No. 92 ****", "",
                            "Problem:  The " + std::string(c.refused) + " block was read under \"" +
                                c.read_under + "\", which the line",
                            "          \"" + in_force +
                                "\" replaced: its values are read by the unit system "
                                "in force.",
                            "Solution: Name one unit system in the OPTIONS block, ahead of "
                            "the other blocks."}),
                0)
                << testing::PrintToString(out.report);
        }
        TearDown();
    }
}

} // namespace
} // namespace tarvo::test

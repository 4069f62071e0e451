// LOADING, LRFD LOADS and SOIL MOVEMENTS readers, and the conversion of US customary input.
#include "input/reader2_fixture.h"

namespace tarvo::test {
namespace {

// Used for values that go through a division by 1000. Values that are stored as read or multiplied
// by 12 come out exact here and are compared with EXPECT_EQ.
constexpr double kTol = 1e-12;

using LoadingReaderTest = Reader2Test;

// The trailing END line is a probe: next_line returns it only if the reader took exactly the lines
// of its block, neither one too few nor one too many.
TEST_F(LoadingReaderTest, CasesAndOneDistributedLoadProfileInFeet) {
    Options.IUNITS = IUNITS_USCS;
    // One profile serves all load cases and is stored under index 0; profiles per case use the
    // case number as index.
    Options.b_UseDistributedLoading_ONE = true;
    // Three load cases come first, then the point count 2 and the two points, written as number,
    // depth and load.
    open_text("3\n1 1 10000 0 5000 1\n2 2 10000 0.0 0 0\n3 4 0.5 25000 0 2\n2\n1 0 5\n"
              "2 10 7\nEND\n");
    Read_Pile_Head_Loading();
    // The report is printed on failure, since it holds the reader's message; the checks below
    // would mean little after an error.
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
    EXPECT_EQ(next_line(), "END");
    EXPECT_EQ(Loading.Num_Loads, 3);
    const PileHeadLoadingRow& r1 = Loading.PileHeadLoading(1);
    EXPECT_EQ(r1.i_LoadType, 1);
    EXPECT_EQ(r1.rd_LoadCondition1, 10000);
    EXPECT_EQ(r1.rd_AxialThrustForce, 5000);
    // The length-study item 1 asks for no study; 0 and 2 ask for one.
    EXPECT_FALSE(r1.b_ComputeTopYvsLength);
    EXPECT_TRUE(Loading.PileHeadLoading(2).b_ComputeTopYvsLength);
    EXPECT_TRUE(Loading.PileHeadLoading(3).b_ComputeTopYvsLength);
    EXPECT_EQ(Loading.PileHeadLoading(3).rd_LoadCondition2, 25000);
    EXPECT_EQ(Loading.Num_DistLoadPoints(0), 2);
    // 10 ft times 12 gives 120 in. The load of 7 beside it is kept as read, so the reader converts
    // the depth alone.
    EXPECT_EQ(Loading.rd_DistLoadDepth(2, 0), 120.0) << "feet to inches";
    EXPECT_EQ(Loading.rd_DistLoad(2, 0), 7.0);
    EXPECT_NE(runtime().find("Reading pile head loading data"), std::string::npos);
}

TEST_F(LoadingReaderTest, ProfilePerCaseAndEmptyProfiles) {
    Options.IUNITS = IUNITS_SI;
    Options.b_UseDistributedLoading_ALL = true;
    // Planted in profile 2, whose count in the input is 0. The reader has to clear it, or a later
    // step could pick up a depth from an earlier run.
    Loading.rd_DistLoadDepth(1, 2) = 9;
    // Both load cases come before the profiles: two points for case 1, then a bare 0 for case 2
    // with no point lines behind it.
    open_text("2\n1 1 10 0 0 0\n2 1 20 0 0 0\n2\n1 0 1\n2 3 2\n0\nEND\n");
    Read_Pile_Head_Loading();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
    EXPECT_EQ(next_line(), "END");
    EXPECT_EQ(Loading.rd_DistLoadDepth(2, 1), 3.0) << "SI depths as read";
    EXPECT_EQ(Loading.Num_DistLoadPoints(2), 0);
    EXPECT_EQ(Loading.rd_DistLoadDepth(1, 2), 0.0);

    // "ONE" with no point clears every profile.
    Options.b_UseDistributedLoading_ALL = false;
    Options.b_UseDistributedLoading_ONE = true;
    // The first read left a depth of 3.0 in profile 1. This second read, in the same data areas,
    // has to wipe it although it concerns profile 0.
    open_text("1\n1 1 10 0 0 0\n0\nEND\n");
    Read_Pile_Head_Loading();
    EXPECT_EQ(next_line(), "END");
    EXPECT_EQ(Loading.rd_DistLoadDepth(2, 1), 0.0);
}

TEST_F(LoadingReaderTest, LRFDLoadsWithDistributedLoadsAsRead) {
    // The points follow directly behind the load they belong to, and the sixth item of the load
    // line is their count. In the LOADING block, by contrast, the profiles come after the last
    // case.
    open_text("2\n1 1 1000 2000 3000 0\n2 13 10 20 30 2\n1 0 5\n2 120 6\nEND\n");
    Read_LRFD_Loads();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
    EXPECT_EQ(next_line(), "END");
    EXPECT_EQ(Loading.Num_LRFD_Loads, 2);
    EXPECT_EQ(Loading.i_LRFD_Load_Type(2), 13);
    EXPECT_EQ(Loading.LRFD_Load_Moment(1), 2000);
    EXPECT_EQ(Loading.Num_LRFD_Dist_Points(2), 2);
    EXPECT_EQ(Loading.LRFD_Dist_Depth(2, 2), 120.0) << "no factor 12";
    EXPECT_EQ(Loading.LRFD_Dist_Load(2, 2), 6.0);
}

TEST_F(LoadingReaderTest, SoilMovementsInMillimetresBecomeMetres) {
    Options.IUNITS = IUNITS_SI;
    Options.b_UseSoilMovement_ONE = true;
    // With both options on, the reader takes the shared profile 0 first and then one profile for
    // each load case.
    Options.b_UseSoilMovement_ALL = true;
    // Stands in for the loading reader, which runs earlier and sets the number of profiles to
    // expect.
    Loading.Num_Loads = 1;
    open_text("2\n1 0 25\n2 5 0\n2\n1 0 10\n2 3 5\nEND\n");
    Read_Soil_Movements();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
    EXPECT_EQ(next_line(), "END");
    // 25 mm divided by 1000 gives 0.025 m, while the depth of 3 is already in metres and stays.
    EXPECT_NEAR(Loading.SoilMovement(1, 0), 0.025, kTol);
    EXPECT_NEAR(Loading.SoilMovement(2, 1), 0.005, kTol);
    EXPECT_EQ(Loading.XSoilMovement(2, 1), 3.0);

    // US customary movements stay in inches; nothing is read with the options off.
    Options.IUNITS = IUNITS_USCS;
    // Leaves the shared profile as the only one, so the reader must not look for a second count
    // before END.
    Options.b_UseSoilMovement_ALL = false;
    open_text("2\n1 0 1.0\n2 5 0\nEND\n");
    Read_Soil_Movements();
    EXPECT_EQ(Loading.SoilMovement(1, 0), 1.0);
    Options.b_UseSoilMovement_ONE = false;
    // If the reader took any line with both options off, END would be gone.
    open_text("END\n");
    Read_Soil_Movements();
    EXPECT_EQ(next_line(), "END");
}

using ConversionTest = Reader2Test;

// Guards against a double conversion: a second pass would turn 10 ft into 120 and then 1440.
TEST_F(ConversionTest, USCustomaryInputIsConvertedOncePerRun) {
    Options.IUNITS = IUNITS_USCS;
    Options.b_Units_Converted = false;
    // Strengths are held per soil point, two to a layer: layer 2 has points 3 and 4, layer 3 has
    // points 5 and 6.
    SoilProfile.i_Number_of_Layers = 3;
    SoilProfile.i_SoilTypeInLayer(1) = 6;  // Sand: 0 to 10 ft at 120 pcf
    SoilProfile.i_SoilTypeInLayer(2) = 1;  // SoftClay: 1440 psf
    SoilProfile.i_SoilTypeInLayer(3) = 10; // WeakRock: 1000 psi
    SoilProfile.XLayerTop(1) = 0;
    SoilProfile.XLayerBottom(1) = 10;
    SoilProfile.XSoilPoint(2) = 10;
    SoilProfile.UnitWeight(1) = 120;
    SoilProfile.CohesionOrQu(3) = 1440;
    SoilProfile.CohesionOrQu(5) = 1000;
    SoilProfile.CohesionOrQu(6) = 1000;
    Sections.Num_Sections = 1;
    Sections.PileSections(1).rd_Length = 50;
    Sections.SectionDepth(2, 1) = 50;
    Sections.rd_PileLength = 50;
    Loading.XSoilMovement(2, 0) = 5;
    PYModifierTable.XPYModifier(1) = 2;
    PYOutput.Num_PY_Output_Depths = 1;
    PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = 3;
    PYOutput.PYOutputRequest(2).rd_PYOutput_Depth = 3;

    Convert_US_Customary_Input();
    Convert_US_Customary_Input(); // a second call changes nothing

    EXPECT_TRUE(Options.b_Units_Converted);
    EXPECT_EQ(SoilProfile.XLayerTop(1), 0.0);
    EXPECT_EQ(SoilProfile.XLayerBottom(1), 120.0);
    EXPECT_EQ(SoilProfile.XSoilPoint(2), 120.0);
    // 1728 is 12 cubed, for pounds per cubic foot to cubic inch. In the same way 1440 psf divided
    // by 144 gives the 10 psi below.
    EXPECT_EQ(SoilProfile.UnitWeight(1), 120.0 / 1728.0);
    EXPECT_EQ(SoilProfile.CohesionOrQu(3), 10.0);
    EXPECT_EQ(SoilProfile.CohesionOrQu(5), 1000.0) << "rock strengths keep their input values";
    EXPECT_EQ(SoilProfile.CohesionOrQu(6), 1000.0);
    EXPECT_EQ(Sections.PileSections(1).rd_Length, 600.0);
    EXPECT_EQ(Sections.SectionDepth(2, 1), 600.0);
    EXPECT_EQ(Sections.rd_PileLength, 600.0);
    // The test does not set this count; it comes out as two depths, top and bottom, for the one
    // section.
    EXPECT_EQ(Sections.Num_SectionDepths, 2);
    EXPECT_EQ(Loading.XSoilMovement(2, 0), 60.0);
    EXPECT_EQ(PYModifierTable.XPYModifier(1), 24.0);
    EXPECT_EQ(PYOutput.PYOutputRequest(1).rd_PYOutput_Depth, 36.0);
    EXPECT_EQ(PYOutput.PYOutputRequest(2).rd_PYOutput_Depth, 3.0) << "only the requests in use";
}

TEST_F(ConversionTest, SIInputIsLeftAsRead) {
    Options.IUNITS = IUNITS_SI;
    Options.b_Units_Converted = false;
    SoilProfile.XLayerBottom(1) = 10;
    SoilProfile.UnitWeight(1) = 18;
    Sections.rd_PileLength = 15;
    Convert_US_Customary_Input();
    // The flag is set even though no value changed: it records that the step was done, not that
    // the units were US customary.
    EXPECT_TRUE(Options.b_Units_Converted);
    EXPECT_EQ(SoilProfile.XLayerBottom(1), 10.0);
    EXPECT_EQ(SoilProfile.UnitWeight(1), 18.0);
    EXPECT_EQ(Sections.rd_PileLength, 15.0);
}

} // namespace
} // namespace tarvo::test

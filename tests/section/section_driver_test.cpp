// The section driver: the section loop of a run for bending stiffness only over elastic,
// input-curve and elastic-plastic sections (tables, per-section thrust lists, report lines,
// plot records), the thrust list of LRFD runs, unit words, kinds and refused section types.
#include <string>
#include <vector>

#include "section/section_driver.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

using SectionDriver = SectionFiles;

// A US bending-stiffness-only input with AXIAL THRUST LOADING mode 2 (the list is not restored
// between sections): section 1 elastic, section 2 given by two input curves, section 3
// elastic-plastic. Section 3 is analysed at section 2's thrusts; section 1 keeps its own.
TEST_F(SectionDriver, BendingStiffnessOnlyRunSectionBySection) {
    Options.IUNITS = IUNITS_USCS;
    Options.i_Analysis_Type = 2;
    set_thrusts({0.0, 100.0});
    Sections.Num_Sections = 3;
    PileSection& s1 = Sections.PileSections(1);
    s1.i_SectionType = 11;
    s1.rd_ElasticModulus = 3.0e6;
    s1.rd_InertiaTop = 1000.0; // EI = 3e9 lb-in^2 = 3e6 kip-in^2
    PileSection& s2 = Sections.PileSections(2);
    s2.i_SectionType = 13;
    s2.Num_MEI_Thrusts = 3;
    const double thrusts[] = {250000.0, 50000.0, 150000.0};
    for (int32_t j = 1; j <= 3; ++j) {
        s2.MEI_Thrust(j) = thrusts[j - 1];
        s2.Num_MEI_Points(j) = 2;
        s2.MEI_Moment(1, j) = 0.0;
        s2.MEI_EI(1, j) = 0.0;
        s2.MEI_Moment(2, j) = 1000.0 * j;
        s2.MEI_EI(2, j) = 1.0e6 * j;
    }
    PileSection& s3 = Sections.PileSections(3);
    s3.i_SectionType = 12;
    s3.i_ElasticShape = 5;
    s3.rd_ElasticModulus = 29.0e6;
    s3.rd_InertiaTop = 100.0;
    s3.rd_MomentCapacityTop = 1.0e6;

    for (int32_t s = 1; s <= 3; ++s) {
        Sections.i_CurrentSection = s;
        Compute_Section_Properties();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << s;
    }

    // Section 1: straight lines at the run's thrusts.
    EXPECT_EQ(SectionTables.Num_AxialThrusts_of_Section(1), 2);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust_of_Section(1, 2), 100.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 2, 150), 3.0e6);
    // Section 2: its curves by ascending thrust, which become the program's thrust list.
    EXPECT_EQ(SectionTables.Num_AxialThrusts, 3);
    const double sorted[] = {50.0, 150.0, 250.0};
    const double ei_of[] = {2.0e3, 3.0e3, 1.0e3}; // curves 2, 3, 1 in kip-in^2
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(r), sorted[r - 1]);
        EXPECT_DOUBLE_EQ(SectionTables.AxialThrust_of_Section(2, r), sorted[r - 1]);
        EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(2, r, 1), ei_of[r - 1]);
        EXPECT_EQ(SectionTables.Num_MPhiPoints(2, r), 149);
    }
    // Section 3: one bilinear curve per thrust of section 2.
    EXPECT_EQ(SectionTables.Num_AxialThrusts_of_Section(3), 3);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust_of_Section(3, 3), 250.0);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(SectionTables.Num_MPhiPoints(3, r), 150);
        EXPECT_DOUBLE_EQ(SectionTables.NomMomentCapacity(3, r), 1.0e6);
    }
    // Section 1's tables still read against its own list.
    EXPECT_EQ(SectionTables.Num_AxialThrusts_of_Section(1), 2);
    EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 3), 0);

    EXPECT_EQ(
        report(),
        (std::vector<std::string>{
            "Moment-curvature properties were derived from elastic section properties", "", "",
            "Moment-Curvature properties for Section 2 were determined from input "
            "nonlinear ",
            "M-EI properties. Bending stiffness values for computations will be "
            "determined by ",
            "interpolation along and in between curves using curvature and axial thrust "
            "values. ",
            "",
            "Moment-curvature properties were derived from elastic-plastic section "
            "properties",
            "", ""}));

    // Record sequence: each section's count, then per thrust its Line 4 and Line 5 records.
    const auto p = plot();
    std::vector<std::string> heads;
    for (const auto& l : p)
        if (l.size() > 104 && l.find("Line 5") != 104) heads.push_back(l.substr(104, 7));
    EXPECT_EQ(heads, (std::vector<std::string>{"Line 3e", "Line 4e", "Line 4e", "Line 3b",
                                               "Line 4b", "Line 4b", "Line 4b", "Line 3f",
                                               "Line 4f", "Line 4f", "Line 4f"}));
    EXPECT_EQ(p.size(), 1u + 2u * 151u + 1u + 3u * 150u + 1u + 3u * 151u);
    EXPECT_EQ(p[303], record("    3", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(p[304].substr(0, 45), "  149            5.0000000E+01  2.0000000E+00");
    EXPECT_EQ(p[754],
              record("    3", "Line 3f : Number of axial thrusts for elastic-plastic section"));
    EXPECT_EQ(p[755].substr(0, 45), "  150            5.0000000E+01  1.0000000E+03");

    EXPECT_EQ(UnitLabels.UnitLabel_MomentKip, "in-kip  ");
    EXPECT_EQ(UnitLabels.UnitLabel_Force, "lbs");
    EXPECT_EQ(SectionWork.UnitLabel_SecEI, "kip-in^2");
}

TEST_F(SectionDriver, LrfdRunTakesTheLrfdThrustList) {
    Options.IUNITS = IUNITS_SI;
    Options.b_UseLRFD = true;
    set_thrusts({1.0});
    Loading.Num_LRFD_Thrusts = 2;
    Loading.LRFD_Thrust_List(1) = 30.0;
    Loading.LRFD_Thrust_List(2) = 60.0;
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    Sections.PileSections(1).i_SectionType = 11;

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(SectionWork.Num_Section_Thrusts, 2);
    EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 2), 150);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust_of_Section(1, 2), 60.0);
    EXPECT_EQ(SectionWork.UnitLabel_SecForce, "kN      ");
    EXPECT_EQ(UnitLabels.UnitLabel_MomentKip, "kN-m    ");
}

// No "Units" line: no unit word is written and the values are not converted to kip units.
TEST_F(SectionDriver, NoUnitSystemWritesNoUnitWordsAndDoesNotScale) {
    set_thrusts({0.0});
    Sections.i_CurrentSection = 1; // Num_Sections 0 is raised to 1
    Sections.PileSections(1).i_SectionType = 11;
    Sections.PileSections(1).rd_ElasticModulus = 2.0;
    Sections.PileSections(1).rd_InertiaTop = 3.0;

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Sections.Num_Sections, 1);
    EXPECT_EQ(SectionWork.i_SecUnits, 0);
    EXPECT_EQ(SectionWork.UnitLabel_SecEI, std::string(8, ' '));
    EXPECT_EQ(UnitLabels.UnitLabel_MomentKip, std::string(8, ' '));
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 1), 6.0);
}

// Kind and sequence codes; the strong-axis H shapes take half the flange width as their half
// dimension.
TEST_F(SectionDriver, KindTableAndSteelShapes) {
    struct Case {
        int32_t type;
        bool confined;
        double chamfer;
        int32_t aisc;
        int32_t sequence, kind;
    };
    for (const Case& c :
         {Case{0, false, 0, 0, 1, 1}, Case{0, true, 0, 0, 1, 12}, Case{1, true, 0, 0, 2, 13},
          Case{2, false, 0, 0, 3, 6}, Case{4, false, 0, 0, 5, 9}, Case{7, false, 0, 0, 8, 1},
          Case{7, false, 1.5, 0, 8, 10}, Case{8, false, 0, 0, 9, 2}, Case{10, false, 0, 0, 9, 11},
          Case{15, false, 0, 0, 15, 16}, Case{16, false, 0, 0, 16, 17},
          Case{17, false, 0, 12, 5, 9}, Case{18, false, 0, 3, 16, 17}}) {
        tarvo::Run.reset();
        SectionWork.reset();
        Options.IUNITS = IUNITS_USCS;
        Sections.Num_Sections = 1;
        Sections.i_CurrentSection = 1;
        PileSection& sec = Sections.PileSections(1);
        sec.i_SectionType = c.type;
        sec.b_Confined = c.confined;
        sec.rd_CornerChamfer = c.chamfer;
        sec.i_AISCType = c.aisc;
        sec.rd_Diameter = 12.0;
        sec.rd_WallThickness = 0.5;
        sec.rd_SectionWidth = 10.0;
        sec.rd_SectionDepth = 14.0;
        sec.rd_FlangeThickness = 1.0;
        sec.rd_WebThickness = 0.5;
        sec.rd_SteelModulus = 29.0e6;

        Compute_Section_Properties();
        EXPECT_EQ(SectionWork.i_SectionSequence, c.sequence) << c.type;
        EXPECT_EQ(SectionWork.i_SectionKind, c.kind) << c.type;
        if (c.kind == 9) { // pipe: pi/4 (12^2 - 11^2), half 6
            EXPECT_NEAR(SectionWork.rd_SteelSecArea, 3.141592653589793 / 4.0 * 23.0, 1e-12);
            EXPECT_DOUBLE_EQ(SectionWork.rd_SteelSecHalfDepth, 6.0);
        }
        if (c.kind == 16 || c.kind == 17) { // H: 2 (10)(1) + (14 - 2)(0.5) = 26
            EXPECT_DOUBLE_EQ(SectionWork.rd_SteelSecArea, 26.0);
            EXPECT_DOUBLE_EQ(SectionWork.rd_SteelSecHalfDepth, c.kind == 16 ? 5.0 : 7.0);
            EXPECT_DOUBLE_EQ(SectionWork.rd_SteelSecE, 29.0e6);
        }
    }
}

// Types 11 to 13 keep the previous section's kind; a type that nothing analyses is refused.
TEST_F(SectionDriver, ElasticTypesKeepTheKindAndUnknownTypesAreRefused) {
    SectionWork.i_SectionKind = 13;
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    Sections.PileSections(1).i_SectionType = 11;
    Compute_Section_Properties();
    EXPECT_EQ(SectionWork.i_SectionKind, 13);
    EXPECT_EQ(SectionWork.i_SectionSequence, 11);

    for (int32_t type : {14, 19, -1}) {
        tarvo::Run.reset();
        SectionTables.reset();
        Sections.PileSections(1).i_SectionType = type;
        Compute_Section_Properties();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 192) << type;
        EXPECT_EQ(SectionTables.Num_AxialThrusts_of_Section(1), 0) << type;
    }
}

TEST_F(SectionDriver, ThrustCountOverTheTableIsInputError90) {
    SectionTables.Num_AxialThrusts = 101;
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    Sections.PileSections(1).i_SectionType = 11;
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 190);
    EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 1), 0);
}

} // namespace
} // namespace tarvo::test

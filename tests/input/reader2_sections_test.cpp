// The SECTIONS reader with its sub-readers: one small input per section family, read into the
// section records and the depth table and checked against hand values.
#include <cmath>

#include "input/reader2_fixture.h"

namespace tarvo::test {
namespace {

// Tolerance for values that are read or come from short formulas; larger results such as areas,
// inertias and stiffnesses get a wider one where they are checked.
constexpr double kTol = 1e-9;

// Helpers for tests that read one whole SECTIONS block and then compare the section records and
// the tables by depth. Section numbers and table rows count from 1.
class SectionsReaderTest : public Reader2Test {
  protected:
    // Positions the file behind the keyword, as the keyword loop would, and reads the block. A
    // failed ASSERT in here leaves this helper and not the calling test, so the checks of the test
    // still run and may report further failures.
    void read_file(const std::string& name) {
        Options.IUNITS = IUNITS_USCS;
        open_data(name, "SECTIONS");
        Read_Sections();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
        EXPECT_EQ(next_line(), "END") << "the block reads exactly its own lines";
    }
    // Returns a reference into the global records, so a check made after a second read sees the
    // new values.
    static PileSection& sec(int s) { return Sections.PileSections(s); }
    // Row 1 of a table is the top of the section and row 2 its bottom. Depths are still in the
    // units of the input, because the reader leaves the change from feet to inches to
    // Convert_US_Customary_Input.
    static void expect_depths(int s, double top, double bottom) {
        EXPECT_NEAR(Sections.SectionDepth(1, s), top, kTol) << "section " << s;
        EXPECT_NEAR(Sections.SectionDepth(2, s), bottom, kTol) << "section " << s;
    }
    static void expect_widths(int s, double top, double bottom) {
        EXPECT_NEAR(Sections.SectionWidth(1, s), top, kTol) << "section " << s;
        EXPECT_NEAR(Sections.SectionWidth(2, s), bottom, kTol) << "section " << s;
    }
    // For sections that are the same over their length: one set of values is expected at both
    // ends. Tapered sections have to be checked end by end.
    static void expect_entries(int s, double area, double inertia, double modulus) {
        for (int end = 1; end <= 2; ++end) {
            EXPECT_NEAR(Sections.SectionArea(end, s), area, 1e-6) << "section " << s;
            EXPECT_NEAR(Sections.SectionInertia(end, s), inertia, 1e-6) << "section " << s;
            EXPECT_NEAR(Sections.SectionModulus(end, s), modulus, kTol) << "section " << s;
        }
    }
};

TEST_F(SectionsReaderTest, SteelPipeAndHAndAISCSectionsComputeTheirProperties) {
    read_file("input2_steel.dat");
    EXPECT_EQ(Sections.Num_Sections, 4);
    // Two depths for each of the four sections, so neighbouring sections repeat their common
    // depth.
    EXPECT_EQ(Sections.Num_SectionDepths, 8);
    // Left one past the last section when the reading is over.
    EXPECT_EQ(Sections.i_CurrentSection, 5);
    // The length is the sum over the sections, 10 + 20 + 15 + 5, and equals the bottom depth of
    // the last one.
    EXPECT_NEAR(Sections.rd_PileLength, 50.0, kTol);
    expect_depths(1, 0, 10);
    expect_depths(2, 10, 30);
    expect_depths(3, 30, 45);
    expect_depths(4, 45, 50);

    // Pipe 24 x 0.5: (24^2 - 23^2) pi/4 and (24^4 - 23^4) pi/64.
    expect_widths(1, 24, 24);
    expect_entries(1, 36.91371367968007, 2549.3533510029047, 29e6);
    // H 14.7 x 13.8, tf = tw = 0.615, h = 12.57.
    expect_widths(2, 14.7, 14.7);
    // Two flanges and the web give 2 * 14.7 * 0.615 + 12.57 * 0.615 = 25.81155. The inertia is the
    // outer rectangle less the space beside the web: (14.7 * 13.8^3 - 14.085 * 12.57^3) / 12.
    expect_entries(2, 25.81155, 888.177980216251, 29e6);
    EXPECT_TRUE(sec(2).b_ShearCapacityGiven);
    EXPECT_FALSE(sec(3).b_ShearCapacityGiven);
    // The weak axis keeps the flange width as its p-y width.
    expect_widths(3, 14.7, 14.7);
    // Bent about the other axis, the area is unchanged and the inertia becomes (2 * 0.615 * 14.7^3
    // + 12.57 * 0.615^3) / 12, nearly all of it from the flanges.
    expect_entries(3, 25.81155, 325.8372647728125, 29e6);
    // AISC: area and inertia as read.
    expect_widths(4, 10.0, 10.0);
    expect_entries(4, 20.0, 394.0, 29e6);
    EXPECT_EQ(sec(4).i_AISCType, 1);
    // The name is stored padded to a fixed 256 characters, so it must be trimmed before it is
    // compared.
    EXPECT_EQ(trim_right(sec(4).AISCSectionName), "W10X68");
    EXPECT_EQ(sec(4).AISCSectionName.size(), 256u);
    EXPECT_NEAR(sec(4).rd_PlasticModulus, 85.3, kTol);
    // The depth of the shape is kept apart from its width of 10.0, which is the one that goes into
    // the width table.
    EXPECT_NEAR(sec(4).rd_SectionDepth, 10.4, kTol);
    EXPECT_FALSE(sec(4).b_HasCore);
    EXPECT_NE(runtime().find("Reading section properties for Section 4\n"), std::string::npos);
}

TEST_F(SectionsReaderTest, ElasticAndElasticPlasticSectionsTakeTheirWidthByShape) {
    read_file("input2_elastic.dat");
    // Shape 1, tapered: everything as read at top and bottom.
    EXPECT_EQ(sec(1).i_ElasticShape, 1);
    expect_widths(1, 12, 16);
    EXPECT_NEAR(Sections.SectionArea(1, 1), 216, kTol);
    EXPECT_NEAR(Sections.SectionArea(2, 1), 320, kTol);
    EXPECT_NEAR(Sections.SectionInertia(2, 1), 10666, kTol);
    // The modulus also comes from the bottom values of the input, so a tapered section may change
    // its stiffness as well as its size.
    EXPECT_NEAR(Sections.SectionModulus(2, 1), 3e6, kTol);
    EXPECT_NEAR(sec(1).rd_DepthBottom, 20, kTol);
    EXPECT_TRUE(sec(1).b_Tapered);

    // Type 12, shape 4: two shear lines, one moment capacity copied to the bottom.
    expect_depths(2, 10, 30);
    EXPECT_NEAR(sec(2).rd_TopDepth, 10, kTol);
    EXPECT_NEAR(sec(2).rd_BottomDepth, 30, kTol);
    EXPECT_NEAR(sec(2).rd_ShearCapacity, 50000, kTol);
    EXPECT_NEAR(sec(2).rd_ShearCapacityBottom, 40000, kTol);
    EXPECT_NEAR(sec(2).rd_MomentCapacityBottom, 5e6, kTol);
    EXPECT_TRUE(sec(2).b_MomentCapacityGiven);
    expect_widths(2, 14.7, 14.7);
    // The single set of properties read for this section has to appear at both ends of the tables,
    // as later steps read top and bottom alike.
    expect_entries(2, 26.1, 904.0, 29e6);
    EXPECT_FALSE(sec(2).b_Tapered);

    // Shape 6: the drilled hole is the p-y width, the pole's own widths go to the second
    // width.
    expect_widths(3, 24, 24);
    EXPECT_NEAR(Sections.SectionDim2(1, 3), 10, kTol);
    EXPECT_NEAR(Sections.SectionDim2(2, 3), 12, kTol);
    EXPECT_NEAR(Sections.SectionArea(2, 3), 113.1, kTol);
    // The hole is 24 wide at both ends, yet the section counts as tapered, since the pole inside
    // it goes from 10 to 12.
    EXPECT_TRUE(sec(3).b_Tapered);
    EXPECT_NEAR(Sections.rd_PileLength, 35, kTol);
}

TEST_F(SectionsReaderTest, CasedShaftWithCoreAndRoundShaftWithCircularBars) {
    read_file("input2_shaft.dat");
    const PileSection& s1 = sec(1);
    // Zero is a code for an existing core here; whether there is a core is told by b_HasCore and
    // not by this number.
    EXPECT_EQ(s1.i_CoreType, 0);
    EXPECT_TRUE(s1.b_HasCore);
    EXPECT_TRUE(s1.b_FillCoreWithConcrete);
    EXPECT_NEAR(s1.rd_CoreDiameter, 12.75, kTol);
    EXPECT_NEAR(s1.rd_CoreFy, 35000, kTol);
    EXPECT_NEAR(s1.rd_WallThickness, 0.5, kTol);
    EXPECT_TRUE(s1.b_DefaultTensileStrength);
    EXPECT_TRUE(s1.b_CircularRebar);
    // Eight bars on the circle stand 45 degrees apart, which puts the third at 90 degrees.
    EXPECT_EQ(s1.Num_SectionBars, 8);
    // R = (48 - 1.128)/2 - 3 = 20.436; the first bar on the x axis, the third on the y axis.
    EXPECT_NEAR(s1.Sec_BarX(1), 20.436, kTol);
    EXPECT_NEAR(s1.Sec_BarY(1), 0.0, kTol);
    EXPECT_NEAR(s1.Sec_BarY(3), 20.436, kTol);
    EXPECT_NEAR(s1.Sec_BarDiameter(8), 1.128, kTol);
    EXPECT_NEAR(s1.Sec_BarArea(8), 1.0, kTol);
    expect_widths(1, 48, 48);

    const PileSection& s2 = sec(2);
    EXPECT_FALSE(s2.b_DefaultTensileStrength);
    // The strength is read from the input because the default was declined, as the flag above
    // shows.
    EXPECT_NEAR(s2.rd_ConcreteFt, 450, kTol);
    EXPECT_TRUE(s2.b_ConcreteCurveInput);
    EXPECT_EQ(s2.Num_ConcreteCurvePoints, 2);
    EXPECT_NEAR(s2.ConcreteCurveCol2(2), 4.0, kTol);
    EXPECT_TRUE(s2.b_RebarSameAsAbove);
    // 6 bundles of 2 on R = (36 - 1)/2 - 3 = 14.5, the cage shifted up by 1.5.
    EXPECT_EQ(s2.Num_SectionBars, 12);
    // Half the angle between the two bars of a bundle. Touching bars of diameter 1 have their
    // centres 1 apart along the circle, so each lies 0.5 / 14.5, about 0.0345 radians, from the
    // axis of the bundle.
    const double half = 0.5 / 14.5;
    EXPECT_NEAR(s2.Sec_BarX(1), 14.5 * std::cos(half), kTol);
    // The first bar of the pair lies below the axis and the second above it. The shift of 1.5 is
    // added after the rotation and acts on y alone.
    EXPECT_NEAR(s2.Sec_BarY(1), -14.5 * std::sin(half) + 1.5, kTol);
    EXPECT_NEAR(s2.Sec_BarY(2), 14.5 * std::sin(half) + 1.5, kTol);
    EXPECT_TRUE(s2.b_Confined);
    EXPECT_EQ(s2.i_ConfinementType, 1);
    EXPECT_NEAR(s2.rd_ConfinementSpacing, 6.0, kTol);
    EXPECT_TRUE(s2.b_StrainHardening);
    EXPECT_NEAR(s2.StrainHardeningParam(3), 1.3, kTol);
    // Starts at 30, where the cased section ends: the reader carries the depth on from section to
    // section.
    expect_depths(2, 30, 50);
    expect_widths(2, 36, 36);
}

TEST_F(SectionsReaderTest, RectangularPileWithBarsOnTheGridPerimeter) {
    read_file("input2_rect.dat");
    const PileSection& s = sec(1);
    EXPECT_NEAR(s.rd_Diameter, 24.0, kTol) << "copy of the depth";
    // The width of 18 goes into the table, while the depth of 24 is what rd_Diameter repeats.
    expect_widths(1, 18, 18);
    EXPECT_NEAR(s.rd_TopDepth, 0, kTol);
    EXPECT_NEAR(s.rd_BottomDepth, 40, kTol);
    EXPECT_TRUE(s.b_RectangularRebar);
    EXPECT_EQ(s.Num_SectionBars, 10);
    // bx = (18 - 1)/2 - 2 = 6.5, by = (24 - 1)/2 - 2 = 9.5; four rows, 3 + 2 + 2 + 3 bars.
    const double r = 9.5 / 3;
    // Bars are numbered row by row from the lowest y, and from left to right within a row. The
    // inner rows have no middle bar, since bars stand on the perimeter alone.
    const double expected[10][2] = {{-6.5, -9.5}, {0, -9.5}, {6.5, -9.5}, {-6.5, -r}, {6.5, -r},
                                    {-6.5, r},    {6.5, r},  {-6.5, 9.5}, {0, 9.5},   {6.5, 9.5}};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(s.Sec_BarX(k), expected[k - 1][0], kTol) << "bar " << k;
        EXPECT_NEAR(s.Sec_BarY(k), expected[k - 1][1], kTol) << "bar " << k;
    }
    // Leg counts are read for a rectangular layout; a section without rebar has no such lines in
    // its input.
    EXPECT_EQ(s.Num_ConfinementLegsX, 3);
    EXPECT_EQ(s.Num_ConfinementLegsY, 4);
    EXPECT_NEAR(s.rd_ConfinementSpacing, 4.0, kTol);
    EXPECT_FALSE(s.b_StrainHardening);
}

TEST_F(SectionsReaderTest, PrestressedSquarePileWithAutomaticAndManualStrands) {
    // Section 2 of the file positions its strands by hand, so its record must lose this flag. If
    // it survived, the section would be taken for an automatic layout.
    Sections.PileSections(2).b_AutopositionStrands = true; // left from an earlier run
    read_file("input2_prestressed.dat");
    const PileSection& s1 = sec(1);
    EXPECT_TRUE(s1.b_AutopositionStrands);
    EXPECT_EQ(s1.Num_Strands, 8);
    EXPECT_NEAR(s1.rd_StrandFpu, 270000, kTol);
    EXPECT_NEAR(s1.rd_RebarModulus, 28000, kTol);
    EXPECT_NEAR(s1.rd_StrandDiameter, 0.5, kTol);
    EXPECT_NEAR(s1.rd_StrandArea, 0.153, kTol);
    // The size code is given once for an automatic layout and copied to the strands; checking the
    // last of the eight shows that the copy reaches the end.
    EXPECT_EQ(s1.StrandSizeCode(8), 3);
    EXPECT_NEAR(s1.rd_CornerChamfer, 1.0, kTol);
    // a = (14 - 0.5)/2 - 2 = 4.75
    const double a = 4.75;
    // The ring starts at the lower left corner and runs counterclockwise, with three strands to a
    // side and the corners shared: 4 corners and 4 midpoints make 8.
    const double ring[8][2] = {{-a, -a}, {0, -a}, {a, -a}, {a, 0},
                               {a, a},   {0, a},  {-a, a}, {-a, 0}};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(s1.Sec_BarX(k), ring[k - 1][0], kTol) << "strand " << k;
        EXPECT_NEAR(s1.Sec_BarY(k), ring[k - 1][1], kTol) << "strand " << k;
    }
    expect_widths(1, 14, 14);

    const PileSection& s2 = sec(2);
    EXPECT_FALSE(s2.b_AutopositionStrands);
    EXPECT_EQ(s2.Num_Strands, 2);
    EXPECT_NEAR(s2.Sec_BarDiameter(1), 0.625, kTol);
    EXPECT_NEAR(s2.Sec_BarArea(2), 1.25, kTol);
    // For this grade the strength depends on the strand size, so it is settled after the strand
    // lines have been read, and the last of them decides.
    EXPECT_NEAR(s2.rd_StrandFpu, 150000, kTol) << "grade 5 takes fpu from the last size";
    EXPECT_NEAR(s2.rd_RebarModulus, 29000, kTol);
    EXPECT_NEAR(s2.Sec_BarX(2), -5.0, kTol);
    expect_widths(2, 18, 18);
}

// The input gives two of the three columns of a curve. The reader fills in the third by division,
// stiffness as moment over curvature or curvature as moment over stiffness.
TEST_F(SectionsReaderTest, InputMomentCurvatureCurvesCompleteTheirThirdColumn) {
    read_file("input2_mphi.dat");
    const PileSection& s1 = sec(1);
    EXPECT_EQ(s1.i_SectionType, 13);
    EXPECT_TRUE(s1.b_NonlinearMEIInput);
    EXPECT_TRUE(s1.b_MomentVsCurvature);
    EXPECT_FALSE(s1.b_MomentVsEI);
    EXPECT_EQ(s1.Num_MEI_Thrusts, 2);
    EXPECT_EQ(s1.Num_MEI_Points(1), 3);
    // The first index is the point and the second the curve. The tolerance of 1e-3 is tiny against
    // 1e10, but rounding in the division can exceed kTol at this size.
    EXPECT_NEAR(s1.MEI_EI(1, 1), 1e10, 1e-3);
    EXPECT_NEAR(s1.MEI_EI(2, 1), 5e9, 1e-3);
    EXPECT_EQ(s1.MEI_EI(3, 1), 0.0) << "a zero curvature is not divided by";
    EXPECT_NEAR(s1.MEI_Thrust(2), 100, kTol);
    EXPECT_NEAR(s1.MEI_EI(1, 2), 2.5e9, 1e-3);
    expect_widths(1, 24, 24);

    const PileSection& s2 = sec(2);
    EXPECT_TRUE(s2.b_MomentVsEI);
    EXPECT_FALSE(s2.b_MomentVsCurvature);
    // A curvature this small needs a tolerance far below kTol, which would let an error of a
    // hundred-thousandth of the value pass.
    EXPECT_NEAR(s2.MEI_Curvature(1, 1), 1e-4, 1e-15);
    EXPECT_EQ(s2.MEI_Curvature(2, 1), 0.0) << "a zero stiffness is not divided by";
    expect_widths(2, 30, 30);
}

TEST_F(SectionsReaderTest, NoSectionsAndNoRebarReadNothingFurther) {
    // A leftover length: with no sections to add up, the reader has to set it to 0 and not keep
    // it.
    Sections.rd_PileLength = 99;
    open_text("0\nEND\n");
    Read_Sections();
    EXPECT_EQ(Sections.Num_Sections, 0);
    EXPECT_EQ(Sections.rd_PileLength, 0.0);
    EXPECT_EQ(next_line(), "END");

    // "No rebar" clears both layout flags, so a confined section reads no leg lines even when
    // an earlier run left a rectangular layout in the same record.
    Sections.PileSections(1).b_RectangularRebar = true;
    Sections.PileSections(1).b_CircularRebar = true;
    open_text("1\n1\n1\n20\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
              "Use internal stress-strain curve for concrete\nNo rebar\nConfined Section\n1\n4\n1\n"
              "60000\n0.5\n0.2\n6.0\nNone\nEND\n");
    Read_Sections();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
    // The real test of the cleared flags. With a leftover rectangular layout the reader would take
    // confinement lines for leg counts and would not stop in front of END.
    EXPECT_EQ(next_line(), "END");
    EXPECT_FALSE(sec(1).b_RectangularRebar);
    EXPECT_FALSE(sec(1).b_CircularRebar);
    EXPECT_EQ(sec(1).Num_SectionBars, 0);
    EXPECT_NEAR(sec(1).rd_ConfinementFy, 60000, kTol);
}

// Section dimensions come in millimetres and are divided by 1000; strengths, moduli and lengths
// are kept as read.
TEST_F(SectionsReaderTest, SIDimensionsAreDividedToMetres) {
    Options.IUNITS = IUNITS_SI;
    // A pipe of 600 mm with a 12.5 mm wall, and an H section of 370 x 360 mm.
    open_text("2\n1\n4\n10\n0\n600\n12.5\n250000\n200000000\n"
              "2\n15\n5\n0\n370\n360\n20\n12\n250000\n200000000\nEND\n");
    Read_Sections();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << report();
    EXPECT_NEAR(sec(1).rd_Diameter, 0.6, kTol);
    EXPECT_NEAR(sec(1).rd_WallThickness, 0.0125, kTol);
    EXPECT_NEAR(sec(1).rd_SteelFy, 250000, kTol);
    // The inner diameter takes off the wall twice: 0.6 - 2 * 0.0125 = 0.575. The 0.36 below is 0.6
    // squared.
    const double inner = 0.575;
    EXPECT_NEAR(Sections.SectionArea(1, 1), (0.36 - inner * inner) * M_PI / 4, 1e-12);
    EXPECT_NEAR(sec(2).rd_FlangeThickness, 0.02, kTol);
    // The first dimension of the H section, 370 mm, is the one that becomes its width in the
    // table.
    EXPECT_NEAR(Sections.SectionWidth(1, 2), 0.37, kTol);
    // The two lengths of 10 and 5 add up to 15, so neither the division by 1000 nor a factor of 12
    // has touched them.
    EXPECT_NEAR(Sections.rd_PileLength, 15, kTol) << "lengths stay in metres";
}

} // namespace
} // namespace tarvo::test

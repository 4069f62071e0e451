// Section set-up blocks: the steel pipe and H pile blocks by hand, the rectangular and shaft
// blocks (bar counts, rupture modulus, spacing, cage offset, capacities kept in the record),
// the core shaft without bars, the prestressed outlines and kinds, refused dimensions, and the
// decisions that no value of an earlier section is read.
#include <cmath>
#include <string>
#include <vector>

#include "section/section_blocks.h"
#include "section/section_driver.h"
#include "section_records.h"

namespace tarvo::test {
namespace {

constexpr double kPi = 3.141592653589793;

class SectionBlocks : public SectionRecords {
  protected:
    // The line that starts with `label`, or "" when there is none.
    static std::string line_of(const std::vector<std::string>& r, const std::string& label) {
        for (const auto& l : r)
            if (l.rfind(label, 0) == 0) return l;
        return {};
    }
    // The value after "= " at column 56 of the line of `label`.
    static double value_of(const std::vector<std::string>& r, const std::string& label) {
        const std::string l = line_of(r, label);
        EXPECT_GE(l.size(), 57u) << label;
        return l.size() >= 57 ? std::stod(l.substr(57, 12)) : NAN;
    }
    // A drilled shaft of 36 in with bars of 1 in and 0.79 in^2 on a circle; types 2 and 3
    // with a casing 0.5 in thick, Fy 36 ksi.
    static void shaft(int32_t type, int32_t bundles, int32_t per) {
        SectionRecords::shaft(type, bundles, per, 1.0, 0.79);
        if (type < 2) return;
        sec().rd_WallThickness = 0.5;
        sec().rd_SteelFy = 36000.0;
        sec().rd_SteelModulus = 29.0e6;
    }
    // A prestressed section of type 5 to 10, 40 ft long, of width (or diameter) a, f'c 6 ksi,
    // PCI 270 strands (none placed).
    static void prestressed(int32_t type, double a) {
        PileSection& s = sec();
        s.i_SectionType = type;
        s.rd_Length = 480.0;
        s.rd_Diameter = a;
        s.rd_ConcreteFc = 6000.0;
        s.i_StrandGrade = 1;
        s.rd_StrandFpu = 270000.0;
        s.rd_RebarModulus = 28000.0;
    }
};

// Pipe 24 x 0.5 in: A = pi/4 (24^2 - 23^2) = 36.914, I = pi/64 (24^4 - 23^4) = 2549.353,
// Z = (24^3 - 23^3)/6 = 276.167, E I = 29000 I, Fy Z = 36 Z = 9942 in-kip; Pn = A Fy.
TEST_F(SectionBlocks, SteelPipeBlockByHand) {
    steel_pipe(24.0, 0.5);
    Compute_Section_Properties();
    const auto r = report();
    EXPECT_EQ(r[1], "Dimensions and Properties of Steel Pipe Pile:");
    EXPECT_DOUBLE_EQ(value_of(r, "Length of Section"), 40.0);
    EXPECT_EQ(line_of(r, "Length of Section").substr(69), " ft");
    EXPECT_NEAR(value_of(r, "Yield Stress of Pipe"), 36.0, 1e-9);
    EXPECT_EQ(line_of(r, "Yield Stress of Pipe").substr(69), " ksi");
    EXPECT_NEAR(value_of(r, "Cross-sectional Area"), 36.913714, 1e-5);
    EXPECT_NEAR(value_of(r, "Moment of Inertia"), 2549.353, 0.5); // printed as 2549.
    EXPECT_NEAR(value_of(r, "Elastic Bending Stiffness"), 73931247.2, 1.0);
    EXPECT_EQ(line_of(r, "Elastic Bending Stiffness").substr(69), " kip-in^2");
    EXPECT_NEAR(value_of(r, "Plastic Modulus, Zin^3"), 276.1667, 1e-3);
    EXPECT_EQ(line_of(r, "Plastic Modulus, Zin^3").size(), 69u); // the unit is in the label
    EXPECT_NEAR(value_of(r, "Plastic Moment Capacity = Fy Zin-kip"), 9942.0, 1e-6);
    EXPECT_NEAR(value_of(r, "Nom. Axial Structural Capacity = Fy As"), 36.0 * 36.913714, 1e-3);
    EXPECT_NEAR(sec().rd_NomAxialCompCapacity, 36000.0 * 36.9137137, 1.0);
    EXPECT_NEAR(sec().rd_NomAxialTensCapacity, -36000.0 * 36.9137137, 1.0);
    const auto& w = SectionWork;
    EXPECT_EQ(w.i_ConcreteLaw, 1);
    EXPECT_EQ(w.i_ShellKind, 1);
    EXPECT_EQ(w.i_BarLaw, 1);
    EXPECT_DOUBLE_EQ(w.rd_Casing_fy, 36.0);
    EXPECT_DOUBLE_EQ(w.rd_CasingThickness, 0.5);
}

// H pile 14.7 x 13.83, tf = tw = 0.615: A = 2(14.7)(0.615) + 12.6(0.615) = 25.830;
// strong axis I = 13.83^3 (14.7)/12 - 12.6^3 (14.085)/12 = 892.489,
// Z = 14.7(0.615)(13.215) + 0.615(12.6^2)/4 = 143.880; weak axis I = 2(0.615)14.7^3/12 +
// 12.6(0.615^3)/12 = 325.838, Z = 14.7^2 (0.615)/2 + 0.615^2 (12.6)/4 = 67.639.
TEST_F(SectionBlocks, HPileBlocksByHand) {
    struct Case {
        int32_t type;
        const char* heading;
        double I, Z;
    };
    for (const Case& c :
         {Case{15, "Dimensions and Properties of Steel H Strong Axis:", 892.48856, 143.87956},
          Case{16, "Dimensions and Properties of Steel H Weak Axis:", 325.83785, 67.63908}}) {
        SetUp();
        SectionWork.rd_WebThick = 9.0; // left by an earlier section
        SectionWork.rd_FlangeThick = 9.0;
        h_pile(c.type);
        Compute_Section_Properties();
        const auto r = report();
        EXPECT_EQ(r[1], c.heading);
        EXPECT_NEAR(value_of(r, "Flange Width       "), 14.7, 1e-9);
        EXPECT_NEAR(value_of(r, "Cross-sectional Area"), 25.83, 1e-9);
        EXPECT_NEAR(value_of(r, "Moment of Inertia"), c.I, 1e-4) << c.type;
        EXPECT_NEAR(value_of(r, "Plastic Modulus, Zin^3"), c.Z, 1e-4) << c.type;
        EXPECT_NEAR(value_of(r, "Elastic Bending Stiffness"), 29000.0 * c.I, 5.0) << c.type;
        EXPECT_NEAR(value_of(r, "Plastic Moment Capacity = Fy Zin-kip"), 50.0 * c.Z, 0.5);
        EXPECT_DOUBLE_EQ(SectionWork.rd_WebThick, 0.615);
        EXPECT_DOUBLE_EQ(SectionWork.rd_FlangeThick, 0.615);
        EXPECT_DOUBLE_EQ(SectionWork.rd_Core_fy, 50.0);
    }
}

// A rolled pipe shape takes the tabulated A, I, Z and its own wall as casing thickness.
TEST_F(SectionBlocks, RolledPipeShapeSetsItsWall) {
    PileSection& s = sec();
    s.i_SectionType = 18;
    s.i_AISCType = 12;
    s.b_HasCore = true;
    s.rd_Length = 480.0;
    s.rd_Diameter = 12.75;
    s.rd_WallThickness = 0.375;
    s.rd_AreaTop = 14.6;
    s.rd_InertiaTop = 279.0;
    s.rd_PlasticModulus = 57.5;
    s.rd_SteelFy = 35000.0;
    s.rd_SteelModulus = 29.0e6;
    SectionWork.rd_CasingThickness = 2.0; // left by an earlier casing
    Compute_Section_Properties();
    const auto r = report();
    EXPECT_EQ(r[1], "Dimensions and Properties of Steel AISC Pipe:");
    EXPECT_NEAR(value_of(r, "Outer Diameter of Pipe"), 12.75, 1e-9);
    EXPECT_NEAR(value_of(r, "Moment of Inertia"), 279.0, 1e-9);
    EXPECT_NEAR(value_of(r, "Plastic Moment Capacity = Fy Zin-kip"), 35.0 * 57.5, 0.5);
    EXPECT_DOUBLE_EQ(SectionWork.rd_CasingThickness, 0.375);
    EXPECT_EQ(SectionWork.i_SectionKind, 9);
}

// Rectangular pile 12 x 12 in with one manual bar: " bar", no spacing lines, the rupture
// modulus -7.5 sqrt(4000) = -474.342 psi, ratio As/(gross x 0.01), capacities in pounds.
TEST_F(SectionBlocks, RectangularPileBlock) {
    rectangular(12.0, 12.0);
    PileSection& s = sec();
    s.Num_SectionBars = 1;
    s.Sec_BarDiameter(1) = 1.128;
    s.Sec_BarArea(1) = 1.0;
    s.Sec_BarX(1) = 0.0;
    s.Sec_BarY(1) = -3.0;
    Compute_Section_Properties();
    const auto r = report();
    EXPECT_EQ(r[1], "Dimensions and Properties of Rectangular Concrete Pile:");
    EXPECT_EQ(line_of(r, "Number of Reinforcing Bars").substr(55), "=            1 bar");
    EXPECT_NEAR(value_of(r, "Modulus of Rupture of Concrete"), -474.342, 1e-3);
    EXPECT_EQ(line_of(r, "Modulus of Rupture of Concrete").substr(69), " psi");
    EXPECT_EQ(line_of(r, "Area Ratio of Steel Reinforcement").substr(55), "=         0.69 percent");
    EXPECT_EQ(line_of(r, "Edge-to-Edge Bar Spacing"), "");
    EXPECT_EQ(line_of(r, "NOTE: The positions"),
              "NOTE: The positions of the above rebars were input by the user");
    // Pn = 0.85(4)(144 - 1) + 60(1) = 546.2 kips.
    EXPECT_NEAR(sec().rd_NomAxialCompCapacity, 546200.0, 1e-6);
    EXPECT_NEAR(SectionWork.Bar_Y(1), -3.0, 1e-12);
    EXPECT_DOUBLE_EQ(SectionWork.rd_fc, 4.0);
    EXPECT_DOUBLE_EQ(SectionWork.rd_Es, 29000.0);
}

// SI: the rupture modulus -51.7107 sqrt(f'c in psi) in kPa.
TEST_F(SectionBlocks, RectangularPileRuptureModulusSi) {
    units(IUNITS_SI);
    PileSection& s = sec();
    s.i_SectionType = 0;
    s.rd_Length = 6.0;
    s.rd_SectionDepth = s.rd_SectionWidth = s.rd_Diameter = 0.3;
    s.rd_ConcreteFc = 4000.0 * 6.894757291;
    s.rd_RebarFy = 413685.0;
    s.rd_RebarModulus = 2.0e8;
    Compute_Section_Properties();
    const auto r = report();
    EXPECT_NEAR(value_of(r, "Modulus of Rupture of Concrete"), -51.7106796825 * std::sqrt(4000.0),
                0.5); // printed as -3270.
    EXPECT_EQ(line_of(r, "Modulus of Rupture of Concrete").substr(69), " kPa");
    EXPECT_EQ(line_of(r, "Length of Section").substr(69), " m");
    EXPECT_DOUBLE_EQ(SectionWork.rd_fc, 4000.0 * 6.894757291); // SI: not divided
}

// Shaft with 8 bars of 1 in on a circle: radius (36 - 1)/2 - 3 = 14.5, neighbours
// 2(14.5) sin(22.5 deg) = 11.098 apart, so 10.098 clear and 13.46 times the aggregate;
// the cage offset moves every work bar once.
TEST_F(SectionBlocks, ShaftBarsOnACircleWithCageOffset) {
    shaft(1, 8, 1);
    sec().rd_CageOffset = 2.0;
    for (int32_t i = 1; i <= 8; ++i) sec().Sec_BarY(i) = 50.0; // replaced by the placement
    Compute_Section_Properties();
    const auto r = report();
    EXPECT_EQ(r[1], "Dimensions and Properties of Drilled Shaft (Bored Pile):");
    const double clear = 2.0 * 14.5 * std::sin(kPi / 8.0) - 1.0;
    EXPECT_NEAR(value_of(r, "Edge-to-Edge Bar Spacing"), clear, 1e-6);
    EXPECT_EQ(line_of(r, "Ratio of Bar Spacing to Aggregate Size").substr(55), "=        13.46");
    EXPECT_NEAR(value_of(r, "Gross Area of Shaft"), kPi / 4.0 * 1296.0, 0.5);
    EXPECT_NEAR(SectionWork.Bar_X(1), 14.5, 1e-12);
    EXPECT_NEAR(SectionWork.Bar_Y(1), 2.0, 1e-12);
    EXPECT_NEAR(SectionWork.Bar_Y(3), 16.5, 1e-12);
    EXPECT_EQ(SectionWork.i_SectionKind, 3);
    EXPECT_EQ(SectionWork.i_BarLaw, 2);
}

// Bars per bundle 0: the bundles are placed as read (no division by the bundle size); the
// placement reports Runtime Error 43 and the block is still written.
TEST_F(SectionBlocks, BundleSizeZeroDividesNothing) {
    shaft(1, 8, 0);
    sec().Num_SectionBars = 8;
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 243);
    const auto r = report();
    EXPECT_EQ(r[0], "**** Runtime Error No. 43 ****");
    EXPECT_EQ(line_of(r, "Dimensions and Properties of Drilled Shaft"),
              "Dimensions and Properties of Drilled Shaft (Bored Pile):");
}

// A bar diameter above the pile diameter stops the block before anything is written.
TEST_F(SectionBlocks, PlacementFailureWritesNoBlock) {
    shaft(2, 8, 1);
    sec().rd_RebarDiameter = 40.0;
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 239);
    EXPECT_EQ(line_of(report(), "Dimensions and Properties"), "");
}

// Casing and pipe core: bars placed inside the casing (36 - 2(0.5)), areas of concrete with a
// void core (the whole core circle out) and a core without bars (no bar lines, As = 0).
TEST_F(SectionBlocks, CasingAndCoreShafts) {
    shaft(3, 0, 1);
    PileSection& s = sec();
    s.Num_SectionBars = 0;
    s.i_CoreType = 0;
    s.b_HasCore = true;
    s.rd_CoreDiameter = 12.0;
    s.rd_CoreWallThickness = 0.5;
    s.rd_CoreFy = 35000.0;
    s.rd_CoreModulus = 29.0e6;
    s.b_FillCoreWithConcrete = false;
    Compute_Section_Properties();
    const auto r = report();
    EXPECT_EQ(r[1], "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and "
                    "Pipe Core:");
    EXPECT_EQ(line_of(r, "Number of Reinforcing Bars").substr(55), "=            0 bars");
    EXPECT_EQ(line_of(r, "Area of Single Reinforcing Bar"), "");
    EXPECT_EQ(line_of(r, "Yield Stress of Reinforcing Bars"), "");
    const double Acas = kPi / 4.0 * (1296.0 - 1225.0);
    const double Acore = kPi / 4.0 * (144.0 - 121.0);
    EXPECT_NEAR(value_of(r, "Area of Concrete"), kPi / 4.0 * 1296.0 - Acas - kPi / 4.0 * 144.0,
                1e-4);
    EXPECT_NEAR(value_of(r, "Area of All Steel (Casing, Core/Insert, and Bars)"), Acas + Acore,
                1e-4);
    EXPECT_EQ(line_of(r, "Note that the core"),
              "Note that the core is assumed to be void of concrete.");
    const auto& w = SectionWork;
    EXPECT_EQ(w.i_SectionKind, 7);
    EXPECT_EQ(w.i_InnerConcreteLaw, 2);
    EXPECT_EQ(w.i_InnerRegion, 1);
    EXPECT_DOUBLE_EQ(w.rd_InnerDiameter, 12.0);
    EXPECT_DOUBLE_EQ(w.rd_CoreWall, 0.5);
    EXPECT_NEAR(w.rd_SteelArea, Acore, 1e-12);
    EXPECT_DOUBLE_EQ(w.rd_Core_fy, 35.0);
    EXPECT_EQ(w.rd_CoreFc, 0.0);

    // With bars: they are placed on the circle inside the casing, radius (35 - 1)/2 - 3 = 14.
    SetUp();
    shaft(2, 4, 1);
    Compute_Section_Properties();
    EXPECT_NEAR(SectionWork.Bar_X(1), 14.0, 1e-12);
    EXPECT_EQ(SectionWork.i_SectionKind, 6);
}

// An H core sets kind 14 (strong axis) or 15 (weak axis) and its outline dimensions.
TEST_F(SectionBlocks, HCoreKinds) {
    for (auto [core, kind] : {std::pair{1, 14}, std::pair{2, 15}, std::pair{3, 14}}) {
        SetUp();
        shaft(3, 8, 1);
        PileSection& s = sec();
        s.i_CoreType = core;
        s.b_HasCore = false;
        s.rd_SectionWidth = 10.0;
        s.rd_SectionDepth = 10.0;
        s.rd_FlangeThickness = 0.5;
        s.rd_WebThickness = 0.4;
        s.rd_CoreFy = 50000.0;
        s.rd_CoreModulus = 29.0e6;
        s.rd_CoreAISCInertia = 200.0;
        s.rd_CoreAISCArea = 13.0;
        Compute_Section_Properties();
        const auto& w = SectionWork;
        EXPECT_EQ(w.i_SectionKind, kind) << core;
        EXPECT_DOUBLE_EQ(w.rd_CoreDepth, 10.0);
        EXPECT_DOUBLE_EQ(w.rd_WebThick, 0.4);
        EXPECT_EQ(w.rd_InnerDiameter, 0.0);
        EXPECT_NEAR(w.rd_SteelArea, 2.0 * 10.0 * 0.5 + 9.0 * 0.4, 1e-12);
        const auto r = report();
        // The rolled strong-axis core prints its tabulated inertia and area.
        if (core == 3) {
            EXPECT_NEAR(value_of(r, "Moment of Inertia of Steel Core/Insert"), 200.0, 1e-9);
            EXPECT_NEAR(value_of(r, "Cross-sectional Area of Steel Core/Insert"), 13.0, 1e-9);
        }
    }
}

// Square prestressed piles: chamfer 0 is a plain square (kind 1, no outline); a chamfer gives
// the 8-corner outline, counter-clockwise from the bottom.
TEST_F(SectionBlocks, SquarePrestressedOutlines) {
    for (double chamfer : {0.0, 1.5}) {
        SetUp();
        prestressed(7, 14.0);
        sec().rd_CornerChamfer = chamfer;
        SectionWork.Num_OutlinePoints = 0;
        Compute_Section_Properties();
        const auto& w = SectionWork;
        const auto r = report();
        EXPECT_EQ(r[1], "Dimensions of Square Prestressed Pile Section:");
        EXPECT_EQ(line_of(r, "Length of Section").substr(55), "=    40.0000 ft"); // 10 columns
        EXPECT_EQ(line_of(r, "Corner Chamfer").substr(55),
                  chamfer == 0.0 ? "=      0.000 in" : "=      1.500 in");
        EXPECT_DOUBLE_EQ(w.rd_fc, 6.0);
        EXPECT_DOUBLE_EQ(w.rd_Es, 28000.0); // the strand table's ksi, not divided again
        EXPECT_DOUBLE_EQ(w.rd_fy, 270.0);
        EXPECT_EQ(w.i_BarLaw, 5);
        if (chamfer == 0.0) {
            EXPECT_EQ(w.i_SectionKind, 1); // a plain square: the station's own rectangle
            EXPECT_EQ(w.Num_OutlinePoints, 4);
        } else {
            EXPECT_EQ(w.i_SectionKind, 10);
            ASSERT_EQ(w.Num_OutlinePoints, 8);
            EXPECT_DOUBLE_EQ(w.Section_Outline.X(1), 5.5);
            EXPECT_DOUBLE_EQ(w.Section_Outline.Y(1), -7.0);
            EXPECT_DOUBLE_EQ(w.Section_Outline.X(2), 7.0);
            EXPECT_DOUBLE_EQ(w.Section_Outline.Y(2), -5.5);
            EXPECT_DOUBLE_EQ(w.Section_Outline.X(8), -5.5);
            EXPECT_DOUBLE_EQ(w.Section_Outline.Y(8), -7.0);
        }
    }
}

// Octagon: k = 0.2071 a; the type-9 outline is also copied.
TEST_F(SectionBlocks, OctagonalOutline) {
    prestressed(9, 20.0);
    Compute_Section_Properties();
    const auto& w = SectionWork;
    EXPECT_EQ(w.i_SectionKind, 10);
    EXPECT_DOUBLE_EQ(w.Section_Outline.X(1), 4.142);
    EXPECT_DOUBLE_EQ(w.Section_Outline.Y(1), -10.0);
    EXPECT_DOUBLE_EQ(w.Section_Outline_Copy.Y(2), -4.142);
    EXPECT_EQ(w.Num_OutlinePoints, 8);
}

// A rectangular pile with bars on a circle takes the record's positions (placed and offset by
// the reader), as a manual layout does.
TEST_F(SectionBlocks, RectangularPileWithBarsOnACircleTakesTheRecordPositions) {
    rectangular(18.0, 18.0);
    PileSection& s = sec();
    s.b_CircularRebar = true;
    s.Num_SectionBars = 2;
    s.rd_RebarDiameter = 1.0;
    s.rd_RebarArea = 0.79;
    s.Sec_BarX(1) = 6.0;
    s.Sec_BarY(1) = 1.0;
    s.Sec_BarX(2) = -6.0;
    s.Sec_BarY(2) = 1.0;
    SectionWork.Bar_X(1) = 99.0; // an earlier section's bars
    Compute_Section_Properties();
    EXPECT_DOUBLE_EQ(SectionWork.Bar_X(1), 6.0);
    EXPECT_DOUBLE_EQ(SectionWork.Bar_Y(2), 1.0);
    EXPECT_DOUBLE_EQ(SectionWork.Bar_Area(2), 0.79);
}

// A bar outside the section (here moved out by its cage offset, or a strand beyond the face of
// a square pile) is Input Data Error 93 naming the bar and the section; nothing is written.
TEST_F(SectionBlocks, BarsOutsideTheSectionAreRefused) {
    shaft(1, 8, 1);
    sec().rd_CageOffset =
        10.0; // the bar at 90 degrees: 14.5 + 10 from the centre of an 18 in radius
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
    std::string text;
    for (const auto& l : report()) text += l + " ";
    EXPECT_NE(text.find("The value 22.7004618135 of the distance from the centre of bar 2,"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("outside section 1"), std::string::npos);
    EXPECT_EQ(text.find("Dimensions and Properties"), std::string::npos);

    SetUp();
    prestressed(7, 14.0);
    sec().Num_Strands = 1;
    sec().Sec_BarX(1) = 7.5;
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
}

// Dimensions the analysis divides by: Input Data Error 93 naming the section, nothing written.
TEST_F(SectionBlocks, RefusedDimensions) {
    struct Case {
        int32_t type;
        const char* item;
    };
    for (const Case& c : {Case{0, "the depth of section 1"}, Case{1, "the diameter of section 1"},
                          Case{7, "the width of section 1"},
                          Case{4, "the modulus of elasticity of the steel of section 1"},
                          Case{15, "the modulus of elasticity of the steel of section 1"}}) {
        SetUp();
        sec() = PileSection{};
        sec().i_SectionType = c.type;
        Compute_Section_Properties();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193) << c.type;
        bool named = false;
        for (const auto& l : report()) named = named || l.find(c.item) != std::string::npos;
        EXPECT_TRUE(named) << c.item;
    }
    SetUp();
    steel_pipe(24.0, 0.0); // no wall: no steel area
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
}

} // namespace
} // namespace tarvo::test

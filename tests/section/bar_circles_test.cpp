// Bars and strands as circles of their own area centred on the bars: the parts of a circle
// against the closed-form segment, the nominal diameter bounding only the slices, sections
// symmetric about mid-depth without a first moment of area or a moment under a uniform strain,
// and square prestressed piles whose moment-curvature curves run through the origin.
#include <cmath>

#include "section/bar_placement.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section_model_fixture.h"
#include "section_records.h"

namespace tarvo::test {
namespace {

// A 0.5 in strand of 0.153 in^2: its circle of equal area is 0.441 in across, 0.059 in less
// than the nominal diameter.
constexpr double kStrandArea = 0.153;
constexpr double kStrand = 0.5;

double equal_area_diameter(double area) {
    return std::sqrt(4.0 * area / kPi);
}

// Area of the segment of height h cut from a circle of radius r.
double segment(double r, double h) {
    return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h);
}

// First moment of a slice array about mid-depth (lever arm positive above it).
double first_moment(const SliceArray& a) {
    const auto& w = SectionWork;
    double m = 0.0;
    for (int32_t k = 1; k <= 100; ++k) m += a(k) * (w.rd_Depth / 2.0 - w.SliceCentreDepth(k));
    return m;
}

using BarCircles = SectionModel;

// Slices of 0.4 in with a boundary at y = 0 (between slices 50 and 51).
TEST_F(BarCircles, TheCircleIsCentredOnTheBar) {
    auto& w = W();
    round_shaft(40.0, 0);
    const double d = equal_area_diameter(kStrandArea), r = d / 2.0;
    w.NumBars = 1;
    w.Bar_X(1) = 5.0, w.Bar_Area(1) = kStrandArea, w.Bar_Diameter(1) = kStrand;

    // Centred on the boundary: half on each side.
    w.Bar_Y(1) = 0.0;
    set_up();
    EXPECT_NEAR(w.RebarSliceArea(50), kStrandArea / 2.0, 1e-15);
    EXPECT_NEAR(w.RebarSliceArea(51), kStrandArea / 2.0, 1e-15);

    // Centred 0.1 in above it: below the boundary lies a segment of height r - 0.1.
    w.Bar_Y(1) = 0.1;
    set_up();
    EXPECT_NEAR(w.RebarSliceArea(51), segment(r, r - 0.1), 1e-15);
    EXPECT_NEAR(w.RebarSliceArea(50), kStrandArea - segment(r, r - 0.1), 1e-15);
    EXPECT_NEAR(w.rd_RebarAreaTotal, kStrandArea, 1e-15);

    // A #9 bar: 1.128 in nominal, 1 in^2, so its circle (1.12838 in) is a little wider. Its
    // nominal bottom lies just above the boundary, its circle just crosses it: the slices stay
    // those of the nominal diameter and the part below counts in the lowest of them.
    w.Bar_Diameter(1) = 1.128, w.Bar_Area(1) = 1.0;
    w.Bar_Y(1) = 0.564 + 1e-5;
    set_up();
    EXPECT_EQ(w.RebarSliceArea(51), 0.0);
    EXPECT_NEAR(w.RebarSliceArea(48) + w.RebarSliceArea(49) + w.RebarSliceArea(50), 1.0, 1e-14);
    const double R = equal_area_diameter(1.0) / 2.0;
    EXPECT_NEAR(w.RebarSliceArea(50), segment(R, R - (w.Bar_Y(1) - 0.4)), 1e-14);
}

// The nominal diameter only bounds the slices: strands of 0.5 in and strands given their
// equal-area diameter get the same slice areas, for a section's whole ring of strands.
TEST_F(BarCircles, TheNominalDiameterOnlyBoundsTheSlices) {
    auto& w = W();
    const double d = equal_area_diameter(kStrandArea);
    SliceArray nominal_half_inch;
    for (double nominal : {kStrand, d}) {
        round_shaft(24.0, 0);
        bars_on_circle(12, 8.75, kStrandArea, nominal);
        set_up();
        if (nominal == kStrand) {
            nominal_half_inch = w.RebarSliceArea;
            continue;
        }
        for (int32_t k = 1; k <= 100; ++k)
            ASSERT_NEAR(w.RebarSliceArea(k), nominal_half_inch(k), 1e-15) << k;
    }
}

// Sections symmetric about mid-depth whose bars' equal-area diameters differ from the nominal
// ones: strands in a round and a square pile, and #9 bars in a shaft. The bars and the concrete
// have no first moment about mid-depth, so a uniform strain bends nothing.
TEST_F(BarCircles, SymmetricSectionsHaveNoFirstMomentOfArea) {
    auto& w = W();
    struct Case {
        const char* name;
        int32_t kind;
        double nominal, area;
    };
    for (const Case c : {Case{"round pile, strands", 3, kStrand, kStrandArea},
                         Case{"square pile, strands", 1, kStrand, kStrandArea},
                         Case{"shaft, #9 bars", 3, 1.128, 1.0}}) {
        round_shaft(c.kind == 1 ? 18.0 : 36.0, 0);
        set_kind(c.kind);
        if (c.kind == 1) {
            bool placed = false;
            BarCoordinates X{}, Y{};
            Autoposition_Strands_Square_1(X, Y, 18.0, 3.0, c.nominal, 12, placed);
            w.NumBars = 12;
            for (int32_t i = 1; i <= 12; ++i) {
                w.Bar_X(i) = X(i), w.Bar_Y(i) = Y(i);
                w.Bar_Area(i) = c.area, w.Bar_Diameter(i) = c.nominal;
            }
        } else {
            bars_on_circle(12, 36.0 / 2.0 - 3.0 - c.nominal / 2.0, c.area, c.nominal);
        }
        set_up();
        ASSERT_NEAR(w.rd_RebarAreaTotal, 12.0 * c.area, 1e-12) << c.name;
        // The offset of the circles' old placement, (nominal - equal-area diameter)/2 on every
        // bar, gave a first moment of 12 area times it (0.054 in^3 for the strands).
        EXPECT_NEAR(first_moment(w.RebarSliceArea), 0.0, 1e-12) << c.name;
        EXPECT_NEAR(first_moment(w.ConcreteSliceArea), 0.0, 1e-9) << c.name;
    }
}

// The case of the prestressed pile itself: at zero curvature the strands carry their prestrain
// alone, the same strain in every strand, and no moment about mid-depth.
TEST_F(BarCircles, PrestrainAloneBendsNothing) {
    auto& w = W();
    round_shaft(24.0, 0);
    w.i_BarLaw = 5; // strands
    w.rd_fc = 6.0, w.rd_fy = 270.0, w.rd_Es = 28000.0;
    bars_on_circle(12, 8.75, kStrandArea, kStrand);
    set_up();
    w.rd_StrandPrestrain = -0.0058;
    point(0.0);
    Compute_Axial_Thrust_Force(12.0);
    ASSERT_LT(w.rd_RebarForce, -250.0); // about 12 x 0.153 in^2 x 0.0058 x 28500 ksi
    Compute_Rebar_Moment();
    // Off-centre circles gave -300 kips x 0.029 in = -8.8 in-kip.
    EXPECT_NEAR(w.rd_RebarMoment, 0.0, 1e-9);
}

class SquarePrestressedPile : public SectionRecords {
  protected:
    // Square prestressed pile (type 7) of width b, 0.75 in chamfers, f'c 6000 psi, twelve
    // 0.5 in PCI 270 strands of 0.153 in^2 on a square ring with 3 in cover, 372 kips of
    // initial prestress with 20 percent loss; curves at the thrust T (kips) only.
    static void pile(double b, double T) {
        PileSection& s = sec();
        s.i_SectionType = 7;
        s.rd_Length = 480.0;
        s.rd_Diameter = b;
        s.rd_CornerChamfer = 0.75;
        s.rd_ConcreteFc = 6000.0;
        s.rd_MaxAggregateSize = 0.75;
        s.b_DefaultTensileStrength = true;
        s.i_StrandGrade = 1;
        s.rd_StrandFpu = 270000.0;
        s.rd_RebarModulus = 28000.0;
        s.Num_Strands = 12;
        s.rd_StrandDiameter = kStrand;
        s.rd_StrandArea = kStrandArea;
        s.rd_StrandCover = 3.0;
        s.b_AutopositionStrands = true;
        s.rd_InitialPrestressForce = 372000.0;
        s.rd_PrestressLossFraction = 0.2;
        bool placed = false;
        Autoposition_Strands_Square_1(s.Sec_BarX, s.Sec_BarY, b, 3.0, kStrand, 12, placed);
        for (int32_t i = 1; i <= 12; ++i) {
            s.Sec_BarDiameter(i) = kStrand;
            s.Sec_BarArea(i) = kStrandArea;
        }
        Options.i_Analysis_Type = 2;
        Loading.i_AxialThrust_Mode = 2;
        set_thrusts({T});
    }
};

// The curve of a section symmetric about mid-depth is straight through the origin at first:
// the moment at the second curvature is twice that at the first (2 M1 - M2 is the moment the
// straight line through the first two points gives at zero curvature). With off-centre strands
// it was -9.13 in-kip for the 18 in pile at 150 kips, and the 12 in pile at 50 kips had a
// first-point stiffness of 0.79E6 kip-in^2 instead of 7.13E6.
TEST_F(SquarePrestressedPile, CurvesRunThroughTheOrigin) {
    for (const double b : {18.0, 12.0}) {
        SetUp();
        pile(b, b == 18.0 ? 150.0 : 50.0);
        Compute_Section_Properties();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << b;
        const auto& w = SectionWork;
        ASSERT_GT(w.MC_NumPoints(1), 2) << b;
        const double M1 = w.MC_Moment(1, 1), M2 = w.MC_Moment(2, 1);
        EXPECT_NEAR(2.0 * M1 - M2, 0.0, 0.05) << b;
    }
}

} // namespace
} // namespace tarvo::test

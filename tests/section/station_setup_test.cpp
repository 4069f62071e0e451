// Station set-up: outlines and bars turned by the loading angle, the slice frame of round,
// outline and H sections, outline kinds 10 and 11 cut by their polygons, the core centre of
// a hollow square, and the prestrain of sections with and without strands.
#include <cmath>

#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

using StationSetup = SectionModel;

TEST_F(StationSetup, RoundSectionsIgnoreTheAngleButTurnTheirBars) {
    auto& w = W();
    round_shaft(36.0, 4);
    const double R = w.Bar_X(1);
    set_up(kPi / 2.0);
    EXPECT_DOUBLE_EQ(w.SliceY(1), 18.0);
    EXPECT_NEAR(w.SliceY(101), -18.0, 1e-12);
    EXPECT_DOUBLE_EQ(w.rd_Depth, 36.0);
    EXPECT_NEAR(w.Turned_Bars.X(1), 0.0, 1e-14); // (R, 0) turned a quarter: (0, R)
    EXPECT_NEAR(w.Turned_Bars.Y(1), R, 1e-14);
    EXPECT_EQ(w.Turned_Bars.X(5), 0.0); // rows after the bars are cleared
}

TEST_F(StationSetup, HShapeFrames) {
    auto& w = W();
    h_pile(14.0, 14.5, 0.7, 0.5, false); // weak axis: slices over the flange width
    set_up();
    EXPECT_DOUBLE_EQ(w.SliceY(1), 7.25);
    EXPECT_DOUBLE_EQ(w.rd_SliceThickness, 0.145);
    h_pile(14.0, 14.5, 0.7, 0.5, true);
    set_up();
    EXPECT_DOUBLE_EQ(w.SliceY(1), 7.0);
    EXPECT_DOUBLE_EQ(w.rd_SliceThickness, 0.14);
}

// An octagon of side width a (k = 0.2071 a) as kind 10, and with a void of 10 in as kind 11.
TEST_F(StationSetup, OutlineKindsAreCutByTheirPolygons) {
    auto& w = W();
    const double a = 24.0, k = 0.2071 * a;
    const double corners[8][2] = {{k, -a / 2}, {a / 2, -k}, {a / 2, k},   {k, a / 2},
                                  {-k, a / 2}, {-a / 2, k}, {-a / 2, -k}, {-k, -a / 2}};
    for (int32_t i = 1; i <= 8; ++i) {
        w.Section_Outline.X(i) = corners[i - 1][0];
        w.Section_Outline.Y(i) = corners[i - 1][1];
    }
    w.Num_OutlinePoints = 8;
    const double octagon = a * a - 2.0 * (a / 2 - k) * (a / 2 - k);
    set_kind(10);
    w.rd_SecDepth = a, w.rd_SecWidth = a;
    w.i_ConcreteLaw = 2, w.i_BarLaw = 5, w.rd_fc = 6.0, w.rd_fy = 270.0, w.NumBars = 0;
    set_up();
    EXPECT_DOUBLE_EQ(w.rd_Depth, a);
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, octagon, 1e-9);

    set_kind(11);
    w.i_InnerRegion = 1, w.rd_InnerDiameter = 10.0, w.rd_CoreWall = 0.0;
    w.i_InnerConcreteLaw = 1, w.b_CoreFilled = false;
    set_up();
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, octagon - kPi * 25.0, 1e-9);
    EXPECT_NEAR(sum(w.CoreSliceArea), kPi * 25.0, 1e-10);
}

// The core of a hollow square is centred on the section: its centre is turned like those of
// the round kinds, so a centre left by an earlier section is not read.
TEST_F(StationSetup, HollowSquareCoreIsCentred) {
    auto& w = W();
    w.Turned_Inner_Outline.Y(1) = 5.0; // left by an earlier section
    set_kind(2);
    w.rd_SecDepth = 20.0, w.rd_SecWidth = 20.0;
    w.i_ConcreteLaw = 2, w.i_BarLaw = 5, w.rd_fc = 6.0, w.NumBars = 0;
    w.rd_InnerDiameter = 10.0, w.rd_CoreWall = 0.0, w.i_InnerConcreteLaw = 1;
    set_up();
    EXPECT_EQ(w.Turned_Inner_Outline.Y(1), 0.0);
    EXPECT_EQ(w.Core_TopSlice, 26);
    EXPECT_EQ(w.Core_BottomSlice, 76); // y = -5 tops slice 76: a boundary goes below
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, 400.0 - kPi * 25.0, 1e-9);
}

TEST_F(StationSetup, PrestrainOnlyForStrandedSections) {
    auto& w = W();
    round_shaft(36.0, 4);
    w.rd_ConcretePrestrain = 0.0004, w.rd_StrandPrestrain = -0.005, w.rd_StrandSteelArea = 2.0;
    set_up();
    EXPECT_EQ(w.rd_ConcretePrestrain, 0.0);
    EXPECT_EQ(w.rd_StrandPrestrain, 0.0);
    EXPECT_EQ(w.rd_StrandSteelArea, 0.0);
    // Strands: the state after losses from the slices, 4 strands of 1 in^2 at 28000 ksi:
    // eps_s = -(1 - 0.25)(224 kips)/(4 x 28000) = -0.0015.
    w.i_BarLaw = 5;
    w.i_SecUnits = IUNITS_USCS;
    w.rd_Es = 28000.0;
    w.rd_PrestressForce = 224000.0;
    w.rd_PrestressLoss = 0.25;
    set_up();
    EXPECT_NEAR(w.rd_StrandSteelArea, 4.0, 1e-12);
    EXPECT_NEAR(w.rd_StrandPrestrain, -0.0015, 1e-15);
    EXPECT_GT(w.rd_ConcretePrestrain, 0.0);
}

} // namespace
} // namespace tarvo::test

// Slice areas of every component kind against closed forms: circle, square at 0 and 45
// degrees, bars within a slice and across a boundary, casing ring, steel pipe, void core, H
// shapes on both axes, confined circle and rectangle, and the 300-bar limit.
#include <cmath>
#include <string>

#include "section/slices.h"
#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

using Slices = SectionModel;

TEST_F(Slices, CircleSumsToItsAreaAndIsSymmetric) {
    round_shaft(36.0, 0);
    set_up();
    const double area = kPi * 36.0 * 36.0 / 4.0;
    EXPECT_NEAR(sum(W().ConcreteSliceArea), area, 1e-10 * area);
    EXPECT_NEAR(W().rd_ConcreteAreaTotal, area, 1e-10 * area);
    for (int32_t i = 1; i <= 50; ++i)
        EXPECT_NEAR(W().ConcreteSliceArea(i), W().ConcreteSliceArea(101 - i), 1e-10) << i;
    // Slice centres: half a slice below the top, one slice apart.
    EXPECT_DOUBLE_EQ(W().SliceCentreDepth(1), 0.18);
    EXPECT_NEAR(W().SliceCentreDepth(100), 36.0 - 0.18, 1e-12);
}

TEST_F(Slices, SquareAtZeroAndFortyFiveDegrees) {
    auto& w = W();
    set_kind(1);
    w.rd_SecDepth = 20.0, w.rd_SecWidth = 20.0;
    w.i_ConcreteLaw = 2, w.i_BarLaw = 2, w.rd_fc = 5.0, w.NumBars = 0;
    set_up();
    for (int32_t i = 1; i <= 100; ++i) ASSERT_DOUBLE_EQ(w.ConcreteSliceArea(i), 4.0) << i;
    EXPECT_DOUBLE_EQ(w.rd_Depth, 20.0);
    EXPECT_DOUBLE_EQ(w.Section_Outline_Copy.Y(3), 10.0); // angle 0 turns nothing

    set_up(kPi / 4.0);
    const double depth = 20.0 * std::sqrt(2.0);
    EXPECT_NEAR(w.rd_Depth, depth, 1e-12);
    EXPECT_NEAR(w.SliceY(1), depth / 2.0, 1e-12); // slices start at the turned corner
    EXPECT_NEAR(sum(w.ConcreteSliceArea), 400.0, 1e-9);
    const double t = depth / 100.0; // the corner triangle of slice 1: base 2t, height t
    EXPECT_NEAR(w.ConcreteSliceArea(1), t * t, 1e-12);
    EXPECT_NEAR(w.ConcreteSliceArea(50), w.ConcreteSliceArea(51), 1e-9);
}

TEST_F(Slices, BarsWithinOneSliceAndAcrossABoundary) {
    auto& w = W();
    round_shaft(40.0, 0); // slices of 0.4; boundary 51 at y = 0
    w.NumBars = 2;
    const double d = std::sqrt(4.0 * 0.1 / kPi); // pi d^2 / 4 = 0.1 exactly; d < 0.4
    // Bar 1 centred in slice 30, bar 2 centred on the boundary between slices 50 and 51.
    w.Bar_X(1) = 0.0, w.Bar_Y(1) = 20.0 - 29.5 * 0.4, w.Bar_Area(1) = 0.1, w.Bar_Diameter(1) = d;
    w.Bar_X(2) = 5.0, w.Bar_Y(2) = 0.0, w.Bar_Area(2) = 0.1, w.Bar_Diameter(2) = d;
    set_up();
    EXPECT_DOUBLE_EQ(w.RebarSliceArea(30), 0.1);
    EXPECT_EQ(w.RebarSliceArea(29) + w.RebarSliceArea(31), 0.0);
    EXPECT_NEAR(w.RebarSliceArea(50), 0.05, 1e-14);
    EXPECT_NEAR(w.RebarSliceArea(51), 0.05, 1e-14);
    EXPECT_NEAR(w.RebarSliceArea(50) + w.RebarSliceArea(51), 0.1, 1e-15);
    EXPECT_NEAR(w.rd_RebarAreaTotal, 0.2, 1e-14);
    // The concrete loses the bars.
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, kPi * 400.0 - 0.2, 1e-9);
}

TEST_F(Slices, CasingRingAndSteelPipe) {
    auto& w = W();
    round_shaft(36.0, 0);
    set_kind(6);
    w.rd_CasingThickness = 0.5;
    set_up();
    const double ring = kPi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0);
    EXPECT_NEAR(sum(w.CasingSliceArea), ring, 1e-9);
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, kPi / 4.0 * 35.0 * 35.0, 1e-9);

    w.rd_CasingThickness = 0.0; // no wall: no casing, the concrete keeps the whole circle
    set_up();
    EXPECT_EQ(sum(w.CasingSliceArea), 0.0);
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, kPi / 4.0 * 36.0 * 36.0, 1e-9);

    // A steel pipe computes its ring only and leaves the concrete areas as they were.
    steel_pipe(24.0, 0.5, 29000.0, 36.0);
    w.ConcreteSliceArea.fill(7.0);
    set_up();
    EXPECT_NEAR(sum(w.CasingSliceArea), kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), 1e-9);
    EXPECT_EQ(w.ConcreteSliceArea(40), 7.0);
}

TEST_F(Slices, VoidCoreLeavesTheConcreteAndHasNoInnerConcrete) {
    auto& w = W();
    round_shaft(36.0, 0);
    set_kind(5); // a hollow circular pile: a void of 12 in, no wall, not filled
    w.rd_InnerDiameter = 12.0, w.rd_CoreWall = 0.0, w.b_CoreFilled = false;
    set_up();
    EXPECT_NEAR(sum(w.CoreSliceArea), kPi * 36.0, 1e-10);
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, kPi / 4.0 * (36.0 * 36.0 - 144.0), 1e-9);
    EXPECT_EQ(sum(w.InnerConcreteSliceArea), 0.0);
    EXPECT_EQ(w.Core_TopSlice, 34); // the void spans y = 6 .. -6: slices 34 to 67
    EXPECT_EQ(w.Core_BottomSlice, 67);
}

TEST_F(Slices, HShapesOnBothAxes) {
    auto& w = W();
    const double d = 14.0, b = 14.5, tf = 0.7, tw = 0.5;
    const double area = 2.0 * b * tf + (d - 2.0 * tf) * tw;
    for (bool strong : {true, false}) {
        h_pile(d, b, tf, tw, strong);
        set_up();
        EXPECT_NEAR(sum(w.HPSliceArea), area, 1e-10) << strong;
        EXPECT_EQ(w.HP_TopSlice, 1);
        EXPECT_EQ(w.HP_BottomSlice, 100);
        EXPECT_NEAR(w.rd_Depth, strong ? d : b, 1e-12);
        // Strong axis: slice 1 lies in a flange (b wide); weak axis: in the flange tips
        // (two flange thicknesses wide).
        EXPECT_NEAR(w.HPSliceArea(1), (strong ? b : 2.0 * tf) * w.rd_SliceThickness, 1e-12);
    }
    // The same H as the core of a cased shaft (kind 14): the concrete loses casing and H.
    round_shaft(36.0, 0);
    set_kind(14);
    w.rd_CasingThickness = 0.5, w.rd_CoreDepth = d, w.rd_CoreFlangeWidth = b;
    w.rd_FlangeThick = tf, w.rd_WebThick = tw;
    set_up();
    EXPECT_NEAR(sum(w.HPSliceArea), area, 1e-10);
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, kPi / 4.0 * 35.0 * 35.0 - area, 1e-9);
}

TEST_F(Slices, ConfinedCircleCoverPlusCoreIsTheSlice) {
    auto& w = W();
    round_shaft(36.0, 12);
    set_up();
    SliceArray circle; // the full circle's slices, before the bars come off
    for (int32_t i = 1; i <= 100; ++i) circle(i) = w.ConcreteSliceArea(i) + w.RebarSliceArea(i);

    set_kind(13);
    w.rd_Cover = 3.0; // core of 30 in from y = 15 down to -15
    set_up();
    for (int32_t i = 1; i <= 100; ++i)
        ASSERT_NEAR(w.CoverSliceArea(i) + w.ConfinedSliceArea(i), circle(i), 1e-10) << i;
    for (int32_t i = 1; i <= 8; ++i) EXPECT_EQ(w.ConfinedSliceArea(i), 0.0) << i; // above 15
    EXPECT_GT(w.ConfinedSliceArea(9), 0.0);
    // The slice holding the core bottom (y = -15 lies in slice 92) counts its core part as
    // cover, so the confined total falls short of the core circle by that part.
    EXPECT_EQ(w.ConfinedSliceArea(92), 0.0);
    EXPECT_LT(sum(w.ConfinedSliceArea), kPi * 225.0);
    // Cover and core are not net of bars; the concrete is the core net of bars.
    EXPECT_NEAR(sum(w.CoverSliceArea) + sum(w.ConfinedSliceArea), kPi * 324.0, 1e-9);
    EXPECT_NEAR(w.rd_ConcreteAreaTotal, sum(w.ConfinedSliceArea) - 12.0, 1e-9);
}

TEST_F(Slices, ConfinedRectangle) {
    auto& w = W();
    set_kind(12);
    w.rd_SecDepth = 20.0, w.rd_SecWidth = 16.0, w.rd_Cover = 2.1; // slices of 0.2
    w.i_ConcreteLaw = 2, w.i_BarLaw = 2, w.rd_fc = 5.0, w.NumBars = 0;
    set_up();
    for (int32_t i = 1; i <= 100; ++i) {
        ASSERT_NEAR(w.CoverSliceArea(i) + w.ConfinedSliceArea(i), 16.0 * 0.2, 1e-12) << i;
        ASSERT_DOUBLE_EQ(w.ConcreteSliceArea(i), w.CoverSliceArea(i) + w.ConfinedSliceArea(i));
    }
    EXPECT_EQ(w.ConfinedSliceArea(10), 0.0);                 // 8.2 .. 8.0, above the band
    EXPECT_NEAR(w.ConfinedSliceArea(11), 0.1 * 11.8, 1e-12); // core top 7.9 inside it
    EXPECT_NEAR(w.ConfinedSliceArea(50), 0.2 * 11.8, 1e-12);
    EXPECT_NEAR(sum(w.ConfinedSliceArea), 11.8 * 15.8, 1e-10);
    EXPECT_EQ(w.Num_HOutlinePoints, 4); // the confined core rectangle
    EXPECT_DOUBLE_EQ(w.Turned_HOutline.X(2), 5.9);
}

TEST_F(Slices, BarsBeyondTheTablesAreRefusedAndTheFirst300Kept) {
    auto& w = W();
    round_shaft(60.0, 300);
    w.NumBars = 301;
    set_up();
    EXPECT_NEAR(w.rd_RebarAreaTotal, 300.0, 1e-9);
    const auto lines = report();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 "
                        "(more than 300 bars)");
}

} // namespace
} // namespace tarvo::test

// Plane geometry of the cross-section model against its own edge values: circular segments,
// the slice lookup at boundaries, areas of a polygon below and between levels, turning.
#include <cmath>

#include "section/outline_geometry.h"
#include "section_model_fixture.h"

namespace tarvo::test {
namespace {

using OutlineGeometry = SectionModel;

TEST_F(OutlineGeometry, CircularSegmentAreas) {
    const double D = 2.0;
    struct Case {
        double h, area;
    } cases[] = {
        {0.0, 0.0},
        {-0.3, 0.0},                             // below 0: empty
        {1.0, kPi * D * D / 8.0},                // half the circle
        {2.0, kPi * D * D / 4.0},                // the whole circle
        {2.7, kPi * D * D / 4.0},                // above D: the whole circle
        {0.5, kPi / 3.0 - std::sqrt(3.0) / 4.0}, // chord at half the radius: r^2 (t - sin t)/2
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Circular_Segment_Area(D, c.h), c.area, 1e-14) << "h = " << c.h;
}

TEST_F(OutlineGeometry, SliceLookupAtBoundaries) {
    frame(10.0, 20.0); // 100 slices of 0.2 from 10 down to -10
    struct Case {
        double y;
        int32_t slice;
    } cases[] = {{10.0, 1},    {9.9, 1},     {W().SliceY(2), 2}, {0.05, 50},
                 {-9.99, 100}, {-10.0, 100}, {12.0, 100},        {-11.0, 100}};
    for (const Case& c : cases) EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << "y = " << c.y;
}

PointList rectangle(double B, double D) {
    PointList p;
    p.X(1) = -B / 2, p.Y(1) = -D / 2;
    p.X(2) = B / 2, p.Y(2) = -D / 2;
    p.X(3) = B / 2, p.Y(3) = D / 2;
    p.X(4) = -B / 2, p.Y(4) = D / 2;
    return p;
}

TEST_F(OutlineGeometry, AreasBelowAndBetweenLevels) {
    const PointList r = rectangle(4.0, 6.0); // area 24, y from -3 to 3
    EXPECT_DOUBLE_EQ(fn_Polygon_Area(r, 4), 24.0);
    EXPECT_DOUBLE_EQ(fn_Area_Below_Level(r, 4, 3.0), 24.0);  // at the top corner
    EXPECT_DOUBLE_EQ(fn_Area_Below_Level(r, 4, 50.0), 24.0); // above every corner
    EXPECT_DOUBLE_EQ(fn_Area_Below_Level(r, 4, -3.5), 0.0);  // below every corner
    EXPECT_DOUBLE_EQ(fn_Area_Below_Level(r, 4, 0.0), 12.0);  // vertical sides cross the level
    EXPECT_DOUBLE_EQ(fn_Area_Between_Levels(r, 4, -1.0, 2.0), 12.0);
    EXPECT_DOUBLE_EQ(fn_Area_Between_Levels(r, 4, 2.0, -1.0), -12.0); // lower above upper

    // A diamond (square turned by 45 degrees) cut through its side corners: the corner counts
    // as below and its coinciding crossing point goes as a near duplicate.
    PointList d;
    d.X(1) = 0, d.Y(1) = -1;
    d.X(2) = 1, d.Y(2) = 0;
    d.X(3) = 0, d.Y(3) = 1;
    d.X(4) = -1, d.Y(4) = 0;
    EXPECT_DOUBLE_EQ(fn_Area_Below_Level(d, 4, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(fn_Area_Below_Level(d, 4, 0.5), 2.0 - 0.25);

    // Fewer than three points, or more than 100, have no area.
    EXPECT_EQ(fn_Polygon_Area(r, 2), 0.0);
    PointList many;
    for (int32_t i = 1; i <= 120; ++i) {
        const double a = 2.0 * kPi * (i - 1) / 120.0;
        many.X(i) = std::cos(a), many.Y(i) = std::sin(a);
    }
    EXPECT_EQ(fn_Polygon_Area(many, 120), 0.0);
    EXPECT_EQ(fn_Area_Below_Level(many, 120, 5.0), 0.0);
    PointList hundred; // a regular polygon of exactly 100 corners still has its area
    for (int32_t i = 1; i <= 100; ++i) {
        const double a = 2.0 * kPi * (i - 1) / 100.0;
        hundred.X(i) = std::cos(a), hundred.Y(i) = std::sin(a);
    }
    EXPECT_NEAR(fn_Polygon_Area(hundred, 100), 50.0 * std::sin(2.0 * kPi / 100.0), 1e-12);
}

TEST_F(OutlineGeometry, TurningAndExtent) {
    auto& R = W().Rotation_Matrix;
    const double a = kPi / 2.0;
    R(1, 1) = std::cos(a), R(1, 2) = -std::sin(a), R(2, 1) = std::sin(a), R(2, 2) = std::cos(a);
    PointList target;
    target.X(7) = 99.0; // cleared whatever the count
    const PointList r = rectangle(4.0, 6.0);
    Rotate_Points(r, target, 4);
    EXPECT_NEAR(target.X(1), 3.0, 1e-15); // (-2, -3) turned a quarter counter-clockwise
    EXPECT_NEAR(target.Y(1), -2.0, 1e-15);
    EXPECT_EQ(target.X(7), 0.0);
    double ymin = 0, ymax = 0;
    Find_Min_Max_Y(target, 4, ymin, ymax);
    EXPECT_NEAR(ymin, -2.0, 1e-15);
    EXPECT_NEAR(ymax, 2.0, 1e-15);
    Find_Min_Max_Y(target, 1, ymin, ymax); // one point: its ordinate twice
    EXPECT_EQ(ymin, target.Y(1));
    EXPECT_EQ(ymax, target.Y(1));
}

} // namespace
} // namespace tarvo::test

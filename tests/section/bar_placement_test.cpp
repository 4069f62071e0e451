// Bar placement in circles and rectangles and strand placement on squares, against worked
// examples; the runtime errors 39 to 44 of the bar layouts from one table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/run_state.h"
#include "output/text_file.h"
#include "section/bar_placement.h"

namespace tarvo {
namespace {

// Tolerance for values the tests work out with the same closed formula; coordinates compared
// through expect_points get a looser 1e-4.
constexpr double kTol = 1e-9;
// An equilateral triangle of side d is d sqrt(3)/2 high, with its centroid d sqrt(3)/6 above the
// base and d sqrt(3)/3 below the apex. The expected positions in bundles of three follow from
// these.
const double kSqrt3 = std::sqrt(3.0);

using Points = std::vector<std::pair<double, double>>;

// Gives each test a reset run state and an open report in a folder of its own, because a placement
// that finds bad input records a code in Run and writes its message to ReportFile. Both are shared
// by the whole program, so nothing may carry over between tests.
class BarPlacementTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    // Indexed from 1, like the bar numbers. The placement functions fill these tables in place, so
    // a second call in the same test starts from what the first one left.
    BarCoordinates X;
    BarCoordinates Y;

    void SetUp() override {
        tarvo::Run.reset();
        // The process id and the test name keep test processes running side by side out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("tarvo_in2_bars_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder under the same process id.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // A fatal failure here skips the test body, while TearDown still runs.
        ASSERT_TRUE(ReportFile.open((dir / "report.txt").string()));
    }
    void TearDown() override {
        ReportFile.close();
        std::filesystem::remove_all(dir);
    }

    // Flushes first, since text still buffered would be absent from the file read here. The report
    // stays open, so a test can call this between placements.
    std::string report() {
        ReportFile.flush();
        std::ifstream in(dir / "report.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Checks only the first expected.size() entries, in placing order. Bars beyond them go
    // unnoticed, so tests that care about the end of the list look at the next entry themselves.
    void expect_points(const Points& expected) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const long k = static_cast<long>(i) + 1;
            EXPECT_NEAR(X(k), expected[i].first, 1e-4) << "bar " << k;
            EXPECT_NEAR(Y(k), expected[i].second, 1e-4) << "bar " << k;
        }
    }
};

TEST_F(BarPlacementTest, CircleSingleBarsStartOnXAxisAndRunCounterClockwise) {
    // A variable and not a literal, because the functions take the bar diameter by reference and
    // may change it.
    double d = 1.0;
    bool ok = false;
    // R = (20 - 1)/2 - 2 = 7.5
    Position_Bars_In_Circle(X, Y, 20.0, 2.0, d, 4, 1, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    expect_points({{7.5, 0}, {0, 7.5}, {-7.5, 0}, {0, -7.5}});
    EXPECT_EQ(X(5), 0.0);

    // A single bar goes to the centre, not to (7.5, 0) on the circle.
    Position_Bars_In_Circle(X, Y, 20.0, 2.0, d, 1, 1, ok);
    expect_points({{0, 0}});
    EXPECT_EQ(X(2), 0.0) << "the tables are cleared before placing";
}

TEST_F(BarPlacementTest, CircleBundlesOfTwoTouchAlongTheArcAndThreeFormATriangle) {
    double d = 1.0;
    bool ok = false;
    const double R = 7.5;
    Position_Bars_In_Circle(X, Y, 20.0, 2.0, d, 4, 2, ok);
    // The two bars of a bundle sit beta/2 either side of the bundle's direction: beta = 1/7.5 =
    // 0.1333 rad, which is an arc of one bar diameter at R.
    const double beta = d / R;
    expect_points({{R * std::cos(-beta / 2), R * std::sin(-beta / 2)},
                   {R * std::cos(beta / 2), R * std::sin(beta / 2)}});
    const double angle = std::atan2(Y(2), X(2)) - std::atan2(Y(1), X(1));
    EXPECT_NEAR(angle * R, d, kTol);
    // Bar 3 is the first bar of the second bundle; four bundles stand 90 degrees apart, so its
    // angle is 90 degrees less beta/2.
    EXPECT_NEAR(X(3), R * std::cos(M_PI / 2 - beta / 2), kTol);
    EXPECT_NEAR(Y(3), R * std::sin(M_PI / 2 - beta / 2), kTol);

    // A lone bundle is laid out flat about the centre, half a diameter to each side.
    Position_Bars_In_Circle(X, Y, 20.0, 2.0, d, 1, 2, ok);
    expect_points({{-0.5, 0}, {0.5, 0}});

    // The third bar lies inward of its pair on the bundle's own radius, at 7.5 - 0.866 = 6.634.
    // The fourth expected point opens the second bundle, at 180 degrees less beta/2.
    Position_Bars_In_Circle(X, Y, 20.0, 2.0, d, 2, 3, ok);
    expect_points({{R * std::cos(-beta / 2), R * std::sin(-beta / 2)},
                   {R * std::cos(beta / 2), R * std::sin(beta / 2)},
                   {R - d * kSqrt3 / 2, 0},
                   {-R * std::cos(beta / 2), R * std::sin(beta / 2)}});
}

TEST_F(BarPlacementTest, RectangleUsesThePerimeterOfTheGrid) {
    double d = 1.0;
    bool ok = false;
    // bx = by = (20 - 1)/2 - 2 = 7.5; the centre of a 3 by 3 grid gets no bar.
    Position_Bars_In_Rectangle(X, Y, 20.0, 20.0, 2.0, d, 8, 3, 3, 1, ok);
    EXPECT_TRUE(ok);
    // Rows run from the bottom up and each row from left to right; skipping the centre makes bar 5
    // the right-hand one of the middle row.
    expect_points({{-7.5, -7.5},
                   {0, -7.5},
                   {7.5, -7.5},
                   {-7.5, 0},
                   {7.5, 0},
                   {-7.5, 7.5},
                   {0, 7.5},
                   {7.5, 7.5}});
    EXPECT_EQ(X(9), 0.0);
    EXPECT_EQ(Y(9), 0.0);

    // Two columns: every point of the 2 by 5 grid, by = (30 - 1)/2 - 2 = 12.5.
    Position_Bars_In_Rectangle(X, Y, 20.0, 30.0, 2.0, d, 10, 2, 5, 1, ok);
    Points expected;
    // Five rows over 25 in give a step of 6.25.
    for (double y : {-12.5, -6.25, 0.0, 6.25, 12.5}) {
        expected.push_back({-7.5, y});
        expected.push_back({7.5, y});
    }
    expect_points(expected);
}

TEST_F(BarPlacementTest, RectangleBundlesShrinkTheGridBySideBySideBars) {
    double d = 1.0;
    bool ok = false;
    // Two per bundle: the grid spans bx - d = 6.5 across.
    Position_Bars_In_Rectangle(X, Y, 20.0, 30.0, 2.0, d, 4, 2, 2, 2, ok);
    // Each pair stands d/2 either side of its grid point, so the point at -6.5 gives bars at -7
    // and -6.
    expect_points({{-7, -12.5},
                   {-6, -12.5},
                   {6, -12.5},
                   {7, -12.5},
                   {-7, 12.5},
                   {-6, 12.5},
                   {6, 12.5},
                   {7, 12.5}});

    // Three per bundle: a triangle centred on the grid point, apex up.
    Position_Bars_In_Rectangle(X, Y, 20.0, 30.0, 2.0, d, 1, 1, 1, 3, ok);
    expect_points({{-0.5, -kSqrt3 / 6}, {0.5, -kSqrt3 / 6}, {0, kSqrt3 / 3}});

    // ... and the rows span by - 2 d sqrt(3)/3.
    Position_Bars_In_Rectangle(X, Y, 20.0, 30.0, 2.0, d, 2, 1, 2, 3, ok);
    // gy = 12.5 - 1.1547 = 11.3453. Bars 3 and 6 are the apexes of the lower and upper bundle,
    // 0.5774 above their grid points: -10.7679 and 11.9226.
    const double gy = 12.5 - 2 * kSqrt3 / 3;
    EXPECT_NEAR(Y(3), -gy + kSqrt3 / 3, kTol);
    EXPECT_NEAR(Y(6), gy + kSqrt3 / 3, kTol);
}

// The caller's variable itself is zeroed, and the circle is then laid out with the zero: with 150
// kept, the radius would be (400 - 150)/2 - 2 = 123 instead of 198.
TEST_F(BarPlacementTest, BarDiameterAbove100IsSetToZero) {
    double d = 150.0;
    bool ok = false;
    Position_Bars_In_Circle(X, Y, 400.0, 2.0, d, 4, 1, ok);
    EXPECT_EQ(d, 0.0);
    EXPECT_NEAR(X(1), 198.0, kTol); // (400 - 0)/2 - 2
}

// Counts far over the tables (reported as error 42, or a grid whose perimeter no reader let
// through) place the first 300 bars at once instead of turning through billions of positions.
TEST_F(BarPlacementTest, CountsFarOverTheTablesStopAtTheirCapacity) {
    double d = 1.0;
    bool ok = false;
    Position_Bars_In_Circle(X, Y, 20.0, 2.0, d, 2000000000, 1, ok);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 242);
    EXPECT_NEAR(X(1), 7.5, kTol);
    // About 7.0e-6, far above the tolerance, so the check does tell bar 300 from bar 1.
    EXPECT_NEAR(Y(300), 7.5 * std::sin(299 * 2.0 * M_PI / 2000000000.0), kTol);

    // One row of 2e9 columns: bars 1 to 300 at the first columns of step 15 / (2e9 - 1).
    Position_Bars_In_Rectangle(X, Y, 20.0, 20.0, 2.0, d, 300, 2000000000, 1, 1, ok);
    EXPECT_NEAR(X(1), -7.5, kTol);
    EXPECT_NEAR(X(300), -7.5 + 299 * 15.0 / 1999999999.0, kTol);
    EXPECT_EQ(Y(300), 0.0);

    // No column: nothing to place however many rows.
    X.fill(7.0);
    Position_Bars_In_Rectangle(X, Y, 20.0, 20.0, 2.0, d, 300, 0, 2000000000, 1, ok);
    EXPECT_EQ(X(1), 0.0);
}

// One bad input with the outcome it must give. For a circle, width is the pile diameter and depth
// is not used.
struct LayoutErrorCase {
    const char* name;
    bool circle;
    double width, depth, cover, bar;
    int32_t bundles, per_bundle;
    // The value left in Run is 200 more than the error number printed in the report.
    int32_t code;
    // The expected status is false only for errors 39 and 40, where no bar is placed; after errors
    // 41 to 44 it is still true, so it does not mean that the input was accepted.
    bool ok;
    const char* header;
    const char* problem;
};

// The zero-size cases use a bar of 0, which is not greater than the pile and so cannot raise error
// 39 instead. The cases for error 44 have (10 - 1)/2 - 5 = -0.5 as the half-width of the layout.
// In the last case the code comes from the second failure, 243, while the text looked for is that
// of the first, error 41.
TEST_F(BarPlacementTest, LayoutErrors39To44) {
    const LayoutErrorCase cases[] = {
        {"bar over diameter", true, 10, 0, 2, 12, 4, 1, 239, false,
         "**** Runtime Error No. 39 ****",
         "Problem:  Input value for rebar diameter is greater than pile diameter."},
        {"bar over width", false, 10, 20, 2, 12, 4, 1, 239, false, "**** Runtime Error No. 39 ****",
         "Problem:  Input value for rebar diameter is greater than pile width."},
        {"bar over depth", false, 20, 10, 2, 12, 4, 1, 239, false, "**** Runtime Error No. 39 ****",
         "Problem:  Input value for rebar diameter is greater than pile depth."},
        {"zero diameter", true, 0, 0, 2, 0, 4, 1, 240, false, "**** Runtime Error No. 40 ****",
         "Problem:  Input pile diameter is less than zero."},
        {"zero width", false, 0, 20, 2, 0, 4, 1, 240, false, "**** Runtime Error No. 40 ****",
         "Problem:  Input pile width is less than zero."},
        {"zero depth", false, 20, 0, 2, 0, 4, 1, 240, false, "**** Runtime Error No. 40 ****",
         "Problem:  Input pile depth is less than zero."},
        {"zero cover", true, 20, 0, 0, 1, 4, 1, 241, true, "**** Runtime Error No. 41 ****",
         "Problem:  Clear cover over rebar is less than zero."},
        {"no bundle", true, 20, 0, 2, 1, 0, 1, 242, true, "**** Runtime Error No. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {"301 bundles", false, 20, 20, 2, 1, 301, 1, 242, true, "**** Runtime Error No. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {"four per bundle", true, 20, 0, 2, 1, 4, 4, 243, true, "**** Runtime Error No. 43 ****",
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        {"bar circle", true, 10, 0, 5, 1, 4, 1, 244, true, "**** RUNTIME ERROR NO. 44 ****",
         "Problem:  Computed diameter of rebar circle is less than or equal to zero."},
        {"layout width", false, 10, 30, 5, 1, 4, 1, 244, true, "**** RUNTIME ERROR NO. 44 ****",
         "Problem:  Computed width of rebar layout is less than or equal to zero."},
        {"layout depth", false, 30, 10, 5, 1, 4, 1, 244, true, "**** RUNTIME ERROR NO. 44 ****",
         "Problem:  Computed depth of rebar layout is less than or equal to zero."},
        // Later checks go on after a failure: the last code raised stays.
        {"cover then per bundle", true, 20, 0, 0, 1, 4, 0, 243, true,
         "**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero."},
    };
    for (const LayoutErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        tarvo::Run.reset();
        // Some cases expect identical text, such as the two for error 42, so a message left by an
        // earlier case could satisfy the search.
        ReportFile.restart();
        X.fill(7.0);
        double bar = c.bar;
        // Starts as the opposite of the expected status, so a call that never sets it fails the
        // case.
        bool ok = !c.ok;
        if (c.circle) {
            Position_Bars_In_Circle(X, Y, c.width, c.cover, bar, c.bundles, c.per_bundle, ok);
        } else {
            Position_Bars_In_Rectangle(X, Y, c.width, c.depth, c.cover, bar, c.bundles, 2, 2,
                                       c.per_bundle, ok);
        }
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code);
        EXPECT_EQ(ok, c.ok);
        const std::string text = report();
        const std::string solution = c.code <= 240 ? "Solution: Correct the pile geometry data."
                                                   : "Solution: Correct pile geometry data.";
        EXPECT_NE(text.find(std::string(c.header) + "\n\n" + c.problem + "\n"), std::string::npos)
            << text;
        EXPECT_NE(text.find(solution), std::string::npos);
        // Errors 39 and 40 leave the tables as they were; the others place the bars.
        EXPECT_EQ(X(300) == 7.0, !c.ok);
    }
}

// The code selects Autoposition_Strands_Square_1 or _2; the points are listed in placing order.
struct StrandCase {
    int32_t code;
    int32_t count;
    Points expected;
};

// From four strands up, the ring runs counter-clockwise from the lower left corner. Where a side
// is unevenly filled, the opposite side is its half-turn image, such as (5, t) against (-5, -t),
// so the centroid stays at the centre. With six strands the two functions differ in which pair of
// sides gets the middle strands.
TEST_F(BarPlacementTest, StrandsOnSquareRing) {
    const double t = 10.0 / 3.0;
    // Four strands along a side of 10 are 10/3 apart, which puts the inner two at -5/3 and 5/3.
    const double u = 5.0 / 3.0;
    // a = (14 - 0)/2 - 2 = 5
    const StrandCase cases[] = {
        {1, 4, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
        {1, 6, {{-5, -5}, {0, -5}, {5, -5}, {5, 5}, {0, 5}, {-5, 5}}},
        {2, 6, {{-5, -5}, {5, -5}, {5, 0}, {5, 5}, {-5, 5}, {-5, 0}}},
        {1, 8, {{-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}}},
        {2, 8, {{-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}}},
        {1, 9, {{-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}, {0, 0}}},
        {1,
         10,
         {{-5, -5}, {-u, -5}, {u, -5}, {5, -5}, {5, 0}, {5, 5}, {u, 5}, {-u, 5}, {-5, 5}, {-5, 0}}},
        {2,
         10,
         {{-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, t}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}, {-5, -t}}},
        {1,
         14,
         {{-5, -5},
          {-2.5, -5},
          {0, -5},
          {2.5, -5},
          {5, -5},
          {5, 0},
          {5, t},
          {5, 5},
          {2.5, 5},
          {0, 5},
          {-2.5, 5},
          {-5, 5},
          {-5, 0},
          {-5, -t}}},
        {1, 20, {{-5, -5}, {-3, -5}, {-1, -5}, {1, -5}, {3, -5},  {5, -5}, {5, -2},
                 {5, 0},   {5, 2},   {5, 4},   {5, 5},  {3, 5},   {1, 5},  {-1, 5},
                 {-3, 5},  {-5, 5},  {-5, 2},  {-5, 0}, {-5, -2}, {-5, -4}}},
        {2, 20, {{-5, -5}, {-3, -5}, {-1, -5}, {1, -5}, {3, -5},  {5, -5}, {5, -2},
                 {5, 0},   {5, 2},   {5, 4},   {5, 5},  {3, 5},   {1, 5},  {-1, 5},
                 {-3, 5},  {-5, 5},  {-5, 2},  {-5, 0}, {-5, -2}, {-5, -4}}},
        {1, 1, {{0, 0}}},
        {1, 2, {{-5, -5}, {5, 5}}},
        {1, 3, {{-5, -5}, {5, 5}, {0, 0}}},
        {2, 2, {{0, 0}, {0, 0}}},
        {2, 3, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const StrandCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + ", " + std::to_string(c.count) +
                     " strands");
        // Unlike the bar functions, the strand functions do not clear the tables, so the 99 must
        // survive just past the last strand.
        X.fill(99.0);
        Y.fill(99.0);
        bool status = false;
        if (c.code == 1) {
            Autoposition_Strands_Square_1(X, Y, 14.0, 2.0, 0.0, c.count, status);
        } else {
            Autoposition_Strands_Square_2(X, Y, 14.0, 2.0, 0.0, c.count, status);
        }
        EXPECT_TRUE(status);
        expect_points(c.expected);
        EXPECT_EQ(X(c.count + 1), 99.0) << "nothing past the strands";
    }
    // Run is not reset between the cases, so this covers the whole loop.
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);

    X.fill(99.0);
    bool status = false;
    Autoposition_Strands_Square_2(X, Y, 14.0, 2.0, 0.0, 0, status);
    EXPECT_EQ(X(1), 99.0) << "no strand leaves the tables unchanged";
}

} // namespace
} // namespace tarvo

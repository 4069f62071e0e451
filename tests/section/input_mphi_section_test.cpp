// Sections given by input moment-curvature curves (type 13): refinement of the curves into
// the tables, sorting by thrust, the replaced thrust list, report lines, plot records and the
// curves that are refused.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "section/section_driver.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

using Point = std::pair<double, double>; // moment, bending stiffness (as the record holds them)

class InputCurveSection : public SectionFiles {
  protected:
    PileSection& sec() { return Sections.PileSections(1); }

    void start(int32_t iunits) {
        Options.IUNITS = iunits;
        Sections.Num_Sections = 1;
        Sections.i_CurrentSection = 1;
        sec().i_SectionType = 13;
        sec().b_MomentVsEI = true;
    }
    void add_curve(double thrust, const std::vector<Point>& points) {
        const int32_t j = ++sec().Num_MEI_Thrusts;
        sec().MEI_Thrust(j) = thrust;
        sec().Num_MEI_Points(j) = static_cast<int32_t>(points.size());
        int32_t k = 0;
        for (const auto& [m, ei] : points) {
            ++k;
            sec().MEI_Moment(k, j) = m;
            sec().MEI_EI(k, j) = ei;
        }
    }
    static std::vector<Point> straight(int32_t n, double first_moment, double ei) {
        std::vector<Point> points;
        for (int32_t k = 0; k < n; ++k) points.emplace_back(first_moment + 10.0 * k, ei);
        return points;
    }
};

// US run: a 2-point curve from the origin whose first stiffness is the echo's 0 takes the
// second point's 1e7 lb-in^2; 1 interval refined by f = 148 into 149 points, kip units.
TEST_F(InputCurveSection, TwoPointsFromTheOriginAreRefinedTo149Points) {
    start(IUNITS_USCS);
    add_curve(50000.0, {{0.0, 0.0}, {100000.0, 1.0e7}});

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    ASSERT_EQ(SectionTables.Num_MPhiPoints(1, 1), 149);
    for (int32_t k : {1, 2, 75, 149}) {
        const double m = 100.0 * (k - 1) / 148.0;
        EXPECT_NEAR(SectionTables.MPhi_Moment(1, 1, k), m, 1e-12) << k;
        EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, k), 1.0e4) << k;
        EXPECT_NEAR(SectionTables.MPhi_Curvature(1, 1, k), m / 1.0e4, 1e-16) << k;
    }
    EXPECT_NEAR(SectionTables.NomMomentCapacity(1, 1), 100000.0, 1e-6);
    EXPECT_EQ(SectionTables.Num_AxialThrusts, 1);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(1), 50.0);
    EXPECT_EQ(SectionTables.Num_AxialThrusts_of_Section(1), 1);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust_of_Section(1, 1), 50.0);

    const auto p = plot();
    ASSERT_EQ(p.size(), 1u + 1u + 149u);
    EXPECT_EQ(p[0], record("    1", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(p[1], record("  149            5.0000000E+01  1.0000000E+02",
                           "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), "
                           "Nom. Moment Cap. (in-kips), Section 1"));
    EXPECT_EQ(p[150], record("  1.0000000E+02  1.0000000E+04  1.0000000E-02",
                             "Line 5b : Input M-EI Moment(in-kips), EI (kip-in2), Curvature "
                             "(rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149"));
}

// Two curves too dense to refine: 100 points from a non-zero moment (leading zero point,
// f = 0: the input points alone) and 51 points from 0 (50 intervals, f = 1: exactly the input
// points). SI run.
TEST_F(InputCurveSection, CurvesWithoutRoomToRefineKeepTheirInputPoints) {
    start(IUNITS_SI);
    add_curve(10.0, straight(100, 5.0, 2000.0));
    add_curve(20.0, straight(51, 0.0, 4000.0));

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    ASSERT_EQ(SectionTables.Num_MPhiPoints(1, 1), 100);
    ASSERT_EQ(SectionTables.Num_MPhiPoints(1, 2), 51);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Moment(1, 1, 1), 5.0); // no zero point in the table
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Curvature(1, 1, 1), 5.0 / 2000.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Moment(1, 1, 100), 995.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Moment(1, 2, 51), 500.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 2, 51), 4000.0);
    EXPECT_DOUBLE_EQ(SectionTables.NomMomentCapacity(1, 2), 500.0); // kN-m, unscaled
    const auto p = plot();
    EXPECT_EQ(p[1].substr(104), "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load "
                                "(kN), Nom. Moment Cap. (kN-m), Section 1");
    EXPECT_EQ(p[2].substr(104), "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature "
                                "(rad/m)  for Sect#=1, AxLd#=1, CurvPnt#=1");
}

// Refinement is linear in moment and in stiffness: working curve (0, 100), (10, 100),
// (20, 50); m = 2, f = 74, 149 points; point 112 is half-way along the second interval.
TEST_F(InputCurveSection, RefinementIsLinearInMomentAndStiffness) {
    start(IUNITS_SI);
    add_curve(0.0, {{10.0, 100.0}, {20.0, 50.0}});

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    ASSERT_EQ(SectionTables.Num_MPhiPoints(1, 1), 149);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Moment(1, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 1), 100.0);
    EXPECT_NEAR(SectionTables.MPhi_Moment(1, 1, 75), 10.0, 1e-12);
    EXPECT_NEAR(SectionTables.MPhi_Moment(1, 1, 112), 15.0, 1e-12);
    EXPECT_NEAR(SectionTables.MPhi_EI(1, 1, 112), 75.0, 1e-12);
    EXPECT_NEAR(SectionTables.MPhi_Curvature(1, 1, 112), 0.2, 1e-14);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Curvature(1, 1, 149), 0.4);
}

// Curves given out of thrust order are taken ascending, each with its table; the capacity is
// the largest moment also when the curve falls after its peak; the report lines come once.
TEST_F(InputCurveSection, CurvesAreSortedByThrustAndReplaceTheThrustList) {
    start(IUNITS_USCS);
    set_thrusts({1.0, 2.0, 3.0});
    add_curve(300000.0, {{0.0, 2.0e7}, {400000.0, 2.0e7}, {300000.0, 1.0e7}});
    add_curve(-100000.0, {{0.0, 1.0e7}, {100000.0, 1.0e7}});

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(SectionTables.Num_AxialThrusts, 2);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(1), -100.0);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust(2), 300.0);
    EXPECT_DOUBLE_EQ(SectionTables.AxialThrust_of_Section(1, 2), 300.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 1), 1.0e4);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 2, 1), 2.0e4);
    EXPECT_NEAR(SectionTables.NomMomentCapacity(1, 1), 100000.0, 1e-6);
    EXPECT_NEAR(SectionTables.NomMomentCapacity(1, 2), 400000.0, 1e-6);
    // 3 points: m = 2, f = 73, 147 points ending at the falling last point.
    ASSERT_EQ(SectionTables.Num_MPhiPoints(1, 2), 147);
    EXPECT_NEAR(SectionTables.MPhi_Moment(1, 2, 147), 300.0, 1e-9);

    EXPECT_EQ(report(),
              (std::vector<std::string>{
                  "Moment-Curvature properties for Section 1 were determined from input "
                  "nonlinear ",
                  "M-EI properties. Bending stiffness values for computations will be "
                  "determined by ",
                  "interpolation along and in between curves using curvature and axial thrust "
                  "values. ",
                  ""}));
    const auto p = plot();
    ASSERT_EQ(p.size(), 1u + 149u + 1u + 147u + 1u);
    EXPECT_EQ(p[1].substr(0, 45), "  149           -1.0000000E+02  1.0000000E+02");
    EXPECT_EQ(p[151].substr(0, 45), "  147            3.0000000E+02  4.0000000E+02");
    EXPECT_EQ(p[152].substr(104), "Line 5b : Input M-EI Moment(in-kips), EI (kip-in2), "
                                  "Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1");
}

// Curves that cannot be used: Input Data Error 93 naming the section, curve and point, with
// no table written and the thrust list left alone.
TEST_F(InputCurveSection, UnusableCurvesAreInputError93) {
    struct Bad {
        const char* what;
        std::vector<std::pair<double, std::vector<Point>>> curves;
        const char* named;
    };
    const double nan = std::nan("");
    const std::vector<Bad> cases = {
        {"zero stiffness inside a curve",
         {{0.0, {{0.0, 1.0e6}, {10.0, 0.0}, {20.0, 1.0e6}}}},
         "bending stiffness of section 1, curve 1, point 2"},
        {"first point away from 0 without stiffness",
         {{0.0, {{5.0, -1.0}, {10.0, 1.0e6}}}},
         "bending stiffness of section 1, curve 1, point 1"},
        {"no positive stiffness", {{0.0, {{0.0, 0.0}, {10.0, 0.0}}}}, "curve 1"},
        {"a single point at moment 0",
         {{0.0, straight(3, 0.0, 10.0)}, {5.0, {{0.0, 1.0e6}}}},
         "curve 2"},
        {"two curves at the same thrust",
         {{7.0, straight(3, 0.0, 10.0)},
          {1.0, straight(3, 0.0, 10.0)},
          {7.0, straight(3, 0.0, 10.0)}},
         "curves 1 and 3"},
        {"a moment that is not a number",
         {{0.0, {{0.0, 1.0e6}, {nan, 1.0e6}}}},
         "bending moment of section 1, curve 1, point 2"},
        {"no curve", {}, "number of curves of section 1"},
        // A stiffness derived as moment over a vanishing curvature that overflowed.
        {"an infinite stiffness",
         {{0.0, {{0.0, 1.0e6}, {10.0, HUGE_VAL}, {20.0, 1.0e6}}}},
         "bending stiffness of section 1, curve 1, point 2"},
    };
    for (const Bad& b : cases) {
        tarvo::Run.reset();
        Sections.reset();
        SectionTables.reset();
        ReportFile.restart();
        start(IUNITS_SI);
        set_thrusts({1.0, 2.0});
        for (const auto& [thrust, points] : b.curves) add_curve(thrust, points);

        Compute_Section_Properties();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193) << b.what;
        EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 1), 0) << b.what;
        EXPECT_EQ(SectionTables.Num_AxialThrusts, 2) << b.what;
        const auto lines = report();
        bool named = false;
        for (const auto& l : lines) named = named || l.find(b.named) != std::string::npos;
        EXPECT_TRUE(named) << b.what;
        ASSERT_TRUE(ReportFile.open(path("report.out")));
    }
}

// The echo stores 0 as the stiffness of a curve's first point at the origin (moment against
// curvature input); a NaN there is treated alike. The working curve takes the next point's.
TEST_F(InputCurveSection, UnusableFirstStiffnessAtTheOriginTakesTheNextPositiveOne) {
    for (double first : {0.0, -3.0, std::nan("")}) {
        tarvo::Run.reset();
        Sections.reset();
        SectionTables.reset();
        start(IUNITS_SI);
        add_curve(0.0, {{0.0, first}, {50.0, 500.0}, {80.0, 400.0}});
        Compute_Section_Properties();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << first;
        EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 1), 500.0) << first;
        EXPECT_DOUBLE_EQ(SectionTables.MPhi_Curvature(1, 1, 1), 0.0) << first;
    }
}

} // namespace
} // namespace tarvo::test

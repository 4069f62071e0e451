// The hyperbolic fit of the buckling trials and the capacity it gives: an exact hyperbola is
// found again; a fit without a positive finite capacity (fewer than three trials, a slope at or
// below zero, no lateral deflection) bounds nothing; a sign change of the head deflection ends
// the fitted set; the maximum compression and the largest thrust reached limit the capacity.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "engine/further_analyses.h"

namespace tarvo {
namespace {

struct FitCase {
    const char* what;
    std::vector<double> thrust, deflection;
    double max_compression;
    int fit_points;
    double a, b, r2, fitted, capacity;
    bool by_structure, by_peak;
};

// Q = u/(b + a·u) with a = 0.002, b = 0.0001, u = y − y(1): u = bQ/(1 − aQ).
double on_hyperbola(double q) {
    return 0.5 + 0.0001 * q / (1 - 0.002 * q);
}

TEST(BucklingFit, CapacityFromTheFitAndItsLimits) {
    const std::vector<double> q = {0, 100, 200, 300};
    const std::vector<double> y = {0.5, on_hyperbola(100), on_hyperbola(200), on_hyperbola(300)};
    const std::vector<FitCase> cases = {
        {"exact hyperbola, maximum compression reached", q, y, 300, 4, 0.002, 0.0001, 1, 500, 300,
         true, true},
        {"exact hyperbola, trials stopped early", q, y, 1000, 4, 0.002, 0.0001, 1, 500, 300, false,
         true},
        {"two trials: no fit", {0, 100}, {0.1, 0.2}, 100, 2, 0, 1, 0, 0, 100, true, true},
        // v = u/Q falls as u grows: a < 0 bounds nothing.
        {"slope below zero", q, {0.1, 0.2, 0.25, 0.27}, 400, 4, -1, -1, -1, 0, 300, false, true},
        {"no lateral deflection", q, {0, 0, 0, 0}, 300, 1, 0, 1, 0, 0, 0, false, true},
        {"sign change ends the fitted set",
         q,
         {0.5, on_hyperbola(100), on_hyperbola(200), -0.5},
         300,
         3,
         0.002,
         0.0001,
         1,
         500,
         200,
         false,
         true},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        BucklingResults.reset();
        BucklingControl.rd_Buckling_MaxCompression = c.max_compression;
        BucklingResults.Num_Buckling_Points = static_cast<int32_t>(c.thrust.size());
        for (std::size_t j = 0; j < c.thrust.size(); ++j) {
            BucklingResults.Buckling_Thrust(j + 1) = c.thrust[j];
            BucklingResults.Buckling_TopY(j + 1) = c.deflection[j];
        }
        Fit_Buckling_Hyperbola();
        const auto& B = BucklingResults;
        EXPECT_EQ(B.Num_Buckling_Fit_Points, c.fit_points);
        if (c.a >= 0) {
            EXPECT_NEAR(B.rd_Fit_Slope_a, c.a, 1e-9);
            EXPECT_NEAR(B.rd_Fit_Intercept_b, c.b, 1e-9);
            EXPECT_NEAR(B.rd_Fit_R_Squared, c.r2, 1e-9);
        } else {
            EXPECT_LT(B.rd_Fit_Slope_a, 0.0);
        }
        EXPECT_NEAR(B.rd_Fit_Capacity, c.fitted, 1e-6);
        EXPECT_EQ(B.rd_Buckling_Capacity, c.capacity);
        EXPECT_EQ(B.b_Limited_By_Structure, c.by_structure);
        EXPECT_EQ(B.b_Limited_By_Peak_Thrust, c.by_peak);
    }
}

} // namespace
} // namespace tarvo

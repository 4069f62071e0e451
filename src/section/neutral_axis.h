// The neutral-axis search of a curve point, the point's total moment, bending stiffness and
// edge strains, and linear interpolation along one thrust's curve.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/section_work.h"

namespace tarvo {

/// The neutral-axis depth at which the section's axial force equals `Section_Thrust`(i_Thrust)
/// at the curvature of the point in hand (`i_CurvePoint`); starts from `rd_NA_Estimate` and
/// leaves the solution there and in `MC_NeutralAxis`. Every force evaluation, the first one at
/// mid-depth included, ORs the cracked and yielded flags into the curve latches. Runtime Error
/// 16 after 1000 iterations (nothing stored).
void Find_Neutral_Axis(int32_t i_Thrust);

/// Moment of the point in hand from the components of the last force evaluation (held at the
/// previous point's moment, except for steel sections), its bending stiffness and the strains
/// of the compression and the opposite edge.
void Compute_Total_Moment(int32_t i_Thrust);

/// y at x on curve i_Thrust of the tables: abscissae `X`(., i_Thrust), ordinates
/// `Y`(., i_Thrust), points 1..n (at most 150), ascending; linear on the first segment up to
/// X(2) (extrapolated below X(1)), on the bracketing segment above, Y(n) beyond X(n).
double fn_Interpolate_Curve(int32_t i_Thrust, double x, const CurvePointTable& X,
                            const CurvePointTable& Y, int32_t n);

/// Runtime Error 16 (the search found no neutral axis): its block on the output report file
/// and the error code 216.
void Report_Neutral_Axis_Not_Found();

/// Newton iteration with a central-difference slope on the force P(y) for the thrust T: step
/// h, tolerance tol, from `estimate` (reset to D/2 when beyond D in magnitude). A search that
/// stops at a worse residual than its best restarts from the best depth; the iteration count
/// runs on. Returns false at the 1000th iteration. `First`(y) is the evaluation at D/2 made
/// before the iterations, whose value is not used; `P3`(y, f) the three evaluations of an
/// iteration, at y[0], y[1], y[2] in this order.
template <typename Single, typename Triple>
bool Search_Neutral_Axis(Single&& First, Triple&& P3, double T, double D, double h, double tol,
                         double& estimate) {
    (void)First(D / 2.0); // counts for the curve latches only
    if (std::fabs(estimate) > D) estimate = D / 2.0;
    int32_t iteration = 0;
    double f_best = 0.0, y_best = 0.0;
    for (;;) {
        double f = 0.0, dy = 0.0;
        do {
            ++iteration;
            const double y = estimate;
            const double at[3] = {y, y - h, y + h};
            double force[3];
            P3(at, force);
            f = force[0] - T;
            const double f_minus = force[1] - T;
            const double f_plus = force[2] - T;
            if (iteration == 1 || std::fabs(f) < std::fabs(f_best)) {
                f_best = f;
                y_best = y;
            }
            const double g = (f_plus - f_minus) / (2.0 * h);
            dy = g == 0.0 ? 1e-8 : -f / g;
            estimate = y + dy;
            if (iteration == 1000) return false;
        } while (std::fabs(dy) > tol);
        if (!(std::fabs(f) > std::fabs(f_best))) return true;
        estimate = y_best;
    }
}

/// The same search on a force function evaluated one depth at a time.
template <typename Single>
bool Search_Neutral_Axis(Single&& P, double T, double D, double h, double tol, double& estimate) {
    const auto three = [&](const double(&y)[3], double(&force)[3]) {
        for (int j = 0; j < 3; ++j) force[j] = P(y[j]);
    };
    return Search_Neutral_Axis(P, three, T, D, h, tol, estimate);
}

} // namespace tarvo

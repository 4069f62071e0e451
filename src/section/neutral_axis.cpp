// Neutral-axis search, total moment of a curve point and interpolation along a curve. Reads
// the point in hand (`i_CurvePoint`, the curvature and thrust tables), `rd_Depth`, the prestrain
// and the component moments; writes `rd_NA_Estimate`, the point's `MC_NeutralAxis`,
// `MC_Moment`, `MC_EI`, `MC_CompStrain`, `MC_TensStrain`, the curve latches, and Runtime Error
// 16.
#include "section/neutral_axis.h"

#include <algorithm>
#include <array>

#include "output/errors.h"
#include "output/report.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section/section_kind.h"

namespace tarvo {

namespace {

// The evaluation at mid-depth, which counts for the curve latches only.
double Section_Latch_Evaluation(double y) {
    auto& w = SectionWork;
    Compute_Axial_Thrust_Flags(y);
    w.b_CurveCracked = w.b_CurveCracked || w.b_ConcreteCracked;
    w.b_CurveYielded = w.b_CurveYielded || w.b_SteelYielded;
    return 0.0;
}

// The three evaluations of an iteration, their flags latched for the curve.
void Section_Axial_Forces(const double (&y)[3], double (&force)[3]) {
    auto& w = SectionWork;
    bool cracked_any = false;
    Compute_Axial_Thrust_Forces(y, force, cracked_any);
    w.b_CurveCracked = w.b_CurveCracked || cracked_any;
    w.b_CurveYielded = w.b_CurveYielded || w.b_SteelYielded;
}

} // namespace

void Report_Neutral_Axis_Not_Found() {
    Write_Lines(ReportFile, {"**** Runtime Error No. 16 ****", "",
                             "Location of neutral axis was not found within 1,000 iterations.",
                             "Convergence for location of neutral axis is not possible."});
    Set_Error_Code("RUN00016", 216);
}

void Find_Neutral_Axis(int32_t i_Thrust) {
    auto& w = SectionWork;
    const bool us = fn_Section_US_Run();
    const double h = us ? 1e-7 : 2.54e-9;
    const double tol = us ? 1e-6 : 2.54e-8;
    const double T = w.Section_Thrust(i_Thrust);
    if (!Search_Neutral_Axis(Section_Latch_Evaluation, Section_Axial_Forces, T, w.rd_Depth, h, tol,
                             w.rd_NA_Estimate)) {
        Report_Neutral_Axis_Not_Found();
        return;
    }
    w.MC_NeutralAxis(w.i_CurvePoint, i_Thrust) = w.rd_NA_Estimate;
}

void Compute_Total_Moment(int32_t i_Thrust) {
    auto& w = SectionWork;
    const int32_t k = w.i_CurvePoint, r = i_Thrust;
    w.rd_ConcreteMoment = 0.0;
    w.rd_RebarMoment = 0.0;
    w.rd_CasingMoment = 0.0;
    w.rd_CoreMoment = 0.0;
    w.rd_HPileMoment = 0.0;
    w.rd_InnerConcreteMoment = 0.0;

    double sum = 0.0;
    bool envelope = true;
    switch (Kind_Number()) {
    case 1:
    case 3:
    case 10:
    case 11:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment;
        break;
    case 2:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Core_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment + w.rd_CoreMoment;
        break;
    case 5:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Core_Moment();
        Compute_Concrete_Core_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment + w.rd_CoreMoment + w.rd_InnerConcreteMoment;
        break;
    case 6:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment + w.rd_CasingMoment;
        break;
    case 7:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        Compute_Core_Moment();
        Compute_Concrete_Core_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment + w.rd_CasingMoment + w.rd_CoreMoment +
              w.rd_InnerConcreteMoment;
        break;
    case 9:
        Compute_Steel_Pipe_Moment();
        sum = w.rd_CasingMoment;
        envelope = false;
        break;
    case 12:
    case 13:
        Compute_Concrete_Moment_2();
        Compute_Rebar_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment;
        break;
    case 14:
    case 15:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        Compute_HPile_Moment();
        sum = w.rd_ConcreteMoment + w.rd_RebarMoment + w.rd_CasingMoment + w.rd_HPileMoment;
        break;
    case 16:
    case 17:
        Compute_HPile_Moment();
        sum = w.rd_HPileMoment;
        envelope = false;
        break;
    default:
        break;
    }

    const double moment = envelope && k >= 2 ? std::max(w.MC_Moment(k - 1, r), sum) : sum;
    w.MC_Moment(k, r) = moment;
    const double phi = w.MC_Curvature(k, r);
    // Curves start at a positive curvature; a zero one has no stiffness to report.
    w.MC_EI(k, r) = phi != 0.0 ? moment / phi : 0.0;
    const double x = w.MC_NeutralAxis(k, r);
    w.MC_CompStrain(k, r) = Is_Steel_Section() ? phi * x : w.rd_ConcretePrestrain + phi * x;
    w.MC_TensStrain(k, r) = phi * (x - w.rd_Depth);
}

double fn_Interpolate_Curve(int32_t i_Thrust, double x, const CurvePointTable& X,
                            const CurvePointTable& Y, int32_t n) {
    std::array<double, kMaxMPhiPoints + 1> xs{}, ys{}; // one-based copies of the columns
    n = std::min(n, kMaxMPhiPoints);
    for (int32_t k = 1; k <= n; ++k) {
        xs[k] = X(k, i_Thrust);
        ys[k] = Y(k, i_Thrust);
    }
    if (n < 1) return 0.0;
    if (n == 1) return ys[1];
    const auto on_segment = [&](int32_t j) {
        return ys[j] + (x - xs[j]) * (ys[j + 1] - ys[j]) / (xs[j + 1] - xs[j]);
    };
    if (x <= xs[2]) {
        // Two points of one abscissa (a moment held after the peak) span no segment.
        if (xs[2] == xs[1]) return ys[1];
        return on_segment(1);
    }
    for (int32_t j = 2; j <= n - 1; ++j)
        if (xs[j + 1] >= x) return on_segment(j);
    return ys[n];
}

} // namespace tarvo

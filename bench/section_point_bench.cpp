// Cost of one moment-curvature point (neutral-axis search and total moment) of a round
// reinforced shaft: 36 in, f'c 4 ksi, 20 Grade 60 bars of 1 in^2. The curve bench walks the
// points of a curve at the increments of the moment-curvature analysis until the compression
// edge reaches 0.0038, each search starting from the point before, and reports the time per
// point; the single-point bench repeats one cracked, yielding point from a near start; the
// last one times a single force evaluation.
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/constants.h"
#include "common/options.h"
#include "common/section_work.h"
#include "common/units.h"
#include "section/neutral_axis.h"
#include "section/section_forces.h"
#include "section/station_setup.h"

namespace {

using namespace tarvo;

void Set_Up_Shaft(double thrust) {
    Fill_Constant_Tables();
    Options.IUNITS = IUNITS_USCS;
    auto& w = SectionWork;
    w.Num_Slices = 100;
    w.rd_Num_Slices = 100.0;
    w.PI = 3.141592653589793;
    w.i_SectionKind = Constants.KindCode(3);
    w.rd_SecDepth = 36.0;
    w.rd_SecWidth = 36.0;
    w.i_ConcreteLaw = 2;
    w.i_InnerConcreteLaw = 1;
    w.i_ShellKind = 2;
    w.i_BarLaw = 2;
    w.rd_fc = 4.0;
    w.rd_fy = 60.0;
    w.rd_Es = 29000.0;
    w.NumBars = 20;
    const double d = 1.128;
    for (int i = 1; i <= 20; ++i) {
        const double a = 2.0 * w.PI * (i - 1) / 20.0;
        w.Bar_X(i) = 14.436 * std::cos(a);
        w.Bar_Y(i) = 14.436 * std::sin(a);
        w.Bar_Area(i) = 1.0;
        w.Bar_Diameter(i) = d;
    }
    Initialize_EI_Vars(0.0, w.i_ConcreteLaw);
    w.i_Thrust = 1;
    w.Section_Thrust(1) = thrust;
    // The curvatures of a curve: phi_1 = 1.25e-6 / 2 rad/in for 36 in, the increment doubled
    // at point 40, times 4 at 80 and times 6 at 120.
    double phi = 0.0, dphi = 6.25e-7;
    for (int k = 1; k <= 150; ++k) {
        if (k == 40) dphi *= 2.0;
        if (k == 80) dphi *= 4.0;
        if (k == 120) dphi *= 6.0;
        phi = k == 1 ? 6.25e-7 : phi + dphi;
        w.MC_Curvature(k, 1) = phi;
    }
}

// The points of one curve, up to the crushing strain 0.0038 that ends it.
int Walk_Curve() {
    auto& w = SectionWork;
    w.rd_NA_Estimate = 18.0;
    for (int k = 1; k <= 150; ++k) {
        w.i_CurvePoint = k;
        Find_Neutral_Axis(w.i_Thrust);
        Compute_Total_Moment(w.i_Thrust);
        if (w.MC_CompStrain(k, 1) >= 0.0038) return k;
    }
    return 150;
}

void BM_Curve_Point_Walk(benchmark::State& state) {
    Set_Up_Shaft(static_cast<double>(state.range(0)));
    int points = 0;
    for (auto _ : state) {
        points = Walk_Curve();
        benchmark::DoNotOptimize(SectionWork.MC_Moment(points, 1));
    }
    state.counters["points"] = points;
    state.counters["per_point"] =
        benchmark::Counter(points * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Curve_Point_Walk)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_Single_Point(benchmark::State& state) {
    Set_Up_Shaft(0.0);
    auto& w = SectionWork;
    w.i_CurvePoint = 60; // cracked, bars past yield
    w.rd_NA_Estimate = 18.0;
    Find_Neutral_Axis(1);
    const double start = w.rd_NA_Estimate * 1.02; // as from the point before
    for (auto _ : state) {
        w.rd_NA_Estimate = start;
        Find_Neutral_Axis(1);
        Compute_Total_Moment(1);
        benchmark::DoNotOptimize(w.MC_Moment(60, 1));
    }
}
BENCHMARK(BM_Single_Point);

// One force evaluation at the single point's solution: the unit of the search's cost.
void BM_Force_Evaluation(benchmark::State& state) {
    Set_Up_Shaft(0.0);
    auto& w = SectionWork;
    w.i_CurvePoint = 60;
    w.rd_NA_Estimate = 18.0;
    Find_Neutral_Axis(1);
    const double y = w.rd_NA_Estimate;
    for (auto _ : state) {
        Compute_Axial_Thrust_Force(y);
        benchmark::DoNotOptimize(w.rd_AxialForce);
    }
}
BENCHMARK(BM_Force_Evaluation);

} // namespace

BENCHMARK_MAIN();

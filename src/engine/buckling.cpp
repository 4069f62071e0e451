// The pile buckling analysis: the pile under a fixed lateral head loading solved for axial
// thrusts rising evenly from zero to the maximum compression, each with the full non-linear
// iteration; a hyperbola Q = u/(b + a·u), u = y − y(1), fitted to the head deflections gives
// the capacity 1/a of its asymptote, which the maximum compression and the largest thrust that
// converged limit.
// Reads BucklingControl, section 1 (type, axial capacity) and the options; writes rows 1..Nb of
// the loading table (the two head values), Num_Loads while the trials run, the node arrays and
// BucklingResults.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/analysis_control.h"
#include "common/constants.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "engine/case_run.h"
#include "engine/further_analyses.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/solver.h"
#include "results/buckling_report.h"

namespace tarvo {

namespace {

// Num_Loads while the trials run.
constexpr int32_t kBucklingLoadRows = 20;
// Section types below this are analysed by moment-curvature and have structural capacities.
constexpr int32_t kFirstTypeWithoutMPhi = 11;

// The maximum compression is no more than the axial capacity of a moment-curvature section 1.
void Apply_Structural_Limit() {
    auto& c = BucklingControl;
    if (Sections.Num_Sections < 1 || Options.i_Analysis_Type != Constants.i_Analysis_Type_Full)
        return;
    const PileSection& section = Sections.PileSections(1);
    if (section.i_SectionType >= kFirstTypeWithoutMPhi ||
        !(section.rd_NomAxialCompCapacity < c.rd_Buckling_MaxCompression))
        return;
    Write_Lines(ReportFile,
                {"", "", "",
                 "WARNING:  The maximum compression loading specified for the pile buckling ",
                 "          analysis exceeds the structural capacity of the pile. The maximum ",
                 "          compression loading has been reduced to the axial compression ",
                 "          capacity of the pile.", ""});
    c.rd_Buckling_MaxCompression = section.rd_NomAxialCompCapacity;
    Record_Warning(-356);
}

void Record_Trial(double thrust) {
    auto& B = BucklingResults;
    const int32_t m = ++B.Num_Buckling_Points;
    const NodalExtremes x = Sweep_Nodal_Results();
    // The thrust is kept with its own trial, so that a converged trial left unrecorded never
    // pairs a deflection with another trial's thrust.
    B.Buckling_Thrust(m) = thrust;
    B.Buckling_TopY(m) = Nodes.Deflection_at_Node(1);
    B.Buckling_Max_Moment(m) = x.max_moment;
    B.Buckling_Max_Shear(m) = x.max_shear;
}

// Trial k of nb; false when the trials end (quietly, or by an error). A trial past the
// deflection limit or exactly at the tolerance is not recorded; the next thrust is tried.
bool Run_Trial(int32_t k, int32_t nb) {
    const auto& c = BucklingControl;
    Set_Up_Case_Nodes(CaseLoads::Distributed, Last_Movement_Case());
    RuntimeFile.line("Computing lateral response of pile buckling trial " +
                     Format_Integer_Minimal(k));

    const double thrust = nb > 1 ? (k - 1) * c.rd_Buckling_MaxCompression / (nb - 1) : 0.0;
    const int32_t type = c.i_Buckling_HeadCondition + 1;
    const double second = type == 1   ? c.rd_Buckling_Moment
                          : type == 2 ? c.rd_Buckling_Slope
                                      : c.rd_Buckling_RotStiffness;
    Loading.PileHeadLoading(k).rd_LoadCondition1 = c.rd_Buckling_Shear;
    Loading.PileHeadLoading(k).rd_LoadCondition2 = second;
    Nodes.rd_Axial_Load = thrust;
    Set_Head_Condition(type, c.rd_Buckling_Shear, second);
    Nodes.rd_Tip_Shear = 0.0;
    const TrialResult trial = Run_Trial_Case();
    if (trial == TrialResult::Recorded) Record_Trial(thrust);
    return trial != TrialResult::Ended;
}

void Report_No_Trial() {
    Write_Lines(ReportFile,
                {"", "", "**** Runtime Error No. 47 ****", "",
                 "Problem: No computations for pile buckling were successful.",
                 "         This may be due to either no pile-head loading being specified or ",
                 "         by specification of pile-head loading that is too high to obtain ",
                 "         a solution.",
                 "Solution: Please revise the input data for control of pile buckling analyses.",
                 ""});
    Run.i_Error_Code = 247;
}

} // namespace

// The hyperbola through the recorded trials (three or more) up to the first whose head
// deflection does not have the sign of the first, by least squares of v = u/Q on u; and the
// capacity it gives, limited by the maximum compression and by the largest thrust reached. A
// fit without a positive finite capacity bounds nothing: the largest thrust reached is the
// capacity.
void Fit_Buckling_Hyperbola() {
    auto& B = BucklingResults;
    const double qmax = BucklingControl.rd_Buckling_MaxCompression;
    int32_t m = B.Num_Buckling_Points;
    double a = std::nan(""), b = std::nan(""), r2 = 0.0;
    if (m >= 3) {
        for (int32_t j = 2; j <= m; ++j) {
            if (B.Buckling_TopY(j) * B.Buckling_TopY(1) <= 0.0) {
                m = j - 1;
                break;
            }
        }
        const int32_t n = m - 1;
        bool usable = n >= 2;
        for (int32_t j = 2; j <= m && usable; ++j) usable = B.Buckling_Thrust(j) != 0.0;
        if (usable) {
            double su = 0.0, sv = 0.0;
            for (int32_t j = 2; j <= m; ++j) {
                const double u = B.Buckling_TopY(j) - B.Buckling_TopY(1);
                su += u;
                sv += u / B.Buckling_Thrust(j);
            }
            const double ubar = su / n, vbar = sv / n;
            double sxy = 0.0, sxx = 0.0, syy = 0.0;
            for (int32_t j = 2; j <= m; ++j) {
                const double u = B.Buckling_TopY(j) - B.Buckling_TopY(1);
                const double v = u / B.Buckling_Thrust(j);
                sxy += (u - ubar) * (v - vbar);
                sxx += (u - ubar) * (u - ubar);
                syy += (v - vbar) * (v - vbar);
            }
            if (sxx > 0.0) {
                a = sxy / sxx;
                b = vbar - ubar * a;
                if (syy > 0.0) r2 = sxy * sxy / (sxx * syy);
            }
        }
    }
    if (std::isnan(a)) {
        a = 0.0;
        b = 1.0;
    }
    if (std::isnan(b)) b = 1.0;
    if (!std::isfinite(r2)) r2 = 0.0;
    B.Num_Buckling_Fit_Points = m;
    B.rd_Fit_Slope_a = a;
    B.rd_Fit_Intercept_b = b;
    B.rd_Fit_R_Squared = r2;
    B.rd_Fit_Capacity = a > 0.0 && std::isfinite(1.0 / a) ? 1.0 / a : 0.0;

    const double reached = B.Buckling_Thrust(m);
    double capacity = reached;
    if (B.rd_Fit_Capacity > 0.0 && !(reached < qmax)) capacity = std::min(B.rd_Fit_Capacity, qmax);
    B.rd_Buckling_Capacity = capacity;
    B.b_Limited_By_Structure = capacity == qmax;
    B.b_Limited_By_Peak_Thrust = capacity == reached;
}

void Compute_Pile_Buckling() {
    if (!Options.b_ComputePileBuckling) return;
    auto& c = BucklingControl;
    Limit_Analysis_Count(c.Num_Buckling_Loads);
    BucklingResults.reset();
    const int32_t saved_loads = Loading.Num_Loads;
    Loading.Num_Loads = kBucklingLoadRows;
    Apply_Structural_Limit();

    const int32_t nb = c.Num_Buckling_Loads;
    for (int32_t k = 1; k <= nb; ++k)
        if (!Run_Trial(k, nb)) break;
    if (error_set()) {
        Loading.Num_Loads = saved_loads;
        Plot_Line_18_None();
        return;
    }

    Report_Buckling_Heading();
    if (BucklingResults.Num_Buckling_Points == 0) {
        Report_No_Trial();
        Plot_Line_18_None();
    } else {
        Fit_Buckling_Hyperbola();
        Report_Buckling_Results();
    }
    Loading.Num_Loads = saved_loads;
}

} // namespace tarvo

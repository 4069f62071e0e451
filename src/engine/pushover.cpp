// The push-over analysis: the pile head pushed to a series of prescribed deflections with a
// pinned head (zero moment), a fixed head (zero slope) or both, each step solved with the full
// non-linear iteration; the head deflection and shear and the largest moment and shear along the
// pile with their depths of every step go to Pushover_Results and the push-over report.
// Reads PushoverControl and the options; writes rows 1..N (or 2N) of the loading table,
// Num_Loads while the steps run, and Pushover_Results.
#include <cmath>
#include <string>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/run_state.h"
#include "engine/case_run.h"
#include "engine/further_analyses.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "results/pushover_report.h"

namespace tarvo {

namespace {

constexpr int32_t kPinnedHead = 4; // deflection and zero moment
constexpr int32_t kFixedHead = 5;  // deflection and zero slope

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// Head deflection of step j of n.
double Step_Deflection(int32_t j, int32_t n) {
    const auto& c = PushoverControl;
    const double ymin = c.rd_Pushover_Min_Deflection, ymax = c.rd_Pushover_Max_Deflection;
    if (c.i_Pushover_Distribution == 2) return c.rd_Pushover_Deflection(j);
    // A single step is at the minimum deflection in both series.
    if (j == 1) return ymin;
    if (c.i_Pushover_Distribution == 0)
        return ymin + (ymax - ymin) * std::log10(static_cast<double>(j)) /
                          std::log10(static_cast<double>(n));
    return ymin + (j - 1) * (ymax - ymin) / (n - 1);
}

// Rows of the steps; returns their number (0 when the head condition or the distribution has
// no steps, which the echo's final checks refuse before any analysis).
int32_t Write_Step_Rows(int32_t n) {
    const auto& c = PushoverControl;
    const int32_t head = c.i_Pushover_HeadCondition;
    if (head < 0 || head > 2 || c.i_Pushover_Distribution < 0 || c.i_Pushover_Distribution > 2)
        return 0;
    for (int32_t j = 1; j <= n; ++j) {
        const double y = Step_Deflection(j, n);
        Loading.PileHeadLoading(j).i_LoadType = head == 1 ? kFixedHead : kPinnedHead;
        Loading.PileHeadLoading(j).rd_LoadCondition1 = y;
        Loading.PileHeadLoading(j).rd_LoadCondition2 = 0.0;
        if (head == 2) {
            Loading.PileHeadLoading(n + j).i_LoadType = kFixedHead;
            Loading.PileHeadLoading(n + j).rd_LoadCondition1 = y;
            Loading.PileHeadLoading(n + j).rd_LoadCondition2 = 0.0;
        }
    }
    return head == 2 ? 2 * n : n;
}

void Report_Not_A_Number(int32_t step, int32_t iteration) {
    Write_Lines(ReportFile,
                {"", "", "**** Runtime Error No. 28 ****", "",
                 "An error has occured during pushover analysis.",
                 "Either top deflection or maximum change in deflection is not-a-number ",
                 "after iteration " + I0(iteration) + " for pushover analysis.", "",
                 "The pushover analysis step is " + I0(step)});
    Run.i_Error_Code = 228;
}

// Excessive deflection or the iteration limit: one message for both, chosen by the counter.
void Report_Iteration_Limit(int32_t counter) {
    Write_Lines(ReportFile, {"", "", "", "**** Runtime Error No. 248 ****", ""});
    if (counter < 1000)
        Write_Lines(ReportFile,
                    {"The limit on iterations has been reached in computing pile pushover "
                     "analysis. ",
                     "Please increase the maximum number of iterations to 1000 in the Program "
                     "Options ",
                     "and Settings and repeat the analysis.", ""});
    else
        Write_Lines(ReportFile,
                    {"The limit of 1000 iterations has been reached. Please increase the "
                     "convergence",
                     "tolerance in the Program Options and Settings and repeat the analysis.", ""});
    Run.i_Error_Code = 248;
}

void Record_Step(int32_t j) {
    auto& r = Pushover_Results;
    if (Nodes.i_Type_BC == kPinnedHead) ++r.Num_PO_Free_Head;
    if (Nodes.i_Type_BC == kFixedHead) ++r.Num_PO_Fixed_Head;
    const NodalExtremes x = Sweep_Nodal_Results();
    r.PO_TopY(j) = Nodes.Deflection_at_Node(1);
    r.PO_Shear(j) = x.head_shear;
    r.PO_Mmax(j) = x.abs_moment;
    r.PO_X_Mmax(j) = x.depth_abs_moment;
    r.PO_MaxV(j) = x.abs_shear;
    r.PO_X_MaxV(j) = x.depth_abs_shear;
}

// Step j; false when the push-over stops.
bool Run_Step(int32_t j) {
    RuntimeFile.line("Computing pile response for pushover case " + I0(j));
    Set_Row_Head_Condition(j);
    Nodes.rd_Axial_Load = PushoverControl.rd_Pushover_AxialThrust;
    Set_Up_Case_Nodes(CaseLoads::Kept, Last_Movement_Case());
    if (!Start_Case_Iteration(RockPrePass::VuggyOnly, /*first_pass=*/false)) return false;

    const CaseOutcome out = Iterate_Case(IterationRules{});
    switch (out.end) {
    case CaseEnd::Converged:
        Record_Step(j);
        return true;
    case CaseEnd::NotANumber:
        Report_Not_A_Number(j, out.iteration);
        return false;
    case CaseEnd::ExcessiveDeflection:
    case CaseEnd::IterationLimit:
        Report_Iteration_Limit(out.iteration);
        return false;
    case CaseEnd::Error:
        return false;
    }
    return false;
}

} // namespace

void Compute_Pushover_Analysis() {
    if (!Options.b_ComputePushover) return;
    Limit_Analysis_Count(PushoverControl.Num_Pushover_Points);
    Pushover_Results.reset();
    const int32_t steps = Write_Step_Rows(PushoverControl.Num_Pushover_Points);

    const int32_t saved_loads = Loading.Num_Loads;
    Loading.Num_Loads = steps;
    for (int32_t j = 1; j <= steps; ++j) {
        if (!Run_Step(j)) {
            // The steps so far are not reported; the plot file still gets its Line 16.
            Loading.Num_Loads = saved_loads;
            Plot_Line_16_None();
            return;
        }
    }
    Report_Pushover_Results();
    Loading.Num_Loads = saved_loads;
}

} // namespace tarvo

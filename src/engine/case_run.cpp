// One pile case, set up and iterated (see case_run.h).
#include "engine/case_run.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/analysis_control.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_state.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/nodal_results.h"
#include "pile/node_loads.h"
#include "pile/nonlinear_ei.h"
#include "pile/pile_properties.h"
#include "pile/solver.h"
#include "soil/py_pass.h"

namespace tarvo {

namespace {

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// Index j into a thrust list of n ascending levels such that levels j and j + 1 bracket P:
// 1 at or below the first level, n at or above the last, 0 when the list is empty.
int32_t Bracketing_Thrust_Index(double p, const double* levels, int32_t n) {
    if (n <= 0) return 0;
    if (!(p > levels[0])) return 1;
    if (p >= levels[n - 1]) return n;
    int32_t j = 1;
    while (j < n && levels[j] <= p) ++j;
    return j;
}

void Write_Iteration_Line(OutputFile& file, int32_t it, const char* y_label) {
    const char d = decimal_symbol();
    std::string line = "Iteration " + I0(it) + ",";
    line.resize(std::max<std::size_t>(line.size(), 16), ' ');
    line += y_label + Format_Exponent(Nodes.Deflection_at_Node(1), 12, 4, d) +
            ", dYmax =" + Format_Exponent(Nodes.dYmax, 12, 4, d) + " at node " +
            I0(Nodes.i_dYmax_Node) +
            ", Delta dYmax =" + Format_Exponent(Nodes.Delta_dYmax, 12, 4, d);
    file.line(line);
}

// The iteration lines of a load case: every iteration to the runtime message file, the last
// five allowed also to the report (headed once, whether or not the case converges later).
void Log_Iteration(int32_t k, int32_t it, int32_t limit) {
    Write_Iteration_Line(RuntimeFile, it, "Y(top) =");
    if (it < limit - 4) return;
    if (it == limit - 4) {
        Write_Lines(ReportFile, {"", "",
                                 "Analysis Case " + I0(k) + " has failed to converge within " +
                                     I0(limit) + " iterations.",
                                 "",
                                 "The following lines are a few of the results from the last five "
                                 "iterations.",
                                 ""});
    }
    Write_Iteration_Line(ReportFile, it, " Y(top) =");
}

} // namespace

void Keep_Case_Loads() {
    // Without soil movement Load_at_Node holds these same loads; with it, a p-y pass has
    // rewritten Load_at_Node from the last case's moduli, which no further analysis starts from.
    Nodes.Kept_Dist_Load_at_Node = Nodes.Dist_Load_at_Node;
}

int32_t Last_Movement_Case() {
    // Under "ALL" every case has its own profile (a run with fewer profiles than cases is
    // refused after "END"), so the last case's is always one that was read.
    return Loading.Num_Load_Cases;
}

void Set_Up_Case_Nodes(CaseLoads loads, int32_t movement_case) {
    // The tip is placed at the pile length exactly before any load is computed, so the tip
    // node's distributed load never depends on rounding of N times L/N.
    Place_Nodes_Along_Pile(Options.Num_Pile_Increments);
    const bool set_loads = loads == CaseLoads::Distributed || Loading.Num_Load_Cases < 1;
    if (!set_loads) {
        Nodes.Load_at_Node = Nodes.Kept_Dist_Load_at_Node;
        Nodes.Dist_Load_at_Node = Nodes.Kept_Dist_Load_at_Node;
    }
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        const double depth = Nodes.Depth_at_Node(i);
        if (set_loads) {
            const double w =
                Options.b_UseLRFD
                    ? 0.0
                    : fn_Distributed_Load_at_Depth_X(depth, Loading.i_DistLoad_Profile);
            Nodes.Load_at_Node(i) = w;
            Nodes.Dist_Load_at_Node(i) = w;
        }
        Get_Pile_Properties_At_Depth(depth);
        Nodes.EI_at_Node(i) = Nodes.rd_Pile_EI;
        Nodes.EI_Initial_at_Node(i) = Nodes.rd_Pile_EI;
    }
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
    Assign_Nodes_To_Layers(Nodes.Num_Nodes);
    if (Options.b_UseLRFD) Compute_LRFD_Distributed_Loads();

    // Each case's movement is its own: the movement of an earlier call or case is cleared, never
    // carried into this one, and only this case's profile (profile 0 under "ONE") is applied.
    Clear_Soil_Movement_At_Nodes();
    if (Options.b_UseSoilMovement_ONE && Loading.Num_SoilMovement_Points(0) > 1)
        Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 0);
    if (Options.b_UseSoilMovement_ALL && movement_case >= 1 && movement_case <= kMaxLoadCases &&
        Loading.Num_SoilMovement_Points(movement_case) > 1)
        Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, movement_case);
}

void Set_Row_Head_Condition(int32_t row) {
    const PileHeadLoadingRow& r = Loading.PileHeadLoading(row);
    Nodes.rd_Axial_Load = r.rd_AxialThrustForce;
    Set_Head_Condition(r.i_LoadType, r.rd_LoadCondition1, r.rd_LoadCondition2);
    Nodes.rd_Tip_Shear = 0.0;
}

void Set_Pile_Head_Condition(int32_t k) {
    if (!Options.b_UseLRFD) {
        Set_Row_Head_Condition(k);
        return;
    }
    Nodes.rd_Axial_Load = Loading.LRFD_Factored_Axial(k);
    Set_Head_Condition(1, Loading.LRFD_Factored_Shear(k), Loading.LRFD_Factored_Moment(k));
    Nodes.rd_Tip_Shear = 0.0;
}

double Axial_Load_For_Sections() {
    return Options.IUNITS == IUNITS_USCS ? Nodes.rd_Axial_Load / 1000.0 : Nodes.rd_Axial_Load;
}

int32_t Thrust_Level_Of_Combination(int32_t k) {
    if (!Options.b_UseLRFD || k < 1 || k > kMaxLRFDCombinations) return 0;
    const int32_t level = Loading.i_Thrust_of_Combination(k);
    return level >= 1 && level <= Loading.Num_LRFD_Thrusts ? level : 0;
}

// Each node's section is read against that section's own thrust list inside the update; the
// index passed here is the one of the run's list.
void Update_Bending_Stiffness(int32_t thrust_level) {
    if (!Nonlinear_Bending_Stiffness()) return;
    const double p = Axial_Load_For_Sections();
    if (thrust_level >= 1) {
        Update_Nonlinear_EI_At_Level(thrust_level, p);
        return;
    }
    const int32_t j = Bracketing_Thrust_Index(p, SectionTables.AxialThrust.begin(),
                                              SectionTables.Num_AxialThrusts);
    Update_Nonlinear_EI(j, p);
}

bool Start_Case_Iteration(RockPrePass which, bool first_pass, int32_t thrust_level) {
    // Every case and step starts from the same zero deflections, those above the head
    // included: the stiffness update before the first solution reads the curvature and moment
    // of the head node from them, and a case must not depend on the one before it.
    Clear_Deflections();
    Preset_Soil_Moduli(which);
    if (error_set()) return false;
    if (Options.i_IterationsLimit >= 1) {
        Update_Bending_Stiffness(thrust_level);
        if (error_set()) return false;
    }
    if (!first_pass) return true;
    // The first pass's error is acted on before the first solution, so that a solver error
    // cannot overwrite it.
    PYState.i_Iteration = 1;
    Compute_PY_For_All_Layers(PYState.i_Iteration);
    return !error_set();
}

CaseOutcome Iterate_Case(const IterationRules& rules) {
    const int32_t limit = Options.i_IterationsLimit;
    CaseOutcome out;
    for (int32_t it = 1; it <= limit; ++it) {
        out.iteration = it;
        Results.rd_Max_Moment = 0.0;
        Nodes.rd_Max_Total_Stress = 0.0;
        Results.rd_Max_Shear = 0.0;
        Solve_Beam_Column(it);
        if (error_set()) {
            out.end = CaseEnd::Error;
            return out;
        }
        if (std::isnan(Nodes.Deflection_at_Node(1)) || std::isnan(Nodes.dYmax)) {
            out.end = CaseEnd::NotANumber;
            return out;
        }
        if (rules.logged_case > 0) Log_Iteration(rules.logged_case, it, limit);
        out.dYmax_min = it == 1 ? Nodes.dYmax : std::min(out.dYmax_min, Nodes.dYmax);
        const bool within = std::fabs(Nodes.dYmax) <= Options.rd_ConvergenceTolerance;
        if (within && it > 5) {
            out.end = CaseEnd::Converged;
            return out;
        }
        if (!within && it > rules.excessive_after &&
            std::fabs(Nodes.Deflection_at_Node(1)) >= Options.rd_MaxDeflectionLimit) {
            out.end = CaseEnd::ExcessiveDeflection;
            return out;
        }
        PYState.i_Iteration = rules.first_checks_after_solution ? it : it + 1;
        Compute_PY_After_Solution(PYState.i_Iteration);
        if (!error_set()) Update_Bending_Stiffness(rules.thrust_level);
        if (error_set()) {
            out.end = CaseEnd::Error;
            return out;
        }
    }
    out.end = CaseEnd::IterationLimit;
    out.iteration = std::max(limit, 0) + 1;
    return out;
}

TrialResult Run_Trial_Case() {
    if (!Start_Case_Iteration(RockPrePass::VuggyOnly, /*first_pass=*/true))
        return TrialResult::Ended;
    if (Iterate_Case(IterationRules{}).end != CaseEnd::Converged) return TrialResult::Ended;
    return std::fabs(Nodes.Deflection_at_Node(1)) <= Options.rd_MaxDeflectionLimit &&
                   std::fabs(Nodes.dYmax) < Options.rd_ConvergenceTolerance
               ? TrialResult::Recorded
               : TrialResult::Passed;
}

NodalExtremes Sweep_Nodal_Results() {
    NodalExtremes x;
    ResultsArea& r = Results;
    r.rd_Max_Moment = r.rd_Depth_Max_Moment = 0.0;
    r.rd_Max_Shear = r.rd_Depth_Max_Shear = 0.0;
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        Compute_Node_Slope_Moment_Shear(i);
        const double m = Nodes.rd_Moment, v = Nodes.rd_Shear;
        const double depth = Nodes.Depth_at_Node(i);
        if (i == 1) x.head_shear = v;
        if (std::fabs(m) > std::fabs(x.max_moment)) {
            x.max_moment = m;
            r.rd_Depth_Max_Moment = depth;
        }
        if (std::fabs(v) > std::fabs(x.max_shear)) {
            x.max_shear = v;
            r.rd_Depth_Max_Shear = depth;
        }
        if (std::fabs(m) >= x.abs_moment) {
            x.abs_moment = std::fabs(m);
            x.depth_abs_moment = depth;
        }
        if (std::fabs(v) >= x.abs_shear) {
            x.abs_shear = std::fabs(v);
            x.depth_abs_shear = depth;
        }
    }
    r.rd_Max_Moment = x.max_moment;
    r.rd_Max_Shear = x.max_shear;
    return x;
}

void Limit_Analysis_Count(int32_t& count) {
    if (count < 0) count = 0;
    if (count <= kMaxAnalysisSteps) return;
    const std::string note = "Note: " + I0(count) + " points requested; the maximum of " +
                             I0(kMaxAnalysisSteps) + " is used.";
    Write_Message_Both({"", note, ""}, /*report_first=*/true);
    count = kMaxAnalysisSteps;
}

} // namespace tarvo

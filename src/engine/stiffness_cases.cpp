// The pile-head stiffness-matrix cases: a series of N cases growing the head shear or
// deflection with the head rotation held at zero, and a series of N growing the head moment or
// rotation with the head deflection held at zero, each solved with the full non-linear
// iteration; the head deflection, slope, moment and shear of every converged case are
// recorded for the stiffness report. The cases stop, with warning -359, before a case whose
// imposed value, head values or terms would not be numbers, so that the report holds numbers
// only.
// Reads FoundationStiffnessControl, Load_Case_Results of load case 1 (method 1), the factored
// loads of LRFD combination 1 in an LRFD run and the options;
// writes rows 1..2N of the loading table, Num_Loads while the cases run, i_Kmatrix_Case,
// K_Top*_of_Case (Results) and the converged flags (StiffnessMatrixResults).
#include <cmath>
#include <string>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/units.h"
#include "engine/case_run.h"
#include "engine/further_analyses.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/nodal_results.h"
#include "results/stiffness_matrix_report.h"

namespace tarvo {

namespace {

constexpr double kSmallHeadLoad = 1e-7;

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// Value j of a series of n values rising from max/n to max: arithmetic (a running sum of
// max/n) or logarithmic (max/n + (max - max/n) log10 j / log10 n).
double Series_Value(int32_t j, int32_t n, double max, bool arithmetic) {
    const double first = max / n;
    if (arithmetic) {
        double value = first;
        for (int32_t i = 2; i <= j; ++i) value += first;
        return value;
    }
    if (j == 1) return first;
    return first +
           (max - first) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(n));
}

// Rows 1..2N of the stiffness cases. False when the method or distribution has no rows (the
// echo's final checks refuse such input before any analysis).
bool Write_Stiffness_Rows(int32_t n) {
    auto& c = FoundationStiffnessControl;
    const int32_t method = c.i_Kmatrix_Method;
    if (method < 0 || method > 2) return false;
    if (c.i_Kmatrix_Distribution != 0 && c.i_Kmatrix_Distribution != 1) return false;
    const bool arithmetic = c.i_Kmatrix_Distribution == 1;
    const bool si = Options.IUNITS == IUNITS_SI;

    double max1 = 0.0, max2 = 0.0;
    int32_t type1 = 5, type2 = 5;
    switch (method) {
    case 0:
        // No load in load case 1: a small shear and moment still give the stiffness.
        if (std::fabs(c.rd_Kmatrix_Case1_Condition1) < kSmallHeadLoad)
            c.rd_Kmatrix_Case1_Condition1 = si ? 0.0444822 : 10.0;
        if (std::fabs(c.rd_Kmatrix_Case1_Condition2) < kSmallHeadLoad)
            c.rd_Kmatrix_Case1_Condition2 = si ? 0.0001129848 : 1.0;
        max1 = c.rd_Kmatrix_Case1_Condition1;
        max2 = c.rd_Kmatrix_Case1_Condition2;
        type1 = 2;
        type2 = 4;
        break;
    case 1:
        max1 = Results.TopY_of_Case(1);
        max2 = Results.Rotation_of_Case(1);
        break;
    default:
        max1 = c.rd_Kmatrix_Max_Deflection;
        max2 = c.rd_Kmatrix_Max_Rotation;
        break;
    }
    for (int32_t j = 1; j <= n; ++j) {
        // The first series grows condition 1 with condition 2 at 0 (slope 0); the second
        // grows condition 2 (moment or slope) with condition 1 at 0 (deflection 0).
        PileHeadLoadingRow& first = Loading.PileHeadLoading(j);
        first.i_LoadType = type1;
        first.rd_LoadCondition1 = Series_Value(j, n, max1, arithmetic);
        first.rd_LoadCondition2 = 0.0;
        first.rd_AxialThrustForce = c.rd_Kmatrix_Case1_AxialThrust;
        PileHeadLoadingRow& second = Loading.PileHeadLoading(n + j);
        second.i_LoadType = type2;
        second.rd_LoadCondition1 = 0.0;
        second.rd_LoadCondition2 = Series_Value(j, n, max2, arithmetic);
        second.rd_AxialThrustForce = c.rd_Kmatrix_Case1_AxialThrust;
    }
    return true;
}

// The head values of a converged case k (Compute_Node_Slope_Moment_Shear at node 1 done) and its
// two terms, its shear and moment over the head movement its series raises (the deflection in
// the first series, the rotation in the second): true when all are numbers. A series that runs
// past the largest number, or to a movement of 0, gives one that is not.
bool Case_Values_Are_Numbers(int32_t k, int32_t n) {
    const double y = Nodes.Deflection_at_Node(1), slope = Nodes.rd_Slope_Top;
    const double moment = Nodes.rd_Moment, shear = Nodes.rd_Shear;
    const double movement = k <= n ? y : slope;
    // A movement of 0 gives terms that are infinite or 0 over 0.
    return std::isfinite(y) && std::isfinite(slope) && std::isfinite(moment) &&
           std::isfinite(shear) && movement != 0.0 && std::isfinite(shear / movement) &&
           std::isfinite(moment / movement);
}

void Record_Converged_Case(int32_t k) {
    Results.K_TopY_of_Case(k) = Nodes.Deflection_at_Node(1);
    Results.K_TopS_of_Case(k) = Nodes.rd_Slope_Top;
    Results.K_TopM_of_Case(k) = Nodes.rd_Moment;
    Results.K_TopV_of_Case(k) = Nodes.rd_Shear;
    StiffnessMatrixResults.b_K_Case_Converged(k) = true;
    const char d = decimal_symbol();
    auto value = [d](double v) { return Format_Exponent(v, 12, 3, d); };
    Write_Lines(RuntimeFile, {"   i_Type_BC             = " + Format_Integer(Nodes.i_Type_BC, 12),
                              "   Pile-head deflection  = " + value(Nodes.Deflection_at_Node(1)),
                              "   Pile-head moment      = " + value(Nodes.rd_Moment),
                              "   Pile-head shear force = " + value(Nodes.rd_Shear),
                              "   Pile-head rotation    = " + value(Nodes.rd_Slope_Top)});
}

void Report_Not_A_Number(int32_t iteration) {
    Write_Lines(ReportFile,
                {"**** Runtime Error No. 28 ****", "",
                 "An error has occured in computing pile-head stiffness matrix.",
                 "Either top deflection or the maximum change in deflection is not-a-number ",
                 "after iteration " + I0(iteration) + " in the pile-head stiffness computations."});
    Run.i_Error_Code = 228;
}

// Excessive deflection or the iteration limit: Runtime Error 45 when the counter reached the
// limit. Otherwise the case's loads are reported and the run goes on without an error, but
// with warning -357, so that the status and the warning summary say that the matrix was not
// computed. Only a case of the first series can stop so (the second holds the head deflection
// at 0), before any rotation case ran: no pair of cases is left for the tables.
void Report_Computational_Error(int32_t k, int32_t counter) {
    Write_Lines(ReportFile,
                {"", "", "",
                 "A computational error occurred when computing the pile-head "
                 "stiffness matrix",
                 "", "Loading step = " + I0(k), "Iteration Count = " + I0(counter), ""});
    if (counter >= Options.i_IterationsLimit) {
        ReportFile.line(
            "The analysis has reached the iterations limit. Please increase the maximum "
            "iterations allowed and repeat the analysis.");
        Set_Error_Code("RUN00045", 245);
        return;
    }
    const PileHeadLoadingRow& row = Loading.PileHeadLoading(k);
    const char d = decimal_symbol();
    Write_Lines(ReportFile, {"Shear Force = " + Format_Fixed(row.rd_LoadCondition1, 15, 2, d),
                             "Moment      = " + Format_Fixed(row.rd_LoadCondition2, 15, 2, d), ""});
    Record_Warning(-357);
}

// The cases stop before case k, whose values would not all be numbers: warning -359. The
// report then holds only the pairs of cases before it, all numbers.
void Stop_Before_Case(int32_t k) {
    RuntimeFile.line("Stiffness matrix cases stopped: the values of case " + I0(k) +
                     " would not all be numbers.");
    Record_Warning(-359);
}

// Stiffness case k of the 2n; false when the cases stop.
bool Run_Stiffness_Case(int32_t k, int32_t n) {
    Loading.i_Kmatrix_Case = k;
    // A series run past the largest number has a value that no case can impose.
    const PileHeadLoadingRow& row = Loading.PileHeadLoading(k);
    if (!std::isfinite(row.rd_LoadCondition1) || !std::isfinite(row.rd_LoadCondition2)) {
        Stop_Before_Case(k);
        return false;
    }
    RuntimeFile.line("Computing pile response for pile-head stiffness matrix case " + I0(k));
    Set_Row_Head_Condition(k);
    Set_Up_Case_Nodes(CaseLoads::Kept, Last_Movement_Case());
    // In an LRFD run every case is at combination 1's thrust, so it reads the bending stiffness
    // at the level computed for combination 1, as combination 1 itself did.
    const int32_t thrust_level = Thrust_Level_Of_Combination(1);
    if (!Start_Case_Iteration(RockPrePass::VuggyOnly, /*first_pass=*/false, thrust_level))
        return false;

    IterationRules rules;
    rules.excessive_after = 5;
    rules.thrust_level = thrust_level;
    const CaseOutcome out = Iterate_Case(rules);
    switch (out.end) {
    case CaseEnd::Converged:
        Compute_Node_Slope_Moment_Shear(1);
        if (!Case_Values_Are_Numbers(k, n)) {
            Stop_Before_Case(k);
            return false;
        }
        Record_Converged_Case(k);
        return true;
    case CaseEnd::NotANumber:
        Report_Not_A_Number(out.iteration);
        return false;
    case CaseEnd::ExcessiveDeflection:
    case CaseEnd::IterationLimit:
        Report_Computational_Error(k, out.iteration);
        return false;
    case CaseEnd::Error:
        return false;
    }
    return false;
}

// The shear, moment and thrust of load case 1 that the cases are built from: row 1 of the
// loading table, or in an LRFD run the factored loads of combination 1 (its shear and axial
// load resolved for batter), since an LRFD run fills no row and a LOADING block it reads is
// not its loads.
void Set_Load_Case_1_Of_Matrix(const PileHeadLoadingRow& row1) {
    auto& c = FoundationStiffnessControl;
    if (Options.b_UseLRFD) {
        c.rd_Kmatrix_Case1_Condition1 = Loading.LRFD_Factored_Shear(1);
        c.rd_Kmatrix_Case1_Condition2 = Loading.LRFD_Factored_Moment(1);
        c.rd_Kmatrix_Case1_AxialThrust = Loading.LRFD_Factored_Axial(1);
        return;
    }
    c.rd_Kmatrix_Case1_Condition1 = row1.rd_LoadCondition1;
    c.rd_Kmatrix_Case1_Condition2 = row1.rd_LoadCondition2;
    c.rd_Kmatrix_Case1_AxialThrust = row1.rd_AxialThrustForce;
}

} // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
    if (!Options.b_ComputeKmatrix) return;
    auto& c = FoundationStiffnessControl;
    // The records of a case that does not converge in this run never reach the report.
    Results.K_TopY_of_Case.fill(0.0);
    Results.K_TopS_of_Case.fill(0.0);
    Results.K_TopM_of_Case.fill(0.0);
    Results.K_TopV_of_Case.fill(0.0);
    StiffnessMatrixResults.reset();
    Loading.i_Kmatrix_Case = 1;

    Limit_Analysis_Count(c.Num_Kmatrix_Points);
    const int32_t n = c.Num_Kmatrix_Points;
    if (c.i_Kmatrix_Method == 1 && !(Loading.Num_Load_Cases >= 1 && Results.b_Case_Converged(1))) {
        RuntimeFile.line("Stiffness matrix not computed: load case 1 has no solution.");
        return;
    }
    if (n < 1) return;
    // A series rising to a largest value of 0 imposes no deflection or no rotation at all, and
    // every term of its table would be 0 over 0. Method 2 takes its values from the input,
    // which refuses a 0 before any analysis; method 1 learns them only from load case 1.
    if (c.i_Kmatrix_Method == 1 &&
        (Results.TopY_of_Case(1) == 0.0 || Results.Rotation_of_Case(1) == 0.0)) {
        RuntimeFile.line(
            "Stiffness matrix not computed: load case 1 has no pile-head deflection or rotation.");
        Record_Warning(-358);
        return;
    }
    if (!Write_Stiffness_Rows(n)) return;

    const int32_t saved_loads = Loading.Num_Loads;
    Loading.Num_Loads = 2 * n;
    for (int32_t k = 1; k <= 2 * n; ++k) {
        if (!Run_Stiffness_Case(k, n)) break;
        if (k == 2 * n) Loading.i_Kmatrix_Case = 2 * n + 1;
    }
    Loading.Num_Loads = saved_loads;
}

void Run_Pile_Head_Stiffness_Matrix() {
    PileHeadLoadingRow& row1 = Loading.PileHeadLoading(1);
    const PileHeadLoadingRow kept = row1;
    Set_Load_Case_1_Of_Matrix(kept);
    Write_Lines(RuntimeFile, {"", "Computing pile-head stiffness matrix components", ""});
    Options.b_Computing_Kmatrix = true;
    Compute_Pile_Head_Stiffness_Matrix();
    Report_Pile_Head_Stiffness_Matrix();
    Options.b_Computing_Kmatrix = false;
    row1 = kept;
    Set_Load_Case_1_Of_Matrix(kept);
}

} // namespace tarvo

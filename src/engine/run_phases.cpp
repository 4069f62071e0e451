// The phases of a run after the input has been read, and the load-case loop.
//
// Order: unit labels and plot record Line 1; restart of the report; layer tops; input echo;
// unit conversion; a run for bending stiffness only ends after its section phase; otherwise
// node placement, section analysis, the check that an LRFD run's factored moment capacities
// are numbers, layering correction, p-y curves at requested depths, the load-case loop (each
// case iterated between the finite-difference solution and a p-y pass until the largest change
// of deflection is within the tolerance, by the set-up and iteration of case_run.h, which the
// further analyses share; a case that converges with its head deflection at or beyond
// MaxDeflectionLimit fails as excessive, Runtime Error 9), and the summaries and further
// analyses after the loop.
//
// Reads and writes nearly every area: options, soil profile, sections, loading, nodes,
// section tables, results and the run state (Num_Converged_Cases, rd_MPhi_End_Time).
#include "engine/run_phases.h"

#include <cmath>
#include <string>

#include "common/constants.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "echo/echo.h"
#include "engine/case_failures.h"
#include "engine/case_run.h"
#include "engine/entry.h"
#include "engine/further_analyses.h"
#include "input/block_readers.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/node_loads.h"
#include "pile/pile_properties.h"
#include "results/load_case_report.h"
#include "results/lrfd_report.h"
#include "results/pile_head_summary.h"
#include "section/section_driver.h"
#include "soil/layering_correction.h"
#include "soil/py_contract.h"
#include "soil/soil_range_checks.h"

namespace tarvo {

namespace {

constexpr const char* kSectionHeading =
    "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness";

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// The top of each layer is the bottom of the one above; the top of layer 1 is the ground.
void Set_Layer_Tops() {
    for (int32_t layer = 1; layer <= SoilProfile.i_Number_of_Layers; ++layer)
        SoilProfile.XLayerTop(layer + 1) = SoilProfile.XLayerBottom(layer);
    SoilProfile.XLayerTop(1) = SoilProfile.rd_Ground_Depth;
}

void Write_Section_Header(int32_t section) {
    Write_Lines(ReportFile, {"Pile Section No. " + I0(section) + ":", "-------------------"});
}

// Bending stiffness only: every section analysed at the input thrusts; the run then ends.
void Run_Bending_Stiffness_Only() {
    Plot_Line_2(Sections.Num_Sections);
    Array1<double, kMaxThrusts> thrust_copy = SectionTables.AxialThrust;
    const int32_t thrust_count = SectionTables.Num_AxialThrusts;
    for (int32_t s = 1; s <= Sections.Num_Sections; ++s) {
        Sections.i_CurrentSection = s;
        RuntimeFile.line("Start computing nonlinear bending stiffness of EI only section " + I0(s));
        if (s == 1) {
            Write_Report_Heading(kSectionHeading);
            Write_Lines(ReportFile,
                        {"Axial thrust force values were determined from input values", "",
                         "Number of Pile Sections Analyzed = " + I0(Sections.Num_Sections), ""});
        }
        Write_Section_Header(s);
        if (Loading.i_AxialThrust_Mode <= 1) {
            SectionTables.AxialThrust = thrust_copy;
            SectionTables.Num_AxialThrusts = thrust_count;
        }
        Compute_Section_Properties();
        if (error_set()) return;
        Write_Lines(
            RuntimeFile,
            {"Completed computing nonlinear bending stiffness of EI only section " + I0(s), ""});
    }
    Run.rd_MPhi_End_Time = Wall_Clock_Seconds();
}

// Section analysis of a full analysis. Every section is analysed at the thrust list the run
// built from its load cases (or LRFD combinations): an input-curve section replaces that list
// with its own curve thrusts, which are its alone, so the list is put back before each section
// and after the last.
void Run_Section_Analysis() {
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
    const Array1<double, kMaxThrusts> thrust_copy = SectionTables.AxialThrust;
    const int32_t thrust_count = SectionTables.Num_AxialThrusts;
    const auto restore_thrusts = [&] {
        SectionTables.AxialThrust = thrust_copy;
        SectionTables.Num_AxialThrusts = thrust_count;
    };
    for (int32_t s = 1; s <= Sections.Num_Sections; ++s) {
        Sections.i_CurrentSection = s;
        restore_thrusts();
        if (s == 1) {
            Write_Report_Heading(kSectionHeading);
            const char* source =
                Options.b_ComputeInteraction
                    ? "Axial thrust force values were determined from input values"
                : Options.b_UseLRFD
                    ? "Axial thrust force values were determined from LRFD load combinations"
                    : "Axial thrust force values were determined from pile-head loading "
                      "conditions";
            Write_Lines(ReportFile,
                        {source, "",
                         "Number of Pile Sections Analyzed = " + I0(Sections.Num_Sections), ""});
        }
        Write_Section_Header(s);
        Write_Lines(
            RuntimeFile,
            {"Starting computation of nonlinear bending stiffness for section " + I0(s), ""});
        Compute_Section_Properties();
        if (error_set()) return;
        Write_Lines(
            RuntimeFile,
            {"Completed computation of nonlinear bending stiffness for section " + I0(s), ""});
    }
    restore_thrusts();
    Run.rd_MPhi_End_Time = Wall_Clock_Seconds();
}

// The failed-case steps: the end line of the error, the code cleared, the case reported.
void Fail_Case(int32_t k, int32_t iterations) {
    const std::string text =
        "The analysis ended due to runtime error No. " + I0(Run.i_Error_Code - 200) + ".";
    Write_Lines(RuntimeFile, {"", text, ""});
    Write_Lines(ReportFile, {"", text, ""});
    Run.i_Error_Code = 0;
    Report_Load_Case_Results(k, iterations, false);
}

// The factored distributed loads of LRFD combination k at the nodes.
void Set_Factored_Loads(int32_t k) {
    Nodes.Load_at_Node.fill(0.0);
    Nodes.Dist_Load_at_Node.fill(0.0);
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        const double w = fn_Factored_Load_at_Node(i, k);
        Nodes.Load_at_Node(i) = w;
        Nodes.Dist_Load_at_Node(i) = w;
    }
}

// A converged case: counted, reported, then its length study (or the zero Line 11). False
// when the study ends the run.
bool Complete_Converged_Case(int32_t k, int32_t iterations) {
    ++Run.Num_Converged_Cases;
    Write_Lines(RuntimeFile, {"", "The convergence criteria have been met for load case " + I0(k)});
    // The case report clears its column of the per-section maxima itself.
    Report_Load_Case_Results(k, iterations, true);
    if (!Options.b_UseLRFD && Loading.PileHeadLoading(k).b_ComputeTopYvsLength) {
        Write_Lines(RuntimeFile, {"", "Computing top deflection vs. pile embedment length for "
                                      "load case " +
                                          I0(k) + "."});
        Compute_Ytop_Vs_Pile_Length(k);
        if (error_set()) return false;
    } else {
        Plot_Line_11(k, Options.b_UseLRFD);
    }
    Write_Lines(RuntimeFile, {"", "Completed Analysis for Load Case " + I0(k), ""});
    return true;
}

// One load case. Returns false when an error ends the run.
bool Run_Load_Case(int32_t k, double pile_length) {
    Loading.i_Load_Case = k;
    Sections.rd_PileLength = pile_length;
    Run.i_Error_Code = 0;
    Loading.i_DistLoad_Profile = Options.b_UseDistributedLoading_ALL ? k : 0;
    Set_Up_Case_Nodes(CaseLoads::Distributed, k);
    if (error_set()) return false;

    RuntimeFile.line("Computing lateral response of pile for load number " + I0(k));
    Clear_Warning_Counts();
    if (Options.b_UseLRFD) Set_Factored_Loads(k);
    Set_Pile_Head_Condition(k);
    // An LRFD combination takes its stiffness at the thrust level its curves were computed for.
    const int32_t thrust_level = Thrust_Level_Of_Combination(k);
    if (!Start_Case_Iteration(RockPrePass::VuggyAndMassive, /*first_pass=*/true, thrust_level))
        return false;

    IterationRules rules;
    rules.first_checks_after_solution = true;
    rules.logged_case = k;
    rules.thrust_level = thrust_level;
    const CaseOutcome out = Iterate_Case(rules);
    switch (out.end) {
    case CaseEnd::Error:
        return false;
    case CaseEnd::Converged:
        // A solution whose head deflection is at or beyond the limit at which a case is
        // stopped as excessive is no solution of the case, however soon it converged: the
        // iteration tests the limit only while it has not converged. (The further analyses
        // keep their own rules: push-over deflections are the user's, and the length study
        // and buckling record no such trial.)
        if (std::fabs(Nodes.Deflection_at_Node(1)) >= Options.rd_MaxDeflectionLimit) {
            Report_Excessive_Deflection(k);
            break;
        }
        return Complete_Converged_Case(k, out.iteration);
    case CaseEnd::NotANumber:
        Report_Not_A_Number_Result(k, out.iteration);
        break;
    case CaseEnd::ExcessiveDeflection:
        Report_Excessive_Deflection(k);
        break;
    case CaseEnd::IterationLimit:
        // Every head type fails the case in the same order.
        Report_No_Convergence(k, out.dYmax_min);
        break;
    }
    Fail_Case(k, out.iteration);
    return true;
}

// The analyses after the loop. The error code is not tested between them, but an analysis
// that finds an error recorded before it writes only its zero record.
void Run_Further_Analyses() {
    if (Options.b_ComputeKmatrix) Run_Pile_Head_Stiffness_Matrix();
    if (Options.b_ComputePushover && !error_set())
        Compute_Pushover_Analysis();
    else
        Plot_Line_16_None();
    if (Options.b_ComputePileBuckling && !error_set())
        Compute_Pile_Buckling();
    else
        Plot_Line_18_None();
}

} // namespace

// Every entry is zero afterwards; only the block earlier calls wrote is touched.
void Clear_Result_Tables() {
    Results.Max_Moment_Sect_Case.clear_written();
    Results.Max_Shear_Sect_Case.clear_written();
    Results.i_Node_Max_Moment_Sect_Case.clear_written();
    Results.i_Node_Max_Shear_Sect_Case.clear_written();
    Results.Moment_Node_Case.clear_written();
    Results.Shear_Node_Case.clear_written();
}

void Run_Phases() {
    if (Options.IUNITS == IUNITS_USCS) Options.b_Units_Converted = false;
    if (Options.IUNITS == IUNITS_SI) Options.b_Units_Converted = true;
    Set_Unit_Labels(Options.IUNITS);
    ReportFile.restart();
    Plot_Line_1(Options.i_Analysis_Type, Options.IUNITS, Options.b_ComputeKmatrix);
    Set_Layer_Tops();

    Echo_Input_Data();
    if (error_set()) return;
    Convert_US_Customary_Input();
    if (error_set()) return;

    if (Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly) {
        Run_Bending_Stiffness_Only();
        return;
    }

    Set_Layer_Tops();
    Plot_Line_2(Sections.Num_Sections);
    if (Options.Num_Pile_Increments < 1) {
        Input_Error_Unusable("OPTIONS", "NumberPileIncrements",
                             static_cast<double>(Options.Num_Pile_Increments));
        return;
    }
    Place_Nodes_Along_Pile(Options.Num_Pile_Increments);

    if (Options.i_Analysis_Type == Constants.i_Analysis_Type_Full) {
        Run_Section_Analysis();
        if (error_set()) return;
    }
    if (!fn_LRFD_Moment_Capacities_In_Range()) return;
    const double pile_length = Sections.rd_PileLength;

    const int32_t print_py = Options.i_PrintPYCurves;
    Options.i_PrintPYCurves = 0;
    if (Options.b_UseLRFD) {
        Loading.Num_Load_Cases = Loading.Num_LRFD_Combinations;
        Loading.Num_Loads = Loading.Num_LRFD_Combinations;
    } else {
        Loading.Num_Load_Cases = Loading.Num_Loads;
    }
    Compute_Layering_Corrections();
    Options.i_PrintPYCurves = print_py;
    if (error_set() || !fn_Soil_Layers_In_Range()) return;

    if (Options.i_PrintPYCurves != 0) {
        Compute_PY_Output_Curves();
        if (error_set()) return;
        Options.i_PrintPYCurves = 0;
    } else {
        Plot_Line_6(0);
    }

    Run.Num_Converged_Cases = 0;
    // A run without load cases gives the further analyses the profile of "ONE".
    Loading.i_DistLoad_Profile = 0;
    for (int32_t k = 1; k <= Loading.Num_Load_Cases; ++k) {
        if (!Run_Load_Case(k, pile_length)) return;
    }
    Keep_Case_Loads();

    Report_Pile_Head_Summary();
    if (error_set()) return;
    RuntimeFile.line("Completed Analysis of All Pile Loading Cases");
    Run_Further_Analyses();
}

} // namespace tarvo

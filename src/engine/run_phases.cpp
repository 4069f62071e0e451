// The phases of a run after the input has been read, and the load-case loop.
//
// Order: unit labels and plot record Line 1; restart of the report; layer tops; input echo;
// unit conversion; a run for bending stiffness only ends after its section phase; otherwise
// node placement, section analysis, layering correction, p-y curves at requested depths, the
// load-case loop (each case iterated between the finite-difference solution and a p-y pass
// until the largest change of deflection is within the tolerance), and the summaries and
// further analyses after the loop.
//
// Reads and writes nearly every area: options, soil profile, sections, loading, nodes,
// section tables, results and the run state (Num_Converged_Cases, rd_MPhi_End_Time).
#include "engine/run_phases.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/batter_slope.h"
#include "common/constants.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_state.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "engine/case_failures.h"
#include "engine/entry.h"
#include "input/block_readers.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/node_loads.h"
#include "pile/nonlinear_ei.h"
#include "pile/pile_properties.h"
#include "pile/solver.h"
#include "results/load_case_report.h"
#include "results/pile_head_summary.h"
#include "section/section_driver.h"
#include "soil/layering_correction.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/rock_prepass.h"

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

// Section analysis of a full analysis.
void Run_Section_Analysis() {
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
    for (int32_t s = 1; s <= Sections.Num_Sections; ++s) {
        Sections.i_CurrentSection = s;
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
    Run.rd_MPhi_End_Time = Wall_Clock_Seconds();
}

// The axial load of the case in the units of the section tables (kips in US customary runs).
double Axial_Load_For_Sections() {
    return Options.IUNITS == IUNITS_USCS ? Nodes.rd_Axial_Load / 1000.0 : Nodes.rd_Axial_Load;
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

// The loop's bending-stiffness update. Each node's section is read against that section's own
// thrust list inside the update; the index passed here is the one of the run's list.
void Update_Bending_Stiffness() {
    if (Options.i_Analysis_Type < 3) return;
    const double p = Axial_Load_For_Sections();
    const int32_t j = Bracketing_Thrust_Index(p, SectionTables.AxialThrust.begin(),
                                              SectionTables.Num_AxialThrusts);
    Update_Nonlinear_EI(j, p);
}

void Set_Pile_Head_Condition(int32_t k) {
    if (Options.b_UseLRFD) {
        Nodes.rd_Axial_Load = Loading.LRFD_Factored_Axial(k);
        Set_Head_Condition(1, Loading.LRFD_Factored_Shear(k), Loading.LRFD_Factored_Moment(k));
    } else {
        const PileHeadLoadingRow& row = Loading.PileHeadLoading(k);
        Nodes.rd_Axial_Load = row.rd_AxialThrustForce;
        Set_Head_Condition(row.i_LoadType, row.rd_LoadCondition1, row.rd_LoadCondition2);
    }
    Nodes.rd_Tip_Shear = 0.0;
}

// Node depths, properties, loads and soil movements of case k (steps before the first pass).
void Set_Up_Case_Nodes(int32_t k) {
    // The tip is placed at the pile length exactly before any load is computed, so the tip
    // node's distributed load never depends on rounding of N times L/N.
    Place_Nodes_Along_Pile(Options.Num_Pile_Increments);
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        const double depth = Nodes.Depth_at_Node(i);
        if (!Options.b_UseLRFD) {
            const double w = fn_Distributed_Load_at_Depth_X(depth, Loading.i_DistLoad_Profile);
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

    // Movement of an earlier call or case is never subtracted again.
    Clear_Soil_Movement_At_Nodes();
    if (Options.b_UseSoilMovement_ONE && Loading.Num_SoilMovement_Points(0) > 1)
        Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 0);
    if (Options.b_UseSoilMovement_ALL && Loading.Num_SoilMovement_Points(k) > 1)
        Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, k);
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

// The failed-case steps: the end line of the error, the code cleared, the case reported.
void Fail_Case(int32_t k, int32_t iterations) {
    const std::string text =
        "The analysis ended due to runtime error No. " + I0(Run.i_Error_Code - 200) + ".";
    Write_Lines(RuntimeFile, {"", text, ""});
    Write_Lines(ReportFile, {"", text, ""});
    Run.i_Error_Code = 0;
    Report_Load_Case_Results(k, iterations, false);
}

// One load case. Returns false when an error ends the run.
bool Run_Load_Case(int32_t k, double pile_length) {
    Loading.i_Load_Case = k;
    Sections.rd_PileLength = pile_length;
    Run.i_Error_Code = 0;
    Loading.i_DistLoad_Profile = Options.b_UseDistributedLoading_ALL ? k : 0;
    Set_Up_Case_Nodes(k);
    if (error_set()) return false;

    RuntimeFile.line("Computing lateral response of pile for load number " + I0(k));
    Clear_Warning_Counts();
    Nodes.Deflection_at_Node.fill(0.0);
    if (Options.b_UseLRFD) {
        Nodes.Load_at_Node.fill(0.0);
        Nodes.Dist_Load_at_Node.fill(0.0);
        for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
            const double w = fn_Factored_Load_at_Node(i, k);
            Nodes.Load_at_Node(i) = w;
            Nodes.Dist_Load_at_Node(i) = w;
        }
    }
    Preset_Soil_Moduli(RockPrePass::VuggyAndMassive);
    if (error_set()) return false;
    Set_Pile_Head_Condition(k);

    if (Options.i_Analysis_Type >= 3 && Options.i_IterationsLimit >= 1) {
        Update_Bending_Stiffness();
        if (error_set()) return false;
    }

    // The first pass's error is acted on before the first solution, so that a solver error
    // cannot overwrite it.
    PYState.i_Iteration = 1;
    Compute_PY_For_All_Layers(PYState.i_Iteration);
    if (error_set()) return false;

    const int32_t limit = Options.i_IterationsLimit;
    double dYmax_min = 0.0;
    for (int32_t it = 1; it <= limit; ++it) {
        Results.rd_Max_Moment = 0.0;
        Nodes.rd_Max_Total_Stress = 0.0;
        Results.rd_Max_Shear = 0.0;
        Solve_Beam_Column(it);
        if (error_set()) return false;
        if (std::isnan(Nodes.Deflection_at_Node(1)) || std::isnan(Nodes.dYmax)) {
            Report_Not_A_Number_Result(k, it);
            Fail_Case(k, it);
            return true;
        }
        Write_Iteration_Line(RuntimeFile, it, "Y(top) =");
        dYmax_min = it == 1 ? Nodes.dYmax : std::min(dYmax_min, Nodes.dYmax);
        if (it >= limit - 4) {
            if (it == limit - 4) {
                Write_Lines(ReportFile,
                            {"", "",
                             "Analysis Case " + I0(k) + " has failed to converge within " +
                                 I0(limit) + " iterations.",
                             "",
                             "The following lines are a few of the results from the last five "
                             "iterations.",
                             ""});
            }
            Write_Iteration_Line(ReportFile, it, " Y(top) =");
        }
        const bool within = std::fabs(Nodes.dYmax) <= Options.rd_ConvergenceTolerance;
        if (within && it > 5) {
            ++Run.Num_Converged_Cases;
            Write_Lines(RuntimeFile,
                        {"", "The convergence criteria have been met for load case " + I0(k)});
            // The case report clears its column of the per-section maxima itself.
            Report_Load_Case_Results(k, it, true);
            if (!Options.b_UseLRFD && Loading.PileHeadLoading(k).b_ComputeTopYvsLength) {
                Write_Lines(RuntimeFile, {"", "Computing top deflection vs. pile embedment "
                                              "length for load case " +
                                                  I0(k) + "."});
                Report_Not_Available("the pile-head deflection against pile length study");
                return false;
            }
            Plot_Line_11(k, Options.b_UseLRFD);
            Write_Lines(RuntimeFile, {"", "Completed Analysis for Load Case " + I0(k), ""});
            return true;
        }
        if (!within && it > 10 &&
            std::fabs(Nodes.Deflection_at_Node(1)) >= Options.rd_MaxDeflectionLimit) {
            Report_Excessive_Deflection(k);
            Fail_Case(k, it);
            return true;
        }
        PYState.i_Iteration = it;
        Compute_PY_For_All_Layers(PYState.i_Iteration);
        if (error_set()) return false;
        Update_Bending_Stiffness();
        if (error_set()) return false;
    }
    // No convergence within the limit; every head type fails the case in the same order.
    Report_No_Convergence(k, dYmax_min);
    Fail_Case(k, limit + 1);
    return true;
}

// The analyses after the loop that this build does not have end the run with a message.
void Run_Further_Analyses() {
    if (Options.b_ComputeKmatrix) {
        Write_Lines(RuntimeFile, {"", "Computing pile-head stiffness matrix components", ""});
        Report_Not_Available("the pile-head stiffness matrix analysis");
        return;
    }
    if (Options.b_ComputePushover) {
        Report_Not_Available("the push-over analysis");
        return;
    }
    Plot_Line_16_None();
    if (Options.b_ComputePileBuckling) {
        Report_Not_Available("the pile buckling analysis");
        return;
    }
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

void Reset_Phase_Call_State() {
    PYState.J_SoftClay = 0.5;
    // No soil movement of an earlier call is subtracted again.
    Clear_Soil_Movement_At_Nodes();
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
    if (error_set()) return;

    if (Options.i_PrintPYCurves != 0) {
        Compute_PY_Output_Curves();
        if (error_set()) return;
        Options.i_PrintPYCurves = 0;
    } else {
        Plot_Line_6(0);
    }

    Run.Num_Converged_Cases = 0;
    for (int32_t k = 1; k <= Loading.Num_Load_Cases; ++k) {
        if (!Run_Load_Case(k, pile_length)) return;
    }

    Report_Pile_Head_Summary();
    if (error_set()) return;
    RuntimeFile.line("Completed Analysis of All Pile Loading Cases");
    Run_Further_Analyses();
}

} // namespace tarvo

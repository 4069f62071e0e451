// The report of one load case (see load_case_report.h).
// Reads Nodes (node arrays and solver scalars), Loading (the case row, LRFD names), Options,
// Sections (section types), Constants; computes each node through the pile mechanics; writes
// Results (Load_Case_Results, node and section tables, running extremes, head values of the
// stiffness report, nodal-table layout), the output report file and plot Lines 9, 9a and 10.
#include "results/load_case_report.h"

#include <cmath>
#include <string>

#include "common/constants.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/nodal_results.h"
#include "results/output_verification.h"

namespace tarvo {

namespace {

// Marks an unused column. It lies just above the last real kind, 11, so is_column rejects it and
// the heading, the dashes and the rows all skip the column; a twelfth kind of value would need
// another marker.
constexpr int32_t kNoColumn = 12;
constexpr double kPrintZero = 1e-20; // nodal values below this are printed and plotted as 0

// Heading cells of the nodal table by column kind: title, symbol, US unit, SI unit.
constexpr std::string_view kNodalHeading[11][4] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
    {"  Eq. DLL ", " Soil Mov.", "  lb/inch ", "   kN/m   "},
};

bool us_run() {
    return Options.IUNITS == IUNITS_USCS;
}
// Tested separately from us_run because Options.IUNITS may match neither system. The table then
// has an empty unit row, and the head conditions are printed without values.
bool si_run() {
    return Options.IUNITS == IUNITS_SI;
}
bool soil_movement_on() {
    return Options.b_UseSoilMovement_ONE || Options.b_UseSoilMovement_ALL;
}
// The sign is dropped with the value, so -3e-21 becomes plain 0. A NaN fails the comparison and
// passes through unchanged, which keeps it visible in the report and the plot file.
double print_value(double v) {
    return std::fabs(v) < kPrintZero ? 0.0 : v;
}

// Chooses which values the nodal table shows and how wide the columns are. The heading and the row
// writer both read this layout from Results, so it has to be set before either runs and must not
// change between them.
void set_nodal_layout() {
    ResultsArea& r = Results;
    if (Options.b_PrintNarrowReport) {
        // The narrow table holds depth, deflection, moment, shear, soil reaction and bending
        // stiffness. Six columns of 11 with gaps of 2 take 78 characters, which stays within the
        // 80 of the case heading rule.
        const int32_t kinds[kNumNodalColumns] = {1, 2, 3, 4, 8, 7, 12, 12, 12, 12, 12};
        for (int32_t c = 1; c <= kNumNodalColumns; ++c) r.Nodal_Column_Kind(c) = kinds[c - 1];
        r.i_Nodal_Column_Width = 11;
        r.i_Nodal_Column_Gap = 2;
    } else {
        for (int32_t c = 1; c <= 10; ++c) r.Nodal_Column_Kind(c) = c;
        // The soil movement load is given a column only when movement is in use. The ten other
        // columns take 109 characters in a row, and this one brings it to 120.
        r.Nodal_Column_Kind(11) = soil_movement_on() ? 11 : kNoColumn;
        r.i_Nodal_Column_Width = 10;
        r.i_Nodal_Column_Gap = 1;
    }
}

bool is_column(int32_t kind) {
    return kind >= 1 && kind <= 11;
}

// Writes titles, symbols and units as three rows, then the dashes. The kind stored for each column
// selects the heading cell, so a heading follows its column when the layout reorders them.
void write_nodal_heading() {
    const ResultsArea& r = Results;
    for (int row = 0; row < 3; ++row) {
        int cell_row = row;
        if (row == 2) {
            if (us_run())
                cell_row = 2;
            else if (si_run())
                cell_row = 3;
            else {
                // The unit row is left empty but still ended, so the table keeps the same number
                // of lines in every unit system.
                End_Report_Line();
                continue;
            }
        }
        for (int32_t c = 1; c <= kNumNodalColumns; ++c) {
            const int32_t kind = r.Nodal_Column_Kind(c);
            if (!is_column(kind)) continue;
            Write_Centred_Text(kNodalHeading[kind - 1][cell_row], r.i_Nodal_Column_Width);
            Write_Blanks(r.i_Nodal_Column_Gap);
        }
        End_Report_Line();
    }
    for (int32_t c = 1; c <= kNumNodalColumns; ++c) {
        if (!is_column(r.Nodal_Column_Kind(c))) continue;
        ReportFile.write(std::string(static_cast<std::size_t>(r.i_Nodal_Column_Width), '-'));
        Write_Blanks(r.i_Nodal_Column_Gap);
    }
    End_Report_Line();
}

/// The printed value of column `kind` at node i (y, M, V, p already zeroed below 1e-20).
double nodal_value(int32_t kind, int32_t i, double y, double m, double v, double p) {
    const int32_t n = Nodes.Num_Nodes;
    switch (kind) {
    case 1:
        return us_run() ? Nodes.Depth_at_Node(i) / 12.0 : Nodes.Depth_at_Node(i);
    case 2:
        return y;
    case 3:
        return m;
    case 4:
        return v;
    case 5:
        // Slope and total stress are single scalars, not arrays over the nodes. They belong to
        // node i only while it is the node last computed, so a row has to be written before the
        // sweep moves on.
        return Nodes.rd_Slope;
    case 6:
        return Nodes.rd_Total_Stress;
    case 7:
        return Nodes.EI_at_Node(i);
    case 8:
        return p;
    case 9: {
        // The end nodes carry half an increment of soil.
        const double spring = Nodes.Es_at_Node(i) * Nodes.rd_Increment_Length;
        // With Es = 200 and an increment of 6, an inner node shows 1200 and the first and last
        // nodes show 600.
        return (i == 1 || i == n) ? spring / 2.0 : spring;
    }
    case 10:
        return Nodes.Dist_Load_at_Node(i);
    case 11:
        // Takes the distributed load out of the total load of the node and shows the remainder, so
        // the value depends on both arrays being current for this solution.
        return Nodes.Load_at_Node(i) - Nodes.Dist_Load_at_Node(i);
    default:
        return 0.0;
    }
}

void write_nodal_row(int32_t i, double y, double m, double v, double p) {
    const ResultsArea& r = Results;
    for (int32_t c = 1; c <= kNumNodalColumns; ++c) {
        const int32_t kind = r.Nodal_Column_Kind(c);
        if (!is_column(kind)) continue;
        // Column 10 writes no gap after itself, so column 11 brings its own in front. Without soil
        // movement the row then ends directly after the distributed load, with no trailing blanks.
        if (kind == 11) Write_Blanks(r.i_Nodal_Column_Gap);
        Write_Real_Field(nodal_value(kind, i, y, m, v, p), r.i_Nodal_Column_Width);
        if (kind != 10 && kind != 11) Write_Blanks(r.i_Nodal_Column_Gap);
    }
    End_Report_Line();
}

void write_case_heading(int32_t k) {
    const std::string rule(80, '-');
    const std::string number = Format_Integer_Minimal(k);
    Write_Lines(ReportFile, {"", ""});
    ReportFile.line(rule);
    ReportFile.line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    if (!Options.b_UseLRFD) {
        ReportFile.line(std::string(19, ' ') + "for Lateral Loading for Load Case Number " +
                        number);
        ReportFile.line(rule);
        ReportFile.line();
    } else {
        ReportFile.line(std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " +
                        number);
        ReportFile.line(rule);
        ReportFile.line();
        ReportFile.line();
        ReportFile.line("Load Case No. " + number + ":  " +
                        pad(Loading.LRFD_Combination_Name(k), kFileNameLength));
        Write_Lines(ReportFile, {"", ""});
    }
}

// One value line of the head conditions: label, the value in 12 columns and the unit word.
// us_decimals / si_decimals < 0 selects the scientific form ES12.3.
struct HeadLine {
    // The views point to string literals of the table below, which live as long as the program;
    // text built at run time must not be stored here.
    std::string_view label;
    int us_decimals, si_decimals;
    std::string_view us_unit, si_unit;
};

struct HeadConditions {
    std::string_view title;
    bool blank_after_title;
    // The order is fixed: first condition value, second condition value, axial thrust.
    // write_head_conditions pairs these lines with its values by index alone.
    HeadLine lines[3];
};

// Types 1 and 2 carry the blank of the unit word in the word; types 3 to 5 get it added.
const HeadConditions kHeadConditions[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{"Shear force at pile head           ", 1, 3, " lbs", " kN"},
      {"Applied moment at pile head        ", 1, 3, " in-lbs", " kN-m"},
      {"Axial thrust load on pile head     ", 1, 3, " lbs", " kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{"Shear force at pile head", 1, 1, " lbs", " kN"},
      {"Rotation of pile head   ", -1, -1, " radians", " radians"},
      {"Axial load at pile head ", 1, 1, " lbs", " kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{"Shear force at pile head", 1, 3, " lb", " kN"},
      {"Rotational stiffness    ", 1, 3, " in-lb/rad", " kN-m/rad"},
      {"Axial load at pile head ", 1, 3, " lbs", " kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{"Displacement of pile head", 6, 6, " inches", " meters"},
      {"Moment at pile head      ", 1, 3, " in-lbs", " kN-m"},
      {"Axial load at pile head  ", 1, 3, " lbs", " kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{"Displacement of pile head", 6, 6, " inches", " meters"},
      {"Rotation of pile head    ", -1, -1, " radians", " radians"},
      {"Axial load on pile head  ", 1, 3, " lbs", " kN"}}},
};

void write_head_conditions(int32_t k) {
    const PileHeadLoadingRow& row = Loading.PileHeadLoading(k);
    const int32_t type = row.i_LoadType;
    // The type indexes kHeadConditions after subtracting 1, so any type outside 1 to 5 has to
    // leave before the lookup; such a case prints no head conditions at all.
    if (type < 1 || type > 5) return;
    const HeadConditions& hc = kHeadConditions[type - 1];
    ReportFile.line(hc.title);
    if (hc.blank_after_title) ReportFile.line();
    if (us_run() || si_run()) {
        const double values[3] = {row.rd_LoadCondition1, row.rd_LoadCondition2,
                                  row.rd_AxialThrustForce};
        for (int j = 0; j < 3; ++j) {
            const HeadLine& hl = hc.lines[j];
            const int decimals = us_run() ? hl.us_decimals : hl.si_decimals;
            Write_Label(hl.label);
            // A negative count of decimals marks a rotation, which is often too small for a fixed
            // format: 0.00012 would print as 0.0 with one decimal, but keeps its digits as
            // 1.200E-04.
            ReportFile.write(decimals < 0
                                 ? Format_Exponent(values[j], 12, 3, decimal_symbol())
                                 : Format_Fixed(values[j], 12, decimals, decimal_symbol()));
            Write_Text(us_run() ? hl.us_unit : hl.si_unit);
        }
    }
    ReportFile.line();
    if (type == 2) {
        // The tolerance works on the size of the slope, so 5e-11 and -5e-11 both count as
        // fixed-head while 1e-4 counts as rotated.
        ReportFile.line(std::fabs(row.rd_LoadCondition2) < 1e-10
                            ? "(Zero slope for this load indicates fixed-head conditions)"
                            : "(Non-zero slope for this load does indicates rotated pile-head "
                              "condition)");
        ReportFile.line();
    }
}

// One section of another type is enough to return false. With no sections the loop does not run
// and the result is true, so the short stress note is then printed.
bool all_sections_elastic() {
    for (int32_t s = 1; s <= Sections.Num_Sections && s <= kMaxSections; ++s)
        if (Sections.PileSections(s).i_SectionType != 11) return false;
    return true;
}

void write_stress_note() {
    if (all_sections_elastic()) {
        Write_Lines(ReportFile,
                    {"",
                     "* The above values of total stress are combined axial and bending stresses. ",
                     ""});
    } else {
        Write_Lines(
            ReportFile,
            {"", "* This analysis computed pile response using nonlinear moment-curvature rela-  ",
             "  tionships. Values of total stress due to combined axial and bending stresses ",
             "  are computed only for elastic sections only and do not equal the actual      ",
             "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
             "  polated from the output for nonlinear bending properties relative to the     ",
             "  magnitude of bending moment developed in the pile.", ""});
    }
}

// If the run matches neither unit system, the value is still printed and an empty unit is passed
// on, unlike the head conditions, which leave their values out.
void summary_real(std::string_view label, double value, std::string_view us, std::string_view si) {
    ReportFile.write(label);
    Write_Real_Field(value, 14);
    Write_Text(us_run() ? us : (si_run() ? si : std::string_view{}));
}

void summary_count(std::string_view label, int32_t value) {
    ReportFile.write(label);
    int32_t width = 14;
    Write_Integer_Field(value, width);
    End_Report_Line();
}

// Reads the running extremes left in Results by the node sweep, so it may be called only after the
// sweep of the same case and before the next case resets them.
void write_output_summary(int32_t k, int32_t iterations, int32_t zero_points) {
    const ResultsArea& r = Results;
    // Depths are held in inches in a US run and printed in feet: a maximum at 120 is reported at
    // 10 feet. Other runs divide by 1.
    const double depth_scale = us_run() ? 12.0 : 1.0;
    ReportFile.line();
    ReportFile.line("Output Summary for Load Case No. " + Format_Integer_Minimal(k) + ":");
    ReportFile.line();
    summary_real("Pile-head deflection             = ", Nodes.Deflection_at_Node(1), " inches",
                 " meters");
    summary_real("Computed slope at pile head      = ", Nodes.rd_Slope_Top, " radians", " radians");
    summary_real("Maximum bending moment           = ", r.rd_Max_Moment, " inch-lbs", " kN-m");
    summary_real("Maximum shear force              = ", r.rd_Max_Shear, " lbs", " kN");
    summary_real("Depth of maximum bending moment  = ", r.rd_Depth_Max_Moment / depth_scale,
                 " feet below pile head", " meters below pile head");
    summary_real("Depth of maximum shear force     = ", r.rd_Depth_Max_Shear / depth_scale,
                 " feet below pile head", " meters below pile head");
    summary_count("Number of iterations             = ", iterations);
    summary_count("Number of zero deflection points = ", zero_points);
    ReportFile.line();
}

/// Keep the signed value of largest magnitude of a section; the first node of the section in
/// the sweep (node table still 0) stores unconditionally, so every section with nodes has one.
void keep_section_max(MarkedArray2<double, kMaxSections, kMaxLoadCases>& value,
                      MarkedArray2<int32_t, kMaxSections, kMaxLoadCases>& node, int32_t s,
                      int32_t k, double x, int32_t i) {
    // The comparison is strict, so on a tie the node nearer the head is kept. For moments -30, 25
    // and -40 the stored value goes from -30 to -40 and keeps its sign. The node entries must be
    // zeroed before each sweep, or an older case would decide the first comparison.
    if (node(s, k) == 0 || std::fabs(x) > std::fabs(value(s, k))) {
        value(s, k) = x;
        node(s, k) = i;
    }
}

} // namespace

// Makes one pass over the nodes that computes, checks, stores, plots and prints each node in turn,
// then writes the summary from what the pass collected. It relies on the deflections and
// stiffnesses of the current solution still being in Nodes, so it must run before another case is
// solved.
void Report_Load_Case_Results(int32_t i_Load_Case, int32_t Num_Iterations, bool b_Converged) {
    const int32_t k = i_Load_Case;
    // The reader refuses more cases than the tables hold; never index past them here.
    if (k < 1 || k > kMaxLoadCases) return;
    ResultsArea& r = Results;
    const bool print = !Options.b_PrintSummaryOnly;
    const bool full = Options.i_Analysis_Type == Constants.i_Analysis_Type_Full;
    const int32_t n = Nodes.Num_Nodes;

    // Stored ahead of the early returns, so a case that failed to converge is recorded as such
    // although none of its other results are written.
    r.b_Case_Converged(k) = b_Converged;
    if (b_Converged && print) write_case_heading(k);
    if (k == 1) Plot_Line_9(Loading.Num_Loads, n, Options.IUNITS);
    Plot_Line_9a(k, b_Converged);
    if (!b_Converged) return;
    // The upper limit is n + 1 because the count of sign changes at the end reads the deflection
    // one node below the tip.
    if (n < 1 || n + 1 > kMaxNodes) return; // no nodes placed: nothing to report

    // A row of the loading table holds no load of an LRFD combination (the case banner names
    // the combination; its factored loads are in the echo and the summary).
    if (print && !Options.b_UseLRFD) write_head_conditions(k);

    // Running extremes of the case, the section maxima of column k with their nodes, layout.
    r.rd_Max_Moment = r.rd_Depth_Max_Moment = 0.0;
    r.rd_Max_Shear = r.rd_Depth_Max_Shear = 0.0;
    Nodes.rd_Max_Total_Stress = 0.0;
    r.rd_Max_Moment_Imbalance = r.rd_Max_Force_Imbalance = 0.0;
    r.i_Node_Max_Moment_Imbalance = r.i_Node_Max_Force_Imbalance = 0;
    // All sections are cleared, including those without nodes, so column k cannot keep values of
    // an earlier run. The zero node numbers also tell keep_section_max that nothing has been
    // stored yet.
    for (int32_t s = 1; s <= kMaxSections; ++s) {
        r.Max_Moment_Sect_Case(s, k) = r.Max_Shear_Sect_Case(s, k) = 0.0;
        r.i_Node_Max_Moment_Sect_Case(s, k) = r.i_Node_Max_Shear_Sect_Case(s, k) = 0;
    }
    set_nodal_layout();

    const bool table = print && full;
    if (table) write_nodal_heading();

    const bool movement = soil_movement_on();
    const int32_t inc = Options.i_Print_Increment;
    for (int32_t i = 1; i <= n; ++i) {
        // Leaves the moment, shear and other values of node i in shared scalars of Nodes.
        // Everything below for this node depends on this call and is overwritten by the next one.
        Compute_Node_Slope_Moment_Shear(i);
        double m = Nodes.rd_Moment;
        double v = Nodes.rd_Shear;
        const double depth = Nodes.Depth_at_Node(i);

        // Size decides but the signed value is kept: -120 followed by 100 leaves -120. Equal sizes
        // keep the shallower depth, and a moment that is zero everywhere leaves both value and
        // depth at 0.
        if (std::fabs(m) > std::fabs(r.rd_Max_Moment)) {
            r.rd_Max_Moment = m;
            r.rd_Depth_Max_Moment = depth;
        }
        if (std::fabs(v) > std::fabs(r.rd_Max_Shear)) {
            r.rd_Max_Shear = v;
            r.rd_Depth_Max_Shear = depth;
        }
        // A node whose section number is out of range is left out of the section maxima but still
        // counts for the case maxima above.
        const int32_t s = Nodes.i_SectionAtNode(i);
        if (s >= 1 && s <= kMaxSections) {
            keep_section_max(r.Max_Moment_Sect_Case, r.i_Node_Max_Moment_Sect_Case, s, k, m, i);
            keep_section_max(r.Max_Shear_Sect_Case, r.i_Node_Max_Shear_Sect_Case, s, k, v, i);
        }

        const double y = Nodes.Deflection_at_Node(i);
        // The reaction opposes the deflection relative to the soil. With Es = 50 and y = 0.2 it is
        // -10; if the soil itself has moved 0.5, the difference is -0.3 and the reaction becomes
        // +15, pushing the pile along.
        double p = movement ? -Nodes.Es_at_Node(i) * (y - Nodes.SoilMovement_at_Node(i))
                            : -Nodes.Es_at_Node(i) * y;
        // An infinite Es times a zero deflection gives NaN in floating-point arithmetic; a node
        // that has not moved is given no reaction instead. A NaN at any other deflection is kept.
        if (std::isnan(p) && y == 0.0) p = 0.0;
        r.rd_Soil_Reaction = p;

        // The first two nodes only set the previous moment, and the tip is left out, so the
        // equilibrium check runs on nodes 3 to n - 1. With 10 nodes these are 3 to 9, and with 3
        // or fewer there are none.
        if (i <= 2)
            r.rd_Moment_Prev1 = m;
        else if (i < n)
            Check_Output_Equilibrium(i, 1);
        // Read again from the shared scalars after the check, so the tables, the plot and the
        // printed row use what it leaves there. The running maxima above were taken before it.
        m = Nodes.rd_Moment;
        v = Nodes.rd_Shear;
        p = r.rd_Soil_Reaction;

        // The tables receive the full values; the cut to zero below 1e-20 applies further down, to
        // printed and plotted values.
        r.Moment_Node_Case(i, k) = m;
        r.Shear_Node_Case(i, k) = v;

        if (i == 1) {
            r.TopV_of_Case(k) = v;
            r.K_TopY_of_Case(k) = y;
            r.K_TopS_of_Case(k) = Nodes.rd_Slope_Top;
            r.K_TopM_of_Case(k) = m;
            r.K_TopV_of_Case(k) = v;
        }

        const double yp = print_value(y), mp = print_value(m), vp = print_value(v),
                     pp = print_value(p);
        // Written for every node, whatever the print increment or the summary-only option, so the
        // plot has full resolution even when the table is short or absent.
        Plot_Line_10(i, depth, yp, mp, vp, pp, Nodes.EI_at_Node(i));
        // Counting starts at the head: an increment of 2 prints nodes 1, 3, 5 and so on. Testing
        // inc > 0 first avoids a remainder by zero, and an increment of 0 then prints node 1
        // alone. The tip appears only when n - 1 is a multiple of the increment.
        const bool print_node = i == 1 || (inc > 0 && (i - 1) % inc == 0);
        if (table && print_node) write_nodal_row(i, yp, mp, vp, pp);
    }

    // The note explains the total stress column, which the narrow layout does not have.
    if (table && !Options.b_PrintNarrowReport) write_stress_note();

    r.TopY_of_Case(k) = Nodes.Deflection_at_Node(1);
    r.Rotation_of_Case(k) = Nodes.rd_Slope_Top;
    r.Max_Moment_of_Case(k) = r.rd_Max_Moment;
    r.Max_Shear_of_Case(k) = r.rd_Max_Shear;

    // Sign changes of the deflected shape down to the fictitious node below the tip; a node
    // with zero deflection breaks a pair and counts nothing.
    int32_t zero_points = 0;
    for (int32_t j = 1; j <= n; ++j) {
        const double a = Nodes.Deflection_at_Node(j), b = Nodes.Deflection_at_Node(j + 1);
        // Deflections 0.3, -0.1, 0 and 0.2 count once, for the first pair; the two pairs that
        // touch the zero add nothing, although the shape changes sign again across it.
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++zero_points;
    }

    if (print) write_output_summary(k, Num_Iterations, zero_points);
}

} // namespace tarvo

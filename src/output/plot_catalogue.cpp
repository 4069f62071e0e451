// The records of the plot output file (see plot_catalogue.h). Reads Options.IUNITS for the
// choice of label; writes the plot output file through the shared field writer.
#include "output/plot_catalogue.h"

#include <string>

#include "common/options.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/plot.h"

namespace tarvo {

namespace {

/// The US or the SI text by the run's unit system; blank in a run with neither.
std::string_view by_units(std::string_view us, std::string_view si) {
    // The returned view points into the caller's text and copies nothing, so both arguments must
    // outlive its use. The empty result is also a signal: the writers below test for it before
    // they append numbers to a label.
    if (Options.IUNITS == IUNITS_USCS) return us;
    if (Options.IUNITS == IUNITS_SI) return si;
    return {};
}

std::string num(int64_t v) {
    return Format_Integer_Minimal(v);
}

/// The label of the common Line 7 pattern: `sign` ("", "(+) " or "(-) "), the curve's name,
/// the depth unit and the curve number; blank in a run with neither unit system.
std::string line7_label(std::string_view sign, std::string_view name, int32_t curve) {
    const std::string_view depth = by_units(" p-y curve depth (in)", " p-y curve depth (m)");
    if (depth.empty()) return {};
    return "Line 7:  " + std::string(sign) + std::string(name) + std::string(depth) +
           ", no. p-y points on curve no. " + num(curve);
}

struct MPhiLabels {
    std::string_view line3;
    std::string_view line4_us, line4_si;
    bool line4_section, line4_thrust; // numbers appended to the Line 4 label
    std::string_view line5_us, line5_si;
    std::string_view line5_point; // the word before the point number
};

// The reference is to a static table, so it stays valid for the whole run. The family is used
// directly as an index with no range check: a new enumerator needs its own row.
const MPhiLabels& labels_of(MPhi_Plot_Family family) {
    static constexpr std::string_view k4acd_us =
        "Line 4acd : Num. M-EI-Crv Points, Axial Thrust "
        "Load (kips), Nom. Moment Cap. (in-kips), Section ";
    static constexpr std::string_view k4acd_si = "Line 4acd : Num. M-EI-Crv Points, Axial Thrust "
                                                 "Load (kN), Nom. Moment Cap. (kN-m), Section ";
    static constexpr std::string_view k5acd_us =
        "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
    static constexpr std::string_view k5acd_si =
        "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    static const MPhiLabels table[] = {
        {"Line 3a : Number of axial thrusts for conventional analysis", k4acd_us, k4acd_si, true,
         true, k5acd_us, k5acd_si, ", CurvPnt#="},
        {"Line 3c : Number of axial thrusts for LRFD analyses", k4acd_us, k4acd_si, true, true,
         k5acd_us, k5acd_si, ", CurvPnt#="},
        {"Line 3d : Number of axial thrusts for EI-only computations", k4acd_us, k4acd_si, true,
         true, k5acd_us, k5acd_si, ", CurvPnt#="},
        {"Line 3b : Number of axial thrusts for input M-EI section",
         "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
         "(in-kips), Section ",
         "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
         "(kN-m), Section ",
         true, false,
         "Line 5b : Input M-EI Moment(in-kips), EI (kip-in2), Curvature (rad/in) for Sect#=",
         "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=",
         ", CurvPnt#="},
        {"Line 3e : Number of axial thrusts for elastic section",
         "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
         "(in-kips) for linear EI pile at top of section",
         "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) "
         "for linear EI pile at top of section",
         false, false,
         "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
         "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
         ", CurvPnt#="},
        {"Line 3f : Number of axial thrusts for elastic-plastic section",
         "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
         "at top of section",
         "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at "
         "top of section",
         false, false,
         "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
         "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", Pnt#="},
    };
    return table[static_cast<int>(family)];
}

} // namespace

// The unit code written here is the argument, whereas the labels of later records follow
// Options.IUNITS. The two must agree for the labels to match the code in the file.
void Plot_Line_1(int32_t analysis_type, int32_t iunits, bool compute_kmatrix) {
    Plot_Record()
        .integer(analysis_type)
        .integer(iunits)
        .integer(compute_kmatrix ? 1 : 0)
        .label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
}

// Counts take 5 characters, so 99999 is the largest that prints; a larger one becomes asterisks
// and a reader can no longer step by it.
void Plot_Line_2(int32_t num_sections) {
    Plot_Record().integer(num_sections).label("Line 2 : Total number of sections");
}

void Plot_Line_3(MPhi_Plot_Family family, int32_t num_thrusts) {
    Plot_Record().integer(num_thrusts).label(labels_of(family).line3);
}

void Plot_Line_4(MPhi_Plot_Family family, int32_t num_points, double thrust, double moment_capacity,
                 int32_t section, int32_t thrust_index) {
    // For section 2 and thrust 1 a Conventional label ends in "Section 2, Thrust 1" and an
    // Input_MEI label in "Section 2". These numbers stand only in the label, never in a field.
    const MPhiLabels& l = labels_of(family);
    std::string label(by_units(l.line4_us, l.line4_si));
    // Without the empty test, a run with neither unit system would get a stray number as its label
    // instead of a blank one.
    if (!label.empty() && l.line4_section) label += num(section);
    if (!label.empty() && l.line4_thrust) label += ", Thrust " + num(thrust_index);
    // The ten blanks keep the thrust in columns 16 to 30 and the moment capacity in columns 31 to
    // 45. Dropping them would shift both for a reader that works by column.
    Plot_Record()
        .integer(num_points)
        .text(std::string(10, ' '))
        .real(thrust)
        .real(moment_capacity)
        .label(label);
}

void Plot_Line_5(MPhi_Plot_Family family, double moment, double ei, double curvature,
                 int32_t section, int32_t thrust_index, int32_t point) {
    const MPhiLabels& l = labels_of(family);
    std::string label(by_units(l.line5_us, l.line5_si));
    // Section 2, thrust 1 and point 7 append "2, AxLd#=1, CurvPnt#=7"; the Elastic_Plastic row has
    // the shorter ", Pnt#=7".
    if (!label.empty())
        label +=
            num(section) + ", AxLd#=" + num(thrust_index) + std::string(l.line5_point) + num(point);
    Plot_Record().real(moment).real(ei).real(curvature).label(label);
}

void Plot_Line_6(int32_t num_curves) {
    Plot_Record().integer(num_curves).label("Line 6 : number of output p-y curves");
}

void Plot_Line_7(std::string_view name, double depth, int32_t num_points, int32_t curve) {
    Plot_Record().real(depth).integer(num_points).label(line7_label("", name, curve));
}

void Plot_Line_7_Signed(std::string_view name, int32_t direction, double depth, int32_t num_points,
                        int32_t curve) {
    // Only direction 2 gives "(-) "; every other value is labelled "(+) ", while the field holds
    // the direction exactly as passed.
    Plot_Record()
        .real(depth)
        .integer(num_points)
        .integer(direction)
        .label(line7_label(direction == 2 ? "(-) " : "(+) ", name, curve));
}

// The curve number is appended directly, so a label passed here has to end in a blank, as the
// kLine7_ texts do.
void Plot_Line_7_Whole(std::string_view us_label, std::string_view si_label, double depth,
                       int32_t num_points, int32_t curve) {
    std::string label(by_units(us_label, si_label));
    if (!label.empty()) label += num(curve);
    Plot_Record().real(depth).integer(num_points).label(label);
}

void Plot_Line_7_Above_Ground(double depth) {
    Plot_Record().real(depth).integer(0).label("Line 7:  p-y curve depth, no. p-y points");
}

// The units are chosen here and the same text is passed for both systems, so the second choice in
// Plot_Line_8_Tail cannot change it. In a run with neither system the tail is just the name, and
// that second choice still blanks the label.
void Plot_Line_8(std::string_view name, int32_t point, double y, double p) {
    const std::string tail =
        std::string(by_units("y(in), p(lb/in), for ", "y(m),  p(kN/m),  for ")) + std::string(name);
    Plot_Line_8_Tail(tail, tail, point, y, p);
}

void Plot_Line_8_Tail(std::string_view us_tail, std::string_view si_tail, int32_t point, double y,
                      double p) {
    const std::string_view tail = by_units(us_tail, si_tail);
    std::string label;
    if (!tail.empty()) label = "Line 8(" + num(point) + "): " + std::string(tail);
    Plot_Record().real(y).real(p).label(label);
}

void Plot_Line_9(int32_t num_loads, int32_t num_nodes, int32_t iunits) {
    Plot_Record().integer(num_loads).integer(num_nodes).integer(iunits).label(
        "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
}

void Plot_Line_9a(int32_t load_case, bool completed) {
    Plot_Record()
        .integer(load_case)
        .integer(completed ? 1 : 0)
        .label("Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
}

void Plot_Line_10(int32_t node, double depth, double y, double moment, double shear, double p,
                  double ei) {
    const std::string_view tail =
        by_units(") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
                 ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    std::string label;
    if (!tail.empty()) label = "Line 10(" + Format_Integer(node, 3) + std::string(tail);
    Plot_Record().real(depth).real(y).real(moment).real(shear).real(p).real(ei).label(label);
}

void Plot_Line_11(int32_t load_case, bool lrfd) {
    const std::string label =
        std::string(lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                         : "Line 11: Num. points on Ytop vs. Length curve for load case ") +
        num(load_case);
    Plot_Record().text("    0").label(label);
}

void Plot_Line_11a(int32_t load_case, int32_t num_points) {
    Plot_Record()
        .integer(num_points)
        .label("Line 11a: Num. points on Ytop vs. pile length curve for load case " +
               num(load_case));
}

// Each value takes 15 characters, so a length of 240 is written as "  2.4000000E+02" and the four
// fields end at column 60.
void Plot_Line_12(double pile_length, double top_y, double max_moment, double max_shear) {
    Plot_Record()
        .real(pile_length)
        .real(top_y)
        .real(max_moment)
        .real(max_shear)
        .label(by_units("Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
                        "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"));
}

void Plot_Line_11b(int32_t load_case) {
    Plot_Record().integer(0).label(
        "Line 11b: Num. points on Ytop vs. pile length curve for load case " + num(load_case));
}

void Plot_Line_13(double top_v, double top_y, double max_moment, double max_shear,
                  double rotation) {
    Plot_Record()
        .real(top_v)
        .real(top_y)
        .real(max_moment)
        .real(max_shear)
        .real(rotation)
        .label(by_units(
            "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
            "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"));
}

void Plot_Line_14(int32_t num_points) {
    Plot_Record()
        .integer(num_points)
        .label("Line 14: Number of stiffness matrix K-values computed");
}

void Plot_Line_15(double v, double m, double k22, double k23, double k32, double k33, double top_y,
                  double theta) {
    // Eight fields fill columns 1 to 120, past column 105: the label follows two blanks.
    Plot_Record()
        .real(v)
        .real(m)
        .real(k22)
        .real(k23)
        .real(k32)
        .real(k33)
        .real(top_y)
        .real(theta)
        .label_after("Line 15: V, M, K22, K23, K32, K33, ytop, theta", 2);
}

void Plot_Line_16(int32_t free_head_steps, int32_t fixed_head_steps, int32_t head_condition) {
    Plot_Record()
        .integer(free_head_steps)
        .integer(fixed_head_steps)
        .integer(head_condition)
        .label("Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps "
               "computed, pushover BC type");
}

// Three zeros keep the field layout of Plot_Line_16, so a reader can parse both forms alike and
// finds no steps to read.
void Plot_Line_16_None() {
    Plot_Record().integer(0).integer(0).integer(0).label(
        "Line 16: Number pushover steps computed, pushover BC type");
}

void Plot_Line_17(int32_t point, int32_t bc, double top_y, double top_m, double m_max, double shear,
                  double x_m_max, double x_v_max) {
    Plot_Record()
        .integer(point)
        .integer(bc)
        .real(top_y)
        .real(top_m)
        .real(m_max)
        .real(shear)
        .real(x_m_max)
        .real(x_v_max)
        .label(by_units("Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO "
                        "Shear(lb), X Mmax(ft), X MaxV(ft",
                        "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), "
                        "X Mmax(m), X MaxV(m)"));
}

void Plot_Line_17a(int32_t num_points, double capacity, double slope_a, double intercept_b) {
    Plot_Record()
        .integer(num_points)
        .real(capacity)
        .real(slope_a)
        .real(intercept_b)
        .label(by_units(
            "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
            "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"));
}

void Plot_Line_18(double thrust, double top_y, double max_moment, double max_shear) {
    Plot_Record()
        .real(thrust)
        .real(top_y)
        .real(max_moment)
        .real(max_shear)
        .label(
            by_units("Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
                     "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"));
}

void Plot_Line_17b(int32_t load_case) {
    Plot_Record().integer(0).label("Line 17b: Num. points on pile buckling curve for load case " +
                                   num(load_case));
}

// This form starts with a 5-character integer and has two reals, where Plot_Line_18 writes four
// reals, so the two cannot be read with one layout.
void Plot_Line_18_None() {
    Plot_Record().integer(0).real(0.0).real(0.0).label(
        "Line 18: Number of buckling points computed, Vtop, Mtop");
}

} // namespace tarvo

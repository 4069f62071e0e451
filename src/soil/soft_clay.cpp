// Soft clay (Matlock) p-y curves for static and cyclic loading, with the reduction of the
// ultimate resistance on sloping ground; and the driver shared with the API soft clay.
// Reads the pile width, the soil properties at the depth, the multipliers, the node arrays,
// the options and angles; writes Es_at_Node (analysis mode) or the listed curve (print mode).
#include "soil/soft_clay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/batter_slope.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;

bool is_si() {
    return Options.IUNITS == IUNITS_SI;
}

/// Listed y of point k of the static curve: y50 (2(k-1)/15)^3 up to 8 y50, then 8.5 y50.
double static_y(int32_t k, double y50) {
    if (k == 17) return 8.5 * y50;
    const double r = 2.0 * (k - 1) / 15.0;
    return y50 * r * r * r;
}

double soft_clay_cyclic_y(int32_t k, double y50) {
    if (k <= 14) {
        const double r = (k - 1) / 14.0 * 1.4422495703074083;
        return y50 * r * r * r;
    }
    if (k == 15) return 3.0 * y50;
    return (k == 16 ? 15.0 : 16.0) * y50;
}

std::string_view line_load() {
    return is_si() ? "kN/m" : "lb/in";
}

void write_soft_clay_block(const SoftClayPoint& s) {
    const bool si = is_si();
    const bool cycles = Options.rd_Number_of_Cycles >= 2.0;
    Write_Lines(ReportFile,
                {"", "",
                 cycles ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                        : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
                 ""});
    Write_PY_Depth_Lines(s.i_Layer, s.xv, 12);
    Write_PY_Slope_Lines(s.z);
    if (si)
        Write_PY_Value("Pile diameter", s.b * 1000.0, 3, "mm");
    else
        Write_PY_Value("Pile diameter", s.b, 3, "in");
    Write_PY_Value("Average effective unit weight", s.gamma, 5, si ? "kN/m3" : "pci");
    if (!si) Write_PY_Value("Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
    Write_PY_Value("Undrained cohesion", s.c, 3, si ? "kPa" : "psi");
    if (!si) Write_PY_Value("Undrained cohesion", s.c * 144.0, 3, "psf");
    Write_PY_Value("Epsilon_50", s.eps50, 4);
    Write_PY_Value("J (default value)", s.J, 4);
    Write_PY_Value("Transition depth Xr", si ? s.Xr : s.Xr / 12.0, 3, si ? "m" : "ft");
    Write_PY_Value("Static pu_s for flat ground", s.pu_flat, 3, line_load());
    Write_PY_Value("Static pu_d for flat ground", s.pu_cap, 3, line_load());
    Write_PY_Value("y_50", s.y50, 5, si ? "m" : "in");
    Write_PY_Value("p-multiplier", s.pm, 3);
    Write_PY_Value("y-multiplier", s.ym, 3);
    if (cycles)
        Write_PY_Value("Number of cycles of loading", std::trunc(Options.rd_Number_of_Cycles), 0,
                       "cycles");
    Write_PY_Line7(s.i, kPoints, kLine7_Name_Soft_Clay, /*two_way=*/true);
    Write_PY_Value("Positive-y Sloping Ground Factor", s.F_pos, 3);
    Write_PY_Value("Negative-y Sloping Ground Factor", s.F_neg, 3);
    Write_PY_Value("Sloping Ground Factor", s.F, 3);
    Write_PY_Value("Positive-y, static pu", s.pu, 3, line_load());
    if (cycles) Write_PY_Value("Positive-y, cyclic pu", s.pc, 3, line_load());
}

void report_zero_strength(bool api) {
    if (api) {
        const std::initializer_list<std::string_view> block = {
            "**** Input Data Error No. 71 ****",
            "",
            "An error was detected that is related to an incompatibility between the input ",
            "data defining soil layering and soil shear strength values when computing a ",
            "p-y curve using the API soft clay criteria.",
            "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
            "Solution: Please compare the depth values for soil layering and soil shear ",
            "          strength values and revise the input data.",
            ""};
        Write_Lines(RuntimeFile, block);
        Write_Lines(ReportFile, block);
        Set_Error_Code("INP00071", 171);
        return;
    }
    for (int pass = 0; pass < 2; ++pass)
        Write_Lines(pass == 0 ? RuntimeFile : ReportFile,
                    {"**** Input Data Error No. 12 ****", "",
                     "An error was detected that is related to an incompatibility between the "
                     "input ",
                     "data defining soil layering and soil shear strength values when computing a ",
                     pass == 0 ? "p-y curve using the Matlock soft clay criteria."
                               : "p-y curve using the soft clay criteria.",
                     "",
                     "Problem:  A negative or zero value of cohesion was input for a soft clay "
                     "soil.",
                     "",
                     "Solution:  Please check the depth values for soil layering and soil shear ",
                     "strength values and revise the input data.", ""});
    Set_Error_Code("INP00012", 112);
}

/// Runtime Errors 33 to 36: a modulus that is not a number at node i.
void report_nan_modulus(bool api, bool limiting, int32_t i) {
    const int32_t number = (api ? 35 : 33) + (limiting ? 0 : 1);
    const std::string where = api ? "API soft clay" : "soft clay";
    std::string header = "**** Runtime Error No. " + Format_Integer_Minimal(number) + " ****";
    if (number == 36) header = "**** Runtime Error No 36. ****";
    Write_Lines(ReportFile,
                {header, "",
                 std::string(limiting ? "The default" : "The computed") +
                     " value of soil modulus computed in " + where +
                     " is not-a-number for node number " + Format_Integer_Minimal(i),
                 "",
                 "This problem is usually due to a required soil property or a y-multiplier "
                 "equal to zero."});
    Run.i_Error_Code = 200 + number;
}

} // namespace

bool Soft_Clay_Default_Epsilon_50(double c, double& eps50) {
    static constexpr double kUS[4] = {3.4722222222222223, 6.944444444444445, 13.88888888888889,
                                      27.77777777777778};
    static constexpr double kSI[4] = {23.94012949016667, 47.88025898033334, 95.76051796066668,
                                      191.52103592133335};
    static constexpr double kValue[5] = {0.02, 0.01, 0.005, 0.005, 0.004};
    const double* limits = nullptr;
    if (Options.IUNITS == IUNITS_USCS)
        limits = kUS;
    else if (Options.IUNITS == IUNITS_SI)
        limits = kSI;
    if (limits == nullptr || std::isnan(c)) return false;
    int row = 4;
    for (int r = 0; r < 4; ++r)
        if (c < limits[r]) {
            row = r;
            break;
        }
    eps50 = kValue[row];
    return true;
}

void Soft_Clay_Resistance(SoftClayPoint& s) {
    const double b = s.b, c = s.c, g = s.gamma, J = s.J, z = s.z;
    // Xr = max(2.5 b, 6 b c / (c J + b gamma)); 2.5 b when the denominator vanishes.
    const double den = c * J + b * g;
    s.Xr = den != 0.0 ? std::max(2.5 * b, 6.0 * b * c / den) : 2.5 * b;
    // Np c b written without the division by c, so that a zero cohesion gives a zero
    // resistance instead of not-a-number: F (3 c b + gamma b z + J c z), capped at 9 c b.
    s.pu_flat = 3.0 * c * b + g * b * z + J * c * z;
    s.pu_cap = 9.0 * c * b;
    const double theta = BatterSlope.EffectiveSlopeAngle;
    const double t = std::fabs(theta);
    const SlopeTrigMemo& trig = PY_Slope_Trig(t);
    const double F1 = 1.0 / (1.0 + trig.tan_t);
    const double F2 = trig.cos_t * 0.70710678119 / trig.cos_t_quarter;
    s.F_pos = theta > 1e-20 ? F1 : F2;
    s.F_neg = theta > 1e-20 ? F2 : F1;
    const double dv = PY_Direction_Value(s.i);
    s.F = dv > 1e-20 ? s.F_pos : (dv < -1e-20 ? s.F_neg : 1.0);
    const double pu_slope = t > 1e-20 ? s.F * s.pu_flat : s.pu_flat;
    s.pu = std::min(pu_slope, s.pu_cap);
    s.pc = 0.7211247851537042 * s.pu;
    s.pc_x = (s.Xr != 0.0) ? std::min(s.pc, (z / s.Xr) * s.pc) : s.pc;
    s.y50 = 2.5 * s.eps50 * b;
    // The tangent of the curve at y = 1e-5 y50, in the run's own units.
    s.Es_lim = 0.010772173450159421 * s.pu / (3.0000000000000004e-05 * s.y50);
}

double Soft_Clay_p(const SoftClayPoint& s, double y) {
    const double y50 = s.y50;
    if (y < 1e-5 * y50) return y * s.Es_lim;
    const double rising = 0.5 * s.pu * std::cbrt(y / y50);
    if (!s.cyclic) return y <= 8.0 * y50 ? rising : s.pu;
    if (y <= 3.0 * y50) return rising;
    if (s.z >= s.Xr) return s.pc;
    if (y <= 15.0 * y50) return s.pc + (y - 3.0 * y50) * (s.pc_x - s.pc) / (12.0 * y50);
    return s.pc_x;
}

namespace {

/// Whether a node deflected y_rel relative to the soil takes the limiting modulus: below the
/// deflection of 1e-5 y50, where the secant of the curve begins.
bool limiting(const SoftClayPoint& s, double y_rel) {
    return y_rel < 1e-5 * s.y50;
}

/// The secant modulus index s.i gives its node at the relative deflection y_rel.
double node_modulus(const SoftClayPoint& s, double y_rel) {
    return limiting(s, y_rel) ? s.Es_lim : s.pm * Soft_Clay_p(s, y_rel) / (s.ym * y_rel);
}

/// What index s.i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(const SoftClayPoint& s, const SoftClayCriterion& v, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pm, s.ym)) return false;
    if (!probe.Finite(s.i, {s.c, s.gamma, s.J, s.eps50, s.Xr, s.pu_flat, s.pu_cap, s.F_pos, s.F_neg,
                            s.F, s.pu, s.pc, s.pc_x, s.y50, s.Es_lim}))
        return false;
    if (!PY_Print_Mode()) {
        // A y-multiplier of 0 leaves the secant no number, and the run ends with its own
        // message about the modulus.
        if (!PY_Usable_Y_Multiplier(s.ym, &probe)) return false;
        // The curve rises as the cube root of y and then stays or falls: its secant is largest
        // where it begins, three times the limiting modulus (times the multipliers).
        return PY_Probe_Moduli(probe, s.i, PY_Relative_Deflection(s.i, s.ym), 1e-5 * s.y50,
                               [&s](double y) { return node_modulus(s, y); });
    }
    if (!is_si() && !probe.Finite(s.i, {s.gamma * 1728.0, s.c * 144.0})) return false;
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double y = s.cyclic ? v.cyclic_y(k, s.y50) : static_y(k, s.y50);
        if (!probe.Finite(s.i, {s.ym * y, s.pm * Soft_Clay_p(s, y)})) return false;
    }
    return true;
}

} // namespace

void Compute_Soft_Clay_Family(int32_t i_Layer, const SoftClayCriterion& v, PYProbe* probe) {
    const bool print = PY_Print_Mode();
    const double above_head = is_si() ? -2.54e-10 : -1e-8;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        for (int32_t pass = 1; pass <= PYState.Num_Movement_Directions; ++pass) {
            PYState.i_Movement_Direction = pass;
            SoftClayPoint s;
            s.i_Layer = i_Layer;
            s.i = i;
            s.cyclic = Options.b_Loading_CYCLIC;
            s.xv = PY_Vertical_Depth(i);
            s.z = PY_Equivalent_Depth(i_Layer, s.xv, above_head);

            Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
            if (error_set()) return;
            s.b = Nodes.rd_Pile_Width;
            s.c = fn_c(s.xv);
            if (error_set()) return;
            const bool at_interface = PYState.b_AtNode;
            s.gamma = fn_Avg_Gamma_to_Depth_X(s.xv);
            if (error_set()) return;
            if (v.api) {
                s.J = fn_J_at_Depth_X(s.xv);
                if (error_set()) return;
            } else {
                s.J = PYState.J_SoftClay;
            }
            s.pm = fn_pMult_at_Depth_X(s.xv);
            if (error_set()) return;
            s.ym = fn_yMult_at_Depth_X(s.xv);
            if (error_set()) return;

            auto epsilon_50 = [&]() {
                s.eps50 = fn_E50_at_Depth_X(s.xv);
                if (error_set()) return false;
                if (s.eps50 <= 0.0 && !Soft_Clay_Default_Epsilon_50(s.c, s.eps50)) {
                    Run.i_Error_Code = v.api ? 238 : 237; // no row of the default table
                    return false;
                }
                return true;
            };
            if (!v.api && !epsilon_50()) return;
            if (!at_interface && probe == nullptr) {
                if (Options.IUNITS == IUNITS_USCS && s.c > 8.680555555555555) Record_Warning(-3041);
                if (Options.IUNITS == IUNITS_SI && s.c > 59.850323725416665) Record_Warning(-3042);
            }
            if (i > PYState.i_First_Node && s.c < 1e-10) {
                if (probe != nullptr) return probe->Stop(i, {s.c});
                report_zero_strength(v.api);
                return;
            }
            if (v.api && !epsilon_50()) return;

            Soft_Clay_Resistance(s);

            if (probe != nullptr) {
                if (!probe_point(s, v, *probe)) return;
                continue;
            }
            if (print) {
                v.write_block(s);
                Write_PY_Table_Heading(Options.IUNITS);
                for (int32_t k = 1; k <= kPoints; ++k) {
                    const double y = s.cyclic ? v.cyclic_y(k, s.y50) : static_y(k, s.y50);
                    Write_PY_Point(k, s.ym * y, s.pm * Soft_Clay_p(s, y), v.line8_name);
                }
                continue;
            }

            const double y_rel = PY_Relative_Deflection(i, s.ym);
            const double Es = node_modulus(s, y_rel);
            if (std::isnan(Es)) {
                report_nan_modulus(v.api, limiting(s, y_rel), i);
                return;
            }
            Nodes.Es_at_Node(i) = Es;
            Apply_Soil_Movement_Load(i);
        }
    }
}

void Compute_PY_Soft_Clay(int32_t i_Layer) {
    static const SoftClayCriterion criterion = {false, soft_clay_cyclic_y, write_soft_clay_block,
                                                kLine8_Name_Soft_Clay};
    Compute_Soft_Clay_Family(i_Layer, criterion, Active_PY_Probe());
}

} // namespace tarvo

// Cemented c-phi soil p-y curves: a frictional part (the sand wedge and flow-around
// expressions, with the modification for sloping ground) and a cohesive part (the shallow soft
// clay expression with J = 0.5), joined into a parabolic, tri-linear or bi-linear curve.
// Reads the pile width, the soil properties at the depth, the layer's initial moduli, the
// multipliers, the node arrays, the options and angles; writes Es_at_Node (and Load_at_Node
// with soil movement) in analysis mode or the listed curve in print mode, and replaces a zero
// bottom modulus of the layer by its top modulus (SubgradeK_Bottom).
#include <algorithm>
#include <cmath>
#include <string>

#include "common/batter_slope.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/layer_integral.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;
constexpr double kPi = 3.141592653589793;
constexpr double kQuarterPi = 0.7853981633974483;

bool is_si() {
    return Options.IUNITS == IUNITS_SI;
}

/// Everything the criterion computes for one index and pass.
struct CementedPoint {
    int32_t i_Layer = 0, i = 0;
    double xv = 0, xg = 0, z = 0, b = 0, pm = 1, my = 1, gamma = 0, c = 0, phi = 0, k = 0;
    double A = 0, B = 0, ks = 0;
    double Pu_phi = 0, Pu_c = 0, Pu = 0, Pm = 0, ym = 0, yu = 0;
    double m = 0, p0 = 0, n = 0, S = 0, yk = 0;
    double Ymu = 0, Pmu = 0, Yur = 0;
    int type = 0; // 1 parabolic, 2 tri-linear, 3 bi-linear, 0 none
};

/// Default initial modulus: the cohesive part by the cohesion and loading type, the frictional
/// part by the unit weight and friction angle (lb/in3 or kN/m3).
double default_k(double c, double gamma, double phi) {
    static constexpr double kC_US[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
    static constexpr double kC_SI[3] = {47.8803, 95.7606, 191.5212};
    static constexpr double kKc_US[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
    static constexpr double kKc_SI[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4},
                                            {27144.71, 54289.4, 108578.9, 217157.7}};
    // [heavier class][phi <= 30, <= 36, above]
    static constexpr double kKphi_US[2][3] = {{20, 60, 125}, {25, 90, 225}};
    static constexpr double kKphi_SI[2][3] = {{5428.94, 16286.83, 33930.9},
                                              {6786.18, 24430.24, 61075.6}};
    const bool si = is_si();
    const double* limits = si ? kC_SI : kC_US;
    int row = 3;
    for (int r = 0; r < 3; ++r)
        if (c < limits[r]) {
            row = r;
            break;
        }
    const int loading = Options.b_Loading_CYCLIC ? 1 : 0;
    const double kc = si ? kKc_SI[loading][row] : kKc_US[loading][row];
    const int heavy = gamma > (si ? 12.225 : 0.04507112268518519) ? 1 : 0;
    const int column = phi <= 30.0 ? 0 : (phi <= 36.0 ? 1 : 2);
    return kc + (si ? kKphi_SI[heavy][column] : kKphi_US[heavy][column]);
}

/// Initial modulus k at the point: from the layer's input (a zero bottom value takes the top
/// value, stored back unless `write_back` is false, as in a probe), else the default.
double initial_k(int32_t L, double xv, double c, double gamma, double phi, bool write_back) {
    auto& SP = SoilProfile;
    if (!(SP.SubgradeK_Top(L) > 0.0)) return default_k(c, gamma, phi);
    if (write_back && SP.SubgradeK_Bottom(L) == 0.0) SP.SubgradeK_Bottom(L) = SP.SubgradeK_Top(L);
    const double kt = SP.SubgradeK_Top(L);
    const double kb = SP.SubgradeK_Bottom(L) == 0.0 ? kt : SP.SubgradeK_Bottom(L);
    const double thickness = SP.XLayerBottom(L) - SP.XLayerTop(L);
    if (kt == kb || thickness == 0.0) return kt;
    return kt + (xv - SP.XLayerTop(L)) / thickness * (kb - kt);
}

/// Sign rule of the sloping-ground factors: a value not above `bound` counts as negative.
bool positive(double v, double bound) {
    return v > bound;
}

/// Resistance of the curve at deflection y >= 0 (without the multipliers).
double curve_p(const CementedPoint& s, double y) {
    switch (s.type) {
    case 1:
        if (y < s.yk) return s.ks * y;
        // No parabola without resistance at point m (n = 0), and none at no deflection.
        if (y <= s.ym) return (s.n == 0.0 || y == 0.0) ? 0.0 : s.S * std::pow(y, 1.0 / s.n);
        if (y <= s.yu) return s.Pm + s.m * (y - s.ym);
        return s.Pu;
    case 2:
        if (y < s.Ymu) return s.ks * y;
        if (y < s.yu) return s.Pmu + s.m * (y - s.Ymu);
        return s.Pu;
    case 3:
        return y < s.Yur ? s.ks * y : s.Pu;
    default:
        return 0.0;
    }
}

/// Listed deflection of point k (1 to 17) by the curve type.
double listed_y(const CementedPoint& s, int32_t k) {
    switch (s.type) {
    case 1:
        if (k == 1) return 0.0;
        if (k <= 14) return s.yk + (k - 2) * (s.ym - s.yk) / 13.0;
        return k == 15 ? s.ym : (k == 16 ? s.yu : 1.05 * s.yu);
    case 2:
        if (k <= 14) return (k - 1) * s.Ymu / 14.0;
        return k == 15 ? s.Ymu : (k == 16 ? s.yu : 1.05 * s.yu);
    default:
        return k <= 16 ? (k - 1) * s.Yur / 15.0 : 1.05 * s.Yur;
    }
}

// ---- Messages ----

std::string layer_text(int32_t L) {
    return Format_Integer_Minimal(L);
}

void report_error_48(const CementedPoint& s) {
    const auto& U = UnitLabels;
    Write_Message_Both(
        {"**** Input Data Error No. 48 ****", "",
         "Problem:  A negative or zero value of cohesion was input for Layer " +
             layer_text(s.i_Layer) + ",",
         "          a soil defined as cemented silt.", "",
         "          Layer = " + layer_text(s.i_Layer) + ", Depth = " +
             Format_Fixed_Trimmed(s.xv, 3) + " " + std::string(trim_right(U.UnitLabel_Deflection)) +
             ", c = " + Format_Fixed_Trimmed(s.c, 4) + " " +
             std::string(trim_right(U.UnitLabel_Stress)),
         "", "Solution: Please revise and correct the input data. ",
         "          Both cohesion and friction angle should be non-zero for cemented silt."});
    Set_Error_Code("INP00048", 148);
}

void report_error_10() {
    Write_Message_Both(
        {"**** Input Data Error No. 10 ****", "",
         "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
         "Solution:  Please revise and correct the input data. ",
         "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Set_Error_Code("INP00010", 110);
}

void report_error_23(int32_t L) {
    Write_Message_Both(
        {"**** Runtime Error No. 23 ****", "",
         "A runtime error occurred due to the input ground slope angle being greater ",
         "than the angle of friction for cemented silt for layer " + layer_text(L) + ".", "",
         "Problem:  The angle of the ground slope can not be greater than the angle of ",
         "          friction for cemented silt.", "",
         "Solution: Set the value for slope angle to be less than the angle of friction ",
         "          or convert the layer into an equivalent strength clay layer.", ""});
    Set_Error_Code("RUN00023", 223);
}

void report_error_11(int32_t L) {
    Write_Message_Both({"**** Input Data Error No. 11 ****", "",
                        "An error was detected in the input data when computing a p-y.",
                        "curve using the criteria for silt for layer " + layer_text(L) + ".", "",
                        "Problem:  The angle of the ground slope can not be greater ",
                        "than the internal friction angle of cohesionless silt.", "",
                        "Solution:  Set the value for slope angle to be less than ",
                        "the angle of friction.", ""});
    Set_Error_Code("INP00011", 111);
}

// ---- Listing ----

double listed_depth(double d) {
    return is_si() ? d : d / 12.0;
}
std::string_view depth_word() {
    return is_si() ? "m" : "ft";
}
std::string label(std::string_view fixed) {
    return std::string(trim_right(fixed));
}

void write_equivalent_depth(double z) {
    Write_PY_Value("Equiv. depth of p-y curve below ground surface", listed_depth(z), 3,
                   depth_word());
}

/// Items 5 to 9: pile, unit weight, cohesion, friction angle, modulus.
void write_soil_lines(const CementedPoint& s) {
    const auto& U = UnitLabels;
    if (is_si())
        Write_PY_Value("Pile diameter", s.b * 1000.0, 3, label(U.UnitLabel_Diameter));
    else
        Write_PY_Value("Pile diameter", s.b, 3, label(U.UnitLabel_Deflection));
    Write_PY_Value("Avg. eff. unit weight to depth", s.gamma, 5, label(U.UnitLabel_Subgrade));
    if (!is_si()) Write_PY_Value("Average Effective Unit Weight", s.gamma * 1728.0, 3, "pcf");
    Write_PY_Value("Undrained cohesion", s.c, 3, label(U.UnitLabel_Stress));
    if (!is_si()) Write_PY_Value("Undrained cohesion", s.c * 144.0, 3, "psf");
    Write_PY_Value("Angle of friction, phi", s.phi, 3, "deg.");
    Write_PY_Value("k (interp. from input)", s.k, 3, label(U.UnitLabel_Subgrade));
}

/// Items 11 to 14: depth ratio, coefficients, deflections and resistances.
void write_curve_lines(const CementedPoint& s) {
    const auto& U = UnitLabels;
    Write_PY_Value("x/B ratio", s.z / s.b, 3);
    Write_PY_Value("A parameter = fn(x/B)", s.A, 5);
    Write_PY_Value("B parameter = fn(x/B)", s.B, 5);
    Write_PY_Value("ym = b/60", s.ym, 5, label(U.UnitLabel_Deflection));
    Write_PY_Value("yu = 3b/80", s.yu, 5, label(U.UnitLabel_Deflection));
    Write_PY_Value("Pu,phi", s.Pu_phi, 3, label(U.UnitLabel_LineLoad));
    Write_PY_Value("Pu,c", s.Pu_c, 3, label(U.UnitLabel_LineLoad));
    Write_PY_Value("Pm = 1.5 Pu,phi + 1.0 Pu,c", s.Pm, 3, label(U.UnitLabel_LineLoad));
    Write_PY_Value("Pu = A Pu,phi", s.Pu, 3, label(U.UnitLabel_LineLoad));
}

void write_block(const CementedPoint& s) {
    const auto& SP = SoilProfile;
    const auto& U = UnitLabels;
    const int32_t L = s.i_Layer;
    Write_Lines(ReportFile, {"", "",
                             Options.b_Loading_CYCLIC
                                 ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                 : "p-y Curve Computed Using the Static Criteria for Cemented Silt",
                             ""});
    Write_PY_Depth_Lines(L, s.xv, 12);
    Write_PY_Value("Equiv. depth of top of Layer " + layer_text(L) + " below pile head",
                   listed_depth(SP.rd_Ground_Depth + SP.XLayerTopEquiv(L)), 3, depth_word());
    Write_PY_Value("Equiv. depth of top of Layer " + layer_text(L) + " below ground surface",
                   listed_depth(SP.XLayerTopEquiv(L)), 3, depth_word());
    write_equivalent_depth(s.z);
    write_soil_lines(s);
    Write_PY_Angle_Lines();
    write_curve_lines(s);
    const std::string deflection = label(U.UnitLabel_Deflection);
    const std::string line_load = label(U.UnitLabel_LineLoad);
    switch (s.type) {
    case 1:
        ReportFile.line(
            "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        Write_PY_Value("Slope m from point m to point u", s.m, 5);
        Write_PY_Value("Parabola exponent n", s.n, 5);
        Write_PY_Value("S", s.S, 5);
        Write_PY_Value("yk", s.yk, 5, deflection);
        Write_PY_Value("Pk", s.ks * s.yk, 3, line_load);
        break;
    case 2:
        ReportFile.line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        Write_PY_Value("Ymu", s.Ymu, 5, deflection);
        Write_PY_Value("Pmu", s.Pmu, 5, line_load);
        break;
    default:
        ReportFile.line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        Write_PY_Value("Yur", s.Yur, 5, deflection);
        Write_PY_Value("Pur", s.Pu, 5, line_load);
        break;
    }
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.my, 5);
}

void report_error_46(const CementedPoint& s) {
    const std::initializer_list<std::string_view> head = {
        "",
        "",
        "**** Runtime Error No. 46 ****",
        "",
        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
        "Solution: Check the input data for the cemented c-phi soil layers.",
        ""};
    Write_Lines(ReportFile, head);
    Write_PY_Depth_Lines(s.i_Layer, s.xv, 12);
    write_equivalent_depth(s.z);
    write_soil_lines(s);
    write_curve_lines(s);
    Write_Lines(RuntimeFile, head);
    Set_Error_Code("RUN00046", 246);
}

// ---- The curve ----

/// Frictional and cohesive ultimate resistances, the curve parameters and its type.
void form_curve(CementedPoint& s, double Ka_s, double d) {
    const double theta_s = BatterSlope.EffectiveSlopeAngle;
    const double theta = std::fabs(theta_s);
    const SandWedge w(s.phi);
    const double b = s.b, z = s.z, xg = s.xg, gamma = s.gamma;

    // Frictional part.
    const double Psd = w.psd(xg, gamma, b);
    const bool sloping = theta > 1e-20;
    double Pst = 0.0;
    bool wedge = true;
    if (!sloping) {
        Pst = w.pst(xg, z, gamma, b, Ka_s);
    } else {
        const double T = w.tan_beta * std::tan(theta);
        double D = 1.0;
        if (d != 1e-14 && theta_s != 1e-14)
            D = positive(d, 1e-14) == positive(theta_s, 1e-14) ? 1.0 + T : 1.0 - T;
        if (D > 1e-20) {
            const double t = T / D, r = 1.0 / D;
            const double Kp = (4.0 * t * t * t - 3.0 * t * t + 1.0) * z * w.K0;
            Pst = xg * gamma *
                  (w.tan_beta / w.tan_beta_minus_phi * (z * r * w.tan_alpha * w.tan_beta + b) * r -
                   Ka_s * b + Kp * w.tan_phi * w.sin_beta / (w.tan_beta_minus_phi * w.cos_alpha) +
                   Kp * w.tan_beta * (w.tan_phi * w.sin_beta - w.tan_alpha));
        } else {
            wedge = false; // no wedge against a slope this steep: flow-around alone, as for sand
        }
    }
    s.Pu_phi = wedge ? std::min(Pst, Psd) : Psd;

    // Cohesive part: c b N_c written without dividing by c, so that c = 0 gives 0.
    double f_c = 1.0;
    if (sloping)
        f_c = positive(d, 1e-20) == positive(theta_s, 1e-20)
                  ? 1.0 / (1.0 + std::tan(theta))
                  : std::cos(theta) * 0.7071067811865476 / std::cos(theta + kQuarterPi);
    const double c = s.c, J = PYState.J_SoftClay;
    s.Pu_c = std::min(f_c * (3.0 * c * b + gamma * xg * b + J * c * z), 9.0 * c * b);

    // Curve parameters.
    s.Pu = s.A * s.Pu_phi;
    s.Pm = 1.5 * s.Pu_phi + s.Pu_c;
    s.ym = b / 60.0;
    s.yu = 3.0 * b / 80.0;
    if (xg >= 0.0) {
        s.m = (s.Pu - s.Pm) / (s.yu - s.ym);
        s.p0 = s.Pm - s.ym * s.m;
        // With Pm = 0 there is no parabola: n = 0, hence S = 0 and yk = 0.
        s.n = s.Pm == 0.0 ? 0.0 : s.Pm / (std::fabs(s.m) * s.ym);
        s.S = s.n == 0.0 ? 0.0 : s.Pm / std::pow(s.ym, 1.0 / s.n);
        // A level line from point m (n infinite) ends the initial line at S / ks.
        const double e = std::isinf(s.n) ? 1.0 : s.n / (s.n - 1.0);
        s.yk = (s.ks == 0.0 || s.n == 0.0) ? 0.0 : std::pow(s.S / s.ks, e);
    } else {
        s.m = s.n = s.S = 0.0;
        s.p0 = s.Pm;
        s.yk = 2.0 * b;
    }
    // The initial line meets the line through points m and u, and reaches Pu; neither is
    // formed when the lines are parallel.
    const bool meets = s.ks != s.m, reaches = s.ks != 0.0;
    s.Ymu = meets ? fn_Line_Slope(s.ks, 0.0, s.m, s.p0) : 0.0;
    s.Pmu = s.ks * s.Ymu;
    s.Yur = reaches ? s.Pu / s.ks : 0.0;

    if (meets && reaches && s.ym <= s.Ymu && s.Ymu < s.yu && s.Yur < s.yu)
        s.type = 2;
    else if (reaches && s.Yur >= s.yu)
        s.type = 3;
    else if (0.0 <= s.yk && s.yk < s.ym)
        s.type = 1;
    else
        s.type = 0;
}

/// The quantities index s.i computes for its curve, handed to the probe; false when one is not
/// a finite number. The parabola exponent n is left out: it is infinite by design where the
/// line through points m and u is level.
bool curve_finite(const CementedPoint& s, PYProbe& probe) {
    return probe.Finite(s.i, {s.gamma, s.c, s.phi, s.k, s.A, s.B, s.ks, s.Pu_phi, s.Pu_c, s.Pu,
                              s.Pm, s.m, s.p0, s.S, s.yk, s.Ymu, s.Pmu, s.Yur});
}

/// One index and pass: lookups, checks and the curve. False when an error stops the routine
/// (with a probe, the probe stopped instead of the message).
bool compute_point(CementedPoint& s, PYProbe* probe) {
    const auto stop = [&s, probe](std::initializer_list<double> tested) {
        probe->Stop(s.i, tested);
        return false;
    };
    const auto& SP = SoilProfile;
    const int32_t L = s.i_Layer;
    s.xv = PY_Vertical_Depth(s.i);
    s.xg = s.xv - SP.rd_Ground_Depth;
    Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(s.i));
    if (error_set()) return false;
    s.b = Nodes.rd_Pile_Width;
    s.pm = fn_pMult_at_Depth_X(s.xv);
    if (error_set()) return false;
    s.my = fn_yMult_at_Depth_X(s.xv);
    if (error_set()) return false;
    s.gamma = fn_Avg_Gamma_to_Depth_X(s.xv);
    if (error_set()) return false;
    s.c = fn_c(s.xv);
    if (error_set()) return false;
    if (s.c < 1e-10 && s.xv > SP.XLayerTop(L)) {
        if (probe != nullptr) return stop({s.c});
        report_error_48(s);
        return false;
    }
    s.phi = fn_Phi_at_Depth_X(s.xv);
    if (error_set()) return false;
    const double phi_r = s.phi * kPi / 180.0;
    if (phi_r < 1e-10) {
        if (probe != nullptr) return stop({phi_r});
        report_error_10();
        return false;
    }
    s.k = initial_k(L, s.xv, s.c, s.gamma, s.phi, /*write_back=*/probe == nullptr);

    const double theta = std::fabs(BatterSlope.EffectiveSlopeAngle);
    if (theta > phi_r) {
        if (probe != nullptr) return stop({phi_r});
        report_error_23(L);
        return false;
    }
    const double alpha = phi_r / 2.0;
    const double ta = std::tan(kQuarterPi - alpha);
    double Ka_s = ta * ta;
    const double cos_t = std::cos(theta), cos_p = std::cos(phi_r);
    const double root_arg = cos_t * cos_t - cos_p * cos_p;
    if (theta > 1e-10) {
        const double root = std::sqrt(std::max(root_arg, 0.0));
        Ka_s = cos_t * (cos_t - root) / (root + cos_t);
    }
    if (root_arg < 1e-10 && s.c <= 0.0) {
        if (probe != nullptr) return stop({phi_r, s.c});
        report_error_11(L);
        return false;
    }

    s.z = PY_Equivalent_Depth(L, s.xv, -1e-8);
    const auto& T = SandCoefficients;
    const bool cyclic = Options.b_Loading_CYCLIC;
    s.A = fn_Coefficient_at_Ratio(s.z, s.b, cyclic ? T.A_Cyclic : T.A_Static, T.Ratio);
    s.B = fn_Coefficient_at_Ratio(s.z, s.b, cyclic ? T.B_Cyclic : T.B_Static, T.Ratio);
    s.ks = s.k * s.z;
    form_curve(s, Ka_s, PY_Direction_Value(s.i));
    if (s.type == 0) {
        // A curve without a shape: its quantities may have left the range of numbers.
        if (probe != nullptr) {
            if (probe->Inputs(s.b, s.pm, s.my) && curve_finite(s, *probe)) probe->Stop();
            return false;
        }
        report_error_46(s);
        return false;
    }
    return true;
}

/// The secant modulus index s.i gives its node at the relative deflection y: the initial
/// modulus below 1e-14.
double node_modulus(const CementedPoint& s, double y) {
    return std::fabs(y) < 1e-14 ? s.ks : s.pm * curve_p(s, y) / std::fabs(y) / s.my;
}

/// What index s.i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(const CementedPoint& s, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pm, s.my) || !curve_finite(s, probe)) return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(s.my, &probe)) return false;
        return PY_Probe_Moduli(probe, s.i, PY_Relative_Deflection(s.i, s.my), 1e-14,
                               [&s](double y) { return node_modulus(s, y); });
    }
    if (!is_si() && !probe.Finite(s.i, {s.gamma * 1728.0, s.c * 144.0})) return false;
    if (!probe.Finite(s.i, {s.z / s.b, s.type == 1 ? s.ks * s.yk : 0.0})) return false;
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double y = listed_y(s, k);
        if (!probe.Finite(s.i, {s.my * y, s.pm * curve_p(s, y)})) return false;
    }
    return true;
}

} // namespace

double fn_Line_Slope(double p1, double q1, double p2, double q2) {
    return (q2 - q1) / (p1 - p2);
}

void Compute_PY_Cemented_Silt(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const bool print = PY_Print_Mode();
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        for (int32_t pass = 1; pass <= PYState.Num_Movement_Directions; ++pass) {
            PYState.i_Movement_Direction = pass;
            CementedPoint s;
            s.i_Layer = i_Layer;
            s.i = i;
            if (!compute_point(s, probe)) return;

            if (probe != nullptr) {
                if (!probe_point(s, *probe)) return;
                continue;
            }
            if (print) {
                write_block(s);
                Write_PY_Table_Heading(Options.IUNITS);
                Write_PY_Line7(i, kPoints, kLine7_Name_Cemented_Silt, /*two_way=*/true);
                for (int32_t k = 1; k <= kPoints; ++k) {
                    const double y = listed_y(s, k);
                    Write_PY_Point(k, s.my * y, s.pm * curve_p(s, y), kLine8_Name_Cemented);
                }
                continue;
            }

            if (!PY_Usable_Y_Multiplier(s.my)) return;
            const double Es = node_modulus(s, PY_Relative_Deflection(i, s.my));
            if (Es < 0.0) RuntimeFile.line("An error ocurred");
            Nodes.Es_at_Node(i) = Es;
            Apply_Soil_Movement_Load(i);
        }
    }
}

} // namespace tarvo

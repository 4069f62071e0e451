// Hybrid liquefied sand p-y curves: at every deflection the lower of the dilative curve of
// liquefied sand and a residual-strength curve of soft-clay form, built from the residual
// shear strength (input, or from the blow count) and epsilon-50. The listing classifies how
// the two curves cross, reports the crossings, places its points by that classification and
// closes the layer's listing with a note on the last curve's case. All curve work is in SI
// units; a US customary run converts its inputs and results.
// Reads the layer's blow count, residual strength and epsilon-50, the average effective unit
// weight, the pile width, the multipliers, the node arrays and soil movements; writes
// Es_at_Node (and Load_at_Node with soil movement) or the listed curves.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/liquefied_sand.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_properties.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;
constexpr int32_t kCase4Split = 8;                // points up to the first crossing
constexpr double kLineLoadUS = 5.710146660845636; // lb/in per kN/m
constexpr double kMetresPerInch = 0.0254;
constexpr double kUnitWeightSIPerUS = 271.4471312; // kN/m3 per lb/in3
constexpr double kPcfPerKNm3 = 6.36588050287927;
constexpr double kPsfPerKPa = 20.8854351212083;
constexpr double kPsfPerPsi = 144.0;

/// What the routine keeps from one index to the next within a call (one layer).
struct HybridCall {
    int32_t last_case = 0; // case of the last index that set one
    bool sr_from_blow_count = false;
    bool eps50_input = false;
};

/// Everything the criterion computes at one index, in SI units (m, kN).
struct HybridPoint {
    double x = 0, b = 0, gamma = 0, Pd = 0, N = 0, pm = 1, ym = 1;
    double Sr_kPa = 0, Sr_psf = 0; // residual strength from the blow count, listed
    double eps50 = 0;
    double y50 = 0, yu_r = 0, pu_r = 0;
    double zn = 0, pu_d = 0, yu_d = 0;
    LiquefiedSandRelation r;
    double y_i = 0, p_i = 0, y_2 = 0, p_2 = 0;
    int32_t curve_case = 5;

    double dilative(double y) const {
        if (y <= 0.0) return 0.0;
        return y <= yu_d ? Pd * r.p(1000.0 * y) : pu_d;
    }
    double residual(double y) const {
        if (y <= 0.0 || pu_r <= 0.0) return 0.0;
        return y <= yu_r ? 0.5 * pu_r * std::cbrt(y / y50) : pu_r;
    }
    /// The hybrid curve at y (m), kN/m.
    double p(double y) const { return std::min(dilative(y), residual(y)); }
};

/// A layer column at vertical depth z, linear between the layer's top and bottom values.
double layer_value(const Array1<double, kMaxPropertyPoints>& column, int32_t L, double z) {
    const auto& SP = SoilProfile;
    const double top = column(2 * L - 1), bottom = column(2 * L);
    const double thickness = SP.XLayerBottom(L) - SP.XLayerTop(L);
    if (thickness == 0.0) return top;
    return top + (bottom - top) * (z - SP.XLayerTop(L)) / thickness;
}

/// Residual strength from the blow count, psf: none below 5 blows, constant above 16.
double residual_strength_psf(double N) {
    if (N < 5.0) return 0.0;
    if (N > 16.0) return 742.4853;
    return ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
}

/// The case of the crossing of the two curves, 0 when the tests set none. With no residual
/// resistance there is no crossing: the (zero) curve is listed as case 5.
int32_t classify(HybridPoint& s) {
    if (s.pu_r <= 0.0) return 5;
    const double A = s.r.A, B = s.r.B, C = s.r.C;
    s.y_i = std::exp(std::log(s.pu_r * std::pow(s.y50, -1.0 / 3.0) /
                              (2.0 * s.Pd * A * std::pow(1000.0 * B, C))) /
                     (C - 1.0 / 3.0));
    s.p_i = s.Pd * A * std::pow(1000.0 * B * s.y_i, C);
    const bool T1 = s.yu_r > s.yu_d, T2 = s.pu_d > s.pu_r, T3 = s.y_i > s.yu_d;
    if (T1 && !T2 && T3) return 1;
    if (T1 && T2 && !T3) return 2;
    if (!T1 && T2 && T3) return 3;
    if (T1 && !T2 && !T3) return 4;
    if (!T1 && !T2 && T3) return 5;
    return 0;
}

/// The listed deflections (m) of the curve's case.
std::array<double, kPoints + 1> listed_points(const HybridPoint& s) {
    std::array<double, kPoints + 1> Y{}; // Y[1..17]
    switch (s.curve_case) {
    case 2: {
        // Points up to the crossing: kept within 2..15 so that the steps on both sides of it
        // exist, whatever the crossing's place on the residual curve.
        const double ratio = 17.0 * s.p_i / s.pu_r;
        const double n1 = std::isnan(ratio) ? 2.0 : std::clamp(std::trunc(ratio) - 1.0, 2.0, 15.0);
        const int32_t N1 = static_cast<int32_t>(n1);
        for (int32_t j = 1; j <= N1; ++j) Y[j] = (j - 1) * s.y_i / (N1 - 1);
        for (int32_t j = N1 + 1; j <= 16; ++j)
            Y[j] = s.y_i + (j - N1) * (s.yu_r - s.y_i) / (16 - N1);
        Y[16] = std::max(s.yu_r, s.yu_d);
        Y[17] = 1.5 * Y[16];
        break;
    }
    case 3:
        for (int32_t j = 1; j <= 16; ++j) Y[j] = (j - 1) * s.y_2 / 15.0;
        Y[17] = 1.5 * s.y_2;
        break;
    case 4:
        for (int32_t j = 1; j <= kCase4Split; ++j) Y[j] = (j - 1) * s.y_i / kCase4Split;
        Y[kCase4Split + 1] = s.y_i;
        for (int32_t j = kCase4Split + 2; j <= 16; ++j)
            Y[j] = s.y_i + (j - kCase4Split - 1) * (s.y_2 - s.y_i) / (15 - kCase4Split);
        Y[17] = 1.5 * s.y_2;
        break;
    default: // cases 1 and 5: the dilative curve throughout
        for (int32_t j = 1; j <= 16; ++j) Y[j] = (j - 1) * s.yu_d / 15.0;
        Y[17] = 1.5 * s.yu_d;
        break;
    }
    return Y;
}

void write_block(int32_t i_Layer, double z_internal, const HybridPoint& s, const HybridCall& call,
                 bool si) {
    const double to_y = si ? 1.0 : 1.0 / kMetresPerInch; // listed deflections
    const double to_p = si ? 1.0 : kLineLoadUS;          // listed line loads
    const std::string_view y_unit = si ? "m" : "in", p_unit = si ? "kN/m" : "lb/in";
    Write_Lines(ReportFile, {"", "", "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
                             "------------------------------------------------------------", ""});
    Write_PY_Depth_Lines(i_Layer, z_internal, /*layer_width=*/0);
    if (i_Layer != 1)
        Write_PY_Value("Normalized depth below ground surface in meters", s.zn, 3, "m");
    if (si)
        Write_PY_Value("Pile Diameter", 1000.0 * s.b, 3, "mm");
    else
        Write_PY_Value("Pile Diameter", s.b / kMetresPerInch, 3, "in");
    Write_PY_Value("Pile Diameter in meters", s.b, 3, "m");
    if (si) {
        Write_PY_Value("Average Effective Unit Weight", s.gamma, 5, "kN/m3");
    } else {
        Write_PY_Value("Average Effective Unit Weight", kPcfPerKNm3 * s.gamma / 1728.0, 5, "pci");
        Write_PY_Value("Average Effective Unit Weight", kPcfPerKNm3 * s.gamma, 3, "pcf");
    }
    if (call.sr_from_blow_count) {
        Write_PY_Value("Input value for SPT blowcount (N1)60-cs", s.N, 1,
                       si ? "bl/0.3 m" : "bl/ft");
        if (si)
            Write_PY_Value("Computed value for residual shear strength", s.Sr_kPa, 4, "kPa");
        else
            Write_PY_Value("Computed value for residual shear strength", s.Sr_psf, 4, "psf");
    }
    Write_PY_Value(call.eps50_input ? "Input value for Epsilon_50"
                                    : "Value of Epsilon_50 computed from STP blowcount",
                   s.eps50, 4);
    if (s.r.A <= 0.0001) {
        Write_Label("A Coefficient ");
        ReportFile.line(Format_Exponent(s.r.A, 12, 5, decimal_symbol()));
    } else {
        Write_PY_Value("A Coefficient ", s.r.A, 6);
    }
    Write_PY_Value("B Coefficient ", s.r.B, 6);
    Write_PY_Value("C Coefficient ", s.r.C, 6);
    Write_PY_Value("Diameter Factor Pd", s.Pd, 6);
    Write_PY_Value("Y50 on Residual Curve", s.y50 * to_y, 5, y_unit);
    Write_PY_Value("Yu on Residual Curve", s.yu_r * to_y, 5, y_unit);
    Write_PY_Value("Pu on Residual Curve", s.pu_r * to_p, 3, p_unit);
    Write_PY_Value("Yu on Dilative Curve ", s.yu_d * to_y, 5, y_unit);
    Write_PY_Value("Pu on Dilative Curve", s.pu_d * to_p, 3, p_unit);
    const std::string_view count_label = "Number of intersection points between curves";
    switch (s.curve_case) {
    case 2:
    case 3: {
        const bool second = s.curve_case == 3;
        Write_PY_Integer(count_label, 1, 12);
        Write_PY_Value("Intersection point y_i ", (second ? s.y_2 : s.y_i) * to_y, 5, y_unit);
        Write_PY_Value("Intersection point p_i ", (second ? s.p_2 : s.p_i) * to_p, 3, p_unit);
        break;
    }
    case 4:
        Write_PY_Integer(count_label, 2, 12);
        Write_PY_Value("First intersection point y_1i ", s.y_i * to_y, 5, y_unit);
        Write_PY_Value("First intersection point p_1i ", s.p_i * to_p, 3, p_unit);
        Write_PY_Value("Second intersection point y_2i ", s.y_2 * to_y, 5, y_unit);
        Write_PY_Value("Second intersection point p_2i ", s.p_2 * to_p, 3, p_unit);
        break;
    default:
        Write_PY_Integer(count_label, 0, 12);
        break;
    }
    Write_PY_Value("Upper limit for Pu", s.pu_d * to_p, 3, p_unit);
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.ym, 5);
    ReportFile.line();
    if (i_Layer != 1) {
        ReportFile.line("The depth of the p-y curve was normalized to the initial vertical stress "
                        "divided ");
        if (si) {
            ReportFile.line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        } else {
            Write_Lines(
                ReportFile,
                {"by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)", ""});
        }
    }
    if (s.zn > 6.0) {
        ReportFile.line("WARNING: The normalized depth of the p-y curve is deeper than the maximum "
                        "depth ");
        if (si)
            ReportFile.line("of 6.0 meters recommended by Rollins, et al. (2005)");
        else
            Write_Lines(ReportFile,
                        {"of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)", ""});
    }
}

/// What the analysis-mode curve of an index uses, handed to the probe; false when one is not a
/// finite number.
bool probe_curve(int32_t i, const HybridPoint& s, PYProbe& probe) {
    return probe.Inputs(s.b, s.pm, s.ym) &&
           probe.Finite(i, {s.gamma, s.Pd, s.eps50, s.y50, s.yu_r, s.pu_r, s.zn, s.r.A, s.r.B,
                            s.r.C, s.pu_d, s.yu_d});
}

/// The secant modulus an index gives its node at the relative deflection y_rel, in the run's
/// units: none at no deflection.
double node_modulus(const HybridPoint& s, double y_rel, bool si) {
    const double p = s.p(y_rel * (si ? 1.0 : kMetresPerInch)) * (si ? 1.0 : kLineLoadUS);
    return y_rel == 0.0 ? 0.0 : (s.pm / s.ym) * p / y_rel;
}

/// What the listing of an index prints, handed to the probe; false when one is not a finite
/// number.
bool probe_listing(int32_t i, const HybridPoint& s, const HybridCall& call, bool si,
                   PYProbe& probe) {
    const double to_y = si ? 1.0 : 1.0 / kMetresPerInch;
    const double to_p = si ? 1.0 : kLineLoadUS;
    if (!probe_curve(i, s, probe)) return false;
    if (!si && !probe.Finite(i, {kPcfPerKNm3 * s.gamma / 1728.0, kPcfPerKNm3 * s.gamma}))
        return false;
    if (!probe.Finite(i,
                      {s.y50 * to_y, s.yu_r * to_y, s.pu_r * to_p, s.yu_d * to_y, s.pu_d * to_p}))
        return false;
    if (call.sr_from_blow_count && !probe.Finite(i, {s.N, si ? s.Sr_kPa : s.Sr_psf})) return false;
    if (s.curve_case == 2 || s.curve_case == 4) {
        if (!probe.Finite(i, {s.y_i * to_y, s.p_i * to_p})) return false;
    }
    if (s.curve_case == 3 || s.curve_case == 4) {
        if (!probe.Finite(i, {s.y_2 * to_y, s.p_2 * to_p})) return false;
    }
    const auto Y = listed_points(s);
    for (int32_t j = 1; j <= kPoints; ++j)
        if (!probe.Finite(i, {Y[j] / (si ? 1.0 : kMetresPerInch) * s.ym, s.p(Y[j]) * to_p * s.pm}))
            return false;
    return true;
}

void write_closing_note(int32_t curve_case, bool si) {
    switch (curve_case) {
    case 1:
        Write_Lines(ReportFile,
                    {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                     "because it underlies the residual stress curve."});
        break;
    case 2:
        Write_Lines(ReportFile,
                    {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                     "liquefied sand and the upper section is defined by residual stress curve.",
                     "The intersection point of the two curves is detailed above."});
        break;
    case 3:
        Write_Lines(ReportFile,
                    {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                     si ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                        : "curve at a pile displacement less than 5.906 inches (150 mm).",
                     "The intersection point of the two curves is detailed above."});
        break;
    case 4:
        Write_Lines(
            ReportFile,
            {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
             "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
             "two curves. The first section of the p-y curve is defined by the dilative ",
             "curve for liquefied sand, the middle section of the p-y curve is defined by ",
             "the parabolic section of the residual strength curve, and the upper section ",
             "of the p-y curve is defined by the peak strength of the dilative curve for ",
             "liquefied sand. The intersection points of the two curves are detailed above."});
        break;
    default: // case 5: no note
        break;
    }
}

} // namespace

void Compute_PY_Hybrid_Liquefied_Sand(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    if (PYState.i_Last_Node < PYState.i_First_Node) return;
    if (!Liquefied_Sand_Units_Usable(i_Layer, "HyLiqSnd", probe)) return;
    const auto& SP = SoilProfile;
    const bool si = Options.IUNITS == IUNITS_SI;
    const bool print = PY_Print_Mode();
    const double to_metres = si ? 1.0 : kMetresPerInch;
    HybridCall call;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        HybridPoint s;
        const double z = PY_Vertical_Depth(i); // internal units
        const double x = z - SP.rd_Ground_Depth;
        s.pm = fn_pMult_at_Depth_X(z);
        if (error_set()) return;
        s.ym = fn_yMult_at_Depth_X(z);
        if (error_set()) return;
        Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
        if (error_set()) return;
        const double b = Nodes.rd_Pile_Width;
        const double gamma = fn_Avg_Gamma_to_Depth_X(z);
        if (error_set()) return;
        s.b = b * to_metres;
        s.Pd = s.b >= 0.3 ? 3.81 * std::log(s.b) + 5.6 : (s.b / 0.3) * 1.0128636155181834;
        s.N = layer_value(SP.SPT_N, i_Layer, z);

        double Sr = 0.0; // internal unit: psi or kPa
        if (SP.ResidualStrength(2 * i_Layer - 1) <= 0.0 &&
            SP.ResidualStrength(2 * i_Layer) <= 0.0) {
            call.sr_from_blow_count = true;
            s.Sr_psf = residual_strength_psf(s.N);
            s.Sr_kPa = s.Sr_psf / kPsfPerKPa;
            Sr = si ? s.Sr_kPa : s.Sr_psf / kPsfPerPsi;
        } else {
            Sr = layer_value(SP.ResidualStrength, i_Layer, z);
        }

        s.eps50 = fn_E50_at_Depth_X(z);
        if (error_set()) return;
        if (s.eps50 > 0.0)
            call.eps50_input = true;
        else if (!call.eps50_input)
            s.eps50 = std::clamp(0.1537 * std::exp(-0.229 * s.N), 0.0005, 0.05);

        // Residual resistance in the run's units, from the depth below the ground surface:
        // (3 + gamma x / Sr + 0.5 x / b) Sr b, at most 9 Sr b.
        double pu_r = 0.0;
        if (Sr > 0.0) pu_r = std::min(9.0 * Sr * b, 3.0 * Sr * b + gamma * x * b + 0.5 * Sr * x);
        s.pu_r = si ? pu_r : pu_r / kLineLoadUS;

        s.x = x * to_metres;
        s.gamma = si ? gamma : gamma * kUnitWeightSIPerUS;

        s.y50 = 2.5 * s.b * s.eps50;
        s.yu_r = 8.0 * s.y50;
        s.zn = i_Layer == 1 ? s.x : s.x * s.gamma / 10.0;
        s.r = Liquefied_Sand_Relation(s.zn);
        s.pu_d = s.Pd * s.r.f;
        s.yu_d = s.r.yu_mm / 1000.0;

        if (!print && probe != nullptr) {
            if (!probe_curve(i, s, *probe) || !PY_Usable_Y_Multiplier(s.ym, probe) ||
                !probe->Modulus(i, node_modulus(s, PY_Relative_Deflection(i, s.ym), si)))
                return;
            continue;
        }
        if (!print) {
            if (!PY_Usable_Y_Multiplier(s.ym)) return;
            Nodes.Es_at_Node(i) = node_modulus(s, PY_Relative_Deflection(i, s.ym), si);
            Apply_Soil_Movement_Load(i);
            continue;
        }

        const int32_t found = classify(s);
        if (found != 0) call.last_case = found;
        // An index that sets no case keeps the case of an earlier one; with none before it
        // the curve is listed as the dilative curve alone.
        s.curve_case = call.last_case != 0 ? call.last_case : 5;
        if (s.curve_case == 3) {
            s.y_2 =
                std::pow(s.pu_r / (s.Pd * s.r.A * std::pow(s.r.B, s.r.C)), 1.0 / s.r.C) / 1000.0;
            s.p_2 = s.pu_r;
        } else if (s.curve_case == 4) {
            const double ratio = 2.0 * s.pu_d / s.pu_r;
            s.y_2 = s.y50 * ratio * ratio * ratio;
            s.p_2 = s.pu_d;
        }
        if (probe != nullptr) {
            if (!probe_listing(i, s, call, si, *probe)) return;
            continue;
        }
        write_block(i_Layer, z, s, call, si);
        Write_PY_Table_Heading(Options.IUNITS);
        Write_PY_Line7(i, kPoints, {}, /*two_way=*/false, kLine7_Hybrid_Liquefied_Sand,
                       kLine7_Hybrid_Liquefied_Sand);
        const auto Y = listed_points(s);
        for (int32_t j = 1; j <= kPoints; ++j) {
            const double y = Y[j] / to_metres * s.ym;
            const double p = s.p(Y[j]) * (si ? 1.0 : kLineLoadUS) * s.pm;
            Write_PY_Table_Row(y, p);
            Plot_Line_8_Tail(kLine8_Tail_Hybrid_US, kLine8_Tail_Hybrid_SI, j, y, p);
        }
        End_Report_Line();
        if (i == PYState.i_Last_Node) write_closing_note(s.curve_case, si);
    }
}

} // namespace tarvo

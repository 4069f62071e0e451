// Massive rock p-y curves: the ultimate resistance is the smaller of a shallow wedge resistance
// and a deep flow-around resistance, each from friction angle and cohesion fitted to the
// Hoek-Brown envelope of the rock mass; the curve is a hyperbola whose initial slope depends
// on the rock mass modulus, Poisson's ratio and the bending stiffness of the pile.
// Reads the layer's strength, Poisson's ratio, Hoek-Brown constant, GSI, intact and rock mass
// moduli, the unit weights, the pile width and bending stiffness (the initial stiffness of the
// nodes; when listing, the one a case starts with at the depth), the multipliers and the node
// arrays; writes Es_at_Node or the listed curve. Soil movement enters the deflection only.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
#include "pile/nonlinear_ei.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/rock_criteria.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;
constexpr double kPi = 3.141592653589793;

/// Equivalent Mohr-Coulomb parameters fitted to the Hoek-Brown envelope at a minor principal
/// stress sigma3.
struct HoekBrownFit {
    double sigma3 = 0, D = 0, sigma1 = 0, sigman = 0, tau = 0, phi = 0, c = 0;
};

HoekBrownFit hoek_brown_fit(double qu, double mb, double s, double a, double sigma3) {
    HoekBrownFit h;
    h.sigma3 = sigma3;
    h.D = qu * std::pow(mb * sigma3 / qu + s, a);
    h.sigma1 = sigma3 + h.D;
    h.sigman = sigma3 + h.D * h.D / (0.5 * qu * mb + 2.0 * h.D);
    h.tau = (h.sigman - sigma3) * std::sqrt(1.0 + qu * mb / (2.0 * h.D));
    // Rounding can carry the ratio a hair past 1 where the envelope is steep.
    h.phi = kPi / 2.0 - std::asin(std::clamp(2.0 * h.tau / h.D, -1.0, 1.0));
    h.c = h.tau - h.sigman * std::tan(h.phi);
    return h;
}

/// Everything the criterion computes for one index.
struct MassiveRockPoint : RockIndex {
    double z = 0, EI = 0;
    double gamma = 0, qu = 0, nu = 0, mi = 0, gsi = 0, Ei = 0, Erm = 0;
    double mb = 0, s = 0, a = 0, Em = 0;
    // Shallow (wedge) resistance.
    double H = 0, sigma_t = 0, theta = 0, beta = 0, Ka = 0, Ko = 0, Zo = 0;
    double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, pus = 0;
    HoekBrownFit wedge;
    // Deep (flow-around) resistance.
    HoekBrownFit deep;
    double Kad = 0, P_active = 0, tau_max = 0, pud = 0;
    double pu = 0, Ki = 0;
    bool zero = false; // a zero strength at the layer's top, or no resistance or slope
};

double massive_rock_p(const MassiveRockPoint& m, double y) {
    if (m.zero || y <= 0.0) return 0.0;
    return y / (y / m.pu + 1.0 / m.Ki);
}

std::string layer_text(int32_t L) {
    return Format_Integer_Minimal(L);
}

/// An input error of the routine: the code stored directly, then the block to the report and
/// to the runtime message file.
void input_error(int32_t number, const std::vector<std::string>& body) {
    Run.i_Error_Code = 100 + number;
    std::vector<std::string> lines = {
        "", "", "***** Input Error No. " + Format_Integer_Minimal(number) + " *****", ""};
    lines.insert(lines.end(), body.begin(), body.end());
    Write_Message_Both(lines, /*report_first=*/true);
}

std::string depth_line(std::string_view label, double depth) {
    return std::string(label) + Format_Fixed_Trimmed(depth, 3) + " " +
           UnitLabels.UnitLabel_Deflection;
}

/// The checks of Poisson's ratio at depth xv of index i (Input Errors 83 to 86; with a probe,
/// the probe stopped instead); nu on success.
bool poisson_ratio(int32_t L, int32_t i, double xv, double& nu, PYProbe* probe) {
    const auto& SP = SoilProfile;
    const int32_t T = 2 * L - 1, B = 2 * L;
    const auto stop = [probe] {
        probe->Stop();
        return false;
    };
    // The message lines, written only when a check fails.
    auto top = [&] { return depth_line("Top depth of layer         = ,", SP.XSoilPoint(T)); };
    auto bottom = [&] { return depth_line("Bottom depth of layer      = ,", SP.XSoilPoint(B)); };
    if (xv < SP.XSoilPoint(T) || xv > SP.XSoilPoint(B)) {
        if (probe != nullptr) return stop();
        input_error(83, {"The nodal point depth is out-of-range for Poisson's ratio for layer " +
                             layer_text(L) + ".",
                         "", top(), bottom(), depth_line("Nodal point depth of layer = ,", xv),
                         "Please revise the input data for this layer.", ""});
        return false;
    }
    const double range = SP.XSoilPoint(B) - SP.XSoilPoint(T);
    if (range <= 0.0) {
        if (probe != nullptr) return stop();
        input_error(84,
                    {"The depth range for Poisson's ratio is less than or equal to zero for "
                     "layer " +
                         layer_text(L) + ".",
                     "", top(), bottom(), "", "Please revise the input data for this layer.", ""});
        return false;
    }
    nu = SP.PoissonRatio(T) +
         (xv - SP.XSoilPoint(T)) * (SP.PoissonRatio(B) - SP.PoissonRatio(T)) / range;
    if (nu <= 0.0 || nu >= 0.5) {
        if (probe != nullptr) {
            probe->Stop(i, {nu});
            return false;
        }
        const bool low = nu <= 0.0;
        input_error(low ? 85 : 86,
                    {std::string(low ? "The interpolated value for Poisson's ratio is less than "
                                       "or equal to zero for layer "
                                     : "The interpolated value for Poisson's ratio is greater "
                                       "than or equal to 0.5 for layer ") +
                         layer_text(L) + ".",
                     "", "Interpolated value of Poisson's ratio = " + Format_Exponent(nu, 10, 3),
                     "Please revise the input data for this layer.", ""});
        return false;
    }
    return true;
}

void report_error_82() {
    Run.i_Error_Code = 182;
    const std::string tail[] = {"          for massive rock properties are both equal to zero.", "",
                                "Solution: Correct the input data so that the input data for "
                                "either Option ",
                                "          1 or 2 input is valid."};
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> lines = {
            "**** Input Data Error No. 82 ****", "",
            pass == 0 ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                      : "Problem:  The input values for Intact Rock Modulus, and Rock Mass "
                        "Modulus "};
        lines.insert(lines.end(), std::begin(tail), std::end(tail));
        Write_Lines(pass == 0 ? ReportFile : RuntimeFile, lines);
    }
}

/// Checks and properties of index i (steps up to the modulus-ratio warnings); false when an
/// error ends the routine. With a probe nothing is written or recorded, and an error stops it.
bool rock_properties(int32_t L, int32_t i, MassiveRockPoint& m, double& EI_previous,
                     PYProbe* probe) {
    const auto& SP = SoilProfile;
    if (!Start_Rock_Index(i, m)) return false;
    m.z = m.xv - SP.rd_Ground_Depth;
    if (PY_Print_Mode() || probe != nullptr) {
        // The stiffness a case starts with at the curve's depth (the first point of the
        // section's curve, or the elastic stiffness), computed from the sections: the listing
        // (and a probe) runs before any case has set the node values, and the depth table holds
        // no inertia for a section whose stiffness comes from its curve.
        m.EI = fn_Initial_EI_at_Depth(m.x);
    } else {
        const double ei = Nodes.EI_Initial_at_Node(i);
        m.EI = std::isnan(ei) ? EI_previous : ei;
        EI_previous = m.EI;
    }
    m.gamma = fn_Avg_Gamma_to_Depth_X(m.xv);
    if (error_set()) return false;
    m.qu = fn_HB_qu_at_Depth_X(m.xv);
    if (error_set()) return false;
    if (!poisson_ratio(L, i, m.xv, m.nu, probe)) return false;
    Run.i_Error_Code = 0;
    m.Ei = fn_Intact_Modulus_at_Depth_X(L, m.xv);
    if (error_set()) return false;

    const int32_t T = 2 * L - 1, B = 2 * L;
    m.Erm = SP.RockMassModulus(T) + (m.xv - SP.XSoilPoint(T)) *
                                        (SP.RockMassModulus(B) - SP.RockMassModulus(T)) /
                                        (SP.XSoilPoint(B) - SP.XSoilPoint(T));
    if (m.Erm < 0.0) {
        if (probe != nullptr) {
            probe->Stop(i, {m.Erm});
            return false;
        }
        input_error(
            89, {"The interpolated value for rock mass modulus is less than zero for "
                 "layer " +
                     layer_text(L) + ".",
                 "", "Interpolated value of rock mass modulus = " + Format_Exponent(m.Erm, 10, 3),
                 "Please revise the input data for this layer.", ""});
        return false;
    }
    // The ratios have no meaning without a strength (possible only at the layer's top).
    if (m.qu > 0.0 && probe == nullptr) {
        if (m.Erm <= 0.0) {
            const double r = m.Ei / m.qu;
            if (r < 75.0 || r > 350.0) Record_Warning(-331);
        } else {
            const double r = m.Erm / m.qu;
            if (r < 10.0 || r > 350.0) Record_Warning(-330);
        }
    }
    if (m.Ei <= 0.0 && m.Erm <= 0.0) {
        if (probe != nullptr) {
            probe->Stop(i, {m.Ei, m.Erm});
            return false;
        }
        report_error_82();
        return false;
    }
    if (m.qu <= 0.0) {
        if (!At_Layer_Top(L, m.xv)) {
            if (probe != nullptr) {
                probe->Stop(i, {m.qu});
                return false;
            }
            Input_Error_Unusable(
                "SOIL LAYERS",
                "the uniaxial compressive strength of massive-rock layer " + layer_text(L), m.qu);
            return false;
        }
        m.zero = true;
    }
    m.mi = SP.Mi_HoekBrown(T);
    m.gsi = SP.GSI(T);
    return true;
}

/// The Hoek-Brown constants, both resistances and the initial slope of index i.
bool resistance(int32_t L, MassiveRockPoint& m) {
    const auto& SP = SoilProfile;
    const double top = SP.XLayerTop(L), ground = SP.rd_Ground_Depth;
    m.mb = m.mi * std::exp((m.gsi - 100.0) / 28.0);
    m.s = std::exp((m.gsi - 100.0) / 9.0);
    m.a = std::max(0.5, 0.65 - m.gsi / 200.0);
    m.Em = m.Erm > 0.0 ? m.Erm : (m.Ei / 100.0) * std::exp(m.gsi / 21.7);
    m.H = m.x - top;

    const double gamma_t = fn_Avg_Gamma_to_Depth_X(top);
    if (error_set()) return false;
    m.sigma_t = std::max(0.0, gamma_t * (top - ground));
    const double z_w = top + m.H / 3.0;
    const double gamma_w = fn_Avg_Gamma_to_Depth_X(z_w);
    if (error_set()) return false;
    if (m.zero) return true; // no strength: the Hoek-Brown terms do not exist

    const double g = m.gamma, b = m.b, H = m.H, st = m.sigma_t;
    m.wedge = hoek_brown_fit(m.qu, m.mb, m.s, m.a, std::max(0.0, gamma_w * (z_w - ground)));
    const double phi = m.wedge.phi, c = m.wedge.c;
    m.theta = phi / 2.0;
    m.beta = kPi / 4.0 + m.theta;
    const double tb = std::tan(m.beta), tt = std::tan(m.theta), tp = std::tan(phi);
    const double cb = std::cos(m.beta), sb = std::sin(m.beta), ct = std::cos(m.theta);
    m.Ka = std::pow(std::tan(kPi / 4.0 - m.theta), 2);
    m.Ko = 1.0 - std::sin(phi);
    const double sigma_m = st + 0.5 * g * H;
    m.C1 = (H * tb / ct) * (m.Ko * sigma_m * tp + c);
    const double Q = (2.0 * H * tb * tt + b) * c;
    m.C2 = (tb * ((st + g * H) * b + (2.0 * st + g * H) * H * tb * tt) + 2.0 * m.C1 * ct * cb + Q) /
           (sb - tp * cb);
    m.C3 = Q / cb + m.C2 * tp;
    m.C4 = H * tb * m.Ko * sigma_m / ct;
    if (g != 0.0) {
        m.Zo = 2.0 * c / (std::sqrt(m.Ka) * g) - st / g;
        m.C5 = std::max(0.0, (H - m.Zo) * m.Ko * b * g);
    } else {
        // Without unit weight the tension depth is unbounded; (H - Zo) gamma keeps its limit.
        m.Zo = 0.0;
        m.C5 = std::max(0.0, (st - 2.0 * c / std::sqrt(m.Ka)) * m.Ko * b);
    }
    m.pus = (2.0 * m.C1 * ct + m.C3) * sb + m.C2 * cb - 2.0 * m.C4 * std::sin(m.theta) - m.C5;

    m.deep = hoek_brown_fit(m.qu, m.mb, m.s, m.a, std::max(0.0, g * m.z));
    m.Kad = std::pow(std::tan(kPi / 4.0 - m.deep.phi / 2.0), 2);
    m.P_active = std::max(0.0, m.deep.sigma3 * m.Kad - 2.0 * m.deep.c * std::sqrt(m.Kad));
    m.tau_max = (Rock_SI() ? 14.23025 : 5.4194) * std::sqrt(m.qu);
    m.pud = (kPi / 4.0 * m.deep.sigma1 - m.P_active + 2.0 * m.tau_max / 3.0) * b;
    m.pu = std::min(m.pus, m.pud);

    const double b_ref = Rock_SI() ? 0.3048 : 12.0;
    m.Ki = (b / b_ref) * m.Em * std::exp(-2.0 * m.nu) *
           std::pow(m.EI / (m.Em * std::pow(b, 4)), 0.284);
    // A curve without resistance or without slope (no bending stiffness) is a zero curve.
    if (!(m.pu > 0.0) || !(m.Ki > 0.0)) m.zero = true;
    return true;
}

void write_block(int32_t L, const MassiveRockPoint& m) {
    const auto& U = UnitLabels;
    const bool si = Rock_SI();
    const std::string stress(trim_right(U.UnitLabel_Stress));
    const std::string line_load(trim_right(U.UnitLabel_LineLoad));
    Write_Lines(ReportFile,
                {"", "",
                 "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
                 ""});
    Write_PY_Depth_Lines(L, m.xv, 10);
    if (si)
        Write_PY_Value("Pile diameter", m.b * 1000.0, 3, trim_right(U.UnitLabel_Diameter));
    else
        Write_PY_Value("Pile diameter", m.b, 3, trim_right(U.UnitLabel_Deflection));
    Write_PY_Field("Bending Stiffness of pile", m.EI, si ? "kN-m^2" : "lb-in^2");
    Write_PY_Value("Uniaxial compressive strength", m.qu, 3, stress);
    Write_PY_Value("Average Effective Unit Weight", si ? m.gamma : m.gamma * 1728.0, 3,
                   trim_right(U.UnitLabel_UnitWeight));
    Write_PY_Value("Poisson's Ratio", m.nu, 4);
    const double mi = std::isfinite(m.mi) && std::fabs(m.mi) < 2.0e9 ? std::trunc(m.mi) : 0.0;
    Write_PY_Integer("Hoek-Brown Material Index, mi", static_cast<int32_t>(mi), 10);
    Write_PY_Value("Geological Strength Index, GSI", m.gsi, 3);
    Write_PY_Field("Intact Rock Modulus", m.Ei, U.UnitLabel_Stress);
    Write_PY_Value("Blast damage factor", 0.0, 3);
    Write_PY_Value("m_b", m.mb, 3);
    Write_PY_Field("a", m.a, {});
    Write_PY_Field("s", m.s, {});
    Write_PY_Field(m.Erm > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)",
                   m.Em, U.UnitLabel_Stress);
    Write_PY_Value("H_socket", m.H, 3, trim_right(U.UnitLabel_Deflection));
    Write_PY_Value("Effective overburden stress at rock surface", m.sigma_t, 3, stress);
    Write_PY_Value("Sigma at H_socket/3 for p_us", m.wedge.sigma3, 3, stress);
    Write_PY_Value("Sigma_1 for p_us", m.wedge.sigma1, 3, stress);
    Write_PY_Value("Sigma_n for p_us", m.wedge.sigman, 3, stress);
    Write_PY_Value("Tau for p_us", m.wedge.tau, 3, stress);
    Write_PY_Value("Effective friction in radians for p_us", m.wedge.phi, 3, "rad");
    Write_PY_Value("Effective friction in degrees for p_us", m.wedge.phi * 180.0 / kPi, 3, "deg");
    Write_PY_Value("Effective cohesion for p_us", m.wedge.c, 3, stress);
    Write_PY_Value("Theta in radians for p_us", m.theta, 3, "rad");
    Write_PY_Value("Beta in radians for p_us", m.beta, 3, "rad");
    Write_PY_Value("Ka for p_us", m.Ka, 3);
    Write_PY_Value("Ko for p_us", m.Ko, 3);
    Write_PY_Value("Zo for p_us", m.Zo, 3);
    const double C[5] = {m.C1, m.C2, m.C3, m.C4, m.C5};
    for (int k = 0; k < 5; ++k) Write_PY_Field("C" + std::to_string(k + 1), C[k], line_load);
    Write_PY_Value("Sigma_3 used for p_ud", m.deep.sigma3, 3, stress);
    Write_PY_Value("Sigma_1 for p_ud", m.deep.sigma1, 3, stress);
    Write_PY_Value("Effective friction angle in radians for p_ud", m.deep.phi, 3, "rad");
    Write_PY_Value("Effective friction angle in degrees for p_ud", m.deep.phi * 180.0 / kPi, 3,
                   "deg");
    Write_PY_Value("Effective cohesion for p_ud", m.deep.c, 3, stress);
    Write_PY_Value("Ka for p_ud", m.Kad, 3);
    Write_PY_Value("P_active", m.P_active, 3, stress);
    Write_PY_Value("Maximum interface shear stress, Tau_max", m.tau_max, 3, stress);
    Write_PY_Value("p_us", m.pus, 3, line_load);
    Write_PY_Value("p_ud", m.pud, 3, line_load);
    Write_PY_Value(m.pud <= m.pus ? "p_u (deep conditions control)"
                                  : "p_u (shallow conditions control)",
                   m.pu, 3, line_load);
    Write_PY_Value("K_i", m.Ki, 3, stress);
    Write_PY_Value("p-multiplier", m.pm, 5);
    Write_PY_Value("y-multiplier", m.ym, 5);
    Write_Lines(ReportFile,
                {"", m.Erm > 0.0 ? "Computation Option 2: Input value for rock mass modulus used "
                                   "in computations."
                                 : "Computation Option 1: Rock mass modulus value computed "
                                   "internally."});
}

/// Listed deflection of point k: y_ref x factor / divisor with y_ref = p_u / K_i, the divisors
/// as stored, so that each point lands on its fraction of p_u (0, 0.1, 0.2, ... 0.96, 0.966).
double listed_y(const MassiveRockPoint& m, int32_t k) {
    struct Point {
        double factor, divisor;
    };
    static constexpr Point kScheme[kPoints] = {{0.0, 1.0},
                                               {1.0, 9.0},
                                               {0.25, 1.0},
                                               {1.0, 2.3333333333333335},
                                               {1.0, 1.5},
                                               {1.0, 1.0},
                                               {1.0, 0.6666666666666667},
                                               {1.0, 0.4285714285714286},
                                               {4.0, 1.0},
                                               {1.0, 0.17647058823529416},
                                               {1.0, 0.11111111111111116},
                                               {1.0, 0.09289617486338786},
                                               {1.0, 0.07526881720430101},
                                               {1.0, 0.06382978723404253},
                                               {1.0, 0.05263157894736836},
                                               {1.0, 0.04166666666666674},
                                               {1.2, 0.04166666666666674}};
    const double y_ref = m.zero ? 0.0 : m.pu / m.Ki;
    const Point& s = kScheme[static_cast<std::size_t>(k - 1)];
    return y_ref * s.factor / s.divisor;
}

/// The secant modulus index i gives its node at the relative deflection y: K_i over the
/// y-multiplier below 1e-14; none without resistance.
double node_modulus(const MassiveRockPoint& m, double y) {
    if (m.zero) return 0.0;
    return y >= 1e-14 ? (m.pm / m.ym) * massive_rock_p(m, y) / y : m.Ki / m.ym;
}

/// What index i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(int32_t i, const MassiveRockPoint& m, PYProbe& probe) {
    if (!probe.Inputs(m.b, m.pm, m.ym, m.EI)) return false;
    const HoekBrownFit& w = m.wedge;
    const HoekBrownFit& d = m.deep;
    if (!probe.Finite(i, {m.gamma,  m.qu,     m.nu,       m.Ei,      m.Erm,    m.mb,   m.s,
                          m.a,      m.Em,     m.H,        m.sigma_t, w.sigma3, w.D,    w.sigma1,
                          w.sigman, w.tau,    w.phi,      w.c,       m.theta,  m.beta, m.Ka,
                          m.Ko,     m.Zo,     m.C1,       m.C2,      m.C3,     m.C4,   m.C5,
                          m.pus,    d.sigma3, d.D,        d.sigma1,  d.sigman, d.tau,  d.phi,
                          d.c,      m.Kad,    m.P_active, m.tau_max, m.pud,    m.pu,   m.Ki}))
        return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(m.ym, &probe) || !(m.zero || probe.Finite(i, {m.Ki / m.ym})))
            return false;
        // The hyperbola bends down throughout: the secant is largest where it begins.
        return PY_Probe_Moduli(probe, i, PY_Relative_Deflection(i, m.ym), 1e-14,
                               [&m](double y) { return node_modulus(m, y); });
    }
    if (!probe.Finite(
            i, {Rock_SI() ? m.gamma : m.gamma * 1728.0, w.phi * 180.0 / kPi, d.phi * 180.0 / kPi}))
        return false;
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double y = listed_y(m, k);
        if (!probe.Finite(i, {y * m.ym, massive_rock_p(m, y) * m.pm})) return false;
    }
    return true;
}

void list_curve(int32_t L, int32_t i, const MassiveRockPoint& m) {
    write_block(L, m);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(i, kPoints, {}, /*two_way=*/false, kLine7_Massive_Rock_US,
                   kLine7_Massive_Rock_SI);
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double y = listed_y(m, k);
        const double yp = y * m.ym, pp = massive_rock_p(m, y) * m.pm;
        Write_PY_Table_Row(yp, pp);
        Plot_Line_8_Tail(kLine8_Tail_Massive_Rock_US, kLine8_Tail_Massive_Rock_SI, k, yp, pp);
    }
}

} // namespace

void Compute_PY_Massive_Rock(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const int32_t L = i_Layer;
    double EI_previous = 0.0;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        MassiveRockPoint m;
        if (!rock_properties(L, i, m, EI_previous, probe)) return;
        if (!resistance(L, m)) return;
        if (probe != nullptr) {
            if (!probe_point(i, m, *probe)) return;
            continue;
        }
        if (PY_Print_Mode()) {
            list_curve(L, i, m);
            continue;
        }
        if (!PY_Usable_Y_Multiplier(m.ym)) return;
        Nodes.Es_at_Node(i) = node_modulus(m, PY_Relative_Deflection(i, m.ym));
    }
}

} // namespace tarvo

// API sand p-y curves, p = A pu tanh(k x y / (A pu)), static and cyclic, with the sloping-ground
// modification of the shallow resistance shared with the sand criterion.
// Reads the pile width, the friction angle and unit weight at the depth, the layer's subgrade
// moduli, the multipliers, the node arrays, the options and angles; writes Es_at_Node
// (analysis mode) or the listed curve (print mode), and clears the layer's subgrade moduli
// when the default applies.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/batter_slope.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/sand.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_properties.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int32_t kPoints = 17;

/// The quantities of one index and pass.
struct Point : SandLookups {
    int32_t i_Layer = 0, i = 0;
    bool cyclic = false, default_k = false;
    double z = 0, x = 0, x_eq = 0, k = 0;
    double C1 = 0, C2 = 0, C3 = 0, Pus = 0, Pud = 0, pu = 0, A = 0;

    /// A pu tanh(k x y / (A pu)); no resistance at the ground surface, nor without an
    /// ultimate resistance (a zero friction angle or unit weight), where the ratio is 0/0.
    double p(double y) const {
        const double Apu = A * pu;
        if (x < 1e-10 || Apu == 0.0) return 0.0;
        return Apu * std::tanh(k * x * y / Apu);
    }
};

std::string unit(const std::string& label) {
    return std::string(trim_right(label));
}

void report_zero_friction(int32_t i_Layer) {
    Write_Message_Both(
        {"**** Input Data Error No. 1 ****", "",
         "An error was detected in the input data when computing a p-y.",
         "curve using the API sand criteria for layer " + Format_Integer_Minimal(i_Layer) + ".", "",
         "Problem:  A zero was input for the friction angle for sand.", "",
         "Solution:  Check the friction angle values and revise the ",
         "data to correct this problem.", ""});
    Set_Error_Code("INP00001", 101);
}

void report_slope_steeper(int32_t i_Layer, double phi_deg) {
    Write_Message_Both(
        {"**** Input Data Error No. 2 ****", "",
         "An error was detected in the input data when computing a p-y curve using the ",
         "API criteria for sand for layer " + Format_Integer_Minimal(i_Layer) + ".", "",
         "Problem:  The combined angles of pile batter and ground slope can not be ",
         "          greater than the internal friction angle of the sand.", "",
         "Solution: Set the combined values for pile batter and ground slope angle to ",
         "          be less than the angle of friction.", ""});
    Write_Message_Both(Sand_Slope_Lines(i_Layer, phi_deg, false), /*report_first=*/true);
    Set_Error_Code("INP00002", 102);
}

void write_block(const Point& s) {
    const auto& U = UnitLabels;
    const bool si = Options.IUNITS == IUNITS_SI;
    const std::string load = unit(U.UnitLabel_LineLoad);
    Write_Lines(ReportFile,
                {"", "",
                 s.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                          : "p-y Curve Computed Using API Sand Criteria for Static Loading",
                 ""});
    Write_PY_Depth_Lines(s.i_Layer, s.z, 12);
    Write_PY_Depth_Value(si ? "Equivalent depth of p-y curve below ground surface"
                            : "Equiv. depth of p-y curve below ground surface",
                         s.x_eq);
    if (si) {
        Write_PY_Value("Pile diameter", 1000.0 * s.b, 3, unit(U.UnitLabel_Diameter));
        Write_PY_Value("Average effective unit weight", s.gamma, 5, unit(U.UnitLabel_Subgrade));
    } else {
        Write_PY_Value("Pile diameter", s.b, 3, unit(U.UnitLabel_Deflection));
        Write_PY_Value("Average effective unit weight", 1728.0 * s.gamma, 3,
                       unit(U.UnitLabel_UnitWeight));
    }
    Write_PY_Angle_Lines();
    Write_PY_Value("Angle of friction", s.phi_deg, 3, "degrees");
    Write_PY_Value("A", s.A, 5);
    Write_PY_Value("k_py", s.k, 3, unit(U.UnitLabel_Subgrade));
    Write_PY_Value("C1", s.C1, 5);
    Write_PY_Value("C2", s.C2, 5);
    Write_PY_Value("C3", s.C3, 5);
    Write_PY_Value("Pus", s.Pus, 3, load);
    Write_PY_Value("Pud", s.Pud, 3, load);
    Write_PY_Value("Pu", s.pu, 3, load);
    Write_PY_Value("p-multiplier", s.pmult, 5);
    Write_PY_Value("y-multiplier", s.ymult, 5);
    ReportFile.line();
    if (PYState.Num_Rock_Layers > 0)
        Write_Lines(ReportFile,
                    {"This layer is below one or more layers of rock. In this case, the ",
                     "layering correction is not used and the true depth below the ground ",
                     "surface is used when computing the p-y curve. "});
    else
        Write_Lines(ReportFile, {"This p-y curve is computed using the equivalent depth."});
}

/// Spacing of the listed deflections: up to 2 pi A pu / (k x), where tanh has reached 0.99999;
/// without an initial slope a fixed spacing.
double listed_spacing(const Point& s) {
    const double kx = s.k * s.x;
    return kx != 0.0 ? s.A * s.pu * (kPi / 8.0) / kx
                     : (Options.IUNITS == IUNITS_SI ? 0.00127 : 0.05);
}

/// The secant modulus index s.i gives its node at the relative deflection y: the initial
/// modulus k x below 1e-14, where the secant of the curve begins.
double node_modulus(const Point& s, double y) {
    return y < 1e-14 ? s.k * s.x : s.p(y) * s.pmult / y / s.ymult;
}

/// What index s.i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(const Point& s, const SandAngles& a, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pmult, s.ymult)) return false;
    if (!probe.Finite(s.i, {s.gamma, s.phi_deg, s.k, a.Ka, a.Kp, s.C1, s.C2, s.C3, s.Pus, s.Pud,
                            s.pu, s.A, s.k * s.x}))
        return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(s.ymult, &probe)) return false;
        // The hyperbolic tangent bends down throughout: the secant is largest where it begins.
        return PY_Probe_Moduli(probe, s.i, PY_Relative_Deflection(s.i, s.ymult), 1e-14,
                               [&s](double y) { return node_modulus(s, y); });
    }
    if (!probe.Finite(s.i, {Options.IUNITS == IUNITS_SI ? s.gamma : 1728.0 * s.gamma}))
        return false;
    const double dy = listed_spacing(s);
    for (int32_t j = 1; j <= kPoints; ++j) {
        const double y = (j - 1) * dy;
        if (!probe.Finite(s.i, {y * s.ymult, s.p(y) * s.pmult})) return false;
    }
    return true;
}

void list_curve(const Point& s) {
    write_block(s);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(s.i, kPoints, kLine7_Name_API_Sand, /*two_way=*/true);
    const double dy = listed_spacing(s);
    for (int32_t j = 1; j <= kPoints; ++j) {
        const double y = (j - 1) * dy;
        Write_PY_Point(j, y * s.ymult, s.p(y) * s.pmult, kLine8_Name_API_Sand);
    }
    if (s.default_k)
        Write_Lines(
            ReportFile,
            {"", "The above p-y curve was computed using the internal default value of k.", ""});
}

} // namespace

void Compute_PY_API_Sand(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const auto& SP = SoilProfile;
    const bool print = PY_Print_Mode();
    const double theta = BatterSlope.EffectiveSlopeAngle;
    const double t = std::fabs(theta);
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        for (int32_t pass = 1; pass <= PYState.Num_Movement_Directions; ++pass) {
            PYState.i_Movement_Direction = pass;
            Point s;
            s.i_Layer = i_Layer;
            s.i = i;
            s.cyclic = Options.b_Loading_CYCLIC;
            s.z = PY_Vertical_Depth(i);
            if (!Sand_Lookups(i, s.z, s)) return;
            const double phi = s.phi_deg * kPi / 180.0;

            if (probe == nullptr && (s.phi_deg < 20.0 || s.phi_deg > 48.0)) Record_Warning(-303);
            // The default k itself is taken below, wherever k is 0 at the depth.
            s.k = Sand_Layer_k(i_Layer, s.z, s.default_k, /*write_back=*/probe == nullptr);
            if (i > PYState.i_First_Node && phi < 1e-10) {
                if (probe != nullptr) return probe->Stop(i, {phi});
                report_zero_friction(i_Layer);
                return;
            }

            const SandAngles a(phi);
            s.x = s.z - SP.rd_Ground_Depth;
            s.x_eq = PY_Equivalent_Depth(i_Layer, s.z, -1e-8);
            const double tb = std::tan(a.beta), ta = std::tan(a.alpha), tp = std::tan(phi);
            s.C1 = tb * (a.Kp * ta +
                         a.K0 * (tp * std::sin(a.beta) * (1.0 + 1.0 / std::cos(a.alpha)) - ta));

            auto default_k = [&]() {
                if (s.k != 0.0) return true;
                s.k = fn_Default_k_Sand(phi, s.gamma, Options.IUNITS);
                return !error_set();
            };
            if (t <= 1e-10) {
                s.C2 = a.Kp - a.Ka;
                s.C3 = a.Kp * a.Kp * (a.Kp + a.K0 * tp) - a.Ka;
                s.Pus = (s.C1 * s.x_eq + s.C2 * s.b) * s.gamma * s.x_eq;
                s.Pud = s.C3 * s.b * s.gamma * s.x;
            } else {
                const double ct = std::cos(t), cp = std::cos(phi);
                if (ct * ct - cp * cp < 1e-10) {
                    if (probe != nullptr) return probe->Stop(i, {phi});
                    report_slope_steeper(i_Layer, s.phi_deg);
                    return;
                }
                const double Ka_s = Sand_Sloping_Ka(a, t);
                s.C2 = a.Kp - Ka_s;
                s.C3 = a.Kp * a.Kp * (a.Kp + a.K0 * tp) - Ka_s;
                if (!default_k()) return;
                // A deflection within 1e-14 of zero counts as the positive direction.
                const bool d_positive = PY_Direction_Value(i) >= -1e-14;
                const double T = std::tan(t) * tb;
                const double F = d_positive == (theta > 1e-14) ? 1.0 + T : 1.0 - T;
                s.Pus = Sand_Shallow_Resistance(a, s.gamma, s.x_eq, s.b, Ka_s, F, T);
                s.Pud = Sand_Deep_Resistance(a, s.gamma, s.x, s.b);
                if (F <= 1e-10) s.Pus = s.Pud;
            }
            s.pu = std::min(s.Pus, s.Pud);
            if (!default_k()) return;
            s.A = s.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * s.x / s.b);

            if (probe != nullptr) {
                if (!probe_point(s, a, *probe)) return;
                continue;
            }
            if (print) {
                list_curve(s);
                continue;
            }
            if (!PY_Usable_Y_Multiplier(s.ymult)) return;
            Nodes.Es_at_Node(i) = node_modulus(s, PY_Relative_Deflection(i, s.ymult));
            Apply_Soil_Movement_Load(i);
        }
    }
}

} // namespace tarvo

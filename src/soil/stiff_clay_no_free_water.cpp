// Stiff clay without free water, static and cyclic, and the same criterion with an initial
// straight line from the layer's subgrade modulus k; both reduce the ultimate resistance on
// sloping ground. Each call first makes the run's number of cycles at least 1.
// Reads the pile width, the soil properties at the depth, the layer's subgrade moduli (with
// k), the multipliers, the node arrays, the options and angles; writes Es_at_Node (analysis
// mode) or the listed curve (print mode), rd_Number_of_Cycles and, with k, the layer's bottom
// subgrade modulus when it has none.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/batter_slope.h"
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
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_properties.h"
#include "soil/stiff_clay.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;

constexpr StiffClayDefaults kDefaults = {{47.88025694, 95.76051388, 191.5210278},
                                         {67861.8, 135723.6, 271447.2, 542894.4},
                                         {27144.71, 54289.4, 108578.9, 217157.7}};

/// The quantities of one index and pass.
struct Point : StiffClayLookups {
    int32_t i_Layer = 0, i = 0;
    bool with_k = false, cyclic = false;
    double xv = 0, x = 0, z = 0, gamma = 0, eps50 = 0, k = 0;
    double F = 1, pct = 0, pcd = 0, pu = 0;
    double y50 = 0, y50c = 0, cycles_factor = 1, Es_i = 0;

    double p(double y) const {
        if (!cyclic) {
            if (y > 16.0 * y50) return pu;
            const double rising = 0.5 * pu * std::pow(y / y50, 0.25);
            return with_k ? std::min(rising, Es_i * y) : rising;
        }
        const double p_c = std::min(pu, 0.5 * pu * std::pow(y / y50c, 0.25));
        return with_k ? std::min(p_c, Es_i * y) : p_c;
    }

    /// Listed y of point k: up to 16 y50 (1 + 0.6 log10 N), then a quarter beyond.
    double listed_y(int32_t k) const {
        const double end = y50 * 16.0 * cycles_factor;
        if (k == kPoints) return 1.25 * end;
        const double r = (k - 1) / 15.0;
        return end * r * r * r * r;
    }
};

void report_zero_strength(bool with_k) {
    if (!with_k) {
        Write_Message_Both(
            {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
             "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
             "Solution: Please check the values of soil shear strength and revise the "
             "input data.",
             ""},
            /*report_first=*/true);
    } else {
        Write_Message_Both(
            {"**** Input Data Error No. 13 ****", "", "",
             "An error was detected in the input data.",
             "Problem:  Zero was input for cohesion of stiff clay without free water.", "", "",
             "Solution:  Please check the values of soil shear strength and revise ",
             "the input data.", ""});
    }
    Set_Error_Code("INP00013", 113);
}

const char* title(bool cyclic) {
    return cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                  : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
}

void write_block(const Point& s) {
    const bool si = Options.IUNITS == IUNITS_SI;
    const char* load = si ? "kN/m" : "lb/in";
    Write_Lines(ReportFile, {"", "", title(s.cyclic), ""});
    Write_PY_Integer("Soil Layer Number", s.i_Layer, 12);
    Write_PY_Depth_Value("Depth of p-y curve below pile head", s.xv);
    Write_PY_Depth_Value("Depth of p-y curve below ground surface", s.x);
    Write_PY_Depth_Value("Depth of top of layer " + Format_Integer_Minimal(s.i_Layer) +
                             " below pile head",
                         SoilProfile.XLayerTop(s.i_Layer));
    // Where the deep resistance governs, the depth the curve stands for is the true one.
    Write_PY_Depth_Value("Equiv. depth of p-y curve below ground surface",
                         s.pu == s.pcd ? s.x : s.z);
    if (si)
        Write_PY_Value("Pile diameter", s.b * 1000.0, 3, "mm");
    else
        Write_PY_Value("Pile diameter", s.b, 3, "in");
    Write_PY_Angle_Lines();
    Write_PY_Value("Undrained cohesion", s.c, 3, si ? "kPa" : "psi");
    if (!si) Write_PY_Value("Undrained cohesion", s.c * 144.0, 3, "psf");
    Write_PY_Value("Average effective unit weight", s.gamma, 5, si ? "kN/m3" : "pci");
    if (!si) Write_PY_Value("Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
    Write_PY_Value("Epsilon-50", s.eps50, 5);
    Write_PY_Value("Pct", s.pct, 3, load);
    Write_PY_Value("Pcd", s.pcd, 3, load);
    Write_PY_Value("Pu", s.pu, 3, load);
    Write_PY_Value("y50", s.y50, 5, si ? "m" : "in");
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.ym, 5);
    Write_PY_Value("Sloping Ground Factor", s.F, 3);
    if (s.cyclic)
        Write_PY_Value("Number of cycles of loading", Options.rd_Number_of_Cycles, 0, "cycles");
}

void write_block_k(const Point& s, double cycles) {
    const bool si = Options.IUNITS == IUNITS_SI;
    const bool cyclic = s.cyclic;
    const char* load = si ? "kN/m" : "lb/in";
    Write_Lines(ReportFile, {"", "", title(cyclic), "with Option of Defining Initial k", ""});
    Write_PY_Depth_Lines(s.i_Layer, s.xv, 12);
    Write_PY_Depth_Value(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                         s.z);
    if (si) {
        Write_PY_Value("Pile diameter", s.b * 1000.0, 3, "mm");
        Write_PY_Value("Undrained cohesion", s.c, 3, "kPa");
        Write_PY_Value(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight", s.gamma, 5,
                       "kN/m3");
    } else {
        Write_PY_Value("Pile diameter", s.b, 3, "in");
        Write_PY_Value("Undrained cohesion", s.c * 144.0, 3, "psf");
        Write_PY_Value(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight",
                       s.gamma * 1728.0, 3, "pcf");
    }
    Write_PY_Angle_Lines();
    Write_PY_Value(cyclic ? "kpy" : "k_py", s.k, 0, si ? "kN/m3" : "pci");
    Write_PY_Value(cyclic ? "Epsilon-50" : "Epsilon_50", s.eps50, 5);
    Write_PY_Value("Pct", s.pct, 3, load);
    Write_PY_Value("Pcd", s.pcd, 3, load);
    Write_PY_Value("Pu", s.pu, 3, load);
    Write_PY_Value("y50", s.y50, 3, si ? "m" : "in");
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.ym, 5);
    Write_PY_Value("Sloping Ground Factor", s.F, 3);
    if (cyclic) Write_PY_Value("Number of Cycles of Loading", std::trunc(cycles), 0, "cycles");
}

/// The small-deflection modulus of the curve without k: below 2e-5 b the secant of the static
/// curve at that deflection.
double small_deflection_modulus(const Point& s) {
    const double ys = 2e-5 * s.b;
    return (s.pm / s.ym) * 0.5 * s.pu * std::pow(s.y50 / ys, 0.75) / s.y50;
}

/// The relative deflection from which a node takes the secant of the curve: below it, the
/// initial modulus (with k) or the small-deflection modulus.
double secant_start(const Point& s) {
    return s.with_k ? 1e-14 : 2e-5 * s.b;
}

/// The secant modulus index s.i gives its node at the relative deflection y_rel.
double node_modulus(const Point& s, double y_rel) {
    if (y_rel >= secant_start(s)) return (s.pm / s.ym) * s.p(y_rel) / y_rel;
    return s.with_k ? s.Es_i : small_deflection_modulus(s);
}

/// What index s.i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(const Point& s, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pm, s.ym)) return false;
    if (!probe.Finite(s.i,
                      {s.c, s.gamma, s.eps50, s.pct, s.F, s.pcd, s.pu, s.y50, s.y50c, s.k, s.Es_i}))
        return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(s.ym, &probe)) return false;
        if (!s.with_k && !probe.Finite(s.i, {small_deflection_modulus(s)})) return false;
        // The curve rises as the fourth root of y up to its level (under the initial line):
        // the secant is largest where it begins.
        return PY_Probe_Moduli(probe, s.i, PY_Relative_Deflection(s.i, s.ym), secant_start(s),
                               [&s](double y) { return node_modulus(s, y); });
    }
    if (Options.IUNITS != IUNITS_SI && !probe.Finite(s.i, {s.c * 144.0, s.gamma * 1728.0}))
        return false;
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double Y = s.listed_y(k);
        if (!probe.Finite(s.i, {s.ym * Y, s.pm * s.p(Y)})) return false;
    }
    return true;
}

void Compute_Stiff_Clay_No_Free_Water(int32_t i_Layer, bool with_k, PYProbe* probe) {
    auto& SP = SoilProfile;
    // A probe takes the number of cycles as the run will have set it, without setting it.
    double N_probe = Options.rd_Number_of_Cycles;
    double& N = probe == nullptr ? Options.rd_Number_of_Cycles : N_probe;
    if (!with_k) {
        if (!(N >= 1.0)) N = 1.0;
    } else if (N == 0.0) {
        N = 1.0;
    }
    // A number of cycles at which the cyclic y50 would not be positive (below 0, or up to
    // 10^(-5/3)) counts as one cycle for the curve; the run-wide value stays as it is.
    const double N_used = 1.0 + 0.6 * std::log10(N) > 0.0 ? N : 1.0;
    const double cycles_factor = 1.0 + 0.6 * std::log10(N_used);

    const bool print = PY_Print_Mode();
    const double theta = BatterSlope.EffectiveSlopeAngle;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        for (int32_t pass = 1; pass <= PYState.Num_Movement_Directions; ++pass) {
            PYState.i_Movement_Direction = pass;
            Point s;
            s.i_Layer = i_Layer;
            s.i = i;
            s.with_k = with_k;
            s.cyclic = Options.b_Loading_CYCLIC;
            s.cycles_factor = cycles_factor;
            s.xv = PY_Vertical_Depth(i);
            s.x = s.xv - SP.rd_Ground_Depth;

            if (!Stiff_Clay_Lookups(i, s.xv, s)) return;

            if (i > PYState.i_First_Node && s.c < 1e-10) {
                if (probe != nullptr) return probe->Stop(i, {s.c});
                report_zero_strength(with_k);
                return;
            }
            if (!s.at_interface && probe == nullptr) {
                if (with_k)
                    Stiff_Clay_Strength_Warnings(s.c, {-3261, -3262, -3263, -3264}, 23.94, 383.04);
                else
                    Stiff_Clay_Strength_Warnings(s.c, {-3061, -3062, -3063, -3064}, 23.94, 383.04);
            }

            s.gamma = fn_Avg_Gamma_to_Depth_X(s.xv);
            if (error_set()) return;
            s.eps50 = fn_E50_at_Depth_X(s.xv);
            if (error_set()) return;
            if (s.eps50 <= 0.0) {
                if (!Stiff_Clay_Default_Available(i_Layer, "epsilon-50", s.eps50, probe)) return;
                s.eps50 = Stiff_Clay_Default_Epsilon_50(s.c, kDefaults);
            }

            s.z = PY_Equivalent_Depth(i_Layer, s.xv, -1e-8);
            s.pct = (0.5 * s.z + 3.0 * s.b) * s.c + s.gamma * s.z * s.b;
            s.F = Stiff_Clay_Slope_Factor(PY_Direction_Value(i), theta, 0.70710678119);
            if (std::fabs(theta) > 1e-20) s.pct *= s.F;
            s.pcd = 9.0 * s.c * s.b;
            s.pu = std::min(s.pct, s.pcd);
            s.y50 = 2.5 * s.eps50 * s.b;
            s.y50c = s.y50 * cycles_factor;

            if (with_k) {
                s.k = Stiff_Clay_Layer_k(i_Layer, s.xv, /*write_back=*/probe == nullptr);
                // A top value of 0 or below asks for the default.
                if (SP.SubgradeK_Top(i_Layer) <= 0.0) {
                    if (!Stiff_Clay_Default_Available(i_Layer, "the subgrade modulus k",
                                                      SP.SubgradeK_Top(i_Layer), probe))
                        return;
                    s.k = Stiff_Clay_Default_k(s.c, s.cyclic, kDefaults);
                }
                s.Es_i = s.k * s.x;
            }

            if (probe != nullptr) {
                if (!probe_point(s, *probe)) return;
                continue;
            }
            if (print) {
                if (with_k)
                    write_block_k(s, N_used);
                else
                    write_block(s);
                Write_PY_Table_Heading(Options.IUNITS);
                Write_PY_Line7(i, kPoints,
                               with_k ? kLine7_Name_Stiff_Clay_K : kLine7_Name_Stiff_Clay,
                               /*two_way=*/true);
                for (int32_t k = 1; k <= kPoints; ++k) {
                    const double Y = s.listed_y(k);
                    Write_PY_Point(k, s.ym * Y, s.pm * s.p(Y),
                                   with_k ? kLine8_Name_Stiff_Clay_K : kLine8_Name_Stiff_Clay);
                }
                continue;
            }

            if (!PY_Usable_Y_Multiplier(s.ym)) return;
            Nodes.Es_at_Node(i) = node_modulus(s, PY_Relative_Deflection(i, s.ym));
            Apply_Soil_Movement_Load(i);
        }
    }
}

} // namespace

void Compute_PY_Stiff_Clay_No_Free_Water(int32_t i_Layer) {
    Compute_Stiff_Clay_No_Free_Water(i_Layer, /*with_k=*/false, Active_PY_Probe());
}

void Compute_PY_Stiff_Clay_No_Free_Water_k(int32_t i_Layer) {
    Compute_Stiff_Clay_No_Free_Water(i_Layer, /*with_k=*/true, Active_PY_Probe());
}

} // namespace tarvo

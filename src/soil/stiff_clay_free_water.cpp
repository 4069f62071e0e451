// Stiff clay with free water: static and cyclic p-y curves capped by the initial line k x,
// with the reduction of the ultimate resistance on sloping ground.
// Reads the pile width, the soil properties at the depth, the layer's subgrade moduli, the
// multipliers, the node arrays, the options and angles; writes Es_at_Node (analysis mode) or
// the listed curve (print mode), and the layer's bottom subgrade modulus when it has none.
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
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_properties.h"
#include "soil/stiff_clay.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;

constexpr StiffClayDefaults kDefaults = {{47.88025898033334, 95.76051796066668, 191.52103592133335},
                                         {67861.775, 135723.55, 271447.1, 542894.2},
                                         {27144.71, 54289.42, 108578.84, 217157.68}};

/// The quantities of one index and pass.
struct Point : StiffClayLookups {
    int32_t i_Layer = 0, i = 0;
    bool cyclic = false;
    double xv = 0, x = 0, z = 0, ca = 0, gamma = 0, k = 0, eps50 = 0;
    double As = 0, Ac = 0, F = 1;
    double pct = 0, pcd = 0, pc = 0, pu = 0, y50 = 0, Es_i = 0;

    /// The curve of the loading type, capped by the initial line k x y.
    double p(double y) const {
        double p_c;
        if (!cyclic) {
            const double ya = As * y50;
            const double rising = 0.5 * pc * std::sqrt(y / y50);
            if (y <= ya)
                p_c = rising;
            else if (y <= 6.0 * ya)
                p_c = rising - 0.055 * pc * std::pow(y / ya - 1.0, 1.25);
            else if (y <= 18.0 * ya)
                p_c = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc -
                      0.0625 * pc * (y - 6.0 * ya) / y50;
            else
                p_c = pu;
        } else {
            const double yp = 4.1 * As * y50;
            if (y <= 0.6 * yp)
                p_c = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
            else if (y <= 1.8 * yp)
                p_c = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
            else
                p_c = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
        }
        return std::min(p_c, Es_i * y);
    }

    /// Listed y of point k: static in steps of A_s y50, cyclic in steps of yp. The points on
    /// the bounds of the pieces are the bounds themselves, so each lies on the piece it ends.
    double listed_y(int32_t k) const {
        static constexpr double kStatic[kPoints] = {0.0, 0.5, 1.0, 1.5, 2.0,  2.5,  3.0,  3.5, 4.0,
                                                    4.5, 5.0, 5.5, 6.0, 10.0, 14.0, 18.0, 19.0};
        static constexpr double kCyclic[kPoints] = {0.0, 0.05, 0.1, 0.15, 0.2, 0.25,
                                                    0.3, 0.35, 0.4, 0.45, 0.5, 0.55,
                                                    0.6, 1.0,  1.4, 1.8,  1.9};
        if (!cyclic) return kStatic[k - 1] * (As * y50);
        return kCyclic[k - 1] * (4.1 * As * y50);
    }
};

void report_zero_strength() {
    Write_Message_Both(
        {"**** Input Data Error No. 14 ****", "",
         "An error was detected in the input data used to compute p-y curves in ",
         "stiff clay with free water.", "",
         "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
         "Solution:  Check and compare the values of shear strength and revise the ",
         "input so that the strength values are correct for the soil type specified.", ""},
        /*report_first=*/true);
    Set_Error_Code("INP00014", 114);
}

void write_block(const Point& s) {
    const bool si = Options.IUNITS == IUNITS_SI;
    const bool cyclic = s.cyclic;
    const char* load = si ? "kN/m" : "lb/in";
    const char* strength = si ? "kPa" : "psf";
    const double to_strength = si ? 1.0 : 144.0;
    Write_Lines(ReportFile,
                {"", "",
                 cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                        : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
                 ""});
    Write_PY_Depth_Lines(s.i_Layer, s.xv, 12);
    Write_PY_Depth_Value(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                         s.z);
    if (si)
        Write_PY_Value("Pile diameter", s.b * 1000.0, 3, "mm");
    else
        Write_PY_Value("Pile diameter", s.b, 3, "in");
    Write_PY_Value(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                   s.c * to_strength, 3, strength);
    Write_PY_Value("Average cohesion between ground surface and depth", s.ca * to_strength,
                   cyclic && si ? 3 : 5, strength);
    if (si)
        Write_PY_Value("Average Eff. Unit Weight", s.gamma, 5, "kN/m3");
    else
        Write_PY_Value("Average Eff. Unit Weight", s.gamma * 1728.0, 3, "pcf");
    Write_PY_Angle_Lines();
    Write_PY_Value("k", s.k, 3, si ? "kN/m3" : "pci");
    Write_PY_Value("Epsilon50", s.eps50, 5);
    Write_PY_Value("y50", s.y50, 3, si ? "m" : "in");
    Write_PY_Value("As", s.As, cyclic ? 3 : 5);
    Write_PY_Value(cyclic ? "Ac" : "Ac (not used)", s.Ac, 5);
    Write_PY_Value("pct", s.pct, 3, load);
    Write_PY_Value("pcd", s.pcd, 3, load);
    Write_PY_Value("pc", s.pc, 3, load);
    Write_PY_Value("pu", s.pu, 3, load);
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.ym, 5);
    Write_PY_Value("Sloping Ground Factor", s.F, 3);
    if (cyclic)
        Write_PY_Value("Number of Cycles of Loading", std::trunc(Options.rd_Number_of_Cycles), 0,
                       "cycles");
}

/// The secant modulus index s.i gives its node at the relative deflection y_rel: the initial
/// modulus k x below 1e-14, where the secant of the curve begins.
double node_modulus(const Point& s, double y_rel) {
    return y_rel >= 1e-14 ? s.pm * s.p(y_rel) / (y_rel * s.ym) : s.Es_i;
}

/// What index s.i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(const Point& s, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pm, s.ym)) return false;
    if (!probe.Finite(s.i, {s.c, s.ca, s.gamma, s.k, s.eps50, s.As, s.Ac, s.pct, s.F, s.pcd, s.pc,
                            s.y50, s.pu, s.Es_i}))
        return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(s.ym, &probe)) return false;
        return PY_Probe_Moduli(probe, s.i, PY_Relative_Deflection(s.i, s.ym), 1e-14,
                               [&s](double y) { return node_modulus(s, y); });
    }
    if (Options.IUNITS != IUNITS_SI &&
        !probe.Finite(s.i, {s.c * 144.0, s.ca * 144.0, s.gamma * 1728.0}))
        return false;
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double Y = s.listed_y(k);
        if (!probe.Finite(s.i, {s.ym * Y, s.pm * s.p(Y)})) return false;
    }
    return true;
}

void list_curve(const Point& s) {
    write_block(s);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(s.i, kPoints, kLine7_Name_Stiff_Clay_Water, /*two_way=*/true);
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double Y = s.listed_y(k);
        const double y = s.ym * Y, p = s.pm * s.p(Y);
        if (!s.cyclic) {
            Write_PY_Point(k, y, p, kLine8_Name_Static_Stiff_Clay_Water);
            continue;
        }
        Write_Blanks(3);
        Write_Real_Field(y, 12);
        Write_Blanks(5);
        Write_Real_Field(p, 12);
        End_Report_Line();
        Plot_Line_8(kLine8_Name_Cyclic_Stiff_Clay_Water, k, y, p);
    }
}

} // namespace

void Compute_PY_Stiff_Clay_Free_Water(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    auto& SP = SoilProfile;
    const bool print = PY_Print_Mode();
    const double theta = BatterSlope.EffectiveSlopeAngle;
    double c_prev = 0.0; // strength of the index or pass processed just before
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        for (int32_t pass = 1; pass <= PYState.Num_Movement_Directions; ++pass) {
            PYState.i_Movement_Direction = pass;
            Point s;
            s.i_Layer = i_Layer;
            s.i = i;
            s.cyclic = Options.b_Loading_CYCLIC;
            s.xv = PY_Vertical_Depth(i);
            s.x = s.xv - SP.rd_Ground_Depth;

            if (!Stiff_Clay_Lookups(i, s.xv, s)) return;

            if (i > PYState.i_First_Node && s.c < 1e-10) {
                if (probe != nullptr) return probe->Stop(i, {s.c});
                report_zero_strength();
                return;
            }
            if (!s.at_interface && probe == nullptr)
                Stiff_Clay_Strength_Warnings(s.c, {-3051, -3052, -3053, -3054}, 23.940129,
                                             383.04206667);

            s.gamma = fn_Avg_Gamma_to_Depth_X(s.xv);
            if (error_set()) return;
            // The average strength is the mean of this strength and the one before it (written
            // without the depth that the mean was once multiplied and divided by, which is 0 at
            // the layer top); in layer 1 the average from the ground surface.
            s.ca = i == PYState.i_First_Node ? s.c : 0.5 * (c_prev + s.c);
            c_prev = s.c;
            if (i_Layer == 1) {
                s.ca = fn_Avg_Cu_to_Depth_X(s.xv);
                if (error_set()) return;
            }

            s.k = Stiff_Clay_Layer_k(i_Layer, s.xv, /*write_back=*/probe == nullptr);
            if (SP.SubgradeK_Top(i_Layer) <= 0.0) {
                if (!Stiff_Clay_Default_Available(i_Layer, "the subgrade modulus k",
                                                  SP.SubgradeK_Top(i_Layer), probe))
                    return;
                s.k = Stiff_Clay_Default_k(s.c, s.cyclic, kDefaults);
            }
            s.eps50 = fn_E50_at_Depth_X(s.xv);
            if (error_set()) return;
            if (s.eps50 <= 0.0) {
                if (!Stiff_Clay_Default_Available(i_Layer, "epsilon-50", s.eps50, probe)) return;
                s.eps50 = Stiff_Clay_Default_Epsilon_50(s.c, kDefaults);
            }

            s.z = PY_Equivalent_Depth(i_Layer, s.xv, -1e-8);
            s.As = fn_As_Stiff_Clay(s.z / s.b);
            s.Ac = fn_Ac_Stiff_Clay(s.z / s.b);
            s.pct = 2.0 * s.ca * s.b + s.gamma * s.b * s.z + 2.83 * s.ca * s.z;
            s.F = Stiff_Clay_Slope_Factor(PY_Direction_Value(i), theta, 0.7071067811865476);
            if (std::fabs(theta) > 1e-20) s.pct *= s.F;
            s.pcd = 11.0 * s.c * s.b;
            s.pc = std::min(s.pct, s.pcd);
            s.y50 = s.eps50 * s.b;
            s.pu = s.cyclic ? s.pc * (0.936 * s.Ac - 0.4182 * s.As)
                            : s.pc * (0.5 * std::sqrt(6.0 * s.As) - 0.411 - 0.75 * s.As);
            s.Es_i = s.k * s.x;

            if (probe != nullptr) {
                if (!probe_point(s, *probe)) return;
                continue;
            }
            if (print) {
                list_curve(s);
                continue;
            }
            if (!PY_Usable_Y_Multiplier(s.ym)) return;
            const double Es = node_modulus(s, PY_Relative_Deflection(i, s.ym));
            if (!s.cyclic && std::isnan(Es))
                Write_Lines(RuntimeFile,
                            {"Not-a-Number error in stiff clay with water at line 502"});
            Nodes.Es_at_Node(i) = Es;
            Apply_Soil_Movement_Load(i);
        }
    }
}

} // namespace tarvo

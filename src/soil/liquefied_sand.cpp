// Liquefied sand p-y curves: the empirical relation for liquefied sand scaled by a diameter
// factor and capped at the resistance of the reference pile; no resistance at zero deflection.
// Reads the average effective unit weight, the pile width, the multipliers, the node arrays
// and soil movements; writes Es_at_Node (and Load_at_Node with soil movement) or the listed
// curve, and sets a number of cycles of 0 or below to 1.
#include "soil/liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/constants.h"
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
#include "soil/soil_properties.h"

namespace tarvo {

LiquefiedSandRelation Liquefied_Sand_Relation(double zn) {
    LiquefiedSandRelation r;
    const double s = zn + 1.0;
    r.A = 3e-07 * std::pow(s, 6.05);
    r.B = 2.8 * std::pow(s, 0.11);
    r.C = 2.85 * std::pow(s, -0.41);
    const double at_150 = r.p(150.0);
    r.capped = at_150 >= 15.0;
    r.f = std::min(at_150, 15.0);
    r.yu_mm = r.capped ? std::exp(std::log(15.0 / r.A) / r.C - std::log(r.B)) : 150.0;
    return r;
}

double LiquefiedSandRelation::p(double y_mm) const {
    return A * std::pow(B * y_mm, C);
}

bool Liquefied_Sand_Units_Usable(int32_t i_Layer, std::string_view soil_type, PYProbe* probe) {
    if (Options.IUNITS == IUNITS_USCS || Options.IUNITS == IUNITS_SI) return true;
    if (probe != nullptr) {
        probe->Stop();
        return false;
    }
    Input_Error_Unusable("OPTIONS",
                         "the unit system (Units) for soil layer " +
                             Format_Integer_Minimal(i_Layer) + " of type " + std::string(soil_type),
                         Options.IUNITS);
    return false;
}

namespace {

constexpr int32_t kPoints = 17;
constexpr double kLineLoadUS = 5.710147152; // lb/in per kN/m
constexpr double kTenKNPerM3US = 0.0368396; // 10 kN/m3 in lb/in3
constexpr double kMetresPerInch = 0.0254;

// Listed deflections of a curve that is not capped (m, in).
constexpr double kFixedY_SI[kPoints] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015,
                                        0.03,  0.045, 0.06,   0.075, 0.09,   0.1,
                                        0.115, 0.125, 0.14,   0.15,  0.1575};
constexpr double kFixedY_US[kPoints] = {0.0, 0.125, 0.25, 0.375,        0.5,         1.0,
                                        1.5, 2.0,   2.5,  3.0,          3.5,         4.0,
                                        4.5, 5.0,   5.5,  150.0 / 25.4, 157.5 / 25.4};

/// Everything the criterion computes at one index.
struct LiquefiedPoint {
    double z = 0, x = 0, b = 0, b_m = 0, gamma = 0, zn = 0, Pd = 0, pm = 1, ym = 1;
    LiquefiedSandRelation r;
    double u = 1000.0; // millimetres per internal length unit
    double v = 1.0;    // internal line load per kN/m
    double yu = 0.0, pmax = 0.0;

    /// Resistance at deflection y (internal units), at most pmax.
    double p(double y) const { return std::min(pmax, v * Pd * r.p(u * y)); }
};

double listed_y(const LiquefiedPoint& s, bool si, int32_t j) {
    if (s.r.capped) return j == kPoints ? 1.05 * s.yu : (j - 1) * s.yu / 15.0;
    return si ? kFixedY_SI[j - 1] : kFixedY_US[j - 1];
}

void write_block(int32_t i_Layer, const LiquefiedPoint& s, bool si) {
    Write_Lines(ReportFile, {"", "", "p-y Curve Computed Using Liquefied Sand Criteria", "", ""});
    Write_PY_Depth_Lines(i_Layer, s.z, /*layer_width=*/0);
    if (i_Layer != 1)
        Write_PY_Value("Normalized depth below ground surface in meters*", s.zn, 3, "m");
    if (si)
        Write_PY_Value("Pile diameter", 1000.0 * s.b, 3, "mm");
    else
        Write_PY_Value("Pile diameter", s.b, 3, "in");
    Write_PY_Value("Pile diameter in meters", s.b_m, 3, "m");
    if (si)
        Write_PY_Value("Average effective unit weight", s.gamma, 5, "kN/m3");
    else
        Write_PY_Value("Average effective unit weight", 1728.0 * s.gamma, 3, "pcf");
    Write_PY_Value("A", s.r.A, 5);
    Write_PY_Value("B", s.r.B, 5);
    Write_PY_Value("C", s.r.C, 5);
    Write_PY_Value("Pd", s.Pd, 5);
    Write_PY_Value("Upper limit on P", s.pmax, 3, si ? "kN/m" : "lb/in");
    Write_PY_Value("Yu", s.yu, 5, si ? "m" : "in");
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.ym, 5);
    ReportFile.line();
    if (i_Layer != 1)
        Write_Lines(ReportFile,
                    {"The depth of the p-y curve was equated to the initial vertical stress "
                     "divided ",
                     "by 10 kN/m3, as recommended by Rollins, et al. (2005)"});
    if (s.zn > 6.0)
        Write_Lines(ReportFile,
                    {"NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
                     "6.0 meters recommended by Rollins, et al. (2005)"});
}

/// The secant modulus index i gives its node at the relative deflection y: none at no
/// deflection.
double node_modulus(const LiquefiedPoint& s, double y) {
    return y == 0.0 ? 0.0 : (s.pm / s.ym) * s.p(y) / y;
}

/// What index i prints (print mode) or its curve uses (analysis mode), handed to the probe;
/// false when one is not a finite number.
bool probe_point(int32_t i, const LiquefiedPoint& s, bool si, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pm, s.ym)) return false;
    if (!probe.Finite(i, {s.gamma, s.zn, s.Pd, s.r.A, s.r.B, s.r.C, s.pmax})) return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(s.ym, &probe)) return false;
        // Where the relation's exponent C is above 1 the curve stiffens up to its cap, but only
        // a case that deflects that far computes the secant there.
        return probe.Modulus(i, node_modulus(s, PY_Relative_Deflection(i, s.ym)));
    }
    if (!probe.Finite(i, {si ? s.gamma : 1728.0 * s.gamma, s.yu})) return false;
    for (int32_t j = 1; j <= kPoints; ++j) {
        const double y = listed_y(s, si, j);
        if (!probe.Finite(i, {y * s.ym, s.p(y) * s.pm})) return false;
    }
    return true;
}

} // namespace

void Compute_PY_Liquefied_Sand(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    if (probe == nullptr && Options.rd_Number_of_Cycles <= 0.0) Options.rd_Number_of_Cycles = 1.0;
    if (PYState.i_Last_Node < PYState.i_First_Node) return;
    if (!Liquefied_Sand_Units_Usable(i_Layer, "Liq Sand", probe)) return;
    const bool si = Options.IUNITS == IUNITS_SI;
    const double to_metres = si ? 1.0 : kMetresPerInch;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        LiquefiedPoint s;
        s.z = PY_Vertical_Depth(i);
        s.x = s.z - SoilProfile.rd_Ground_Depth;
        s.pm = fn_pMult_at_Depth_X(s.z);
        if (error_set()) return;
        s.ym = fn_yMult_at_Depth_X(s.z);
        if (error_set()) return;
        Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
        if (error_set()) return;
        s.b = Nodes.rd_Pile_Width;
        s.gamma = fn_Avg_Gamma_to_Depth_X(s.z);
        if (error_set()) return;

        s.b_m = s.b * to_metres;
        s.Pd = s.b_m > 0.3 ? 3.81 * std::log(s.b_m) + 5.6 : s.b_m / 0.3;
        // Below the first layer the depth is the vertical effective stress over 10 kN/m3.
        if (i_Layer == 1)
            s.zn = s.x * to_metres;
        else
            s.zn = si ? s.x * s.gamma / 10.0 : s.x * s.gamma / kTenKNPerM3US * kMetresPerInch;
        s.r = Liquefied_Sand_Relation(s.zn);
        s.u = si ? 1000.0 : 25.4;
        s.v = si ? 1.0 : kLineLoadUS;
        s.yu = s.r.yu_mm / s.u;
        s.pmax = s.Pd * s.r.f * s.v;

        if (probe != nullptr) {
            if (!probe_point(i, s, si, *probe)) return;
            continue;
        }
        if (PY_Print_Mode()) {
            write_block(i_Layer, s, si);
            Write_PY_Table_Heading(Options.IUNITS);
            Write_PY_Line7(i, kPoints, {}, /*two_way=*/false, kLine7_Liquefied_Sand,
                           kLine7_Liquefied_Sand);
            for (int32_t j = 1; j <= kPoints; ++j) {
                const double y = listed_y(s, si, j);
                Write_PY_Point(j, y * s.ym, s.p(y) * s.pm, kLine8_Name_Liquefied_Sand);
            }
            End_Report_Line();
            continue;
        }
        if (!PY_Usable_Y_Multiplier(s.ym)) return;
        Nodes.Es_at_Node(i) = node_modulus(s, PY_Relative_Deflection(i, s.ym));
        Apply_Soil_Movement_Load(i);
    }
}

} // namespace tarvo

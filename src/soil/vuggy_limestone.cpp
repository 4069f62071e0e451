// Vuggy limestone (strong rock) p-y curves: a steep line up to 0.0004 b, a flatter line up to
// the ultimate resistance b s_u at 0.0024 b, then a drop to a small residual resistance.
// Soil movement does not enter this criterion.
// Reads the layer's strength, the unit weights, the pile width, the multipliers and the
// deflections; writes Es_at_Node or the listed curve.
#include <cmath>
#include <string>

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
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/rock_criteria.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;

struct VuggyPoint : RockIndex {
    double z = 0, su = 0, gamma = 0, K = 0, y1 = 0, p1 = 0, y2 = 0;
    bool zero = false; // a zero strength at the layer's top: no resistance
};

double vuggy_p(const VuggyPoint& v, double y) {
    if (v.zero) return 0.0;
    if (y < v.y1) return v.K * y;
    if (y <= v.y2) return v.p1 + 100.0 * v.su * (y - v.y1);
    return 0.5 * v.gamma * v.b * v.z; // residual resistance after failure
}

/// Listed deflections: 0, y1, 14 equal steps towards y2, and y2. The printed curve ends at the
/// ultimate resistance and never shows the residual branch.
template <class Point> void for_listed_points(const VuggyPoint& v, Point point) {
    const double D = (v.y2 - v.y1) / 15.0;
    double y = 0.0;
    for (int32_t k = 1; k <= kPoints; ++k) {
        if (k == 2)
            y = v.y1;
        else if (k == kPoints)
            y = v.y2;
        else if (k > 2)
            y += D;
        point(k, y);
    }
}

/// The deflection of node i over the y-multiplier: the soil movement does not enter it.
double node_deflection(int32_t i, const VuggyPoint& v) {
    return std::fabs(Nodes.Deflection_at_Node(i)) / v.ym;
}

/// The secant modulus index i gives its node at the deflection y: K over the y-multiplier below
/// 1e-14; none without resistance.
double node_modulus(const VuggyPoint& v, double y) {
    if (v.zero) return 0.0;
    return y < 1e-14 ? v.K / v.ym : v.pm * vuggy_p(v, y) / y / v.ym;
}

/// What index i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(int32_t i, const VuggyPoint& v, PYProbe& probe) {
    if (!probe.Inputs(v.b, v.pm, v.ym)) return false;
    if (!probe.Finite(i, {v.su, v.gamma, v.K, v.p1, v.y2, 0.5 * v.gamma * v.b * v.z})) return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(v.ym, &probe) || !probe.Finite(i, {v.K / v.ym})) return false;
        return PY_Probe_Moduli(probe, i, node_deflection(i, v), 1e-14,
                               [&v](double y) { return node_modulus(v, y); });
    }
    bool finite = probe.Finite(i, {v.su + v.su});
    for_listed_points(v, [&](int32_t, double y) {
        finite = finite && probe.Finite(i, {y * v.ym, vuggy_p(v, y) * v.pm});
    });
    return finite;
}

void list_curve(int32_t L, int32_t i, const VuggyPoint& v) {
    const auto& U = UnitLabels;
    Write_Lines(ReportFile, {"", "", "p-y Curve for Vuggy Limestone (Strong Rock) Criteria", ""});
    Write_PY_Depth_Lines(L, v.xv, 12);
    if (Rock_SI())
        Write_PY_Value("Pile diameter", v.b * 1000.0, 3, trim_right(U.UnitLabel_Diameter));
    else
        Write_PY_Value("Pile diameter", v.b, 3, trim_right(U.UnitLabel_Deflection));
    Write_PY_Value("Uniaxial compressive strength", v.su + v.su, 3, trim_right(U.UnitLabel_Stress));
    Write_PY_Value("p-multiplier", v.pm, 5);
    Write_PY_Value("y-multiplier", v.ym, 5);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(i, kPoints, kLine7_Name_Vuggy, /*two_way=*/false);
    for_listed_points(v, [&](int32_t k, double y) {
        Write_PY_Point(k, y * v.ym, vuggy_p(v, y) * v.pm, kLine8_Name_Vuggy);
    });
}

} // namespace

void Compute_PY_Vuggy_Limestone(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const int32_t L = i_Layer;
    const auto& SP = SoilProfile;
    // Warning -308 is tested on s_u against half of the range of the field tests.
    const bool si = Rock_SI();
    const double su_low = si ? 3447.38 : 500.0;
    const double su_high = si ? 17236.89 / 2.0 : 1250.0;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        VuggyPoint v;
        if (!Start_Rock_Index(i, v)) return;
        v.z = v.xv - SP.rd_Ground_Depth;
        const double q = fn_c(v.xv);
        if (error_set()) return;
        v.su = q / 2.0;
        v.gamma = fn_Avg_Gamma_to_Depth_X(v.xv);
        if (error_set()) return;
        const bool top = At_Layer_Top(L, v.xv);
        if (probe == nullptr && v.xv > SP.XLayerTop(L) && !top &&
            (Options.IUNITS == IUNITS_USCS || si) && (v.su < su_low || v.su > su_high))
            Record_Warning(-308);
        if (q <= 0.0) {
            if (!top) {
                if (probe != nullptr) return probe->Stop(i, {q});
                Input_Error_Unusable("SOIL LAYERS",
                                     "the uniaxial compressive strength of vuggy-limestone layer " +
                                         Format_Integer_Minimal(L),
                                     q);
                return;
            }
            v.zero = true;
        }
        const double b = v.b;
        v.y1 = 0.0004 * b;
        v.K = 2000.0 * v.su;
        v.p1 = 0.8 * b * v.su;
        v.y2 = v.zero ? 0.0024 * b : (b * v.su - v.p1) / (100.0 * v.su) + v.y1;

        if (probe != nullptr) {
            if (!probe_point(i, v, *probe)) return;
            continue;
        }
        if (PY_Print_Mode()) {
            list_curve(L, i, v);
            continue;
        }
        if (!PY_Usable_Y_Multiplier(v.ym)) return;
        Nodes.Es_at_Node(i) = node_modulus(v, node_deflection(i, v));
    }
}

} // namespace tarvo

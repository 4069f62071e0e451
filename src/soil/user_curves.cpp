// User-input p-y curves: the layer's top and bottom curves, interpolated linearly in vertical
// depth point by point in p at the same deflection.
// Reads XUserPYCurve, Num_UserPY_Points, y_UserPY, p_UserPY of the layer's two curves, the pile
// width, the multipliers and the node arrays; writes Es_at_Node (and Load_at_Node with soil
// movement) or the listed curve.
#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"

namespace tarvo {

namespace {

/// Number of points of curve k that can be read: never past the table's capacity.
int32_t usable_points(int32_t k) {
    const int32_t n = SoilProfile.Num_UserPY_Points(k);
    return n < 0 ? 0 : (n > kMaxUserPYPoints ? kMaxUserPYPoints : n);
}

/// Resistance of curve k at deflection y; flat beyond the last point; 0 without points.
double curve_p(int32_t k, double y) {
    const auto& SP = SoilProfile;
    const int32_t n = usable_points(k);
    if (n == 0) return 0.0;
    if (n == 1 || y == SP.y_UserPY(k, 1)) return SP.p_UserPY(k, 1);
    if (y > SP.y_UserPY(k, n)) return SP.p_UserPY(k, n);
    int32_t j = n;
    for (int32_t m = 2; m <= n - 1; ++m)
        if (SP.y_UserPY(k, m - 1) < y && y <= SP.y_UserPY(k, m)) {
            j = m;
            break;
        }
    const double dy = SP.y_UserPY(k, j) - SP.y_UserPY(k, j - 1);
    if (dy == 0.0) return SP.p_UserPY(k, j);
    return SP.p_UserPY(k, j - 1) +
           (y - SP.y_UserPY(k, j - 1)) * (SP.p_UserPY(k, j) - SP.p_UserPY(k, j - 1)) / dy;
}

/// Initial slope p(k, 2) / y(k, 2) of curve k; 0 without a second point.
double initial_slope(int32_t k) {
    const auto& SP = SoilProfile;
    if (usable_points(k) < 2 || SP.y_UserPY(k, 2) == 0.0) return 0.0;
    return SP.p_UserPY(k, 2) / SP.y_UserPY(k, 2);
}

/// Linear interpolation in depth between the layer's curves; 0 outside their depths.
double in_depth(double z, int32_t top, int32_t bottom, double v_top, double v_bottom) {
    const double X_top = SoilProfile.XUserPYCurve(top), X_bottom = SoilProfile.XUserPYCurve(bottom);
    if (z < X_top || z > X_bottom) return 0.0;
    if (X_bottom == X_top) return v_top;
    return v_top + (v_bottom - v_top) * (z - X_top) / (X_bottom - X_top);
}

// Listed deflections as fractions of the pile width.
constexpr double kListedY[17] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                 0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                 0.01375, 0.015,  0.04,    0.075,  0.1};

} // namespace

void Compute_PY_User_Curves(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const auto& SP = SoilProfile;
    const bool si = Options.IUNITS == IUNITS_SI;
    const int32_t top = 2 * i_Layer - 1, bottom = 2 * i_Layer;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        // The curves were given at vertical depths, so they are interpolated by vertical depth,
        // also for a battered pile.
        const double z = PY_Vertical_Depth(i);
        Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
        if (error_set()) return;
        const double b = Nodes.rd_Pile_Width;
        const double pm = fn_pMult_at_Depth_X(z);
        if (error_set()) return;
        const double ym = fn_yMult_at_Depth_X(z);
        if (error_set()) return;
        auto p_at = [&](double y) {
            return in_depth(z, top, bottom, curve_p(top, y), curve_p(bottom, y));
        };
        // The secant modulus the node is given at the relative deflection y: the initial slope
        // below 1e-14.
        auto modulus = [&](double y) {
            return std::fabs(y) < 1e-14
                       ? in_depth(z, top, bottom, initial_slope(top), initial_slope(bottom))
                       : pm * p_at(y) / (ym * y);
        };

        if (probe != nullptr) {
            // What the index computes for its curve at no deflection (the initial slope every
            // case starts from) and, in print mode, lists.
            if (!probe->Inputs(b, pm, ym)) return;
            if (!PY_Print_Mode()) {
                if (!PY_Usable_Y_Multiplier(ym, probe) ||
                    !probe->Finite(
                        i, {in_depth(z, top, bottom, initial_slope(top), initial_slope(bottom))}))
                    return;
                // A curve may stiffen past its initial slope, but only where a case takes it
                // there does the run compute that secant: a case that never does is computed
                // in numbers, and is run.
                if (!probe->Modulus(i, modulus(PY_Relative_Deflection(i, ym)))) return;
                continue;
            }
            for (int32_t j = 1; j <= 17; ++j) {
                const double y = kListedY[j - 1] * b;
                if (!probe->Finite(i, {y * ym, p_at(y) * pm})) return;
            }
            continue;
        }
        if (!PY_Print_Mode()) {
            if (!PY_Usable_Y_Multiplier(ym)) return;
            Nodes.Es_at_Node(i) = modulus(PY_Relative_Deflection(i, ym));
            Apply_Soil_Movement_Load(i);
            continue;
        }
        const auto& U = UnitLabels;
        const std::string depth_unit(trim_right(si ? U.UnitLabel_Deflection : U.UnitLabel_Depth));
        const double scale = si ? 1.0 : 1.0 / 12.0;
        Write_Lines(ReportFile,
                    {"", "", "p-y Curve Computed by Interpolation Between User-input Curves", ""});
        Write_PY_Integer("Soil Layer Number", i_Layer, 12);
        Write_PY_Value("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head",
                       SP.XLayerTop(i_Layer) * scale, 3, trim_right(U.UnitLabel_Depth));
        Write_PY_Value("Depth of p-y curve below pile head", z * scale, 3, depth_unit);
        Write_PY_Value("Depth of p-y curve below ground surface", (z - SP.rd_Ground_Depth) * scale,
                       3, depth_unit);
        if (si)
            Write_PY_Value("Pile diameter", 1000.0 * b, 3, trim_right(U.UnitLabel_Diameter));
        else
            Write_PY_Value("Pile diameter", b, 3, trim_right(U.UnitLabel_Deflection));
        Write_PY_Value("p-multiplier", pm, 3);
        Write_PY_Value("y-multiplier", ym, 3);
        Write_PY_Table_Heading(Options.IUNITS);
        Write_PY_Line7(i, 17, kLine7_Name_User, /*two_way=*/false);
        for (int32_t j = 1; j <= 17; ++j) {
            const double y = kListedY[j - 1] * b;
            Write_PY_Point(j, y * ym, p_at(y) * pm, kLine8_Name_User);
        }
    }
}

} // namespace tarvo

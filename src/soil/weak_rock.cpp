// Weak rock p-y curves: the ultimate resistance grows from the rock surface to three pile
// widths below it; the curve is linear up to y_A and then rises with the fourth root of the
// deflection to the ultimate resistance. Also the initial rock modulus at a depth.
// Reads the layer's strength, RQD, k_rm and initial modulus (SubgradeK_Top/Bottom), the layers
// above (rock surface), the unit weights, the pile width, the multipliers and the node arrays;
// writes Es_at_Node (and Load_at_Node with soil movement) or the listed curve.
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
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/rock_criteria.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;
constexpr int32_t kWeakRockCode = 10, kVuggyCode = 11, kMassiveCode = 13;

/// Everything the criterion computes for one index.
struct WeakRockPoint : RockIndex {
    double q = 0, rqd = 0, Eir = 0, alpha = 0, gamma = 0, krm = 0;
    double xr = 0, kir = 0, pur = 0, Kir = 0, yrm = 0, yA = 0;
    bool zero = false; // no resistance: a zero strength or modulus at the layer's top
};

double weak_rock_p(const WeakRockPoint& w, double y) {
    if (w.zero) return 0.0;
    if (y < w.yA) return w.Kir * y;
    return std::min(w.pur, 0.5 * w.pur * std::pow(y / w.yrm, 0.25));
}

/// Depth below the rock surface: from the layer's own top, plus every rock layer directly
/// above it (weak rock, vuggy limestone, massive rock).
double depth_below_rock_surface(int32_t L, double xv) {
    const auto& SP = SoilProfile;
    double xr = xv - SP.XLayerTop(L) + 1e-8;
    for (int32_t j = L - 1; j >= 1; --j) {
        const int32_t code = SP.i_SoilTypeInLayer(j);
        if (code != kWeakRockCode && code != kVuggyCode && code != kMassiveCode) break;
        xr += SP.XLayerBottom(j) - SP.XLayerTop(j);
    }
    return xr;
}

std::string unit_of(const std::string& label) {
    return std::string(trim_right(label));
}

void report_error_62(int32_t L) {
    Write_Message_Both(
        {"**** Input Data Error No. 62 ****", "",
         "Problem:   The input value for compressive strength is less than or "
         "equal to zero.",
         "", "Solution:  Check the input values for layer " + Format_Integer_Minimal(L)});
    Set_Error_Code("INP00062", 162);
}

void report_error_16() {
    Write_Message_Both(
        {"**** Input Data Error No. 16 ****", "",
         "An error was detected when computing the p-y curve for weak rock.",
         "Problem:   The input value for the compressive strength of a weak rock was ",
         "           input as negative or zero (0).", "",
         "Solution:  Check the depth values for soil layering and soil shear strength ",
         "           values and correct the input data.", ""});
    Set_Error_Code("INP00016", 116);
}

void report_error_63(int32_t L, double xv) {
    const auto& SP = SoilProfile;
    const std::vector<std::string> head = {
        "**** Input Data Error No. 63 ****", "",
        "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
        "          or greater than 0.01 at depth = " + Format_Fixed_Trimmed(xv, 3) + " " +
            unit_of(UnitLabels.UnitLabel_Deflection)};
    Write_Lines(RuntimeFile, head);
    Write_Lines(ReportFile, head);
    Write_Lines(ReportFile,
                {"Solution: Check the input values for layer " + Format_Integer_Minimal(L), "",
                 "The input data are:", "", "   Depth        k_rm   ",
                 "   " + UnitLabels.UnitLabel_Deflection, "----------   ----------"});
    const int32_t n = std::clamp(SP.Num_Soil_Points, 0, kMaxPropertyPoints);
    for (int32_t k = 1; k <= n; ++k) {
        Write_Real_Field(SP.XSoilPoint(k), 10);
        Write_Blanks(3);
        Write_Real_Field(SP.k_rm(k), 10);
        End_Report_Line();
    }
    Write_Lines(ReportFile, {""});
    Set_Error_Code("INP00063", 163);
}

void report_runtime_error_22(int32_t L) {
    Write_Message_Both({"**** Runtime Error No. 22 ****", "",
                        "An error was detected when computing the p-y curve for weak rock. ",
                        "Problem:  The input value for k_rm is less than or equal to zero. ",
                        "Solution: Check the input values for weak rock properties in soil layer " +
                            Format_Integer_Minimal(L),
                        ""},
                       /*report_first=*/true);
    Set_Error_Code("RUN00022", 222);
}

void write_block(int32_t L, const WeakRockPoint& w) {
    const auto& U = UnitLabels;
    const bool si = Rock_SI();
    Write_Lines(ReportFile, {"", "", "p-y Curve Computed Using Weak Rock Criteria", ""});
    Write_PY_Depth_Lines(L, w.xv, 12);
    if (si) {
        Write_PY_Value("Pile diameter", w.b * 1000.0, 3, unit_of(U.UnitLabel_Diameter));
        Write_PY_Value("Average effective unit weight", w.gamma, 5, unit_of(U.UnitLabel_Subgrade));
    } else {
        Write_PY_Value("Pile diameter", w.b, 3, U.UnitLabel_Deflection);
        Write_PY_Value("Average effective unit weight", w.gamma * 1728.0, 3,
                       unit_of(U.UnitLabel_UnitWeight));
    }
    const std::string stress = unit_of(U.UnitLabel_Stress);
    const std::string deflection = unit_of(U.UnitLabel_Deflection);
    Write_PY_Value("Unconfined compressive strength", w.q, 3, stress);
    Write_PY_Value("Eir", w.Eir, 0, stress);
    Write_PY_Value("RQD", w.rqd, 3, "%");
    Write_PY_Value("k_rm", w.krm, 5);
    Write_PY_Value("Alpha_r", w.alpha, 3);
    Write_PY_Value("Xr", w.xr, 3, U.UnitLabel_Deflection);
    Write_PY_Value("kir", w.kir, 0);
    Write_PY_Exponent("Mir", w.Kir, 5, stress);
    Write_PY_Value("Yu", 3.0 * w.b / 80.0, 5, deflection);
    Write_PY_Value("Yrm", w.yrm, 5, deflection);
    Write_PY_Exponent("Y_A", w.yA, 5, deflection);
    Write_PY_Value("Pu", w.pur, 3, unit_of(U.UnitLabel_LineLoad));
    Write_PY_Value("p-multiplier", w.pm, 5);
    Write_PY_Value("y-multiplier", w.ym, 5);
}

/// Listed deflection of point k.
double listed_y(const WeakRockPoint& w, int32_t k) {
    static constexpr double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                              0.4,  0.5,  0.6,  0.7,  0.8, 0.9};
    if (k == 2) return w.yA;
    if (k >= 3 && k <= 15) return w.yA + kFractions[k - 3] * (16.0 * w.yrm - w.yA);
    if (k == 16) return 16.0 * w.yrm;
    if (k == 17) return 20.0 * w.yrm;
    return 0.0;
}

/// The secant modulus index i gives its node at the relative deflection y: below y_A the
/// initial modulus itself, without the multipliers; none without resistance.
double node_modulus(const WeakRockPoint& w, double y) {
    if (w.zero) return 0.0;
    return (y < w.yA || y <= 0.0) ? w.Kir : w.pm * weak_rock_p(w, y) / y / w.ym;
}

/// What index i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(int32_t i, const WeakRockPoint& w, PYProbe& probe) {
    if (!probe.Inputs(w.b, w.pm, w.ym)) return false;
    if (!probe.Finite(i, {w.q, w.rqd, w.Eir, w.alpha, w.gamma, w.krm, w.xr, w.kir, w.pur, w.Kir,
                          w.yrm, w.yA}))
        return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(w.ym, &probe)) return false;
        // Past y_A the curve rises as the fourth root of y up to its level: the secant is
        // largest where it begins.
        return PY_Probe_Moduli(probe, i, PY_Relative_Deflection(i, w.ym), w.yA,
                               [&w](double y) { return node_modulus(w, y); });
    }
    if (!probe.Finite(i, {Rock_SI() ? w.gamma : w.gamma * 1728.0})) return false;
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double y = listed_y(w, k);
        if (!probe.Finite(i, {y * w.ym, weak_rock_p(w, y) * w.pm})) return false;
    }
    return true;
}

void list_curve(int32_t L, int32_t i, const WeakRockPoint& w) {
    write_block(L, w);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(i, kPoints, kLine7_Name_Weak_Rock, /*two_way=*/false);
    for (int32_t k = 1; k <= kPoints; ++k) {
        const double y = listed_y(w, k);
        Write_PY_Point(k, y * w.ym, weak_rock_p(w, y) * w.pm, kLine8_Name_Weak_Rock);
    }
    End_Report_Line();
}

} // namespace

double fn_Eir_at_Depth_X(int32_t i_Layer, double rd_X) {
    const auto& SP = SoilProfile;
    const double top = SP.XLayerTop(i_Layer), bottom = SP.XLayerBottom(i_Layer);
    if (bottom == top) {
        if (Soil_Lookups_Quiet()) {
            Record_Quiet_Error(220);
            return 0.0;
        }
        Set_Error_Code("RUN00020", 220);
        Write_Message_Both(
            {"**** Runtime Error No. 20 ****", "",
             "Problem:  The top and bottom elevations for weak rock layer are equal.",
             "Solution: Correct the input data for elevations defining weak rock layer.", ""},
            /*report_first=*/true);
        return 0.0;
    }
    const double k_top = SP.SubgradeK_Top(i_Layer);
    return k_top + (rd_X - top) * (SP.SubgradeK_Bottom(i_Layer) - k_top) / (bottom - top);
}

void Compute_PY_Weak_Rock(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const int32_t L = i_Layer;
    const bool si = Rock_SI();
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        WeakRockPoint w;
        if (!Start_Rock_Index(i, w)) return;

        w.q = fn_c(w.xv);
        if (error_set()) return;
        if (!PYState.b_AtNode) {
            if (Options.IUNITS == IUNITS_USCS && probe == nullptr) {
                if (w.q < 100.0) Record_Warning(-3071);
                if (w.q > 500.0) Record_Warning(-3072);
            }
            if (w.q <= 0.0) {
                if (probe != nullptr) return probe->Stop(i, {w.q});
                report_error_62(L);
                return;
            }
            if (si && probe == nullptr) {
                if (w.q < 689.5) Record_Warning(-3073);
                if (w.q > 3447.5) Record_Warning(-3074);
            }
        }
        w.rqd = fn_RQD_at_Depth_X(w.xv);
        if (error_set()) return;
        w.Eir = fn_Eir_at_Depth_X(L, w.xv);
        if (error_set()) return;
        w.alpha = 1.0 - w.rqd * 0.006666666667;
        if (i > PYState.i_First_Node && w.q < 1e-10) {
            if (probe != nullptr) return probe->Stop(i, {w.q});
            report_error_16();
            return;
        }
        w.gamma = fn_Avg_Gamma_to_Depth_X(w.xv);
        if (error_set()) return;
        w.krm = fn_krm_at_Depth_X(w.xv, L);
        if (w.krm <= 0.0 || w.krm > 0.01) {
            if (probe != nullptr) return probe->Stop(i, {w.krm});
            report_error_63(L, w.xv);
            return;
        }
        if (probe == nullptr) {
            if (w.krm < 0.00005) Record_Warning(-316);
            if (w.krm > 0.0005) Record_Warning(-317);
        }

        const double b = w.b;
        w.xr = depth_below_rock_surface(L, w.xv);
        const bool shallow = w.xr <= 3.0 * b;
        w.kir = shallow ? 100.0 + 400.0 * w.xr / (3.0 * b) : 500.0;
        w.pur = shallow ? w.alpha * w.q * b * (1.0 + 1.4 * w.xr / b) : 5.2 * w.alpha * w.q * b;
        w.Kir = w.kir * w.Eir;
        w.yrm = w.krm * b;
        if (w.yrm <= 0.0) {
            if (probe != nullptr) return probe->Stop();
            report_runtime_error_22(L);
            return;
        }
        // A modulus of no stiffness inside the layer leaves the curve without a slope; at the
        // layer's top (a modulus rising from zero at the rock surface) it is a zero curve.
        if (w.Eir <= 0.0 && !At_Layer_Top(L, w.xv)) {
            if (probe != nullptr) return probe->Stop(i, {w.Eir});
            Input_Error_Unusable("SOIL LAYERS",
                                 "the initial rock modulus Eir of weak-rock layer " +
                                     Format_Integer_Minimal(L),
                                 w.Eir);
            return;
        }
        w.zero = w.pur <= 0.0 || w.Kir <= 0.0;
        if (!w.zero) w.yA = std::pow(w.pur / (2.0 * std::pow(w.yrm, 0.25) * w.Kir), 1.333);

        if (probe != nullptr) {
            if (!probe_point(i, w, *probe)) return;
            continue;
        }
        if (PY_Print_Mode()) {
            list_curve(L, i, w);
            continue;
        }
        if (!PY_Usable_Y_Multiplier(w.ym)) return;
        Nodes.Es_at_Node(i) = node_modulus(w, PY_Relative_Deflection(i, w.ym));
        Apply_Soil_Movement_Load(i);
    }
}

} // namespace tarvo

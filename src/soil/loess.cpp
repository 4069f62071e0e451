// Loess p-y curves: a hyperbolic curve whose ultimate resistance comes from the cone tip
// resistance (reduced near the ground surface) and falls with the number of cycles of loading.
// Reads the layer's cone tip resistance, the number of cycles, the pile width, the multipliers
// and the node arrays; writes Es_at_Node or the listed curve. The node load is not rebuilt for
// soil movement.
#include <algorithm>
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
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;
// Listed deflections as multiples of the reference deflection.
constexpr double kListedRatio[kPoints] = {0.0, 0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                          6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

/// Everything the criterion computes at one index.
struct LoessPoint {
    double z = 0, d = 0, b = 0, pm = 1, ym = 1;
    double qc = 0, pu0 = 0, pu = 0, Ei = 0, yr = 0;
    bool adjusted = false; // qc reduced near the ground surface

    /// p(y) / y, and Ei at zero deflection.
    double secant(double y) const {
        const double r = y / yr;
        return Ei / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
    }
};

void report_too_many_cycles(int32_t i_Layer, double Nc) {
    Write_Lines(ReportFile,
                {"", "", "**** Input Data Error No. 70 ****", "",
                 "Problem: Soil layer " + Format_Integer_Minimal(i_Layer) +
                     " is a loess and the input value for the number of cycles of loading = " +
                     Format_Fixed(Nc, 12, 1, decimal_symbol()),
                 "This value is greater than 10. The soil model for loess is valid only for 1 to "
                 "10 cycles of loading. ",
                 "Solution: Revise the input data so that the number of cycles of loading is in "
                 "the range of 1 to 10.",
                 ""});
    Set_Error_Code("INP00170", 170);
}

void write_block(int32_t i_Layer, const LoessPoint& s) {
    const bool si = Options.IUNITS == IUNITS_SI;
    const auto& U = UnitLabels;
    const std::string stress(trim_right(U.UnitLabel_Stress));
    Write_Lines(ReportFile, {"", "", "p-y Curve for Loess", ""});
    Write_PY_Depth_Lines(i_Layer, s.z, 10);
    if (si)
        Write_PY_Value("Pile diameter", 1000.0 * s.b, 3, trim_right(U.UnitLabel_Diameter));
    else
        Write_PY_Value("Pile diameter", s.b, 3, trim_right(U.UnitLabel_Deflection));
    Write_PY_Value(s.adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", s.qc, 3,
                   stress);
    Write_PY_Value("Initial Modulus, Ei", s.Ei, 3, stress);
    Write_PY_Value("p_u0", s.pu0, 3, stress);
    Write_PY_Value("p_u", s.pu, 3, trim_right(U.UnitLabel_LineLoad));
    Write_PY_Value("Number of Cycles of Loading", std::trunc(Options.rd_Number_of_Cycles), 0,
                   "cycles");
    Write_PY_Value("p-multiplier", s.pm, 5);
    Write_PY_Value("y-multiplier", s.ym, 5);
}

/// The secant modulus index i gives its node at the relative deflection y.
double node_modulus(const LoessPoint& s, double y) {
    return (s.pm / s.ym) * s.secant(y);
}

/// What index i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(int32_t i, const LoessPoint& s, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pm, s.ym)) return false;
    if (!probe.Finite(i, {s.qc, s.pu0, s.pu, s.Ei})) return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(s.ym, &probe) || !probe.Finite(i, {(s.pm / s.ym) * s.Ei}))
            return false;
        // The secant falls from Ei at no deflection on: none is larger than the probe's.
        return probe.Modulus(i, node_modulus(s, PY_Relative_Deflection(i, s.ym)));
    }
    for (int32_t j = 1; j <= kPoints; ++j) {
        const double y = s.yr * kListedRatio[j - 1];
        if (!probe.Finite(i, {y * s.ym, s.secant(y) * y * s.pm})) return false;
    }
    return true;
}

} // namespace

void Compute_PY_Loess(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    if (PYState.i_Last_Node < PYState.i_First_Node) return;
    const double Nc = Options.rd_Number_of_Cycles;
    if (std::fabs(Nc) > 10.1) {
        if (probe != nullptr) return probe->Stop();
        report_too_many_cycles(i_Layer, Nc);
        return;
    }
    const auto& SP = SoilProfile;
    const int32_t top = 2 * i_Layer - 1, bottom = 2 * i_Layer;
    // The relation holds from 1 cycle on: a smaller count (a static run leaves 0) is one cycle,
    // so the resistance is never zero, infinite or negative.
    const double cycle_factor = 1.0 + 0.24 * std::log(std::max(std::fabs(Nc), 1.0));
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        LoessPoint s;
        s.z = PY_Vertical_Depth(i);
        s.d = PY_Depth_Along_Pile(i);
        Get_Pile_Properties_At_Depth(s.d);
        if (error_set()) return;
        s.b = Nodes.rd_Pile_Width;
        s.pm = fn_pMult_at_Depth_X(s.z);
        if (error_set()) return;
        s.ym = fn_yMult_at_Depth_X(s.z);
        if (error_set()) return;

        const double thickness = SP.XSoilPoint(bottom) - SP.XSoilPoint(top);
        s.qc = SP.ConeTipQc(top);
        if (thickness != 0.0)
            s.qc += (s.z - SP.XSoilPoint(top)) * (SP.ConeTipQc(bottom) - s.qc) / thickness;
        s.adjusted = s.d < 2.0 * s.b;
        if (s.adjusted) s.qc *= 0.5 + s.d / (2.0 * s.b);
        s.pu0 = 0.409 * s.qc;
        s.pu = s.b * s.pu0 / cycle_factor;
        s.yr = Options.IUNITS == IUNITS_USCS ? 0.117 : 0.0029718;
        s.Ei = s.pu / s.yr;

        if (probe != nullptr) {
            if (!probe_point(i, s, *probe)) return;
            continue;
        }
        if (PY_Print_Mode()) {
            write_block(i_Layer, s);
            Write_PY_Table_Heading(Options.IUNITS);
            Write_PY_Line7(i, kPoints, kLine7_Name_Loess, /*two_way=*/false);
            for (int32_t j = 1; j <= kPoints; ++j) {
                const double y = s.yr * kListedRatio[j - 1];
                Write_PY_Point(j, y * s.ym, s.secant(y) * y * s.pm, kLine8_Name_Loess);
            }
            continue;
        }
        if (!PY_Usable_Y_Multiplier(s.ym)) return;
        Nodes.Es_at_Node(i) = node_modulus(s, PY_Relative_Deflection(i, s.ym));
    }
}

} // namespace tarvo

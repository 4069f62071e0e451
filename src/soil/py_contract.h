// What all p-y routines share: the group-action p- and y-multipliers, the depths of an index
// of the range (node or requested output depth) with the equivalent depth of the
// sloping-ground family, the lines and plot records of a listed curve, the soil-movement load,
// and the driver that lists the p-y curves at the requested depths.
// Reads the node arrays, PYState, the soil profile, the group-action table, the options, the
// batter and slope angles and the requested output depths; writes the report and plot lines
// of the listing and, in analysis mode, Load_at_Node with soil movement.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/depth_memo.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "soil/py_probe.h"

namespace tarvo {

/// p-multiplier at vertical depth rd_X below the pile head (1 without group action).
double fn_pMult_at_Depth_X(double rd_X);

/// y-multiplier at vertical depth rd_X below the pile head (1 without group action).
double fn_yMult_at_Depth_X(double rd_X);

/// Heading of a listed curve table for unit system iunits (nothing but the rule for others).
void Write_PY_Table_Heading(int32_t iunits);

/// One row of a listed curve table.
void Write_PY_Table_Row(double y, double p);

/// Puts the requested p-y output depths 1..Num_PY_Output_Depths (at most kMaxPYOutputRequests)
/// on nodes 1..count, as vertical depths and depths along the pile, assigns them to the layers
/// and sets the movement directions of a listing (two on sloping ground). Returns 0, or the
/// first request above the ground surface, where it stops with nothing assigned.
int32_t Place_PY_Output_Depths();

/// Lists the p-y curves at the requested output depths (once per run, print mode).
void Compute_PY_Output_Curves();

// ---- Helpers of the p-y routines ----

/// True in print mode (curves listed at the requested depths).
inline bool PY_Print_Mode() {
    return Options.i_PrintPYCurves != 0;
}

/// Depth along the pile and vertical depth below the pile head of index i of the range.
inline double PY_Depth_Along_Pile(int32_t i) {
    return Nodes.Depth_at_Node(i);
}
inline double PY_Vertical_Depth(int32_t i) {
    return PY_Print_Mode() ? PYState.XPYOutputDepth(i) : Nodes.Vert_Depth_at_Node(i);
}

/// Equivalent depth below the ground surface of the sloping-ground family at vertical depth
/// xv in layer i_Layer; above_head_tolerance is the bound on the bottoms of layers 1 and 2
/// below which a layer lies wholly above the pile head.
double PY_Equivalent_Depth(int32_t i_Layer, double xv, double above_head_tolerance);

/// tan(t), cos(t) and cos(t + 0.7853981633974483) of the angle t, computed once for each new
/// angle (the criteria ask for them at every node, always of the run's effective slope).
const SlopeTrigMemo& PY_Slope_Trig(double t);

/// The loading direction of index i in this pass: the sign decides the sloping-ground factor.
double PY_Direction_Value(int32_t i);

/// A labelled value: label, "= " at column 56, value in `width` columns with `decimals`
/// decimals, then a blank and the unit (nothing when the unit is empty).
void Write_PY_Value(std::string_view label, double value, int decimals, std::string_view unit = {},
                    int width = 12);
void Write_PY_Integer(std::string_view label, int32_t value, int width);

/// The opening lines of a block: layer number (in `layer_width` columns; no such line when
/// `layer_width` is 0), depth of the layer top, depth of the curve below the pile head and
/// below the ground surface.
void Write_PY_Depth_Lines(int32_t i_Layer, double xv, int layer_width);

/// The sloping-ground lines: equivalent depth, the three angles and, with two passes, the
/// direction of movement.
void Write_PY_Slope_Lines(double z);

/// A depth line of a block: the depth in ft (US customary) or m (SI), 3 decimals.
void Write_PY_Depth_Value(std::string_view label, double depth);

/// The three angle lines (degrees) and, with two passes, the direction of movement.
void Write_PY_Angle_Lines();

/// Plot record Line 7 of output depth i with n points, for the curve named `name` (one of the
/// plot catalogue's kLine7_Name texts). With two passes and `two_way`, the "(+)" or "(-)"
/// record of the pass, numbered 2(i - 1) + pass; otherwise the one-pass record numbered i,
/// whose label is quoted whole as us_label / si_label where a criterion has its own wording
/// (the catalogue's kLine7_ label texts), else the common pattern of `name`.
void Write_PY_Line7(int32_t i, int32_t n, std::string_view name, bool two_way,
                    std::string_view us_label = {}, std::string_view si_label = {});

/// Table row and plot record Line 8 of point k of a listed curve, for the curve named `name`
/// (one of the plot catalogue's kLine8_Name texts).
void Write_PY_Point(int32_t k, double y, double p, std::string_view name);

/// False, with Input Data Error 93, for a y-multiplier of zero: the secant modulus of the
/// linear criteria divides by it and would be infinite. With a probe, the probe stopped instead.
bool PY_Usable_Y_Multiplier(double ym, PYProbe* probe = nullptr);

/// The deflection of node i relative to the soil (its deflection less the soil movement) over
/// the y-multiplier ym: where an analysis-mode routine takes the node's secant modulus.
inline double PY_Relative_Deflection(int32_t i, double ym) {
    return std::fabs(Nodes.Deflection_at_Node(i) - Nodes.SoilMovement_at_Node(i)) / ym;
}

/// Hands the probe the secant moduli `modulus(y)` that node i would be given, as the run
/// computes them, at the relative deflection y of the probe (none, where a case without soil
/// movement starts; either way on sloping ground) and, when it
/// is a number above 0, at `secant_start`, the deflection where the curve's secant branch
/// begins: the deflections of a pile fall to nothing along its length, so the nodes of every
/// case pass it, and a curve that bends down has its largest secant there. False when one of
/// them is not a finite number (PYProbe::Modulus).
template <class SecantModulus>
bool PY_Probe_Moduli(PYProbe& probe, int32_t i, double y, double secant_start,
                     SecantModulus modulus) {
    if (!probe.Modulus(i, modulus(y))) return false;
    return !(std::isfinite(secant_start) && secant_start > 0.0) ||
           probe.Modulus(i, modulus(secant_start));
}

/// With soil movement: the node load through the new secant spring, plus the distributed load
/// the case set at the node (Dist_Load_at_Node).
void Apply_Soil_Movement_Load(int32_t i);

} // namespace tarvo

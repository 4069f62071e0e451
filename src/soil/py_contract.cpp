// The p-y routine contract, group-action multipliers and the listing of p-y curves at the
// requested depths (see py_contract.h).
#include "soil/py_contract.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/batter_slope.h"
#include "common/constants.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "common/written_depth.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_pass.h"
#include "soil/soil_properties.h"

namespace tarvo {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;

// Looks up a group-action multiplier by depth, straight-line between table rows. With rows (10,
// 0.5) and (20, 0.7), x = 15 gives 0.5 + 0.2 * 5 / 10 = 0.6.
double multiplier_at(double x, const Array1<double, kMaxPYModifierPoints>& V) {
    const auto& T = PYModifierTable;
    const int32_t n = T.Num_PYModifier_Points;
    // One row gives nothing to interpolate between, and a count above kMaxPYModifierPoints would
    // index past the arrays; both fall back to the neutral 1.
    if (!Options.b_UsePYModifiers || n < 2 || n > kMaxPYModifierPoints) return 1.0;
    const auto& X = T.XPYModifier;
    // A depth on a row as written takes the row's own value (on the first row its multiplier,
    // not 1); the rules below then compare exactly (common/written_depth.h).
    x = Onto_Written_Depth(x, 1, n, [&](int32_t r) { return X(r); });
    // The end values are not carried beyond the table: a depth outside its rows has no group
    // effect.
    if (x < X(1) || x > X(n)) return 1.0;
    int32_t r = n;
    // Starting at row 2 keeps r - 1 a valid row. The first row not above x is taken, so of two
    // rows at one depth r is the upper.
    for (int32_t k = 2; k <= n; ++k)
        if (x <= X(k)) {
            r = k;
            break;
        }
    // At the table's end the value belongs to the first row found there: if the last two rows
    // share a depth, the upper one's value is used.
    if (x == X(n)) return V(r);
    // Two inner rows at one depth form a step, and the depth itself takes the lower side. With
    // depths 0, 10, 10, 20, x = 10 finds r = 2 and returns V(3).
    if (x == X(r)) return (r < n && X(r + 1) == X(r)) ? V(r + 1) : V(r);
    // The divisor cannot be zero here: x is at or below row r - 1 and strictly above row r, so the
    // two depths differ.
    return V(r - 1) + (V(r) - V(r - 1)) * (x - X(r - 1)) / (X(r) - X(r - 1));
}

/// A multiplier through the memo; without group action it is 1 at once, nothing to keep.
double memoised_multiplier(SoilMemoValue q, double x,
                           const Array1<double, kMaxPYModifierPoints>& V) {
    if (!Options.b_UsePYModifiers) return 1.0;
    double v = 0.0;
    if (Soil_Memo_Find(q, x, v)) return v;
    v = multiplier_at(x, V);
    // The memo is keyed by q and x, so p- and y-multipliers at one depth stay apart. The table is
    // not part of the key, so kept values hold only while the table is unchanged.
    Soil_Memo_Keep(q, x, v);
    return v;
}

bool is_si() {
    return Options.IUNITS == IUNITS_SI;
}

/// A depth of a listing line: feet in US customary runs, metres in SI runs.
double listed_depth(double d) {
    // Depths are held in inches in US customary runs, so 120 is listed as 10 ft.
    return is_si() ? d : d / 12.0;
}
std::string_view depth_word() {
    return is_si() ? "m" : "ft";
}

/// One value of a table row: 12 columns, the form chosen by magnitude.
std::string table_value(double v) {
    const char dec = decimal_symbol();
    if (std::isnan(v)) return "Not-a-Number";
    // Round-off near zero is listed as a plain zero, which also drops the sign of a negative zero.
    if (std::fabs(v) < 1e-12) v = 0.0;
    const double a = std::fabs(v);
    if (v == 0.0 || a < 1e-25) return " " + Format_Fixed(0.0, 11, 5, dec);
    if (a > 99999999.99) return Format_Exponent(v, 12, 5, dec);
    // From here the leading blank and an 11-wide field make up the 12 columns. 99999.99999 just
    // fills the field with five decimals, so larger values drop their decimals.
    if (a > 99999.99999) return " " + Format_Fixed(v, 11, 0, dec);
    if (a > 0.001) return " " + Format_Fixed(v, 11, 5, dec);
    // Small values get eight decimals to keep significant digits: 0.00012345 would show as 0.00012
    // with five.
    if (a >= 1e-5) return " " + Format_Fixed(v, 11, 8, dec);
    return Format_Exponent(v, 12, 5, dec);
}

/// Restore the nodes of the pile after the listing borrowed the node arrays.
void restore_pile_nodes() {
    const int32_t increments = Options.Num_Pile_Increments;
    if (increments < 1 || increments + 1 > kMaxNodes) return; // the reader rejects these
    // Placement comes first because the two assignments take Nodes.Num_Nodes and work on the nodes
    // it has just placed.
    Place_Nodes_Along_Pile(increments);
    Assign_Nodes_To_Layers(Nodes.Num_Nodes);
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
}

void report_error_23(int32_t j, double d) {
    const std::string unit = is_si() ? " m" : " in";
    Write_Message_Both(
        {"**** Input Data Error No. 23 (This error is non-fatal) ****", "",
         "p-y curves cannot be generated at depth number " + Format_Integer_Minimal(j),
         "The specified depth for the generated p-y curve is " + Format_Fixed_Trimmed(d, 3) + unit,
         "This depth is above the ground surface for this soil profile.", "",
         "The elevation of the ground surface is " +
             Format_Fixed_Trimmed(SoilProfile.rd_Ground_Depth, 3) + unit +
             " below the top of the pile.",
         ""},
        /*report_first=*/true);
    // The code is set although the message calls the error non-fatal, so whoever tests
    // Run.i_Error_Code after the listing sees 123.
    Run.i_Error_Code = 123;
    Plot_Line_7_Above_Ground(d);
}

} // namespace

double fn_pMult_at_Depth_X(double rd_X) {
    return memoised_multiplier(SoilMemoValue::PMult, rd_X, PYModifierTable.PMultiplier);
}
double fn_yMult_at_Depth_X(double rd_X) {
    return memoised_multiplier(SoilMemoValue::YMult, rd_X, PYModifierTable.YMultiplier);
}

void Write_PY_Table_Heading(int32_t iunits) {
    if (iunits == IUNITS_USCS)
        Write_Lines(ReportFile, {"", "   y, inches         p, lbs/in   "});
    else if (iunits == IUNITS_SI)
        Write_Lines(ReportFile, {"", "   y, meters          p, kN/m    "});
    ReportFile.line("---------------   ---------------");
}

void Write_PY_Table_Row(double y, double p) {
    ReportFile.line("  " + table_value(y) + "      " + table_value(p));
}

// Depth for the p-y formulas. In layer 1 it is measured from the ground surface; in a deeper layer
// it is the layer's equivalent top plus the distance into the layer. With xv = 30, top 20 and
// equivalent top 12, z = 22. PYState.Num_Rock_Layers must already be set for i_Layer.
double PY_Equivalent_Depth(int32_t i_Layer, double xv, double above_head_tolerance) {
    const auto& SP = SoilProfile;
    double z = xv - SP.rd_Ground_Depth;
    if (i_Layer != 1) {
        // With the rock flag set, the equivalent top is not used and z stays the plain depth below
        // ground.
        if (PYState.Num_Rock_Layers == 0)
            z = xv + SP.XLayerTopEquiv(i_Layer) - SP.XLayerTop(i_Layer);
        // This test comes last and overrides both results above: when layer 1 or 2 ends above the
        // tolerance, depth counts from the top of layer 1. Reading layer 2 is valid because
        // i_Layer is not 1.
        if (SP.XLayerBottom(1) < above_head_tolerance || SP.XLayerBottom(2) < above_head_tolerance)
            z = xv - SP.XLayerTop(1);
    }
    return z;
}

// Keeps the trigonometry of the last angle, in radians. The reference is to one shared entry, so a
// call with another angle overwrites what an earlier caller still holds.
const SlopeTrigMemo& PY_Slope_Trig(double t) {
    auto& m = DepthMemos.SlopeTrig;
    uint64_t key;
    // Comparing the bits asks for exactly the same angle; 0.0 and -0.0 count as different and
    // simply cause a recomputation.
    std::memcpy(&key, &t, sizeof key);
    if (!m.valid || m.key != key) {
        m.tan_t = std::tan(t);
        m.cos_t = std::cos(t);
        m.cos_t_quarter = std::cos(t + 0.7853981633974483);
        m.key = key;
        m.valid = true;
    }
    return m;
}

// Its sign tells the direction of movement. While curves are listed there is no solved deflection
// to read, so the current pass supplies 1 or -1, or 0 when there is one direction.
double PY_Direction_Value(int32_t i) {
    if (PY_Print_Mode()) {
        if (PYState.Num_Movement_Directions < 2) return 0.0;
        return PYState.i_Movement_Direction == 1 ? 1.0 : -1.0;
    }
    // Under this option the direction is that of the pile relative to the soil: deflection 0.2
    // with soil movement 0.5 gives -0.3, the opposite sign to the deflection alone.
    if (Options.b_UseOpppositeDirectionLoadforBatterandSoilMovement)
        return Nodes.Deflection_at_Node(i) - Nodes.SoilMovement_at_Node(i);
    return Nodes.Deflection_at_Node(i);
}

void Write_PY_Value(std::string_view label, double value, int decimals, std::string_view unit,
                    int width) {
    Write_Label(label);
    ReportFile.write(Format_Fixed(value, width, decimals, decimal_symbol()));
    if (unit.empty())
        ReportFile.line();
    else
        ReportFile.line(" " + std::string(unit));
}

void Write_PY_Integer(std::string_view label, int32_t value, int width) {
    Write_Label(label);
    ReportFile.line(Format_Integer(value, width));
}

void Write_PY_Depth_Lines(int32_t i_Layer, double xv, int layer_width) {
    // A width of 0 leaves out the layer number line.
    if (layer_width > 0) Write_PY_Integer("Soil Layer Number", i_Layer, layer_width);
    Write_PY_Value("Depth of top of Layer " + Format_Integer_Minimal(i_Layer) + " below pile head",
                   listed_depth(SoilProfile.XLayerTop(i_Layer)), 3, depth_word());
    Write_PY_Value("Depth of p-y curve below pile head", listed_depth(xv), 3, depth_word());
    Write_PY_Value("Depth of p-y curve below ground surface",
                   listed_depth(xv - SoilProfile.rd_Ground_Depth), 3, depth_word());
}

void Write_PY_Depth_Value(std::string_view label, double depth) {
    Write_PY_Value(label, listed_depth(depth), 3, depth_word());
}

void Write_PY_Slope_Lines(double z) {
    Write_PY_Depth_Value("Equiv. depth of p-y curve below ground surface", z);
    Write_PY_Angle_Lines();
}

void Write_PY_Angle_Lines() {
    Write_PY_Value("Ground slope angle", BatterSlope.GroundSlopeAngle * kDegreesPerRadian, 3,
                   "degrees");
    Write_PY_Value("Pile batter angle", BatterSlope.PileBatterAngle * kDegreesPerRadian, 3,
                   "degrees");
    Write_PY_Value("Effective slope angle", BatterSlope.EffectiveSlopeAngle * kDegreesPerRadian, 3,
                   "degrees");
    // The direction is listed only when the curve is computed once per direction; otherwise there
    // is nothing to tell apart.
    if (PYState.Num_Movement_Directions == 2) {
        ReportFile.write("Direction of movement");
        ReportFile.tab_to(kLabelValueColumn);
        ReportFile.line(PYState.i_Movement_Direction == 1 ? "=     Positive" : "=     Negative");
    }
}

void Write_PY_Line7(int32_t i, int32_t n, std::string_view name, bool two_way,
                    std::string_view us_label, std::string_view si_label) {
    // Here i is the number of an output request, not of a pile node, since the node arrays hold
    // the requested depths during the listing.
    const double depth = PYOutput.PYOutputRequest(i).rd_PYOutput_Depth;
    if (two_way && PYState.Num_Movement_Directions == 2) {
        const int32_t pass = PYState.i_Movement_Direction;
        // The two passes of a depth get neighbouring curve numbers: depth 3 gives 5 for the
        // positive pass and 6 for the negative.
        Plot_Line_7_Signed(name, pass, depth, n, 2 * (i - 1) + pass);
    } else if (!us_label.empty()) {
        Plot_Line_7_Whole(us_label, si_label, depth, n, i);
    } else {
        Plot_Line_7(name, depth, n, i);
    }
}

void Write_PY_Point(int32_t k, double y, double p, std::string_view name) {
    Write_PY_Table_Row(y, p);
    Plot_Line_8(name, k, y, p);
}

// Routines divide by the y-multiplier, so an exact zero must be caught before the division. With a
// probe the refusal just stops the probe; without one it is reported as an input error.
bool PY_Usable_Y_Multiplier(double ym, PYProbe* probe) {
    if (ym != 0.0) return true;
    if (probe != nullptr) {
        probe->Stop();
        return false;
    }
    Input_Error_Unusable("GROUP EFFECT FACTORS", "the y-multiplier", ym);
    return false;
}

void Apply_Soil_Movement_Load(int32_t i) {
    if (!Options.b_UseSoilMovement_ONE && !Options.b_UseSoilMovement_ALL) return;
    // The distributed load beside it is the one the case set at the node: its profile's load,
    // or in an LRFD combination the factored load (no profile of LOADING acts there).
    Nodes.Load_at_Node(i) =
        Nodes.SoilMovement_at_Node(i) * Nodes.Es_at_Node(i) + Nodes.Dist_Load_at_Node(i);
}

// Loads the requested depths into the node arrays. Returns 0, or the number of the first request
// above the ground surface; requests before it have already overwritten nodes, so the caller must
// restore them in either case.
int32_t Place_PY_Output_Depths() {
    const int32_t count = PYOutput.Num_PY_Output_Depths;
    PYState.i_Movement_Direction = 0;
    PYState.Num_Movement_Directions = std::fabs(BatterSlope.EffectiveSlopeAngle) > 1e-14 ? 2 : 1;
    for (int32_t j = 1; j <= count; ++j) {
        const double d = PYOutput.PYOutputRequest(j).rd_PYOutput_Depth;
        if (d < SoilProfile.rd_Ground_Depth) return j;
        Nodes.Vert_Depth_at_Node(j) = d;
        // Requests are vertical depths, while Depth_at_Node runs along the pile: with a batter
        // cosine of 0.8, a depth of 100 lies at 125.
        Nodes.Depth_at_Node(j) = d / std::cos(BatterSlope.PileBatterAngle);
        PYState.XPYOutputDepth(j) = d;
    }
    Assign_PY_Output_Depths_To_Layers(count);
    return 0;
}

void Compute_PY_Output_Curves() {
    auto& SP = SoilProfile;
    const int32_t count = PYOutput.Num_PY_Output_Depths;
    Write_Lines(RuntimeFile, {"", "Computing p-y curves for output at user-specified depths."});
    Write_Report_Heading("p-y Curves Reported for Specified Depths");

    if (count < 1 || count > kMaxPYOutputRequests) {
        restore_pile_nodes();
        return;
    }
    // Any depth above ground cancels the whole listing, so no curve is written for the valid
    // depths either.
    if (const int32_t above = Place_PY_Output_Depths(); above != 0) {
        report_error_23(above, PYOutput.PYOutputRequest(above).rd_PYOutput_Depth);
        restore_pile_nodes();
        return;
    }

    // The curves that follow: per depth one for each pass of its layer's routine, none in a
    // layer whose code has no routine (frozen soil), on level ground as on a slope.
    int32_t curves = 0;
    for (int32_t L = 1; L <= Layer_Count(); ++L) {
        // A top node of 0 marks a layer that holds none of the requested depths.
        if (SP.i_TopNodeInLayer(L) == 0) continue;
        const int32_t depths = SP.i_BottomNodeInLayer(L) - SP.i_TopNodeInLayer(L) + 1;
        const int32_t per_depth = PY_Curves_Per_Depth(SP.i_SoilTypeInLayer(L));
        // The smaller number governs: three depths in a layer whose routine can give two curves
        // make 6 on a slope but 3 on level ground, and 0 where the routine gives none.
        curves += depths * std::min(per_depth, PYState.Num_Movement_Directions);
    }
    // The total goes out ahead of the curves, so it has to match what the routines below will
    // write.
    Plot_Line_6(curves);

    for (int32_t L = 1; L <= Layer_Count(); ++L) {
        // Must be set before the routine runs, because PY_Equivalent_Depth chooses its depth rule
        // from this flag.
        PYState.Num_Rock_Layers = SP.b_LayerBelowRock(L) ? 1 : 0;
        if (SP.i_TopNodeInLayer(L) != 0) {
            PYState.i_First_Node = SP.i_TopNodeInLayer(L);
            PYState.i_Last_Node = SP.i_BottomNodeInLayer(L);
            Call_PY_Routine(L);
            if (error_set()) return;
        }
        Write_Lines(ReportFile, {"", "", ""});
    }
    restore_pile_nodes();
}

} // namespace tarvo

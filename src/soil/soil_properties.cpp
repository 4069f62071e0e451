// Soil property lookups at a depth (see soil_properties.h).
#include "soil/soil_properties.h"

#include <algorithm>
#include <string>

#include "common/depth_memo.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_probe.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

// Looks up soil properties at a depth in the point tables and averages profiles down to a depth,
// remembering answers so that a repeated depth costs little. The public lookups go through
// memoised(), which returns a kept value or computes and keeps one; the cohesion average at or
// above the ground surface bypasses it. Depth_Memo_Scope compares the input data with those of the
// last check and then opens the memo, and its end closes it. A lookup that fails sets the run's
// error code, and while a code is set nothing is kept or reused.
auto& SP = SoilProfile;
using PointColumn = Array1<double, kMaxPropertyPoints>;

// Names the column being read, because the columns differ in what a depth below the table gives
// and, for E50, in which value is taken at the deepest point.
enum class Beyond { Phi, E50, J };

/// Value of a property column at a depth: linear between the points of a layer; at a layer
/// interface the mean of the two sides, or the side that has a value, or at the pile tip the
/// layer above.
double point_table_value(const PointColumn& V, double rd_X, Beyond beyond) {
    const int32_t n = SP.Num_Soil_Points;
    // A k of 0 means the depth lies below the table. The interface test further down compares k
    // with k + 1, so it relies on k being the upper of two points at the same depth.
    const int32_t k = Soil_Point_At_Or_Below(rd_X);
    if (k == 0) {
        switch (beyond) {
        case Beyond::Phi: {
            if (Soil_Lookups_Quiet()) {
                Record_Quiet_Error(104);
                return 0.0;
            }
            const bool si = Options.IUNITS == IUNITS_SI;
            // Any run not in SI is treated as holding depths in inches, so 600 is reported as 50
            // feet.
            const std::string depth = Format_Fixed_Trimmed(si ? rd_X : rd_X / 12.0, 3);
            const std::string unit = si ? " meters" : " feet";
            for (int pass = 0; pass < 2; ++pass) {
                OutputFile& f = pass == 0 ? ReportFile : RuntimeFile;
                Write_Lines(f, {"", "**** Input Data Error No. 4 ****", "",
                                "An error was detected that is related to an incompatibility",
                                "between the input data defining the embedment of the pile and",
                                "the maximum depth of the soil shear strength data.", "",
                                "Problem:  The value for a pile station depth is " + depth + unit +
                                    (pass == 0 ? "." : ""),
                                "This depth is below the deepest extent of the input data for",
                                "soil friction angle versus depth.", "",
                                "Solution:  Please revise the input data by either extending ",
                                "the maximum depth for soil friction angle or shorten the ",
                                "pile to correct this problem.", ""});
            }
            Set_Error_Code("INP00004", 104);
            return 0.0;
        }
        case Beyond::E50:
            return n >= 1 ? V(n) : 0.0; // callers never ask below the profile
        case Beyond::J:
            return 0.0;
        }
    }
    // This comes before the interface rule, so nothing is averaged at the bottom of the table.
    // V(n) and V(k) can differ only when several points share the deepest depth; E50 then takes
    // the last of them.
    if (rd_X == SP.XSoilPoint(n)) return beyond == Beyond::E50 ? V(n) : V(k);
    if (rd_X == SP.XSoilPoint(k)) {
        if (k < n && SP.XSoilPoint(k + 1) == SP.XSoilPoint(k)) {
            // A pile ending exactly on the interface does not enter the lower layer, so that
            // layer's value is left out of the mean.
            if (rd_X == Sections.rd_PileLength) return V(k);
            // Values of 30 and 34 give 32. A value near zero means the layer has no such property,
            // so 0 and 34 give 34 and not 17; if both are zero the result is zero.
            double v = (V(k) + V(k + 1)) / 2.0;
            if (V(k) < 1e-20) v = V(k + 1);
            if (V(k + 1) < 1e-20) v = V(k);
            return v;
        }
        return V(k);
    }
    const double d = SP.XSoilPoint(k) - SP.XSoilPoint(k - 1);
    if (d == 0.0) return V(k);
    // With values 30 at depth 10 and 34 at depth 20, depth 15 gives 30 + 4 * 5 / 10 = 32.
    return V(k - 1) + (V(k) - V(k - 1)) * (rd_X - SP.XSoilPoint(k - 1)) / d;
}

enum class Average { Gamma, Cu };

void report_error_15(double rd_X) {
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(115);
    const bool si = Options.IUNITS == IUNITS_SI;
    const std::string depth = Format_Fixed_Trimmed(si ? rd_X : rd_X / 12.0, 4);
    Write_Lines(
        RuntimeFile,
        {"", "**** Input Data Error No. 15 ****", "",
         "An error was encountered due to an incompatibility between the data ",
         "defining pile penetration depth and effective unit weights versus depth. ", "",
         "Problem:  The value for a pile nodal depth is " + depth + (si ? " meters. " : " feet."),
         "          This depth is below the deepest extent of the input data for",
         "          effective unit weight versus depth.", "",
         "Solution: Please revise the input data by either extending the maximum",
         "          depth for effective unit weight or shorten the length of pile",
         "          to be within the range of defined soil layers.", ""});
    // The report's wording differs from the runtime file's in the unit and in the sentence after
    // it, so the two blocks cannot share one list.
    Write_Lines(ReportFile,
                {"", "**** Input Data Error No. 15 ****", "",
                 "An error was encountered due to an incompatibility between the data ",
                 "defining pile penetration depth and effective unit weights versus depth. ", "",
                 "Problem:  The value for a pile nodal depth is " + depth + (si ? " m " : " ft"),
                 "          The pile penetration depth is below the deepest extent of the input ",
                 "          data for effective unit weight versus depth.", "",
                 "Solution: Please revise the input data by either extending the maximum",
                 "          depth for effective unit weight or shorten the length of pile",
                 "          to be within the range of defined soil layers.", ""});
    Set_Error_Code("INP00015", 115);
}

void report_error_3(double rd_X) {
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(103);
    const int32_t n = SP.Num_Soil_Points;
    // Both depths are written in the run's own length unit, with no conversion to feet.
    Write_Message_Both(
        {"**** Input Data Error No. 3 ****", "",
         "An error was detected that is related to an incompatibility",
         "between the input data defining the embedment of the pile and",
         "the maximum depth of the soil shear strength data.", "",
         "Problem:  The value for a pile station depth is " + Format_Exponent(rd_X, 12, 4),
         "          This depth is " + Format_Exponent(rd_X - SP.XSoilPoint(n), 12, 4) +
             " below the deepest extent of the ",
         "          input data for soil shear strength versus depth.", "",
         "Solution: Please revise the input data by either extending the maximum",
         "          depth for soil shear strength or shorten the pile to correct",
         "          this problem.", ""},
        /*report_first=*/true);
    Set_Error_Code("INP00003", 103);
}

/// Average of a profile from the ground surface down to rd_X (trapezoids over the points).
double average_to_depth(double rd_X, Average kind) {
    const bool gamma = kind == Average::Gamma;
    const int32_t n = gamma ? SP.Num_UnitWeight_Points : SP.Num_Soil_Points;
    const PointColumn& X = gamma ? SP.XUnitWeight : SP.XSoilPoint;
    const PointColumn& G = gamma ? SP.UnitWeight : SP.CohesionOrQu;
    const double D = rd_X - SP.rd_Ground_Depth;
    if (D < 0.0) return 0.0;
    // The tolerance of a millionth of a node increment lets a pile tip that passes the last point
    // by rounding alone go through without an error.
    if (n >= 1 && rd_X - SP.XSoilPoint(n) >= 1e-6 * Nodes.rd_Increment_Length) {
        if (gamma)
            report_error_15(rd_X);
        else
            report_error_3(rd_X);
        return 0.0;
    }
    // A single point spans no trapezoid.
    if (n < 2) return 0.0;
    // At the surface the sum and D both vanish, so the average is replaced by a value at the
    // surface instead of dividing by almost nothing.
    if (D < 1e-6) {
        if (!gamma) return fn_c(rd_X);
        // Leading points without a unit weight are skipped: 0, 0, 0.07 gives 0.07.
        for (int32_t k = 1; k <= n; ++k)
            if (G(k) > 0.0) return G(k);
        return G(n);
    }
    double sum = 0.0;
    // Take points at 0, 10, 10, 20 with values 100, 100, 50, 50, the ground at 0 and a depth of
    // 15. The first segment adds 1000, the zero-length step at the interface adds nothing, and the
    // cut segment adds 50 * 5 = 250, so the average is 1250 / 15, about 83.3.
    for (int32_t k = 2; k <= n; ++k) {
        const double dx = X(k) - X(k - 1);
        if (X(k) <= rd_X) {
            sum += (G(k - 1) + G(k)) / 2.0 * dx;
            continue;
        }
        // The segment holding the depth is cut there, with the value interpolated at the cut; one
        // thinner than 1e-6 is skipped, as its slope would divide by almost zero.
        if (dx >= 1e-6) {
            const double g = G(k - 1) + (G(k) - G(k - 1)) * (rd_X - X(k - 1)) / dx;
            sum += (G(k - 1) + g) / 2.0 * (rd_X - X(k - 1));
        }
        break;
    }
    return sum / D;
}

/// Everything the memoised soil lookups read, walked in a fixed order.
void check_soil_memo() {
    auto& M = DepthMemos.Soil;
    PrintCheck check(M.print);
    // Any input that a memoised lookup starts to read must be added to this walk, or a change in
    // it would go unnoticed and old answers would be returned.
    check.add(SP.i_Number_of_Layers);
    // The raw count is checked above, while the clamped one keeps the loop inside the arrays
    // whatever the input says.
    const int32_t layers = std::clamp(SP.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t a = 1; a <= layers; ++a) {
        check.add(SP.i_SoilTypeInLayer(a));
        check.add(SP.XLayerTop(a));
        check.add(SP.XLayerBottom(a));
    }
    check.add(SP.Num_Soil_Points);
    check.add(SP.Num_UnitWeight_Points);
    const int32_t points =
        std::clamp(std::max(SP.Num_Soil_Points, SP.Num_UnitWeight_Points), 0, kMaxPropertyPoints);
    for (int32_t k = 1; k <= points; ++k)
        for (const PointColumn* column :
             {&SP.XSoilPoint, &SP.XUnitWeight, &SP.UnitWeight, &SP.CohesionOrQu, &SP.FrictionAngle,
              &SP.Epsilon50, &SP.J_Factor, &SP.QuMassiveRock})
            check.add((*column)(k));
    check.add(SP.rd_Ground_Depth);
    // The pile length decides which side of an interface the tip reads, and the increment sets the
    // tolerance in average_to_depth, so both affect kept answers.
    check.add(Sections.rd_PileLength);
    check.add(Nodes.rd_Increment_Length);
    const auto& T = PYModifierTable;
    // The group-action multipliers are kept in the same memo, so their table belongs to the check
    // as well.
    check.add(Options.b_UsePYModifiers);
    check.add(T.Num_PYModifier_Points);
    const int32_t rows = std::clamp(T.Num_PYModifier_Points, 0, kMaxPYModifierPoints);
    for (int32_t r = 1; r <= rows; ++r) {
        check.add(T.XPYModifier(r));
        check.add(T.PMultiplier(r));
        check.add(T.YMultiplier(r));
    }
    bool overflow = false;
    const bool changed = check.finish(overflow);
    M.arm(changed, overflow);
}

/// Result q at depth x computed and kept (out of line, so that the kept answer of memoised()
/// stays short).
template <class Compute> [[gnu::noinline]] double kept(SoilMemoValue q, double x, Compute compute) {
    // An error recorded in here makes Soil_Memo_Keep store nothing, but the value still goes back
    // to the caller.
    const double v = compute();
    Soil_Memo_Keep(q, x, v);
    return v;
}

/// Result q at depth x, kept in the memo while a scope is open.
template <class Compute> double memoised(SoilMemoValue q, double x, Compute compute) {
    double v = 0.0;
    if (Soil_Memo_Find(q, x, v)) return v;
    return kept(q, x, compute);
}

} // namespace

Depth_Memo_Scope::Depth_Memo_Scope() {
    Check_Pile_Property_Memo();
    check_soil_memo();
}

Depth_Memo_Scope::~Depth_Memo_Scope() {
    Release_Pile_Property_Memo();
    // The kept values stay in place, and the check of the next scope decides whether they still
    // hold. Scopes are not counted: the end of an inner one would close the memo for the outer one
    // too.
    DepthMemos.Soil.armed = false;
}

void Soil_Memo_Keep(SoilMemoValue q, double x, double value) {
    auto& M = DepthMemos.Soil;
    // The 0 returned by a failed lookup must not be handed out later as a real result.
    if (!M.armed || Run.i_Error_Code != 0) return;
    auto& s = M.claim(x);
    s.value[static_cast<uint32_t>(q)] = value;
    // Each result has its own bit, so one depth can hold some results and lack others: AvgCu is
    // number 5 and sets bit value 32. The enum therefore has to stay within 32 entries.
    s.held |= 1u << static_cast<uint32_t>(q);
}

double fn_Phi_at_Depth_X(double rd_X) {
    return memoised(SoilMemoValue::Phi, rd_X,
                    [&] { return point_table_value(SP.FrictionAngle, rd_X, Beyond::Phi); });
}
double fn_E50_at_Depth_X(double rd_X) {
    return memoised(SoilMemoValue::E50, rd_X,
                    [&] { return point_table_value(SP.Epsilon50, rd_X, Beyond::E50); });
}
double fn_J_at_Depth_X(double rd_X) {
    return memoised(SoilMemoValue::J, rd_X,
                    [&] { return point_table_value(SP.J_Factor, rd_X, Beyond::J); });
}
double fn_Avg_Gamma_to_Depth_X(double rd_X) {
    return memoised(SoilMemoValue::AvgGamma, rd_X,
                    [&] { return average_to_depth(rd_X, Average::Gamma); });
}
// The 1e-6 limit has to agree with the one in average_to_depth. If the limit there were larger, an
// answer from fn_c would be kept, and a later hit would skip the call.
double fn_Avg_Cu_to_Depth_X(double rd_X) {
    // At the ground surface the average is fn_c there, whose interface flag must be set anew.
    if (rd_X - SP.rd_Ground_Depth < 1e-6) return average_to_depth(rd_X, Average::Cu);
    return memoised(SoilMemoValue::AvgCu, rd_X,
                    [&] { return average_to_depth(rd_X, Average::Cu); });
}

} // namespace tarvo

// Strength and rock property lookups at a depth (see strength_lookups.h).
#include "soil/strength_lookups.h"

#include <cmath>
#include <string>

#include "common/constants.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "common/written_depth.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "soil/py_probe.h"
#include "soil/soil_properties.h"

namespace tarvo {

// Answers what value a soil or rock property has at a depth, by linear interpolation between the
// soil points, where layer L owns points 2L-1 (top) and 2L (bottom). Cohesion and massive-rock qu
// go through the memo to strength_at_depth, which treats a depth on a layer interface apart: it
// finds the two layers, classes them and combines their values by rule. RQD, k_rm and the intact
// modulus have searches of their own with exact depth comparisons. Strength and RQD failures
// return 0.0 and either write a message and set the error code or, in quiet mode, just record the
// code, so callers must look at the error state and not at the value. The strength lookups also
// leave PYState.b_AtNode set for the depth they were last asked about.
const SandCoefficientTable SandCoefficients = {
    {{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0}},
    {{2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88}},
    {{2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50}},
    {{0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88}},
    {{0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55}},
};

namespace {

// How far below the deepest point a depth may lie and still take its value (deeper is Input Data
// Error 5). Whether a depth is on a layer interface is another question, answered by the rule
// that places the nodes (common/written_depth.h): a node the placement puts inside a layer gets
// that layer's strength, and the interface value exactly when it is on the interface.
constexpr double kDeepestPointTolerance = 1e-6;
auto& SP = SoilProfile;

std::string depth_unit() {
    return std::string(trim_right(UnitLabels.UnitLabel_Deflection));
}

/// True when X lies on an inner point (a layer interface).
bool at_inner_point(double X) {
    // The first and last points are left out: they bound the whole profile and have no layer on
    // their other side, so a depth there is never treated as an interface.
    for (int32_t k = 2; k <= SP.Num_Soil_Points - 1; ++k)
        if (On_Written_Depth(X, SP.XSoilPoint(k))) return true;
    return false;
}

// Cells of the interface rule tables.
enum class Cell { Mean, Upper, Lower, Zero, TwiceUpper, TwiceLower, Error30 };

// fn_c: rows the class of the upper layer, columns the class of the lower one (0 to 5).
constexpr Cell kCohesionRule[6][6] = {
    // lower: 0, 1 cohesive, 2 cohesionless, 3 rock, 4 user curve, 5 elastic subgrade
    {Cell::Error30, Cell::Error30, Cell::Error30, Cell::Error30, Cell::Error30, Cell::Error30},
    {Cell::Error30, Cell::Mean, Cell::Upper, Cell::TwiceUpper, Cell::Upper, Cell::Upper},
    {Cell::Error30, Cell::Lower, Cell::Zero, Cell::Lower, Cell::Error30, Cell::Error30},
    {Cell::Error30, Cell::TwiceLower, Cell::Upper, Cell::Mean, Cell::Upper, Cell::Upper},
    {Cell::Error30, Cell::Lower, Cell::Error30, Cell::Lower, Cell::Error30, Cell::Error30},
    {Cell::Error30, Cell::Lower, Cell::Error30, Cell::Lower, Cell::Error30, Cell::Error30},
};

// Combines the strengths on the two sides of an interface as the table cell says. Mean of 30 and
// 50 gives 40. Zero falls to the default; Error30 would too, but strength_at_depth reports it
// before calling here.
double apply_cell(Cell cell, double upper, double lower) {
    switch (cell) {
    case Cell::Mean:
        return (upper + lower) * 0.5;
    case Cell::Upper:
        return upper;
    case Cell::Lower:
        return lower;
    // In the table the doubled side is the cohesive one next to rock: twice the cohesion is its
    // compressive strength, which can then be averaged with the rock's qu. Cohesion 30 over qu 200
    // gives (60 + 200) / 2 = 130.
    case Cell::TwiceUpper:
        return (2.0 * upper + lower) * 0.5;
    case Cell::TwiceLower:
        return (2.0 * lower + upper) * 0.5;
    default:
        return 0.0;
    }
}

/// The layer pair whose common boundary lies at X; false when no pair has one there.
bool find_interface_pair(double X, int32_t& upper, int32_t& lower) {
    // Pairs are tried from the top down and the first match wins. The bottom of one layer and the
    // top of the next must both lie at X, so layers with a gap or an overlap between them do not
    // count as an interface.
    upper = 1;
    lower = 2;
    while (lower <= SP.i_Number_of_Layers) {
        if (On_Written_Depth(X, SP.XLayerBottom(upper)) && On_Written_Depth(X, SP.XLayerTop(lower)))
            return true;
        ++upper;
        ++lower;
    }
    return false;
}

std::string flag_text(bool b) {
    return b ? "T" : "F";
}

// Reached when X lies on an inner soil point but no pair of layers meets there, that is, when the
// point depths and the layer depths disagree. It reads PYState.b_AtNode, so it must run before
// another lookup changes the flag.
void report_internal_error(double X, bool at_tip, int32_t upper, int32_t lower, bool hb) {
    // Quiet mode records the code and leaves before any output. Each reporter here does the same,
    // with the same number it would hand to Set_Error_Code, so the two numbers must be changed
    // together.
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(999);
    const std::string at_node = flag_text(PYState.b_AtNode);
    Write_Lines(ReportFile,
                {"", "", "Internal error in function C (undrained shear strength)",
                 "The layer interface cannot be located", "Please contact Halvex for support", ""});
    Write_Lines(
        ReportFile,
        {"Elevation             = " + Format_Fixed_Trimmed(X, 6),
         std::string(hb ? "b_XElevAtLayerInterface         = " : "b_AtInterface         = ") +
             at_node,
         std::string(hb ? "b_XElevInPileMiddle            = " : "b_InMiddle            = ") +
             flag_text(!PYState.b_AtNode),
         std::string(hb ? "b_XElevAtPileTip               = " : "b_AtTip               = ") +
             flag_text(at_tip),
         "b_AtNode              = " + at_node,
         "Layer index above     = " + Format_Integer_Minimal(upper),
         "Layer index below     = " + Format_Integer_Minimal(lower),
         "DABS(X-XLayerBottom(KTOP))    = " +
             Format_Fixed_Trimmed(std::fabs(X - SP.XLayerBottom(upper)), 6),
         "DABS(X-XLayerTop(KBOT))    = " +
             Format_Fixed_Trimmed(std::fabs(X - SP.XLayerTop(lower)), 6)});
    Set_Error_Code("RUN00999", 999);
}

// Gives a blank field of the same width for a type code outside the table, so that the error
// report can still be written for a layer whose type is not valid.
std::string code_text(int32_t layer) {
    const int32_t code = SP.i_SoilTypeInLayer(layer);
    if (code < 1 || code > kNumSoilTypeCodes) return pad("", 10);
    return pad(Constants.SoilTypeCode(code), 10);
}

// Takes a layer number worked out from a point index, which may lie outside the layer arrays, and
// gives "0" then instead of reading past them.
std::string layer_type_index(int32_t layer) {
    if (layer < 1 || layer > kMaxLayers) return "0";
    return Format_Integer_Minimal(SP.i_SoilTypeInLayer(layer));
}

// Reports a pair of layer classes for which no interface rule exists. Here i is the point at the
// bottom of the upper layer, so i / 2 is the layer above and i / 2 + 1 the layer below: point 4
// stands for layers 2 and 3.
void report_runtime_error_30(double X, int32_t i, bool at_tip, int32_t upper, int32_t lower,
                             int32_t class_u, int32_t class_l, bool hb) {
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(230);
    OutputFile& f = ReportFile;
    Write_Lines(f, {"", "", " ***** Runtime Error No. 30 *****", ""});
    if (hb) {
        Write_Lines(f, {" Error in fn_HB_qu_at_Depth_X, please report this error and your data "
                        "file by email to technical support.",
                        "", " X value for f(qu) = " + Format_Fixed_Trimmed(X, 4),
                        " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
                        " Soil type above        = " + Format_Integer_Minimal(class_u),
                        " Soil type below        = " + Format_Integer_Minimal(class_l),
                        " cohesionless           = 2", " cohesive               = 1",
                        " JBOT index             = " + Format_Integer_Minimal(i) +
                            " = index number of strength value below depth in question",
                        " At tip condition       = " + flag_text(at_tip) + ", T = true, F = false",
                        " i_SoilLayer_py_Type(JBOT/2)          = " + layer_type_index(i / 2),
                        " i_SoilLayer_py_Type(JBOT/2+1)        = " + layer_type_index(i / 2 + 1)});
    } else {
        const bool si = Options.IUNITS == IUNITS_SI;
        // In non-SI units the depth is held in inches, so it is divided by 12 for the feet shown
        // beside it: 90 inches is listed as 7.50 ft.
        const std::string depth_line =
            si ? "X depth value for f(c) = " + Format_Fixed(X, 6, 2) + " m"
               : "X depth value for f(c) = " + Format_Fixed(X, 6, 2) +
                     " inches = " + Format_Fixed(X / 12.0, 6, 2) + " ft";
        Write_Lines(f, {" Error in fn_c, please report by email to technical support.", "",
                        " " + depth_line,
                        " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input "
                        "p-y curve)",
                        " Soil type above        = " + Format_Integer_Minimal(class_u) + " = " +
                            code_text(upper),
                        " Soil type below        = " + Format_Integer_Minimal(class_l) + " = " +
                            code_text(lower),
                        " cohesionless           = 2", " cohesive               = 1",
                        " JBOT index             = " + Format_Integer_Minimal(i) +
                            " = index number of strength value below depth in question",
                        " At tip condition       = " + flag_text(at_tip) + ", T = true, F = false",
                        " i_SoilLayer_py_Type(JBOT/2)   = " + layer_type_index(i / 2),
                        " i_SoilLayer_py_Type(JBOT/2+1) = " + layer_type_index(i / 2 + 1)});
    }
    Set_Error_Code("RUN00030", 230);
}

void report_error_5_c(double X) {
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(105);
    const std::string u = depth_unit();
    const int32_t n = SP.Num_Soil_Points;
    // With no soil points there is no deepest depth to read, so 0 is shown instead of indexing an
    // empty profile.
    const double deepest = n >= 1 ? SP.XSoilPoint(n) : 0.0;
    Write_Message_Both(
        {"**** Input Data Error No. 5 ****", "",
         "An error was detected that is related to an incompatibility between ",
         "the input data defining pile embedment depth and values of shear ",
         "strength of soil versus depth.", "",
         "Problem:  The value for a pile station depth is " + Format_Fixed_Trimmed(X, 4) + " " + u,
         "          This depth is below the deepest extent of the input curve for ",
         "          shear strength of soil versus depth at " + Format_Fixed_Trimmed(deepest, 4) +
             " " + u,
         "", "Solution: Please revise the input data by either extending the ",
         "          maximum depth for shear strength of soil or shorten the ",
         "          pile to be entirely within the defined soil layers.", ""},
        /*report_first=*/true);
    Set_Error_Code("INP00005", 105);
}

void report_error_5_hb(double X) {
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(105);
    const std::string u = depth_unit();
    const int32_t n = SP.Num_Soil_Points;
    const double deepest = n >= 1 ? SP.XSoilPoint(n) : 0.0;
    const std::string problem =
        "Problem:  The value for a pile station depth is " + Format_Fixed_Trimmed(X, 4) + " " + u;
    const std::string at = "uniaxial compressive strength versus depth at " +
                           Format_Fixed_Trimmed(deepest, 4) + " " + u;
    // The report and the runtime file get the same facts with different wording and line breaks,
    // so a change to this message has to be made in both blocks.
    Write_Lines(ReportFile, {"**** Input Data Error No. 5 ****", "",
                             "An error was detected that is related to an incompatibility between ",
                             "the input data defining pile embedment depth and values of uniaxial ",
                             "compressive strength of rock versus depth.", "", problem,
                             "This depth is below the deepest extent of the input curve for ", at,
                             "", "Solution:  Please revise the input data by either extending the ",
                             "maximum depth for uniaxial compressive strength or shorten the ",
                             "pile to be entirely within the defined soil layers.", ""});
    Write_Lines(RuntimeFile, {"**** Input Data Error No. 5 ****", "",
                              "An error was detected that is related to an incompatibility ",
                              "between the input data defining pile embedment depth and rock ",
                              "uniaxial compressive strength values versus depth.", "", problem,
                              "This depth is below the deepest extent of the input curve for ", at,
                              "", "Solution:  Please revise the input data by either extending ",
                              "the maximum depth for uniaxial compressive strength or shorten the ",
                              "pile to be entirely within the defined soil layers.", ""});
    Set_Error_Code("INP00005", 105);
}

// Reports two neighbouring points with no depth between them, for which the interpolation would
// divide by zero. The two variants differ in layout, and only the cohesion one names the unit of
// the depth.
void report_error_60(double X, bool hb) {
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(160);
    if (hb)
        Write_Message_Both(
            {"**** Input Data Error No. 60 ****", "",
             "An error was found in the strength of soil input data when "
             "interpolating ",
             "to obtain values of cohesion or uniaxial compressive strength.", "",
             "Problem:  The depth increment between the upper and lower soil "
             "depths in a ",
             "layer is zero. The depth of computation is " + Format_Fixed_Trimmed(X, 3), "",
             "Solution:  Examine the program output file to find the depth "
             "in question",
             "and correct the soil layer depth values. ", ""},
            /*report_first=*/true);
    else
        Write_Message_Both({"**** Input Data Error No. 60 ****", "",
                            "An error was found in the strength of soil input data when "
                            "interpolating ",
                            "to obtain values of cohesion or uniaxial compressive strength.", "",
                            "Problem:  The depth increment between the upper and lower soil "
                            "depths in a ",
                            "          layer is zero. The depth of computation is " +
                                Format_Fixed_Trimmed(X, 3) + " " + depth_unit(),
                            "",
                            "Solution: Examine the program output file to find the depth "
                            "in question",
                            "          and correct the soil layer depth values. ", ""},
                           /*report_first=*/true);
    Set_Error_Code("INP00060", 160);
}

/// The shared steps of fn_c and fn_HB_qu_at_Depth_X. `hb` selects the massive-rock variant.
double strength_at_depth(double X, bool hb) {
    const int32_t n = SP.Num_Soil_Points;
    // Set before any return, so the flag describes X even when the lookup then fails;
    // kept_strength reads it straight after the call.
    PYState.b_AtNode = at_inner_point(X);
    // An exact comparison, with no tolerance, unlike the interface test above it.
    const bool at_tip = X == Sections.rd_PileLength;
    const auto& value = hb ? SP.QuMassiveRock : SP.CohesionOrQu;

    // The first point from 2 on at or below the depth: an interface the depth is on counts, one
    // it lies beyond does not (its layer is the one below); the deepest point with its own
    // tolerance.
    int32_t i = 0;
    for (int32_t k = 2; k <= n; ++k)
        if (X <= SP.XSoilPoint(k) || (k < n ? On_Written_Depth(X, SP.XSoilPoint(k))
                                            : X <= SP.XSoilPoint(k) + kDeepestPointTolerance)) {
            // The search stops at the first match, so on an interface i is the bottom of the upper
            // layer and i + 1 the top of the lower one. With points at 0, 10, 10 and 30, a depth
            // of 10 gives i = 2. A depth above the first point also gives i = 2 and is extended
            // along the first pair's line.
            i = k;
            break;
        }
    // One point alone cannot be interpolated, and i stays 0 when the depth is deeper than the last
    // point by more than the tolerance.
    if (n < 2 || i == 0) {
        if (hb)
            report_error_5_hb(X);
        else
            report_error_5_c(X);
        return 0.0;
    }
    // Within the tolerance on either side, the deepest point's own value is used, so a depth
    // slightly past the end is not extrapolated.
    if (std::fabs(X - SP.XSoilPoint(n)) <= kDeepestPointTolerance) return value(n);

    // Away from an interface the value comes from the line between points i - 1 and i. The second
    // condition keeps the code below from reading a point i + 1 beyond the last.
    if (!PYState.b_AtNode || i + 1 > n) {
        const double d = SP.XSoilPoint(i) - SP.XSoilPoint(i - 1);
        if (d <= 0.0) {
            report_error_60(X, hb);
            return 0.0;
        }
        // With values 20 at depth 2 and 40 at depth 6, a depth of 3 gives 20 + 1 * 20 / 4 = 25.
        return value(i - 1) + (X - SP.XSoilPoint(i - 1)) * (value(i) - value(i - 1)) / d;
    }

    int32_t upper = 0, lower = 0;
    if (!find_interface_pair(X, upper, lower)) {
        report_internal_error(X, at_tip, upper, lower, hb);
        return 0.0;
    }
    // The classes are taken from the cohesion array in both variants, each with the value on its
    // own side of the interface, because the class of a "Cem Silt" layer depends on whether that
    // value is positive.
    const int32_t class_u = Soil_Layer_Class(upper, SP.CohesionOrQu(i));
    const int32_t class_l = Soil_Layer_Class(lower, SP.CohesionOrQu(i + 1));
    // A pile that ends on the interface takes the value of the layer above it, and no mixing rule
    // applies. The interface must still have been located first, or the internal error is
    // reported.
    if (at_tip) return value(i);

    if (!hb) {
        // Soil_Layer_Class returns 0 to 5, so both indexes stay inside the 6 by 6 table; a new
        // class needs a new row and column there.
        const Cell cell = kCohesionRule[class_u][class_l];
        if (cell == Cell::Error30) {
            report_runtime_error_30(X, i, at_tip, upper, lower, class_u, class_l, false);
            return 0.0;
        }
        return apply_cell(cell, SP.CohesionOrQu(i), SP.CohesionOrQu(i + 1));
    }

    // Massive rock: a cohesive side contributes its cohesion, every other side its qu.
    const double side_u = class_u == 1 ? SP.CohesionOrQu(i) : SP.QuMassiveRock(i);
    const double side_l = class_l == 1 ? SP.CohesionOrQu(i + 1) : SP.QuMassiveRock(i + 1);
    // Rock above: a cohesive layer below is doubled before averaging, rock below is averaged as it
    // is, and any other classified layer is ignored. Rock of qu 1000 over clay of cohesion 100
    // gives (200 + 1000) / 2 = 600; over sand it gives 1000.
    if (class_u == 3 && class_l != 0) {
        if (class_l == 1) return (2.0 * side_l + side_u) * 0.5;
        if (class_l == 3) return (side_u + side_l) * 0.5;
        return side_u;
    }
    // The mirror case with rock below. Rock on both sides has already returned above, so the upper
    // side here is cohesive and doubled, or else ignored in favour of the rock's qu.
    if (class_l == 3 && class_u != 0 && class_u != 3) {
        if (class_u == 1) return (2.0 * side_u + side_l) * 0.5;
        return side_l;
    }
    // A pair without a rock side (never asked for) or with an unclassified side.
    report_runtime_error_30(X, i, at_tip, upper, lower, class_u, class_l, true);
    return 0.0;
}

} // namespace

// Sorts a layer into the class numbers that index kCohesionRule and steer the massive-rock rule: 1
// cohesive, 2 cohesionless, 3 rock, 4 user curve, 5 elastic subgrade. A layer number or type code
// out of range, or a name not listed, gives 0, which both rules turn into Runtime Error 30.
int32_t Soil_Layer_Class(int32_t i_Layer, double value_at_interface) {
    if (i_Layer < 1 || i_Layer > kMaxLayers) return 0;
    const int32_t code = SP.i_SoilTypeInLayer(i_Layer);
    if (code < 1 || code > kNumSoilTypeCodes) return 0;
    const std::string& text = Constants.SoilTypeCode(code);
    for (const char* name : {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "SoftClyJ"})
        if (equal_n(text, name, 8)) return 1;
    for (const char* name :
         {"Sand    ", "API Sand", "Liq Sand", "KS Loess", "HyLiqSnd", "Piedmont"})
        if (equal_n(text, name, 8)) return 2;
    for (const char* name : {"WeakRock", "Vuggy LS", "MassRock"})
        if (equal_n(text, name, 8)) return 3;
    if (equal_n(text, "User p-y", 8)) return 4;
    if (equal_n(text, "Elast SG", 8)) return 5;
    // This type can be either kind: a positive strength at the interface makes it cohesive, while
    // zero or less makes it cohesionless. The same layer can therefore have a different class at
    // its top and at its bottom.
    if (equal_n(text, "Cem Silt", 8)) return value_at_interface > 0.0 ? 1 : 2;
    return 0;
}

namespace {

/// The strength computed, and kept with the interface flag it set (out of line, so that the
/// kept answer of memoised_strength stays short).
[[gnu::noinline]] double kept_strength(double X, bool hb, SoilMemoValue value_q,
                                       SoilMemoValue flag_q) {
    // Must come before the flag is stored, since this call is what sets PYState.b_AtNode for X.
    const double v = strength_at_depth(X, hb);
    Soil_Memo_Keep(value_q, X, v);
    Soil_Memo_Keep(flag_q, X, PYState.b_AtNode ? 1.0 : 0.0);
    return v;
}

/// A strength lookup through the memo: the value and the interface flag it set are kept
/// together.
double memoised_strength(double X, bool hb) {
    // Cohesion and rock qu have separate entries, so asking for both at the same depth does not
    // return one for the other.
    const SoilMemoValue value_q = hb ? SoilMemoValue::RockQu : SoilMemoValue::Cohesion;
    const SoilMemoValue flag_q = hb ? SoilMemoValue::RockQuFlag : SoilMemoValue::CohesionFlag;
    double v = 0.0, flag = 0.0;
    // Both entries are needed: a value without its flag would leave b_AtNode as some earlier depth
    // set it. If either is missing, the strength is computed again.
    if (Soil_Memo_Find(value_q, X, v) && Soil_Memo_Find(flag_q, X, flag)) {
        // Puts the flag back, so an answer from the memo leaves the same shared state as a
        // computed one.
        PYState.b_AtNode = flag != 0.0;
        return v;
    }
    return kept_strength(X, hb, value_q, flag_q);
}

} // namespace

// Gives the cohesion at a depth, or qu inside a rock layer. A result of 0.0 is not in itself a
// failure: an interface between two cohesionless layers gives it as well.
double fn_c(double rd_X) {
    return memoised_strength(rd_X, false);
}

// Takes the same steps as fn_c but interpolates the massive-rock qu and applies the rock rule at
// interfaces, where a cohesive neighbour contributes its cohesion.
double fn_HB_qu_at_Depth_X(double rd_X) {
    // The massive-rock lookup takes the deepest point when the depth is below every point
    // within the tolerance; deeper still is Input Data Error 5 (handled as in fn_c).
    return memoised_strength(rd_X, true);
}

// Interpolates between the top and bottom points of the given layer instead of searching by depth,
// so the caller must pass the layer that holds rd_X. Run.i_Error_Code is written on every path, 0
// on success and 99 on failure, and no message is issued.
double fn_Intact_Modulus_at_Depth_X(int32_t i_Layer, double rd_X) {
    if (i_Layer < 1 || i_Layer > kMaxLayers) {
        Run.i_Error_Code = 99;
        return 0.0;
    }
    const int32_t t = 2 * i_Layer - 1, b = 2 * i_Layer;
    const double d = SP.XSoilPoint(b) - SP.XSoilPoint(t);
    // Rejects a depth below the layer's bottom and a layer without thickness. A depth above the
    // top is not rejected and is extended along the layer's line.
    if (rd_X > SP.XSoilPoint(b) || d <= 0.0) {
        Run.i_Error_Code = 99;
        return 0.0;
    }
    Run.i_Error_Code = 0;
    return SP.IntactRockModulus(t) +
           (rd_X - SP.XSoilPoint(t)) * (SP.IntactRockModulus(b) - SP.IntactRockModulus(t)) / d;
}

// The search starts at point 2 so that a caller can always use point k - 1 as the upper end. Where
// two layers share a depth it returns the upper layer's bottom point, and 0 means that the depth
// is below the whole profile. With points at 0, 10, 10 and 30, depth 10 gives 2 and depth 12 gives
// 4.
int32_t Soil_Point_At_Or_Below(double rd_X) {
    for (int32_t k = 2; k <= SP.Num_Soil_Points; ++k)
        if (SP.XSoilPoint(k) >= rd_X) return k;
    return 0;
}

// Finds RQD in percent. Depths are compared exactly, so a depth past the last point by any amount
// is Input Data Error 31, without the tolerance the strength lookups allow.
double fn_RQD_at_Depth_X(double rd_X) {
    const int32_t n = SP.Num_Soil_Points;
    const int32_t i = Soil_Point_At_Or_Below(rd_X);
    if (i == 0) {
        if (Soil_Lookups_Quiet()) {
            Record_Quiet_Error(131);
            return 0.0;
        }
        Write_Message_Both(
            {"**** Input Data Error No. 31 ****", "",
             "An error was detected that is related to an incompatibility",
             "between the input data defining the embedment of the pile and",
             "the maximum depth of the soil shear strength data.", "",
             "Problem:  The value for a pile station depth is " + Format_Exponent(rd_X, 12, 4),
             "This depth is below the deepest extent of the input data for", "RQD versus depth.",
             "", "Solution:  Revise the input data by either extending the ",
             "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""},
            /*report_first=*/true);
        Set_Error_Code("INP00031", 131);
        return 0.0;
    }
    double r;
    // Tested first so that the deepest point gives its own value and is never averaged with
    // another point at the same depth.
    if (rd_X == SP.XSoilPoint(n)) {
        r = SP.RQD(n);
    } else if (rd_X == SP.XSoilPoint(i)) {
        if (i < n && SP.XSoilPoint(i + 1) == SP.XSoilPoint(i)) {
            const double a = SP.RQD(i), b = SP.RQD(i + 1);
            // An RQD below 1e-20 counts as not given, and the other layer's value then stands
            // alone; two given values are averaged. 40 over 60 gives 50, and 40 over 0 gives 40.
            r = b < 1e-20 ? a : (a < 1e-20 ? b : (a + b) * 0.5);
        } else {
            r = SP.RQD(i);
        }
    } else {
        const double d = SP.XSoilPoint(i) - SP.XSoilPoint(i - 1);
        // The search leaves rd_X short of point i here, so the value lies on the line from point i
        // - 1. Without depth between the two points, the lower one's value is used and the
        // division is avoided.
        r = d > 0.0
                ? SP.RQD(i - 1) + (rd_X - SP.XSoilPoint(i - 1)) * (SP.RQD(i) - SP.RQD(i - 1)) / d
                : SP.RQD(i);
    }
    // A value that is not a number fails both comparisons and so takes the error path together
    // with those outside 0 to 100.
    if (r >= 0.0 && r <= 100.0) return r;
    if (Soil_Lookups_Quiet()) {
        // Interpolated past the range of numbers, it is the probe's to find, not this message's.
        if (!std::isfinite(r)) return r;
        Record_Quiet_Error(149);
        return 0.0;
    }
    Write_Message_Both({"**** Input Data Error No. 49 ****", "",
                        "Problem:  The interpolated value of RQD used for p-y curves in weak "
                        "rock ",
                        "was found to be invalid because it was either less than zero or more "
                        "than ",
                        "100 percent.", "",
                        "Solution:  Check your input data and revise in the data for RQD.", "",
                        "The interpolated value of RQD = " + Format_Exponent(r, 12, 4) + " %", ""});
    Set_Error_Code("INP00049", 149);
    return 0.0;
}

// Uses the point search just to recognise a depth exactly on a point; in between, the value comes
// from the top and bottom points of i_Layer, whatever interval the search found. Unlike the RQD
// lookup it reports no error: an empty profile or a bad layer number gives 0.0.
double fn_krm_at_Depth_X(double rd_X, int32_t i_Layer) {
    const int32_t n = SP.Num_Soil_Points;
    if (n < 1) return 0.0;
    int32_t i = n < 2 ? 1 : n;
    // Each interval leaves out its upper end and includes its lower end, so a depth shared by two
    // layers is found as the upper layer's bottom, and i + 1 is the lower layer's top.
    for (int32_t k = 2; k <= n; ++k)
        if (SP.XSoilPoint(k - 1) < rd_X && rd_X <= SP.XSoilPoint(k)) {
            i = k;
            break;
        }
    if (rd_X == SP.XSoilPoint(n)) return SP.k_rm(n);
    if (rd_X == SP.XSoilPoint(i)) {
        // At the pile tip the value of the layer above holds. The test for i == n also keeps the
        // next line from reading past the last point.
        if (rd_X == Sections.rd_PileLength || i == n) return SP.k_rm(i);
        // On an interface the lower layer's value is preferred when it is positive, otherwise the
        // upper layer's is used; the two are not averaged. 0.0005 over 0.0001 gives 0.0001, and
        // 0.0005 over 0 gives 0.0005.
        if (SP.XSoilPoint(i + 1) == SP.XSoilPoint(i) && SP.k_rm(i + 1) > 0.0) return SP.k_rm(i + 1);
        return SP.k_rm(i);
    }
    if (i_Layer < 1 || i_Layer > kMaxLayers) return 0.0;
    const int32_t t = 2 * i_Layer - 1, b = 2 * i_Layer;
    const double d = SP.XSoilPoint(b) - SP.XSoilPoint(t);
    // A layer without thickness has no slope to interpolate, so its top value is used.
    if (d <= 0.0) return SP.k_rm(t);
    return SP.k_rm(t) + (rd_X - SP.XSoilPoint(t)) * (SP.k_rm(b) - SP.k_rm(t)) / d;
}

// Interpolates column C at the ratio a / b, with R holding the ten ratios. R must rise strictly,
// since neighbouring entries are subtracted in the divisor. Ratios beyond the last entry are held
// at C(10), while those below the first are extended along the first interval.
double fn_Coefficient_at_Ratio(double a, double b, const CoefficientColumn& C,
                               const CoefficientColumn& R) {
    // A zero denominator (no pile width) puts the ratio beyond the table.
    if (b == 0.0) return C(10);
    const double r = a / b;
    if (r > R(10)) return C(10);
    int32_t k = 10;
    for (int32_t j = 2; j <= 10; ++j)
        if (R(j) > r) {
            // Takes the first entry above r as the upper end. If r equals R(10) none is found, k
            // stays 10 and the formula gives C(10) itself. With the first two rows of
            // SandCoefficients as R and C, r = 2.25 gives k = 6 and 1.48 + 0.25 * (1.23 - 1.48) /
            // 0.5 = 1.355.
            k = j;
            break;
        }
    return C(k - 1) + (r - R(k - 1)) * (C(k) - C(k - 1)) / (R(k) - R(k - 1));
}

} // namespace tarvo

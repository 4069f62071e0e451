// "Soil and Rock Layering Information": one block per layer naming its p-y criterion and its
// input properties at top and bottom, notes on defaults, liquefied-sand depth warnings (warning
// -354), the depth of the profile below the pile tip, and plausibility warnings on effective
// unit weights; then the summary table (wide layout) and a closing empty line.
// Reads SoilProfile, Sections.rd_PileLength, Options, UnitLabels; writes XLayerTop(i + 1) :=
// XLayerBottom(i) for every layer, so later phases see contiguous layers, and (through
// Echo_Rock_Type) Mi_HoekBrown of massive-rock layers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/options.h"
#include "common/pile_sections.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "echo/soil_codes.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

using PointTable = Array1<double, kMaxPropertyPoints>;
// An absolute value up to 1e-10 counts as zero in Note_E and Note_K. An input of 0 or 1e-12 brings
// out the note, 0.005 does not.
constexpr double kDefaultTolerance = 1e-10;
constexpr int32_t kWarningLiquefiedDepth = -354;

// Returns its own string, so callers that reuse the trimmed label keep it in a local and pass it
// on as a view while that local lives.
std::string Unit(const std::string& label) {
    return std::string(trim(label));
}

// A top line and its bottom line: the bottom label has "bottom" for "top".
void Pair(std::string_view top_label, double top, double bottom, std::string_view unit) {
    // The three-space indent is added here, so callers pass the label without it.
    std::string label = "   " + std::string(top_label);
    Echo_Real_Line(label, top, unit);
    // The search runs from the right and the change is made after the top line is out: "Friction
    // angle at top of layer" is printed first, then "Friction angle at bottom of layer". A label
    // without "top" would be printed unchanged for both values.
    const std::size_t at = label.rfind("top");
    if (at != std::string::npos) label.replace(at, 3, "bottom");
    Echo_Real_Line(label, bottom, unit);
}

// Point tables hold two entries per layer, the top at 2i - 1 and the bottom at 2i, so layer 3 uses
// entries 5 and 6.
void Point_Pair(std::string_view top_label, const PointTable& t, int32_t i, std::string_view unit) {
    Pair(top_label, t(2 * i - 1), t(2 * i), unit);
}

// Any unit system other than USCS gets the metric label, including a run that names none.
std::string Blow_Unit() {
    return Options.IUNITS == IUNITS_USCS ? "blows/ft" : "blows/0.3 m";
}

void Cohesion_Lines(int32_t i) {
    Point_Pair("Undrained cohesion at top of layer", SoilProfile.CohesionOrQu, i,
               UnitLabels.UnitLabel_Cohesion);
}
void Epsilon_Lines(int32_t i) {
    Point_Pair("Epsilon-50 at top of layer", SoilProfile.Epsilon50, i, {});
}
// The subgrade arrays hold one entry per layer in separate top and bottom tables, so they are
// indexed by i itself and go to Pair directly, not through Point_Pair.
void Subgrade_Lines(int32_t i) {
    Pair("Subgrade k at top of layer", SoilProfile.SubgradeK_Top(i),
         SoilProfile.SubgradeK_Bottom(i), UnitLabels.UnitLabel_Subgrade);
}
void Friction_Lines(int32_t i) {
    Point_Pair("Friction angle at top of layer", SoilProfile.FrictionAngle, i, "deg.");
}

// Note E: default epsilon-50 (only the top value is tested).
void Note_E(int32_t i, bool empty_after) {
    // A value that is not a number fails this comparison, so it brings out no note.
    if (std::abs(SoilProfile.Epsilon50(2 * i - 1)) <= kDefaultTolerance) {
        ReportFile.line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
        if (empty_after) ReportFile.line();
    }
}

// Note K: default subgrade modulus when both values are zero.
void Note_K(int32_t i) {
    // Both ends must be zero: a top value of 0 with a bottom value of 90 gives no note.
    if (std::abs(SoilProfile.SubgradeK_Top(i)) <= kDefaultTolerance &&
        std::abs(SoilProfile.SubgradeK_Bottom(i)) <= kDefaultTolerance)
        ReportFile.line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// Depth of the layer bottom below the ground surface beyond the limit of the liquefied-sand
// criteria (no test when the run names no unit system).
bool Below_Liquefaction_Limit(int32_t i) {
    // Layer depths are measured from the top of the pile, so the depth of the ground surface is
    // taken off first. With ground at 2 m and a layer bottom at 8 m the depth is 6 m, which is not
    // beyond the limit because the tests are strict.
    const double depth = SoilProfile.XLayerBottom(i) - SoilProfile.rd_Ground_Depth;
    // The limit is the same 6 m in feet: 6 / 0.3048 = 19.685. Change the two together.
    if (Options.IUNITS == IUNITS_USCS) return depth > 19.68503937007874;
    if (Options.IUNITS == IUNITS_SI) return depth > 6.0;
    return false;
}

// For layers with the code "Liq Sand". The caller asks Below_Liquefaction_Limit first, which is
// false without a unit system, so the else branch is reached with SI units. The two texts differ
// only in their line breaks.
void Warning_L1() {
    if (Options.IUNITS == IUNITS_USCS)
        Write_Lines(
            ReportFile,
            {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
             "             for using the p-y criteria for liquefied sand.", "",
             "   Please consult the Tarvo Technical Manual for additional background ",
             "   information regarding limitations on the use of the liquefied sand criteria.",
             ""});
    else
        Write_Lines(ReportFile,
                    {"   Warning : The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Tarvo Technical Manual for additional background ",
                     "   information regarding limitations on the use of the liquefied sand ",
                     "   criteria.", ""});
    Record_Warning(kWarningLiquefiedDepth);
}

// The counterpart of Warning_L1 for the hybrid model, with one wording for both unit systems. It
// records the same warning number, so the number alone does not tell which criterion raised it.
void Warning_L2() {
    Write_Lines(ReportFile,
                {"   Warning: The depth of this layer is deeper than the recommended depth ",
                 "             limit for using the p-y criteria for liquefied sand.", "",
                 "   Please consult the Tarvo Technical Manual for additional background ",
                 "   information regarding limitations on the use of the hybrid liquefied ",
                 "   sand model.", ""});
    Record_Warning(kWarningLiquefiedDepth);
}

// Echoes either the residual strengths or the blow counts, never both, then epsilon-50, the depth
// warning and up to three notes. The notes are tested independently of each other. Blow counts of
// 10 and 12 with residual strengths of 0 and 0 print the blow-count pair and neither of the two
// notes on blow counts.
void Hybrid_Liquefied_Sand(int32_t i) {
    const auto& sp = SoilProfile;
    const int32_t t = 2 * i - 1, b = 2 * i;
    // A residual strength that is not a number counts as given.
    if (sp.ResidualStrength(t) != 0.0 || sp.ResidualStrength(b) != 0.0)
        Point_Pair("Residual Strength at top of layer", sp.ResidualStrength, i,
                   UnitLabels.UnitLabel_Cohesion);
    else
        Point_Pair("SPT (N1)60-cs at top of layer", sp.SPT_N, i, Blow_Unit());
    Epsilon_Lines(i);
    ReportFile.line();
    if (Below_Liquefaction_Limit(i)) Warning_L2();
    if (sp.SPT_N(t) <= 0.0 && sp.SPT_N(b) <= 0.0)
        Write_Lines(ReportFile,
                    {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                     "          so values of residual strength and epsilon-50 will be computed ",
                     "          from the correlations documented in the Tarvo Technical Manual. ",
                     ""});
    // All four values must be positive: a zero at one end of the layer, in either property,
    // suppresses this note.
    if (sp.SPT_N(t) > 0.0 && sp.SPT_N(b) > 0.0 && sp.ResidualStrength(t) > 0.0 &&
        sp.ResidualStrength(b) > 0.0)
        Write_Lines(
            ReportFile,
            {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
             "          shear strength. In this case, the input values for residual shear ",
             "          will be used in lieu of the values of SPT blowcount in computation ",
             "          of the hybrid p-y curves for the liquefied sand. ", ""});
    // The top value alone decides here, as in Note_E.
    if (sp.Epsilon50(t) > 0.0)
        Write_Lines(
            ReportFile,
            {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
             "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
             "          computing the hybrid p-y curves for liquefied sand. ", ""});
}

// Selects the one property pair that belongs to the field test of the layer. The test code is read
// from the top entry, 2i - 1, and applies to both ends of the layer.
void Piedmont_Lines(int32_t i) {
    const auto& sp = SoilProfile;
    const std::string stress = Unit(UnitLabels.UnitLabel_Stress);
    switch (sp.i_FieldTestType(2 * i - 1)) {
    case 1:
        ReportFile.line("   The type of field test is the Standard Penetration Test (SPT)");
        Point_Pair("SPT N60 at top of layer", sp.SPT_N, i, Blow_Unit());
        break;
    case 2:
        ReportFile.line("   The type of field test is the Cone Penetration Test (CPT)");
        Point_Pair("Cone tip resistance at top of layer", sp.ConeTipQc, i, stress);
        break;
    case 3:
        ReportFile.line("   The type of field test is the Dilatometer Test (DMT)");
        Point_Pair("Dilatometer modulus at top of layer", sp.DilatometerModulus, i, stress);
        break;
    case 4:
        ReportFile.line("   The type of field test is the Pressuremeter Test (DMT)");
        Point_Pair("Pressuremeter modulus at top of layer", sp.PressuremeterModulus, i, stress);
        break;
    default:
        // No test gives the p-y modulus of this code: the criterion would have none.
        Input_Error_Type_Code("field test code of Piedmont layer " + Int_Text(i),
                              sp.i_FieldTestType(2 * i - 1));
        break;
    }
}

// The argument is a curve number, not a layer number: layer i owns curves 2i - 1 (top) and 2i
// (bottom), as User_Curves passes them.
void User_Curve_Table(int32_t curve) {
    const auto& sp = SoilProfile;
    ReportFile.line("Point                y                     p     ");
    // Two separate tests, so a run without a unit system gets no units line at all instead of a
    // wrong one.
    if (Options.IUNITS == IUNITS_USCS)
        ReportFile.line(" No.              inches                lb/inch  ");
    if (Options.IUNITS == IUNITS_SI)
        ReportFile.line(" No.              meters                  kN/m   ");
    ReportFile.line("-----          ------------          ------------");
    // The stored count is limited before it drives the loop, so the reads stay within the points a
    // curve can hold. A negative count gives the heading with no rows.
    const int32_t n = std::clamp(sp.Num_UserPY_Points(curve), 0, kMaxUserPYPoints);
    for (int32_t j = 1; j <= n; ++j) {
        // The field widths 3 + 12 + 12 + 10 + 12 add up to 49 characters, the length of the dashed
        // rule (5 + 10 + 12 + 10 + 12), which keeps the figures under their columns. Change a
        // width or gap together with the heading lines.
        int32_t w = 3;
        Write_Integer_Field(j, w);
        Write_Blanks(12);
        Write_Real_Field(sp.y_UserPY(curve, j), 12);
        Write_Blanks(10);
        Write_Real_Field(sp.p_UserPY(curve, j), 12);
        End_Report_Line();
    }
}

// The depths printed here come from the curves' own table, XUserPYCurve, not from the layer
// boundaries that Echo_Layer_Block has already echoed.
void User_Curves(int32_t i) {
    const auto& sp = SoilProfile;
    const std::string depth_label = UnitLabels.UnitLabel_Depth;
    ReportFile.line();
    ReportFile.line();
    ReportFile.line("User-specified p-y curve at top of layer " + Int_Text(i) + " at depth = " +
                    Format_Fixed_Trimmed(sp.XUserPYCurve(2 * i - 1), 4) + " " + depth_label);
    ReportFile.line();
    User_Curve_Table(2 * i - 1);
    ReportFile.line();
    ReportFile.line("User-specified p-y curve at bottom of layer " + Int_Text(i) + " at depth = " +
                    Format_Fixed_Trimmed(sp.XUserPYCurve(2 * i), 4) + " " + depth_label);
    ReportFile.line();
    User_Curve_Table(2 * i);
}

// Echoes the inputs of both ways to the rock mass modulus, whichever is used, and then states the
// choice.
void Massive_Rock_Lines(int32_t i) {
    const auto& sp = SoilProfile;
    const std::string stress = Unit(UnitLabels.UnitLabel_Stress);
    Point_Pair("Uniaxial compressive strength at top of layer", sp.QuMassiveRock, i, stress);
    Point_Pair("Poisson's ratio at top of layer", sp.PoissonRatio, i, {});
    Echo_Real_Line("   Option 1: Intact rock modulus at top of layer",
                   sp.IntactRockModulus(2 * i - 1), stress);
    // The 13 blanks take the place of "   Option 1: ", so the bottom label starts right under the
    // top one.
    Echo_Real_Line(std::string(13, ' ') + "Intact rock modulus at bottom of layer",
                   sp.IntactRockModulus(2 * i), stress);
    // The Geologic Strength Index is one value for the whole layer, kept in the top entry, so
    // there is no bottom line.
    Echo_Real_Line("   Option 1: Geologic Strength Index for layer", sp.GSI(2 * i - 1), {});
    Echo_Real_Line("   Option 2: Rock mass modulus at top of layer", sp.RockMassModulus(2 * i - 1),
                   stress);
    Echo_Real_Line(std::string(13, ' ') + "Rock mass modulus at bottom of layer",
                   sp.RockMassModulus(2 * i), stress);
    // The top value of the rock mass modulus decides for the layer: zero or less means it was not
    // given, and Option 1 is announced.
    if (sp.RockMassModulus(2 * i - 1) <= 0.0)
        ReportFile.line("   Option 1 will be used to compute values of rock mass modulus for the "
                        "p-y curve ");
    else
        ReportFile.line("   Option 2 will use the input value of rock mass modulus to compute the "
                        "p-y curve ");
    // Finishes the sentence begun in either branch above.
    ReportFile.line("            in massive rock.");
    // Keep this call even if the printed text is not wanted, since it also sets a property of the
    // layer.
    Echo_Rock_Type(i);
}

// The block of one layer; false for a code without a criterion (nothing written).
bool Echo_Layer_Block(int32_t i) {
    struct Criterion {
        const char* code;
        const char* sentence;
    };
    // A new criterion needs an entry here and a branch in the chain below. With the entry alone it
    // would fall into the final else and be echoed as massive rock.
    static constexpr Criterion kCriteria[] = {
        {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970"},
        {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970"},
        {"StfClyBW", " is stiff clay with water-induced erosion"},
        {"StfClyAW", " is stiff clay without free water"},
        {"StfClyAK", " is stiff clay with user-defined k-value"},
        {"Sand", " is sand, p-y criteria by Reese et al., 1974"},
        {"API Sand", " is sand, p-y criteria by API RP-2A, 1987"},
        {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004"},
        {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013"},
        {"WeakRock", " is weak rock, p-y criteria by Reese, 1997"},
        {"Vuggy LS", " is strong rock (vuggy limestone)"},
        {"Cem Silt", " is cemented silt with cohesion and friction"},
        {"KS Loess", " is loess silt"},
        {"Piedmont", " is Piedmont residual soil"},
        {"Elast SG", " is modelled using an elastic subgrade modulus"},
        {"User p-y", " is modelled using user-specified p-y curves"},
        {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009"},
    };
    // A type index outside the code table comes back as eight blanks, which match no entry, so the
    // function returns before anything is written.
    const std::string code = Layer_Code(i);
    const Criterion* found = nullptr;
    for (const Criterion& c : kCriteria)
        if (equal_n(code, c.code, 8)) found = &c;
    if (found == nullptr) return false;
    // From here on the comparisons use the table's own spelling, without padding. That is why c ==
    // "Sand" works although Layer_Code pads the code to eight characters. The view points to a
    // string literal and stays valid.
    const std::string_view c = found->code;
    const auto& sp = SoilProfile;

    ReportFile.line("Layer " + Int_Text(i) + found->sentence);
    ReportFile.line();
    Echo_Real_Line("   Distance from top of pile to top of layer", sp.XLayerTop(i),
                   UnitLabels.UnitLabel_Depth);
    Echo_Real_Line("   Distance from top of pile to bottom of layer", sp.XLayerBottom(i),
                   UnitLabels.UnitLabel_Depth);
    Echo_Real_Line("   Effective unit weight at top of layer", sp.UnitWeight(2 * i - 1),
                   UnitLabels.UnitLabel_UnitWeight);
    Echo_Real_Line("   Effective unit weight at bottom of layer", sp.UnitWeight(2 * i),
                   UnitLabels.UnitLabel_UnitWeight);

    // Held in a local because several branches below pass it on as a view.
    const std::string stress = Unit(UnitLabels.UnitLabel_Stress);
    // The five clay codes share cohesion and epsilon-50. The J factor is added for "SoftClyJ", and
    // the subgrade modulus with its default note for "StfClyBW" and "StfClyAK".
    if (c == "SoftClay" || c == "SoftClyJ" || c == "StfClyBW" || c == "StfClyAW" ||
        c == "StfClyAK") {
        Cohesion_Lines(i);
        Epsilon_Lines(i);
        if (c == "SoftClyJ") Point_Pair("p-y J factor at top of layer", sp.J_Factor, i, {});
        if (c == "StfClyBW" || c == "StfClyAK") Subgrade_Lines(i);
        ReportFile.line();
        // The flag asks for an empty line after the note. For "StfClyBW" it separates this note
        // from Note_K; for "StfClyAK" the two notes follow each other directly.
        Note_E(i, c == "SoftClay" || c == "SoftClyJ" || c == "StfClyBW");
        if (c == "StfClyBW" || c == "StfClyAK") Note_K(i);
    } else if (c == "Sand" || c == "API Sand") {
        Friction_Lines(i);
        Subgrade_Lines(i);
        ReportFile.line();
        Note_K(i);
    } else if (c == "Liq Sand") {
        // No input property is echoed for this criterion, only the depth warning where it applies.
        ReportFile.line();
        if (Below_Liquefaction_Limit(i)) Warning_L1();
    } else if (c == "HyLiqSnd") {
        Hybrid_Liquefied_Sand(i);
    } else if (c == "WeakRock") {
        // CohesionOrQu serves two purposes: undrained cohesion for clays and cemented silt,
        // compressive strength for weak and strong rock. The layer code decides the label and the
        // unit.
        Point_Pair("Uniaxial compressive strength at top of layer", sp.CohesionOrQu, i, stress);
        // The subgrade arrays carry the initial modulus of the rock for this code, hence the
        // stress unit in place of the subgrade unit, and no Note_K.
        Pair("Initial modulus of rock at top of layer", sp.SubgradeK_Top(i), sp.SubgradeK_Bottom(i),
             stress);
        Point_Pair("RQD of rock at top of layer", sp.RQD, i, "%");
        Point_Pair("k rm of rock at top of layer", sp.k_rm, i, {});
        ReportFile.line();
    } else if (c == "Vuggy LS") {
        Point_Pair("Uniaxial compressive strength at top of layer", sp.CohesionOrQu, i, stress);
        ReportFile.line();
    } else if (c == "Cem Silt") {
        Cohesion_Lines(i);
        Friction_Lines(i);
        Epsilon_Lines(i);
        Subgrade_Lines(i);
        ReportFile.line();
        Note_E(i, false);
        Note_K(i);
    } else if (c == "KS Loess") {
        Point_Pair("Cone tip resistance at top of layer", sp.ConeTipQc, i, stress);
        ReportFile.line();
    } else if (c == "Piedmont") {
        Piedmont_Lines(i);
        ReportFile.line();
    } else if (c == "Elast SG") {
        Point_Pair("Elastic subgrade at top of layer", sp.ElasticSubgradeModulus, i,
                   UnitLabels.UnitLabel_Subgrade);
        ReportFile.line();
    } else if (c == "User p-y") {
        ReportFile.line();
        User_Curves(i);
    } else { // "MassRock"
        // Reached by elimination: each other code in the table has its own branch above.
        Massive_Rock_Lines(i);
        ReportFile.line();
    }
    // Ends the block for each criterion, in addition to the empty line the branches write
    // themselves.
    ReportFile.line();
    return true;
}

// Check_Unit_Weights treats any layer that is not one of these three as soil, including one whose
// code is blank. A new rock code must be added here, or its unit weights are held against the soil
// limits.
bool Is_Rock_Class(int32_t layer) {
    return Layer_Is(layer, {"MassRock", "Vuggy LS", "WeakRock"});
}

// Plausibility of the effective unit weights of one class of layers (soil or rock).
void Check_Unit_Weights(int32_t num_layers, bool rock) {
    const bool us = Options.IUNITS == IUNITS_USCS;
    const bool si = Options.IUNITS == IUNITS_SI;
    // The limits exist in pcf and kN/m3 only, so without one of the two unit systems there is
    // nothing to compare with.
    if (!us && !si) return;

    // Finds the first layer of the class, with 0 meaning none. A profile without rock ends the
    // rock check here, before an extreme is read from a layer that does not belong.
    int32_t first = 0;
    for (int32_t j = 1; j <= num_layers && first == 0; ++j)
        if (Is_Rock_Class(j) == rock) first = j;
    if (first == 0) return;

    const auto& uw = SoilProfile.UnitWeight;
    // Both extremes start from a real value of the class, so no artificial starting number can end
    // up in the message.
    double min = uw(2 * first - 1), max = min;
    int32_t min_layer = first, max_layer = first;
    for (int32_t j = first; j <= num_layers; ++j) {
        if (Is_Rock_Class(j) != rock) continue;
        // Looks at the top and bottom entries of the layer.
        for (int32_t p : {2 * j - 1, 2 * j}) {
            // Strict comparisons keep the first layer on a tie: if layers 1 and 3 both reach 150,
            // layer 1 is named.
            if (uw(p) > max) {
                max = uw(p);
                max_layer = j;
            }
            if (uw(p) < min) {
                min = uw(p);
                min_layer = j;
            }
        }
    }
    // A value equal to a limit already counts as outside. For soil in USCS units, values from 18
    // to 125 pcf set low (18 <= 20) but not high (125 < 140), so only the minimum is reported. The
    // numbers are repeated as text in the messages below and must be changed there too.
    const double lower = us ? (rock ? 50.0 : 20.0) : (rock ? 7.9 : 3.15);
    const double upper = us ? (rock ? 150.0 : 140.0) : (rock ? 23.6 : 22.0);
    const bool low = min <= lower, high = max >= upper;
    if (!low && !high) return;

    const std::vector<std::string> head = {"", "**** Warning - Possible Input Data Error ****", ""};
    const std::string rock_line =
        "Values entered for effective unit weight of rock were outside the limits of ";
    const std::string report_class =
        rock ? rock_line
             : "Values entered for effective unit weights of soil were outside the limits of ";
    // The run-time text differs from the report text only for soil in SI units, which has "weight"
    // for "weights".
    const std::string runtime_class =
        rock || us ? report_class
                   : "Values entered for effective unit weight of soil were outside the limits of ";
    const std::string unit = us ? " pcf" : " kN/m3";
    // Adds a line for each limit that was passed, so one or both appear. Only the report gets
    // them; the run-time message names the limits alone.
    auto extreme_lines = [&](std::vector<std::string>& lines) {
        if (low) {
            lines.push_back("The minimum input value, in layer " + Format_Integer(min_layer, 3) +
                            ", for effective unit weight = " + Format_Fixed_Trimmed(min, 2) + unit);
            lines.push_back("");
        }
        if (high) {
            lines.push_back("The maximum input value, in layer " + Format_Integer(max_layer, 3) +
                            ", for effective unit weight = " + Format_Fixed_Trimmed(max, 2) + unit);
            lines.push_back("");
        }
    };

    std::vector<std::string> runtime = head, report = head;
    runtime.push_back(runtime_class);
    report.push_back(report_class);
    // In USCS units the extremes stand between the limits and the request to check the data. In SI
    // units the request is part of the shared limits text, so the extremes follow it.
    if (us) {
        runtime.insert(runtime.end(), {rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.", "",
                                       "This data may be erroneous. Please check your data.", ""});
        report.insert(report.end(), {rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.", ""});
        extreme_lines(report);
        report.insert(report.end(), {"This data may be erroneous. Please check your data.", ""});
    } else {
        const std::vector<std::string> limits = {
            rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.",
            "The input data may be erroneous. Please check your data.", ""};
        runtime.insert(runtime.end(), limits.begin(), limits.end());
        report.insert(report.end(), limits.begin(), limits.end());
        extreme_lines(report);
    }
    Write_Lines(RuntimeFile, runtime);
    Write_Lines(ReportFile, report);
}

} // namespace

void Echo_Soil_Layers() {
    auto& sp = SoilProfile;
    // Limited to the array size before the count is used as an index; a negative count gives no
    // blocks. The sentence below prints the count as it was input.
    const int32_t n = std::clamp(sp.i_Number_of_Layers, 0, kMaxLayers);

    ReportFile.line(std::string(80, '-'));
    ReportFile.tab_to(24);
    ReportFile.line("Soil and Rock Layering Information");
    ReportFile.line(std::string(80, '-'));
    ReportFile.line();
    ReportFile.line("The soil profile is modelled using " + Int_Text(sp.i_Number_of_Layers) +
                    " layers");
    ReportFile.line();

    for (int32_t i = 1; i <= n; ++i) {
        // The top of every layer below the first is the bottom of the layer above (the table
        // holds 80 entries, so entry N + 1 exists for 40 layers).
        sp.XLayerTop(i + 1) = sp.XLayerBottom(i);
        // By now the top of layer i has been set in the previous pass, so its block shows the
        // joined boundary. With bottoms at 10 and 25, layer 2 is echoed from 10 to 25. Layer 1
        // keeps its input top.
        Echo_Layer_Block(i);
    }

    // Without layers the profile is taken to end at the ground surface.
    const double bottom = n > 0 ? sp.XLayerBottom(n) : sp.rd_Ground_Depth;
    // The figure is negative when the profile ends above the tip: a bottom at 50 with a pile
    // length of 60 gives -10.
    ReportFile.line(" (Depth of the lowest soil layer extends " +
                    Format_Fixed_Trimmed(bottom - Sections.rd_PileLength, 3) + " " +
                    UnitLabels.UnitLabel_Depth + " below the pile tip)");
    ReportFile.line();

    // Soil and rock are checked apart because their limits differ, so a profile can bring out two
    // warnings.
    Check_Unit_Weights(n, /*rock=*/false);
    Check_Unit_Weights(n, /*rock=*/true);

    // Stays after the loop, which has by then joined the layer tops to the bottoms above.
    if (!Options.b_PrintNarrowReport) Write_Soil_Summary();
    ReportFile.line();
}

} // namespace tarvo

// Hoek-Brown material constant mi of massive-rock layers (from the layer's rock type code,
// written into SoilProfile.Mi_HoekBrown for both points of the layer and named in the report)
// and the "Summary of Input Soil Properties" table of the soil echo.
// Reads SoilProfile, Options, UnitLabels; writes Mi_HoekBrown.
#include <algorithm>
#include <array>
#include <string>

#include "common/options.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "echo/soil_codes.h"
#include "output/errors.h"
#include "output/report.h"

namespace tarvo {

namespace {

// One row of the rock table. The type code isn't stored in the row: it is the row's position plus
// one, so code 1 is anhydrite and code 42 is tuff. Inserting, removing or reordering rows would
// silently give existing input files another rock and another mi.
struct RockType {
    const char* rock_class;
    const char* rock;
    int32_t mi;
};

// Rock types 1 to 42; codes 43 to 71 are user-chosen values mi = code - 39.
constexpr std::array<RockType, 42> kRockTypes = {{
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
}};

// Codes 43 to 71 give mi = 4 to 32, the same span as the smallest (claystones) and largest
// (granite) values in the table.
constexpr int32_t kMaxRockType = 71;

} // namespace

// Looks up or computes mi from the rock type code at the layer's top point, reports it, and stores
// it for both points. The code at the bottom point is not read, so a layer has one rock type over
// its whole thickness.
void Echo_Rock_Type(int32_t layer) {
    auto& mi = SoilProfile.Mi_HoekBrown;
    // Points are numbered from 1 with two per layer: layer 3 has its top at point 5 and its bottom
    // at point 6.
    const int32_t top = 2 * layer - 1;
    const int32_t code = SoilProfile.i_RockType(top);
    // These bounds keep code - 1 within the 42 rows. Code 17, for instance, reads index 16,
    // gneiss, with mi = 28.
    if (code >= 1 && code <= 42) {
        const RockType& r = kRockTypes[static_cast<std::size_t>(code - 1)];
        ReportFile.line("   The rock type is (" + std::string(r.rock_class) + ") " + r.rock +
                        ", Hoek-Brown Material Constant mi = " + Int_Text(r.mi));
        mi(top) = r.mi;
    } else if (code >= 43 && code <= kMaxRockType) {
        // The number is computed here and again for the store below, so both must use the same
        // offset: code 50 reports and stores mi = 11.
        ReportFile.line("   The rock type is (unclassified) User-defined Hoek-Brown Material "
                        "Constant mi = " +
                        Int_Text(code - 39));
        mi(top) = code - 39;
    } else {
        // Without a known rock type the massive-rock criterion would compute with whatever mi
        // an earlier run left behind.
        Input_Error_Type_Code("rock type code of massive-rock layer " + Int_Text(layer), code);
        // Returning here skips the copy to the bottom point, so a refused code writes no mi at
        // either point.
        return;
    }
    // Both accepted branches have set the top value by now, and the bottom point takes the same
    // one.
    mi(2 * layer) = mi(top);
}

namespace {

// One optional column of the summary: three 10-character head cells and the codes that
// select it.
struct SummaryColumn {
    // Three heading lines in US units. The first two serve SI runs as well, so wording that
    // depends on the unit system belongs in the third line only.
    std::array<const char*, 3> head_us;
    // Replaces the third heading line in SI runs. Keep it at 10 characters, or the cells to its
    // right shift against the rows.
    const char* head3_si;
    std::array<const char*, 7> codes; // unused entries null
};

// True when the layer's code matches one of the given codes. Null entries are the unfilled tail of
// a shorter list and are skipped. The codes in the column table are at most 8 characters long,
// which is the length compared.
bool Layer_In(int32_t layer, const std::array<const char*, 7>& codes) {
    const std::string code = Layer_Code(layer);
    for (const char* c : codes)
        if (c != nullptr && equal_n(code, c, 8)) return true;
    return false;
}

// Fills the lower line of the rock mass modulus cell when the value already stands on the upper
// line.
const std::string kBlank10(10, ' ');

// The order of the entries is fixed by their use: entry c - 1 supplies the heading and codes for
// case c of Summary_Cell. A new or moved column therefore needs its case renumbered, and the size
// 15 also appears in the present flags and the cell loop of Write_Soil_Summary. Entries 10 and 11
// must keep identical code lists, because one cell call writes both.
const std::array<SummaryColumn, 15>& Summary_Columns() {
    static const std::array<SummaryColumn, 15> columns = {{
        {{" Undrained", " Cohesion ", "    psf   "},
         "    kPa   ",
         {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}},
        {{" Angle of ", " Friction ", "    deg.  "},
         "   deg.   ",
         {"Sand", "API Sand", "Cem Silt"}},
        {{" Uniaxial ", "    qu    ", "    psi   "},
         "    kPa   ",
         {"Vuggy LS", "WeakRock", "MassRock"}},
        {{"          ", "   RQD %  ", "          "}, "          ", {"WeakRock"}},
        {{"    E50   ", "    or    ", "    krm   "},
         "    krm   ",
         {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}},
        {{"          ", "     J    ", "  Factor  "}, "  Factor  ", {"SoftClyJ"}},
        {{"          ", "    kpy   ", "    pci   "},
         "   kN/m3  ",
         {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}},
        {{" Rock Mass", "  Modulus ", "    psi   "}, "    kPa   ", {"WeakRock", "MassRock"}},
        {{" Geologic ", " Strength ", "   Index  "}, "   Index  ", {"MassRock"}},
        {{"  In-situ ", "   Test   ", "   Type   "},
         "   Type   ",
         {"Piedmont", "KS Loess", "HyLiqSnd"}},
        {{"  In-situ ", "   Test   ", " Property "},
         " Property ",
         {"Piedmont", "KS Loess", "HyLiqSnd"}},
        {{"  Elastic ", " Subgrade ", " Mod. pci "}, "Mod. kN/m3", {"Elast SG"}},
        {{" Int. Rock", "  Modulus ", "    psi   "}, "    kPa   ", {"MassRock"}},
        {{"Hoek-Brown", " Material ", " Index, mi"}, " Index, mi", {"MassRock"}},
        {{"          ", " Poisson's", "   Ratio  "}, "   Ratio  ", {"MassRock"}},
    }};
    return columns;
}

// A 10-character field and 3 blanks make 13 characters, the same step as a heading cell with its
// gap. Every cell has to advance by this amount to stay under its heading.
void Cell_Value(double v) {
    Write_Real_Field(v, 10);
    Write_Blanks(3);
}
// The text must already be 10 characters wide, as the literals passed here are; the blanks only
// add the column gap.
void Cell_Text(std::string_view text10) {
    Write_Text_Cell(text10);
    Write_Blanks(3);
}
void Cell_Dash() {
    Cell_Text("    --    ");
}
// An exact zero in the input is shown as the word default instead of a number, so a reader does
// not take it for an entered value of 0.
void Cell_Default_Or(double v) {
    if (v == 0.0)
        Cell_Text("  default ");
    else
        Cell_Value(v);
}

// The cell of column c (1-based) for layer i on the line of point p (top when p is odd).
void Summary_Cell(int32_t c, int32_t i, int32_t p) {
    const auto& sp = SoilProfile;
    // Layer 2 owns points 3 and 4, so p = 3 is its upper line and p = 4 its lower one. Fields
    // stored per layer instead of per point need this flag to choose between their top and bottom
    // members.
    const bool top = p == 2 * i - 1;
    // c must lie in 1 to 15, since the entry is fetched before the switch is reached.
    const SummaryColumn& col = Summary_Columns()[static_cast<std::size_t>(c - 1)];
    // A column is printed as soon as one layer needs it, so it can be asked about a layer of
    // another type. This flag tells the two situations apart.
    const bool selected = Layer_In(i, col.codes);
    switch (c) {
    case 1:
        selected ? Cell_Value(sp.CohesionOrQu(p)) : Cell_Dash();
        return;
    case 2:
        selected ? Cell_Value(sp.FrictionAngle(p)) : Cell_Dash();
        return;
    case 3:
        // Massive rock is also in this column's code list, so it has to be tested before selected;
        // otherwise its strength would be taken from CohesionOrQu instead of its own field.
        if (Layer_Is(i, {"MassRock"}))
            Cell_Value(sp.QuMassiveRock(p));
        else if (selected)
            Cell_Value(sp.CohesionOrQu(p));
        else
            Cell_Dash();
        return;
    case 4:
        selected ? Cell_Value(sp.RQD(p)) : Cell_Dash();
        return;
    case 5:
        // Weak rock comes first for the same reason: it is a selected type but shows k_rm, while
        // the others show Epsilon50, with zero printed as default.
        if (Layer_Is(i, {"WeakRock"}))
            Cell_Value(sp.k_rm(p));
        else if (selected)
            Cell_Default_Or(sp.Epsilon50(p));
        else
            Cell_Dash();
        return;
    case 6:
        selected ? Cell_Value(sp.J_Factor(p)) : Cell_Dash();
        return;
    case 7:
        // The subgrade values are stored per layer, so they are indexed by i and not by p.
        selected ? Cell_Default_Or(top ? sp.SubgradeK_Top(i) : sp.SubgradeK_Bottom(i))
                 : Cell_Dash();
        return;
    case 8:
        // Weak rock takes its modulus from the subgrade fields, where zero reads as default.
        // Massive rock has a field of its own.
        if (Layer_Is(i, {"WeakRock"})) {
            Cell_Default_Or(top ? sp.SubgradeK_Top(i) : sp.SubgradeK_Bottom(i));
        } else if (Layer_Is(i, {"MassRock"})) {
            // Both lines test the top point, so they cannot disagree: either a value stands above
            // a blank cell, or the words "Internally" and "Computed" read as one phrase down the
            // two lines.
            const bool given = sp.RockMassModulus(2 * i - 1) > 0.0;
            if (top)
                given ? Cell_Value(sp.RockMassModulus(2 * i - 1)) : Cell_Text("Internally");
            else
                Cell_Text(given ? kBlank10 : " Computed ");
        } else {
            Cell_Dash();
        }
        return;
    case 9:
        selected ? Cell_Value(sp.GSI(p)) : Cell_Dash();
        return;
    case 10: { // with column 11: the test name and the test value
        // Stays null when the layer has no field test to show, either because of its type or
        // because a Piedmont test code lies outside 1 to 4.
        const char* name = nullptr;
        double value = 0.0;
        if (Layer_Is(i, {"Piedmont"})) {
            // The test type is read at the point, so the two lines of a layer can name different
            // tests.
            switch (sp.i_FieldTestType(p)) {
            case 1:
                name = "    SPT      ", value = sp.SPT_N(p);
                break;
            case 2:
                name = "    CPT      ", value = sp.ConeTipQc(p);
                break;
            case 3:
                name = "    DMT      ", value = sp.DilatometerModulus(p);
                break;
            case 4:
                name = "    PMT      ", value = sp.PressuremeterModulus(p);
                break;
            default:
                break;
            }
        } else if (Layer_Is(i, {"KS Loess"})) {
            name = "    CPT      ", value = sp.ConeTipQc(p);
        } else if (Layer_Is(i, {"HyLiqSnd"})) {
            // Uses the same SPT_N field as Piedmont test type 1, under a different label.
            name = " (N1)60-cs   ", value = sp.SPT_N(p);
        }
        if (name == nullptr) {
            // Two dashes, because this call must fill column 11 as well.
            Cell_Dash();
            Cell_Dash();
        } else {
            // The names are 13 characters long and already include the column gap, so they are
            // written directly and not through Cell_Text, which would add 3 more blanks.
            ReportFile.write(name);
            Cell_Value(value);
        }
        return;
    }
    case 12:
        selected ? Cell_Value(sp.ElasticSubgradeModulus(p)) : Cell_Dash();
        return;
    case 13:
        Cell_Value(sp.IntactRockModulus(p));
        return;
    case 14:
        Cell_Value(sp.Mi_HoekBrown(p));
        return;
    case 15:
        Cell_Value(sp.PoissonRatio(p));
        return;
    default:
        return;
    }
}

} // namespace

void Write_Soil_Summary() {
    const auto& sp = SoilProfile;
    // Limits the layer loops to the range of the arrays; a negative count gives no rows.
    const int32_t n = std::clamp(sp.i_Number_of_Layers, 0, kMaxLayers);
    const auto& columns = Summary_Columns();

    // The columns are chosen before anything is printed, since the heading and all rows must agree
    // on them. A profile of Sand layers alone keeps just columns 2 and 7, the friction angle and
    // kpy.
    std::array<bool, 15> present{};
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int32_t i = 1; i <= n; ++i)
            if (Layer_In(i, columns[c].codes)) present[c] = true;

    const bool us = Options.IUNITS == IUNITS_USCS;
    const bool si = Options.IUNITS == IUNITS_SI;
    if (us || si) {
        ReportFile.line();
        ReportFile.line();
        ReportFile.line(std::string(80, '-'));
        ReportFile.tab_to(25);
        ReportFile.line("Summary of Input Soil Properties");
        ReportFile.line(std::string(80, '-'));
        ReportFile.line();
        // The part of the heading that does not depend on the soil types. Its widths follow the
        // row code below: the 3-character layer number and 5 blanks fill the 8 characters of the
        // first rule and its gap.
        const std::array<std::string, 4> fixed = {
            "Layer         Soil Type          Layer      Effective   ",
            "Layer           Name             Depth       Unit Wt.   ",
            us ? " Num.     (p-y Curve Type)        ft           pcf      "
               : " Num.     (p-y Curve Type)         m          kN/m3     ",
            "-----   -------------------   ----------   ----------   "};
        for (std::size_t h = 0; h < 4; ++h) {
            ReportFile.write(fixed[h]);
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (!present[c]) continue;
                // The rule line is tested first because head_us has only three entries, so h = 3
                // must not reach the last branch.
                if (h == 3)
                    ReportFile.write(std::string(10, '-'));
                else if (h == 2 && si)
                    ReportFile.write(columns[c].head3_si);
                else
                    ReportFile.write(columns[c].head_us[h]);
                ReportFile.write("   ");
            }
            End_Report_Line();
        }
    }

    // Columns 10 and 11 are written together by cell 10.
    auto cells = [&](int32_t i, int32_t p) {
        // Skipping 11 loses nothing: columns 10 and 11 have the same codes, so they are present
        // together and cell 10 advances over both.
        for (int32_t c = 1; c <= 15; ++c)
            if (present[static_cast<std::size_t>(c - 1)] && c != 11) Summary_Cell(c, i, p);
    };
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t type = sp.i_SoilTypeInLayer(i);
        int32_t w = 3;
        Write_Integer_Field(i, w);
        Write_Blanks(5);
        Write_Soil_Type_Label_1(type);
        Write_Blanks(3);
        // Layer depths are indexed by layer, but unit weights by point, hence 2 * i - 1 here and 2
        // * i on the second line.
        Write_Real_Field(sp.XLayerTop(i), 10);
        Write_Blanks(3);
        Write_Real_Field(sp.UnitWeight(2 * i - 1), 10);
        Write_Blanks(3);
        cells(i, 2 * i - 1);
        End_Report_Line();

        // Stands in for the layer number and its gap, so the second half of the soil type label
        // lines up under the first.
        Write_Blanks(8);
        Write_Soil_Type_Label_2(type);
        Write_Blanks(3);
        Write_Real_Field(sp.XLayerBottom(i), 10);
        Write_Blanks(3);
        Write_Real_Field(sp.UnitWeight(2 * i), 10);
        Write_Blanks(3);
        cells(i, 2 * i);
        End_Report_Line();
    }
}

} // namespace tarvo

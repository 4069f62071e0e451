// Echo of the LRFD loads of an LRFD run, and the data the rest of that run uses: the
// unfactored loads with their distributed loads, the totals by load type, the load and
// resistance factors, the factored pile-head loads of every combination (transformed into the
// pile axes when the pile is battered) and the sorted list of distinct axial thrust levels
// with each combination's place in it. Before the list, resistance factors whose thrust level
// or factored shear capacity would pass the largest number are refused (Input Data Error 93).
// Reads Loading (LRFD tables), BatterSlope.PileBatterAngle, Options (IUNITS, narrow layout),
// Sections (shear capacities); writes the per-type totals, the factored loads,
// LRFD_Thrust_List (kips in US customary runs), Num_LRFD_Thrusts, i_Thrust_of_Combination, and
// SectionTables.AxialThrust with Num_AxialThrusts.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/batter_slope.h"
#include "common/farthest_from_one.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

constexpr std::size_t kNameLength = 256;
constexpr const char* kFactorsBlock = "LRFD FACTORS AND CASES";
// Thrust levels closer than this are one level.
constexpr double kThrustMergeDistance = 1e-15;

constexpr std::array<const char*, kNumLRFDLoadTypes> kLoadTypeLabel = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)",
    "Wind Load    (W)", "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)",
    "Live Roof   (Lr)", "Rain Load   (Rn)", "Snow Load   (Sn)", "Temperature (Tm)",
    "Special     (Sp)"};
constexpr std::array<const char*, kNumLRFDLoadTypes> kTotalLabel = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)",
    "Wind Loads    (W)", "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)",
    "Live Roof    (Lr)", "Rain Loads   (Rn)", "Snow Loads   (Sn)", "Temperature  (Tm)",
    "Special      (Sp)"};
constexpr std::array<const char*, kNumLRFDLoadTypes> kFormulaSymbol = {
    "*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice", "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

const std::string kLongRule = "----------------   ----------------   ----------------   "
                              "----------------   " +
                              std::string(62, '-');

bool us_run() {
    return Options.IUNITS == IUNITS_USCS;
}
bool si_run() {
    return Options.IUNITS == IUNITS_SI;
}

std::string F(double value, int width, int decimals) {
    return Format_Fixed(value, width, decimals, decimal_symbol());
}
std::string I(int64_t value, int width) {
    return Format_Integer(value, width);
}
std::string Dashes(std::size_t n) {
    return std::string(n, '-');
}
std::string Name(int32_t k) {
    return pad(Loading.LRFD_Combination_Name(k), kNameLength);
}
// A resistance factor as shown and used: the reader replaces 0 or less by 0.75.
double Resistance_Factor(double rf) {
    return rf > 0.0 ? rf : 0.75;
}

int32_t Load_Count() {
    return std::clamp(Loading.Num_LRFD_Loads, 0, kMaxLRFDLoads);
}
int32_t Combination_Count() {
    return std::clamp(Loading.Num_LRFD_Combinations, 0, kMaxLRFDCombinations);
}

void Echo_Unfactored_Loads() {
    const auto& l = Loading;
    Write_Report_Heading("Unfactored Loading Groups for LRFD Analysis");
    Write_Lines(ReportFile,
                {"Number of Loading Groups = " + Int_Text(l.Num_LRFD_Loads), "",
                 "Load           Load        Horiz. Force    Moment      Axial Force "
                 "  Number of  ",
                 us_run() ? "Group          Type            lbs         in-lbs          "
                            "lbs       Dist. Lds. "
                          : "Group          Type            kN           kN-m           "
                            "kN        Dist. Lds. ",
                 "-----  -----------------  ------------  ------------  ------------  "
                 "------------"});
    for (int32_t j = 1; j <= Load_Count(); ++j) {
        const int32_t type = l.i_LRFD_Load_Type(j);
        const bool known = type >= 1 && type <= kNumLRFDLoadTypes;
        ReportFile.line(
            I(j, 4) + "    " +
            (known ? kLoadTypeLabel[static_cast<std::size_t>(type - 1)] : std::string(16, ' ')) +
            F(l.LRFD_Load_Shear(j), 14, 2) + F(l.LRFD_Load_Moment(j), 14, 2) +
            F(l.LRFD_Load_Axial(j), 14, 2) + I(l.Num_LRFD_Dist_Points(j), 9));
    }
    // Every point the reader kept is echoed.
    for (int32_t j = 1; j <= Load_Count(); ++j) {
        const int32_t points = std::min(l.Num_LRFD_Dist_Points(j), kMaxLRFDDistPoints);
        if (points <= 0) continue;
        Write_Lines(ReportFile, {"", "",
                                 "Number of Distributed Loading Points Input for Load Group " +
                                     Int_Text(j) + " = " + Int_Text(points),
                                 "", "Point           Depth          Distributed Load",
                                 us_run() ? "                  in               lb/inch   "
                                          : "                  m                kN/m      ",
                                 "-----     ----------------     ----------------"});
        for (int32_t p = 1; p <= points; ++p)
            ReportFile.line(I(p, 4) + F(l.LRFD_Dist_Depth(p, j), 21, 2) +
                            F(l.LRFD_Dist_Load(p, j), 21, 2));
    }
}

// Sums of the unfactored loads by type; a load of a type outside 1 to 13 enters none of them.
void Total_By_Type() {
    auto& l = Loading;
    for (int32_t j = 1; j <= Load_Count(); ++j) {
        const int32_t t = l.i_LRFD_Load_Type(j);
        if (t < 1 || t > kNumLRFDLoadTypes) continue;
        l.LRFD_Type_Total_Shear(t) += l.LRFD_Load_Shear(j);
        l.LRFD_Type_Total_Moment(t) += l.LRFD_Load_Moment(j);
        l.LRFD_Type_Total_Axial(t) += l.LRFD_Load_Axial(j);
        ++l.Num_LRFD_Loads_of_Type(t);
    }
}

void Echo_Totals_By_Type() {
    const auto& l = Loading;
    Write_Lines(ReportFile,
                {"", "", "Totals of Unfactored Loads by Load Type for LRFD Analyses:", Dashes(58),
                 "", "Number of Defined Unfactored Load Cases = " + Int_Text(l.Num_LRFD_Loads), "",
                 "This table presents the sum of unfactored pile-head loads for each load type.",
                 "", "      Load         Horiz. Force     Moment      Axial Force    Number of ",
                 us_run() ? "      Type              lbs         in-lbs         lbs           "
                            "Loads   "
                          : "      Type              kN           kN-M           kN           "
                            "Loads   ",
                 "-----------------  ------------  ------------  ------------  ------------"});
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t)
        ReportFile.line(std::string(kTotalLabel[static_cast<std::size_t>(t - 1)]) +
                        F(l.LRFD_Type_Total_Shear(t), 14, 2) +
                        F(l.LRFD_Type_Total_Moment(t), 14, 2) +
                        F(l.LRFD_Type_Total_Axial(t), 14, 2) + I(l.Num_LRFD_Loads_of_Type(t), 10));
    Write_Lines(ReportFile, {"", "", ""});
}

void Echo_Factor_Summary() {
    const auto& l = Loading;
    Write_Lines(ReportFile,
                {Dashes(77),
                 "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ",
                 Dashes(77), "",
                 "Number of Factored Load Combinations = " + Int_Text(l.Num_LRFD_Combinations),
                 ""});
    if (Options.b_PrintNarrowReport) return;
    std::string rule = "----";
    for (int c = 0; c < 15; ++c) rule += "   ----";
    rule += "   " + Dashes(21);
    Write_Lines(ReportFile, {"Summary of Load and Resistance Factors:", Dashes(39), "",
                             " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof "
                             "  Rain   Snow   Temp   Spec   M Rf   V Rf   Name",
                             rule});
    for (int32_t k = 1; k <= Combination_Count(); ++k) {
        std::string line = I(k, 3) + " ";
        for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double f = l.LRFD_Load_Factor(t, k);
            line += f > 0.0 ? F(f, 7, 2) : "    -- ";
        }
        line += F(l.LRFD_RF_Moment(k), 7, 2) + F(l.LRFD_RF_Shear(k), 7, 2) + "   " + Name(k);
        ReportFile.line(line);
    }
}

// The formula line: one term per load type with a factor above 0; only the dead-load term
// goes without " +" before it.
std::string Formula(int32_t k) {
    std::string line = "Factored Load = ";
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double f = Loading.LRFD_Load_Factor(t, k);
        if (!(f > 0.0)) continue;
        line += (t == 1 ? "" : " +") + F(f, 5, 2) + kFormulaSymbol[static_cast<std::size_t>(t - 1)];
    }
    return line + " ";
}

std::string Unit(const char* us, const char* si) {
    return us_run() ? us : (si_run() ? si : "");
}

// Factored loads of every combination: every factor counts, also one not shown in the formula.
void Factor_And_Echo_Combinations() {
    auto& l = Loading;
    Write_Lines(ReportFile, {"", "", "", Dashes(78),
                             std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses",
                             Dashes(78), ""});
    for (int32_t k = 1; k <= Combination_Count(); ++k) {
        double shear = 0.0, moment = 0.0, axial = 0.0;
        for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double f = l.LRFD_Load_Factor(t, k);
            shear += f * l.LRFD_Type_Total_Shear(t);
            moment += f * l.LRFD_Type_Total_Moment(t);
            axial += f * l.LRFD_Type_Total_Axial(t);
        }
        l.LRFD_Factored_Shear(k) = shear;
        l.LRFD_Factored_Moment(k) = moment;
        l.LRFD_Factored_Axial(k) = axial;
        Write_Lines(ReportFile,
                    {"Factored Load Combination No. " + Int_Text(k), Dashes(33), "",
                     "Load Combination Name = " + Name(k), "",
                     "Structural Resistance Factor for Flexure = " +
                         F(Resistance_Factor(l.LRFD_RF_Moment(k)), 5, 3),
                     "Structural Resistance Factor for Shear   = " +
                         F(Resistance_Factor(l.LRFD_RF_Shear(k)), 5, 3),
                     "", Formula(k), "",
                     "Factored Horizontal Force = " + F(shear, 24, 2) + Unit(" lbs", " kN"),
                     "Factored Vertical Force   = " + F(axial, 24, 2) + Unit(" lbs", " kN"),
                     "Factored Moment           = " + F(moment, 24, 2) + Unit(" in-lbs", " kN-m"),
                     ""});
    }
}

std::string Factored_Row(int32_t k) {
    const auto& l = Loading;
    return I(k, 9) + std::string(7, ' ') + F(l.LRFD_Factored_Shear(k), 19, 2) +
           F(l.LRFD_Factored_Moment(k), 19, 2) + F(l.LRFD_Factored_Axial(k), 19, 2);
}

void Echo_Factored_Totals() {
    const bool narrow = Options.b_PrintNarrowReport;
    Write_Lines(ReportFile,
                {"", "Totals of Factored Loads by Load Combination:", Dashes(45), "", ""});
    // The narrow layout has no name column.
    Write_Lines(ReportFile,
                {"      Load             Factored           Factored           Factored" +
                     std::string(narrow ? 4 : 6, ' '),
                 "   Combination       Horiz. Force          Moment           Vert. "
                 "Force" +
                     std::string(narrow ? "  " : "     Load Combination Name  ")});
    const std::string units_end(narrow ? 5 : 7, ' ');
    if (us_run())
        ReportFile.line("     Number               lbs              in-lbs               lbs " +
                        units_end);
    if (si_run())
        ReportFile.line("     Number               kN                kN-m                kN  " +
                        units_end);
    ReportFile.line(narrow ? "----------------   ----------------   ----------------   "
                             "----------------"
                           : kLongRule);
    for (int32_t k = 1; k <= Combination_Count(); ++k)
        ReportFile.line(Factored_Row(k) + (narrow ? "" : "   " + Name(k)));
}

// Horizontal and vertical loads into transverse shear and axial force along the battered pile;
// the moment is unchanged. A batter of 1e-6 radians or less leaves the loads as they are.
void Transform_For_Batter() {
    const double batter = BatterSlope.PileBatterAngle;
    if (!(std::fabs(batter) > 1e-6)) return;
    auto& l = Loading;
    const double c = std::cos(batter);
    const double s = std::sin(batter);
    for (int32_t k = 1; k <= Combination_Count(); ++k) {
        const double h = l.LRFD_Factored_Shear(k);
        const double v = l.LRFD_Factored_Axial(k);
        l.LRFD_Factored_Shear(k) = c * h + s * v;
        l.LRFD_Factored_Axial(k) = -s * h + c * v;
    }
    Write_Lines(
        ReportFile,
        {"",
         "",
         "Factored Loads Transformed for Pile Batter by Load Combination:",
         Dashes(63),
         "",
         "Horizontal and vertical loads are transformed into transverse shear and axial loads",
         "using the following:",
         "",
         "Pile PileBatter = " + F(batter * 180.0 / 3.141592653589793, 7, 3) + " degrees",
         "",
         "Transformation Matrix and Equations:",
         "",
         "   T(1,1) =  Cos(PileBatter) = " + F(c, 8, 4) +
             "   T(1,2) = Sin(PileBatter) = " + F(s, 8, 4),
         "",
         "   T(2,1) = -Sin(PileBatter) = " + F(-s, 8, 4) +
             "   T(2,2) = Cos(PileBatter) = " + F(c, 8, 4),
         "",
         "",
         "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
         "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force",
         "",
         "",
         "      Load             Factored           Factored          Factored",
         "  Combination         Shear Force          Moment          Axial Force      Load "
         "Combination Name  ",
         kLongRule});
    for (int32_t k = 1; k <= Combination_Count(); ++k) ReportFile.line(Factored_Row(k) + Name(k));
}

double Thrust_Of(int32_t k) {
    return Loading.LRFD_Factored_Axial(k) / Resistance_Factor(Loading.LRFD_RF_Moment(k));
}

std::string Factor_Item(const char* check, int32_t k) {
    return std::string("the resistance factor for ") + check + " of combination " + Int_Text(k);
}

// The shear capacities of a section that its shear check multiplies by the resistance factor:
// the input capacity, and for a tapered elastic-plastic section the bottom one too (the nodes
// between take values between the two). None for an elastic section or one without a capacity.
std::vector<double> Shear_Capacities(const PileSection& sec) {
    if (sec.i_SectionType == 11 || !sec.b_ShearCapacityGiven) return {};
    if (sec.i_SectionType == 12 && sec.b_Tapered)
        return {sec.rd_ShearCapacity, sec.rd_ShearCapacityBottom};
    return {sec.rd_ShearCapacity};
}

// An input value that the thrust level of combination k is computed from.
struct ThrustInput {
    std::string block, item;
    double value = 0.0;
};

// Of the inputs of the thrust level of combination k, its factored axial force over its
// resistance factor for moment, the one farthest from 1 in order of magnitude: the factor, the
// load factors of the combination and the axial forces of the loads they take (their shears as
// well on a battered pile, whose axial force takes a part of the horizontal one).
ThrustInput Thrust_Input_To_Correct(int32_t k) {
    const auto& l = Loading;
    Farthest_From_One<ThrustInput> farthest;
    farthest.offer(
        Resistance_Factor(l.LRFD_RF_Moment(k)),
        {kFactorsBlock, Factor_Item("moment", k), Resistance_Factor(l.LRFD_RF_Moment(k))});
    const bool battered = std::fabs(BatterSlope.PileBatterAngle) > 1e-6;
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double f = l.LRFD_Load_Factor(t, k);
        if (f == 0.0) continue;
        farthest.offer(
            f,
            {kFactorsBlock,
             "the load factor of load type " + Int_Text(t) + " of combination " + Int_Text(k), f});
        for (int32_t j = 1; j <= Load_Count(); ++j) {
            if (l.i_LRFD_Load_Type(j) != t) continue;
            farthest.offer(l.LRFD_Load_Axial(j),
                           {"LRFD LOADS", "the axial force of LRFD load " + Int_Text(j),
                            l.LRFD_Load_Axial(j)});
            if (battered)
                farthest.offer(l.LRFD_Load_Shear(j),
                               {"LRFD LOADS", "the shear force of LRFD load " + Int_Text(j),
                                l.LRFD_Load_Shear(j)});
        }
    }
    return farthest.best();
}

// Resistance factors and loads the analysis cannot compute with, refused with Input Data Error
// 93 before the thrust list is built: a thrust level, the factored axial force of a
// combination over its factor for moment, past the largest number (a factored force that is no
// number is left to the load cases), named by the input it is computed from that lies farthest
// from 1; and a factor for shear whose product with a shear capacity of a section passes it.
// The factored moment capacities are known only after the section analysis, which checks them.
// False after the first.
bool Resistance_Factors_Usable() {
    const auto& l = Loading;
    const int32_t sections = std::clamp(Sections.Num_Sections, 0, kMaxSections);
    for (int32_t k = 1; k <= Combination_Count(); ++k) {
        const double axial = l.LRFD_Factored_Axial(k);
        if (std::isfinite(axial) && !std::isfinite(Thrust_Of(k))) {
            const ThrustInput input = Thrust_Input_To_Correct(k);
            Input_Error_Unusable_Against_Wrapped(
                input.block, input.item, input.value,
                "makes the thrust level of combination " + Int_Text(k) +
                    ", its factored axial force over its resistance factor for moment, "
                    "exceed the largest number",
                std::numeric_limits<double>::max(), "");
            return false;
        }
        const double rf = Resistance_Factor(l.LRFD_RF_Shear(k));
        for (int32_t s = 1; s <= sections; ++s) {
            for (double capacity : Shear_Capacities(Sections.PileSections(s))) {
                if (std::isfinite(rf * capacity)) continue;
                Input_Error_Unusable_Against_Wrapped(
                    kFactorsBlock, Factor_Item("shear", k), rf, "times the shear capacity",
                    capacity, " of section " + Int_Text(s) + " exceeds the largest number");
                return false;
            }
        }
    }
    return true;
}

bool Same_Thrust(double a, double b) {
    return std::fabs(a - b) < kThrustMergeDistance;
}

// The distinct thrusts T(k) = P(k) / RF(k), ascending (exchange sort), each combination's
// position among them, then the list in the units of the section tables.
void Build_Thrust_List() {
    auto& l = Loading;
    const int32_t n = Combination_Count();
    std::array<double, kMaxLRFDCombinations> t{};
    for (int32_t k = 1; k <= n; ++k) t[static_cast<std::size_t>(k - 1)] = Thrust_Of(k);
    for (int32_t i = 0; i + 1 < n; ++i) {
        int32_t smallest = i;
        for (int32_t j = i + 1; j < n; ++j)
            if (t[static_cast<std::size_t>(j)] < t[static_cast<std::size_t>(smallest)])
                smallest = j;
        std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(smallest)]);
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double value = t[static_cast<std::size_t>(i)];
        if (kept > 0 && Same_Thrust(value, t[static_cast<std::size_t>(kept - 1)])) continue;
        t[static_cast<std::size_t>(kept++)] = value;
    }
    l.LRFD_Thrust_List.fill(0.0);
    for (int32_t i = 1; i <= kept; ++i) l.LRFD_Thrust_List(i) = t[static_cast<std::size_t>(i - 1)];
    l.Num_LRFD_Thrusts = kept;

    Write_Lines(ReportFile,
                {"", "", "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
                 Dashes(66), "", "Number of Unique Axial Thrust Values = " + Int_Text(kept), "",
                 "Number   Factored Axial Thrust", "------   ---------------------"});
    for (int32_t i = 1; i <= kept; ++i) ReportFile.line(I(i, 4) + F(l.LRFD_Thrust_List(i), 16, 3));

    // A thrust that matches no level (not a number) keeps position 0, which no check indexes.
    l.i_Thrust_of_Combination.fill(0);
    for (int32_t k = 1; k <= n; ++k) {
        const double own = Thrust_Of(k);
        for (int32_t i = 1; i <= kept; ++i) {
            if (Same_Thrust(l.LRFD_Thrust_List(i), own)) {
                l.i_Thrust_of_Combination(k) = i;
                break;
            }
        }
    }

    // The section tables hold thrusts in kips in US customary runs.
    if (us_run())
        for (int32_t i = 1; i <= kept; ++i) l.LRFD_Thrust_List(i) /= 1000.0;
    SectionTables.AxialThrust = l.LRFD_Thrust_List;
    SectionTables.Num_AxialThrusts = kept;
}

} // namespace

void Echo_LRFD_Loads() {
    auto& l = Loading;
    l.LRFD_Factored_Shear.fill(0.0);
    l.LRFD_Factored_Moment.fill(0.0);
    l.LRFD_Factored_Axial.fill(0.0);
    l.LRFD_Type_Total_Shear.fill(0.0);
    l.LRFD_Type_Total_Moment.fill(0.0);
    l.LRFD_Type_Total_Axial.fill(0.0);
    l.Num_LRFD_Loads_of_Type.fill(0);

    Echo_Unfactored_Loads();
    Total_By_Type();
    Echo_Totals_By_Type();
    Echo_Factor_Summary();
    Factor_And_Echo_Combinations();
    Echo_Factored_Totals();
    Transform_For_Batter();
    if (!Resistance_Factors_Usable()) return;
    Build_Thrust_List();
}

} // namespace tarvo

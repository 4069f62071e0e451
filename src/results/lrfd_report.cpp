// The LRFD capacity checks and their report (see lrfd_report.h).
//
// Capacities. Moment: elastic sections have none; an elastic-plastic section takes the plastic
// moment at the node of its largest moment (H-piles: the nominal capacity at the combination's
// thrust level; tapered sections: the node whose moment comes closest to its own capacity);
// every other section interpolates its nominal capacities over its own thrust list at P / RF.
// Shear: the input shear capacity (tapered elastic-plastic sections: per node, by the same
// node search). Both are times the combination's resistance factor.
//
// Fractions: |developed| / factored capacity (fn_Developed_Fraction). A capacity of 0 gives an
// infinite fraction, and so does a quotient past the largest number: "Inf" and "FAIL", the one
// infinite number of a finished run. A factored moment capacity past the largest number is
// refused before the load cases (fn_LRFD_Moment_Capacities_In_Range), one of shear in the echo.
//
// A check prints numbers only where they exist: a combination that did not converge has no
// demand (and fails every check of a section that is not elastic), a section without an input
// shear capacity has no shear capacity, and a section that holds no node has no developed
// value and no capacity taken at a node. Such cells read "N/A" and never fail; only cells that
// print a fraction take part in the greatest-demand scans.
//
// Reads Results (case and section tables), Loading (factored axial loads, resistance factors,
// names, thrust positions), Sections, SectionTables (nominal capacities, each section's own
// thrust list, per-node capacities), Nodes (node ranges and depths), Options; writes
// LRFD_Section_Results of Results, the output report file and warning -400.
#include "results/lrfd_report.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/section_tables.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

constexpr int32_t kElasticSection = 11;
constexpr int32_t kElasticPlasticSection = 12;
constexpr int32_t kLRFDFailureWarning = -400;

// What a check could compute, and so what its four cells (capacity, developed value,
// fraction, verdict) print.
enum Check : int32_t {
    kNothing = 0,         // N/A, N/A, N/A, N/A
    kComputed = 1,        // capacity, developed, fraction, Pass or FAIL
    kElastic = 2,         // Infinite, developed, N/A, N/A
    kElasticNoDemand = 3, // Infinite, N/A, N/A, N/A
    kNotSolved = 4,       // N/A, N/A, N/A, FAIL
    kCapacityOnly = 5,    // capacity, N/A, N/A, N/A
    kDevelopedOnly = 6,   // N/A, developed, N/A, N/A
};

bool has_capacity(int32_t c) {
    return c == kComputed || c == kCapacityOnly;
}
bool has_developed(int32_t c) {
    return c == kComputed || c == kElastic || c == kDevelopedOnly;
}
bool infinite_capacity(int32_t c) {
    return c == kElastic || c == kElasticNoDemand;
}
bool fails(int32_t c, double fraction) {
    return c == kNotSolved || (c == kComputed && fraction >= 1.0);
}
// A cell whose fraction is printed as a number takes part in the greatest-demand scans.
bool in_scan(int32_t c, double fraction) {
    return c == kComputed && !std::isnan(fraction);
}

bool us_run() {
    return Options.IUNITS == IUNITS_USCS;
}
bool si_run() {
    return Options.IUNITS == IUNITS_SI;
}
std::string unit(const char* us, const char* si) {
    return us_run() ? us : (si_run() ? si : "");
}

bool valid_node(int32_t i) {
    return i >= 1 && i <= kMaxNodes;
}

int32_t combination_count() {
    return std::clamp(Loading.Num_Loads, 0, kMaxLRFDCombinations);
}
int32_t section_count() {
    return std::clamp(Sections.Num_Sections, 0, kMaxSections);
}

// The tables of one kind of check (moment or shear).
struct CheckTables {
    decltype(ResultsArea::LRFD_Mdev)& developed;
    decltype(ResultsArea::LRFD_PhiMn)& capacity;
    decltype(ResultsArea::LRFD_Mfrac)& fraction;
    decltype(ResultsArea::i_LRFD_Node_Mfrac)& node;
    decltype(ResultsArea::i_LRFD_Moment_Check)& check;
    const decltype(ResultsArea::Max_Moment_Sect_Case)& section_max;
    const decltype(ResultsArea::i_Node_Max_Moment_Sect_Case)& section_max_node;
    const decltype(ResultsArea::Moment_Node_Case)& node_value;
    const decltype(SectionTablesArea::Mom_Cap_at_Node)& node_capacity;
};

CheckTables moment_tables() {
    ResultsArea& r = Results;
    return {r.LRFD_Mdev,
            r.LRFD_PhiMn,
            r.LRFD_Mfrac,
            r.i_LRFD_Node_Mfrac,
            r.i_LRFD_Moment_Check,
            r.Max_Moment_Sect_Case,
            r.i_Node_Max_Moment_Sect_Case,
            r.Moment_Node_Case,
            SectionTables.Mom_Cap_at_Node};
}
CheckTables shear_tables() {
    ResultsArea& r = Results;
    return {r.LRFD_Vdev,
            r.LRFD_PhiVn,
            r.LRFD_Vfrac,
            r.i_LRFD_Node_Vfrac,
            r.i_LRFD_Shear_Check,
            r.Max_Shear_Sect_Case,
            r.i_Node_Max_Shear_Sect_Case,
            r.Shear_Node_Case,
            SectionTables.Shear_Cap_at_Node};
}

// The fraction of a factored capacity that a check develops, |developed| / capacity: the one
// rule of both checks, the node search of tapered sections included. A capacity of 0 holds
// nothing (a section that no section analysis gave a capacity, or a factored capacity that
// fell below the smallest number): its fraction is infinite whatever the demand, a demand of 0
// included, so its check fails. So is a quotient past the largest number (a capacity too small
// for its demand). Such a fraction prints "Inf" beside "FAIL", with warning -400: the one place
// where a number of a finished run is infinite.
double fn_Developed_Fraction(double developed, double capacity) {
    if (capacity == 0.0) return std::numeric_limits<double>::infinity();
    return std::fabs(developed / capacity);
}

void store(const CheckTables& t, int32_t s, int32_t k, Check check, double developed = 0.0,
           double capacity = 0.0) {
    t.check(s, k) = check;
    t.developed(s, k) = developed;
    t.capacity(s, k) = capacity;
    t.fraction(s, k) = check == kComputed ? fn_Developed_Fraction(developed, capacity) : 0.0;
}

// Tapered elastic-plastic section: the node of the section whose value comes closest to (or
// beyond) its own factored capacity; the upper node in ties, a NaN ratio never wins.
void node_search(const CheckTables& t, int32_t s, int32_t k, double rf) {
    const int32_t top = Nodes.i_TopNodeInSection(s);
    const int32_t bottom = std::min(Nodes.i_BottomNodeInSection(s), kMaxNodes);
    int32_t best = 0;
    double best_ratio = 0.0;
    for (int32_t i = std::max(top, 1); i <= bottom; ++i) {
        const double ratio = fn_Developed_Fraction(t.node_value(i, k), rf * t.node_capacity(i));
        if (best == 0 || ratio > best_ratio || (std::isnan(best_ratio) && !std::isnan(ratio))) {
            best = i;
            best_ratio = ratio;
        }
    }
    if (best == 0) {
        store(t, s, k, kNothing); // a section without nodes has nothing to search
        return;
    }
    t.node(s, k) = best;
    store(t, s, k, kComputed, t.node_value(best, k), rf * t.node_capacity(best));
}

// Thrust level j of the section's own list in the unit of the factored loads (the lists are in
// kips in US runs).
double thrust_level(int32_t s, int32_t j) {
    return SectionTables.AxialThrust_of_Section(s, j) * (us_run() ? 1000.0 : 1.0);
}

// The levels of the section's own thrust list that the capacity at P / RF is taken from: j and
// next = j + 1 between two levels, j = next at and beyond the first or last level (no
// extrapolation). False when there is no level or the load is not a number.
bool capacity_levels(int32_t s, int32_t k, double rf, int32_t& j, int32_t& next) {
    const int32_t n = std::clamp(SectionTables.Num_AxialThrusts_of_Section(s), 0, kMaxThrusts);
    if (n < 1) return false;
    const double p = Loading.LRFD_Factored_Axial(k);
    if (p <= rf * thrust_level(s, 1)) {
        j = next = 1;
        return true;
    }
    if (p >= rf * thrust_level(s, n)) {
        j = next = n;
        return true;
    }
    for (j = 1; j < n; ++j) {
        if (p <= rf * thrust_level(s, j + 1)) {
            next = j + 1;
            return true;
        }
    }
    return false;
}

// RF times the nominal capacity interpolated over the section's own thrust list at P / RF
// (no extrapolation beyond the first and last levels). False when there is no level or the
// load is not a number.
bool interpolated_capacity(int32_t s, int32_t k, double rf, double& capacity) {
    int32_t j = 0, next = 0;
    if (!capacity_levels(s, k, rf, j, next)) return false;
    auto Mn = [&](int32_t i) { return SectionTables.NomMomentCapacity(s, i); };
    if (next == j) {
        capacity = rf * Mn(j);
        return true;
    }
    const double p = Loading.LRFD_Factored_Axial(k);
    capacity = rf * Mn(j) + (p - rf * thrust_level(s, j)) * (Mn(next) - Mn(j)) /
                                (thrust_level(s, next) - thrust_level(s, j));
    return true;
}

bool h_pile(const PileSection& sec) {
    return sec.i_ElasticShape == 4 || sec.i_ElasticShape == 5;
}

// The nominal capacity of an H-pile at the combination's thrust level. False when the
// combination has no level of the section.
bool level_capacity(int32_t s, int32_t k, double& nominal) {
    const int32_t j = Loading.i_Thrust_of_Combination(k);
    const int32_t n = std::min(SectionTables.Num_AxialThrusts_of_Section(s), kMaxThrusts);
    if (j < 1 || j > n) return false;
    nominal = SectionTables.NomMomentCapacity(s, j);
    return true;
}

bool moment_capacity(int32_t s, int32_t k, int32_t node, double rf, double& capacity) {
    const PileSection& sec = Sections.PileSections(s);
    if (sec.i_SectionType != kElasticPlasticSection)
        return interpolated_capacity(s, k, rf, capacity);
    if (h_pile(sec)) {
        double nominal = 0.0;
        if (!level_capacity(s, k, nominal)) return false;
        capacity = rf * nominal;
        return true;
    }
    // Rectangles, round sections, pipes, poles and the AISC shapes: the capacity at the node.
    if (!valid_node(node)) return false;
    capacity = rf * SectionTables.Mom_Cap_at_Node(node);
    return true;
}

// The cells the check can fill when the capacity may or may not exist and the developed value
// exists only at a node of the section.
void store_partial(const CheckTables& t, int32_t s, int32_t k, bool capacity_known,
                   double capacity) {
    const int32_t node = t.section_max_node(s, k);
    const bool developed_known = valid_node(node);
    const double developed = developed_known ? t.section_max(s, k) : 0.0;
    if (capacity_known && developed_known)
        store(t, s, k, kComputed, developed, capacity);
    else if (capacity_known)
        store(t, s, k, kCapacityOnly, 0.0, capacity);
    else if (developed_known)
        store(t, s, k, kDevelopedOnly, developed);
    else
        store(t, s, k, kNothing);
}

// The elastic section: no capacity, the developed value where there is one.
void store_elastic(const CheckTables& t, int32_t s, int32_t k) {
    const int32_t node = t.section_max_node(s, k);
    if (Results.b_Case_Converged(k) && valid_node(node))
        store(t, s, k, kElastic, t.section_max(s, k));
    else
        store(t, s, k, kElasticNoDemand);
}

void compute_moment_check(int32_t s, int32_t k) {
    const CheckTables t = moment_tables();
    const PileSection& sec = Sections.PileSections(s);
    if (sec.i_SectionType == kElasticSection) return store_elastic(t, s, k);
    if (!Results.b_Case_Converged(k)) return store(t, s, k, kNotSolved);
    const double rf = Loading.LRFD_RF_Moment(k);
    if (sec.i_SectionType == kElasticPlasticSection && sec.b_Tapered)
        return node_search(t, s, k, rf);
    double capacity = 0.0;
    const bool known = moment_capacity(s, k, t.section_max_node(s, k), rf, capacity);
    store_partial(t, s, k, known, capacity);
}

void compute_shear_check(int32_t s, int32_t k) {
    const CheckTables t = shear_tables();
    const PileSection& sec = Sections.PileSections(s);
    const bool solved = Results.b_Case_Converged(k);
    // The node of the largest shear; a case that did not converge has none of its own.
    t.node(s, k) = solved ? t.section_max_node(s, k) : 0;
    if (sec.i_SectionType == kElasticSection) return store_elastic(t, s, k);
    if (!sec.b_ShearCapacityGiven) {
        if (!solved) return store(t, s, k, kNothing);
        return store_partial(t, s, k, false, 0.0);
    }
    if (!solved) return store(t, s, k, kNotSolved);
    const double rf = Loading.LRFD_RF_Shear(k);
    if (sec.i_SectionType == kElasticPlasticSection && sec.b_Tapered) {
        t.node(s, k) = 0;
        return node_search(t, s, k, rf);
    }
    store_partial(t, s, k, true, rf * sec.rd_ShearCapacity);
}

bool any_combination_solved() {
    for (int32_t k = 1; k <= combination_count(); ++k)
        if (Results.b_Case_Converged(k)) return true;
    return false;
}

// The first cell in scan order that prints a fraction, replaced only by a strictly greater one.
// When no cell prints one (every section elastic) but a combination has a solution, the
// search keeps its start, combination 1, section 1; only a run in which no combination has a
// solution has no greatest demand (0, 0).
void find_greatest(const CheckTables& t, int32_t& best_case, int32_t& best_section) {
    best_case = best_section = 0;
    double best = 0.0;
    for (int32_t k = 1; k <= combination_count(); ++k) {
        for (int32_t s = 1; s <= section_count(); ++s) {
            const double f = t.fraction(s, k);
            if (!in_scan(t.check(s, k), f)) continue;
            if (best_case == 0 || f > best) {
                best = f;
                best_case = k;
                best_section = s;
            }
        }
    }
    if (best_case == 0 && section_count() >= 1 && any_combination_solved())
        best_case = best_section = 1;
}

void compute_all() {
    ResultsArea& r = Results;
    r.i_LRFD_Node_Mfrac.fill(0);
    r.i_LRFD_Node_Vfrac.fill(0);
    r.i_LRFD_Moment_Check.fill(kNothing);
    r.i_LRFD_Shear_Check.fill(kNothing);
    r.Num_LRFD_Failed = 0;
    for (int32_t k = 1; k <= combination_count(); ++k) {
        for (int32_t s = 1; s <= section_count(); ++s) {
            compute_moment_check(s, k);
            compute_shear_check(s, k);
        }
    }
    find_greatest(moment_tables(), r.i_LRFD_Case_Max_Mfrac, r.i_LRFD_Sect_Max_Mfrac);
    find_greatest(shear_tables(), r.i_LRFD_Case_Max_Vfrac, r.i_LRFD_Sect_Max_Vfrac);
}

// ---- The performance table ----

constexpr const char* kNotAvailable = "    N/A   ";
constexpr const char* kInfinite = " Infinite ";

struct ColumnHeading {
    const char* lines[4];
    const char* us;
    const char* si;
};

// Kinds 3 to 15 (kind 11 is written by its own rule); blank unit cells are 10 blanks.
const ColumnHeading kHeadings[13] = {
    {{"          ", "Resistance", "  Factor  ", "for Moment"}, "          ", "          "},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "          ", "          "},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "          ", "          "},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{"          ", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{"          ", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{"", "", "", ""}, "", ""},
    {{"          ", "Resistance", "  Factor  ", " for Shear"}, "          ", "          "},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, "          ", "          "},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "          ", "          "},
};

constexpr int kNameColumns = 45;

bool is_column(int32_t kind) {
    return kind >= 1 && kind <= kNumLRFDColumns;
}

// Row 0 to 3: heading words; row 4: units; row 5: rule.
void write_heading_cell(int32_t kind, int row) {
    const int32_t w = Results.LRFD_Column_Width;
    if (kind == 1) {
        static const char* const t[] = {"    ", "Load", "Case", " No.", "    ", "----"};
        ReportFile.write(t[row]);
    } else if (kind == 2) {
        static const char* const t[] = {"       ", "       ", "Section",
                                        "  No.  ", "       ", "-------"};
        ReportFile.write(t[row]);
    } else if (kind == 11) {
        if (row == 3)
            ReportFile.write("        Name of Load Case Combination        ");
        else
            ReportFile.write(std::string(kNameColumns, row == 5 ? '-' : ' '));
    } else if (row == 5) {
        ReportFile.write(std::string(static_cast<std::size_t>(std::max(w, 0)), '-'));
    } else {
        const ColumnHeading& h = kHeadings[kind - 3];
        const char* text = row < 4 ? h.lines[row] : (us_run() ? h.us : (si_run() ? h.si : ""));
        Write_Centred_Text(text, w);
    }
}

/// Runs `cell(kind)` for every listed column, with the gap before all but the first; ends the
/// line.
template <typename Cell> void for_each_column(Cell cell) {
    const ResultsArea& r = Results;
    bool first = true;
    for (int32_t c = 1; c <= kNumLRFDColumns; ++c) {
        const int32_t kind = r.LRFD_Column_Kind(c);
        if (!is_column(kind)) continue;
        if (!first) Write_Blanks(r.LRFD_Column_Gap);
        first = false;
        cell(kind);
    }
    End_Report_Line();
}

void write_factor_cell(double rf) {
    Write_Centred_Text(Format_Fixed(rf, 7, 2, '.') + "   ", Results.LRFD_Column_Width);
}

void write_text_cell(const char* text10) {
    Write_Centred_Text(text10, Results.LRFD_Column_Width);
}

void write_number_cell(double value) {
    Write_Real_Field(value, Results.LRFD_Column_Width);
}

// The four cells of a check: its capacity, developed value, fraction and verdict.
enum CheckCell { kCapacityCell, kDevelopedCell, kFractionCell, kVerdictCell };

// The cell of a check that a column kind prints: kinds 4 to 7 of the moment check, 13, 8, 14
// and 15 of the shear check. False for the other kinds.
bool check_cell_of(int32_t kind, bool& moment, CheckCell& cell) {
    switch (kind) {
    case 4:
    case 13:
        cell = kCapacityCell;
        break;
    case 5:
    case 8:
        cell = kDevelopedCell;
        break;
    case 6:
    case 14:
        cell = kFractionCell;
        break;
    case 7:
    case 15:
        cell = kVerdictCell;
        break;
    default:
        return false;
    }
    moment = kind <= 7;
    return true;
}

// One cell of the check of section s in combination k; a FAIL records the warning. Returns
// true on FAIL.
bool write_check_cell(bool moment, CheckCell cell, int32_t s, int32_t k) {
    const ResultsArea& r = Results;
    const int32_t check = moment ? r.i_LRFD_Moment_Check(s, k) : r.i_LRFD_Shear_Check(s, k);
    const double fraction = moment ? r.LRFD_Mfrac(s, k) : r.LRFD_Vfrac(s, k);
    switch (cell) {
    case kCapacityCell:
        if (infinite_capacity(check))
            write_text_cell(kInfinite);
        else if (has_capacity(check))
            write_number_cell(moment ? r.LRFD_PhiMn(s, k) : r.LRFD_PhiVn(s, k));
        else
            write_text_cell(kNotAvailable);
        return false;
    case kDevelopedCell:
        if (has_developed(check))
            write_number_cell(moment ? r.LRFD_Mdev(s, k) : r.LRFD_Vdev(s, k));
        else
            write_text_cell(kNotAvailable);
        return false;
    case kFractionCell:
        if (check == kComputed)
            write_number_cell(fraction);
        else
            write_text_cell(kNotAvailable);
        return false;
    case kVerdictCell:
        break;
    }
    if (fails(check, fraction)) {
        write_text_cell("   FAIL   ");
        Record_Warning(kLRFDFailureWarning);
        return true;
    }
    write_text_cell(check == kComputed ? "   Pass   " : kNotAvailable);
    return false;
}

// One data line; true when it printed a FAIL.
bool write_data_line(int32_t k, int32_t s) {
    const ResultsArea& r = Results;
    bool failed = false;
    for_each_column([&](int32_t kind) {
        bool moment = false;
        CheckCell cell = kCapacityCell;
        if (check_cell_of(kind, moment, cell)) {
            failed = write_check_cell(moment, cell, s, k) || failed;
            return;
        }
        switch (kind) {
        case 1:
            ReportFile.write(s == 1 ? Format_Integer(k, 3) + " " : std::string(4, ' '));
            break;
        case 2:
            ReportFile.write(Format_Integer(s, 4) + "   ");
            break;
        case 3:
        case 12:
            write_factor_cell(kind == 3 ? Loading.LRFD_RF_Moment(k) : Loading.LRFD_RF_Shear(k));
            break;
        case 9:
        case 10:
            if (r.b_Case_Converged(k))
                write_number_cell(kind == 9 ? r.TopY_of_Case(k) : r.Rotation_of_Case(k));
            else
                write_text_cell(kNotAvailable);
            break;
        case 11:
            ReportFile.write(pad(Loading.LRFD_Combination_Name(k), kNameColumns));
            break;
        default:
            break;
        }
    });
    return failed;
}

// ---- The greatest-demand block ----

constexpr const char* kNoDemand = "No LRFD load combination has a computed demand.";

std::string trimmed_fixed(double value, int width, int decimals) {
    return std::string(trim(Format_Fixed(value, width, decimals, '.')));
}

std::string tapered_note(int32_t s) {
    return Sections.PileSections(s).b_Tapered ? "  (Note this section is tapered)" : "";
}

std::string depth_text(int32_t node, const char* si_unit) {
    if (!valid_node(node)) return "N/A";
    const double depth = Nodes.Depth_at_Node(node);
    return trimmed_fixed(us_run() ? depth / 12.0 : depth, 15, 2) + unit(" ft", si_unit);
}

bool elastic(int32_t s) {
    return Sections.PileSections(s).i_SectionType == kElasticSection;
}

// The heading lines of a block, then its combination and section; false (after the line
// that says so) when no combination has a solution.
bool write_demand_head(const char* check, int32_t k, int32_t s) {
    Write_Lines(ReportFile, {"", "",
                             std::string("The load case and pile section with the greatest level "
                                         "of developed ") +
                                 check + " ",
                             "capacity:", ""});
    if (k < 1 || s < 1) {
        ReportFile.line(kNoDemand);
        return false;
    }
    ReportFile.line("LRFD Load Case No.                    = " + Format_Integer_Minimal(k));
    ReportFile.line("Pile Section No.                      = " + Format_Integer_Minimal(s) +
                    tapered_note(s));
    return true;
}

std::string node_text(int32_t node) {
    return valid_node(node) ? Format_Integer_Minimal(node) : std::string("N/A");
}

std::string fraction_text(int32_t s, double fraction) {
    return elastic(s) ? std::string("N/A") : trimmed_fixed(fraction, 10, 4);
}

void write_moment_demand() {
    const ResultsArea& r = Results;
    const int32_t k = r.i_LRFD_Case_Max_Mfrac;
    const int32_t s = r.i_LRFD_Sect_Max_Mfrac;
    if (!write_demand_head("moment", k, s)) return;
    const int32_t node = r.i_LRFD_Node_Mfrac(s, k);
    if (node == 0) return; // no node search: the section's line is all
    const std::string moment_unit = unit(" in-lbs", " kN-m");
    ReportFile.line("Node Number of Max. Developed Moment  = " + node_text(node));
    ReportFile.line("Depth of Maximum Developed Moment     = " + depth_text(node, " m"));
    ReportFile.line("Maximum Developed Bending Moment      = " +
                    trimmed_fixed(r.LRFD_Mdev(s, k), 15, 0) + moment_unit);
    ReportFile.line("Factored Moment Capacity at Node      = " +
                    trimmed_fixed(r.LRFD_PhiMn(s, k), 15, 0) + moment_unit);
    ReportFile.line("Fraction of Allowable Moment Capacity = " +
                    fraction_text(s, r.LRFD_Mfrac(s, k)));
}

void write_shear_demand() {
    const ResultsArea& r = Results;
    const int32_t k = r.i_LRFD_Case_Max_Vfrac;
    const int32_t s = r.i_LRFD_Sect_Max_Vfrac;
    if (!write_demand_head("shear", k, s)) return;
    const int32_t node = r.i_LRFD_Node_Vfrac(s, k);
    const std::string shear_unit = unit(" lbs", " kN ");
    ReportFile.line("Node Number of Maximum Shear Force    = " + node_text(node));
    ReportFile.line("Depth of Maximum Developed Shear      = " + depth_text(node, " m "));
    // Combination 1 without a solution of its own (the start of the search) has no shear.
    ReportFile.line("Maximum Developed Shear Force         = " +
                    (has_developed(r.i_LRFD_Shear_Check(s, k))
                         ? trimmed_fixed(r.LRFD_Vdev(s, k), 15, 2) + shear_unit
                         : std::string("N/A")));
    // An elastic section has no shear capacity: "Infinite", as in the table.
    ReportFile.line("Factored Shear Capacity at Node       = " +
                    (elastic(s) ? std::string("Infinite")
                                : trimmed_fixed(r.LRFD_PhiVn(s, k), 15, 2) + shear_unit));
    ReportFile.line("Fraction of Allowable Shear Capacity  = " +
                    fraction_text(s, r.LRFD_Vfrac(s, k)));
}

// ---- Factored moment capacities past the range of numbers ----

// True, with the nominal capacity behind it, when a factored moment capacity that the check of
// section s in combination k can take is not a number: the capacity at any node of an
// elastic-plastic section (the node of the largest moment is known only from the load case;
// H-piles: at the combination's thrust level), or the capacity interpolated at P / RF between
// the levels of the section's thrust list (the larger of their two capacities is named).
bool factored_moment_past_range(int32_t s, int32_t k, double& nominal) {
    const PileSection& sec = Sections.PileSections(s);
    const double rf = Loading.LRFD_RF_Moment(k);
    if (sec.i_SectionType == kElasticSection) return false;
    if (sec.i_SectionType == kElasticPlasticSection && h_pile(sec) && !sec.b_Tapered)
        return level_capacity(s, k, nominal) && !std::isfinite(rf * nominal);
    if (sec.i_SectionType == kElasticPlasticSection) {
        const int32_t bottom = std::min(Nodes.i_BottomNodeInSection(s), kMaxNodes);
        for (int32_t i = std::max(Nodes.i_TopNodeInSection(s), 1); i <= bottom; ++i) {
            nominal = SectionTables.Mom_Cap_at_Node(i);
            if (!std::isfinite(rf * nominal)) return true;
        }
        return false;
    }
    int32_t j = 0, next = 0;
    double capacity = 0.0;
    if (!capacity_levels(s, k, rf, j, next) || !interpolated_capacity(s, k, rf, capacity) ||
        std::isfinite(capacity))
        return false;
    const double below = SectionTables.NomMomentCapacity(s, j);
    const double above = SectionTables.NomMomentCapacity(s, next);
    nominal = std::fabs(below) >= std::fabs(above) ? below : above;
    return true;
}

} // namespace

bool fn_LRFD_Moment_Capacities_In_Range() {
    if (!Options.b_UseLRFD) return true;
    const int32_t combinations = std::clamp(Loading.Num_LRFD_Combinations, 0, kMaxLRFDCombinations);
    for (int32_t k = 1; k <= combinations; ++k) {
        for (int32_t s = 1; s <= section_count(); ++s) {
            double nominal = 0.0;
            if (!factored_moment_past_range(s, k, nominal)) continue;
            Input_Error_Unusable_Against_Wrapped(
                "LRFD FACTORS AND CASES",
                "the resistance factor for moment of combination " + Format_Integer_Minimal(k),
                Loading.LRFD_RF_Moment(k), "times the moment capacity", nominal,
                " of section " + Format_Integer_Minimal(s) + " exceeds the largest number");
            return false;
        }
    }
    return true;
}

void Report_LRFD_Results() {
    compute_all();
    for (int row = 0; row < 6; ++row)
        for_each_column([row](int32_t kind) { write_heading_cell(kind, row); });

    ResultsArea& r = Results;
    for (int32_t k = 1; k <= combination_count(); ++k) {
        // A combination without a solution never passes, even when all its sections are elastic.
        bool failed = !r.b_Case_Converged(k);
        for (int32_t s = 1; s <= section_count(); ++s) failed = write_data_line(k, s) || failed;
        if (failed) ++r.Num_LRFD_Failed;
    }
    ReportFile.line();
    if (r.Num_LRFD_Failed == 0)
        ReportFile.line("All LRFD load combinations have passed for all pile sections.");
    else
        ReportFile.line(Format_Integer_Minimal(r.Num_LRFD_Failed) +
                        " LRFD load combinations have failed.");
}

bool LRFD_Shear_Checked() {
    for (int32_t s = 1; s <= section_count(); ++s)
        if (Sections.PileSections(s).b_ShearCapacityGiven) return true;
    return false;
}

void Report_LRFD_Greatest_Demand() {
    write_moment_demand();
    if (LRFD_Shear_Checked()) write_shear_demand();
}

} // namespace tarvo

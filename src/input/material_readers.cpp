// Sub-readers of the SECTIONS block for the current section: concrete, reinforcing bars,
// confinement, prestressing strands (with the strand property table), elastic and
// elastic-plastic properties. They write the `PileSection` record of
// `Sections.i_CurrentSection` and, for elastic sections, its entries of the depth table; bar
// and strand coordinates come from the placement routines of the section analysis.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/pile_sections.h"
#include "common/text.h"
#include "input/block_values.h"
#include "input/section_material_readers.h"
#include "input/usable_values.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "section/bar_placement.h"
#include "section/overflow_checks.h"

namespace tarvo {

using block_values::Divide_If_SI;
using block_values::Read_Each;
using block_values::Read_Values;

namespace {

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// Gives a reference into the shared `Sections` storage, so whatever a reader assigns is in the
// record at once and stays there even when the reader returns early on an error.
// `Sections.i_CurrentSection` must already name the section being read.
PileSection& Current() {
    return Sections.PileSections(Sections.i_CurrentSection);
}

std::string Section_Name() {
    return "section " + I0(Sections.i_CurrentSection);
}

/// Every listed value of the current section must be above 0 (Input Data Error 93).
bool All_Positive(std::initializer_list<std::pair<std::string_view, double>> values) {
    // The values arrive as copies. The callers therefore put this check after the read in a
    // short-circuit chain: the list is built only once the read has succeeded and filled the
    // fields.
    return Usable_All_Positive("SECTIONS", " of " + Section_Name(), values);
}

/// A count of the current section: 0 or more (Input Data Error 93).
bool Count_Usable(std::string_view what, long long count) {
    return Usable_Count("SECTIONS", std::string(what) + " of " + Section_Name(), count);
}

/// The fraction of the prestress lost: from none (0) to all of it (1).
bool Loss_Fraction_Usable(double fraction) {
    // A NaN fails both comparisons, so it is reported like any number outside the range. A loss
    // given in percent, such as 20 for 20 %, is rejected; it must be entered as 0.2.
    if (fraction >= 0.0 && fraction <= 1.0) return true;
    Input_Error_Unusable("SECTIONS", "the fraction of loss of prestress of " + Section_Name(),
                         fraction);
    return false;
}

void Progress(std::string_view text) {
    RuntimeFile.line(std::string(text) + I0(Sections.i_CurrentSection));
}

/// Read a text line; `option` receives it without trailing blanks, `buffer` as read.
bool Read_Option(std::string& buffer, std::string_view& option) {
    // `option` is a view, not a copy: `buffer` must outlive it, and the next read into the same
    // buffer replaces the text it was looking at. The readers therefore finish comparing one
    // option before they read the next. Leading blanks stay, so an indented command does not
    // match.
    if (!Read_Text_Line(buffer)) return false;
    option = trim_right(buffer);
    return true;
}

/// Form A: the message on the output report file; Input Error 95.
void Error_Form_A(std::string_view message) {
    Write_Lines(ReportFile, {"", message});
    Set_Error_Code("INP00095", 195);
}

/// Form B: the message lines (on the runtime file as well unless `report_only`), then the
/// Input Error 99 block quoting the last text line read, on both files.
void Error_Form_B(std::initializer_list<std::string_view> message, std::string_view last_text,
                  bool report_only) {
    for (OutputFile* file : {&ReportFile, &RuntimeFile}) {
        if (file == &RuntimeFile && report_only) continue;
        file->line("");
        for (std::string_view line : message) file->line(line);
    }
    // The callers pass the whole buffer instead of the trimmed option, so the user sees the text
    // line exactly as it was read.
    Write_Message_Both({"***** Input Error No. 99 *****", "",
                        "The following line is unrecognized or is out-of-order", "", last_text},
                       /*report_first=*/true);
    Set_Error_Code("INP00099", 199);
}

// Strand table: diameter (in) and area (in2) by grade 0 to 5 and size code 0 to 7; a
// diameter of 0 marks a pair that does not exist. Grade 5 also carries its fpu by size.
struct StrandEntry {
    double diameter;
    double area;
};
constexpr int32_t kNumStrandGrades = 6;
constexpr int32_t kNumStrandSizes = 8;
// The position in the table is the input code, so inserting or reordering entries would change
// what existing input means. Grade 1 with size code 3, for example, gives a diameter of 0.5 in and
// an area of 0.153 in2. Rows with fewer sizes are filled up with zero entries, which
// `fn_Strand_Size_Known` turns away.
constexpr StrandEntry kStrandTable[kNumStrandGrades][kNumStrandSizes] = {
    {{0.34, 0.058},
     {0.25, 0.036},
     {0.3125, 0.058},
     {0.375, 0.080},
     {0.4375, 0.108},
     {0.5, 0.144},
     {0.6, 0.216},
     {0.0, 0.0}},
    {{0.34, 0.058},
     {0.375, 0.085},
     {0.4375, 0.115},
     {0.5, 0.153},
     {0.5, 0.167},
     {0.5625, 0.192},
     {0.6, 0.217},
     {0.7, 0.294}},
    {{0.375, 0.085},
     {0.438, 0.115},
     {0.5, 0.153},
     {0.5, 0.167},
     {0.6, 0.217},
     {0.0, 0.0},
     {0.0, 0.0},
     {0.0, 0.0}},
    {{0.75, 0.442},
     {0.875, 0.601},
     {1.0, 0.785},
     {1.125, 0.994},
     {1.25, 1.227},
     {1.375, 1.485},
     {0.0, 0.0},
     {0.0, 0.0}},
    {{0.75, 0.442},
     {0.875, 0.601},
     {1.0, 0.785},
     {1.125, 0.994},
     {1.25, 1.227},
     {1.375, 1.485},
     {0.0, 0.0},
     {0.0, 0.0}},
    {{0.625, 0.28},
     {1.0, 0.85},
     {1.0, 0.85},
     {1.25, 1.25},
     {1.25, 1.25},
     {1.375, 1.58},
     {0.0, 0.0},
     {0.0, 0.0}},
};
// Grade 5 needs a strength for each size because the diameter does not settle it: size codes 1 and
// 2 both have 1.0 in and 0.85 in2, but 150000 and 160000 here.
constexpr double kGrade5Fpu[kNumStrandSizes] = {157000.0, 150000.0, 160000.0, 150000.0,
                                                160000.0, 150000.0, 0.0,      0.0};
// Holds grades 0 to 4 only. Grade 5 would index past the end, so it must go to `kGrade5Fpu`
// instead.
constexpr double kGradeFpu[5] = {250000.0, 270000.0, 300000.0, 145000.0, 160000.0};

/// The strand grade, and each size code, must name an entry of the table: an unknown code
/// would leave the strands of an earlier section in place.
bool Check_Strand_Grade(int32_t grade) {
    // Has to run before the size check. `fn_Strand_Size_Known` also answers false for an unknown
    // grade, and the user would then be told that the size code is wrong.
    if (grade >= 0 && grade < kNumStrandGrades) return true;
    Input_Error_Type_Code("strand grade of " + Section_Name(), grade);
    return false;
}

bool Check_Strand_Size(int32_t grade, int32_t size) {
    if (fn_Strand_Size_Known(grade, size)) return true;
    Input_Error_Type_Code(
        "strand size code for strand grade " + I0(grade) + " of " + Section_Name(), size);
    return false;
}

// Takes a 64-bit count so that a product such as bundles times bars per bundle can be tested
// before it is narrowed to 32 bits. Negative counts pass, so callers must reject or clamp them on
// their own.
bool Check_Bar_Count(std::string_view what, long long count) {
    if (count <= kMaxBars) return true;
    Input_Error_Capacity(std::string(what) + " of " + Section_Name(), count, kMaxBars);
    return false;
}

/// Bar positions of a rectangular layout: the perimeter of an na by nd grid.
long long Rectangle_Positions(int32_t na, int32_t nd) {
    if (na <= 0 || nd <= 0) return 0;
    // With one or two rows or columns the grid has no interior, so each point is on the perimeter.
    // A 1 by 5 grid has 5 positions, where the formula below would give 8 by counting the single
    // column twice. The cast comes before the multiplication to keep it in 64 bits.
    if (na <= 2 || nd <= 2) return static_cast<long long>(na) * nd;
    // Two full rows of `na`, plus the two sides without their corners. A 5 by 4 grid gives 10 + 4
    // = 14, which is its 20 points less the 3 by 2 interior.
    return 2LL * na + 2LL * (nd - 2);
}

} // namespace

bool fn_Strand_Size_Known(int32_t grade, int32_t size) {
    // Both codes are tested before the table is indexed, so callers may pass numbers straight from
    // the input.
    if (grade < 0 || grade >= kNumStrandGrades || size < 0 || size >= kNumStrandSizes) return false;
    return kStrandTable[grade][size].diameter > 0.0;
}

// Fills two kinds of data: the modulus and fpu, of which the section has one each, and the
// diameter and area of the one strand at `index`, counted from 1. An unknown grade changes
// nothing. A known grade with an unknown size still sets the modulus, and the fpu for grades 0 to
// 4, but leaves the strand's diameter and area as they were.
void Get_Strand_Properties(int32_t grade, int32_t size, int32_t index) {
    PileSection& sec = Current();
    if (grade < 0 || grade >= kNumStrandGrades) return;
    const bool si = Options.IUNITS == IUNITS_SI;
    // The modulus depends on the grade alone: grades 0 to 2 share one value and 3 to 5 the other.
    // It goes into the field that the rebar reader also fills, so the reader that runs last
    // decides it.
    if (grade <= 2) {
        sec.rd_RebarModulus = si ? 193053204.0 : 28000.0;
    } else {
        sec.rd_RebarModulus = si ? 199947761.3 : 29000.0;
    }
    if (grade < 5) sec.rd_StrandFpu = kGradeFpu[grade];
    if (!fn_Strand_Size_Known(grade, size)) return;
    if (grade == 5) sec.rd_StrandFpu = kGrade5Fpu[size];
    const StrandEntry& entry = kStrandTable[grade][size];
    // The table is in inches, so SI needs 0.0254 once for the diameter and twice for the area: 0.5
    // in becomes 0.0127 m. The results are already in metres and must not go through
    // `Divide_If_SI` again.
    sec.Sec_BarDiameter(index) = si ? entry.diameter * 0.0254 : entry.diameter;
    sec.Sec_BarArea(index) = si ? entry.area * 0.0254 * 0.0254 : entry.area;
}

// Takes the input in a fixed order: strength and aggregate size, the tensile strength option with
// its value if overridden, then the curve option with its points if entered. Each step stops the
// reader on failure, since the following lines could no longer be matched to their fields.
void Read_Concrete_Properties() {
    Progress("Reading concrete property data for Section ");
    PileSection& sec = Current();
    if (!Read_Each(sec.rd_ConcreteFc, sec.rd_MaxAggregateSize) ||
        !All_Positive({{"the concrete compressive strength", sec.rd_ConcreteFc}}))
        return;
    // Lengths of a section are entered in millimetres under SI and kept in metres, so 20 becomes
    // 0.02. The conversion works in place and must run exactly once per value read.
    Divide_If_SI(1000.0, sec.rd_MaxAggregateSize);

    std::string buffer;
    std::string_view option;
    if (!Read_Option(buffer, option)) return;
    if (option == "Use default concrete tensile strength") {
        sec.b_DefaultTensileStrength = true;
    } else if (option == "Override concrete tensile strength") {
        sec.b_DefaultTensileStrength = false;
        // The strength is on the input only with the override command. Reading it under the
        // default option would swallow the line that holds the curve option.
        if (!Read_Values(sec.rd_ConcreteFt)) return;
    } else {
        Error_Form_B({"INPUT ERROR - Unrecognized command for concrete tensile strength option"},
                     buffer, true);
        return;
    }

    if (!Read_Option(buffer, option)) return;
    if (option == "Input stress-strain curve for concrete") {
        sec.b_ConcreteCurveInput = true;
        int32_t points = 0;
        if (!Read_Values(points) ||
            !Count_Usable("the number of concrete stress-strain points", points))
            return;
        // The limit is tested before the count is stored and before the loop writes, so the record
        // never claims more points than its arrays can hold. A count of 0 is accepted and reads no
        // lines.
        if (points > kMaxConcreteCurvePoints) {
            Input_Error_Capacity("concrete stress-strain points of " + Section_Name(), points,
                                 kMaxConcreteCurvePoints);
            return;
        }
        sec.Num_ConcreteCurvePoints = points;
        for (int32_t k = 1; k <= points; ++k) {
            int32_t number = 0;
            if (!Read_Values(number, sec.ConcreteCurveCol1(k), sec.ConcreteCurveCol2(k))) return;
            if (number != k) {
                const std::string expecting =
                    "Expecting line no. " + I0(k) + " but line no. " + I0(number) + " was read";
                Error_Form_B({"INPUT ERROR - Sequence error encountered when reading concrete "
                              "stress-strain curve",
                              expecting},
                             buffer, false);
                return;
            }
        }
    } else if (option == "Use internal stress-strain curve for concrete") {
        sec.b_ConcreteCurveInput = false;
    } else {
        Error_Form_B({"INPUT ERROR - Unrecognized input for concrete stress-strain option"}, buffer,
                     false);
    }
}

// Three kinds of input end in the same per-bar arrays. A manual layout lists each bar, while a
// circle or rectangle gives one bar size and lets the placement compute the coordinates. The
// layout flags set here also steer `Read_Confinement_Properties`, so the rebar lines have to be
// read first.
void Read_Rebar_Properties() {
    Progress("Reading rebar property data for Section ");
    PileSection& sec = Current();
    std::string buffer;
    std::string_view option;
    if (!Read_Option(buffer, option)) return;
    if (option == "No rebar") {
        // Both layout flags go, so the confinement lines read never depend on a section read
        // earlier.
        sec.Num_SectionBars = 0;
        sec.b_CircularRebar = false;
        sec.b_RectangularRebar = false;
        return;
    }
    // The choice is only recorded. The layout lines are read in the same way after either command.
    if (option == "Rebar Arrangement Same As Section Above") {
        sec.b_RebarSameAsAbove = true;
    } else if (option == "Rebar Arrangement Not Same As Section Above") {
        sec.b_RebarSameAsAbove = false;
    } else {
        Error_Form_A("INPUT ERROR - Unrecognized command for rebar continuation from section "
                     "above option");
        return;
    }

    if (!Read_Option(buffer, option)) return;
    const bool circle = option == "Rebar in circle";
    const bool rectangle = option == "Rebar in Rectangular Layout";
    if (option == "Rebar in manual layout") {
        // With both flags off, the confinement reader does not look for the numbers of legs, which
        // belong to a rectangular layout only.
        sec.b_CircularRebar = false;
        sec.b_RectangularRebar = false;
        int32_t count = 0;
        if (!Read_Each(sec.rd_RebarFy, sec.rd_RebarModulus, count) ||
            !All_Positive({{"the rebar yield stress", sec.rd_RebarFy},
                           {"the rebar modulus of elasticity", sec.rd_RebarModulus}}) ||
            !Count_Usable("the number of bars", count))
            return;
        if (!Check_Bar_Count("bars", count)) return;
        sec.Num_SectionBars = count;
        for (int32_t k = 1; k <= count; ++k) {
            int32_t number = 0;
            // The line's own number is read to get past it and takes no part in the storage: a
            // bar's slot is its place in the list.
            if (!Read_Values(number, sec.RebarSizeCode(k), sec.Sec_BarDiameter(k),
                             sec.Sec_BarArea(k), sec.Sec_BarX(k), sec.Sec_BarY(k)))
                return;
            const std::string bar = "the bar " + I0(k);
            // The check comes before the SI division, so a message shows the value as the user
            // typed it. The coordinates are left out because a bar may lie at zero or on the
            // negative side of an axis.
            if (!Usable_All_Positive(
                    "SECTIONS", " of " + bar + " of " + Section_Name(),
                    {{"the diameter", sec.Sec_BarDiameter(k)}, {"the area", sec.Sec_BarArea(k)}}))
                return;
            Divide_If_SI(1000.0, sec.Sec_BarDiameter(k), sec.Sec_BarX(k), sec.Sec_BarY(k));
            // Areas need the square of the length factor: 500 mm2 becomes 0.0005 m2.
            Divide_If_SI(1.0e6, sec.Sec_BarArea(k));
        }
        return;
    }
    if (!circle && !rectangle) return; // an unknown layout keeps the bars read before

    sec.b_CircularRebar = circle;
    sec.b_RectangularRebar = rectangle;
    int32_t bundles = 0;
    int32_t per_bundle = 0;
    if (!Read_Each(sec.rd_RebarFy, sec.rd_RebarModulus, bundles, per_bundle)) return;
    int32_t across = 0;
    int32_t deep = 0;
    // The grid counts stand between the bundle data and the bar size for a rectangle only. Reading
    // them for a circle would take the bar size and diameter as grid counts.
    if (rectangle && !Read_Each(across, deep)) return;
    if (!Read_Each(sec.i_RebarSize, sec.rd_RebarDiameter, sec.rd_RebarArea, sec.rd_ConcreteCover,
                   sec.rd_CageOffset) ||
        !All_Positive({{"the rebar yield stress", sec.rd_RebarFy},
                       {"the rebar modulus of elasticity", sec.rd_RebarModulus},
                       {"the bar diameter", sec.rd_RebarDiameter},
                       {"the bar area", sec.rd_RebarArea}}))
        return;
    // Widened before multiplying, so two large inputs give their true product and fail the
    // capacity check instead of wrapping round to a small number. Eight bundles of 2 give 16 bars.
    const long long bars = static_cast<long long>(bundles) * per_bundle;
    if (!Check_Bar_Count("bars", bars)) return;
    // The placement receives the grid as well as the bundle count, so the grid is held to the same
    // limit. A 5 by 4 grid with 2 bars per bundle counts as 14 * 2 = 28 bars, whatever number of
    // bundles was entered.
    if (rectangle && !Check_Bar_Count("bars on the perimeter of the rectangular layout",
                                      Rectangle_Positions(across, deep) * per_bundle))
        return;
    sec.Num_BarBundles = bundles;
    sec.i_BarsPerBundle = per_bundle;
    if (rectangle) {
        sec.Num_BarsAlongWidth = across;
        sec.Num_BarsAlongDepth = deep;
    }
    // Bundles or bars per bundle below 1 are reported by the placement (Runtime Errors 42 and
    // 43); their product is then no count of bars.
    sec.Num_SectionBars = bars < 0 ? 0 : static_cast<int32_t>(bars);
    // Must come before the loop and the placement below. The per-bar diameters are copied from
    // this value, and the coordinates are computed from the cover and diameter, so both take their
    // unit from here.
    Divide_If_SI(1000.0, sec.rd_RebarDiameter, sec.rd_ConcreteCover, sec.rd_CageOffset);
    Divide_If_SI(1.0e6, sec.rd_RebarArea);
    for (int32_t i = 1; i <= sec.Num_SectionBars; ++i) {
        sec.Sec_BarDiameter(i) = sec.rd_RebarDiameter;
        sec.Sec_BarArea(i) = sec.rd_RebarArea;
    }

    // The bundle count goes to the placement as read: a bars-per-bundle value outside 1 to 3
    // is reported there (error 43) and never divides anything.
    bool placed = false;
    if (circle) {
        // The circle has to fit the smaller dimension. For section type 0 with a diameter of 48
        // and a depth of 36, the cage is laid out in a circle of 36.
        double outer = sec.rd_Diameter;
        if (sec.i_SectionType == 0 && sec.rd_SectionDepth < outer) outer = sec.rd_SectionDepth;
        Position_Bars_In_Circle(sec.Sec_BarX, sec.Sec_BarY, outer, sec.rd_ConcreteCover,
                                sec.rd_RebarDiameter, sec.Num_BarBundles, sec.i_BarsPerBundle,
                                placed);
    } else {
        Position_Bars_In_Rectangle(sec.Sec_BarX, sec.Sec_BarY, sec.rd_SectionWidth,
                                   sec.rd_SectionDepth, sec.rd_ConcreteCover, sec.rd_RebarDiameter,
                                   sec.Num_BarBundles, sec.Num_BarsAlongWidth,
                                   sec.Num_BarsAlongDepth, sec.i_BarsPerBundle, placed);
    }
    if (!placed) return;
    // The offset moves the finished cage as a whole, so it is added after the placement has
    // written the coordinates, and not at all if the placement failed. Bars at Y of -10 and 10
    // with an offset of 2 end at -8 and 12.
    if (sec.rd_CageOffset != 0.0) {
        for (int32_t i = 1; i <= sec.Num_SectionBars; ++i) sec.Sec_BarY(i) += sec.rd_CageOffset;
    }
}

void Read_Confinement_Properties() {
    Progress("Reading confined property data for Section ");
    PileSection& sec = Current();
    std::string buffer;
    std::string_view option;
    if (!Read_Option(buffer, option)) return;
    if (option == "Unconfined Section") {
        sec.b_Confined = false;
        return;
    }
    // Any text but the two known commands stops here, before the confined flag is changed.
    if (option != "Confined Section") {
        Error_Form_A("INPUT ERROR - Unrecognized command for confined option");
        return;
    }
    sec.b_Confined = true;
    if (!Read_Each(sec.i_ConfinementType, sec.i_ConfinementBarSize, sec.Num_ConfinementBars))
        return;
    // Confinement is by spirals (1) or by hoops (0); the report and the confined strength must
    // not read another code differently.
    if (sec.i_ConfinementType != 0 && sec.i_ConfinementType != 1) {
        Input_Error_Type_Code("confinement type code of " + Section_Name(), sec.i_ConfinementType);
        return;
    }
    if (!Count_Usable("the number of confinement bars", sec.Num_ConfinementBars)) return;
    // The legs are on the input only after a rectangular rebar layout. If the flag did not match
    // the section, these reads would take the yield stress and bar diameter as leg counts and
    // shift each value after them.
    if (sec.b_RectangularRebar && !Read_Each(sec.Num_ConfinementLegsX, sec.Num_ConfinementLegsY))
        return;
    if (!Read_Each(sec.rd_ConfinementFy, sec.rd_ConfinementBarDiameter, sec.rd_ConfinementBarArea,
                   sec.rd_ConfinementSpacing) ||
        !All_Positive({{"the confinement yield stress", sec.rd_ConfinementFy},
                       {"the confinement bar diameter", sec.rd_ConfinementBarDiameter},
                       {"the confinement bar area", sec.rd_ConfinementBarArea},
                       {"the confinement spacing", sec.rd_ConfinementSpacing}}))
        return;
    Divide_If_SI(1000.0, sec.rd_ConfinementBarDiameter, sec.rd_ConfinementSpacing);
    Divide_If_SI(1.0e6, sec.rd_ConfinementBarArea);

    if (!Read_Option(buffer, option)) return;
    // A confined section has one more text line, and only this exact text switches hardening on.
    // Any other line switches it off without a message.
    sec.b_StrainHardening = option == "Strain Hardening for Longitudinal Reinforcement";
    if (sec.b_StrainHardening) {
        Read_Each(sec.StrainHardeningParam(1), sec.StrainHardeningParam(2),
                  sec.StrainHardeningParam(3));
    }
}

// Strands use the same coordinate, diameter and area arrays as the bars, from slot 1 on, which is
// why their count is held to the bar limit. Their number is kept apart in `Num_Strands`.
void Read_Prestressing_Strands() {
    Progress("Reading prestressing strand data for Section ");
    PileSection& sec = Current();
    std::string buffer;
    std::string_view option;
    if (!Read_Option(buffer, option)) return;

    if (option == "Autoposition strands") {
        sec.b_AutopositionStrands = true;
        int32_t grade = 0;
        int32_t size = 0;
        int32_t count = 0;
        int32_t layout = 0;
        if (!Read_Each(grade, size, count, sec.rd_InitialPrestressForce,
                       sec.rd_PrestressLossFraction, sec.rd_StrandCover, layout))
            return;
        // The order matters: the grade is confirmed before the size, which has a meaning only
        // within its grade. The codes and the count reach the record only after this chain and the
        // arrangement check have passed.
        if (!Count_Usable("the number of strands", count) || !Check_Bar_Count("strands", count) ||
            !Check_Strand_Grade(grade) || !Check_Strand_Size(grade, size) ||
            !Loss_Fraction_Usable(sec.rd_PrestressLossFraction))
            return;
        if (layout < 0 || layout > 2) {
            Input_Error_Type_Code("strand arrangement code of " + Section_Name(), layout);
            return;
        }
        sec.i_StrandGrade = grade;
        sec.i_StrandSize = size;
        sec.Num_Strands = count;
        sec.i_StrandLayout = layout;
        // Only the cover comes from the input as a length. The strand diameter and area come from
        // the table in the right unit already.
        Divide_If_SI(1000.0, sec.rd_StrandCover);
        for (int32_t k = 1; k <= count; ++k) {
            sec.StrandSizeCode(k) = size;
            Get_Strand_Properties(grade, size, k);
        }
        // Each strand has the same grade and size here, so the first one supplies the single
        // diameter that the placement needs.
        sec.rd_StrandDiameter = sec.Sec_BarDiameter(1);
        sec.rd_StrandArea = sec.Sec_BarArea(1);
        bool placed = false;
        switch (layout) {
        case 0: {
            // The circle placement works in bundles, so strands are passed as bundles of one: 12
            // strands are 12 bundles with 1 each.
            int32_t one_per_bundle = 1;
            Position_Bars_In_Circle(sec.Sec_BarX, sec.Sec_BarY, sec.rd_Diameter, sec.rd_StrandCover,
                                    sec.rd_StrandDiameter, count, one_per_bundle, placed);
            break;
        }
        case 1:
            Autoposition_Strands_Square_1(sec.Sec_BarX, sec.Sec_BarY, sec.rd_Diameter,
                                          sec.rd_StrandCover, sec.rd_StrandDiameter, count, placed);
            break;
        // Only code 2 gets here, because the range check above has turned away the rest.
        default:
            Autoposition_Strands_Square_2(sec.Sec_BarX, sec.Sec_BarY, sec.rd_Diameter,
                                          sec.rd_StrandCover, sec.rd_StrandDiameter, count, placed);
            break;
        }
        return;
    }

    if (option == "Manually-positioned strands") {
        // A manual layout is never placed automatically, whatever an earlier section said.
        sec.b_AutopositionStrands = false;
        int32_t grade = 0;
        int32_t count = 0;
        if (!Read_Each(grade, count, sec.rd_InitialPrestressForce, sec.rd_PrestressLossFraction))
            return;
        // The size is not checked yet, since it comes with each strand: a manual layout may mix
        // sizes within its one grade.
        if (!Count_Usable("the number of strands", count) || !Check_Bar_Count("strands", count) ||
            !Check_Strand_Grade(grade) || !Loss_Fraction_Usable(sec.rd_PrestressLossFraction))
            return;
        sec.i_StrandGrade = grade;
        sec.Num_Strands = count;
        for (int32_t k = 1; k <= count; ++k) {
            int32_t number = 0;
            int32_t size = 0;
            if (!Read_Values(number, size, sec.Sec_BarX(k), sec.Sec_BarY(k))) return;
            Divide_If_SI(1000.0, sec.Sec_BarX(k), sec.Sec_BarY(k));
            // Tested before the code is stored, because `Get_Strand_Properties` returns without a
            // message for an unknown size and would leave the slot's old diameter and area in use.
            if (!Check_Strand_Size(grade, size)) return;
            sec.StrandSizeCode(k) = size;
            Get_Strand_Properties(grade, size, k);
            // The strand's number must equal its place in the list. A third line numbered 5 is
            // reported as out of order for strand no. 3, and the lines after it are not read.
            if (number != k) {
                Error_Form_A("INPUT ERROR - Input lines out-of-order for strand no. " + I0(k));
                return;
            }
        }
        return;
    }

    // No strand has been read yet: the message names the first one.
    Error_Form_A("INPUT ERROR - Unrecognized input for strand no. 1");
}

namespace {

/// The lines of an elastic or elastic-plastic section by its shape code, with the moment
/// capacities after the modulus for the elastic-plastic reader; then the depth-table entries.
void Read_Elastic_Shape(bool elastic_plastic) {
    PileSection& sec = Current();
    const int32_t s = Sections.i_CurrentSection;
    int32_t shape = 0;
    if (!Read_Values(shape)) return;
    if (shape < 1 || shape > 8) {
        Input_Error_Type_Code("elastic shape code of " + Section_Name(), shape);
        return;
    }
    sec.i_ElasticShape = shape;
    if (!Read_Values(sec.rd_ElasticModulus) ||
        !All_Positive({{"the modulus of elasticity", sec.rd_ElasticModulus}}))
        return;
    // These shapes give one set of values for the whole section, so the input has no bottom
    // capacity, area or inertia. Asking for them would consume the values that follow.
    const bool top_only = shape == 4 || shape == 5 || shape == 7 || shape == 8;
    if (elastic_plastic) {
        if (!Read_Values(sec.rd_MomentCapacityTop)) return;
        // The single capacity serves both ends. Neither capacity has to be positive here; a top
        // value of 0 or less later leaves `b_MomentCapacityGiven` false.
        if (top_only) {
            sec.rd_MomentCapacityBottom = sec.rd_MomentCapacityTop;
        } else if (!Read_Values(sec.rd_MomentCapacityBottom)) {
            return;
        }
    }

    bool ok = true;
    bool aisc_pipe = false;
    // Every size, area and inertia the shape reads must be above 0.
    switch (shape) {
    case 1:
        ok = Read_Each(sec.rd_WidthTop, sec.rd_WidthBottom, sec.rd_DepthTop, sec.rd_DepthBottom) &&
             All_Positive({{"the width at the top", sec.rd_WidthTop},
                           {"the width at the bottom", sec.rd_WidthBottom},
                           {"the depth at the top", sec.rd_DepthTop},
                           {"the depth at the bottom", sec.rd_DepthBottom}});
        break;
    case 2:
    case 6:
        // Only the two diameters are read, so the depth fields keep what they held before. The SI
        // conversion further down has to pass over them for these shapes.
        ok = Read_Each(sec.rd_WidthTop, sec.rd_WidthBottom) &&
             All_Positive({{"the diameter at the top", sec.rd_WidthTop},
                           {"the diameter at the bottom", sec.rd_WidthBottom}});
        break;
    case 3:
        // For this shape the depth fields carry the wall thickness, and they are converted
        // together with the depths of the other shapes.
        ok = Read_Each(sec.rd_WidthTop, sec.rd_WidthBottom, sec.rd_DepthTop, sec.rd_DepthBottom) &&
             All_Positive({{"the diameter at the top", sec.rd_WidthTop},
                           {"the diameter at the bottom", sec.rd_WidthBottom},
                           {"the wall thickness at the top", sec.rd_DepthTop},
                           {"the wall thickness at the bottom", sec.rd_DepthBottom}});
        break;
    case 4:
    case 5:
        ok = Read_Each(sec.rd_WidthTop, sec.rd_DepthTop, sec.rd_FlangeThickness,
                       sec.rd_WebThickness) &&
             All_Positive({{"the flange width", sec.rd_WidthTop},
                           {"the section depth", sec.rd_DepthTop},
                           {"the flange thickness", sec.rd_FlangeThickness},
                           {"the web thickness", sec.rd_WebThickness}});
        break;
    default: // 7, 8: an AISC shape by its designation
        // The chain follows the input: two codes, then two text lines with the designation. The
        // dimensions come after them, because the type code decides how many there are.
        ok = Read_Each(sec.i_AISCType, sec.i_AISCShapeNumber) &&
             Read_Text_Line(sec.AISCSectionType) && Read_Text_Line(sec.AISCSectionName);
        if (!ok) break;
        // Type 12 is a pipe, described by a diameter and a wall thickness alone. The flag is kept
        // so that the flange and web, which a pipe does not read, are not converted later.
        aisc_pipe = sec.i_AISCType == 12;
        ok = aisc_pipe ? Read_Each(sec.rd_WidthTop, sec.rd_DepthTop) &&
                             All_Positive({{"the diameter", sec.rd_WidthTop},
                                           {"the wall thickness", sec.rd_DepthTop}})
                       : Read_Each(sec.rd_WidthTop, sec.rd_DepthTop, sec.rd_FlangeThickness,
                                   sec.rd_WebThickness) &&
                             All_Positive({{"the flange width", sec.rd_WidthTop},
                                           {"the section depth", sec.rd_DepthTop},
                                           {"the flange thickness", sec.rd_FlangeThickness},
                                           {"the web thickness", sec.rd_WebThickness}});
        break;
    }
    if (!ok) return;
    if (top_only) {
        if (!Read_Each(sec.rd_AreaTop, sec.rd_InertiaTop) ||
            !All_Positive(
                {{"the area", sec.rd_AreaTop}, {"the moment of inertia", sec.rd_InertiaTop}}))
            return;
        // The top values are copied while still in input units. The conversion below then divides
        // each end once; copying after it and still dividing both would scale the bottom twice.
        sec.rd_DepthBottom = sec.rd_DepthTop;
        sec.rd_AreaBottom = sec.rd_AreaTop;
        sec.rd_InertiaBottom = sec.rd_InertiaTop;
    } else if (!Read_Each(sec.rd_AreaTop, sec.rd_AreaBottom, sec.rd_InertiaTop,
                          sec.rd_InertiaBottom) ||
               !All_Positive({{"the area at the top", sec.rd_AreaTop},
                              {"the area at the bottom", sec.rd_AreaBottom},
                              {"the moment of inertia at the top", sec.rd_InertiaTop},
                              {"the moment of inertia at the bottom", sec.rd_InertiaBottom}})) {
        return;
    }
    // The hole diameter is the last value of the shape, after the areas and inertias, so it cannot
    // be read together with the other diameters.
    if (shape == 6 && (!Read_Values(sec.rd_Diameter) ||
                       !All_Positive({{"the drilled-hole diameter", sec.rd_Diameter}})))
        return;
    // Only the elastic-plastic reader sets this flag; the elastic one leaves it and the capacities
    // as they are.
    if (elastic_plastic) sec.b_MomentCapacityGiven = sec.rd_MomentCapacityTop > 0.0;

    // SI: only the dimensions that this shape has read are divided.
    Divide_If_SI(1000.0, sec.rd_WidthTop);
    if (shape != 2 && shape != 6) Divide_If_SI(1000.0, sec.rd_DepthTop, sec.rd_DepthBottom);
    if (!top_only) Divide_If_SI(1000.0, sec.rd_WidthBottom);
    if ((shape == 4 || shape == 5 || shape == 7 || shape == 8) && !aisc_pipe)
        Divide_If_SI(1000.0, sec.rd_FlangeThickness, sec.rd_WebThickness);
    if (shape == 6) Divide_If_SI(1000.0, sec.rd_Diameter);
    Divide_If_SI(1.0e6, sec.rd_AreaTop, sec.rd_AreaBottom);
    // An inertia is a length to the fourth power, so the factor is 1000 four times over: 4.0e8 mm4
    // becomes 4.0e-4 m4.
    Divide_If_SI(1.0e12, sec.rd_InertiaTop, sec.rd_InertiaBottom);
    // The bending stiffness E*I at either end is echoed and is the pile's stiffness there.
    const double ei_top = sec.rd_ElasticModulus * sec.rd_InertiaTop;
    const double ei_bottom = sec.rd_ElasticModulus * sec.rd_InertiaBottom;
    const bool top_finite = std::isfinite(ei_top);
    // Two finite factors can still have an infinite product, such as 1e200 times 1e200. This is
    // caught after the SI conversion, on the numbers that are actually used, and before anything
    // is written to the depth table. If both ends overflow, the top is the one reported.
    if (!top_finite || !std::isfinite(ei_bottom)) {
        Input_Error_Section_Overflow(s, fn_Most_Extreme_Input(sec),
                                     top_finite ? "the bending stiffness E*I at the bottom"
                                                : "the bending stiffness E*I at the top",
                                     top_finite ? ei_bottom : ei_top);
        return;
    }

    // The first index is the end of the section, 1 for the top and 2 for the bottom; the second is
    // the section. The modulus has one value, so it is written to both ends.
    Sections.SectionArea(1, s) = sec.rd_AreaTop;
    Sections.SectionArea(2, s) = sec.rd_AreaBottom;
    Sections.SectionInertia(1, s) = sec.rd_InertiaTop;
    Sections.SectionInertia(2, s) = sec.rd_InertiaBottom;
    Sections.SectionModulus(1, s) = sec.rd_ElasticModulus;
    Sections.SectionModulus(2, s) = sec.rd_ElasticModulus;
    // The width of this shape is that of the drilled hole, the same at both ends. The diameters
    // read at the top and bottom go to the second dimension instead.
    if (shape == 6) {
        Sections.SectionWidth(1, s) = sec.rd_Diameter;
        Sections.SectionWidth(2, s) = sec.rd_Diameter;
        Sections.SectionDim2(1, s) = sec.rd_WidthTop;
        Sections.SectionDim2(2, s) = sec.rd_WidthBottom;
    } else {
        Sections.SectionWidth(1, s) = sec.rd_WidthTop;
        Sections.SectionWidth(2, s) = sec.rd_WidthBottom;
    }
    // Taper is judged by the inertia alone, with an exact comparison. Different widths with equal
    // inertias do not count as tapered.
    sec.b_Tapered = !top_only && sec.rd_InertiaTop != sec.rd_InertiaBottom;
}

} // namespace

void Read_Elastic_Section() {
    Progress("Reading elastic section properties for Section ");
    Read_Elastic_Shape(false);
}

// Shares the elastic reader's path; the argument only adds the moment capacities, which the input
// holds between the modulus and the dimensions.
void Read_Elastic_Plastic_Section() {
    Progress("Reading elastic-plastic section properties for Section ");
    Read_Elastic_Shape(true);
}

} // namespace tarvo

// Prestressing strand report (see strand_report.h). Reads the section record (prestress,
// strand grade, fpu, modulus, cover, strand table) and the unit system; writes the work values
// `rd_PrestressForce`, `rd_PrestressLoss`, `rd_Cover`, `rd_Es`, `rd_fy`, `i_BarLaw`, `NumBars`,
// the work strands, and the output report file.
#include "section/strand_report.h"

#include <algorithm>
#include <string>

#include "common/options.h"
#include "common/pile_sections.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/section_lines.h"

namespace tarvo {

namespace {

// Prints the strand details and the strand table of the current section, and on the way loads the
// same data into SectionWork. The strand grade picks a row of a constant table that supplies the
// printed type and the stress law. The loaded law, count, coordinates, diameters and areas are
// what Initialize_EI_Vars and the slice routines read later, so the report has to run before the
// station set-up of that section.
constexpr double kKpaPerKsi = 6894.75729;

struct GradeText {
    const char* type;   // from column 56
    int32_t bar_law;    // stress law of the strands
    const char* law[2]; // stress-strain lines (none for plain bars)
};

// Indexed directly by the strand grade, so the row order must match the grade numbers: grade 0
// gives law 4 and grade 5 gives law 9.
constexpr GradeText kGrades[6] = {
    {"=    PCI 250",
     4,
     {"Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
      "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"}},
    {"=    PCI 270",
     5,
     {"Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
      "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"}},
    {"=    PCI 300",
     6,
     {"Stress-strain curve defined using grade 300 equation",
      "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"}},
    {"= Smooth 145 ksi bars", 7, {nullptr, nullptr}},
    {"= Smooth 160 ksi bars", 8, {nullptr, nullptr}},
    {"= Deformed bars (150-160 ksi)", 9, {nullptr, nullptr}},
};

} // namespace

void Report_Prestressing_Strands() {
    auto& w = SectionWork;
    const PileSection& sec = Sections.PileSections(Sections.i_CurrentSection);
    const bool us = Options.IUNITS == IUNITS_USCS;

    w.rd_PrestressForce = sec.rd_InitialPrestressForce;
    w.rd_PrestressLoss = sec.rd_PrestressLossFraction;
    w.rd_Cover = sec.rd_StrandCover;
    w.rd_Es = sec.rd_RebarModulus;
    w.rd_fy = sec.rd_StrandFpu;
    // Kilopascals per ksi divided by 1000 is the factor from psi to kPa: 270000 becomes about
    // 1861584. The US branch below divides the same input by 1000 and gets 270 ksi.
    if (Options.IUNITS == IUNITS_SI) w.rd_fy = sec.rd_StrandFpu * kKpaPerKsi / 1000.0;
    if (us) w.rd_fy = sec.rd_StrandFpu / 1000.0;
    w.b_ScaleBarPositions = false;
    const int32_t grade = sec.i_StrandGrade;
    // Guards the table lookups. With a grade outside 0 to 5, i_BarLaw keeps its earlier value and
    // the type and stress lines are left out, but the strands are still listed.
    const bool known = grade >= 0 && grade <= 5;
    // Each law in the table is 4 or higher, which is the test by which Initialize_EI_Vars computes
    // a prestrain instead of zeroing it.
    if (known) w.i_BarLaw = kGrades[grade].bar_law;

    Section_Heading("Prestressing Strand Details:");
    if (known) {
        ReportFile.write("Strand Type");
        ReportFile.tab_to(kLabelValueColumn);
        ReportFile.line(kGrades[grade].type);
        Fixed_Line("Yield Stress, fpu", w.rd_fy, 10, 0, w.UnitLabel_SecStress);
        for (const char* line : kGrades[grade].law)
            if (line != nullptr) ReportFile.line(line);
    }
    Write_Label("Number of Reinforcing Strands");
    ReportFile.line(Format_Integer(sec.Num_Strands, 10));
    w.NumBars = sec.Num_Strands;
    if (us) {
        Fixed_Line("Cross-sectional Area of Single Strand", sec.rd_StrandArea, 10, 3,
                   w.UnitLabel_SecArea);
        Fixed_Line("Concrete Cover Thickness Over Strands", sec.rd_StrandCover, 10, 3,
                   w.UnitLabel_SecLength);
    } else {
        Fixed_Line("Cross-sectional Area of Single Strand", sec.rd_StrandArea, 10, 7,
                   w.UnitLabel_SecArea);
        Fixed_Line("Concrete Cover Thickness Over Strands", sec.rd_StrandCover, 10, 5,
                   w.UnitLabel_SecLength);
    }

    // Column titles with the length unit under the diameter, area and coordinates.
    const std::string unit(trim(UnitLabels.UnitLabel_Deflection));
    std::string units = "  No.";
    // Pads with blanks so that the text starts at the given 1-based column: "  No." has 5
    // characters, so column 12 first extends it to 11. Calls must go from left to right, because a
    // line already past the column is not padded.
    const auto at = [&units](std::size_t column, const std::string& text) {
        if (units.size() < column - 1) units.resize(column - 1, ' ');
        units += text;
    };
    at(12, unit);
    at(29, "sq. " + unit);
    at(43, unit);
    at(57, unit);
    Section_Heading("Prestressing Strand Geometry:");
    Write_Lines(ReportFile, {"Strand     Diameter       Area            X             Y", units,
                             "------    ---------    ----------    ----------    ----------"});

    // NumBars keeps the full input count; only the copy and the listing stop at the size of the
    // tables.
    const int32_t n = std::min(w.NumBars, kMaxSectionBars);
    const int decimals = us ? 3 : 6;
    for (int32_t i = 1; i <= n; ++i) {
        w.Bar_Diameter(i) = sec.Sec_BarDiameter(i);
        w.Bar_X(i) = sec.Sec_BarX(i);
        w.Bar_Y(i) = sec.Sec_BarY(i);
        // Automatically positioned strands all share the single strand area; otherwise each strand
        // brings its own from the section's table.
        w.Bar_Area(i) = sec.b_AutopositionStrands ? sec.rd_StrandArea : sec.Sec_BarArea(i);
        ReportFile.line(Format_Integer(i, 4) + Fixed_Field(w.Bar_Diameter(i), 14, decimals) +
                        Fixed_Field(w.Bar_Area(i), 14, decimals) +
                        Fixed_Field(w.Bar_X(i), 14, decimals) +
                        Fixed_Field(w.Bar_Y(i), 14, decimals));
    }
}

} // namespace tarvo

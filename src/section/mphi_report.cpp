// Moment-curvature report pieces (see mphi_report.h). Reads the section work area (kind, law
// codes, concrete constants, thrust list, unit words) and the print options; writes the column
// list of the curve tables and the output report file.
#include "section/mphi_report.h"

#include <array>
#include <initializer_list>

#include "common/options.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/section_driver.h"
#include "section/section_lines.h"

namespace tarvo {

namespace {

// Code 9 is treated apart from the other codes: headings and rule write it as a bare
// three-character text, without column width or gap. Each non-empty list set here therefore ends
// with it, and its row in the word table below is not what the headings print.
constexpr int32_t kRunMessageColumn = 9;

// Heading words of the columns: line 1, line 2, US unit, SI unit.
constexpr std::array<std::array<std::string_view, 4>, 14> kColumnWords = {{
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run       ", "Msg       ", "          ", "          "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
}};

bool Kind(int32_t n) {
    return SectionWork.i_SectionKind == n;
}

// Decides two things that must agree: these kinds get the short list with code 12 in place of the
// concrete columns, and no concrete properties are reported for them.
bool Steel_Kind() {
    return Kind(9) || Kind(16) || Kind(17);
}

// The codes are cleared first so that a shorter list keeps nothing from the previous curve. Places
// count from 1 and 0 marks an unused one, which the headings skip: {1, 2, 3, 4, 9} fills places 1
// to 5 and leaves the rest 0. The headings read 14 places, so a longer list would be cut there.
void Set_Columns(std::initializer_list<int32_t> codes) {
    auto& w = SectionWork;
    w.MC_Column_Codes.fill(0);
    int32_t j = 0;
    for (int32_t c : codes) w.MC_Column_Codes(++j) = c;
}

// The default column list of the section kind; none for a kind and steel that have no table.
void Set_Default_Columns() {
    const auto& w = SectionWork;
    // A bar law of 3 is neither bars nor strands, so kinds 1 and 3 then fall through to the empty
    // list, as do kinds 2, 5, 10 and 11 with law 2. The kinds from 7 on in the later branches take
    // their list whatever the bar law.
    const bool bars = w.i_BarLaw == 2;
    const bool strands = w.i_BarLaw >= 4;
    if (((Kind(1) || Kind(3)) && (bars || strands)) ||
        ((Kind(2) || Kind(5) || Kind(10) || Kind(11)) && strands))
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9});
    else if (Kind(6) && bars)
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
    else if (Kind(7) || Kind(14) || Kind(15))
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9});
    else if (Steel_Kind())
        Set_Columns({1, 2, 3, 4, 12, 9});
    else if (Kind(12) || Kind(13))
        Set_Columns({1, 2, 3, 4, 5, 6, 13, 14, 8, 9});
    else
        Set_Columns({});
}

} // namespace

std::string_view MC_Column_Word(int32_t code, int32_t line) {
    if (code < 1 || code > 14 || line < 1 || line > 4) return "          ";
    return kColumnWords[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(line - 1)];
}

void Report_Run_Message_Definitions(int32_t /*Mode*/) {
    if (Options.b_PrintSummaryOnly) return;
    const auto& w = SectionWork;
    // The text is chosen by shell kind, not by section kind; a value other than 1 or 2 writes
    // nothing.
    if (w.i_ShellKind == 2) {
        Write_Lines(
            ReportFile,
            {"", "", "Definitions of Run Messages and Notes:", Dashes(38), "",
             "  C = concrete in section has cracked in tension.",
             "  Y = stress in reinforcing steel has reached yield stress.",
             "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
             "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
             "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
             "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
             "      section depth.", "",
             "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
             "Position of neutral axis is measured from edge of compression side of pile.",
             "Compressive stresses and strains are positive in sign.",
             "Tensile stresses and strains are negative in sign."});
    } else if (w.i_ShellKind == 1) {
        Write_Lines(ReportFile, {"", "Definition of Run Messages:", "",
                                 "   Y = part of pipe section has yielded."});
    }
}

void Report_Concrete_Properties() {
    if (Steel_Kind()) return;
    const auto& w = SectionWork;
    Write_Lines(ReportFile, {"", "Concrete Properties:", Dashes(20), ""});
    // The heading is already written here, so another concrete law leaves it without values
    // beneath.
    if (w.i_ConcreteLaw != 2) return;
    const bool us = w.i_SecUnits == IUNITS_USCS;
    // In US units the stored stresses are multiplied by 1000 and take the label from `UnitLabels`;
    // a stored 4.0 prints as 4000. SI values print as stored with the section's own label. Scale
    // and label must change together.
    const double scale = us ? 1000.0 : 1.0;
    const std::string_view stress = us ? std::string_view(UnitLabels.UnitLabel_Stress)
                                       : std::string_view(w.UnitLabel_SecStress);
    Echo_Real_Line("Compressive Strength of Concrete", scale * w.rd_fc, stress);
    Echo_Real_Line("Modulus of Elasticity of Concrete", scale * w.rd_Ec, stress);
    Echo_Real_Line(w.i_BarLaw == 2 ? "Modulus of Rupture of Concrete"
                                   : "Modulus of Rupture of Prestressed Concrete",
                   scale * w.rd_ft, stress);
    Echo_Real_Line("Compression Strain at Peak Stress", w.rd_eps0);
    Echo_Real_Line("Tensile Strain at Fracture of Concrete", w.rd_eps_cr);
    Echo_Real_Line("Maximum Coarse Aggregate Size", w.rd_AggregateSize, w.UnitLabel_SecLength);
}

void Set_Moment_Curvature_Columns(int32_t /*Mode*/) {
    // Returning here also leaves the column codes, width and gap as they were.
    if (Options.b_PrintSummaryOnly) return;
    auto& w = SectionWork;
    Write_Lines(ReportFile, {"", ""});
    ReportFile.write("Axial Thrust Force = " + Fixed_Field(w.Section_Thrust(w.i_Thrust), 10, 3));
    End_With_Unit(w.UnitLabel_SecForce);
    ReportFile.line();
    if (Options.b_PrintNarrowReport) {
        // The list is the same for every kind. The rule comes to 4 x (16 + 3) + 3 = 79 characters.
        Set_Columns({1, 2, 3, 4, 9});
        w.MC_Column_Width = 16;
        w.MC_Column_Gap = 3;
    } else {
        Set_Default_Columns();
        // With 13 + 1 per column, the longest list, eleven codes, gives a rule of 10 x 14 + 3 =
        // 143 characters.
        w.MC_Column_Width = 13;
        w.MC_Column_Gap = 1;
    }
    // Must come last, since the headings read the codes, width and gap set above.
    Write_Column_Headings();
}

void Write_Column_Headings() {
    const auto& w = SectionWork;
    // Selects the row of unit words, 3 for US and 4 for SI, so one of the two is printed as the
    // third heading line.
    const int32_t unit_line = w.i_SecUnits == IUNITS_USCS ? 3 : 4;
    const auto heading_line = [&](int32_t line, std::string_view run_message) {
        for (int32_t j = 1; j <= 14; ++j) {
            const int32_t c = w.MC_Column_Codes(j);
            if (c == kRunMessageColumn) {
                ReportFile.write(run_message);
            } else if (c >= 1 && c <= 14) {
                Write_Centred_Text(MC_Column_Word(c, line), w.MC_Column_Width);
                Write_Blanks(w.MC_Column_Gap);
            }
        }
        End_Report_Line();
    };
    heading_line(1, "Run");
    heading_line(2, "Msg");
    heading_line(unit_line, "   ");
    for (int32_t j = 1; j <= 14; ++j) {
        const int32_t c = w.MC_Column_Codes(j);
        if (c == kRunMessageColumn) {
            ReportFile.write("---");
        } else if (c >= 1 && c <= 14) {
            // The clamp keeps a negative width from turning into a huge unsigned count in the
            // cast.
            ReportFile.write(Dashes(static_cast<std::size_t>(std::max(w.MC_Column_Width, 0))));
            Write_Blanks(w.MC_Column_Gap);
        }
    }
    End_Report_Line();
}

} // namespace tarvo

// Report primitives of the output report file (ReportFile): headings, real and integer fields,
// text cells, centred cells, blanks, labelled values, soil-type labels; the unit labels of the
// run (writes UnitLabels); and message blocks written to any of the run's text files.
// Reads Run.Decimal_Mode through decimal_symbol().
#include "output/report.h"

#include <array>
#include <cstdio>

#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "output/number_fields.h"

namespace tarvo {

namespace {

constexpr int kReportWidth = 80;

// The two lines of the soil-type labels of the soil echo, by soil-type code 1 to 17.
constexpr std::array<std::array<std::string_view, 2>, 17> kSoilTypeLabels{{
    {"       Soft        ", "       Clay        "},
    {"     Soft Clay     ", "with User-defined J"},
    {"    Stiff Clay     ", "  with Free Water  "},
    {"    Stiff Clay     ", "  w/o Free Water   "},
    {"  Stiff Clay w/o   ", "Free Water, using k"},
    {"       Sand        ", "  (Reese, et al.)  "},
    {"       API         ", "       Sand        "},
    {"     Liquefied     ", "       Sand        "},
    {"     Liq. Sand     ", "    Hybrid Model   "},
    {"       Weak        ", "       Rock        "},
    {"    Strong Rock    ", " (Vuggy Limestone) "},
    {"     Piedmont      ", "   Residual Soil   "},
    {"      Massive      ", "       Rock        "},
    {"       Loess       ", "                   "},
    {"     Cemented      ", "       Silt        "},
    {"      Elastic      ", "      Subgrade     "},
    {"     User Input    ", "     p-y Curves    "},
}};

// One row per unit system 1 (US customary), 2 (SI), 3 (generic units).
struct UnitRow {
    std::string_view depth, diameter, deflection, force, stress, cohesion, line_load, unit_weight,
        subgrade, moment, moment_kip;
};
constexpr std::array<UnitRow, 3> kUnitRows{{
    {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "},
    {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "},
    {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "},
}};

} // namespace

void Write_Report_Heading(std::string_view title) {
    const std::string dashes(kReportWidth, '-');
    ReportFile.new_line();
    ReportFile.line(dashes);
    ReportFile.tab_to(41 - static_cast<int>(title.size()) / 2);
    ReportFile.line(title);
    ReportFile.line(dashes);
    ReportFile.line();
}

void Write_Real_Field(double value, int32_t width) {
    ReportFile.write(Format_Real_Field(value, width, decimal_symbol()));
}

void Write_Integer_Field(int32_t value, int32_t& width) {
    if (width < 1 || width > 16) width = 10;
    ReportFile.write(Format_Integer(value, width));
}

void End_Report_Line() {
    ReportFile.new_line();
}

void Write_Text(std::string_view text) {
    ReportFile.line(text);
}

void Write_Trimmed_Text(std::string_view text) {
    ReportFile.write(" ");
    ReportFile.line(trim_right(text));
}

void Write_Text_Cell(std::string_view text10) {
    ReportFile.write(pad(text10, 10));
}

void Write_Centred_Text(std::string_view text10, int32_t width) {
    if (width < 10 || width > 20) return;
    ReportFile.write(std::string(static_cast<std::size_t>((width - 10 + 1) / 2), ' '));
    ReportFile.write(pad(text10, 10));
    ReportFile.write(std::string(static_cast<std::size_t>((width - 10) / 2), ' '));
}

void Write_Blanks(int32_t count) {
    if (count > 0) ReportFile.write(std::string(static_cast<std::size_t>(count), ' '));
}

std::string Soil_Type_Label(int line, int32_t soil_type) {
    if (soil_type < 1 || soil_type > 17 || line < 1 || line > 2) return std::string(19, ' ');
    return std::string(kSoilTypeLabels[static_cast<std::size_t>(soil_type - 1)]
                                      [static_cast<std::size_t>(line - 1)]);
}

void Write_Soil_Type_Label_1(int32_t soil_type) {
    ReportFile.write(Soil_Type_Label(1, soil_type));
}

void Write_Soil_Type_Label_2(int32_t soil_type) {
    ReportFile.write(Soil_Type_Label(2, soil_type));
}

void Set_Unit_Labels(int32_t iunits) {
    UnitLabels.UnitLabel_Slash = "/";
    UnitLabels.UnitLabel_Dash = "-";
    if (iunits < 1 || iunits > 3) return; // no unit system named: the other labels stay
    const UnitRow& r = kUnitRows[static_cast<std::size_t>(iunits - 1)];
    UnitLabels.UnitLabel_Depth = r.depth;
    UnitLabels.UnitLabel_Diameter = r.diameter;
    UnitLabels.UnitLabel_Deflection = r.deflection;
    UnitLabels.UnitLabel_Force = r.force;
    UnitLabels.UnitLabel_Stress = r.stress;
    UnitLabels.UnitLabel_Cohesion = r.cohesion;
    UnitLabels.UnitLabel_LineLoad = r.line_load;
    UnitLabels.UnitLabel_UnitWeight = r.unit_weight;
    UnitLabels.UnitLabel_Subgrade = r.subgrade;
    UnitLabels.UnitLabel_Moment = r.moment;
    UnitLabels.UnitLabel_MomentKip = r.moment_kip;
}

void Write_Label(std::string_view label) {
    ReportFile.end_open_line();
    ReportFile.write(label);
    ReportFile.tab_to(kLabelValueColumn);
    ReportFile.write("= ");
}

void Echo_Real_Line(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    End_With_Unit(unit);
}

void End_With_Unit(std::string_view unit) {
    if (is_blank(unit))
        End_Report_Line();
    else
        Write_Trimmed_Text(trim(unit));
}

namespace {

template <typename Lines> void write_lines(OutputFile& file, const Lines& lines) {
    if (!file.is_open()) {
        for (std::string_view l : lines)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(l.size()), l.data());
        return;
    }
    // Each line is appended and ended. A line left open is continued by the first line of the
    // block, so a block that begins with an empty line ends the open line instead of writing
    // an empty one (the line-break rule of every report writer).
    for (std::string_view l : lines) file.line(l);
}

template <typename Lines> void write_message_both(const Lines& lines, bool report_first) {
    write_lines(report_first ? ReportFile : RuntimeFile, lines);
    write_lines(report_first ? RuntimeFile : ReportFile, lines);
}

} // namespace

void Write_Lines(OutputFile& file, std::initializer_list<std::string_view> lines) {
    write_lines(file, lines);
}

void Write_Lines(OutputFile& file, const std::vector<std::string>& lines) {
    write_lines(file, lines);
}

void Write_Message_Both(std::initializer_list<std::string_view> lines, bool report_first) {
    write_message_both(lines, report_first);
}

void Write_Message_Both(const std::vector<std::string>& lines, bool report_first) {
    write_message_both(lines, report_first);
}

} // namespace tarvo

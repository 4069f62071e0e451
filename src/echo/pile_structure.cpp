// "Pile Structural Properties and Geometry": the overall pile, the table of pile diameters
// against depth, and per section its type line and main dimensions, then the check that no
// pile diameter is zero or negative (Input Data Error 27).
// Reads Sections, SoilProfile.rd_Ground_Depth, Options.IUNITS, UnitLabels; writes
// Sections.i_CurrentSection (the loop index, left one past the last section listed).
#include <algorithm>
#include <array>
#include <string>

#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

using Field = double PileSection::*;

struct DimensionLine {
    const char* label;
    // Pointer to a double member of PileSection, so the table can name which value to print
    // without holding a section. Echo_Section_Lines reads it as s.*(d.field) on the section being
    // listed.
    Field field;
};

// Section types whose lines are the length, dimension lines and the shear capacity.
struct PlainType {
    // Compared with i_SectionType. Types 3, 11 to 14 and 16 to 18 have no entry, because their
    // lines depend on further fields or follow another layout; the switch in Echo_Section_Lines
    // handles them.
    int32_t type;
    const char* wording;
    bool article_an;
    // Lines print in array order. Type 8 fills all three slots, while type 0 fills none and so
    // prints only its type, length and shear lines.
    std::array<DimensionLine, 3> dims; // unused entries have a null label
};

// The size must match the number of entries. A larger one would still compile and add
// value-initialized entries, each with type 0 and a null wording. Types must stay unique, since
// the search stops at the first match.
const std::array<PlainType, 11> kPlainTypes = {{
    {0, "rectangular concrete pile", false, {}},
    {1,
     "round drilled shaft, bored pile, or CIDH pile",
     false,
     {{{"   Shaft Diameter", &PileSection::rd_Diameter}}}},
    {2,
     "drilled shaft with permanent casing",
     false,
     {{{"   Casing outside diameter", &PileSection::rd_Diameter}}}},
    {4, "steel pipe pile", false, {{{"   Pile diameter", &PileSection::rd_Diameter}}}},
    {5,
     "round prestressed concrete pile",
     false,
     {{{"   Pile Diameter", &PileSection::rd_Diameter}}}},
    {6,
     "circular prestressed concrete pile with void",
     false,
     {{{"   Pile Diameter", &PileSection::rd_Diameter},
       {"   Void Diameter", &PileSection::rd_VoidDiameter}}}},
    {7,
     "square prestressed concrete pile",
     false,
     {{{"   Pile Width", &PileSection::rd_Diameter},
       {"   Corner Chamfer", &PileSection::rd_CornerChamfer}}}},
    {8,
     "square prestressed concrete pile with void",
     false,
     {{{"   Pile Width", &PileSection::rd_Diameter},
       {"   Void Diameter", &PileSection::rd_VoidDiameter},
       {"   Corner Chamfer", &PileSection::rd_CornerChamfer}}}},
    {9,
     "octagonal prestressed concrete pile",
     true,
     {{{"   Pile Width", &PileSection::rd_Diameter}}}},
    {10,
     "octagonal prestressed concrete pile with void",
     true,
     {{{"   Pile Width", &PileSection::rd_Diameter},
       {"   Void Diameter", &PileSection::rd_VoidDiameter}}}},
    {15, "H strong axis steel pile", false, {{{"   Pile width", &PileSection::rd_SectionWidth}}}},
}};

// The article comes from the flag, not from the first letter of the wording: type 9 passes true
// and reads "is an octagonal prestressed concrete pile". A new wording therefore needs its flag
// set to suit.
void Type_Line(int32_t n, std::string_view wording, bool article_an) {
    ReportFile.line("   Section " + Int_Text(n) + (article_an ? " is an " : " is a ") +
                    std::string(wording));
}

void Length_Line(const PileSection& s) {
    Echo_Real_Line("   Length of section", s.rd_Length, UnitLabels.UnitLabel_Depth);
}

// Cross-section dimensions carry the deflection unit label, whereas Length_Line uses the depth
// label. The value is passed on as stored, with no scaling here.
void Dimension_Line(std::string_view label, double value) {
    Echo_Real_Line(label, value, UnitLabels.UnitLabel_Deflection);
}

// A zero or negative capacity is printed as 0, so a stored -5.0 shows as 0.0. Only the printed
// value changes; the section keeps its own.
void Shear_Line(const PileSection& s) {
    Echo_Real_Line("   Shear capacity of section",
                   s.rd_ShearCapacity > 0.0 ? s.rd_ShearCapacity : 0.0, UnitLabels.UnitLabel_Force);
}

// The prefix supplies both the indent and any leading words, and must end in a blank because the
// label text is joined directly to it: "   Core/Insert " gives "   Core/Insert AISC Section Type".
void AISC_Text_Lines(const PileSection& s, std::string_view prefix) {
    Write_Label(std::string(prefix) + "AISC Section Type");
    ReportFile.line(s.AISCSectionType);
    Write_Label(std::string(prefix) + "AISC Section Name");
    ReportFile.line(s.AISCSectionName);
}

void Echo_Section_Lines(int32_t n) {
    // Section numbers start at 1; the caller keeps n between 1 and kMaxSections.
    const PileSection& s = Sections.PileSections(n);
    const int32_t type = s.i_SectionType;

    // The table is searched before the switch and a match returns at once, so a type present in
    // both would never reach its case below.
    for (const PlainType& t : kPlainTypes) {
        if (t.type != type) continue;
        Type_Line(n, t.wording, t.article_an);
        Length_Line(s);
        // Every slot is visited and null labels are skipped, so the number of dimension lines
        // follows from the table entry alone.
        for (const DimensionLine& d : t.dims)
            if (d.label != nullptr) Dimension_Line(d.label, s.*(d.field));
        Shear_Line(s);
        return;
    }

    switch (type) {
    case 3: {
        // The core type selects only the wording and, for 3 and 4, the extra AISC lines. A value
        // outside 0 to 4 writes no type line, but the length, diameter and shear lines still
        // follow.
        const int32_t core = s.i_CoreType;
        if (core == 0)
            Type_Line(n, "drilled shaft with casing and pipe core", false);
        else if (core == 1 || core == 2)
            Type_Line(n, "drilled shaft with casing and H section core/insert", false);
        else if (core == 3 || core == 4)
            Type_Line(n, "drilled shaft with casing and AISC section core/insert", false);
        Length_Line(s);
        Dimension_Line("   Section Diameter", s.rd_Diameter);
        Shear_Line(s);
        if (core == 3 || core == 4) AISC_Text_Lines(s, "   Core/Insert ");
        return;
    }
    // Types 11 and 12 differ here only in their wording; Echo_Elastic_Section writes the rest, so
    // no length or shear line is added in this function.
    case 11:
        Type_Line(n, "elastic pile", true);
        Echo_Elastic_Section(n);
        return;
    case 12:
        Type_Line(n, "elastic pile with a specified moment capacity", true);
        Echo_Elastic_Section(n);
        return;
    case 13:
        Type_Line(n, "pile with user-defined nonlinear bending properties", false);
        Echo_Input_MPhi_Section(n);
        return;
    // This layout has its own type line without the section number, and it ends without a shear
    // capacity line.
    case 14:
        Echo_Text_At_56("   Section type", "= Micropile");
        Length_Line(s);
        Dimension_Line("   Section Width", s.rd_Diameter);
        return;
    // The weak axis takes its printed width from rd_SectionDepth, where the strong axis entry,
    // type 15, uses rd_SectionWidth.
    case 16:
        Type_Line(n, "H weak axis steel pile", false);
        Length_Line(s);
        Dimension_Line("   Pile width", s.rd_SectionDepth);
        Shear_Line(s);
        return;
    case 17:
    case 18: {
        // An AISC type of 12 selects the pipe wording and the diameter for both section types, so
        // the difference between strong and weak axis matters only for the other shapes.
        const bool pipe = s.i_AISCType == 12;
        Type_Line(n,
                  pipe ? "AISC pipe steel pile"
                       : (type == 17 ? "AISC strong axis steel pile" : "AISC weak axis steel pile"),
                  false);
        Length_Line(s);
        AISC_Text_Lines(s, "   ");
        if (pipe)
            Dimension_Line("   Pile diameter", s.rd_Diameter);
        else
            Dimension_Line("   Pile width", type == 17 ? s.rd_SectionWidth : s.rd_SectionDepth);
        Shear_Line(s);
        return;
    }
    default:
        return; // a type outside 0 to 18 lists only its section number
    }
}

} // namespace

void Echo_Pile_Properties() {
    const std::string depth_unit(trim(UnitLabels.UnitLabel_Depth));
    const int32_t iunits = Options.IUNITS;

    Write_Report_Heading("Pile Structural Properties and Geometry");
    Echo_Integer_Line("Number of pile sections defined ", Sections.Num_Sections);
    Write_Label("Total length of pile ");
    ReportFile.write(Format_Fixed(Sections.rd_PileLength, 12, 3, decimal_symbol()));
    End_With_Unit(depth_unit);
    Write_Label("Depth of ground surface below top of pile");
    ReportFile.write(Format_Fixed(SoilProfile.rd_Ground_Depth, 12, 4, decimal_symbol()));
    End_With_Unit(depth_unit);
    ReportFile.line();

    ReportFile.line("Pile diameters used for p-y curve computations are defined using " +
                    Int_Text(Sections.Num_SectionDepths) + " points.");
    ReportFile.line();
    ReportFile.line(
        "p-y curves are computed using pile diameter values interpolated with depth over ");
    ReportFile.line(
        "the length of the pile. A summary of values of pile diameter vs. depth follows.");
    ReportFile.line();
    ReportFile.line("            Depth Below           Pile    ");
    ReportFile.line("Point        Pile Head          Diameter  ");
    // Any other unit setting gets no units line here, and the rows below then show the depth
    // column without a diameter.
    if (iunits == IUNITS_USCS) ReportFile.line(" No.            feet             inches   ");
    if (iunits == IUNITS_SI) ReportFile.line("               meters         millimeters ");
    ReportFile.line("-----      -------------     -------------");

    // The depth table holds two points for each of the 20 section records; a larger count is
    // reported by the final checks of the echo.
    const int32_t num_points = std::clamp(Sections.Num_SectionDepths, 0, 2 * kMaxSections);
    const char sym = decimal_symbol();
    for (int32_t i = 1; i <= num_points; ++i) {
        // Point i maps to an end (1 or 2) of a section record: 1 gives (1,1), 2 gives (2,1), 3
        // gives (1,2) and 40 gives (2,20).
        const int32_t end = (i - 1) % 2 + 1;
        const int32_t sec = (i - 1) / 2 + 1;
        ReportFile.write(Format_Integer(i, 3) + std::string(8, ' ') +
                         Format_Fixed(Sections.SectionDepth(end, sec), 10, 3, sym));
        // USCS widths print as stored with four decimals. SI widths are multiplied by 1000 to
        // match the millimeter heading, so 0.9144 prints as 914.40.
        if (iunits == IUNITS_USCS)
            ReportFile.write(std::string(5, ' ') +
                             Format_Fixed(Sections.SectionWidth(end, sec), 13, 4, sym));
        else if (iunits == IUNITS_SI)
            ReportFile.write(std::string(5, ' ') +
                             Format_Fixed(Sections.SectionWidth(end, sec) * 1000.0, 13, 2, sym));
        End_Report_Line();
    }
    ReportFile.line();
    ReportFile.line();
    ReportFile.line("Input Structural Properties for Pile Sections:");
    // 46 dashes match the length of the heading above; change both together.
    ReportFile.line(std::string(46, '-'));

    // Bounds the loop to the section records: a count of -1 lists nothing. The count printed near
    // the top of the report is the unbounded one.
    const int32_t num_sections = std::clamp(Sections.Num_Sections, 0, kMaxSections);
    for (int32_t n = 1; n <= num_sections; ++n) {
        // Set before the section is listed, so the shared index and the n passed to
        // Echo_Section_Lines name the same section.
        Sections.i_CurrentSection = n;
        ReportFile.line();
        ReportFile.line("Pile Section No. " + Int_Text(n) + ":");
        ReportFile.line();
        Echo_Section_Lines(n);
    }
    // Based on the bounded count: three sections leave 4, and none leaves 1.
    Sections.i_CurrentSection = num_sections + 1;

    // Runs after the listing, so the report already shows the offending values when the error
    // appears. It covers the same points as the table, and with no points it raises nothing.
    bool zero_diameter = false;
    for (int32_t i = 1; i <= num_points; ++i)
        if (Sections.SectionWidth((i - 1) % 2 + 1, (i - 1) / 2 + 1) <= 0.0) zero_diameter = true;
    if (zero_diameter) {
        Write_Message_Both(
            {"", "**** Input Data Error No. 27 ****", "",
             "Problem:  Zero values for one of the following values were entered for ",
             "          one or more values of pile diameter.", "",
             "Solution: NONE of these values may be zero. Correct the pile property ",
             "          data in your input data.", ""},
            /*report_first=*/true);
        // The error is passed on through the recorded code, since this function returns no value.
        // One message is written however many diameters fail, and the closing blank lines are
        // skipped.
        Set_Error_Code("INP00027", 127);
        return;
    }
    ReportFile.line();
    ReportFile.line();
    ReportFile.line();
}

} // namespace tarvo

// Section set-up blocks (see section_blocks.h). Reads the section record of the section in hand
// and the unit system; writes the section work area (dimensions, materials, bars, casing, core,
// outlines, law codes), the record's bar positions of a shaft with bars on a circle, the two
// axial capacities of the record, and the output report file. A block whose values (areas,
// inertias, capacities, bar spacing) are not all numbers is refused before it is written.
#include "section/section_blocks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/constants.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/axial_capacity.h"
#include "section/bar_placement.h"
#include "section/confined_concrete.h"
#include "section/overflow_checks.h"
#include "section/rebar_report.h"
#include "section/section_driver.h"
#include "section/section_lines.h"
#include "section/strand_report.h"

namespace tarvo {

namespace {

// Quantities of the block that are printed but not kept in the work area.
struct BlockValues {
    // Summed by Set_Up_Bars before the Set_Up_Type functions run, because each of them needs it
    // for the steel ratio, and types 2 and 3 also for the concrete area.
    double As = 0.0;       // total area of the longitudinal bars
    // Stays 0 unless a section of types 1 to 3 has bars on a circle; the spacing lines are printed
    // under the same condition.
    double spacing = 0.0;  // edge-to-edge spacing of the bars on a circle
    double gross = 0.0;    // gross area
    // Filled for types 2 and 3 only: the gross area less casing, bars and whatever the core takes
    // up. Types 0 and 1 neither set nor print it.
    double concrete = 0.0; // area of concrete
    double all_steel = 0.0;
    // Types 0 and 1 count the bars alone; types 2 and 3 count casing, bars and, for type 3, the
    // core.
    double ratio = 0.0; // steel ratio, percent
    double core_inertia = 0.0;
    // Kept apart from the core area in the work area: a rolled strong-axis core that is not a pipe
    // prints its tabulated area here, while the work area holds the sum of its plates.
    double core_area_printed = 0.0;
    double casing_area = 0.0;    // types 2 and 3
    double casing_inertia = 0.0; // types 2 and 3
};

bool US() {
    return fn_Section_US_Run();
}

// Stresses of the record are psi in US customary runs and kPa in SI runs; the work area holds
// ksi or kPa.
double To_Work_Stress(double record_value) {
    // 4000 psi becomes 4 ksi, while 27600 kPa stays 27600. Apply it once to a value: a second pass
    // would turn 60 ksi into 0.06.
    return US() ? record_value / 1000.0 : record_value;
}

std::string_view Length_Unit() {
    return SectionWork.UnitLabel_SecLength;
}
std::string_view Area_Unit() {
    return SectionWork.UnitLabel_SecArea;
}
// Goes with stresses taken straight from the record. Stresses taken from the work area are printed
// with UnitLabel_SecStress instead, since in US runs they have been divided by 1000.
std::string_view Record_Stress_Unit() {
    return UnitLabels.UnitLabel_Stress;
}

int32_t Bar_Count(const PileSection& sec) {
    // Bounds the loops over the bar arrays: a negative count gives 0 and a count above
    // kMaxSectionBars is cut to it. NumBars in the work area keeps the unclamped count, so the
    // functions here that loop up to it or test it apply the upper bound again.
    return std::clamp(sec.Num_SectionBars, 0, kMaxSectionBars);
}

// "Length of Section" in feet (US customary runs) or metres, in `width` columns.
void Length_Line(const PileSection& sec, int32_t width = 12) {
    Write_Label("Length of Section");
    // The record length is divided by 12 in US runs, so 600 prints as 50 ft; in SI runs it is
    // already in metres.
    Write_Real_Field(US() ? sec.rd_Length / 12.0 : sec.rd_Length, width);
    End_With_Unit(US() ? "ft" : "m");
}

void Ratio_Line(std::string_view label, double value) {
    Fixed_Line(label, value, 12, 2, "percent");
}

// Bars on a circle: the layout flag of a section that has bars ("No rebar" leaves the flag of
// the section read before).
bool Circle_Bars(const PileSection& sec) {
    // The spacing calculation, its report lines and its range check all depend on this test, so
    // they have to change together.
    return sec.b_CircularRebar && sec.Num_SectionBars > 0;
}

// Work bars of a reinforced section (types 0 to 3): counts, materials, diameters and areas,
// and positions. Bars on a circle of a shaft are placed again in the region inside the casing;
// false when that placement fails.
bool Set_Up_Bars(PileSection& sec, int32_t type, BlockValues& v) {
    auto& w = SectionWork;
    w.NumBars = sec.Num_SectionBars;
    w.rd_BarArea = sec.rd_RebarArea;
    w.rd_Cover = sec.rd_ConcreteCover;
    // Yield stress and modulus are copied in record units and converted in place later by
    // Set_Up_Concrete. This function must therefore run before it, once for each set-up.
    w.rd_fy = sec.rd_RebarFy;
    w.rd_Es = sec.rd_RebarModulus;
    const int32_t n = Bar_Count(sec);
    // One diameter and one area serve all bars when they lie on a circle, or in the rectangular
    // layout of a type-0 section. Any other layout takes each bar's own size; the rectangular flag
    // has no effect on types 1 to 3.
    const bool uniform = sec.b_CircularRebar || (type == 0 && sec.b_RectangularRebar);
    v.As = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        w.Bar_Diameter(i) = uniform ? sec.rd_RebarDiameter : sec.Sec_BarDiameter(i);
        w.Bar_Area(i) = uniform ? sec.rd_RebarArea : sec.Sec_BarArea(i);
        // Uses the area just chosen for the bar, so bars of mixed sizes add up correctly: 12 bars
        // of 0.79 give 9.48.
        v.As += w.Bar_Area(i);
    }

    // A section without bars places none, whatever layout flag an earlier section left.
    const bool circle = Circle_Bars(sec) && type >= 1;
    if (circle) {
        // Bars of cased shafts are placed within the inner diameter, so a 48 in casing with a 0.5
        // in wall leaves a region of 47 in. Type 1 has no casing and uses the full diameter,
        // whatever wall thickness the record holds.
        const double region =
            type == 1 ? sec.rd_Diameter : sec.rd_Diameter - 2.0 * sec.rd_WallThickness;
        bool ok = false;
        // The positions go into the record itself, centred on the shaft axis. The cage offset is
        // added only to the work copy below, so setting up the same section again does not add it
        // twice.
        Position_Bars_In_Circle(sec.Sec_BarX, sec.Sec_BarY, region, sec.rd_ConcreteCover,
                                sec.rd_RebarDiameter, sec.Num_BarBundles, sec.i_BarsPerBundle, ok);
        // The caller stops here and nothing of the block reaches the report, but the bar counts,
        // materials and sizes in the work area have already been replaced.
        if (!ok) return false;
    }
    // Bars on a circle of a shaft are offset by the cage offset here; the reader placed every
    // other layout (type 0 on a circle included) with the offset already added.
    const double offset = circle ? sec.rd_CageOffset : 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        w.Bar_X(i) = sec.Sec_BarX(i);
        // The offset shifts the cage along y only. Bars_Inside_Section later tests these shifted
        // positions, so an offset that pushes a bar out of the section is caught there.
        w.Bar_Y(i) = sec.Sec_BarY(i) + offset;
    }
    if (circle) {
        // Picks the two bars whose gap is reported. With bars numbered bundle after bundle,
        // bundles of two put bars 1 and 2 together and bar 3 in the next one, so 2 and 3 are
        // measured; bundles of three use 2 and 4. Changing the numbering in
        // Position_Bars_In_Circle would require changing these pairs.
        int32_t a = 1, b = 2;
        if (sec.i_BarsPerBundle == 2) a = 2, b = 3;
        if (sec.i_BarsPerBundle == 3) a = 2, b = 4;
        // Centre distance less two equal half diameters, that is, one whole diameter: centres 6 in
        // apart with 1 in bars leave 5 in. The record positions serve as well as the shifted ones,
        // because the offset moves both bars alike.
        v.spacing =
            std::hypot(sec.Sec_BarX(a) - sec.Sec_BarX(b), sec.Sec_BarY(a) - sec.Sec_BarY(b)) -
            sec.rd_RebarDiameter;
    }
    return true;
}

void Bar_Stress_Lines(const PileSection& sec) {
    // Printed from the record, not from the work area, where yield stress and modulus are already
    // in ksi in US runs and would not match this unit label.
    Echo_Real_Line("Yield Stress of Reinforcing Bars", sec.rd_RebarFy, Record_Stress_Unit());
    Echo_Real_Line("Modulus of Elasticity of Reinforcing Bars", sec.rd_RebarModulus,
                   Record_Stress_Unit());
}

void Spacing_Lines(const PileSection& sec, const BlockValues& v) {
    Echo_Real_Line("Edge-to-Edge Bar Spacing", v.spacing, Length_Unit());
    Echo_Real_Line("Maximum Concrete Aggregate Size", sec.rd_MaxAggregateSize, Length_Unit());
    // Without an aggregate size the ratio line is left out, which also avoids a division by zero.
    // Block_Values_Finite tests the ratio under the same condition.
    if (sec.rd_MaxAggregateSize > 0.0)
        Fixed_Line("Ratio of Bar Spacing to Aggregate Size", v.spacing / sec.rd_MaxAggregateSize,
                   12, 2);
}

void Offset_Line(const PileSection& sec) {
    Echo_Real_Line("Offset of Center of Rebar Cage from Center of Pile", sec.rd_CageOffset,
                   Length_Unit());
}

void Confinement_Lines(const PileSection& sec) {
    ReportFile.line("Confined Section");
    // Only the parity of the type code matters: odd codes are printed as spiral, even ones, 0
    // included, as hoop.
    ReportFile.line(sec.i_ConfinementType % 2 != 0 ? "Type: Spiral" : "Type: Hoop");
    Write_Label("Number of Confinement Bars");
    int32_t width = 12;
    Write_Integer_Field(sec.Num_ConfinementBars, width);
    End_Report_Line();
    Echo_Real_Line("Spacing of Confinement Bars", sec.rd_ConfinementSpacing, Length_Unit());
    Echo_Real_Line("Yield Stress of Confinement Bars", sec.rd_ConfinementFy, Record_Stress_Unit());
    // The number of confinement bars times the area of one, for example 2 bars of 0.31 give 0.62.
    // The same product is checked in Block_Values_Finite before the block is written.
    Echo_Real_Line("Total Area of Confinement Steel",
                   sec.Num_ConfinementBars * sec.rd_ConfinementBarArea, Area_Unit());
}

// Capacities of the reinforced and steel types, kept in the record (pounds or kN).
void Axial_Capacities(PileSection& sec) {
    auto& w = SectionWork;
    // Both calls leave their results in the work area, from which they are copied to the record
    // below. They need the bars, materials and steel areas of this section, so they come after the
    // set-up.
    Compute_Axial_Structural_Capacity();
    Compute_Axial_Tensile_Capacity();
    // The work area holds kips in US runs and the record pounds, so 2500 becomes 2,500,000; kN are
    // copied unchanged.
    const double scale = US() ? 1000.0 : 1.0;
    sec.rd_NomAxialCompCapacity = w.rd_AxialCompCapacity * scale;
    sec.rd_NomAxialTensCapacity = w.rd_AxialTensCapacity * scale;
}

// Casing of types 2 and 3: thickness, materials, area and inertia of the ring.
void Set_Up_Casing(const PileSection& sec, double& Acas, double& Icas) {
    auto& w = SectionWork;
    const double D = sec.rd_Diameter, t = sec.rd_WallThickness, Di = D - 2.0 * t;
    w.rd_CasingThickness = t;
    w.rd_Casing_E = To_Work_Stress(sec.rd_SteelModulus);
    w.rd_Casing_fy = To_Work_Stress(sec.rd_SteelFy);
    // Outer circle less inner circle. For D = 48 and t = 0.5, Di is 47, the area is about 74.6 and
    // the inertia below about 21,045. A zero wall gives 0 for both.
    Acas = w.PI / 4.0 * (D * D - Di * Di);
    Icas = w.PI / 64.0 * (D * D * D * D - Di * Di * Di * Di);
    w.rd_CasingArea = Acas;
    w.rd_CasingInertia = Icas;
}

// Work values shared by the concrete types 0 to 3.
void Set_Up_Concrete(const PileSection& sec) {
    auto& w = SectionWork;
    w.rd_fc = To_Work_Stress(sec.rd_ConcreteFc);
    w.rd_AggregateSize = sec.rd_MaxAggregateSize;
    // Converts in place the values that Set_Up_Bars copied from the record. Calling this function
    // twice for one section, or before the bars are set up, would leave them in the wrong unit.
    w.rd_fy = To_Work_Stress(w.rd_fy);
    w.rd_Es = To_Work_Stress(w.rd_Es);
}

// "Modulus of Rupture of Concrete" of a rectangular pile, psi or kPa.
double Rupture_Modulus(const PileSection& sec) {
    // Negative because it is a tensile stress. The US branch takes psi: 4000 psi gives about -474
    // psi. The SI branch turns kPa into psi for the square root, and 51.71 is 7.5 times 6.894757,
    // which brings the result back to kPa: 27579 kPa gives about -3270 kPa. A negative strength
    // gives NaN, which Block_Values_Finite refuses.
    return US() ? -7.5 * std::sqrt(sec.rd_ConcreteFc)
                : -51.7106796825 * std::sqrt(1000.0 * sec.rd_ConcreteFc / 6894.757291);
}

void Set_Up_Type_0(const PileSection& sec, BlockValues& v) {
    auto& w = SectionWork;
    w.rd_SecDepth = sec.rd_SectionDepth;
    w.rd_SecWidth = sec.rd_SectionWidth;
    Set_Up_Concrete(sec);
    v.gross = sec.rd_SectionDepth * sec.rd_SectionWidth;
    // Dividing by one hundredth of the gross area gives percent: 8 in2 of steel in a 24 by 24 in
    // section is 8 / 5.76, about 1.39. A zero gross area gives a value that is not finite, and the
    // section is then refused.
    v.ratio = v.As / (v.gross * 0.01);
}

void Write_Type_0(const PileSection& sec, const BlockValues& v) {
    Section_Heading("Dimensions and Properties of Rectangular Concrete Pile:");
    Length_Line(sec);
    Echo_Real_Line("Depth of Section", sec.rd_SectionDepth, Length_Unit());
    Echo_Real_Line("Width of Section", sec.rd_SectionWidth, Length_Unit());
    Bar_Count_Line("Number of Reinforcing Bars", sec.Num_SectionBars);
    Bar_Stress_Lines(sec);
    Echo_Real_Line("Compressive Strength of Concrete", sec.rd_ConcreteFc, Record_Stress_Unit());
    Echo_Real_Line("Modulus of Rupture of Concrete", Rupture_Modulus(sec), Record_Stress_Unit());
    Echo_Real_Line("Gross Area of Pile", v.gross, Area_Unit());
    Echo_Real_Line("Total Area of Reinforcing Steel", v.As, Area_Unit());
    Ratio_Line("Area Ratio of Steel Reinforcement", v.ratio);
    if (sec.b_Confined) {
        // Confinement is reported and computed for types 0 and 1 only; the cased types ignore the
        // flag. Block_Values_Finite has already tested the confinement values by then, under the
        // same type condition.
        Confinement_Lines(sec);
        Compute_Confined_Concrete();
    }
}

void Set_Up_Type_1(const PileSection& sec, BlockValues& v) {
    auto& w = SectionWork;
    // A round section stores its diameter as both depth and width.
    w.rd_SecDepth = w.rd_SecWidth = sec.rd_Diameter;
    Set_Up_Concrete(sec);
    v.gross = w.PI / 4.0 * sec.rd_Diameter * sec.rd_Diameter;
    // Bars only: 12 in2 in a 36 in shaft with a gross area of about 1018 in2 is about 1.18
    // percent.
    v.ratio = 100.0 * v.As / v.gross;
}

void Write_Type_1(const PileSection& sec, const BlockValues& v) {
    Section_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):");
    Length_Line(sec);
    Echo_Real_Line("Shaft Diameter ", sec.rd_Diameter, Length_Unit());
    if (sec.b_CircularRebar)
        Echo_Real_Line("Concrete Cover Thickness", sec.rd_ConcreteCover, Length_Unit());
    Bar_Count_Line("Number of Reinforcing Bars", sec.Num_SectionBars);
    Bar_Stress_Lines(sec);
    Echo_Real_Line("Gross Area of Shaft", v.gross, Area_Unit());
    Echo_Real_Line("Total Area of Reinforcing Steel", v.As, Area_Unit());
    Ratio_Line("Area Ratio of Steel Reinforcement ", v.ratio);
    // Set_Up_Bars computes the spacing only for bars on a circle, so for other layouts these lines
    // would print 0.
    if (Circle_Bars(sec)) Spacing_Lines(sec, v);
    Offset_Line(sec);
    if (sec.b_Confined) {
        Confinement_Lines(sec);
        Compute_Confined_Concrete();
    }
}

void Set_Up_Type_2(const PileSection& sec, BlockValues& v) {
    auto& w = SectionWork;
    w.rd_SecDepth = w.rd_SecWidth = sec.rd_Diameter;
    Set_Up_Concrete(sec);
    double Acas = 0.0, Icas = 0.0;
    Set_Up_Casing(sec, Acas, Icas);
    v.casing_area = Acas;
    v.casing_inertia = Icas;
    v.gross = w.PI / 4.0 * sec.rd_Diameter * sec.rd_Diameter;
    // What is left of the full circle once casing and bars are taken out. With D = 48, a 0.5 in
    // wall and 12 in2 of bars: 1809.6 - 74.6 - 12 is about 1722.9 in2.
    v.concrete = v.gross - Acas - v.As;
    v.all_steel = v.As + Acas;
    v.ratio = 100.0 * v.all_steel / v.gross;
}

void Write_Type_2(const PileSection& sec, const BlockValues& v) {
    const auto& w = SectionWork;
    const double Acas = v.casing_area, Icas = v.casing_inertia;
    Section_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent "
                    "Casing:");
    Length_Line(sec);
    Echo_Real_Line("Outer Diameter of Casing", sec.rd_Diameter, Length_Unit());
    if (sec.b_CircularRebar)
        Echo_Real_Line("Concrete Cover Thickness Inside Casing", sec.rd_ConcreteCover,
                       Length_Unit());
    Echo_Real_Line("Casing Wall Thickness", sec.rd_WallThickness, Length_Unit());
    Echo_Real_Line("Moment of Inertia of Steel Casing", Icas, w.UnitLabel_SecInertia);
    Echo_Real_Line("Yield Stress of Casing", sec.rd_SteelFy, Record_Stress_Unit());
    Echo_Real_Line("Elastic Modulus of Casing", sec.rd_SteelModulus, Record_Stress_Unit());
    Bar_Count_Line("Number of Reinforcing Bars", sec.Num_SectionBars);
    Echo_Real_Line("Area of Single Reinforcing Bar", sec.rd_RebarArea, Area_Unit());
    if (Circle_Bars(sec)) Spacing_Lines(sec, v);
    Offset_Line(sec);
    Bar_Stress_Lines(sec);
    Echo_Real_Line("Gross Area of Pile", v.gross, Area_Unit());
    Echo_Real_Line("Area of Concrete", v.concrete, Area_Unit());
    Echo_Real_Line("Cross-sectional Area of Steel Casing", Acas, Area_Unit());
    Echo_Real_Line("Area of All Steel (Casing and Bars)", v.all_steel, Area_Unit());
    Ratio_Line("Area Ratio of All Steel to Gross Area of Pile", v.ratio);
}

const char* Type_3_Heading(int32_t core_type) {
    // The heading follows the core type alone, while the dimension lines follow b_HasCore. A pipe
    // taken from the rolled-shape tables therefore has an AISC heading above pipe dimensions.
    switch (core_type) {
    case 1:
        return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong "
               "Axis Core/Insert:";
    case 2:
        return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak "
               "Axis Core/Insert:";
    case 3:
        return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC "
               "Strong Axis Core/Insert:";
    case 4:
        return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak "
               "Axis Core/Insert:";
    default:
        return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe "
               "Core:";
    }
}

// The core of a type-3 section: kind, dimensions and materials, area and inertia.
void Set_Up_Core(const PileSection& sec, BlockValues& v, double& Acore) {
    auto& w = SectionWork;
    const int32_t core_type = sec.i_CoreType;
    const bool aisc = core_type == 3 || core_type == 4;
    // Here the flag means a pipe core. Without it the core is a flanged shape, whose sizes sit in
    // the record's section width and depth; those fields do not describe the round shaft itself.
    if (sec.b_HasCore) {
        const double Dc = sec.rd_CoreDiameter, Di = Dc - 2.0 * sec.rd_CoreWallThickness;
        // For a type-3 section this field holds the outside diameter of the core pipe; the wall
        // thickness next to it gives the inside.
        w.rd_InnerDiameter = Dc;
        w.rd_CoreWall = sec.rd_CoreWallThickness;
        w.i_SectionKind = Constants.KindCode(7);
        Acore = w.PI / 4.0 * (Dc * Dc - Di * Di);
        v.core_inertia = w.PI / 64.0 * (Dc * Dc * Dc * Dc - Di * Di * Di * Di);
        // A pipe of the rolled-shape tables takes its tabulated properties, on either axis.
        if (aisc) {
            // Replaces the ring values computed just above, so this step has to stay after them.
            Acore = sec.rd_CoreAISCArea;
            v.core_inertia = sec.rd_CoreAISCInertia;
        }
        v.core_area_printed = Acore;
    } else {
        const double bf = sec.rd_SectionWidth, d = sec.rd_SectionDepth;
        const double tf = sec.rd_FlangeThickness, tw = sec.rd_WebThickness;
        w.rd_InnerDiameter = 0.0;
        w.rd_CoreWall = 0.0;
        w.rd_CoreDepth = d;
        w.rd_CoreFlangeWidth = bf;
        w.rd_WebThick = tw;
        w.rd_FlangeThick = tf;
        const bool strong = core_type == 1 || core_type == 3;
        const bool weak = core_type == 2 || core_type == 4;
        w.i_SectionKind = Constants.KindCode(strong ? 14 : weak ? 15 : 7);
        // Two flanges plus the web between them: bf = 12, d = 12 and tf = tw = 0.5 give 12 + 11 *
        // 0.5 = 17.5.
        Acore = 2.0 * bf * tf + (d - 2.0 * tf) * tw;
        v.core_area_printed = Acore;
        if (core_type == 3) {
            v.core_inertia = sec.rd_CoreAISCInertia;
            v.core_area_printed = sec.rd_CoreAISCArea;
        } else if (strong) {
            // The full rectangle bf by d less the empty parts beside the web. For the same 12 by
            // 12 shape with 0.5 plates: 1728 - 1275.5, about 452.5.
            v.core_inertia = bf * d * d * d / 12.0 - (bf - tw) * std::pow(d - 2.0 * tf, 3.0) / 12.0;
        } else {
            // About the weak axis each flange bends across its full width and the web adds little:
            // for the same shape 144 + 0.11.
            v.core_inertia = 2.0 * tf * bf * bf * bf / 12.0 + (d - 2.0 * tf) * tw * tw * tw / 12.0;
        }
    }
    w.rd_SteelArea = Acore;
    w.rd_CoreArea = Acore;
    w.rd_CoreInertia = v.core_inertia;
    // Converted like the casing's values, so all stresses and moduli of the work area share one
    // unit.
    w.rd_Core_E = To_Work_Stress(sec.rd_CoreModulus);
    w.rd_Core_fy = To_Work_Stress(sec.rd_CoreFy);
    w.b_CoreFilled = sec.b_FillCoreWithConcrete;
    w.b_CoreInsert = sec.b_HasCore;
}

void Set_Up_Type_3(const PileSection& sec, BlockValues& v) {
    auto& w = SectionWork;
    w.rd_SecDepth = w.rd_SecWidth = sec.rd_Diameter;
    Set_Up_Concrete(sec);
    // Reads the converted concrete strength, so it must follow Set_Up_Concrete. A void core gets
    // strength 0.
    w.rd_CoreFc = sec.b_FillCoreWithConcrete ? w.rd_fc : 0.0;
    double Acas = 0.0, Icas = 0.0, Acore = 0.0;
    Set_Up_Casing(sec, Acas, Icas);
    v.casing_area = Acas;
    v.casing_inertia = Icas;
    Set_Up_Core(sec, v, Acore);
    const double Dc = sec.rd_CoreDiameter;
    // The area inside the casing that concrete cannot occupy. A filled core takes away only its
    // steel; an empty pipe takes away its whole outer circle. A pipe of 24 with a 0.5 wall removes
    // 36.9 when filled and 452.4 when empty. A flanged core removes its steel either way.
    const double inside_core = sec.b_FillCoreWithConcrete ? Acore
                               : sec.b_HasCore            ? w.PI / 4.0 * Dc * Dc
                                                          : Acore;
    v.gross = w.PI / 4.0 * sec.rd_Diameter * sec.rd_Diameter;
    v.concrete = v.gross - v.As - Acas - inside_core;
    // Counts steel only, not the void of an empty pipe. For such a core the concrete and steel
    // areas therefore add up to less than the gross area, by the area of the void.
    v.all_steel = v.As + Acas + Acore;
    v.ratio = 100.0 * v.all_steel / v.gross;
}

void Write_Type_3(const PileSection& sec, const BlockValues& v) {
    const auto& w = SectionWork;
    const double Acas = v.casing_area, Icas = v.casing_inertia;
    Section_Heading(Type_3_Heading(sec.i_CoreType));
    Length_Line(sec);
    Echo_Real_Line("Outside Diameter of Casing", sec.rd_Diameter, Length_Unit());
    if (sec.b_CircularRebar)
        Echo_Real_Line("Concrete Cover Thickness Inside Casing", sec.rd_ConcreteCover,
                       Length_Unit());
    Echo_Real_Line("Casing Wall Thickness", sec.rd_WallThickness, Length_Unit());
    Echo_Real_Line("Moment of Inertia of Steel Casing", Icas, w.UnitLabel_SecInertia);
    if (sec.b_HasCore) {
        Echo_Real_Line("Outside Diameter of Core", sec.rd_CoreDiameter, Length_Unit());
        Echo_Real_Line("Core Wall Thickness", sec.rd_CoreWallThickness, Length_Unit());
    } else {
        Echo_Real_Line("Width Flange of Core/Insert", sec.rd_SectionWidth, Length_Unit());
        Echo_Real_Line("Depth of Core/Insert       ", sec.rd_SectionDepth, Length_Unit());
        Echo_Real_Line("Flange Thickness of Core/Insert", sec.rd_FlangeThickness, Length_Unit());
        Echo_Real_Line("Web Thickness of Core/Insert", sec.rd_WebThickness, Length_Unit());
    }
    Echo_Real_Line("Moment of Inertia of Steel Core/Insert", v.core_inertia,
                   w.UnitLabel_SecInertia);
    Echo_Real_Line("Yield Stress of Casing", sec.rd_SteelFy, Record_Stress_Unit());
    Echo_Real_Line("Elastic Modulus of Casing", sec.rd_SteelModulus, Record_Stress_Unit());
    Echo_Real_Line("Yield Stress of Core/Insert", sec.rd_CoreFy, Record_Stress_Unit());
    Echo_Real_Line("Elastic Modulus of Core/Insert", sec.rd_CoreModulus, Record_Stress_Unit());
    Bar_Count_Line("Number of Reinforcing Bars", sec.Num_SectionBars);
    // Without bars the bar lines are skipped altogether; with bars not on a circle only the two
    // area lines appear.
    if (sec.Num_SectionBars >= 1) {
        Echo_Real_Line("Area of Single Reinforcing Bar", sec.rd_RebarArea, Area_Unit());
        Echo_Real_Line("Area of All Reinforcing Bars", v.As, Area_Unit());
        if (Circle_Bars(sec)) {
            Spacing_Lines(sec, v);
            Offset_Line(sec);
            Bar_Stress_Lines(sec);
        }
    }
    Echo_Real_Line("Gross Area of Pile", v.gross, Area_Unit());
    Echo_Real_Line("Area of Concrete", v.concrete, Area_Unit());
    Echo_Real_Line("Cross-sectional Area of Steel Casing", Acas, Area_Unit());
    Echo_Real_Line("Cross-sectional Area of Steel Core/Insert", v.core_area_printed, Area_Unit());
    Echo_Real_Line("Area of All Steel (Casing, Core/Insert, and Bars)", v.all_steel, Area_Unit());
    Ratio_Line("Area Ratio of All Steel to Gross Area", v.ratio);
    Write_Lines(ReportFile, {"", sec.b_FillCoreWithConcrete
                                     ? "Note that the core is assumed to be filled with concrete."
                                     : "Note that the core is assumed to be void of concrete."});
}

// Area, inertia and plastic modulus of a steel shape.
struct SteelValues {
    // Both flags can be true at once: a rolled pipe shape has tabulated values but is described by
    // diameter and wall thickness.
    bool aisc = false, pipe = false;
    double A = 0.0, I = 0.0, Z = 0.0;
};

// Steel pipe, H and rolled shapes (types 4 and 15 to 18; a rolled pipe shape as type 4): the
// work area and the shape's values.
SteelValues Set_Up_Steel_Type(const PileSection& sec, int32_t type) {
    auto& w = SectionWork;
    const bool aisc = type == 17 || type == 18;
    // For rolled shapes, i_AISCType 12 selects the pipe dimensions. It decides which fields fill
    // the work area below and which lines Write_Steel_Type prints.
    const bool pipe = type == 4 || (aisc && sec.i_AISCType == 12);
    const double D = sec.rd_Diameter, t = sec.rd_WallThickness, Di = D - 2.0 * t;
    const double bf = sec.rd_SectionWidth, d = sec.rd_SectionDepth;
    const double tf = sec.rd_FlangeThickness, tw = sec.rd_WebThickness, h = d - 2.0 * tf;
    double A = 0.0, I = 0.0, Z = 0.0;
    // Tested before the pipe branch so that a rolled pipe takes its tabulated area, inertia and
    // plastic modulus, not those computed from the ring.
    if (aisc) {
        A = sec.rd_AreaTop;
        I = sec.rd_InertiaTop;
        Z = sec.rd_PlasticModulus;
    } else if (pipe) {
        A = w.PI / 4.0 * (D * D - Di * Di);
        I = w.PI / 64.0 * (D * D * D * D - Di * Di * Di * Di);
        // Solid circle less hole, each with a plastic modulus of diameter cubed over 6: for D = 24
        // and t = 0.5, (13824 - 12167) / 6 is about 276.2.
        Z = D * D * D / 6.0 - Di * Di * Di / 6.0;
    } else {
        A = 2.0 * bf * tf + h * tw;
        if (type == 15) {
            I = d * d * d * bf / 12.0 - h * h * h * (bf - tw) / 12.0;
            // Flange area times the distance between flange centres, plus the web's share: bf = d
            // = 12 and tf = tw = 0.5 give 69 + 15.1, about 84.1.
            Z = bf * tf * (d - tf) + tw * h * h / 4.0;
        } else {
            I = 2.0 * tf * bf * bf * bf / 12.0 + h * tw * tw * tw / 12.0;
            // About the weak axis the two flanges act as rectangles bent across their width: the
            // same shape gives 36 + 0.7, about 36.7.
            Z = bf * bf * tf / 2.0 + tw * tw * h / 4.0;
        }
    }

    w.rd_fc = 0.0; // no concrete
    w.rd_AggregateSize = 0.0;
    // Clears the count left by an earlier concrete section. Capacity_And_Spacing then skips the
    // spacing search, and the steel path writes no bar report.
    w.NumBars = 0;
    w.rd_SecDepth = pipe ? D : d;
    w.rd_SecWidth = pipe ? D : bf;
    // A pipe is passed on as a casing wall with no flanges or web, and any other shape as flanges
    // and web with no wall. Setting the unused group to 0 keeps values of an earlier section out.
    w.rd_CasingThickness = pipe ? t : 0.0;
    w.rd_Casing_E = To_Work_Stress(sec.rd_SteelModulus);
    w.rd_Casing_fy = To_Work_Stress(sec.rd_SteelFy);
    // The single steel of the shape is stored under both the casing and the core names, with its
    // area in two fields as well, so they must be kept equal.
    w.rd_Core_E = w.rd_Casing_E;
    w.rd_Core_fy = w.rd_Casing_fy;
    w.rd_SteelArea = A;
    w.rd_CoreArea = A;
    w.rd_WebThick = pipe ? 0.0 : tw;
    w.rd_FlangeThick = pipe ? 0.0 : tf;
    w.rd_InnerDiameter = 0.0;
    w.rd_CoreWall = 0.0;
    w.b_CoreFilled = false;
    w.b_CoreInsert = aisc && sec.b_HasCore;
    return {aisc, pipe, A, I, Z};
}

void Write_Steel_Type(const PileSection& sec, int32_t type, const SteelValues& v) {
    const auto& w = SectionWork;
    const bool aisc = v.aisc, pipe = v.pipe;
    const double A = v.A, I = v.I, Z = v.Z;
    const char* heading = "Dimensions and Properties of Steel Pipe Pile:";
    if (type == 15) heading = "Dimensions and Properties of Steel H Strong Axis:";
    if (type == 16) heading = "Dimensions and Properties of Steel H Weak Axis:";
    if (aisc)
        heading = sec.b_HasCore ? "Dimensions and Properties of Steel AISC Pipe:"
                  : type == 17  ? "Dimensions and Properties of Steel AISC Strong Axis:"
                                : "Dimensions and Properties of Steel AISC Weak Axis:";
    Section_Heading(heading);
    Length_Line(sec);
    if (pipe) {
        Echo_Real_Line("Outer Diameter of Pipe", sec.rd_Diameter, Length_Unit());
        Echo_Real_Line("Pipe Wall Thickness", sec.rd_WallThickness, Length_Unit());
    } else {
        Echo_Real_Line("Flange Width       ", sec.rd_SectionWidth, Length_Unit());
        Echo_Real_Line("Section Depth      ", sec.rd_SectionDepth, Length_Unit());
        Echo_Real_Line("Flange Thickness   ", sec.rd_FlangeThickness, Length_Unit());
        Echo_Real_Line("Web Thickness      ", sec.rd_WebThickness, Length_Unit());
    }
    // Taken from the work area, hence the section stress unit, ksi in US runs; the concrete blocks
    // print record stresses.
    Echo_Real_Line("Yield Stress of Pipe", w.rd_Casing_fy, w.UnitLabel_SecStress);
    Echo_Real_Line("Elastic Modulus", w.rd_Casing_E, w.UnitLabel_SecStress);
    Echo_Real_Line("Cross-sectional Area", A, Area_Unit());
    Echo_Real_Line("Moment of Inertia", I, w.UnitLabel_SecInertia);
    Echo_Real_Line("Elastic Bending Stiffness", w.rd_Casing_E * I, w.UnitLabel_SecEI);
    // These two labels carry their unit right after them.
    Echo_Real_Line("Plastic Modulus, Z" + std::string(trim(Length_Unit())) + "^3", Z);
    // Yield stress in work units times the plastic modulus: 50 ksi and 84.1 in3 give about 4,205
    // kip-in.
    Echo_Real_Line("Plastic Moment Capacity = Fy Z" +
                       std::string(trim(UnitLabels.UnitLabel_MomentKip)),
                   w.rd_Casing_fy * Z);
}

void Set_Point(PointList& p, int32_t i, double x, double y) {
    p.X(i) = x;
    p.Y(i) = y;
}

// The 8-corner outline of a chamfered square or an octagon of width a, counter-clockwise from
// the bottom.
void Set_Octagon_Outline(double a, double c, bool octagon) {
    auto& w = SectionWork;
    auto& p = w.Section_Outline;
    const double h = a / 2.0;
    if (octagon) {
        // 0.2071 of the width is half the side of a regular octagon. For a = 20 the corners lie at
        // 10 and 4.142, so the flat and the sloping sides are all about 8.28 long.
        const double k = 0.2071 * a;
        const double pts[8][2] = {{k, -h}, {h, -k}, {h, k},   {k, h},
                                  {-k, h}, {-h, k}, {-h, -k}, {-k, -h}};
        for (int32_t i = 1; i <= 8; ++i) Set_Point(p, i, pts[i - 1][0], pts[i - 1][1]);
    } else {
        // The chamfer c is measured along each face, not along the cut. With a = 20 and c = 1 the
        // outline starts at (9, -10) and goes on to (10, -9).
        const double pts[8][2] = {{h - c, -h}, {h, c - h},  {h, h - c},  {h - c, h},
                                  {c - h, h},  {-h, h - c}, {-h, c - h}, {c - h, -h}};
        // The local table counts from 0 and the point list from 1, hence the shift.
        for (int32_t i = 1; i <= 8; ++i) Set_Point(p, i, pts[i - 1][0], pts[i - 1][1]);
    }
    w.Num_OutlinePoints = 8;
}

void Dimension_Line(std::string_view label, double value) {
    Fixed_Line(label, value, 10, 3, UnitLabels.UnitLabel_Deflection);
}

// Prestressed types 5 to 10: dimensions, outlines, then the strands.
void Prestressed_Type(PileSection& sec, int32_t type) {
    auto& w = SectionWork;
    // The one size field serves all six shapes: the diameter of the round piles, the width across
    // the flats of the square and octagonal ones.
    const double a = sec.rd_Diameter;
    const bool hollow = type == 6 || type == 8 || type == 10;
    w.rd_SecDepth = w.rd_SecWidth = a;
    w.rd_fc = To_Work_Stress(sec.rd_ConcreteFc); // the strand data are converted with the strands
    w.rd_AggregateSize = sec.rd_MaxAggregateSize;
    w.rd_CoreWall = 0.0;
    // Zero marks a solid pile. It is written for the solid types too, so that a void of an earlier
    // section does not carry over.
    w.rd_InnerDiameter = hollow ? sec.rd_VoidDiameter : 0.0;
    w.b_CoreFilled = false;
    w.b_CoreInsert = false;
    w.rd_CasingThickness = 0.0;
    Set_Point(w.Inner_Outline, 1, 0.0, 0.0);
    if ((type == 7 || type == 8) && sec.rd_CornerChamfer != 0.0)
        Set_Octagon_Outline(a, sec.rd_CornerChamfer, false);
    if (type == 9 || type == 10) Set_Octagon_Outline(a, 0.0, true);
    if (type == 9) w.Section_Outline_Copy = w.Section_Outline;

    // Column widths and blank lines differ between the cases, so merging them would change the
    // layout of the report.
    switch (type) {
    case 5:
        Section_Heading("Dimensions and Properties of Circular Prestressed Pile:");
        Length_Line(sec);
        Fixed_Line("Diameter", a, 12, 3, UnitLabels.UnitLabel_Deflection);
        break;
    case 6:
        Section_Heading("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
        Length_Line(sec);
        Dimension_Line("Outside Diameter", a);
        Dimension_Line("Inside Diameter ", sec.rd_VoidDiameter);
        ReportFile.line();
        break;
    case 7:
        Section_Heading("Dimensions of Square Prestressed Pile Section:");
        Length_Line(sec, 10);
        Dimension_Line("Pile Width    ", a);
        Dimension_Line("Corner Chamfer", sec.rd_CornerChamfer);
        ReportFile.line();
        break;
    case 8:
        Section_Heading("Dimensions and Properties of Square Prestressed Pile Section with Hollow "
                        "Core:");
        Length_Line(sec, 10);
        Dimension_Line("Pile Width", a);
        Dimension_Line("Corner Chamfer", sec.rd_CornerChamfer);
        ReportFile.line();
        Dimension_Line("Inside Void Diameter", sec.rd_VoidDiameter);
        break;
    case 9:
        Section_Heading("Dimensions and Properties of Octagonal Prestressed Pile:");
        Length_Line(sec, 10);
        Dimension_Line("Pile Width", a);
        break;
    default:
        Section_Heading("Dimensions and Properties of Octagonal Prestressed Pile Section with "
                        "Hollow Core:");
        Length_Line(sec, 10);
        Dimension_Line("Pile Width", a);
        Dimension_Line("Inside Void Diameter", sec.rd_VoidDiameter);
        break;
    }
    // Follows the dimensions for all six types. Unlike the other two paths of
    // Set_Up_Section_Block, this one does not call Axial_Capacities.
    Report_Prestressing_Strands();
}

// Law codes and inner region of the analysed types (a rolled pipe shape counts as type 4).
void Set_Law_Codes(int32_t type) {
    auto& w = SectionWork;
    const bool steel = type == 4 || type >= 15;
    w.i_ConcreteLaw = steel ? 1 : 2;
    w.i_ShellKind = steel ? 1 : 2;
    w.i_InnerConcreteLaw = type == 3 ? 2 : 1;
    // Types 5 to 10 match neither condition and leave the bar law as it was.
    if (type <= 3) w.i_BarLaw = 2;
    if (steel) w.i_BarLaw = 1;
    w.i_OuterRegion = 1;
    // An inner region exists for the cored shaft and the hollow prestressed types.
    w.i_InnerRegion = (type == 3 || type == 6 || type == 8 || type == 10) ? 1 : 0;
    w.b_ScaleBarPositions = false;
}

// Every bar or strand lies inside the section: a position outside it (a cage offset or a
// coordinate beyond the faces) is refused before the block is written, with the distance from
// the centre (round sections) or the coordinate that lies outside.
bool Bars_Inside_Section(const PileSection& sec, int32_t type, const BarCoordinates& X,
                         const BarCoordinates& Y, int32_t count) {
    // Round sections are tested by distance from the centre, the others by each coordinate against
    // the enclosing rectangle. What is tested is the bar centre, not its edge.
    const bool round = (type >= 1 && type <= 3) || type == 5 || type == 6;
    const double half_depth = type == 0 ? sec.rd_SectionDepth / 2.0 : sec.rd_Diameter / 2.0;
    const double half_width = type == 0 ? sec.rd_SectionWidth / 2.0 : sec.rd_Diameter / 2.0;
    for (int32_t i = 1; i <= std::min(count, kMaxSectionBars); ++i) {
        const double x = X(i), y = Y(i);
        double outside = 0.0;
        if (round) {
            const double r = std::hypot(x, y);
            // Written as a negated comparison so that NaN fails it as well. A bar exactly on the
            // limit passes. With a diameter of 48, a bar at y = 20 moved by an offset of 5 has
            // distance 25 against 24 and is refused with the value 25.
            if (!(r <= half_depth)) outside = r;
        } else if (!(std::fabs(y) <= half_depth)) {
            outside = y;
        } else if (!(std::fabs(x) <= half_width)) {
            outside = x;
        }
        // The first bar outside ends the check, so one message is given for each section, with y
        // reported before x when both lie outside.
        if (outside != 0.0 || std::isnan(x) || std::isnan(y)) {
            Input_Error_Unusable(
                "SECTIONS",
                std::string(round ? "the distance from the centre" : "a coordinate") + " of bar " +
                    Format_Integer_Minimal(i) + ", outside section " +
                    Format_Integer_Minimal(Sections.i_CurrentSection),
                outside != 0.0 ? outside : (std::isnan(x) ? x : y));
            return false;
        }
    }
    return true;
}

// The values that the capacity block and the bar report of a reinforced or steel section will
// write or keep, as those routines compute them: the capacities (also in pounds in US runs,
// as the record keeps them), the smallest bar spacing and its ratio to the aggregate size.
struct CapacityAndSpacing {
    AxialCapacities axial;
    double scale = 1.0;
    double spacing = 0.0, spacing_shown = 0.0, spacing_ratio = 0.0;
};

CapacityAndSpacing Capacity_And_Spacing() {
    const auto& w = SectionWork;
    CapacityAndSpacing c;
    // Works on the values already in the work area, so it gives the right capacities only after
    // the set-up functions have filled it for this section.
    c.axial = fn_Axial_Capacities();
    c.scale = US() ? 1000.0 : 1.0;
    // With fewer than two bars the three spacing values stay 0 and pass the finite check.
    if (std::min(w.NumBars, kMaxSectionBars) >= 2) {
        int32_t a = 0, b = 0;
        Find_Minimum_Bar_Spacing(c.spacing, a, b);
        // The spacing as the bar report shows it: outside US units it is multiplied by 1000, so
        // 0.075 is shown as 75. The check uses this larger number because it is the one written.
        c.spacing_shown = w.i_SecUnits == IUNITS_USCS ? c.spacing : 1000.0 * c.spacing;
        if (w.rd_AggregateSize != 0.0) c.spacing_ratio = c.spacing / w.rd_AggregateSize;
    }
    return c;
}

// Every value that the block of a reinforced section (types 0 to 3) writes or keeps is a
// finite number; otherwise the section is refused before its block is written.
bool Block_Values_Finite(const PileSection& sec, int32_t type, const BlockValues& v) {
    // Mirrors the conditions under which Spacing_Lines prints the ratio; otherwise a 0 stands in
    // and the division is not made.
    const bool aggregate_ratio = Circle_Bars(sec) && type >= 1 && sec.rd_MaxAggregateSize > 0.0;
    ConfinementParameters p;
    if (sec.b_Confined && type <= 1) p = fn_Confinement_Of(sec, fn_Work_Bar_Area());
    // Confinement stresses come in work units and are tested as psi in US runs, since a number can
    // be finite in ksi and overflow when scaled.
    const double stress_scale = US() ? 1000.0 : 1.0;
    const CapacityAndSpacing c = Capacity_And_Spacing();
    // Quantities that do not apply to a type are still at 0 and pass. A value newly added to one
    // of these blocks needs an entry here, or it could reach the report without being tested.
    return fn_Section_Values_Finite(
        {{"the moment of inertia of the steel casing", v.casing_inertia},
         {"the moment of inertia of the steel core/insert", v.core_inertia},
         {"the area of the reinforcing steel", v.As},
         {"the edge-to-edge bar spacing", v.spacing},
         {"the ratio of bar spacing to aggregate size",
          aggregate_ratio ? v.spacing / sec.rd_MaxAggregateSize : 0.0},
         {"the modulus of rupture of concrete", type == 0 ? Rupture_Modulus(sec) : 0.0},
         {"the gross area of the section", v.gross},
         {"the cross-sectional area of the steel casing", v.casing_area},
         {"the cross-sectional area of the steel core/insert", v.core_area_printed},
         {"the area of concrete", v.concrete},
         {"the area of all steel", v.all_steel},
         {"the area ratio of steel", v.ratio},
         {"the total area of confinement steel",
          sec.b_Confined && type <= 1 ? sec.Num_ConfinementBars * sec.rd_ConfinementBarArea : 0.0},
         {"rho_s of the confinement", p.rho_s},
         {"ke of the confinement", p.ke},
         {"f'cc of the confined concrete", p.fcc * stress_scale},
         {"f'l of the confinement", p.fl * stress_scale},
         {"Epsilon cc of the confined concrete", p.eps_cc},
         {"Epsilon cu of the confined concrete", p.eps_cu},
         {"r of the confined concrete", p.r},
         {"the nominal axial structural capacity", c.axial.Pn * c.scale},
         {"the tensile load for cracking of concrete", c.axial.Tcr},
         {"the nominal axial tensile capacity", c.axial.Tn * c.scale},
         {"the minimum spacing between two bars", c.spacing_shown},
         {"the ratio of bar spacing to maximum aggregate size", c.spacing_ratio}});
}

// The same for a steel shape (types 4 and 15 to 18).
bool Steel_Values_Finite(const SteelValues& v) {
    // Needs the converted modulus and yield stress that Set_Up_Steel_Type stores. The products are
    // tested as well as their factors, because two finite numbers can still overflow when
    // multiplied.
    const auto& w = SectionWork;
    const CapacityAndSpacing c = Capacity_And_Spacing();
    return fn_Section_Values_Finite(
        {{"the cross-sectional area", v.A},
         {"the moment of inertia", v.I},
         {"the elastic bending stiffness", w.rd_Casing_E * v.I},
         {"the plastic modulus, Z", v.Z},
         {"the plastic moment capacity", w.rd_Casing_fy * v.Z},
         {"the nominal axial structural capacity", c.axial.Pn * c.scale},
         {"the nominal axial tensile capacity", c.axial.Tn * c.scale}});
}

} // namespace

// Checks the sizes of the section in hand that later steps divide by. It writes nothing to the
// record or the work area; for the first value that is unusable it reports an input error and
// returns false.
bool fn_Section_Dimensions_Usable() {
    const auto& w = SectionWork;
    const int32_t q = Sections.i_CurrentSection;
    const PileSection& sec = Sections.PileSections(q);
    const int32_t type = sec.i_SectionType;
    const std::string of = " of section " + Format_Integer_Minimal(q);
    // Reports the value and returns false, so each test below can refuse and leave in one
    // statement.
    const auto refuse = [&of](const std::string& item, double value) {
        Input_Error_Unusable("SECTIONS", item + of, value);
        return false;
    };
    if (type == 0) {
        // Written as "not greater than zero" so that NaN is refused together with zero and
        // negative sizes.
        if (!(sec.rd_SectionDepth > 0.0)) return refuse("the depth", sec.rd_SectionDepth);
        if (!(sec.rd_SectionWidth > 0.0)) return refuse("the width", sec.rd_SectionWidth);
        return true;
    }
    // The round, square and octagonal concrete types all keep their size in the diameter field;
    // only the wording of the message changes, to "width" from type 7 on.
    if (type >= 1 && type <= 10 && type != 4) {
        if (!(sec.rd_Diameter > 0.0))
            return refuse(type <= 6 ? "the diameter" : "the width", sec.rd_Diameter);
        return true;
    }
    // Steel shapes: the curvature steps divide by the steel's area, modulus and half depth.
    if (!fn_Section_Value_Finite("the steel area", w.rd_SteelSecArea)) return false;
    if (!(sec.rd_SteelModulus > 0.0))
        return refuse("the modulus of elasticity of the steel", sec.rd_SteelModulus);
    if (!(sec.rd_SteelFy > 0.0)) return refuse("the yield stress of the steel", sec.rd_SteelFy);
    // This area and the half depth below are read, not computed, here, so they must be in the work
    // area before the call. They are different fields from the ones Set_Up_Steel_Type fills.
    if (!(w.rd_SteelSecArea > 0.0))
        return refuse("the steel area computed from the dimensions", w.rd_SteelSecArea);
    if (!(w.rd_SteelSecHalfDepth > 0.0))
        return refuse("the half depth of the steel shape in the bending direction",
                      w.rd_SteelSecHalfDepth);
    return true;
}

// Works in a fixed order: law codes, work area, checks, report, capacities. A false return means
// that no line of the block was written, but the work area, and for bars on a circle the record's
// positions, may already have changed.
bool Set_Up_Section_Block() {
    auto& w = SectionWork;
    PileSection& sec = Sections.PileSections(Sections.i_CurrentSection);
    int32_t type = sec.i_SectionType;
    if ((type == 17 || type == 18) && sec.i_AISCType == 12)
        Set_Law_Codes(4);
    else
        Set_Law_Codes(type);

    if (type >= 0 && type <= 3) {
        // Shafts of types 2 and 3 hold no core or casing values of an earlier section.
        w.rd_InnerDiameter = 0.0;
        // Cleared before the set-up of each type, because types 0 to 2 do not write all of these
        // fields themselves; clearing them afterwards would wipe the core and casing of type 3.
        w.rd_CoreWall = 0.0;
        w.rd_CoreFc = 0.0;
        w.b_CoreFilled = false;
        w.b_CoreInsert = false;
        w.rd_CasingThickness = 0.0;
        BlockValues v;
        // Comes first because the type functions use the bar area it sums and the unconverted bar
        // stresses it copies.
        if (!Set_Up_Bars(sec, type, v)) return false;
        if (type == 0) Set_Up_Type_0(sec, v);
        if (type == 1) Set_Up_Type_1(sec, v);
        if (type == 2) Set_Up_Type_2(sec, v);
        if (type == 3) Set_Up_Type_3(sec, v);
        // A section past the range of numbers is refused for that, before its bars are tested
        // against an outline that the rounding of its size has already blurred.
        if (!Block_Values_Finite(sec, type, v)) return false;
        // Tests the work positions, which include the cage offset, not the record's.
        if (!Bars_Inside_Section(sec, type, w.Bar_X, w.Bar_Y, w.NumBars)) return false;
        if (type == 0) Write_Type_0(sec, v);
        if (type == 1) Write_Type_1(sec, v);
        if (type == 2) Write_Type_2(sec, v);
        if (type == 3) Write_Type_3(sec, v);
        // Follows the checks, so the record's capacities are replaced only for a section that
        // passed them.
        Axial_Capacities(sec);
        Report_Rebar_Positions();
        return true;
    }
    if (type >= 5 && type <= 10) {
        // Strands are tested straight from the record, before any dimension of the section is
        // stored or printed.
        if (!Bars_Inside_Section(sec, type, sec.Sec_BarX, sec.Sec_BarY, sec.Num_Strands))
            return false;
        Prestressed_Type(sec, type);
        return true;
    }
    // Reached by the steel types 4 and 15 to 18. The shape's values are computed once and handed
    // to both the check and the report, so what is printed is what was tested.
    const SteelValues v = Set_Up_Steel_Type(sec, type);
    if (!Steel_Values_Finite(v)) return false;
    Write_Steel_Type(sec, type, v);
    Axial_Capacities(sec);
    return true;
}

} // namespace tarvo

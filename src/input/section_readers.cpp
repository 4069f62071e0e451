// Reader of the SECTIONS block: the pile section records (the type's own lines, the core of a
// cased shaft, input moment-curvature curves; materials and reinforcement through the
// sub-readers), the pile-property depth table and the total pile length.
// Writes `Sections`: the records, `Num_Sections`, `i_CurrentSection`, `Num_SectionDepths`,
// `rd_PileLength` and the depth table. The values it computes (areas, inertias and E*I of the
// depth table, the third quantity of an input curve) must be numbers: Input Data Error 93.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "common/options.h"
#include "common/pile_sections.h"
#include "common/text.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "input/block_values.h"
#include "input/line_source.h"
#include "input/reader_blocks.h"
#include "input/section_material_readers.h"
#include "input/usable_values.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "section/overflow_checks.h"

namespace tarvo {

using block_values::Divide_If_SI;
using block_values::Read_Each;
using block_values::Read_Values;

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPiOver64 = 0.04908738521234052;

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// Checks of the values a section's own lines give (Input Data Error 93), as read.

/// `what` of section s ("the diameter") must be above 0.
bool Positive(int32_t s, std::string_view what, double value) {
    return Usable_Positive("SECTIONS", std::string(what) + " of section " + I0(s), value);
}

/// Every listed value of section s must be above 0.
bool All_Positive(int32_t s, std::initializer_list<std::pair<std::string_view, double>> values) {
    return Usable_All_Positive("SECTIONS", " of section " + I0(s), values);
}

/// A wall of a pipe: above 0 and no more than half its diameter.
bool Usable_Wall(int32_t s, std::string_view what, double wall, double diameter) {
    if (!Positive(s, what, wall)) return false;
    if (wall <= diameter / 2.0) return true;
    Input_Error_Unusable("SECTIONS", std::string(what) + " of section " + I0(s), wall);
    return false;
}

/// An H shape: sizes above 0, and flanges that leave room for the web.
bool Usable_H_Shape(int32_t s, std::string_view prefix, double width, double depth, double flange,
                    double web) {
    const std::string p(prefix);
    if (!All_Positive(s, {{p + "flange width", width},
                          {p + "section depth", depth},
                          {p + "flange thickness", flange},
                          {p + "web thickness", web}}))
        return false;
    if (2.0 * flange < depth) return true;
    Input_Error_Unusable("SECTIONS", p + "flange thickness of section " + I0(s), flange);
    return false;
}

/// A hole inside a section (a void): none (0) or smaller than the section.
bool Usable_Void(int32_t s, double void_diameter, double diameter) {
    if (void_diameter >= 0.0 && void_diameter < diameter) return true;
    Input_Error_Unusable("SECTIONS", "the void diameter of section " + I0(s), void_diameter);
    return false;
}

/// How far, relative to the casing's diameter, a core may pass the casing's inside and still be
/// as wide as it: the inside worked out in binary (914.4 - 2 x 6.35 = 901.6999999999999) can
/// lie below the decimal written for the core, and no core is made to a millionth of a casing.
constexpr double kCoreTolerance = 1e-6;

/// A core of section s, `size` across its widest (a pipe's outside diameter, an H shape's
/// diagonal), must fit inside the casing: within its diameter less two walls, as read, up to the
/// rounding of that difference. Clearance from the bars is not asked for.
bool Core_Fits(const PileSection& sec, int32_t s, std::string_view what, double size) {
    const double diameter = sec.rd_Diameter;
    const double wall = sec.rd_WallThickness;
    // Measured by the room the core leaves, which at the largest sizes does not overflow, with an
    // allowance of no more than one wall: a core as wide as the casing itself never fits, however
    // thin the wall.
    const double allowance = std::min(kCoreTolerance * diameter, wall);
    if (diameter - size >= 2.0 * wall - allowance) return true;
    Input_Error_Unusable_Against("SECTIONS", std::string(what) + " of section " + I0(s), size,
                                 "is larger than the inside diameter of its casing",
                                 diameter - 2.0 * wall, "");
    return false;
}

/// The core of a type-3 section (after its casing lines, before they are divided in SI).
bool Read_Core_Lines(PileSection& sec, int32_t s) {
    RuntimeFile.line("Reading core property data for Section " + I0(s));
    std::string buffer;
    if (!Read_Text_Line(buffer)) return false;
    const std::string_view keyword = trim_right(buffer);
    sec.i_CoreType = 0; // any other text is read as a steel pipe core
    if (keyword == "Steel H Strong Axis Section Core") sec.i_CoreType = 1;
    if (keyword == "Steel H Weak Axis Section Core") sec.i_CoreType = 2;
    if (keyword == "Steel AISC Strong Axis Section Core") sec.i_CoreType = 3;
    if (keyword == "Steel AISC Weak Axis Section Core") sec.i_CoreType = 4;

    bool pipe = false;
    auto read_h_shape = [&] {
        if (!Read_Each(sec.rd_SectionWidth, sec.rd_SectionDepth, sec.rd_FlangeThickness,
                       sec.rd_WebThickness) ||
            !Usable_H_Shape(s, "the core ", sec.rd_SectionWidth, sec.rd_SectionDepth,
                            sec.rd_FlangeThickness, sec.rd_WebThickness))
            return false;
        const double diagonal = std::hypot(sec.rd_SectionWidth, sec.rd_SectionDepth);
        if (!std::isfinite(diagonal)) {
            // Past the largest number: no casing holds it, and no number tells how wide it is.
            const bool width = sec.rd_SectionWidth >= sec.rd_SectionDepth;
            Input_Error_Unusable("SECTIONS",
                                 (width ? "the core flange width of section "
                                        : "the core section depth of section ") +
                                     I0(s),
                                 width ? sec.rd_SectionWidth : sec.rd_SectionDepth);
            return false;
        }
        if (!Core_Fits(sec, s, "the core diagonal", diagonal)) return false;
        Divide_If_SI(1000.0, sec.rd_SectionWidth, sec.rd_SectionDepth, sec.rd_FlangeThickness,
                     sec.rd_WebThickness);
        return true;
    };
    auto read_pipe = [&] {
        if (!Read_Each(sec.rd_CoreDiameter, sec.rd_CoreWallThickness) ||
            !Positive(s, "the core diameter", sec.rd_CoreDiameter) ||
            !Usable_Wall(s, "the core wall thickness", sec.rd_CoreWallThickness,
                         sec.rd_CoreDiameter) ||
            !Core_Fits(sec, s, "the core diameter", sec.rd_CoreDiameter))
            return false;
        Divide_If_SI(1000.0, sec.rd_CoreDiameter, sec.rd_CoreWallThickness);
        pipe = true;
        return true;
    };
    switch (sec.i_CoreType) {
    case 0:
        if (!read_pipe()) return false;
        break;
    case 1:
    case 2:
        if (!read_h_shape()) return false;
        break;
    default:
        if (!Read_Each(sec.i_AISCType, sec.i_AISCShapeNumber) ||
            !Read_Text_Line(sec.AISCSectionType) || !Read_Text_Line(sec.AISCSectionName))
            return false;
        if (!(sec.i_AISCType == 12 ? read_pipe() : read_h_shape())) return false;
        if (!Read_Each(sec.rd_CoreAISCArea, sec.rd_CoreAISCInertia, sec.rd_CoreAISCModulus) ||
            !All_Positive(s, {{"the core area", sec.rd_CoreAISCArea},
                              {"the core moment of inertia", sec.rd_CoreAISCInertia}}))
            return false;
        Divide_If_SI(1.0e6, sec.rd_CoreAISCArea);
        Divide_If_SI(1.0e12, sec.rd_CoreAISCInertia);
        Divide_If_SI(1.0e9, sec.rd_CoreAISCModulus);
        break;
    }
    if (!Read_Each(sec.rd_CoreFy, sec.rd_CoreModulus) ||
        !All_Positive(s, {{"the core yield stress", sec.rd_CoreFy},
                          {"the core modulus of elasticity", sec.rd_CoreModulus}}))
        return false;
    sec.b_FillCoreWithConcrete = false;
    if (pipe) {
        if (!Read_Text_Line(buffer)) return false;
        sec.b_FillCoreWithConcrete = trim_right(buffer) == "Core filled with concrete";
    }
    sec.b_HasCore = pipe;
    return true;
}

/// The third quantity of a point of an input curve, the quotient of the two given, must be a
/// finite number: a moment far larger than its divisor passes the largest number.
bool Quotient_Finite(int32_t s, const std::string& quantity, double quotient,
                     const SectionInput& dividend, const SectionInput& divisor) {
    if (std::isfinite(quotient)) return true;
    Input_Error_Section_Overflow(s, fn_Most_Extreme_Of({dividend, divisor}), quantity, quotient);
    return false;
}

/// The area, inertia and bending stiffness E*I of the depth table of section s must be finite
/// numbers: the analysis takes the pile's properties at a depth from them.
bool Stiffness_Entries_Finite(const PileSection& sec, int32_t s) {
    const double area = Sections.SectionArea(1, s), inertia = Sections.SectionInertia(1, s);
    const double ei = Sections.SectionModulus(1, s) * inertia;
    const char* quantity = !std::isfinite(area)      ? "the cross-sectional area"
                           : !std::isfinite(inertia) ? "the moment of inertia"
                           : !std::isfinite(ei)      ? "the bending stiffness E*I"
                                                     : nullptr;
    if (quantity == nullptr) return true;
    const double computed = !std::isfinite(area) ? area : !std::isfinite(inertia) ? inertia : ei;
    Input_Error_Section_Overflow(s, fn_Most_Extreme_Input(sec), quantity, computed);
    return false;
}

/// Input moment-curvature curves of a type-13 section; the third column is computed from the
/// two given, and a zero divisor stores 0 instead of dividing.
bool Read_MEI_Curves(PileSection& sec, int32_t s) {
    int32_t curves = 0;
    if (!Read_Values(curves)) return false;
    if (!Usable_Count("SECTIONS", "the number of moment-curvature curves of section " + I0(s),
                      curves))
        return false;
    if (curves > kMaxMEICurves) {
        Input_Error_Capacity("moment-curvature curves of section " + I0(s), curves, kMaxMEICurves);
        return false;
    }
    sec.Num_MEI_Thrusts = curves;
    for (int32_t j = 1; j <= curves; ++j) {
        int32_t points = 0;
        if (!Read_Each(sec.MEI_Thrust(j), points)) return false;
        if (!Usable_Count("SECTIONS",
                          "the number of points of moment-curvature curve " + I0(j) +
                              " of section " + I0(s),
                          points))
            return false;
        if (points > kMaxMEIPoints) {
            Input_Error_Capacity("points of moment-curvature curve " + I0(j) + " of section " +
                                     I0(s),
                                 points, kMaxMEIPoints);
            return false;
        }
        sec.Num_MEI_Points(j) = points;
        for (int32_t k = 1; k <= points; ++k) {
            double& moment = sec.MEI_Moment(k, j);
            const std::string point = " of curve " + I0(j) + ", point " + I0(k);
            if (sec.b_MomentVsCurvature) {
                double& curvature = sec.MEI_Curvature(k, j);
                if (!Read_Each(moment, curvature)) return false;
                sec.MEI_EI(k, j) = curvature != 0.0 ? moment / curvature : 0.0;
                if (!Quotient_Finite(s, "the bending stiffness" + point, sec.MEI_EI(k, j),
                                     {"the bending moment" + point, moment},
                                     {"the curvature" + point, curvature}))
                    return false;
            } else {
                double& ei = sec.MEI_EI(k, j);
                if (!Read_Each(moment, ei)) return false;
                sec.MEI_Curvature(k, j) = ei != 0.0 ? moment / ei : 0.0;
                if (!Quotient_Finite(s, "the curvature" + point, sec.MEI_Curvature(k, j),
                                     {"the bending moment" + point, moment},
                                     {"the bending stiffness" + point, ei}))
                    return false;
            }
        }
    }
    return true;
}

/// The length of section s, added to the pile above it, must leave the pile's length a number
/// in the unit the analysis computes in: inches in a US customary run, which reads feet.
bool Length_In_Range(const PileSection& sec, int32_t s) {
    const bool us = Options.IUNITS == IUNITS_USCS;
    const double to_internal = us ? 12.0 : 1.0;
    const double pile = Sections.rd_PileLength + sec.rd_Length;
    const bool section_past = !std::isfinite(sec.rd_Length * to_internal);
    if (!section_past && std::isfinite(pile * to_internal)) return true;
    const std::string whose =
        section_past ? "the length of section " + I0(s) : "the length of the pile";
    Input_Error_Unusable_Against_Wrapped(
        "SECTIONS", "the length of section " + I0(s), sec.rd_Length,
        "makes " + whose + (us ? " in inches" : "") + " exceed the largest number",
        std::numeric_limits<double>::max(), "");
    return false;
}

/// The lines of an AISC shape pile (types 17, 18) after the shear capacity.
bool Read_AISC_Pile(PileSection& sec, int32_t s) {
    sec.b_HasCore = false;
    if (!Read_Each(sec.i_AISCType, sec.i_AISCShapeNumber) || !Read_Text_Line(sec.AISCSectionType) ||
        !Read_Text_Line(sec.AISCSectionName))
        return false;
    if (sec.i_AISCType == 12) {
        if (!Read_Each(sec.rd_Diameter, sec.rd_WallThickness) ||
            !Positive(s, "the diameter", sec.rd_Diameter) ||
            !Usable_Wall(s, "the wall thickness", sec.rd_WallThickness, sec.rd_Diameter))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter, sec.rd_WallThickness);
        sec.b_HasCore = true;
    } else {
        if (!Read_Each(sec.rd_SectionWidth, sec.rd_SectionDepth, sec.rd_FlangeThickness,
                       sec.rd_WebThickness) ||
            !Usable_H_Shape(s, "the ", sec.rd_SectionWidth, sec.rd_SectionDepth,
                            sec.rd_FlangeThickness, sec.rd_WebThickness))
            return false;
        Divide_If_SI(1000.0, sec.rd_SectionWidth, sec.rd_SectionDepth, sec.rd_FlangeThickness,
                     sec.rd_WebThickness);
    }
    if (!Read_Each(sec.rd_AreaTop, sec.rd_InertiaTop, sec.rd_PlasticModulus, sec.rd_SteelFy,
                   sec.rd_SteelModulus) ||
        !All_Positive(s, {{"the area", sec.rd_AreaTop},
                          {"the moment of inertia", sec.rd_InertiaTop},
                          {"the plastic modulus", sec.rd_PlasticModulus},
                          {"the steel yield stress", sec.rd_SteelFy},
                          {"the steel modulus of elasticity", sec.rd_SteelModulus}}))
        return false;
    Divide_If_SI(1.0e6, sec.rd_AreaTop);
    Divide_If_SI(1.0e12, sec.rd_InertiaTop);
    Divide_If_SI(1.0e9, sec.rd_PlasticModulus);
    return true;
}

/// Area, inertia and modulus of section s, the same at top and bottom.
void Set_Stiffness_Entries(int32_t s, double area, double inertia, double modulus) {
    for (int end = 1; end <= 2; ++end) {
        Sections.SectionArea(end, s) = area;
        Sections.SectionInertia(end, s) = inertia;
        Sections.SectionModulus(end, s) = modulus;
    }
}

void Set_Width_Entries(int32_t s, double top, double bottom) {
    Sections.SectionWidth(1, s) = top;
    Sections.SectionWidth(2, s) = bottom;
}

/// The type's own lines, the SI divisions and the sub-readers of section s; then its
/// entries of the depth table. False when reading must end.
bool Read_Section_Lines(PileSection& sec, int32_t s) {
    const int32_t type = sec.i_SectionType;
    auto call = [](void (*reader)()) {
        reader();
        return !error_set();
    };
    auto shear_line = [&] {
        if (!Read_Values(sec.rd_ShearCapacity)) return false;
        sec.b_ShearCapacityGiven = sec.rd_ShearCapacity > 0.0;
        return true;
    };

    if (!Read_Values(sec.rd_Length) || !Positive(s, "the length", sec.rd_Length) ||
        !Length_In_Range(sec, s))
        return false;
    if (type != 11 && !shear_line()) return false;

    switch (type) {
    case 0:
        if (!Read_Each(sec.rd_SectionDepth, sec.rd_SectionWidth) ||
            !All_Positive(s, {{"the section depth", sec.rd_SectionDepth},
                              {"the section width", sec.rd_SectionWidth}}))
            return false;
        sec.rd_Diameter = sec.rd_SectionDepth;
        Divide_If_SI(1000.0, sec.rd_SectionDepth, sec.rd_SectionWidth, sec.rd_Diameter);
        if (!call(Read_Concrete_Properties) || !call(Read_Rebar_Properties) ||
            !call(Read_Confinement_Properties))
            return false;
        break;
    case 1:
        if (!Read_Values(sec.rd_Diameter) || !Positive(s, "the diameter", sec.rd_Diameter))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter);
        if (!call(Read_Concrete_Properties) || !call(Read_Rebar_Properties) ||
            !call(Read_Confinement_Properties))
            return false;
        break;
    case 2:
    case 3:
    case 4:
        if (!Read_Each(sec.rd_Diameter, sec.rd_WallThickness, sec.rd_SteelFy,
                       sec.rd_SteelModulus) ||
            !Positive(s, "the diameter", sec.rd_Diameter) ||
            !Usable_Wall(s, "the wall thickness", sec.rd_WallThickness, sec.rd_Diameter) ||
            !All_Positive(s, {{"the steel yield stress", sec.rd_SteelFy},
                              {"the steel modulus of elasticity", sec.rd_SteelModulus}}))
            return false;
        // The core is checked against the casing as read, before either is divided.
        if (type == 3 && !Read_Core_Lines(sec, s)) return false;
        Divide_If_SI(1000.0, sec.rd_Diameter, sec.rd_WallThickness);
        if (type != 4 && (!call(Read_Concrete_Properties) || !call(Read_Rebar_Properties)))
            return false;
        break;
    case 5:
    case 9:
        if (!Read_Values(sec.rd_Diameter) ||
            !Positive(s, type == 5 ? "the diameter" : "the width", sec.rd_Diameter))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter);
        break;
    case 6:
    case 10:
        if (!Read_Each(sec.rd_Diameter, sec.rd_VoidDiameter) ||
            !Positive(s, type == 6 ? "the diameter" : "the width", sec.rd_Diameter) ||
            !Usable_Void(s, sec.rd_VoidDiameter, sec.rd_Diameter))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter, sec.rd_VoidDiameter);
        break;
    case 7:
        if (!Read_Each(sec.rd_Diameter, sec.rd_CornerChamfer) ||
            !Positive(s, "the width", sec.rd_Diameter) ||
            !Usable_Not_Negative("SECTIONS", "the corner chamfer of section " + I0(s),
                                 sec.rd_CornerChamfer))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter, sec.rd_CornerChamfer);
        break;
    case 8:
        if (!Read_Each(sec.rd_Diameter, sec.rd_VoidDiameter, sec.rd_CornerChamfer) ||
            !Positive(s, "the width", sec.rd_Diameter) ||
            !Usable_Void(s, sec.rd_VoidDiameter, sec.rd_Diameter) ||
            !Usable_Not_Negative("SECTIONS", "the corner chamfer of section " + I0(s),
                                 sec.rd_CornerChamfer))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter, sec.rd_VoidDiameter, sec.rd_CornerChamfer);
        break;
    case 11:
        if (!call(Read_Elastic_Section)) return false;
        break;
    case 12:
        if (!Read_Values(sec.rd_ShearCapacityBottom)) return false;
        if (!call(Read_Elastic_Plastic_Section)) return false;
        break;
    case 13:
        if (!Read_Values(sec.rd_Diameter) || !Positive(s, "the diameter", sec.rd_Diameter))
            return false;
        Divide_If_SI(1000.0, sec.rd_Diameter);
        if (!Read_MEI_Curves(sec, s)) return false;
        break;
    case 15:
    case 16:
        if (!Read_Each(sec.rd_SectionWidth, sec.rd_SectionDepth, sec.rd_FlangeThickness,
                       sec.rd_WebThickness, sec.rd_SteelFy, sec.rd_SteelModulus) ||
            !Usable_H_Shape(s, "the ", sec.rd_SectionWidth, sec.rd_SectionDepth,
                            sec.rd_FlangeThickness, sec.rd_WebThickness) ||
            !All_Positive(s, {{"the steel yield stress", sec.rd_SteelFy},
                              {"the steel modulus of elasticity", sec.rd_SteelModulus}}))
            return false;
        Divide_If_SI(1000.0, sec.rd_SectionWidth, sec.rd_SectionDepth, sec.rd_FlangeThickness,
                     sec.rd_WebThickness);
        break;
    default: // 17, 18
        if (!Read_AISC_Pile(sec, s)) return false;
        break;
    }
    // The prestressed sections read their concrete and strands after the geometry.
    if (type >= 5 && type <= 10 &&
        (!call(Read_Concrete_Properties) || !call(Read_Prestressing_Strands)))
        return false;

    // Depth-table entries of the section.
    Sections.rd_PileLength += sec.rd_Length;
    Sections.SectionDepth(2, s) = Sections.rd_PileLength;
    Sections.SectionDepth(1, s) = Sections.rd_PileLength - sec.rd_Length;
    if (type == 0 || type == 12) {
        sec.rd_TopDepth = Sections.SectionDepth(1, s);
        sec.rd_BottomDepth = Sections.SectionDepth(2, s);
    }
    switch (type) {
    case 0:
        Set_Width_Entries(s, sec.rd_SectionWidth, sec.rd_SectionWidth);
        break;
    case 4: {
        const double D = sec.rd_Diameter;
        const double inner = D - 2.0 * sec.rd_WallThickness;
        Set_Width_Entries(s, D, D);
        Set_Stiffness_Entries(s, (D * D - inner * inner) * kQuarterPi,
                              (D * D * D * D - inner * inner * inner * inner) * kPiOver64,
                              sec.rd_SteelModulus);
        if (!Stiffness_Entries_Finite(sec, s)) return false;
        break;
    }
    case 11:
    case 12: {
        // The shape's own entries are set by the sub-reader; the p-y width follows the shape.
        const int32_t shape = sec.i_ElasticShape;
        Sections.SectionArea(1, s) = sec.rd_AreaTop;
        Sections.SectionArea(2, s) = sec.rd_AreaBottom;
        if (shape >= 1 && shape <= 3) {
            Set_Width_Entries(s, sec.rd_WidthTop, sec.rd_WidthBottom);
        } else if (shape == 4 || shape == 7) {
            Set_Width_Entries(s, sec.rd_WidthTop, sec.rd_WidthTop);
        } else if (shape == 5 || shape == 8) {
            // A weak-axis shape presents its depth, except a pipe, whose width is its diameter.
            const double width =
                shape == 8 && sec.i_AISCType == 12 ? sec.rd_WidthTop : sec.rd_DepthTop;
            Set_Width_Entries(s, width, width);
        } else if (shape == 6) {
            Set_Width_Entries(s, sec.rd_Diameter, sec.rd_Diameter);
        }
        if (type == 11 && shape >= 4 && shape != 6) Sections.SectionArea(2, s) = sec.rd_AreaTop;
        break;
    }
    case 15:
    case 16: {
        const double b = sec.rd_SectionWidth;
        const double d = sec.rd_SectionDepth;
        const double tf = sec.rd_FlangeThickness;
        const double tw = sec.rd_WebThickness;
        const double h = d - 2.0 * tf;
        const double inertia = type == 15 ? b * d * d * d / 12.0 - (b - tw) * h * h * h / 12.0
                                          : 2.0 * tf * b * b * b / 12.0 + tw * tw * tw * h / 12.0;
        Set_Width_Entries(s, b, b);
        Set_Stiffness_Entries(s, 2.0 * b * tf + tw * h, inertia, sec.rd_SteelModulus);
        if (!Stiffness_Entries_Finite(sec, s)) return false;
        break;
    }
    case 17:
    case 18: {
        const double width = sec.i_AISCType == 12 ? sec.rd_Diameter : sec.rd_SectionWidth;
        Set_Width_Entries(s, width, width);
        Set_Stiffness_Entries(s, sec.rd_AreaTop, sec.rd_InertiaTop, sec.rd_SteelModulus);
        if (!Stiffness_Entries_Finite(sec, s)) return false;
        break;
    }
    default: // 1 to 3, 5 to 10, 13: round or square by their diameter or side
        Set_Width_Entries(s, sec.rd_Diameter, sec.rd_Diameter);
        break;
    }
    return true;
}

/// Section number out of order: the report note and Input Error 99.
void Section_Out_Of_Order(int32_t expected, int32_t found) {
    Write_Lines(ReportFile, {"SECTION DATA OUT-OF-ORDER", ""});
    ReportFile.line("Expecting section number " + I0(expected) + ", but section number " +
                    I0(found) + " was found");
    Write_Message_Both({"", "", "***** Input Error No. 99 *****", "",
                        "The input line was unrecognized or is out-of-order", ""},
                       /*report_first=*/true);
    Set_Error_Code("INP00099", 199);
}

} // namespace

void Read_Sections() {
    int32_t count = 0;
    if (!Read_Values(count)) return;
    // No section (0) ends the block; a count below that is no count of sections.
    if (!Usable_Count("SECTIONS", "the number of sections", count)) return;
    if (count > kMaxSections) {
        Input_Error_Capacity("sections in the SECTIONS block", count, kMaxSections);
        return;
    }
    Sections.Num_Sections = count;
    // SI dimensions are read in millimetres, and strand properties taken, by the unit system;
    // the block replaces the sections of any earlier one.
    Note_Read_By_Units(ReadByUnits::Sections);
    Sections.rd_PileLength = 0.0;
    Sections.SectionDepth(1, 1) = 0.0;
    Sections.Num_SectionDepths = 2 * count;
    Sections.i_CurrentSection = 1;
    for (int32_t s = 1; s <= count; ++s) {
        Sections.i_CurrentSection = s;
        RuntimeFile.line("Reading section properties for Section " + I0(s));
        int32_t number = 0;
        if (!Read_Values(number)) return;
        if (number != s) {
            Section_Out_Of_Order(s, number);
            return;
        }
        int32_t type = 0;
        if (!Read_Values(type)) return;
        // A micropile (14) is a valid type that has no geometry to read or analyse.
        if (type == 14) {
            Input_Error_Micropile(s);
            return;
        }
        if ((type < 0 && type != -13) || type > 18) {
            Input_Error_Type_Code("section type code of section " + I0(s), type);
            return;
        }
        PileSection& sec = Sections.PileSections(s);
        if (type == 13 || type == -13) {
            sec.b_NonlinearMEIInput = true;
            sec.b_MomentVsEI = type == 13;
            sec.b_MomentVsCurvature = type == -13;
        }
        sec.i_SectionType = type == -13 ? 13 : type;
        if (!Read_Section_Lines(sec, s)) return;
    }
    Sections.i_CurrentSection = count + 1;
}

} // namespace tarvo

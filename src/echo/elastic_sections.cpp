// Lines of the elastic section types within the pile structure echo: type 11 (elastic pile)
// and type 12 (elastic pile with a specified moment capacity), by cross-sectional shape, with
// bending stiffnesses computed as modulus times inertia. Reads the section record and
// UnitLabels; writes nothing back.
#include <array>
#include <string>

#include "common/pile_sections.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/report.h"

namespace tarvo {

namespace {

struct Units {
    std::string depth, length, area, inertia, stress, moment, stiffness, force;
};

// Builds the compound units from the run's labels, so a deflection label of "in" gives "sq. in"
// for area and "in^4" for inertia. Labels are trimmed first, because padding would otherwise end
// up inside the composed words.
Units Unit_Words() {
    const std::string d(trim(UnitLabels.UnitLabel_Deflection));
    const std::string f(trim(UnitLabels.UnitLabel_Force));
    // The values are matched to the members of Units by position. All of them are strings, so a
    // changed order would still compile and put wrong units in the report.
    return {std::string(trim(UnitLabels.UnitLabel_Depth)),
            d,
            "sq. " + d,
            d + "^4",
            std::string(trim(UnitLabels.UnitLabel_Stress)),
            std::string(trim(UnitLabels.UnitLabel_Moment)),
            f + std::string(trim(UnitLabels.UnitLabel_Dash)) + d + "^2",
            f};
}

// Shape texts from column 56, for type 11 and type 12.
constexpr std::array<std::array<const char*, 2>, 8> kShapeText = {{
    {"=     rectangular", "=     rectangular"},
    {"=   Circular Pile", "=        Circular"},
    {"=   Circular Pipe", "=   Circular Pipe"},
    {"= Strong H-Pile", "=   Strong H-Pile"},
    {"=   Weak H-Pile", "=     Weak H-Pile"},
    {"= Embedded Pole", "=   Embedded Pole"},
    {"= Strong AISC Section Pile", "= Strong AISC Section Pile"},
    {"=   Weak AISC Section Pile", "=   Weak AISC Section Pile"},
}};

} // namespace

void Echo_Elastic_Section(int32_t n) {
    const PileSection& s = Sections.PileSections(n);
    // Anything other than 12 is laid out as type 11. The type selects the text column and decides
    // whether capacities are printed.
    const bool type12 = s.i_SectionType == 12;
    const int32_t shape = s.i_ElasticShape;
    const Units u = Unit_Words();
    // Stiffness is modulus times inertia at each end; a modulus of 29,000,000 and an inertia of
    // 100 give 2.9e9. One modulus serves both ends, so a difference between them comes from the
    // inertia alone.
    const double ei_top = s.rd_ElasticModulus * s.rd_InertiaTop;
    const double ei_bottom = s.rd_ElasticModulus * s.rd_InertiaBottom;

    // Keeps shape - 1 inside the eight rows of kShapeText. With an unknown shape, type 11 returns
    // without writing a line, while type 12 goes on, passes the switch through its default and
    // still gets its shear capacities.
    if (shape >= 1 && shape <= 8) {
        Echo_Text_At_56(!type12 && shape == 1 ? "   Cross-sectional shape"
                                              : "   Cross-sectional Shape",
                        kShapeText[shape - 1][type12 ? 1 : 0]);
        Echo_Real_Line("   Length of section", s.rd_Length, u.depth);
    } else if (!type12) {
        return;
    }

    switch (shape) {
    case 1:
    case 2:
    case 3:
        Echo_Real_Line("   Width of top of section", s.rd_WidthTop, u.length);
        Echo_Real_Line("   Width of bottom of section", s.rd_WidthBottom, u.length);
        // The depth fields depend on the shape: section depth for a rectangle, wall thickness for
        // a pipe. For a solid circular pile they are not printed, as the width lines already give
        // its diameter.
        if (shape == 1) {
            Echo_Real_Line("   Top Section Depth", s.rd_DepthTop, u.length);
            Echo_Real_Line("   Bottom Section Depth", s.rd_DepthBottom, u.length);
        } else if (shape == 3) {
            Echo_Real_Line("   Wall Thickness at Top", s.rd_DepthTop, u.length);
            Echo_Real_Line("   Wall Thickness at Bottom", s.rd_DepthBottom, u.length);
        }
        Echo_Real_Line("   Top Area", s.rd_AreaTop, u.area);
        Echo_Real_Line("   Bottom Area", s.rd_AreaBottom, u.area);
        Echo_Real_Line("   Moment of Inertia at Top", s.rd_InertiaTop, u.inertia);
        Echo_Real_Line("   Moment of Inertia at Bottom", s.rd_InertiaBottom, u.inertia);
        Echo_Real_Line("   Elastic Modulus", s.rd_ElasticModulus, u.stress);
        // For these shapes the stiffnesses are printed only with type 12, next to the moment
        // capacities.
        if (type12) {
            Echo_Real_Line("   Plastic Moment Capacity at Top", s.rd_MomentCapacityTop, u.moment);
            Echo_Real_Line("   Plastic Moment Capacity at Bottom", s.rd_MomentCapacityBottom,
                           u.moment);
            Echo_Real_Line("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
            Echo_Real_Line("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
        }
        break;
    case 4:
    case 5:
    case 7:
    case 8: {
        // H-piles (4 and 5) and AISC sections (7 and 8) share this branch; only the latter carry a
        // type and a name to print.
        const bool aisc = shape >= 7;
        if (aisc) {
            Write_Label("   AISC Section Type");
            ReportFile.line(s.AISCSectionType);
            Write_Label("   AISC Section Name");
            ReportFile.line(s.AISCSectionName);
        }
        // This 12 is a code of the AISC type field, unrelated to section type 12. Such a section
        // is described by a width and a wall thickness, the latter held in rd_DepthTop, so the
        // flange and web lines are left out.
        if (aisc && s.i_AISCType == 12) {
            Echo_Real_Line("   Width of section", s.rd_WidthTop, u.length);
            Echo_Real_Line("   Wall Thickness", s.rd_DepthTop, u.length);
        } else {
            Echo_Real_Line("   Flange Width", s.rd_WidthTop, u.length);
            Echo_Real_Line("   Section Depth", s.rd_DepthTop, u.length);
            Echo_Real_Line("   Flange Thickness", s.rd_FlangeThickness, u.length);
            Echo_Real_Line("   Web Thickness", s.rd_WebThickness, u.length);
        }
        // Area, inertia and moment capacity are printed once, from the top fields, since these
        // shapes are listed with a single set of dimensions.
        Echo_Real_Line("   Section Area", s.rd_AreaTop, u.area);
        Echo_Real_Line("   Moment of Inertia", s.rd_InertiaTop, u.inertia);
        Echo_Real_Line("   Elastic Modulus", s.rd_ElasticModulus, u.stress);
        if (type12) {
            Echo_Real_Line("   Plastic Moment Capacity", s.rd_MomentCapacityTop, u.moment);
            // An AISC section gets one stiffness line from the top inertia. An H-pile gets two,
            // the second using rd_InertiaBottom, although the inertia line above shows only the
            // top value.
            if (aisc) {
                Echo_Real_Line("   Elastic Bending Stiffness", ei_top, u.stiffness);
            } else {
                Echo_Real_Line("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
                Echo_Real_Line("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
            }
        }
        break;
    }
    case 6: {
        // The pole's modulus of a type-11 section is written with a unit composed of force
        // and length; type 12 uses the stress word.
        const std::string modulus_unit =
            type12 ? u.stress
                   : u.force + std::string(trim(UnitLabels.UnitLabel_Slash)) + u.length + "^2";
        Echo_Real_Line("   Diameter of drilled hole", s.rd_Diameter, u.length);
        Echo_Real_Line("   Diameter of pole at top of section", s.rd_WidthTop, u.length);
        Echo_Real_Line("   Diameter of pole at bottom of section", s.rd_WidthBottom, u.length);
        Echo_Real_Line("   Area of pole at top of section", s.rd_AreaTop, u.area);
        Echo_Real_Line("   Area of pole area at bottom of section", s.rd_AreaBottom, u.area);
        Echo_Real_Line("   Moment of inertia of pole at top of section", s.rd_InertiaTop,
                       u.inertia);
        Echo_Real_Line("   Moment of inertia of pole at bottom of section", s.rd_InertiaBottom,
                       u.inertia);
        Echo_Real_Line("   Elastic modulus of pole", s.rd_ElasticModulus, modulus_unit);
        // Unlike the other shapes, the embedded pole shows its stiffnesses for type 11 as well.
        Echo_Real_Line("   Computed EI at top of section", ei_top, u.stiffness);
        Echo_Real_Line("   Computed EI at bottom of section", ei_bottom, u.stiffness);
        if (type12) {
            Echo_Real_Line("   Plastic moment capacity at top of section", s.rd_MomentCapacityTop,
                           u.moment);
            Echo_Real_Line("   Plastic moment capacity at bottom of section",
                           s.rd_MomentCapacityBottom, u.moment);
        }
        break;
    }
    default:
        break;
    }

    if (type12) {
        // The top capacity decides for both lines. If it is zero, negative or NaN, both print 0,
        // so a top of 0 with a bottom of 50 shows 0 twice. With a positive top, the bottom value
        // is printed as stored.
        const bool given = s.rd_ShearCapacity > 0.0;
        Echo_Real_Line("   Shear Capacity at top of section", given ? s.rd_ShearCapacity : 0.0,
                       u.force);
        Echo_Real_Line("   Shear Capacity at bottom of section",
                       given ? s.rd_ShearCapacityBottom : 0.0, u.force);
    }
}

} // namespace tarvo

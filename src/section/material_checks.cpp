// Checks of the concrete and confinement data of the section in hand against what the stress
// laws and the confinement model can compute. Reads the section record; on failure writes
// Input Data Error 93 (report, runtime message file, error code 193); a computed value past the
// range of numbers names the section's input that sent it there.
#include "section/material_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/pile_sections.h"
#include "common/text.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "section/confined_concrete.h"
#include "section/overflow_checks.h"

namespace tarvo {

namespace {

std::string Section_Name() {
    return "section " + Format_Integer_Minimal(Sections.i_CurrentSection);
}

// A computed value past the range of numbers names the input that sent it there instead.
bool Refuse(const std::string& item, double value) {
    if (!std::isfinite(value)) return fn_Section_Value_Finite(item, value);
    Input_Error_Unusable("SECTIONS", item + " of " + Section_Name(), value);
    return false;
}

bool Has_Concrete(int32_t type) {
    return (type >= 0 && type <= 3) || (type >= 5 && type <= 10);
}

// Total area of the longitudinal bars as the section's block will set them: the layout's
// one bar area for bars in a circle (or a rectangle of a rectangular pile), else each bar's.
double Total_Bar_Area(const PileSection& sec) {
    const bool uniform = sec.b_CircularRebar || (sec.i_SectionType == 0 && sec.b_RectangularRebar);
    double As = 0.0;
    for (int32_t i = 1; i <= std::min(sec.Num_SectionBars, kMaxBars); ++i)
        As += uniform ? sec.rd_RebarArea : sec.Sec_BarArea(i);
    return As;
}

bool Confinement_Usable(const PileSection& sec) {
    if (!(sec.rd_ConfinementSpacing > 0.0))
        return Refuse("the spacing of the confinement bars", sec.rd_ConfinementSpacing);

    const bool rectangular = sec.i_SectionType == 0 && !sec.b_CircularRebar;
    if (rectangular) {
        // The counts are read only with a rectangular rebar layout; manual bars or none
        // leave them unread.
        const std::string read_with = " (read only with \"Rebar in Rectangular Layout\"; bars "
                                      "given with \"Rebar in circle\" need no counts)";
        if (!sec.b_RectangularRebar || sec.Num_ConfinementLegsX < 1)
            return Refuse("nx, the number of confinement bars across the width" + read_with,
                          sec.Num_ConfinementLegsX);
        if (sec.Num_ConfinementLegsY < 1)
            return Refuse("ny, the number of confinement bars across the depth" + read_with,
                          sec.Num_ConfinementLegsY);
    }

    const ConfinementParameters p = fn_Confinement_Of(sec, Total_Bar_Area(sec));
    if (!rectangular && !(p.ds > 0.0))
        return Refuse("the confined core diameter ds = D - 2 x cover + db", p.ds);
    if (rectangular && !(p.bc > 0.0))
        return Refuse("the confined core width bc = B - 2 x cover + db", p.bc);
    if (rectangular && !(p.dc > 0.0))
        return Refuse("the confined core depth dc = D - 2 x cover + db", p.dc);
    if (!(p.rho_cc < 1.0))
        return Refuse("the ratio rho_cc of longitudinal steel to the confined core", p.rho_cc);
    if (!std::isfinite(p.Esec))
        return Refuse("the secant modulus f'cc/Epsilon cc of confined concrete", p.Esec);
    if (!(p.Esec > 0.0 && p.Ec > p.Esec))
        return Refuse("the secant modulus f'cc/Epsilon cc of confined concrete (it must be "
                      "positive and below Ec = " +
                          std::string(trim(Format_Real_Field(p.Ec, 16, '.'))) + ")",
                      p.Esec);
    return true;
}

} // namespace

bool fn_Concrete_Strength_Usable(double fc) {
    if (fc > 0.0) return true;
    const int32_t q = Sections.i_CurrentSection;
    const double input = q >= 1 && q <= kMaxSections ? Sections.PileSections(q).rd_ConcreteFc : fc;
    return Refuse("the compressive strength of concrete f'c", input);
}

bool fn_Section_Data_Usable() {
    const int32_t q = Sections.i_CurrentSection;
    if (q < 1 || q > kMaxSections) return true; // the driver refuses such a number itself
    const PileSection& sec = Sections.PileSections(q);
    const int32_t type = sec.i_SectionType;
    if (Has_Concrete(type) && !(sec.rd_ConcreteFc > 0.0))
        return Refuse("the compressive strength of concrete f'c", sec.rd_ConcreteFc);
    if (sec.b_Confined && (type == 0 || type == 1)) return Confinement_Usable(sec);
    return true;
}

} // namespace tarvo

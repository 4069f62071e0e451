// Confined concrete of the section in hand. Reads the section record (`i_CurrentSection`),
// the work bars (`NumBars`, `Bar_Area`) and the unit words; writes `rd_fcc`, `rd_eps_cc`,
// `rd_r`, `rd_eps_cu`, `rd_fsu_ratio`, `rd_eps_sh`, `rd_eps_su`, `b_StrainHardeningOn`,
// `rd_TotalBarArea` of SectionWork and its result lines to the output report file.
#include "section/confined_concrete.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/report.h"
#include "section/section_driver.h"

namespace tarvo {

namespace {

// Ratios, strains and the exponent are passed without a unit, so they take the branch that ends
// the line with no unit text.
void Write_Confinement_Line(std::string_view label, double value, std::string_view unit = {}) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    if (is_blank(unit))
        End_Report_Line();
    else
        Write_Trimmed_Text(unit);
}

} // namespace

ConfinementParameters fn_Confinement_Of(const PileSection& sec, double As) {
    ConfinementParameters p;
    const bool us = fn_Section_US_Run();
    // US runs divide by 1000 to work in ksi; other runs keep the record's values.
    p.fyh = us ? sec.rd_ConfinementFy / 1000.0 : sec.rd_ConfinementFy;
    p.fc = us ? sec.rd_ConcreteFc / 1000.0 : sec.rd_ConcreteFc;
    const double n = sec.Num_ConfinementBars;
    const double db = sec.rd_ConfinementBarDiameter;
    const double Asp = sec.rd_ConfinementBarArea;
    const double s = sec.rd_ConfinementSpacing;
    const double c = sec.rd_ConcreteCover;
    // The n bars of one set are taken as lying together along the pile: s = 12, n = 2 and db = 0.5
    // leave 11 clear, so h = 5.5.
    p.h = (s - n * db) / 2.0;

    p.rectangular = sec.i_SectionType == 0 && !sec.b_CircularRebar;
    // From here on an early return keeps what is already computed (fyh, fc, h), so `complete` is
    // the test of a usable result. The negated comparisons also catch NaN.
    if (!(s > 0.0)) return p;
    if (!p.rectangular) {
        const double Dc = sec.i_SectionType == 0 ? std::min(sec.rd_SectionDepth, sec.rd_Diameter)
                                                 : sec.rd_Diameter;
        p.ds = Dc - 2.0 * c + db;
        if (!(p.ds > 0.0)) return p;
        p.rho_cc = As / (0.7853981633974483 * p.ds * p.ds);
        if (!(p.rho_cc < 1.0)) return p;
        // h is already half the clear spacing, hence no factor 2. With h/ds = 0.1 and rho_cc =
        // 0.02, ke is 0.918 for type 1 and 0.827 otherwise.
        const double spacing_factor = 1.0 - p.h / p.ds;
        if (sec.i_ConfinementType == 1)
            p.ke = spacing_factor / (1.0 - p.rho_cc);
        else
            p.ke = spacing_factor * spacing_factor / (1.0 - p.rho_cc);
        // Steel volume over core volume for one spacing: n * Asp * pi * ds divided by (pi / 4) *
        // ds * ds * s.
        p.rho_s = 4.0 * n * Asp / (p.ds * s);
    } else {
        const double nx = sec.Num_ConfinementLegsX;
        const double ny = sec.Num_ConfinementLegsY;
        if (!(nx >= 1.0 && ny >= 1.0)) return p;
        p.bc = sec.rd_SectionWidth - 2.0 * c + db;
        p.dc = sec.rd_SectionDepth - 2.0 * c + db;
        if (!(p.bc > 0.0 && p.dc > 0.0)) return p;
        // Share of the core lost to arching between legs. With nx = ny = 2 it is 8 / 24 = 1/3; the
        // check for at least one leg each way keeps it at 2/3 or less.
        const double A = 2.0 * (nx + ny) / (6.0 * nx * ny);
        p.rho_cc = As / (p.bc * p.dc);
        if (!(p.rho_cc < 1.0)) return p;
        p.ke = (1.0 - A) * (1.0 - p.h / p.bc) * (1.0 - p.h / p.dc) / (1.0 - p.rho_cc);
        // Sum of the steel ratios of both directions; the factor 0.5 in fl then averages them, so
        // one formula serves both core shapes.
        p.rho_s = n * Asp * (nx / p.bc + ny / p.dc) / s;
    }
    if (!(p.fc > 0.0)) return p;

    p.fl = 0.5 * p.fyh * p.rho_s * p.ke;
    // Zero fl gives back fc. For fl / fc = 0.1 the factor is about 1.565, and eps_cc becomes about
    // 0.00765.
    p.fcc = p.fc * (-1.254 + 2.254 * std::sqrt(1.0 + 7.94 * p.fl / p.fc) - 2.0 * p.fl / p.fc);
    p.eps_cc = 0.002 * (1.0 + 5.0 * (p.fcc / p.fc - 1.0));
    // The root takes psi in both branches: fc is turned from ksi or kPa to psi inside it, and the
    // leading factor returns Ec in ksi or kPa.
    p.Ec = us ? 57.0 * std::sqrt(1000.0 * p.fc) : 393001.165710576 * std::sqrt(0.145037738 * p.fc);
    // A lateral pressure so negative (sets further apart than the core is wide) that the peak
    // stress or its strain is not positive has no curve: the secant modulus stays 0.
    if (!(p.fcc > 0.0 && p.eps_cc > 0.0)) return p;
    // Without strain hardening a fixed steel strain of 0.09 stands in for the record's third
    // parameter.
    const double eps_sm = sec.b_StrainHardening ? sec.StrainHardeningParam(3) : 0.09;
    p.eps_cu = 0.004 + 1.4 * p.rho_s * p.fyh * eps_sm / p.fcc;
    p.Esec = p.fcc / p.eps_cc;
    // Keeps the divisor of r positive, so that r is greater than 1.
    if (!(p.Ec > p.Esec)) return p;
    p.r = p.Ec / (p.Ec - p.Esec);
    p.complete = true;
    return p;
}

double fn_Work_Bar_Area() {
    const auto& w = SectionWork;
    double As = 0.0;
    // Bars are numbered from 1, and the count is capped at the table's capacity.
    for (int32_t i = 1; i <= std::min(w.NumBars, kMaxSectionBars); ++i) As += w.Bar_Area(i);
    return As;
}

void Compute_Confined_Concrete() {
    auto& w = SectionWork;
    const PileSection& sec = Sections.PileSections(Sections.i_CurrentSection);

    const double As = fn_Work_Bar_Area();
    w.rd_TotalBarArea = As;
    w.rd_fsu_ratio = sec.StrainHardeningParam(1);
    w.rd_eps_sh = sec.StrainHardeningParam(2);
    w.rd_eps_su = sec.StrainHardeningParam(3);
    w.b_StrainHardeningOn = sec.b_StrainHardening;

    const ConfinementParameters p = fn_Confinement_Of(sec, As);
    // Copied without testing `complete`: values the model did not reach arrive as 0.
    w.rd_fcc = p.fcc;
    w.rd_eps_cu = p.eps_cu;
    w.rd_eps_cc = p.eps_cc;
    w.rd_r = p.r;

    const bool us = fn_Section_US_Run();
    // Brings ksi back to the report's stress unit in US runs, undoing the division made for fc and
    // fyh.
    const double stress_scale = us ? 1000.0 : 1.0;
    const std::string& stress_unit = us ? UnitLabels.UnitLabel_Stress : w.UnitLabel_SecStress;
    Write_Confinement_Line("rho_s", p.rho_s);
    Write_Confinement_Line("ke", p.ke);
    Write_Confinement_Line("f'cc", p.fcc * stress_scale, stress_unit);
    Write_Confinement_Line("f'l", p.fl * stress_scale, stress_unit);
    Write_Confinement_Line("Epsilon cc", p.eps_cc);
    Write_Confinement_Line("Epsilon cu", p.eps_cu);
    Write_Confinement_Line("r", p.r);
}

} // namespace tarvo

// Axial capacities (see axial_capacity.h). Reads the section work area (kind, bar law,
// dimensions, materials, bars, casing and core); writes the capacities, the cracking load, the
// concrete constants and the capacity lines of the output report file.
#include "section/axial_capacity.h"

#include <cmath>
#include <string_view>

#include "common/section_work.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/section_driver.h"
#include "section/section_lines.h"

namespace tarvo {

namespace {

// The areas and moduli of the kind's components. `valid` is false for a kind that has no
// formula (or a circular section whose bars are not reinforcing bars).
struct AxialTerms {
    bool valid = false;
    bool steel = false; // steel pipe, H and rolled shapes: no concrete
    double Pn = 0.0;    // nominal axial structural capacity
    double Ac = 0.0;    // concrete area for the cracking load
    double EA = 0.0;    // axial stiffness of the section, Es As + Ec Ac + ...
    double Tn = 0.0;    // tensile capacity, as a positive force
};

double Total_Bar_Area() {
    const auto& w = SectionWork;
    double As = 0.0;
    for (int32_t i = 1; i <= w.NumBars && i <= kMaxSectionBars; ++i) As += w.Bar_Area(i);
    return As;
}

bool Kind(int32_t n) {
    return SectionWork.i_SectionKind == n;
}

// `Ec` is the concrete modulus of the work area or, before it is set, the one it will get.
AxialTerms Terms_Of_Kind(double Ec) {
    const auto& w = SectionWork;
    const double pi = w.PI;
    const double D = w.rd_SecDepth, b = w.rd_SecWidth, t = w.rd_CasingThickness;
    const double fc = w.rd_fc, fy = w.rd_fy, Es = w.rd_Es;
    const double Acas = pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    const double Ain = pi / 4.0 * (D - 2.0 * t) * (D - 2.0 * t);
    const double Acore = w.rd_SteelArea;
    const double Dc = w.rd_InnerDiameter;
    const double fycas = w.rd_Casing_fy, Ecas = w.rd_Casing_E;
    const double fycore = w.rd_Core_fy, Ecore = w.rd_Core_E;

    AxialTerms a;
    if (Kind(9) || Kind(16) || Kind(17)) {
        a.valid = a.steel = true;
        a.Pn = w.rd_SteelArea * w.rd_Casing_fy;
        a.Tn = w.rd_SteelArea * w.rd_Casing_fy;
        return a;
    }
    const double As = Total_Bar_Area();
    if (Kind(1) || Kind(12) || ((Kind(3) || Kind(13)) && w.i_BarLaw == 2)) {
        const double gross = (Kind(1) || Kind(12)) ? b * D : pi / 4.0 * D * D;
        a.valid = true;
        a.Pn = 0.85 * fc * (gross - As) + fy * As;
        a.Ac = gross - As;
        a.EA = Es * As + Ec * a.Ac;
        a.Tn = fy * As;
    } else if (Kind(6)) {
        a.valid = true;
        a.Pn = Acas * fycas + 0.85 * fc * (Ain - As) + fy * As;
        a.Ac = pi / 4.0 * D * D - Acas - As;
        a.EA = Ecas * Acas + Es * As + Ec * a.Ac;
        a.Tn = fycas * Acas + fy * As;
    } else if (Kind(7)) {
        // A void core takes the whole core circle out of the concrete, a filled core only
        // its steel.
        const double Af = w.b_CoreFilled ? Ain - Acore : Ain - pi / 4.0 * Dc * Dc;
        a.valid = true;
        a.Pn = Acas * fycas + fycore * Acore + fy * As + 0.85 * fc * (Af - As);
        a.Ac = w.b_CoreFilled ? pi / 4.0 * D * D - Acore - Acas - As
                              : pi / 4.0 * (D * D - Dc * Dc) - Acas - As;
        a.EA = Ecore * Acore + Ecas * Acas + Es * As + Ec * a.Ac;
        a.Tn = fycore * Acore + fycas * Acas + fy * As;
    } else if (Kind(14) || Kind(15)) {
        a.valid = true;
        a.Pn = Acas * fycas + fycore * Acore + 0.85 * fc * (Ain - Acore - As) + fy * As;
        a.Ac = pi / 4.0 * D * D - Acore - Acas - As;
        a.EA = Ecore * Acore + Ecas * Acas + Es * As + Ec * a.Ac;
        a.Tn = fycore * Acore + fycas * Acas + fy * As;
    }
    return a;
}

// "= " at column 56, the force as F12.3, a blank and the 8 characters of the force word.
void Force_Line(std::string_view label, double value) {
    Write_Fixed_Value(label, value, 12, 3);
    ReportFile.line(" " + SectionWork.UnitLabel_SecForce);
}

struct ConcreteConstants {
    double Ec = 0.0, ft = 0.0, eps0 = 0.0, eps_cr = 0.0;
};

// The concrete constants of the parabola law from f'c (ksi or kPa); 0 without concrete.
ConcreteConstants Concrete_Constants_Of(double fc) {
    ConcreteConstants k;
    if (!(fc > 0.0)) return k; // steel sections: no concrete, nothing to divide by
    if (fn_Section_US_Run()) {
        const double c = std::sqrt(1000.0 * fc);
        k.ft = -0.0075 * c;
        k.Ec = 57.0 * c;
    } else {
        const double c = std::sqrt(0.145037738 * fc);
        k.ft = -51.71067969876 * c;
        k.Ec = 393001.165710576 * c;
    }
    k.eps0 = 1.7 * fc / k.Ec;
    k.eps_cr = -(1.0 - std::sqrt(k.ft / fc + 1.0)) * k.eps0;
    return k;
}

void Set_Concrete_Constants() {
    auto& w = SectionWork;
    const ConcreteConstants k = Concrete_Constants_Of(w.rd_fc);
    w.rd_Ec = k.Ec;
    w.rd_ft = k.ft;
    w.rd_eps0 = k.eps0;
    w.rd_eps_cr = k.eps_cr;
}

} // namespace

AxialCapacities fn_Axial_Capacities() {
    const ConcreteConstants k = Concrete_Constants_Of(SectionWork.rd_fc);
    const AxialTerms a = Terms_Of_Kind(k.Ec);
    AxialCapacities c;
    if (!a.valid) return c;
    c.valid = true;
    c.steel = a.steel;
    c.Pn = a.Pn;
    c.Tn = -a.Tn;
    if (!a.steel) c.Tcr = k.eps_cr * a.EA;
    return c;
}

void Compute_Axial_Structural_Capacity() {
    auto& w = SectionWork;
    w.rd_TotalBarArea = 0.0;
    Section_Heading("Axial Structural Capacities:");
    const AxialTerms a = Terms_Of_Kind(w.rd_Ec);
    if (!a.valid) return;
    Force_Line(a.steel ? "Nom. Axial Structural Capacity = Fy As"
                       : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
               a.Pn);
    w.rd_AxialCompCapacity = a.Pn;
}

void Compute_Axial_Tensile_Capacity() {
    auto& w = SectionWork;
    Set_Concrete_Constants();
    const AxialTerms a = Terms_Of_Kind(w.rd_Ec);
    if (!a.valid) return;
    const double Tn = -a.Tn;
    if (!a.steel) {
        const double Tcr = w.rd_eps_cr * a.EA;
        Force_Line("Tensile Load for Cracking of Concrete", Tcr);
        w.rd_CrackingLoad = Tcr;
        w.rd_NetConcreteArea = a.Ac;
        w.rd_TotalBarArea = Total_Bar_Area();
    }
    Force_Line("Nominal Axial Tensile Capacity", Tn);
    Write_Lines(ReportFile, {"", ""});
    w.rd_AxialTensCapacity = Tn;
}

} // namespace tarvo

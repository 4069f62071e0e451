// Prestressing losses and strains (see prestress_losses.h). Reads the slice areas, the prestress
// work values, the concrete and strand constants, the section depth and type and the unit
// system; writes the prestress state, the estimated capacities, the output report file and
// Runtime Errors 14 and 15; Input Data Error 93 when an area or a value of the loss block is
// not a number.
#include "section/prestress_losses.h"

#include <string>

#include "common/pile_sections.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/overflow_checks.h"
#include "section/section_driver.h"
#include "section/section_lines.h"

namespace tarvo {

namespace {

// Turns the slice areas and the initial prestressing force into the strains left in concrete and
// strands after losses, and from these estimates the section's capacities. The areas are summed
// and tested first because the strains divide by them. The results go into the shared section work
// area as they are computed, then into a LossBlock that is tested for finite values and printed
// once, guarded by a flag in the same work area. Compression is positive and tension negative
// throughout the prestress strains.
struct MomentEquation {
    double k;
    std::string_view label;
};

// The PCI moment equation of each prestressed type, 5 to 10.
MomentEquation Equation_Of(int32_t type) {
    switch (type) {
    case 5:
        return {0.32, "Mn = 0.32 D As fpu "};
    case 6:
        return {0.34, "Mn = 0.34 D As fpu"};
    case 7:
        return {0.37, "Mn = 0.37 D As fpu"};
    case 8:
        return {0.38, "Mn = 0.38 D As fpu"};
    case 9:
        return {0.32, "Mn = 0.32 D As fpu"};
    case 10:
        return {0.34, "Mn = 0.34 D As fpu"};
    default:
        // A factor of 0 with an empty label makes the moment estimate 0 for a type that is not
        // prestressed or a section number out of range.
        return {0.0, ""};
    }
}

// Writes the message and sets the error code but does not stop the computation; the caller has to
// test error_set() afterwards. Number 14 gives code RUN00014 with status 214, and 15 gives
// RUN00015 with 215.
void Area_Error(int32_t number, const char* what, double value) {
    Write_Lines(ReportFile,
                {"**** Runtime Error No. " + Format_Integer_Minimal(number) + " ****",
                 "An error occurred in the computation of stresses due to prestressing.",
                 std::string("The computed area of ") + what + " in the section is less than 0.0.",
                 "The computed value is " +
                     std::string(trim(Format_Real_Field(value, 15, decimal_symbol())))});
    Set_Error_Code(number == 14 ? "RUN00014" : "RUN00015", 200 + number);
}

// P0 and Peff are in pounds in US units, while the other forces are already in kips; in SI runs
// all share one unit.
struct LossBlock {
    double P0, L, Peff, Ac, As, fpc, eps_c, eps_s, Pn, N, Nt, Mn;
};

void Write_Loss_Block(const LossBlock& b) {
    const auto& w = SectionWork;
    const bool us = w.i_SecUnits == IUNITS_USCS;
    // Applied to the two prestressing forces alone. Dividing the capacities by it as well would
    // print them a thousand times too small in US units.
    const double force_scale = us ? 1000.0 : 1.0;
    const std::string_view force = w.UnitLabel_SecForce;
    const std::string_view stress = w.UnitLabel_SecStress;
    const std::string area = "sq. " + std::string(trim(w.UnitLabel_SecLength));

    Section_Heading("Computation of Loss of Prestress:");
    Fixed_Line("Initial Prestressing Force", b.P0 / force_scale, 12, 3, force);
    Fixed_Line("Fraction of Loss of Prestress", b.L, 12, 3);
    Fixed_Line("Effective Prestressing Force After Losses", b.Peff / force_scale, 12, 3, force);
    Fixed_Line("Area of Concrete, Ac      ", b.Ac, 12, 3, area);
    Fixed_Line("Area of Steel, As         ", b.As, 12, 3, area);
    Fixed_Line("Stress in Concrete After Losses, f_pc", b.fpc, 12, 3, stress);
    // Strain times modulus gives back -Peff / As, so the stress is printed negative, as is the
    // tensile strain below.
    Fixed_Line("Stress in Steel After Losses", b.eps_s * w.rd_Es, 12, 3, stress);
    Fixed_Line("Compressive Strain in Concrete After Losses", b.eps_c, 12, 7);
    Fixed_Line("Tensile Strain in Steel After Losses", b.eps_s, 12, 7);
    Fixed_Line("Axial Tension Load for Cracking of Concrete", w.rd_CrackingLoad, 12, 3, force);
    Write_Lines(ReportFile, {"", "Estimated Structural Capacities Computed Using PCI Equations:",
                             Dashes(61), ""});
    Fixed_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", b.Pn, 12, 3, force);
    Fixed_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", b.N, 12, 3, force);
    Fixed_Line("Axial Capacity in Tension, Nt = As fpu", b.Nt, 12, 3, force);
    Fixed_Line("Nom. Moment Capacity, " + std::string(trim(w.MnEstimate_Label)), b.Mn, 12, 3,
               UnitLabels.UnitLabel_MomentKip);
    Write_Lines(ReportFile,
                {"",
                 "Note:  The estimate of nominal moment capacity is based on equations that    ",
                 "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
                 "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
                 "zero. When input values for these factors are different, the estimated value ",
                 "of nominal moment capacity will differ from the capacity computed by Tarvo   ",
                 "and should be considered only as an approximate check.", ""});
}

} // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
    auto& w = SectionWork;
    double Ac = 0.0, As = 0.0;
    // Both limits are needed: the first keeps to the slices in use, the second to the size of the
    // tables.
    for (int32_t i = 1; i <= w.Num_Slices && i <= kMaxSlices; ++i) {
        Ac += w.ConcreteSliceArea(i);
        As += w.RebarSliceArea(i);
    }
    w.rd_StrandSteelArea = As;
    // Areas past the largest number are the section's size, not a negative area.
    if (!fn_Section_Values_Finite({{"the area of concrete", Ac}, {"the area of steel", As}}))
        return;
    // Written as "not greater than zero" so that an area of exactly 0, by which the strain would
    // be divided, also stops here.
    if (!(Ac > 0.0)) Area_Error(14, "concrete", Ac);
    if (error_set()) return;
    if (!(As > 0.0)) Area_Error(15, "steel", As);
    if (error_set()) return;

    const double P0 = w.rd_PrestressForce;
    const double L = w.rd_PrestressLoss;
    // The loss is a fraction, not a percentage: 100000 lb with a loss of 0.2 leaves 80000 lb. With
    // As = 2 and Es = 29000 the strand strain is then -80 / 58000, about -0.00138.
    const double Peff = (1.0 - L) * P0;
    const double scale = w.i_SecUnits == IUNITS_USCS ? 1000.0 : 1.0; // lb to kips
    const double Es = w.rd_Es, Ec = w.rd_Ec, fc = w.rd_fc, fpu = w.rd_fy;
    // A modulus of 0 would divide by zero: no strain can be given to such a material.
    const double eps_s = Es != 0.0 ? -Peff / (scale * As * Es) : 0.0;
    // The same force compresses the concrete, hence the opposite sign. For 80000 lb, Ac = 200 and
    // Ec = 4000 it gives 80 / 800000 = 0.0001, and the stress fpc below is 0.4, which is Peff / Ac
    // in kips.
    const double eps_c = Ec != 0.0 ? Peff / (scale * Ac * Ec) : 0.0;
    w.rd_StrandPrestrain = eps_s;
    w.rd_ConcretePrestrain = eps_c;
    const double fpc = eps_c * Ec;
    const double Ag = Ac + As;
    // Uses the full area, steel included. With fc = 6, fpc = 0.4 and Ag = 202 it is (5.1 - 0.24) *
    // 202 = 981.72.
    w.rd_AxialCompCapacity = (0.85 * fc - 0.60 * fpc) * Ag;
    w.rd_AxialTensCapacity = -As * fpu;
    // Adds the forces of both materials at the strain rd_eps_cr, with the strand strain shifted by
    // its prestrain.
    w.rd_CrackingLoad = Ac * Ec * w.rd_eps_cr + As * Es * (w.rd_eps_cr + eps_s);

    const int32_t q = Sections.i_CurrentSection;
    const MomentEquation eq =
        Equation_Of(q >= 1 && q <= kMaxSections ? Sections.PileSections(q).i_SectionType : -1);
    w.MnEstimate_Label = eq.label;

    // Clears the whole table and not just the slices in use, so no strain survives from a station
    // that had more slices.
    for (int32_t i = 1; i <= kMaxSlices; ++i) w.SliceStrain(i) = 0.0;
    w.i_CurvePoint = 1;

    // The values are matched to the members by position. All twelve are doubles, so a swapped pair
    // would compile and print under the wrong label.
    const LossBlock b{P0,
                      L,
                      Peff,
                      Ac,
                      As,
                      fpc,
                      eps_c,
                      eps_s,
                      w.rd_AxialCompCapacity,
                      Ag * (0.33 * fc - 0.27 * fpc),
                      -As * fpu,
                      eq.k * w.rd_Depth * As * fpu};
    // Tested before printing, so that no infinite value reaches the report, and also when the
    // block was printed earlier. The work values above are already stored by then, even if this
    // fails.
    if (!fn_Section_Values_Finite(
            {{"the stress in concrete after losses", b.fpc},
             {"the stress in steel after losses", b.eps_s * w.rd_Es},
             {"the compressive strain in concrete after losses", b.eps_c},
             {"the axial tension load for cracking of concrete", w.rd_CrackingLoad},
             {"the nominal axial capacity", b.Pn},
             {"the unfactored axial load capacity", b.N},
             {"the axial capacity in tension", b.Nt},
             {"the estimated nominal moment capacity", b.Mn}}))
        return;
    if (!w.b_PrestressReportPrinted) {
        Write_Loss_Block(b);
        w.b_PrestressReportPrinted = true;
    }
}

} // namespace tarvo

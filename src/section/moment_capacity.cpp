// Nominal moment capacity and factored tables (see moment_capacity.h). Reads the curve tables
// of the section in hand (`MC_NumPoints`, `MC_CompStrain`, `MC_Moment`, `MC_EI`), its thrust
// list and `Num_MPhiPoints`; writes `MC_MomentCapacity`, `MC_CapacityStrain`, warning -355 and
// the output report file.
#include "section/moment_capacity.h"

#include <string>

#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/neutral_axis.h"
#include "section/overflow_checks.h"
#include "section/section_driver.h"
#include "section/section_kind.h"
#include "section/section_lines.h"

namespace tarvo {

namespace {

// The bracket search, the interpolation and the reported strain share this value. The summary
// heading spells out 0.003 as text, so a change here must be made there too.
constexpr double kCrushingStrain = 0.003;
// Both the finiteness check and the factored table run over these values, so each stiffness
// printed has been checked first. The table's loop counts to a literal 3 and must follow any
// change in length.
constexpr double kResistanceFactors[3] = {0.65, 0.70, 0.75};

// Text placed from 1-based `column` of `line` (blanks up to it).
void Place(std::string& line, std::size_t column, std::string_view text) {
    // Padding is added only to a line that is too short: the 5 characters of "  No." grow to 19,
    // so the text starts in column 20. A line already past the column is not cut, and the text is
    // joined to its end. The column must be at least 1, since the subtraction is unsigned.
    if (line.size() < column - 1) line.resize(column - 1, ' ');
    line += text;
}

// Thrusts and capacities are printed as the work area holds them, kips and in-kips in a US run,
// without the factor of 1000 applied when the section's tables are stored.
void Steel_Summary(int32_t N) {
    const auto& w = SectionWork;
    const bool us = fn_Section_US_Run();
    Write_Lines(ReportFile, {"                                            Nominal    ",
                             "Load               Axial                    Moment     ",
                             " No.              Thrust                   Capacity    ",
                             us ? "                   kips                     in-kips    "
                                : "                    kN                       kN-m      ",
                             "----         ----------------          ----------------"});
    for (int32_t r = 1; r <= N; ++r) {
        // Three characters and ten blanks put the first 16-wide field in columns 14 to 29, under
        // its dashes; ten more blanks put the second in columns 40 to 55.
        ReportFile.write(Format_Integer(r, 3));
        Write_Blanks(10);
        Write_Real_Field(w.Section_Thrust(r), 16);
        Write_Blanks(10);
        Write_Real_Field(w.MC_MomentCapacity(r), 16);
        End_Report_Line();
    }
    Write_Lines(ReportFile,
                {"", "Note that the values in the above table are not factored by a strength",
                 "reduction factor for LRFD.", "",
                 "The value of the strength reduction factor depends on the provisions of the ",
                 "LRFD code being followed.", "",
                 "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to the LRFD structural ",
                 "design standard being followed.", "", ""});
}

// Prints the nominal table from the work area, then the factored one, whose point counts come from
// the section's stored tables. Those tables must therefore be filled before this is called.
void Concrete_Summary(int32_t section, int32_t N) {
    const auto& w = SectionWork;
    const bool us = fn_Section_US_Run();
    std::string units = "  No.";
    Place(units, 20, trim(w.UnitLabel_SecForce));
    Place(units, 41, trim(UnitLabels.UnitLabel_MomentKip));
    Place(units, 62, "Strain");
    Write_Lines(ReportFile,
                {"Moment values interpolated at maximum compressive strain = 0.003",
                 "or maximum developed moment if pile fails at smaller strains.", "",
                 " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.", units,
                 " ----         ----------------     ------------------     ------------"});
    for (int32_t r = 1; r <= N; ++r)
        ReportFile.line(Format_Integer(r, 4) + Fixed_Field(w.Section_Thrust(r), 22, 3) +
                        Fixed_Field(w.MC_MomentCapacity(r), 22, 3) +
                        Fixed_Field(w.MC_CapacityStrain(r), 21, 8));
    Write_Lines(ReportFile,
                {"", "Note that the values of moment capacity in the table above are not ",
                 "factored by a strength reduction factor (phi-factor).", "",
                 "In ACI 318, the value of the strength reduction factor depends on whether ",
                 "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
                 "", "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to ACI 318, Section ",
                 "9.3.2.2 or the value required by the design standard being followed.", "",
                 "The following table presents factored moment capacities and corresponding ",
                 "bending stiffnesses computed for common resistance factor values used for ",
                 "reinforced concrete sections.", "",
                 "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
                 "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ",
                 us ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                    : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ",
                 "-----  ------------  ------------  ------------  ------------  ------------"});
    // Rows are grouped by factor, then by curve, with a separating line before the second and
    // third groups.
    for (int32_t g = 0; g < 3; ++g) {
        if (g > 0) ReportFile.line(" ");
        const double phi = kResistanceFactors[g];
        for (int32_t r = 1; r <= N; ++r) {
            // The factor scales both moment and thrust: with 0.65, a capacity of 1000 and a thrust
            // of 200 print as 650 and 130. The stiffness is still read from the curve computed at
            // the unfactored thrust.
            const double Mu = phi * w.MC_MomentCapacity(r);
            const double ei = fn_Interpolate_Curve(r, Mu, w.MC_Moment, w.MC_EI,
                                                   SectionTables.Num_MPhiPoints(section, r));
            ReportFile.write(Format_Integer(r, 4));
            ReportFile.tab_to(11);
            ReportFile.write(Fixed_Field(phi, 5, 2));
            Write_Blanks(6);
            Write_Real_Field(w.MC_MomentCapacity(r), 12);
            Write_Blanks(2);
            Write_Real_Field(phi * w.Section_Thrust(r), 12);
            Write_Blanks(2);
            Write_Real_Field(Mu, 12);
            Write_Blanks(2);
            Write_Real_Field(ei, 12);
            End_Report_Line();
        }
    }
}

} // namespace

// Needs the point count and the points of curve r in place; the analysis calls it once the curve
// has ended and tests the result for finiteness before writing the rows.
void Compute_Curve_Capacity(int32_t r) {
    auto& w = SectionWork;
    const int32_t n = w.MC_NumPoints(r);
    // An empty curve leaves the previous capacity and strain entries untouched.
    if (n < 1) return;
    if (Is_Steel_Section()) {
        w.MC_MomentCapacity(r) = w.MC_Moment(n, r);
        w.MC_CapacityStrain(r) = w.MC_CompStrain(n, r);
        return;
    }
    // m is the lower point of the bracket, and the search keeps m + 1 within the curve. For
    // strains 0.0010, 0.0020, 0.0028 and 0.0034 it stops at m = 3; with moments 900 and 960 at the
    // last two points, the capacity is 900 + 60 x 0.0002 / 0.0006 = 920.
    int32_t m = 1;
    if (n >= 2) {
        while (w.MC_CompStrain(m + 1, r) < kCrushingStrain && m + 1 < n) ++m;
        const double e0 = w.MC_CompStrain(m, r), e1 = w.MC_CompStrain(m + 1, r);
        const double M0 = w.MC_Moment(m, r), M1 = w.MC_Moment(m + 1, r);
        // A moment of zero or less ends a curve in the analysis, so such a point is not used as
        // the upper end of the interpolation; the moment of point m is taken instead.
        if (e1 > kCrushingStrain && M1 > 0.0) {
            // Two points of one strain bracket nothing: the first one's moment is taken.
            w.MC_MomentCapacity(r) =
                e1 != e0 ? M0 + (M1 - M0) * (kCrushingStrain - e0) / (e1 - e0) : M0;
            w.MC_CapacityStrain(r) = kCrushingStrain;
            return;
        }
    }
    // The section failed before its compression edge reached the crushing strain.
    w.MC_MomentCapacity(r) = w.MC_Moment(m, r);
    w.MC_CapacityStrain(r) = w.MC_CompStrain(m, r);
    // Only a curve under compression records the warning; at zero thrust or in tension an early
    // end passes without one.
    if (w.Section_Thrust(r) > 0.0) Record_Warning(-355);
}

// Runs before the section's tables are stored and the summary is printed, so a refusal leaves
// neither half done. Factored thrusts and moments need no test of their own, because a finite
// number times a factor below 1 stays finite.
bool fn_Capacity_Summary_Finite() {
    const auto& w = SectionWork;
    const int32_t N = w.Num_Section_Thrusts;
    for (int32_t r = 1; r <= N; ++r) {
        const std::string of =
            " of the moment-curvature curve at axial thrust no. " + Format_Integer_Minimal(r);
        // The capacity itself was found finite with its curve, before the curve's rows.
        if (!fn_Section_Value_Finite("the axial thrust" + of, w.Section_Thrust(r))) return false;
        // Steel sections print no factored table, so there is no stiffness to test.
        if (Is_Steel_Section()) continue;
        for (double phi : kResistanceFactors) {
            const double Mu = phi * w.MC_MomentCapacity(r);
            // As the factored table interpolates it, over the points the tables keep.
            const double ei = fn_Interpolate_Curve(r, Mu, w.MC_Moment, w.MC_EI, w.MC_NumPoints(r));
            if (!fn_Section_Value_Finite(
                    "the bending stiffness at the factored moment capacity" + of, ei))
                return false;
        }
    }
    return true;
}

// The work area must still hold this section's curves, since the argument only numbers the heading
// and selects the stored point counts. Without thrusts, headings and notes are still printed.
void Report_Capacity_Summary(int32_t section) {
    const int32_t N = SectionWork.Num_Section_Thrusts;
    Write_Lines(ReportFile, {"", "", Dashes(80),
                             "   Summary of Results for Nominal (Unfactored) Moment Capacity for "
                             "Section " +
                                 Format_Integer_Minimal(section),
                             Dashes(80), ""});
    if (Is_Steel_Section())
        Steel_Summary(N);
    else
        Concrete_Summary(section, N);
    End_Report_Line();
    End_Report_Line();
}

} // namespace tarvo

// Moment-curvature analysis (see moment_curvature.h). Reads the section work area (kind,
// materials, capacities, prestress, thrust list), the options (analysis type, LRFD, print
// options), the thrust mode and the LRFD thrust count; writes the point tables and marks of
// SectionWork, the section's moment-curvature tables and capacities, `AxialThrust` in full
// analyses, the capacities of a prestressed section's record, the output report file, the plot
// records Line 3a, 3c or 3d, 4acd and 5acd, warnings -305 and -355 and Runtime Errors 24 to 27;
// Input Data Error 93 for a curve, a capacity or a concrete property past the range of numbers,
// before it is written.
#include "section/moment_curvature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/text.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/curve_plot_records.h"
#include "section/moment_capacity.h"
#include "section/mphi_report.h"
#include "section/neutral_axis.h"
#include "section/outline_geometry.h"
#include "section/overflow_checks.h"
#include "section/section_driver.h"
#include "section/section_kind.h"
#include "section/section_lines.h"
#include "section/station_setup.h"

namespace tarvo {

namespace {

constexpr double kStopStrain = 0.0038; // crushing of unconfined concrete ends a curve

bool Confined() {
    return Kind_Is(12) || Kind_Is(13);
}

bool Prestressed() {
    return SectionWork.i_BarLaw >= 4;
}

// The steel shape's stresses in the section units (the work constants are in input units).
struct SteelShape {
    double fy, E, A, c;
};

SteelShape Steel_Shape() {
    const auto& w = SectionWork;
    const double scale = fn_Section_US_Run() ? 1000.0 : 1.0;
    return {w.rd_SteelSecFy / scale, w.rd_SteelSecE / scale, w.rd_SteelSecArea,
            w.rd_SteelSecHalfDepth};
}

// First curvature of a steel section at thrust T: 80 increments bring the extreme fibre to
// 1.7 times the yield strain less the axial strain.
double Steel_First_Curvature(double T) {
    const SteelShape s = Steel_Shape();
    return (1.7 * s.fy / s.E - T / (s.A * s.E)) / s.c / 80.0;
}

// First curvature of a section with concrete: 1.25e-6 rad/in per 24 in of outside diameter.
double Concrete_First_Curvature() {
    const PileSection& sec = Sections.PileSections(Sections.i_CurrentSection);
    const double D = sec.rd_Diameter;
    if (fn_Section_US_Run()) return 1.25e-6 / std::max(1.0, std::round(D / 24.0));
    return 4.9212598425196856e-5 / std::max(1.0, std::round(D / 0.0254 / 24.0));
}

std::string Force_Word() {
    return std::string(trim(SectionWork.UnitLabel_SecForce));
}

// Runtime Errors 24 to 27: a thrust of a full analysis outside the axial capacities.
void Thrust_Capacity_Error(int32_t number, int32_t r, double T, double capacity) {
    const std::string n = Format_Integer_Minimal(r);
    const std::string unit = " " + Force_Word();
    const auto value = [&unit](double v) { return Fixed_Field(v, 15, 3) + unit; };
    std::string problem, thrust_label, capacity_label;
    switch (number) {
    case 24:
        problem = "Problem:  The axial thrust load for load case no. " + n +
                  " exceeds the axial structural capacity in compression.";
        thrust_label = "          Axial thrust load                  = ";
        capacity_label = "          Nominal axial compressive capacity = ";
        break;
    case 25:
        problem = "Problem:  The axial thrust load for load case no. " + n +
                  " exceeds the axial structural capacity in tension.";
        thrust_label = "          Axial thrust load              = ";
        capacity_label = "          Nominal axial tensile capacity = ";
        break;
    case 26:
        problem = "Problem:  The axial thrust loading for LRFD load case no. " + n +
                  " exceeds the nominal axial compression capacity.";
        thrust_label = "          Factored axial thrust loading      = ";
        capacity_label = "          Nominal axial compression capacity = ";
        break;
    default:
        problem = "Problem:  The axial thrust load for LRFD load case no. " + n +
                  " exceeds the nominal axial tension capacity.";
        thrust_label = "          Factored axial thrust load     = ";
        capacity_label = "          Nominal axial tensile capacity = ";
        break;
    }
    Write_Lines(ReportFile,
                {"", "", "**** Runtime Error No. " + Format_Integer_Minimal(number) + " ****", "",
                 problem, thrust_label + value(T), capacity_label + value(capacity), "",
                 "Solution: Change the properties of the section to increase the axial "
                 "structural capacity.",
                 ""});
    Set_Error_Code("RUN000" + Format_Integer_Minimal(number), 200 + number);
}

// The concrete properties the report is about to write, and the capacities a prestressed
// section keeps in its record, are finite numbers; otherwise the section is refused.
bool Station_Values_Finite() {
    const auto& w = SectionWork;
    const double scale = fn_Section_US_Run() ? 1000.0 : 1.0;
    const bool concrete = !Is_Steel_Section() && w.i_ConcreteLaw == 2;
    const bool prestressed = Prestressed() && !Is_Steel_Section();
    return fn_Section_Values_Finite(
        {{"the modulus of elasticity of concrete", concrete ? scale * w.rd_Ec : 0.0},
         {"the modulus of rupture of concrete", concrete ? scale * w.rd_ft : 0.0},
         {"the compression strain at peak stress", concrete ? w.rd_eps0 : 0.0},
         {"the tensile strain at fracture of concrete", concrete ? w.rd_eps_cr : 0.0},
         {"the nominal axial structural capacity",
          prestressed ? w.rd_AxialCompCapacity * scale : 0.0},
         {"the nominal axial tensile capacity",
          prestressed ? w.rd_AxialTensCapacity * scale : 0.0}});
}

MPhi_Plot_Family Plot_Family() {
    if (Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly)
        return MPhi_Plot_Family::EI_Only;
    return Options.b_UseLRFD ? MPhi_Plot_Family::LRFD : MPhi_Plot_Family::Conventional;
}

// Step 3: the thrust list of the analysis type, its checks, report lines and Line 3 record.
// False when a thrust of a full analysis lies outside the capacities.
bool Prepare_Thrust_List(double Pc, double Pt) {
    auto& w = SectionWork;
    int32_t& N = w.Num_Section_Thrusts;
    if (Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly) {
        // Modes 0 and 1 give the thrusts as ratios of the axial capacities.
        const int32_t mode = Loading.i_AxialThrust_Mode;
        if ((mode == 0 || mode == 1) && N > 0) {
            for (int32_t r = 1; r <= N; ++r) {
                const double t = w.Section_Thrust(r);
                w.Section_Thrust(r) = t >= 0.0 ? t * Pc : std::fabs(t) * Pt;
            }
        }
        int32_t kept = 0;
        for (int32_t r = 1; r <= N; ++r) {
            const double T = w.Section_Thrust(r);
            if (Pt < T && T < Pc) w.Section_Thrust(++kept) = T;
        }
        const bool dropped = kept < N;
        N = kept;
        if (dropped)
            Write_Lines(ReportFile, {"", "The following computations were performed only for the "
                                         "axial thrust values in the valid range."});
        Write_Lines(ReportFile, {"", "", "Input Axial Thrust Forces:", Dashes(26), "", "", "",
                                 "Number of Axial Thrust Force Values Determined from Input "
                                 "Data = " +
                                     Format_Integer_Minimal(kept),
                                 ""});
        Plot_Line_3(MPhi_Plot_Family::EI_Only, kept);
        return true;
    }

    const bool lrfd = Options.b_UseLRFD;
    for (int32_t r = 1; r <= N; ++r) {
        const double T = w.Section_Thrust(r);
        if (T > Pc) {
            Thrust_Capacity_Error(lrfd ? 26 : 24, r, T, Pc);
            return false;
        }
        if (T < Pt) {
            Thrust_Capacity_Error(lrfd ? 27 : 25, r, T, Pt);
            return false;
        }
    }
    Write_Lines(ReportFile,
                {"", "",
                 std::string(lrfd ? "Number of Axial Thrust Force Values Determined from LRFD "
                                    "Pile-head Loadings = "
                                  : "Number of Axial Thrust Force Values Determined from "
                                    "Pile-head Loadings = ") +
                     Format_Integer_Minimal(N),
                 ""});
    if (lrfd)
        Plot_Line_3(MPhi_Plot_Family::LRFD, Loading.Num_LRFD_Thrusts);
    else
        Plot_Line_3(MPhi_Plot_Family::Conventional, SectionTables.Num_AxialThrusts);
    return true;
}

// Step 4: the table of thrusts and the run-message definitions.
void Report_Thrust_Table() {
    const auto& w = SectionWork;
    std::string unit_line;
    unit_line.resize(19, ' ');
    unit_line += Force_Word();
    Write_Lines(ReportFile, {"   Number     Axial Thrust Force", unit_line,
                             "   ------     ------------------"});
    for (int32_t r = 1; r <= w.Num_Section_Thrusts; ++r)
        ReportFile.line(Format_Integer(r, 7) + std::string(9, ' ') +
                        Fixed_Field(w.Section_Thrust(r), 12, 3));
}

// The slices where a component has area, listed once per station so that each point's
// stresses are read over those slices only.
struct SliceList {
    int32_t n = 0;
    std::array<int32_t, kMaxSlices> at;
};

struct ComponentSlices {
    SliceList concrete, bars, casing, core, hpile, confined, cover;
};

SliceList Slices_With_Area(const SliceArray& area, int32_t first, int32_t last) {
    SliceList l;
    const int32_t end = std::min(last, Slice_Count());
    for (int32_t i = std::max(first, 1); i <= end; ++i)
        if (area(i) > 0.0) l.at[static_cast<std::size_t>(l.n++)] = i;
    return l;
}

ComponentSlices Component_Slices() {
    const auto& w = SectionWork;
    const int32_t n = Slice_Count();
    return {Slices_With_Area(w.ConcreteSliceArea, 1, n),
            Slices_With_Area(w.RebarSliceArea, 1, n),
            Slices_With_Area(w.CasingSliceArea, 1, n),
            Slices_With_Area(w.CoreSliceArea, w.Core_TopSlice, w.Core_BottomSlice),
            Slices_With_Area(w.HPSliceArea, w.HP_TopSlice, w.HP_BottomSlice),
            Slices_With_Area(w.ConfinedSliceArea, 1, n),
            Slices_With_Area(w.CoverSliceArea, 1, n)};
}

// The algebraic largest stress of a component over its slices (0 without any).
double Largest(const SliceArray& stress, const SliceList& l) {
    if (l.n == 0) return 0.0;
    double best = stress(l.at[0]);
    for (int32_t j = 1; j < l.n; ++j)
        best = std::max(best, stress(l.at[static_cast<std::size_t>(j)]));
    return best;
}

// The stress of largest magnitude, with its sign; the first of equal magnitudes wins.
double Signed_Largest(const SliceArray& stress, const SliceList& l) {
    double best = 0.0;
    for (int32_t j = 0; j < l.n; ++j) {
        const double s = stress(l.at[static_cast<std::size_t>(j)]);
        if (std::fabs(s) > std::fabs(best)) best = s;
    }
    return best;
}

// Step 6: the component stresses of point (k, r) from the stresses of the search's last
// evaluation, and the smallest bar strain of a reinforced round section.
void Record_Component_Stresses(int32_t k, int32_t r, const ComponentSlices& c) {
    auto& w = SectionWork;
    if (Prestressed() && !Is_Steel_Section()) {
        w.MC_ConcreteStress(k, r) = Largest(w.ConcreteStress, c.concrete);
        w.MC_BarStress(k, r) = Signed_Largest(w.BarStress, c.bars);
        return;
    }
    if (Kind_Is(1) || Kind_Is(3) || Kind_Is(6) || Kind_Is(7) || Kind_Is(14) || Kind_Is(15)) {
        w.MC_ConcreteStress(k, r) = Largest(w.ConcreteStress, c.concrete);
        w.MC_BarStress(k, r) = Signed_Largest(w.BarStress, c.bars);
    }
    if (Kind_Is(6) || Kind_Is(7) || Kind_Is(14) || Kind_Is(15) || Kind_Is(9))
        w.MC_CasingStress(k, r) = Signed_Largest(w.CasingStress, c.casing);
    if (Kind_Is(7)) w.MC_CoreStress(k, r) = Signed_Largest(w.CoreSteelStress, c.core);
    if (Kind_Is(14) || Kind_Is(15))
        w.MC_CoreStress(k, r) = Signed_Largest(w.CoreSteelStress, c.hpile);
    if (Kind_Is(16) || Kind_Is(17))
        w.MC_CasingStress(k, r) = Signed_Largest(w.CoreSteelStress, c.hpile);
    if (Confined()) {
        w.MC_ConfinedStress(k, r) = Largest(w.ConfinedConcreteStress, c.confined);
        w.MC_CoverStress(k, r) = Largest(w.CoverConcreteStress, c.cover);
        w.MC_BarStress(k, r) = Signed_Largest(w.BarStress, c.bars);
    }
    if (Kind_Is(3) && w.i_BarLaw == 2) {
        // The strain of bar j at depth D/2 - y_j below the compression edge.
        const double phi = w.MC_Curvature(k, r), x = w.MC_NeutralAxis(k, r);
        double smallest = 0.0;
        for (int32_t j = 1; j <= std::min(w.NumBars, kMaxSectionBars); ++j) {
            const double strain = phi * (x - (w.rd_Depth / 2.0 - w.Turned_Bars.Y(j)));
            if (j == 1 || strain < smallest) smallest = strain;
        }
        w.MC_MinBarStrain(k, r) = smallest;
    }
}

double Column_Value(int32_t code, int32_t k, int32_t r) {
    const auto& w = SectionWork;
    switch (code) {
    case 1:
        return w.MC_Curvature(k, r);
    case 2:
        return w.MC_Moment(k, r);
    case 3:
        return w.MC_EI(k, r);
    case 4:
        return w.MC_NeutralAxis(k, r);
    case 5:
        return w.MC_CompStrain(k, r);
    case 6:
        return w.MC_TensStrain(k, r);
    case 7:
        return w.MC_ConcreteStress(k, r);
    case 8:
        return w.MC_BarStress(k, r);
    case 10:
    case 12:
        return w.MC_CasingStress(k, r);
    case 11:
        return w.MC_CoreStress(k, r);
    case 13:
        return w.MC_ConfinedStress(k, r);
    case 14:
        return w.MC_CoverStress(k, r);
    default:
        return 0.0;
    }
}

// The quantity of a column of the curve table, in messages.
std::string Column_Quantity(int32_t code) {
    static constexpr const char* kNames[14] = {"bending curvature",
                                               "bending moment",
                                               "bending stiffness",
                                               "depth to the neutral axis",
                                               "maximum compressive strain",
                                               "maximum tensile strain",
                                               "maximum concrete stress",
                                               "maximum steel stress",
                                               "run message",
                                               "maximum casing stress",
                                               "maximum core stress",
                                               "maximum total stress",
                                               "maximum confined concrete stress",
                                               "maximum cover concrete stress"};
    return code >= 1 && code <= 14 ? kNames[code - 1] : "value";
}

// A point of curve r whose value in a column is not a finite number.
struct NonFinitePoint {
    int32_t code = 0; // column code; 0 when every value is finite
    int32_t k = 0;
};

// The first value of points 1..last of curve r that the table writes or the section's tables
// keep (curvature, moment and stiffness always; the table's columns when it is printed) and
// that is not a finite number.
NonFinitePoint First_Non_Finite_Point(int32_t r, int32_t last) {
    const auto& w = SectionWork;
    const auto finite = [&](int32_t c, int32_t k) {
        return c < 1 || c > 14 || c == 9 || std::isfinite(Column_Value(c, k, r));
    };
    for (int32_t k = 1; k <= last; ++k) {
        for (int32_t c = 1; c <= 3; ++c)
            if (!finite(c, k)) return {c, k};
        if (Options.b_PrintSummaryOnly) continue;
        for (int32_t j = 1; j <= 14; ++j)
            if (!finite(w.MC_Column_Codes(j), k)) return {w.MC_Column_Codes(j), k};
    }
    return {};
}

// Every value of points 1..last of curve r (above), and its capacity as the tables keep it and
// the summary writes it, is a finite number; otherwise the section is refused before the rows
// are written.
bool Curve_Values_Finite(int32_t r, int32_t last) {
    const auto& w = SectionWork;
    const std::string of =
        " of the moment-curvature curve at axial thrust no. " + Format_Integer_Minimal(r);
    const NonFinitePoint p = First_Non_Finite_Point(r, last);
    if (p.code != 0)
        return fn_Section_Value_Finite("the " + Column_Quantity(p.code) + of + ", point " +
                                           Format_Integer_Minimal(p.k),
                                       Column_Value(p.code, p.k, r));
    const double scale = fn_Section_US_Run() ? 1000.0 : 1.0;
    return fn_Section_Values_Finite(
        {{"the nominal moment capacity" + of, w.MC_MomentCapacity(r) * scale},
         {"the compressive strain at the nominal moment capacity" + of, w.MC_CapacityStrain(r)}});
}

// Step 7: the rows of points 1..last of curve r in the columns of the table's heading.
void Write_Curve_Rows(int32_t r, int32_t last) {
    if (Options.b_PrintSummaryOnly) return;
    const auto& w = SectionWork;
    std::string line;
    for (int32_t k = 1; k <= last; ++k) {
        line.clear();
        for (int32_t j = 1; j <= 14; ++j) {
            const int32_t c = w.MC_Column_Codes(j);
            if (c == 9) {
                line += w.MC_CrackMark(k, r);
                line += w.MC_YieldMark(k, r);
                line += w.MC_TensionMark(k, r);
            } else if (c >= 1 && c <= 14) {
                line +=
                    Format_Real_Field(Column_Value(c, k, r), w.MC_Column_Width, decimal_symbol());
                line.append(static_cast<std::size_t>(std::max(w.MC_Column_Gap, 0)), ' ');
            }
        }
        ReportFile.line(line);
    }
}

void Warn_All_Steel_Yielded(int32_t r) {
    Write_Lines(ReportFile,
                {"",
                 "Warning: 150 values were calculated for moment-curvature for axial thrust " +
                     Format_Integer_Minimal(r) + ".",
                 "", "This usually indicates that the pile is too weak or is under-reinforced,",
                 "where all reinforcing steel has yielded.",
                 "The input data should be examined and the amount of steel reinforcement ",
                 "should be increased if necessary.", ""});
    Record_Warning(-305);
}

// The marks and the stop rules after the moment of point (k, r); true when the curve ends.
bool Mark_And_Test_Point(int32_t k, int32_t r) {
    auto& w = SectionWork;
    const double T = w.Section_Thrust(r);
    const double ec = w.MC_CompStrain(k, r), et = w.MC_TensStrain(k, r);
    w.MC_CrackMark(k, r) = w.b_CurveCracked ? 'C' : ' ';
    w.MC_YieldMark(k, r) = w.b_CurveYielded ? 'Y' : ' ';
    const bool tension_controlled =
        Kind_Is(3) && w.i_BarLaw == 2 && w.MC_MinBarStrain(k, r) < -0.005 && ec >= 0.003;
    w.MC_TensionMark(k, r) = tension_controlled ? 'T' : ' ';

    bool stop = false;
    if (Is_Steel_Section()) {
        const SteelShape s = Steel_Shape();
        stop = std::max(std::fabs(ec), std::fabs(et)) >= 5.0 * s.fy / s.E - T / (s.A * s.E);
    } else if (Confined()) {
        stop = ec >= w.rd_eps_cu || ec >= 2.0 * w.rd_eps_cc;
    } else {
        stop = ec >= kStopStrain;
    }
    if (Prestressed() && !Is_Steel_Section() && w.MC_NeutralAxis(k, r) < 0.1 * w.rd_Depth) {
        stop = true;
        w.MC_YieldMark(k, r) = 'Z';
    }
    if (w.MC_Moment(k, r) <= 0.0) stop = true;
    w.b_StopCurve = stop;
    return stop;
}

// Step 8: the section's tables, plot records and, in full analyses, AxialThrust.
void Store_Section_Tables(int32_t s) {
    auto& w = SectionWork;
    auto& t = SectionTables;
    const bool us = fn_Section_US_Run();
    const bool full = Options.i_Analysis_Type == Constants.i_Analysis_Type_Full;
    const MPhi_Plot_Family family = Plot_Family();
    for (int32_t r = 1; r <= w.Num_Section_Thrusts; ++r) {
        if (full) t.AxialThrust(r) = w.Section_Thrust(r);
        const int32_t n = w.MC_NumPoints(r);
        t.Num_MPhiPoints(s, r) = n;
        t.NomMomentCapacity(s, r) = w.MC_MomentCapacity(r) * (us ? 1000.0 : 1.0);
        for (int32_t k = 1; k <= n; ++k) {
            t.MPhi_Moment(s, r, k) = w.MC_Moment(k, r);
            t.MPhi_EI(s, r, k) = w.MC_EI(k, r);
            t.MPhi_Curvature(s, r, k) = w.MC_Curvature(k, r);
        }
        Write_Curve_Plot_Records(family, s, r, w.Section_Thrust(r), w.MC_MomentCapacity(r));
    }
}

} // namespace

double fn_Curvature_Increment_Factor(int32_t k, bool confined) {
    switch (k) {
    case 15:
    case 30:
        return confined ? 2.0 : 1.0;
    case 40:
        return 2.0;
    case 80:
        return 4.0;
    case 120:
        return 6.0;
    default:
        return 1.0;
    }
}

void Compute_Moment_Curvature(int32_t& i_Mode) {
    auto& w = SectionWork;
    const int32_t s = Sections.i_CurrentSection;
    PileSection& sec = Sections.PileSections(s);
    const bool steel = Is_Steel_Section();
    int32_t mode = i_Mode;

    // Step 1: first curvature and increment.
    double phi1 = steel ? Steel_First_Curvature(w.Section_Thrust(1)) : Concrete_First_Curvature();

    // Step 2: station set-up, capacities of a prestressed section, concrete properties.
    w.i_Thrust = 1;
    Initialize_EI_Vars(0.0, w.i_ConcreteLaw);
    if (error_set()) return;
    ComponentSlices slices = Component_Slices();
    if (!Station_Values_Finite()) return;
    if (Prestressed() && !steel) {
        const double scale = fn_Section_US_Run() ? 1000.0 : 1.0;
        sec.rd_NomAxialCompCapacity = w.rd_AxialCompCapacity * scale;
        sec.rd_NomAxialTensCapacity = w.rd_AxialTensCapacity * scale;
    }
    if (!steel) Report_Concrete_Properties();

    // Step 3: thrust list; steps 4: thrust table and definitions.
    if (!Prepare_Thrust_List(w.rd_AxialCompCapacity, w.rd_AxialTensCapacity)) return;
    Report_Thrust_Table();
    Report_Run_Message_Definitions(mode);
    w.MC_BarStress.fill(0.0);

    // Prestress state that a curve under axial tension replaces for its own thrust only.
    const bool prestressed = Prestressed() && !steel;
    const double strand_prestrain = w.rd_StrandPrestrain;
    const double T_dec = prestressed ? w.rd_CrackingLoad : 0.0;
    const double A_ps = prestressed ? w.rd_StrandSteelArea : 0.0;
    const double A_st = w.rd_TotalBarArea;

    const int32_t N = w.Num_Section_Thrusts;
    for (int32_t r = 1; r <= N && !error_set(); ++r) {
        w.i_Thrust = r;
        const double T = w.Section_Thrust(r);
        if (steel && r >= 2) {
            // Step 5.8: the steel increments follow the thrust; a new one needs a new station.
            const double next = Steel_First_Curvature(T);
            if (next != phi1) {
                phi1 = next;
                Initialize_EI_Vars(0.0, w.i_ConcreteLaw);
                if (error_set()) return;
                slices = Component_Slices();
            }
        }
        double dphi = phi1;

        // Step 5.1: flags, start of the search and the tension preset.
        w.b_StopCurve = false;
        w.b_SteelYielded = false;
        w.rd_NA_Estimate = w.rd_Depth / 2.0;
        w.rd_StrandPrestrain = strand_prestrain;
        const bool preset = !steel && T < 0.0 && T < T_dec;
        w.b_ConcreteCracked = preset;
        w.b_AllTension = preset;
        if (preset) {
            const double A = A_ps > 0.0 ? A_ps : A_st;
            if (A > 0.0 && w.rd_Es != 0.0) w.rd_StrandPrestrain = T / A / w.rd_Es;
        }
        w.b_CurveCracked = preset;
        w.b_CurveYielded = false;

        Set_Moment_Curvature_Columns(mode);

        int32_t k = 0;
        while (k < w.Max_CurvePoints && k < kMaxMPhiPoints) {
            ++k;
            dphi *= fn_Curvature_Increment_Factor(k, Confined());
            w.MC_Curvature(k, r) = k == 1 ? phi1 : w.MC_Curvature(k - 1, r) + dphi;
            w.i_CurvePoint = k;
            Find_Neutral_Axis(r);
            if (error_set()) {
                // The rows before the point are written, as long as they hold numbers.
                if (First_Non_Finite_Point(r, k - 1).code == 0) Write_Curve_Rows(r, k - 1);
                return;
            }
            Record_Component_Stresses(k, r, slices);
            Compute_Total_Moment(r);
            if (Mark_And_Test_Point(k, r)) break;
        }
        w.MC_NumPoints(r) = k;
        Compute_Curve_Capacity(r);
        if (!Curve_Values_Finite(r, k)) break;
        Write_Curve_Rows(r, k);
        if (!steel && !Confined() && k == kMaxMPhiPoints && T >= 0.0) Warn_All_Steel_Yielded(r);
    }
    w.rd_StrandPrestrain = strand_prestrain;
    if (error_set()) return;
    if (!fn_Capacity_Summary_Finite()) return;

    Store_Section_Tables(s);
    Report_Capacity_Summary(s);
}

} // namespace tarvo

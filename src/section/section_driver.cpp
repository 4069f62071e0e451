// The section analysis driver: for the section in `Sections.i_CurrentSection` it makes the
// fixed settings, sets the component kind and the steel shape constants, the unit words, runs
// the set-up block of the reinforced, prestressed and steel types (work area, dimension block,
// bars, capacities or strands), chooses the thrust list, and dispatches the section by its
// type: moment-curvature analysis, elastic, elastic-plastic or input curves. After a section's
// tables are filled it keeps the thrust list they were filled at, so that every reader of the
// tables (bending-stiffness update, load-case loop, LRFD checks) reads a section against its own
// thrusts even when a later input-curve section replaces `AxialThrust`.
//
// Reads the section record, Options (IUNITS, b_UseLRFD), AxialThrust and the LRFD thrust
// list; writes the SectionWork area, the run-control unit labels `UnitLabel_Stress`,
// `UnitLabel_Force` and `UnitLabel_MomentKip`, the two axial capacities of the record and the
// per-section thrust list of SectionTables.
#include <string>

#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "section/material_checks.h"
#include "section/moment_curvature.h"
#include "section/overflow_checks.h"
#include "section/section_blocks.h"
#include "section/section_driver.h"

namespace tarvo {

namespace {

void Set_Pipe_Constants(const PileSection& sec) {
    auto& w = SectionWork;
    const double d = sec.rd_Diameter;
    const double t = sec.rd_WallThickness;
    w.rd_SteelSecArea = w.PI / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
    w.rd_SteelSecHalfDepth = d / 2.0;
}

// H shapes: the strong-axis shapes take half the flange width as their half dimension.
void Set_H_Constants(const PileSection& sec, bool strong_axis) {
    auto& w = SectionWork;
    const double b = sec.rd_SectionWidth;
    const double d = sec.rd_SectionDepth;
    const double tf = sec.rd_FlangeThickness;
    const double tw = sec.rd_WebThickness;
    w.rd_SteelSecArea = 2.0 * b * tf + (d - 2.0 * tf) * tw;
    w.rd_SteelSecHalfDepth = strong_axis ? b / 2.0 : d / 2.0;
}

// Sequence code, component kind and, for the steel shapes, the shape constants.
void Set_Section_Kind(const PileSection& sec) {
    auto& w = SectionWork;
    const auto kind = [](int32_t k) { return Constants.KindCode(k); };
    int32_t type = sec.i_SectionType;
    // A rolled shape of the pipe family is analysed as a steel pipe.
    if ((type == 17 || type == 18) && sec.i_AISCType == 12) type = 4;

    switch (type) {
    case 0:
        w.i_SectionSequence = 1;
        w.i_SectionKind = sec.b_Confined ? kind(12) : kind(1);
        break;
    case 1:
        w.i_SectionSequence = 2;
        w.i_SectionKind = sec.b_Confined ? kind(13) : kind(3);
        break;
    case 2:
        w.i_SectionSequence = 3, w.i_SectionKind = kind(6);
        break;
    case 3:
        w.i_SectionSequence = 4, w.i_SectionKind = kind(7);
        break;
    case 4:
        w.i_SectionSequence = 5, w.i_SectionKind = kind(9);
        break;
    case 5:
        w.i_SectionSequence = 6, w.i_SectionKind = kind(3);
        break;
    case 6:
        w.i_SectionSequence = 7, w.i_SectionKind = kind(5);
        break;
    case 7:
        w.i_SectionSequence = 8;
        w.i_SectionKind = sec.rd_CornerChamfer != 0.0 ? kind(10) : kind(1);
        break;
    case 8:
        w.i_SectionSequence = 9;
        w.i_SectionKind = sec.rd_CornerChamfer != 0.0 ? kind(11) : kind(2);
        break;
    case 9:
        w.i_SectionSequence = 8, w.i_SectionKind = kind(10);
        break;
    case 10:
        w.i_SectionSequence = 9, w.i_SectionKind = kind(11);
        break;
    case 15:
    case 17:
        w.i_SectionSequence = 15, w.i_SectionKind = kind(16);
        break;
    case 16:
    case 18:
        w.i_SectionSequence = 16, w.i_SectionKind = kind(17);
        break;
    default:
        w.i_SectionSequence = type;
        break; // 11 to 14 keep the previous kind
    }

    if (type == 4) Set_Pipe_Constants(sec);
    if (type >= 15 && type <= 18) Set_H_Constants(sec, type == 15 || type == 17);
    if (type == 4 || (type >= 15 && type <= 18)) {
        w.rd_SteelSecE = sec.rd_SteelModulus;
        w.rd_SteelSecFy = sec.rd_SteelFy;
    }
}

// Unit code and the unit words of the section report; the run-control labels for stress,
// force and moment are rewritten with the section's words.
void Set_Section_Unit_Words() {
    auto& w = SectionWork;
    if (Options.IUNITS == IUNITS_USCS) w.i_SecUnits = IUNITS_USCS;
    if (Options.IUNITS == IUNITS_SI) w.i_SecUnits = IUNITS_SI;
    if (w.i_SecUnits != IUNITS_USCS && w.i_SecUnits != IUNITS_SI) return;

    const bool us = w.i_SecUnits == IUNITS_USCS;
    const auto word = [](const char* text, std::size_t n) { return pad(text, n); };
    w.UnitLabel_SecLength = word(us ? "in" : "m", 8);
    w.UnitLabel_SecStress = word(us ? "ksi" : "kPa", 8);
    w.UnitLabel_SecForce = word(us ? "kips" : "kN", 8);
    w.UnitLabel_SecCurvature = word(us ? "rad/in" : "rad/m", 8);
    w.UnitLabel_SecArea = word(us ? "sq. in." : "sq. m", 8);
    w.UnitLabel_SecInertia = word(us ? "in^4" : "m^4", 8);
    w.UnitLabel_SecEI = word(us ? "kip-in^2" : "kN-m^2", 8);
    UnitLabels.UnitLabel_Stress = word(us ? "psi" : "kPa", 4);
    UnitLabels.UnitLabel_Force = word(us ? "lbs" : "kN", 3);
    UnitLabels.UnitLabel_MomentKip = word(us ? "in-kip" : "kN-m", 8);
}

// The thrust list of the run: the LRFD list in an LRFD run, else AxialThrust. All entries
// are copied; a count outside the table is refused.
bool Choose_Thrust_List() {
    auto& w = SectionWork;
    // The LRFD list is built by the echo of the LRFD loads, which a run for bending stiffness
    // only does not write: such a run takes the thrusts of its AXIAL THRUST LOADING block.
    const bool lrfd =
        Options.b_UseLRFD && Options.i_Analysis_Type != Constants.i_Analysis_Type_EIOnly;
    const int32_t n = lrfd ? Loading.Num_LRFD_Thrusts : SectionTables.Num_AxialThrusts;
    for (int32_t r = 1; r <= kMaxThrusts; ++r)
        w.Section_Thrust(r) = lrfd ? Loading.LRFD_Thrust_List(r) : SectionTables.AxialThrust(r);
    if (n < 0 || n > kMaxThrusts) {
        Input_Error_Capacity(lrfd ? "LRFD thrust list" : "AXIAL THRUST LOADING", n, kMaxThrusts);
        return false;
    }
    w.Num_Section_Thrusts = n;
    return true;
}

void Keep_Section_Thrust_List(int32_t q, int32_t n, const Array1<double, kMaxThrusts>& list) {
    SectionTables.Num_AxialThrusts_of_Section(q) = n;
    for (int32_t r = 1; r <= kMaxThrusts; ++r) SectionTables.AxialThrust_of_Section(q, r) = list(r);
}

} // namespace

bool fn_Section_US_Run() {
    return Options.IUNITS == IUNITS_USCS;
}

void Compute_Section_Properties() {
    auto& w = SectionWork;

    // Fixed settings.
    w.Num_Slices = 100;
    w.rd_Num_Slices = 100.0;
    w.Max_CurvePoints = kMaxMPhiPoints;
    w.PI = 3.141592653589793;
    w.b_PrestressReportPrinted = false;
    if (Sections.Num_Sections < 1) Sections.Num_Sections = 1;

    int32_t q = Sections.i_CurrentSection;
    if (q < 1 || q > kMaxSections) {
        Input_Error_Capacity("SECTIONS", q, kMaxSections);
        return;
    }
    PileSection& sec = Sections.PileSections(q);
    const int32_t type = sec.i_SectionType;
    // Nothing analyses a type outside 0 to 18, nor type 14; its tables would stay stale
    // for the stiffness update, so the run is stopped instead of skipping the section.
    if (type < 0 || type > 18 || type == 14) {
        Input_Error_Type_Code("section type of section " + Format_Integer_Minimal(q), type);
        return;
    }

    // A quantity of this section that comes out no number is told apart by its own overflows.
    Start_Section_Overflow_Watch();
    Set_Section_Kind(sec);
    w.b_CircularBars = sec.b_CircularRebar;
    w.b_RectangularBars = sec.b_RectangularRebar;
    Set_Section_Unit_Words();
    w.rd_LoadingAngle = 0.0; // every section is analysed at loading angle 0
    w.i_OuterRegion = 1;
    w.i_ConcreteLaw = 2;
    w.rd_fc = sec.rd_ConcreteFc;
    sec.rd_NomAxialCompCapacity = 0.0;
    sec.rd_NomAxialTensCapacity = 0.0;

    const bool moment_curvature = type < 11 || type > 13;
    if (moment_curvature) {
        // Set-up block of the type: work area, dimension block, bars, capacities or strands.
        if (!fn_Section_Dimensions_Usable() || !fn_Section_Data_Usable()) return;
        if (!Set_Up_Section_Block()) return;
        if (error_set()) return;
    }

    if (!Choose_Thrust_List()) return;

    int32_t mode = 1;
    switch (type) {
    case 11:
        Compute_Elastic_Section_MEI(q);
        break;
    case 12:
        Compute_Elastic_Plastic_Section(q);
        break;
    case 13:
        Compute_Input_MEI_Section();
        break;
    default:
        Compute_Moment_Curvature(mode);
        break;
    }
    if (error_set()) return;

    // An input-curve section is tabled at its own thrusts, which it left in AxialThrust.
    if (type == 13)
        Keep_Section_Thrust_List(q, SectionTables.Num_AxialThrusts, SectionTables.AxialThrust);
    else
        Keep_Section_Thrust_List(q, w.Num_Section_Thrusts, w.Section_Thrust);
}

} // namespace tarvo

// Work area of the section analysis: the section in hand (kind, materials, reinforcement,
// steel shapes), its list of axial thrust levels and the unit words of the section report.
// Rewritten by the section driver for every section; read by every routine of the section
// analysis. Values that a section type does not set keep those of the previous section.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/section_tables.h"

namespace tarvo {

inline constexpr int32_t kMaxSectionBars = 300;

struct SectionWorkArea {
    // Fixed settings, made again on every call of the driver.
    int32_t Num_Slices = 100;
    double rd_Num_Slices = 100.0;
    int32_t Max_CurvePoints = kMaxMPhiPoints;
    double PI = 3.141592653589793;
    bool b_PrestressReportPrinted = false;

    // Component kind (compared with Constants.KindCode) and sequence code of the section.
    int32_t i_SectionKind = 0;
    int32_t i_SectionSequence = 0;

    // Thrust list the section is analysed at, in kips (US customary) or kN.
    Array1<double, kMaxThrusts> Section_Thrust;
    int32_t Num_Section_Thrusts = 0;

    // Units: IUNITS_USCS or IUNITS_SI; another IUNITS leaves the previous value.
    int32_t i_SecUnits = 0;

    // Dimensions and materials (section units: kips, ksi, in; or kN, kPa, m).
    double rd_SecDepth = 0.0;
    double rd_SecWidth = 0.0;
    double rd_fc = 0.0;
    double rd_CoreFc = 0.0;
    double rd_AggregateSize = 0.0;
    int32_t i_ConcreteLaw = 0;
    int32_t i_InnerConcreteLaw = 0;
    int32_t i_ShellKind = 0;
    int32_t i_BarLaw = 0;
    int32_t i_OuterRegion = 0;
    int32_t i_InnerRegion = 0;
    double rd_InnerDiameter = 0.0;

    // Reinforcing bars or strands.
    int32_t NumBars = 0;
    double rd_BarArea = 0.0;
    double rd_Cover = 0.0;
    double rd_Es = 0.0;
    double rd_fy = 0.0;
    bool b_CircularBars = false;
    bool b_RectangularBars = false;
    bool b_ScaleBarPositions = false;
    Array1<double, kMaxSectionBars> Bar_Diameter;
    Array1<double, kMaxSectionBars> Bar_Area;
    Array1<double, kMaxSectionBars> Bar_X;
    Array1<double, kMaxSectionBars> Bar_Y;

    // Casing or pipe, and the core of a type-3 section.
    double rd_Casing_E = 0.0;
    double rd_Casing_fy = 0.0;
    double rd_CasingThickness = 0.0;
    double rd_CasingArea = 0.0;
    double rd_CasingInertia = 0.0;
    double rd_SteelArea = 0.0;
    double rd_Core_E = 0.0;
    double rd_Core_fy = 0.0;
    double rd_CoreWall = 0.0;
    double rd_CoreArea = 0.0;
    double rd_CoreInertia = 0.0;
    double rd_CoreDepth = 0.0;
    double rd_CoreFlangeWidth = 0.0;
    bool b_CoreFilled = false;
    bool b_CoreInsert = false;
    double rd_WebThick = 0.0;
    double rd_FlangeThick = 0.0;

    // Steel shape constants of pipe, H and rolled sections (input units).
    double rd_SteelSecArea = 0.0;
    double rd_SteelSecHalfDepth = 0.0;
    double rd_SteelSecE = 0.0;
    double rd_SteelSecFy = 0.0;

    // Axial capacities in kips or kN.
    double rd_AxialCompCapacity = 0.0;
    double rd_AxialTensCapacity = 0.0;

    // Unit words of the section report (8 characters, written trimmed).
    FixedText<8> UnitLabel_SecLength;
    FixedText<8> UnitLabel_SecStress;
    FixedText<8> UnitLabel_SecForce;
    FixedText<8> UnitLabel_SecCurvature;
    FixedText<8> UnitLabel_SecArea;
    FixedText<8> UnitLabel_SecInertia;
    FixedText<8> UnitLabel_SecEI;

    void reset() { reset_in_place(*this); }
};

inline constinit SectionWorkArea SectionWork;

} // namespace tarvo

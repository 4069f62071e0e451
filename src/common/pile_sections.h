// The pile section records and the pile-property depth table.
// Written by the SECTIONS reader; read by the section analysis, run control, echo and results.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/section_tables.h"

namespace tarvo {

inline constexpr int32_t kMaxBars = 300;
inline constexpr int32_t kMaxConcreteCurvePoints = 100;
inline constexpr int32_t kMaxMEICurves = 100;
inline constexpr int32_t kMaxMEIPoints = 150;
inline constexpr std::size_t kSectionTextLength = 256;

/// One pile section (section type code 0 to 18, dimensions, materials, reinforcement,
/// elastic properties and input moment-curvature curves). Lengths of a US customary run are
/// in feet until the unit conversion, cross-section dimensions in inches; an SI run stores
/// metres (dimensions given in millimetres are divided by the readers).
struct PileSection {
    // Geometry and steel shell.
    double rd_Length = 0.0;
    double rd_SectionWidth = 0.0;
    double rd_SectionDepth = 0.0;
    double rd_Diameter = 0.0;
    double rd_CornerChamfer = 0.0;
    double rd_TopDepth = 0.0;
    double rd_BottomDepth = 0.0;
    double rd_SteelFy = 0.0;
    double rd_SteelModulus = 0.0;
    double rd_WallThickness = 0.0;
    double rd_CoreDiameter = 0.0;
    double rd_CoreWallThickness = 0.0;
    double rd_VoidDiameter = 0.0;
    double rd_CoreFy = 0.0;
    double rd_CoreModulus = 0.0;

    // Reinforcing bars, confinement and strands.
    double rd_RebarFy = 0.0;
    double rd_RebarModulus = 0.0;
    double rd_RebarDiameter = 0.0;
    double rd_RebarArea = 0.0;
    double rd_ConcreteCover = 0.0;
    double rd_ConfinementBarArea = 0.0;
    double rd_ConfinementBarDiameter = 0.0;
    double rd_ConfinementFy = 0.0;
    Array1<double, 3> StrainHardeningParam;
    double rd_ConfinementSpacing = 0.0;
    double rd_StrandFpu = 0.0;
    double rd_StrandDiameter = 0.0;
    double rd_StrandArea = 0.0;
    double rd_StrandCover = 0.0;
    Array1<double, kMaxBars> Sec_BarDiameter;
    Array1<double, kMaxBars> Sec_BarArea;
    Array1<double, kMaxBars> Sec_BarX;
    Array1<double, kMaxBars> Sec_BarY;
    double rd_CageOffset = 0.0;

    // Concrete and prestress.
    double rd_ConcreteFc = 0.0;
    double rd_ConcreteFt = 0.0;
    double rd_MaxAggregateSize = 0.0;
    Array1<double, kMaxConcreteCurvePoints> ConcreteCurveCol1;
    Array1<double, kMaxConcreteCurvePoints> ConcreteCurveCol2;
    double rd_InitialPrestressForce = 0.0;
    double rd_PrestressLossFraction = 0.0;

    // Elastic, elastic-plastic and rolled-shape properties.
    double rd_DepthTop = 0.0;
    double rd_DepthBottom = 0.0;
    double rd_FlangeThickness = 0.0;
    double rd_WebThickness = 0.0;
    double rd_ElasticModulus = 0.0;
    double rd_WidthTop = 0.0;
    double rd_WidthBottom = 0.0;
    double rd_AreaTop = 0.0;
    double rd_AreaBottom = 0.0;
    double rd_InertiaTop = 0.0;
    double rd_InertiaBottom = 0.0;
    double rd_CoreAISCInertia = 0.0;
    double rd_CoreAISCArea = 0.0;
    double rd_CoreAISCModulus = 0.0;
    double rd_PlasticModulus = 0.0;
    double rd_MomentCapacityTop = 0.0;
    double rd_MomentCapacityBottom = 0.0;
    double rd_ShearCapacity = 0.0;
    double rd_ShearCapacityBottom = 0.0;

    // Input moment-curvature curves of type 13: (point k, curve j), stored as read.
    Array2<double, kMaxMEIPoints, kMaxMEICurves> MEI_EI;
    Array2<double, kMaxMEIPoints, kMaxMEICurves> MEI_Moment;
    Array1<double, kMaxMEICurves> MEI_Thrust;
    Array2<double, kMaxMEIPoints, kMaxMEICurves> MEI_Curvature;

    // Capacities added by the section analysis.
    double rd_NomAxialCompCapacity = 0.0;
    double rd_NomAxialTensCapacity = 0.0;

    // Integers, flags and texts.
    int32_t i_SectionType = 0;
    int32_t i_ElasticShape = 0;
    int32_t i_CoreType = 0;
    int32_t Num_SectionBars = 0;
    int32_t i_RebarSize = 0;
    int32_t i_BarsPerBundle = 0;
    int32_t Num_BarsAlongWidth = 0;
    int32_t Num_BarsAlongDepth = 0;
    int32_t Num_BarBundles = 0;
    Array1<int32_t, kMaxBars> RebarSizeCode;
    int32_t i_AISCType = 0;
    int32_t i_AISCShapeNumber = 0;
    int32_t i_ConfinementType = 0;
    int32_t i_ConfinementBarSize = 0;
    int32_t Num_ConfinementBars = 0;
    int32_t Num_ConfinementLegsX = 0;
    int32_t Num_ConfinementLegsY = 0;
    int32_t Num_Strands = 0;
    int32_t i_StrandGrade = 0;
    int32_t i_StrandSize = 0;
    int32_t i_StrandLayout = 0;
    // Sized like the strand coordinates, so one limit of 300 strands holds for both layouts.
    Array1<int32_t, kMaxBars> StrandSizeCode;
    int32_t Num_ConcreteCurvePoints = 0;
    int32_t Num_MEI_Thrusts = 0;
    Array1<int32_t, kMaxMEICurves> Num_MEI_Points;
    bool b_AutopositionStrands = false;
    bool b_FillCoreWithConcrete = false;
    bool b_ConcreteCurveInput = false;
    bool b_MomentCapacityGiven = false;
    bool b_ShearCapacityGiven = false;
    bool b_MomentVsCurvature = false;
    bool b_NonlinearMEIInput = false;
    bool b_MomentVsEI = false;
    bool b_RebarSameAsAbove = false;
    bool b_Confined = false;
    bool b_StrainHardening = false;
    bool b_RectangularRebar = false;
    bool b_HasCore = false;
    bool b_CircularRebar = false;
    bool b_Tapered = false;
    bool b_DefaultTensileStrength = false;
    FixedText<kSectionTextLength> AISCSectionName;
    FixedText<kSectionTextLength> AISCSectionType;
};

struct PileSectionsArea {
    // Marked, so that a later call restores only the records written before (each is large).
    MarkedArray1<PileSection, kMaxSections> PileSections;
    int32_t Num_Sections = 0;
    int32_t i_CurrentSection = 0;
    double rd_PileLength = 0.0;
    int32_t Num_SectionDepths = 0;

    // Pile-property depth table: entry (1, s) the top of section s, (2, s) its bottom.
    Array2<double, 2, kMaxSections> SectionDepth;
    Array2<double, 2, kMaxSections> SectionWidth;
    Array2<double, 2, kMaxSections> SectionDim2;
    Array2<double, 2, kMaxSections> SectionInertia;
    Array2<double, 2, kMaxSections> SectionModulus;
    Array2<double, 2, kMaxSections> SectionArea;

    void reset() { reset_in_place(*this); }

    /// The state of a fresh process, at the cost of the records written since it was last
    /// restored rather than of the whole capacity.
    void restore_initial() {
        PileSections.clear_written();
        Num_Sections = 0;
        i_CurrentSection = 0;
        rd_PileLength = 0.0;
        Num_SectionDepths = 0;
        for (auto* table : {&SectionDepth, &SectionWidth, &SectionDim2, &SectionInertia,
                            &SectionModulus, &SectionArea})
            table->fill(0.0);
    }
};

inline constinit PileSectionsArea Sections;

} // namespace tarvo

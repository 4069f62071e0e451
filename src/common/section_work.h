// Work area of the section analysis: the section in hand (kind, materials, reinforcement,
// steel shapes), its list of axial thrust levels and the unit words of the section report.
// Rewritten by the section driver for every section; read by every routine of the section
// analysis. Values that a section type does not set keep those of the previous section.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/section_tables.h"

namespace tarvo {

inline constexpr int32_t kMaxSectionBars = 300;
inline constexpr int32_t kMaxPointRows = 300; // rows of a point list
inline constexpr int32_t kMaxSlices = 100;    // slices of the cross-section model

/// A point list: X then Y of up to 300 points (row i is point i); its count is kept apart.
/// A polygon is a point list of its corners in order, counter-clockwise.
struct PointList {
    Array1<double, kMaxPointRows> X;
    Array1<double, kMaxPointRows> Y;
};

/// One column per thrust level of the moment-curvature work tables: element (point k,
/// thrust r).
using CurvePointTable = Array2<double, kMaxMPhiPoints, kMaxThrusts>;
using SliceArray = Array1<double, kMaxSlices>;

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

    // Outlines: the section's own point lists (outer outline, core or void centres) and the
    // H or confined-core outline, then the lists turned into the loading direction.
    PointList Section_Outline;
    int32_t Num_OutlinePoints = 0;
    PointList Section_Outline_Copy;
    PointList Inner_Outline;
    PointList HSection_Outline;
    int32_t Num_HOutlinePoints = 0;
    PointList Turned_HOutline;
    PointList Turned_Bars;
    PointList Turned_Inner_Outline;
    // Clipping work storage of the area below a level.
    PointList Clipped_Points;
    Array1<bool, kMaxPointRows> Below_Level_Flag;

    // Station: loading angle (degrees; the section is always analysed at 0), rotation,
    // depth and width in the loading direction, extent of the turned outline, slice frame.
    double rd_LoadingAngle = 0.0;
    Array2<double, 2, 2> Rotation_Matrix;
    double rd_Depth = 0.0;
    double rd_Width = 0.0;
    double rd_Ymin = 0.0;
    double rd_Ymax = 0.0;
    double rd_SliceThickness = 0.0;
    Array1<double, kMaxSlices + 1> SliceY; // slice boundaries, descending

    // Area of every component in every slice (slice 1 at the top), slice centres, totals.
    SliceArray ConcreteSliceArea;
    SliceArray RebarSliceArea;
    SliceArray CasingSliceArea;
    SliceArray CoreSliceArea;
    SliceArray InnerConcreteSliceArea;
    SliceArray HPSliceArea;
    SliceArray CoverSliceArea;
    SliceArray ConfinedSliceArea;
    SliceArray SliceCentreDepth;
    int32_t HP_TopSlice = 0;
    int32_t HP_BottomSlice = 0;
    int32_t Core_TopSlice = 0;
    int32_t Core_BottomSlice = 0;
    double rd_ConcreteAreaTotal = 0.0;
    double rd_RebarAreaTotal = 0.0;
    Array1<double, kMaxPointRows> Segment_Work; // part of one circle in each slice

    // Material constants of the stress laws (ksi or kPa).
    double rd_Ec = 0.0;
    double rd_ft = 0.0; // rupture stress, negative
    double rd_eps0 = 0.0;
    double rd_eps_cr = 0.0; // cracking strain, negative
    double rd_SteelStressLimit = 0.0;
    double rd_ConcretePrestrain = 0.0;
    double rd_StrandPrestrain = 0.0; // negative: tension
    double rd_StrandSteelArea = 0.0;
    // Confined concrete and strain hardening of the bars of a confined section.
    double rd_fcc = 0.0;
    double rd_eps_cc = 0.0;
    double rd_r = 0.0;
    double rd_eps_cu = 0.0;
    double rd_fsu_ratio = 0.0;
    double rd_eps_sh = 0.0;
    double rd_eps_su = 0.0;
    bool b_StrainHardeningOn = false;
    double rd_TotalBarArea = 0.0;

    // Trial strain state (curvature and neutral-axis depth of the last slice strains), the
    // slice strains and the stress of every component in every slice (compression positive).
    double rd_Trial_Curvature = 0.0;
    double rd_Trial_NA_Depth = 0.0;
    SliceArray SliceStrain;
    SliceArray ConcreteStress;
    SliceArray CoverConcreteStress;
    SliceArray ConfinedConcreteStress;
    SliceArray InnerConcreteStress;
    SliceArray BarStress;
    SliceArray CoreSteelStress; // core or H-section steel
    SliceArray CasingStress;

    // Section-state flags, set and cleared by the stress laws; the curve latches keep what
    // every force evaluation of the current curve has seen (reset per thrust by its caller).
    bool b_ConcreteCracked = false;
    bool b_SteelStressLimit = false;
    bool b_SteelYielded = false;
    bool b_AllTension = false;
    bool b_CurveCracked = false;
    bool b_CurveYielded = false;

    // Component forces (kips or kN) and moments about mid-depth (kip-in or kN-m).
    double rd_ConcreteForce = 0.0;
    double rd_RebarForce = 0.0;
    double rd_CasingForce = 0.0;
    double rd_CoreForce = 0.0;
    double rd_HPileForce = 0.0;
    double rd_InnerConcreteForce = 0.0;
    double rd_AxialForce = 0.0;
    SliceArray RebarSliceForce;
    SliceArray CasingSliceForce;
    SliceArray SteelSliceForce; // core or H-pile steel
    double rd_ConcreteMoment = 0.0;
    double rd_RebarMoment = 0.0;
    double rd_CasingMoment = 0.0;
    double rd_CoreMoment = 0.0;
    double rd_HPileMoment = 0.0;
    double rd_InnerConcreteMoment = 0.0;

    // Moment-curvature work: the curve r and point k in hand, the start of the next
    // neutral-axis search, and the point tables (k, r).
    int32_t i_Thrust = 0;
    int32_t i_CurvePoint = 0;
    double rd_NA_Estimate = 0.0;
    CurvePointTable MC_Curvature;
    CurvePointTable MC_Moment;
    CurvePointTable MC_EI;
    CurvePointTable MC_NeutralAxis;
    CurvePointTable MC_CompStrain;
    CurvePointTable MC_TensStrain;

    // Unit words of the section report (8 characters, written trimmed).
    FixedText<8> UnitLabel_SecLength;
    FixedText<8> UnitLabel_SecStress;
    FixedText<8> UnitLabel_SecForce;
    FixedText<8> UnitLabel_SecCurvature;
    FixedText<8> UnitLabel_SecArea;
    FixedText<8> UnitLabel_SecInertia;
    FixedText<8> UnitLabel_SecEI;

    // Capacities, prestress, report layout and curve results of the moment-curvature analysis.
    double rd_CrackingLoad = 0.0;      // axial tension that cracks the concrete (negative)
    double rd_NetConcreteArea = 0.0;   // concrete area of the cracking load
    double rd_PrestressForce = 0.0;    // initial prestressing force (lb or kN)
    double rd_PrestressLoss = 0.0;     // fraction of loss of prestress
    std::string_view MnEstimate_Label; // the PCI moment equation used for the estimate
    // Columns of the moment-curvature table: codes left to right (0 for none), width, gap.
    Array1<int32_t, 14> MC_Column_Codes;
    int32_t MC_Column_Width = 0;
    int32_t MC_Column_Gap = 0;
    // Component stresses of each point (k, r), and the smallest bar strain (kind 3).
    CurvePointTable MC_ConcreteStress;
    CurvePointTable MC_BarStress;
    CurvePointTable MC_MinBarStrain;
    CurvePointTable MC_CasingStress;
    CurvePointTable MC_CoreStress;
    CurvePointTable MC_ConfinedStress;
    CurvePointTable MC_CoverStress;
    // Run-message marks of each point: cracking ('C'), yield ('Y' or 'Z'), tension control
    // ('T'); blank otherwise.
    Array2<char, kMaxMPhiPoints, kMaxThrusts> MC_CrackMark;
    Array2<char, kMaxMPhiPoints, kMaxThrusts> MC_YieldMark;
    Array2<char, kMaxMPhiPoints, kMaxThrusts> MC_TensionMark;
    // Per curve: its points, the nominal moment capacity and the compression-edge strain at
    // which it was taken.
    Array1<int32_t, kMaxThrusts> MC_NumPoints;
    Array1<double, kMaxThrusts> MC_MomentCapacity;
    Array1<double, kMaxThrusts> MC_CapacityStrain;
    bool b_StopCurve = false;

    void reset() { reset_in_place(*this); }

    /// The unit system and its words, which a run with no unit system named keeps from the
    /// run before, in their initial state. Everything else of the work area is set for each
    /// section before it is read.
    void restore_units() {
        i_SecUnits = 0;
        for (auto* word :
             {&UnitLabel_SecLength, &UnitLabel_SecStress, &UnitLabel_SecForce,
              &UnitLabel_SecCurvature, &UnitLabel_SecArea, &UnitLabel_SecInertia, &UnitLabel_SecEI})
            *word = FixedText<8>{};
    }
};

inline constinit SectionWorkArea SectionWork;

} // namespace tarvo

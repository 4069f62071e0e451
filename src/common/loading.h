// Load cases: the pile-head loading table and the loop counters, the distributed-load
// profiles, the LRFD input tables and the soil-movement profiles.
// Written by the input reader; driven by the load-case loop.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

namespace tarvo {

inline constexpr int32_t kMaxLoadCases = 100;
// Rows of the loading table: the input cases plus the work rows of the further analyses.
inline constexpr int32_t kMaxLoadRows = 204;
inline constexpr int32_t kMaxDistLoadPoints = 50;
inline constexpr int32_t kMaxLRFDLoads = 100;
inline constexpr int32_t kMaxLRFDDistPoints = 100;
inline constexpr int32_t kMaxLRFDCombinations = 100;
inline constexpr int32_t kNumLRFDLoadTypes = 13;
inline constexpr int32_t kMaxSoilMovementPoints = 100;

/// Table of the values 0..Last: profile 0 is the single profile of the "ONE" options,
/// profile k that of load case k.
template <typename T, std::size_t Last> struct Array0 {
    Array1<T, Last + 1> values;
    T& operator()(long i) { return values(i + 1); }
    const T& operator()(long i) const { return values(i + 1); }
};

/// Table (1..N1, 0..Last): point i of profile p.
template <typename T, std::size_t N1, std::size_t Last> struct Array2Col0 {
    Array2<T, N1, Last + 1> values;
    T& operator()(long i, long p) { return values(i, p + 1); }
    const T& operator()(long i, long p) const { return values(i, p + 1); }
};

/// One row of the pile-head loading table.
struct PileHeadLoadingRow {
    int32_t i_LoadType = 0; // 1 shear and moment ... 5 deflection and slope
    double rd_LoadCondition1 = 0.0;
    double rd_LoadCondition2 = 0.0;
    double rd_AxialThrustForce = 0.0;
    bool b_ComputeTopYvsLength = false;
};

struct LoadingArea {
    Array1<PileHeadLoadingRow, kMaxLoadRows> PileHeadLoading;
    int32_t Num_Loads = 0;
    int32_t Num_Load_Cases = 0;
    int32_t i_Load_Case = 0;
    int32_t i_Kmatrix_Case = 0;     // row of the stiffness-matrix case while those cases run
    int32_t i_DistLoad_Profile = 0; // distributed-load profile of the current case (0 or k)
    int32_t i_AxialThrust_Mode = 0; // first value of AXIAL THRUST LOADING (0, 1 or 2)

    // Distributed-load profiles of LOADING (profile 0 for "ONE", profile k for case k).
    // Depths in inches (US customary, scaled by the reader) or metres.
    Array0<int32_t, kMaxLoadCases> Num_DistLoadPoints;
    Array2Col0<double, kMaxDistLoadPoints, kMaxLoadCases> rd_DistLoadDepth;
    Array2Col0<double, kMaxDistLoadPoints, kMaxLoadCases> rd_DistLoad;

    // LRFD unfactored loads (LRFD LOADS), load j = 1..Num_LRFD_Loads.
    int32_t Num_LRFD_Loads = 0;
    Array1<int32_t, kMaxLRFDLoads> i_LRFD_Load_Type;
    Array1<double, kMaxLRFDLoads> LRFD_Load_Shear;
    Array1<double, kMaxLRFDLoads> LRFD_Load_Moment;
    Array1<double, kMaxLRFDLoads> LRFD_Load_Axial;
    Array1<int32_t, kMaxLRFDLoads> Num_LRFD_Dist_Points;
    Array2<double, kMaxLRFDDistPoints, kMaxLRFDLoads> LRFD_Dist_Depth;
    Array2<double, kMaxLRFDDistPoints, kMaxLRFDLoads> LRFD_Dist_Load;

    // LRFD combinations (LRFD FACTORS AND CASES), combination k = 1..Num_LRFD_Combinations.
    int32_t Num_LRFD_Combinations = 0;
    Array2<double, kNumLRFDLoadTypes, kMaxLRFDCombinations> LRFD_Load_Factor;
    Array1<double, kMaxLRFDCombinations> LRFD_RF_Moment;
    Array1<double, kMaxLRFDCombinations> LRFD_RF_Shear;
    Array1<FixedText<kTextLineLength>, kMaxLRFDCombinations> LRFD_Combination_Name;
    // Thrust list of the LRFD combinations (filled by the LRFD loading echo): the distinct
    // factored axial forces over the moment resistance factors, ascending, in kips (US
    // customary) or kN; and the position of each combination's own value in it.
    Array1<double, kMaxLRFDCombinations> LRFD_Thrust_List;
    int32_t Num_LRFD_Thrusts = 0;
    Array1<int32_t, kMaxLRFDCombinations> i_Thrust_of_Combination;
    // Sums of the unfactored pile-head loads of each load type, and how many loads each has.
    Array1<double, kNumLRFDLoadTypes> LRFD_Type_Total_Shear;
    Array1<double, kNumLRFDLoadTypes> LRFD_Type_Total_Moment;
    Array1<double, kNumLRFDLoadTypes> LRFD_Type_Total_Axial;
    Array1<int32_t, kNumLRFDLoadTypes> Num_LRFD_Loads_of_Type;
    // Factored pile-head shear, moment and axial thrust of each combination, transformed into
    // the pile axes when the pile is battered (lb and in-lb, or kN and kN-m).
    Array1<double, kMaxLRFDCombinations> LRFD_Factored_Shear;
    Array1<double, kMaxLRFDCombinations> LRFD_Factored_Moment;
    Array1<double, kMaxLRFDCombinations> LRFD_Factored_Axial;

    // Soil-movement profiles (profile 0 for "ONE", profile m for case m): depths in feet or
    // metres as read (inches after the unit conversion), movements in inches or metres.
    Array0<int32_t, kMaxLoadCases> Num_SoilMovement_Points;
    Array2Col0<double, kMaxSoilMovementPoints, kMaxLoadCases> XSoilMovement;
    Array2Col0<double, kMaxSoilMovementPoints, kMaxLoadCases> SoilMovement;

    void reset() { reset_in_place(*this); }
};

inline constinit LoadingArea Loading;

} // namespace tarvo

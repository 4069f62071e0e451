// Per-load-case results: summary values and the per-section and per-node tables.
// Written by the load-case report; read by the summaries and the further analyses.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/section_tables.h"

namespace tarvo {

// Pile-head values of the stiffness-matrix cases: 2 x 101 points, and two spare.
inline constexpr int32_t kMaxKmatrixCases = 204;
inline constexpr int32_t kNumNodalColumns = 11;
inline constexpr int32_t kNumSummaryColumns = 10;
inline constexpr int32_t kNumLRFDColumns = 15;

struct ResultsArea {
    // Load_Case_Results: per-case summary values.
    Array1<double, kMaxLoadCases> TopY_of_Case;
    Array1<double, kMaxLoadCases> Rotation_of_Case;
    Array1<bool, kMaxLoadCases> b_Case_Converged;
    Array1<double, kMaxLoadCases> TopV_of_Case;
    Array1<double, kMaxLoadCases> Max_Moment_of_Case;
    Array1<double, kMaxLoadCases> Max_Shear_of_Case;

    // Moment and shear of every node in every case, as computed. The per-case tables are
    // marked arrays: each call clears only the block the previous calls wrote.
    MarkedArray2<double, kMaxNodes, kMaxLoadCases> Moment_Node_Case;
    MarkedArray2<double, kMaxNodes, kMaxLoadCases> Shear_Node_Case;

    // Signed moment and shear of largest magnitude of each pile section in each case, and
    // the node where each was found (0: the section holds no node).
    MarkedArray2<double, kMaxSections, kMaxLoadCases> Max_Moment_Sect_Case;
    MarkedArray2<double, kMaxSections, kMaxLoadCases> Max_Shear_Sect_Case;
    MarkedArray2<int32_t, kMaxSections, kMaxLoadCases> i_Node_Max_Moment_Sect_Case;
    MarkedArray2<int32_t, kMaxSections, kMaxLoadCases> i_Node_Max_Shear_Sect_Case;

    // Pile-head deflection, slope, moment and shear of each stiffness-matrix case (the
    // load-case report seeds them with the values of the load cases).
    Array1<double, kMaxKmatrixCases> K_TopY_of_Case;
    Array1<double, kMaxKmatrixCases> K_TopS_of_Case;
    Array1<double, kMaxKmatrixCases> K_TopM_of_Case;
    Array1<double, kMaxKmatrixCases> K_TopV_of_Case;

    // Running extremes of the case reported last (signed values of largest magnitude).
    double rd_Max_Moment = 0.0;
    double rd_Depth_Max_Moment = 0.0;
    double rd_Max_Shear = 0.0;
    double rd_Depth_Max_Shear = 0.0;
    double rd_Soil_Reaction = 0.0;

    // Equilibrium check of the finished solution: the largest imbalances with their nodes,
    // and the values carried from one segment to the next.
    double rd_Max_Moment_Imbalance = 0.0;
    double rd_Max_Force_Imbalance = 0.0;
    int32_t i_Node_Max_Moment_Imbalance = 0;
    int32_t i_Node_Max_Force_Imbalance = 0;
    double rd_Moment_Prev1 = 0.0;
    double rd_Moment_Prev2 = 0.0;
    double rd_Shear_EI_Prev2 = 0.0;
    double rd_Slope_Prev2 = 0.0;

    // Column layout of the nodal table (kinds in print order, cell width, gap).
    Array1<int32_t, kNumNodalColumns> Nodal_Column_Kind;
    int32_t i_Nodal_Column_Width = 0;
    int32_t i_Nodal_Column_Gap = 0;

    // Column layout of the conventional pile-head summary, and its extremes.
    Array1<int32_t, kNumSummaryColumns> Summary_Column_Kind;
    int32_t i_Summary_Column_Width = 0;
    int32_t i_Summary_Column_Gap = 0;
    double rd_Max_Head_Deflection = 0.0;
    double rd_Max_Head_Rotation = 0.0;

    // LRFD_Section_Results: per pile section s and combination k, the developed moment and
    // shear, the factored capacities and the developed fractions; the node where a node
    // search took each fraction (0: no search); what each check could compute (a check kind,
    // see results/lrfd_report.cpp; 0 is nothing). Rebuilt by every LRFD table.
    Array2<double, kMaxSections, kMaxLRFDCombinations> LRFD_Mdev;
    Array2<double, kMaxSections, kMaxLRFDCombinations> LRFD_PhiMn;
    Array2<double, kMaxSections, kMaxLRFDCombinations> LRFD_Mfrac;
    Array2<double, kMaxSections, kMaxLRFDCombinations> LRFD_Vdev;
    Array2<double, kMaxSections, kMaxLRFDCombinations> LRFD_PhiVn;
    Array2<double, kMaxSections, kMaxLRFDCombinations> LRFD_Vfrac;
    Array2<int32_t, kMaxSections, kMaxLRFDCombinations> i_LRFD_Node_Mfrac;
    Array2<int32_t, kMaxSections, kMaxLRFDCombinations> i_LRFD_Node_Vfrac;
    Array2<int32_t, kMaxSections, kMaxLRFDCombinations> i_LRFD_Moment_Check;
    Array2<int32_t, kMaxSections, kMaxLRFDCombinations> i_LRFD_Shear_Check;
    // Combination and section of the greatest developed fractions (0: no fraction computed).
    int32_t i_LRFD_Case_Max_Mfrac = 0;
    int32_t i_LRFD_Sect_Max_Mfrac = 0;
    int32_t i_LRFD_Case_Max_Vfrac = 0;
    int32_t i_LRFD_Sect_Max_Vfrac = 0;
    int32_t Num_LRFD_Failed = 0; // combinations with a FAIL in the table printed last

    // Column layout of the LRFD performance table (kinds in print order, cell width, gap).
    Array1<int32_t, kNumLRFDColumns> LRFD_Column_Kind;
    int32_t LRFD_Column_Width = 0;
    int32_t LRFD_Column_Gap = 0;

    void reset() { reset_in_place(*this); }
};

inline constinit ResultsArea Results;

} // namespace tarvo

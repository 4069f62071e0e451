// Results of the further analyses: the pile-head stiffness-matrix terms with a converged flag per
// stiffness case, the push-over steps (Pushover_Results), the points of the pile-head
// deflection against pile length study, and the buckling trials with their hyperbolic fit.
// Written by the further analyses of run control and the stiffness report; read by their
// reports. Every field starts at zero; nothing here is written to Load_Case_Results.
#pragma once

#include <cstdint>

#include "common/analysis_control.h"
#include "common/fixed_array.h"
#include "common/loading.h"
#include "common/results_tables.h"

namespace tarvo {

inline constexpr int32_t kMaxPushoverSteps = 204; // 2 x 101 steps of both head conditions
inline constexpr int32_t kMaxStudyPoints = 20;    // trial lengths of one study
inline constexpr double kStudyLengthStep = 0.05;  // of the full length, from one trial to the next

/// The pile length of trial c (1 to kMaxStudyPoints) of a deflection-against-length study: the
/// full length, and then 5 % of it shorter each trial.
inline double Study_Trial_Length(int32_t c, double full_length) {
    return (1.0 - (c - 1) * kStudyLengthStep) * full_length;
}

/// A trial pile that reaches less than 5 % of the full length below the ground: it and every
/// shorter trial are skipped.
inline bool Study_Trial_Too_Short(double length, double full_length, double ground_depth) {
    return ground_depth + full_length * kStudyLengthStep > length;
}
inline constexpr int32_t kMaxBucklingTrials = kMaxAnalysisSteps;

/// The stiffness terms of the stiffness cases and whether each case converged in this run.
struct StiffnessMatrixResultsArea {
    Array1<double, kMaxKmatrixCases> K22_of_Case; // |V/y| of the deflection cases 1..N
    Array1<double, kMaxKmatrixCases> K32_of_Case; // |M/y|
    Array1<double, kMaxKmatrixCases> K23_of_Case; // |V/rotation| of the rotation cases N+1..2N
    Array1<double, kMaxKmatrixCases> K33_of_Case; // |M/rotation|
    Array1<bool, kMaxKmatrixCases> b_K_Case_Converged;

    void reset() { reset_in_place(*this); }
};

/// Pushover_Results: one entry per push-over step, pinned-head steps first.
struct PushoverResultsArea {
    Array1<double, kMaxPushoverSteps> PO_TopY;   // pile-head deflection
    Array1<double, kMaxPushoverSteps> PO_Shear;  // pile-head shear
    Array1<double, kMaxPushoverSteps> PO_Mmax;   // largest moment magnitude over the nodes
    Array1<double, kMaxPushoverSteps> PO_X_Mmax; // depth of that node
    Array1<double, kMaxPushoverSteps> PO_MaxV;   // largest shear magnitude over the nodes
    Array1<double, kMaxPushoverSteps> PO_X_MaxV; // depth of that node
    int32_t Num_PO_Free_Head = 0;                // converged steps with head type 4
    int32_t Num_PO_Fixed_Head = 0;               // converged steps with head type 5

    void reset() { reset_in_place(*this); }
};

/// The points of the pile-head deflection against pile length study of the case studied last,
/// and the point count of each case (reset when that case's study starts).
struct LengthStudyResultsArea {
    Array1<int32_t, kMaxLoadCases> Num_Study_Points;
    Array1<double, kMaxStudyPoints> Study_Pile_Length; // tip depth of the trial
    Array1<double, kMaxStudyPoints> Study_TopY;
    Array1<double, kMaxStudyPoints> Study_Max_Moment; // signed value of largest magnitude
    Array1<double, kMaxStudyPoints> Study_Max_Shear;

    void reset() { reset_in_place(*this); }
};

/// The recorded buckling trials (thrust, pile-head deflection, signed maxima) and the fit.
struct BucklingResultsArea {
    int32_t Num_Buckling_Points = 0;     // recorded trials, all listed in the trial table
    int32_t Num_Buckling_Fit_Points = 0; // recorded trials before the first sign change
    Array1<double, kMaxBucklingTrials> Buckling_Thrust;
    Array1<double, kMaxBucklingTrials> Buckling_TopY;
    Array1<double, kMaxBucklingTrials> Buckling_Max_Moment;
    Array1<double, kMaxBucklingTrials> Buckling_Max_Shear;
    double rd_Fit_Slope_a = 0.0;
    double rd_Fit_Intercept_b = 0.0;
    double rd_Fit_Capacity = 0.0; // 1/a, or 0 when the fit bounds nothing
    double rd_Fit_R_Squared = 0.0;
    double rd_Buckling_Capacity = 0.0; // the reported capacity
    bool b_Limited_By_Structure = false;
    bool b_Limited_By_Peak_Thrust = false;

    void reset() { reset_in_place(*this); }
};

inline constinit StiffnessMatrixResultsArea StiffnessMatrixResults;
inline constinit PushoverResultsArea Pushover_Results;
inline constinit LengthStudyResultsArea LengthStudyResults;
inline constinit BucklingResultsArea BucklingResults;

/// The control data and the results of every further analysis in their initial state.
inline void Reset_Further_Analysis_Areas() {
    FoundationStiffnessControl.reset();
    PushoverControl.reset();
    BucklingControl.reset();
    StiffnessMatrixResults.reset();
    Pushover_Results.reset();
    LengthStudyResults.reset();
    BucklingResults.reset();
}

} // namespace tarvo

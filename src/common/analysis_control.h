// Control data of the further analyses: pile-head stiffness matrix (FOUNDATION STIFFNESS),
// push-over (PILE PUSHOVER ANALYSIS DATA) and buckling (PILE BUCKLING ANALYSIS DATA).
// Written by the input reader; read by the further analyses, their reports and the echo.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxAnalysisSteps = 101;       // points the further analyses hold
inline constexpr int32_t kMaxPushoverDeflections = 204; // listed push-over deflections

struct FoundationStiffnessControlArea {
    int32_t i_Kmatrix_Method = 0; // 0 loads of case 1, 1 displacements of case 1, 2 input
    int32_t Num_Kmatrix_Points = 0;
    int32_t i_Kmatrix_Distribution = 0; // 0 logarithmic, 1 arithmetic
    double rd_Kmatrix_Max_Deflection = 0.0;
    double rd_Kmatrix_Max_Rotation = 0.0;
    // Row 1 of the load cases, kept by run control around the stiffness cases.
    double rd_Kmatrix_Case1_Condition1 = 0.0;
    double rd_Kmatrix_Case1_Condition2 = 0.0;
    double rd_Kmatrix_Case1_AxialThrust = 0.0;

    void reset() { reset_in_place(*this); }
};

struct PushoverControlArea {
    int32_t i_Pushover_HeadCondition = 0; // 0 free, 1 fixed, 2 both
    int32_t i_Pushover_Distribution = 0;  // 0 logarithmic, 1 arithmetic, 2 listed
    int32_t Num_Pushover_Points = 0;
    double rd_Pushover_Max_Deflection = 0.0;
    double rd_Pushover_Min_Deflection = 0.0;
    Array1<double, kMaxPushoverDeflections> rd_Pushover_Deflection;
    double rd_Pushover_AxialThrust = 0.0;

    void reset() { reset_in_place(*this); }
};

struct BucklingControlArea {
    int32_t i_Buckling_HeadCondition = 0; // 0 shear and moment, 1 shear and slope, 2 rot. stiffness
    int32_t Num_Buckling_Loads = 0;
    double rd_Buckling_Shear = 0.0;
    double rd_Buckling_Moment = 0.0;
    double rd_Buckling_Slope = 0.0;
    double rd_Buckling_RotStiffness = 0.0;
    double rd_Buckling_MaxCompression = 0.0;

    void reset() { reset_in_place(*this); }
};

inline constinit FoundationStiffnessControlArea FoundationStiffnessControl;
inline constinit PushoverControlArea PushoverControl;
inline constinit BucklingControlArea BucklingControl;

} // namespace tarvo

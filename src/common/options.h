// Options of the run (the OPTIONS block and the control data blocks).
// Written by the input reader; the entry resets a few defaults at the start of every call.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

namespace tarvo {

struct OptionsArea {
    int32_t IUNITS = 0;          // 1 US customary, 2 SI, 3 generic; 0 when not named
    int32_t i_Analysis_Type = 0; // 2 bending stiffness only, 3 full analysis; 0 not named
    bool b_UseLRFD = false;
    bool b_ComputeKmatrix = false;
    bool b_ComputePushover = false;
    bool b_ComputePileBuckling = false;
    bool b_PrintNarrowReport = false;
    bool b_PrintSummaryOnly = false;
    bool b_PrintSummaryOnly_NO = true;
    bool b_Loading_CYCLIC = false;
    bool b_Computing_Kmatrix = false;
    bool b_UseLayeringCorrection = false;
    double rd_ConvergenceTolerance = 0.0;
    double rd_MaxDeflectionLimit = 0.0;
    int32_t i_IterationsLimit = 0;
    int32_t Num_Pile_Increments = 0;
    bool b_UseinSoilsofSameType = false;
    // Direction rule of the sloping-ground criteria; the reader sets it true before every read.
    bool b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    double rd_Number_of_Cycles = 0.0;
    bool b_UsePYModifiers = false;
    bool b_UseTipShear = false;
    bool b_UseDistributedLoading_ONE = false;
    bool b_UseDistributedLoading_ALL = false;
    bool b_UseSoilMovement_ONE = false;
    bool b_UseSoilMovement_ALL = false;
    int32_t i_PrintPYCurves = 0; // 1 list p-y curves at the requested depths
    bool b_PrintPYCurves = false;
    int32_t i_Print_Increment = 0; // node spacing of the printed nodal tables
    bool b_ComputeShearCapacity = false;
    bool b_ComputeInteraction = false;
    int32_t i_Interaction_Code = 0; // 1 "AASHTO", 2 "ACI318", 3 "Eurocode2"
    // The five title lines of the TITLE block, 256 characters each.
    Array1<FixedText<kTextLineLength>, 5> Title_Line;

    // True once the stored input is in internal units (inches and pounds, or SI as read).
    bool b_Units_Converted = false;

    void reset() { reset_in_place(*this); }
};

inline constinit OptionsArea Options;

} // namespace tarvo

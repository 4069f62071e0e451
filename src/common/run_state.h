// Run-level state of one call of the entry: decimal mode, version, the four file names, the
// input tag, the clocks, the converged-case count, the error code and the warning register.
// Written by the entry and the error register; read by every phase.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxWarningCodes = 10000;
inline constexpr std::size_t kFileNameLength = 256;

struct RunStateArea {
    std::string Decimal_Mode = "POINT";  // "COMMA" or "POINT" (5 characters)
    std::string Version_Text = "1.0.0      "; // 11 characters, printed after "Version "
    std::string Input_Data_File_Name = std::string(kFileNameLength, ' ');
    std::string Output_Report_File_Name = std::string(kFileNameLength, ' ');
    std::string Plot_Output_File_Name = std::string(kFileNameLength, ' ');
    std::string Run_Message_File_Name = std::string(kFileNameLength, ' ');
    std::string Input_File_Tag = std::string(8, ' ');
    double rd_Start_Time = 0.0;
    double rd_MPhi_End_Time = 0.0;
    int32_t Num_Converged_Cases = 0;

    // Error code: 0 none, 100 + N input data error N, 200 + N runtime error N, 999 and 99
    // failures of the soil and rock property lookups.
    int32_t i_Error_Code = 0;

    // Warning register: entry k counts warnings of code -k, never above 10000.
    Array1<int32_t, kMaxWarningCodes> i_Warning_Count;
    int32_t Num_Warnings = 0;

    void reset() { reset_in_place(*this); }
};

inline RunStateArea Run;

/// The decimal symbol of the output report file and the runtime message file.
inline char decimal_symbol() { return Run.Decimal_Mode == "COMMA" ? ',' : '.'; }

} // namespace tarvo

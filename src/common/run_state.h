// Run-level state of one call of the entry: decimal mode, version, the four file names, the
// input tag, the clocks, the converged-case count, the error code and the warning register.
// Written by the entry and the error register; read by every phase.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

namespace tarvo {

inline constexpr int32_t kMaxWarningCodes = 10000;
inline constexpr std::size_t kFileNameLength = 256;

struct RunStateArea {
    FixedText<5> Decimal_Mode = "POINT";             // "COMMA" or "POINT"
    FixedText<11> Version_Text = "1.0.0      ";      // printed after "Version "
    FixedText<kFileNameLength> Input_Data_File_Name; // blank until the names file is read
    FixedText<kFileNameLength> Output_Report_File_Name;
    FixedText<kFileNameLength> Plot_Output_File_Name;
    FixedText<kFileNameLength> Run_Message_File_Name;
    FixedText<8> Input_File_Tag;
    double rd_Start_Time = 0.0;
    double rd_MPhi_End_Time = 0.0;
    int32_t Num_Converged_Cases = 0;

    // Error code: 0 none, 100 + N input data error N, 200 + N runtime error N, 999 and 99
    // failures of the soil and rock property lookups.
    int32_t i_Error_Code = 0;

    // Warning register: entry k counts warnings of code -k, never above 10000. Marked, so that
    // clearing it and looking for counted codes covers only the codes recorded so far.
    MarkedArray1<int32_t, kMaxWarningCodes> i_Warning_Count;
    // The counts restart with every load case, and the summary prints those of the last one; a
    // code that no later case recorded again would vanish with the restart, from the summary
    // and the status alike. Each restart therefore adds what it clears to this record (entry k
    // for code -k, never above 10000), which the summary lists for such a code.
    MarkedArray1<int32_t, kMaxWarningCodes> i_Warning_Count_Cleared;
    int32_t Num_Warnings = 0;

    void reset() { reset_in_place(*this); }
};

inline constinit RunStateArea Run;

/// The decimal symbol of the output report file and the runtime message file.
inline char decimal_symbol() {
    return Run.Decimal_Mode == "COMMA" ? ',' : '.';
}

} // namespace tarvo

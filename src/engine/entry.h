// The run of one call: checks, resets, names file, run files, input, phases, end of run.
#pragma once

#include <cstdint>

namespace tarvo {

inline constexpr int32_t kInterfaceNumber = 10003;

/// One complete analysis run (the body of TGO).
int32_t Run_Analysis(int32_t interface_number, int32_t decimal_option);

} // namespace tarvo

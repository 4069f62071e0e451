// Reports of the runtime errors that fail a single load case: excessive deflection (9), a
// result that is not a number (28) and no convergence within the iterations limit (10), with
// its analysis of convergence performance and recommendations.
#pragma once

#include <cstdint>

namespace tarvo {

/// Runtime Error 9 for case `load_case`: report and runtime message file; code 209.
void Report_Excessive_Deflection(int32_t load_case);

/// Runtime Error 28 for case `load_case` after iteration `iteration`: code 228.
void Report_Not_A_Number_Result(int32_t load_case, int32_t iteration);

/// Runtime Error 10 for case `load_case`, with the convergence recommendations; code 210.
/// `dYmax_min` is the smallest change of deflection over the case's iterations.
void Report_No_Convergence(int32_t load_case, double dYmax_min);

} // namespace tarvo

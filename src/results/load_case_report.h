// The report of one load case: head conditions, nodal table, output summary and the plot
// records of the case; fills Load_Case_Results and the per-case tables (Results).
#pragma once

#include <cstdint>

namespace tarvo {

/// Report load case `i_Load_Case` after its iterations ended: a converged case gets its
/// nodal results computed, stored, printed and plotted; a failed case gets only the plot
/// records that mark it unsolved. Records no error.
void Report_Load_Case_Results(int32_t i_Load_Case, int32_t Num_Iterations, bool b_Converged);

} // namespace tarvo

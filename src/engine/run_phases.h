// The phases of a run after the input has been read: unit labels, echo, unit conversion, node
// placement, section analysis, layering correction, p-y curves at requested depths, the
// load-case loop and the analyses after it.
#pragma once

namespace tarvo {

/// Runs the phases; returns with the error code, Num_Converged_Cases and rd_MPhi_End_Time as
/// the end of the run needs them.
void Run_Phases();

/// Clears the per-case result tables, as every call does before it reads the names file.
void Clear_Result_Tables();

} // namespace tarvo

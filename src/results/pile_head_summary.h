// The summary of pile-head responses of all converged load cases, its plot records and the
// largest pile-head deflection and rotation of the run.
#pragma once

namespace tarvo {

/// Write the summary table (conventional or LRFD layout), plot Line 13 per converged case and
/// the two maximum lines. Reads Results (Load_Case_Results), Loading, Options; sets
/// Nodes.i_Type_BC of each converged case and the two head maxima of Results.
void Report_Pile_Head_Summary();

} // namespace tarvo

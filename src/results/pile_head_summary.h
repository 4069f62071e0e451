// The summary of pile-head responses of all converged load cases, its plot records, the
// largest pile-head deflection and rotation of the run and, in an LRFD run, the capacity
// checks of the combinations.
#pragma once

namespace tarvo {

/// Write the summary table (conventional or LRFD layout), plot Line 13 per converged case and
/// the two maximum lines; an LRFD run then gets its performance table(s) and greatest-demand
/// block. Reads Results (Load_Case_Results), Loading, Options; sets Nodes.i_Type_BC of each
/// converged case, the two head maxima and the LRFD column layout of Results.
void Report_Pile_Head_Summary();

} // namespace tarvo

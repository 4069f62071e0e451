// The report of the pile buckling analysis: the maximum compression and the head condition, the
// table of recorded trials, the largest moment against the capacity of a moment-curvature
// section 1, the hyperbolic fit and the capacity with the note that says what limits it, and
// plot Line 17a with its Line 18 records.
#pragma once

namespace tarvo {

/// The heading, the maximum compression and the head condition with the values of row 1 of
/// the loading table.
void Report_Buckling_Heading();

/// Everything after the heading, for one or more recorded trials. Reads BucklingResults,
/// BucklingControl, section 1 and its nominal moment capacity, the options and unit labels.
void Report_Buckling_Results();

/// Row of the recorded trial whose moment is largest in the direction of the first trial's
/// moment (the first row on a tie); 0 without trials.
int Largest_Moment_Trial();

} // namespace tarvo

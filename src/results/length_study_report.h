// The report of a pile-head deflection against pile length study: the case's head condition,
// the table of trial lengths with head deflection, maximum moment and maximum shear, and plot
// Line 11a with its Line 12 records (or Line 11b without points).
#pragma once

#include <cstdint>

namespace tarvo {

/// Reads row i_Load_Case of the loading table, LengthStudyResults, the options and the unit
/// labels.
void Report_Ytop_Vs_Pile_Length(int32_t i_Load_Case);

} // namespace tarvo

// The push-over results report: the methods and control values, one table line and one plot
// Line 17 per step, and plot Line 16 with the step counts.
#pragma once

namespace tarvo {

/// Reads PushoverControl, Pushover_Results, the step rows of the loading table, the options and
/// the unit labels. Does nothing unless the push-over was asked for.
void Report_Pushover_Results();

} // namespace tarvo

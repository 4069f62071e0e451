// Plot records of one moment-curvature curve of a section: its Line 4 record (point count,
// thrust, capacity) and one Line 5 record per point, read from the section tables.
#pragma once

#include <cstdint>

#include "output/plot_catalogue.h"

namespace tarvo {

/// Line 4 record of curve (section, thrust index) of the family's labels, followed by the
/// Line 5 record of each of its points.
void Write_Curve_Plot_Records(MPhi_Plot_Family family, int32_t section, int32_t thrust_index,
                              double thrust, double capacity);

} // namespace tarvo

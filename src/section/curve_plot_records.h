// Plot records of one moment-curvature curve of a section: its Line 4 record (point count,
// thrust, capacity) and one Line 5 record per point, read from the section tables.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

/// Line 4 record of curve (section, thrust index) followed by its Line 5 records. The Line 5
/// label is `line5_prefix` followed by the section, ", AxLd#=", the thrust index,
/// `point_word` (", CurvPnt#=" or ", Pnt#=") and the point number.
void Write_Curve_Plot_Records(int32_t section, int32_t thrust_index, double thrust, double capacity,
                              std::string_view line4_label, std::string_view line5_prefix,
                              std::string_view point_word);

} // namespace tarvo

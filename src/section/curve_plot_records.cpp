// Plot records of one moment-curvature curve of a section (Line 4 and Line 5 records of the
// elastic, elastic-plastic and input-curve sections). Reads the section tables; writes the
// plot output file through the plot catalogue.
#include "section/curve_plot_records.h"

#include "common/section_tables.h"

namespace tarvo {

void Write_Curve_Plot_Records(MPhi_Plot_Family family, int32_t section, int32_t thrust_index,
                              double thrust, double capacity) {
    const int32_t points = SectionTables.Num_MPhiPoints(section, thrust_index);
    Plot_Line_4(family, points, thrust, capacity, section, thrust_index);
    for (int32_t k = 1; k <= points; ++k)
        Plot_Line_5(family, SectionTables.MPhi_Moment(section, thrust_index, k),
                    SectionTables.MPhi_EI(section, thrust_index, k),
                    SectionTables.MPhi_Curvature(section, thrust_index, k), section, thrust_index,
                    k);
}

} // namespace tarvo

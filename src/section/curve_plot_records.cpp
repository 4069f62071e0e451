// Plot records of one moment-curvature curve of a section (Line 4 and Line 5 records of the
// elastic, elastic-plastic and input-curve sections). Reads the section tables; writes the
// plot output file.
#include "section/curve_plot_records.h"

#include <string>

#include "common/section_tables.h"
#include "output/number_fields.h"
#include "output/plot.h"

namespace tarvo {

void Write_Curve_Plot_Records(int32_t section, int32_t thrust_index, double thrust, double capacity,
                              std::string_view line4_label, std::string_view line5_prefix,
                              std::string_view point_word) {
    const int32_t points = SectionTables.Num_MPhiPoints(section, thrust_index);
    Plot_Record().integer(points).text("          ").real(thrust).real(capacity).label(line4_label);

    std::string head(line5_prefix);
    head += Format_Integer_Minimal(section);
    head += ", AxLd#=";
    head += Format_Integer_Minimal(thrust_index);
    head += point_word;
    for (int32_t k = 1; k <= points; ++k) {
        Plot_Record()
            .real(SectionTables.MPhi_Moment(section, thrust_index, k))
            .real(SectionTables.MPhi_EI(section, thrust_index, k))
            .real(SectionTables.MPhi_Curvature(section, thrust_index, k))
            .label(head + Format_Integer_Minimal(k));
    }
}

} // namespace tarvo

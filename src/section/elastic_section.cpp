// Elastic sections (type 11): the section's moment-curvature tables hold, for every thrust
// level, a straight line of the constant stiffness E * I_top, so that the plot output file
// and the stiffness update find the same layout as for non-linear sections.
// Reads the section record and SectionWork's thrust list; writes the section tables, plot
// records Line 3e, 4e and 5e and one report line; Input Data Error 93 (written before anything
// else) when the line's stiffness or moments pass the largest number.
#include <cmath>

#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/curve_plot_records.h"
#include "section/overflow_checks.h"
#include "section/section_driver.h"

namespace tarvo {

void Compute_Elastic_Section_MEI(int32_t& i_Section) {
    const PileSection& sec = Sections.PileSections(i_Section);
    const int32_t n = SectionWork.Num_Section_Thrusts;
    const double scale = fn_Section_US_Run() ? 1000.0 : 1.0; // kip units in US runs
    const double ei_top = sec.rd_ElasticModulus * sec.rd_InertiaTop;

    for (int32_t r = 1; r <= n; ++r) {
        for (int32_t k = 1; k <= kMaxMPhiPoints; ++k) {
            // The curvatures only fix a straight line: the stiffness is the same everywhere.
            const double phi = 10.0 * k;
            double moment = phi * ei_top;
            if (std::fabs(moment) < 9.9999e-99) moment = 0.0;
            SectionTables.MPhi_Curvature(i_Section, r, k) = phi;
            SectionTables.MPhi_EI(i_Section, r, k) = ei_top / scale;
            SectionTables.MPhi_Moment(i_Section, r, k) = moment / scale;
        }
        SectionTables.Num_MPhiPoints(i_Section, r) = kMaxMPhiPoints;
        SectionTables.NomMomentCapacity(i_Section, r) = 0.0; // an elastic pile has none
    }
    // The largest moment of the line is its last point's.
    if (n >= 1 &&
        !fn_Section_Values_Finite({{"the bending stiffness E*I", ei_top / scale},
                                   {"the bending moment of the moment-curvature line",
                                    SectionTables.MPhi_Moment(i_Section, 1, kMaxMPhiPoints)}}))
        return;

    Plot_Line_3(MPhi_Plot_Family::Elastic, n);
    for (int32_t r = 1; r <= n; ++r)
        Write_Curve_Plot_Records(MPhi_Plot_Family::Elastic, i_Section, r,
                                 SectionWork.Section_Thrust(r), 0.0);

    Write_Lines(
        ReportFile,
        {"Moment-curvature properties were derived from elastic section properties", "", ""});
}

} // namespace tarvo

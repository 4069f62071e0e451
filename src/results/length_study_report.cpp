// The report of a length study (see length_study_report.h). Lengths are printed in feet in a
// US customary run and plotted in the run's internal length unit.
#include "results/length_study_report.h"

#include <algorithm>
#include <string>

#include "common/further_results.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "results/head_values.h"

namespace tarvo {

namespace {

// The meaning of the two condition values depends on the load type: the first is a shear for types
// 1 to 3 and a deflection for types 4 and 5. The type therefore has to select both the label and
// the number format.
void Write_Case_Head_Condition(const PileHeadLoadingRow& row) {
    const double c1 = row.rd_LoadCondition1, c2 = row.rd_LoadCondition2;
    auto title = [](const char* text) { Write_Lines(ReportFile, {text, ""}); };
    switch (row.i_LoadType) {
    case 1:
        title("Boundary Condition Type 1, Shear and Moment");
        Write_Head_Value("Shear      = ", c1, HeadValue::Force);
        Write_Head_Value("Moment     = ", c2, HeadValue::Moment);
        break;
    case 2:
        title("Boundary Condition Type 2, Shear and Slope");
        Write_Head_Value("Shear      = ", c1, HeadValue::Force);
        Write_Head_Value("Slope      = ", c2, HeadValue::Slope);
        break;
    case 3:
        title("Boundary Condition Type 3, Shear and Rotational Restraint");
        Write_Head_Value("Shear      = ", c1, HeadValue::Force);
        Write_Head_Value("Rot. Rest. = ", c2, HeadValue::RotationalRestraint);
        break;
    case 4:
        title("Boundary Condition Type 4, Deflection and Moment");
        Write_Head_Value("Deflection = ", c1, HeadValue::Deflection);
        Write_Head_Value("Moment     = ", c2, HeadValue::Moment);
        break;
    case 5:
        title("Boundary Condition Type 5, Deflection and Slope");
        Write_Head_Value("Deflection = ", c1, HeadValue::Deflection);
        Write_Head_Value("Slope      = ", c2, HeadValue::Slope);
        break;
    // An unlisted type prints no title and no condition values, but the axial load below is still
    // written.
    default:
        break;
    }
    Write_Head_Value("Axial Load = ", row.rd_AxialThrustForce, HeadValue::Force);
}

} // namespace

// The number of points is kept for each load case, but the rows of lengths and results have no
// case index. The report must therefore run while those rows still belong to case i_Load_Case.
void Report_Ytop_Vs_Pile_Length(int32_t i_Load_Case) {
    const int32_t k = i_Load_Case;
    if (k < 1 || k > kMaxLoadCases) return;
    const auto& s = LengthStudyResults;
    const int32_t points = std::clamp(s.Num_Study_Points(k), 0, kMaxStudyPoints);
    const bool us = Options.IUNITS == IUNITS_USCS;
    const std::string dashes(80, '-');

    Write_Lines(ReportFile,
                {"", "", dashes,
                 std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " +
                     Format_Integer_Minimal(k),
                 dashes, ""});
    // Written before the test for points, so that a case without any successful length is still
    // identified by its loads.
    Write_Case_Head_Condition(Loading.PileHeadLoading(k));

    if (points == 0) {
        Write_Lines(ReportFile, {"", "",
                                 "No computations for top deflection vs. pile length were "
                                 "successful for this load case.",
                                 "", "Results of last two iterations:", ""});
        Plot_Line_11b(k);
        return;
    }
    Write_Lines(ReportFile, {"", "", "    Pile       Pile Head       Maximum       Maximum",
                             "   Length      Deflection      Moment         Shear ",
                             us ? "    feet         inches        ln-lbs          lbs "
                                : "   meters        meters         kN-m           kN  ",
                             "------------  ------------  ------------  ------------"});
    for (int32_t p = 1; p <= points; ++p) {
        // Internal US lengths are in inches, so 600 prints as 50 feet. The widths 11, 14, 14 and
        // 14 end the values at columns 11, 25, 39 and 53, one column inside the right edge of each
        // dashed group.
        Write_Real_Field(us ? s.Study_Pile_Length(p) / 12.0 : s.Study_Pile_Length(p), 11);
        Write_Real_Field(s.Study_TopY(p), 14);
        Write_Real_Field(s.Study_Max_Moment(p), 14);
        Write_Real_Field(s.Study_Max_Shear(p), 14);
        End_Report_Line();
    }
    Plot_Line_11a(k, points);
    // The plot records take the length undivided: the 600 inches that the table shows as 50 feet
    // stay 600 here.
    for (int32_t p = 1; p <= points; ++p)
        Plot_Line_12(s.Study_Pile_Length(p), s.Study_TopY(p), s.Study_Max_Moment(p),
                     s.Study_Max_Shear(p));
}

} // namespace tarvo

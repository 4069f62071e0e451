// The report of the pile buckling analysis (see buckling_report.h).
#include "results/buckling_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "results/head_values.h"

namespace tarvo {

namespace {

// Section types below this are analysed by moment-curvature.
constexpr int32_t kFirstTypeWithoutMPhi = 11;

void Labelled(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    if (unit.empty())
        End_Report_Line();
    else
        Write_Trimmed_Text(unit);
}

void Write_Trial_Table() {
    const auto& B = BucklingResults;
    const bool us = Options.IUNITS == IUNITS_USCS;
    Write_Lines(ReportFile,
                {"", "", "   Trial          Axial        Pile Head        Maximum        Maximum  ",
                 "   Thrust         Thrust       Deflection       Moment          Shear   ",
                 us ? "   Number           lbs          inches         in-lbs           lbs    "
                    : "   Number           kN           meters          kN-m            kN     ",
                 "------------   ------------   ------------   ------------   ------------"});
    // The count is clamped because it indexes fixed arrays: a negative count leaves the heading
    // without rows, and one above kMaxBucklingTrials stops at the last row.
    const int32_t m = std::clamp(B.Num_Buckling_Points, 0, kMaxBucklingTrials);
    for (int32_t j = 1; j <= m; ++j) {
        int32_t width = 8;
        Write_Integer_Field(j, width);
        // The trial number takes 8 columns and these 7 blanks complete the 15 of the first group
        // (12 dashes and 3 blanks), so the thrust starts under the second group.
        Write_Blanks(7);
        Write_Real_Field(B.Buckling_Thrust(j), 12);
        for (double value :
             {B.Buckling_TopY(j), B.Buckling_Max_Moment(j), B.Buckling_Max_Shear(j)}) {
            Write_Blanks(3);
            Write_Real_Field(value, 12);
        }
        End_Report_Line();
    }
}

// The largest moment against the capacity of section 1 at the first thrust, for a section
// analysed by moment-curvature (a capacity of 0, before any analysis, gives no line).
void Write_Moment_Against_Capacity() {
    if (Sections.Num_Sections < 1) return;
    if (Sections.PileSections(1).i_SectionType >= kFirstTypeWithoutMPhi) return;
    const double capacity = SectionTables.NomMomentCapacity(1, 1);
    const int j = Largest_Moment_Trial();
    // Leaves before the division when there is no trial or no usable capacity; a NaN or infinite
    // capacity is caught too, so it cannot reach the report as a percentage.
    if (j == 0 || capacity == 0.0 || !std::isfinite(capacity)) return;
    // The absolute value hides the sign of both moment and capacity: a moment of -450 against a
    // capacity of 600 prints as 75.00%.
    const double percent = std::fabs(BucklingResults.Buckling_Max_Moment(j) * 100.0 / capacity);
    Write_Lines(ReportFile, {"",
                             "Maximum moment is " + Format_Fixed(percent, 6, 2, decimal_symbol()) +
                                 "% of the plastic moment capacity of pile section 1",
                             ""});
}

// Two paragraphs, entries 0 to 4 and 5 to 10. Report_Buckling_Results puts a blank line after
// entries 4 and 10 by index, so adding or removing a line means changing those numbers and its
// loop bound.
constexpr std::string_view kNotes[11] = {
    "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
    "fixity, bending stiffness of the pile and lateral resistance of the soil. The ",
    "capacity estimated from the hyperbolic curve is the axial thrust at which the ",
    "pile-head deflection would grow without bound; it is not a structural capacity ",
    "of the pile section. ",
    "The hyperbolic curve is fitted to the pile-head deflections computed at the ",
    "trial axial thrusts. Trials stop when the pile-head deflection exceeds the ",
    "deflection limit or a trial fails to converge, so the reported buckling ",
    "capacity is no larger than the maximum compression loading specified for the ",
    "analysis, nor larger than the maximum ",
    "axial thrust for which a solution was reported. ",
};

} // namespace

int Largest_Moment_Trial() {
    const auto& B = BucklingResults;
    const int32_t m = std::clamp(B.Num_Buckling_Points, 0, kMaxBucklingTrials);
    if (m == 0) return 0;
    // The first trial sets the direction, with zero counted as positive, and multiplying by it
    // turns the search into one for a plain maximum. For moments -50, -80 and 90 the products are
    // 50, 80 and -90, so trial 2 is returned although 90 is larger in size.
    const double sign = B.Buckling_Max_Moment(1) < 0.0 ? -1.0 : 1.0;
    int best = 1;
    for (int32_t j = 2; j <= m; ++j)
        if (sign * B.Buckling_Max_Moment(j) > sign * B.Buckling_Max_Moment(best)) best = j;
    return best;
}

void Report_Buckling_Heading() {
    const auto& c = BucklingControl;
    const PileHeadLoadingRow& row = Loading.PileHeadLoading(1);
    Write_Report_Heading("Results of Pile Buckling Analysis");
    ReportFile.write("Maximum Compression Loading for Pile Buckling Analysis = ");
    Write_Real_Field(c.rd_Buckling_MaxCompression, 12);
    Write_Trimmed_Text(UnitLabels.UnitLabel_Force);
    ReportFile.line();
    auto title = [](const char* text) { Write_Lines(ReportFile, {text, ""}); };
    // Conditions 0, 1 and 2 here carry the same pairs of values as load types 1, 2 and 3 of the
    // length study report, so the two numberings must not be mixed. Another number prints neither
    // a title nor values.
    switch (c.i_Buckling_HeadCondition) {
    case 0:
        title("Pile-head Condition 0, Shear Force and Moment");
        Write_Head_Value("Shear      = ", row.rd_LoadCondition1, HeadValue::Force);
        Write_Head_Value("Moment     = ", row.rd_LoadCondition2, HeadValue::Moment);
        break;
    case 1:
        title("Pile-head Condition 1, Shear Force and Pile-head Slope");
        Write_Head_Value("Shear      = ", row.rd_LoadCondition1, HeadValue::Force);
        Write_Head_Value("Slope      = ", row.rd_LoadCondition2, HeadValue::Slope);
        break;
    case 2:
        title("Pile-head Condition 2, Shear Force and Rotational Restraint");
        Write_Head_Value("Shear      = ", row.rd_LoadCondition1, HeadValue::Force);
        Write_Head_Value("Rot. Rest. = ", row.rd_LoadCondition2, HeadValue::RotationalRestraint);
        break;
    default:
        break;
    }
}

void Report_Buckling_Results() {
    const auto& B = BucklingResults;
    const std::string force(UnitLabels.UnitLabel_Force);
    Write_Trial_Table();
    Write_Moment_Against_Capacity();

    // The number of points in the fit is kept apart from the number of trials in the table above;
    // it selects the last thrust reported below and bounds the plot records.
    const int32_t m = std::clamp(B.Num_Buckling_Fit_Points, 0, kMaxBucklingTrials);
    // As y-y(1) grows, this form tends to 1/a. With a = 0.002 and b = 0.001, a head movement of
    // 0.5 gives 0.5/(0.001 + 0.001) = 250, and the limit is 1/0.002 = 500.
    Write_Lines(ReportFile, {"", "",
                             "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = "
                             "[y-y(1)]/(b+a[y-y(1)]",
                             ""});
    Labelled("Pile buckling capacity estimated from hyperbolic curve", B.rd_Fit_Capacity, force);
    // Without fit points there is no last row to read, so zero is printed instead of indexing row
    // 0.
    Labelled("Maximum axial thrust from analysis", m > 0 ? B.Buckling_Thrust(m) : 0.0, force);
    if (B.b_Limited_By_Structure)
        Write_Lines(ReportFile,
                    {"",
                     "Axial Buckling capacity is limited by the axial structural capacity of the ",
                     "pile.", ""});
    if (B.b_Limited_By_Peak_Thrust)
        Write_Lines(ReportFile,
                    {"",
                     "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                     "buckling analysis.", ""});
    Labelled("Fitting parameter a (slope)", B.rd_Fit_Slope_a, force);
    Labelled("Fitting parameter b (intercept)", B.rd_Fit_Intercept_b, force);
    Labelled("Lateral pile deflection at zero axial thrust, y(1)", B.Buckling_TopY(1),
             UnitLabels.UnitLabel_Deflection);
    Labelled("R-squared for fitted curve", B.rd_Fit_R_Squared, "");
    End_Report_Line();
    End_Report_Line();
    for (int i = 0; i < 11; ++i) {
        ReportFile.line(kNotes[i]);
        if (i == 4 || i == 10) ReportFile.line();
    }

    Plot_Line_17a(m, B.rd_Buckling_Capacity, B.rd_Fit_Slope_a, B.rd_Fit_Intercept_b);
    for (int32_t j = 1; j <= m; ++j)
        Plot_Line_18(B.Buckling_Thrust(j), B.Buckling_TopY(j), B.Buckling_Max_Moment(j),
                     B.Buckling_Max_Shear(j));
}

} // namespace tarvo

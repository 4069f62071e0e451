// The pile-head deflection against pile length study of a converged load case: the case solved
// again for up to 20 pile lengths, from the full length down in steps of 5 % of it, each with
// the full non-linear iteration; every converged trial within the limits gives a point (trial
// length, head deflection, signed maximum moment and shear) for the study's report.
// Reads the case's row of the loading table, the pile length, the ground depth and the options;
// writes rd_PileLength and Num_Loads while the trials run, the node arrays and
// LengthStudyResults. Every way the study ends leaves the full-length pile: its length, the
// increment, Num_Loads and its nodes with their loads.
#include <cmath>
#include <string>

#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/results_tables.h"
#include "common/soil_profile.h"
#include "engine/case_run.h"
#include "engine/further_analyses.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/text_file.h"
#include "results/length_study_report.h"

namespace tarvo {

namespace {

void Record_Point(int32_t k) {
    auto& s = LengthStudyResults;
    const int32_t p = ++s.Num_Study_Points(k);
    const NodalExtremes x = Sweep_Nodal_Results();
    s.Study_Max_Moment(p) = x.max_moment;
    s.Study_Max_Shear(p) = x.max_shear;
    s.Study_Pile_Length(p) = Nodes.Depth_at_Node(Nodes.Num_Nodes);
    s.Study_TopY(p) = Nodes.Deflection_at_Node(1);
}

// Trial c of case k at length `length`: false when the trials end (quietly, or by an error). A
// trial at the deflection limit or exactly at the tolerance gives no point; the next length is
// tried.
bool Run_Trial(int32_t k, int32_t c, double length) {
    Sections.rd_PileLength = length;
    Set_Up_Case_Nodes(CaseLoads::Distributed, k);
    RuntimeFile.line("Computing lateral response of pile for load case number " +
                     Format_Integer_Minimal(k) + ", trial length " + Format_Integer_Minimal(c));
    Set_Row_Head_Condition(k);
    const TrialResult trial = Run_Trial_Case();
    if (trial == TrialResult::Recorded) Record_Point(k);
    return trial != TrialResult::Ended;
}

} // namespace

void Compute_Ytop_Vs_Pile_Length(int32_t i_Load_Case) {
    const int32_t k = i_Load_Case;
    if (k < 1 || k > kMaxLoadCases) return;
    const double full_length = Sections.rd_PileLength;
    const int32_t saved_loads = Loading.Num_Loads;
    Loading.Num_Loads = kMaxStudyPoints;
    LengthStudyResults.Num_Study_Points(k) = 0;

    for (int32_t c = 1; c <= kMaxStudyPoints; ++c) {
        const double length = Study_Trial_Length(c, full_length);
        if (Study_Trial_Too_Short(length, full_length, SoilProfile.rd_Ground_Depth)) break;
        if (!Run_Trial(k, c, length)) break;
    }

    // The stiffness-matrix and push-over cases after the last load case keep its distributed
    // loads: they are those of the full-length nodes again.
    Sections.rd_PileLength = full_length;
    Loading.Num_Loads = saved_loads;
    const bool failed = error_set();
    Set_Up_Case_Nodes(CaseLoads::Distributed, k);
    if (!failed) Report_Ytop_Vs_Pile_Length(k);
}

} // namespace tarvo

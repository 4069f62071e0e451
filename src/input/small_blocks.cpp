// The small blocks of the input data file that the keyword loop reads itself: title, axial
// thrust rows, tip shear curve, batter and slope, p-y modifiers for group action, LRFD load
// combinations, p-y output depths, and the control data of the stiffness-matrix, push-over
// and buckling analyses. Each block is a short sequence of value reads; every count that sizes
// a table is checked against the table before a row is stored.
// Writes Options.Title_Line, Loading (thrust rows and mode, LRFD combinations), TipShear,
// BatterSlope, PYModifierTable, PYOutput, FoundationStiffnessControl, PushoverControl,
// BucklingControl and clears SectionTables.AxialThrust.
#include <algorithm>
#include <cmath>

#include "common/analysis_control.h"
#include "common/batter_slope.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/section_tables.h"
#include "common/tip_shear.h"
#include "input/line_source.h"
#include "input/reader_blocks.h"
#include "input/usable_values.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;

/// Progress line of a block in the runtime message file.
void Progress(std::string_view text) {
    Write_Lines(RuntimeFile, {text});
}

/// True when `count` fits a table of `capacity` rows; otherwise Input Data Error 90.
bool Fits(std::string_view block, int32_t count, int32_t capacity) {
    if (count <= capacity) return true;
    Input_Error_Capacity(block, count, capacity);
    return false;
}

/// A count of a block's rows: 0 or more (93), and within the table (90).
bool Count_Fits(std::string_view keyword, std::string_view item, std::string_view rows,
                int32_t count, int32_t capacity) {
    return Usable_Count(keyword, item, count) && Fits(rows, count, capacity);
}

/// The limit message of the further analyses' step counts: no error code, reading goes on.
void Step_Limit_Message(std::string_view problem, int32_t count) {
    const std::string line = std::string(problem) + Format_Integer_Minimal(count) +
                             " and exceeds the maximum of " +
                             Format_Integer_Minimal(kMaxAnalysisSteps);
    Write_Lines(ReportFile, {"**** INPUT ERROR ****", "", line});
}

/// The layout of the reader's numbered error blocks (errors 72 and 94).
void Reader_Error_Block(std::string_view header, std::string_view text, std::string_view last) {
    Write_Lines(ReportFile, {"", "", header, "", text, "", last, "", ""});
}

} // namespace

void Read_Title() {
    Progress("Reading title data");
    for (int32_t i = 1; i <= 5; ++i)
        if (!Read_Text_Line(Options.Title_Line(i))) return;
}

void Read_Axial_Thrust_Loads(bool with_mode) {
    SectionTables.AxialThrust.fill(0.0);
    if (with_mode && !Read_Values({Loading.i_AxialThrust_Mode})) return;
    int32_t count = 0;
    if (!Read_Values({count})) return;
    if (!Fits(with_mode ? "rows of the AXIAL THRUST LOADING block"
                        : "rows of the AXIAL THRUST LOADS block",
              count, kMaxThrusts))
        return;
    if (with_mode && (Loading.i_AxialThrust_Mode == 0 || Loading.i_AxialThrust_Mode == 2)) {
        for (int k = 0; k < 3; ++k) {
            double ignored = 0.0;
            if (!Read_Values({ignored})) return;
        }
    }
    Loading.Num_Loads = count;
    if (count >= 1) {
        Progress("Reading axial thrust force data for EI-only computations");
        for (int32_t i = 1; i <= count; ++i) {
            int32_t row = 0;
            if (!Read_Values({row, Loading.PileHeadLoading(i).rd_AxialThrustForce})) return;
        }
    } else {
        Loading.Num_Loads = 1; // no row read: row 1 keeps its earlier value
    }
    // Only the thrust column is sorted: the other columns of the rows (load types and
    // conditions of an earlier LOADING block) stay where they are.
    const int32_t n = Loading.Num_Loads;
    double thrusts[kMaxThrusts];
    for (int32_t i = 1; i <= n; ++i)
        thrusts[i - 1] = Loading.PileHeadLoading(i).rd_AxialThrustForce;
    std::sort(thrusts, thrusts + n);
    for (int32_t i = 1; i <= n; ++i)
        Loading.PileHeadLoading(i).rd_AxialThrustForce = thrusts[i - 1];
}

void Read_Tip_Shear() {
    int32_t count = 0;
    if (!Read_Values({count})) return;
    if (!Count_Fits("TIP SHEAR", "the number of points", "points of the TIP SHEAR block", count,
                    kMaxTipShearPoints))
        return;
    TipShear.Num_Tip_Shear_Points = count;
    if (count < 1) return;
    Progress("Reading tip shear data");
    for (int32_t i = 1; i <= count; ++i) {
        int32_t point = 0;
        if (!Read_Values({point, TipShear.Tip_Shear_Deflection(i), TipShear.Tip_Shear_Force(i)}))
            return;
    }
}

void Read_Batter_And_Slope() {
    Progress("Reading pile batter and ground slope angles");
    double slope = 0.0, batter = 0.0;
    if (!Read_Values({slope}) || !Read_Values({batter})) return;
    BatterSlope.GroundSlopeAngle = slope * kPi / 180.0;
    BatterSlope.PileBatterAngle = batter * kPi / 180.0;
    BatterSlope.EffectiveSlopeAngle = BatterSlope.GroundSlopeAngle - BatterSlope.PileBatterAngle;
}

void Read_PY_Modifiers() {
    auto& t = PYModifierTable;
    int32_t count = 0;
    if (!Read_Values({count})) return;
    if (!Count_Fits("GROUP EFFECT FACTORS", "the number of rows", "rows of the p-y modifier block",
                    count, kMaxPYModifierPoints))
        return;
    t.Num_PYModifier_Points = count;
    if (!Options.b_UsePYModifiers) return; // the rows fall to the keyword loop
    Progress("Reading p-y multiplier data");
    for (int32_t i = 1; i <= count; ++i) {
        int32_t row = 0;
        if (!Read_Values({row, t.XPYModifier(i), t.PMultiplier(i), t.YMultiplier(i)})) return;
    }
}

void Read_LRFD_Factors() {
    auto& l = Loading;
    Progress("Reading LRFD load and resistance factor data ");
    int32_t count = 0;
    if (!Read_Values({count})) return;
    if (count < 1 || count > kMaxLRFDCombinations) {
        Reader_Error_Block(
            "***** Input Data Error No. 94 *****",
            "Number of LRFD load combinations outside of the valid range of 1 to 100.",
            "Number of LRFD load combinations input is " + Format_Integer_Minimal(count));
        Set_Error_Code("INP00094", 194);
        return;
    }
    l.Num_LRFD_Combinations = count;
    for (int32_t k = 1; k <= count; ++k) {
        int32_t number = 0;
        auto f = [&](int t) -> double& { return l.LRFD_Load_Factor(t, k); };
        if (!Read_Values({number, f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10),
                          f(11), f(12), f(13), l.LRFD_RF_Moment(k), l.LRFD_RF_Shear(k)}))
            return;
        if (!Read_Text_Line(l.LRFD_Combination_Name(k))) return;
        if (l.LRFD_RF_Moment(k) <= 0.0) l.LRFD_RF_Moment(k) = 0.75;
        if (l.LRFD_RF_Shear(k) <= 0.0) l.LRFD_RF_Shear(k) = 0.75;
        double sum = 0.0;
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) sum += f(t);
        if (sum <= 0.0) {
            Reader_Error_Block("***** Input Data Error No. 72 *****",
                               "All input load factors for LRFD analysis are zero.",
                               "The number of the LRFD load combination in error is " +
                                   Format_Integer_Minimal(k));
            // Each combination in error records the error; the rest are still read and
            // checked, and reading ends after the block.
            Set_Error_Code("INP00072", 172);
        }
    }
}

void Read_PY_Output_Depths() {
    auto& out = PYOutput;
    for (auto& record : out.PYOutputRequest) {
        record.rd_PYOutput_y.fill(0.0);
        record.Num_PYOutput_Points = 0;
        record.i_PYOutput_Spare = 0;
    }
    if (Options.i_PrintPYCurves > 0) {
        Progress("Reading p-y output depths and optional y-values data");
        int32_t count = 0;
        if (!Read_Values({count})) return;
        if (!Count_Fits("DEPTHS OF PRINTED P-Y CURVES", "the number of depths",
                        "depths of the DEPTHS OF PRINTED P-Y CURVES block", count,
                        kMaxPYOutputRequests))
            return;
        out.Num_PY_Output_Depths = count;
        for (int32_t c = 1; c <= count; ++c) {
            int32_t request = 0;
            if (!Read_Values({request, out.PYOutputRequest(c).rd_PYOutput_Depth})) return;
        }
    }
    // Sort by depth and drop every depth within 1e-6 of a shallower kept one. A count kept
    // from an earlier run is bounded like a read one.
    int32_t n = std::clamp<int32_t>(out.Num_PY_Output_Depths, 0, kMaxPYOutputRequests);
    auto* first = &out.PYOutputRequest(1);
    std::stable_sort(first, first + n, [](const auto& a, const auto& b) {
        return a.rd_PYOutput_Depth < b.rd_PYOutput_Depth;
    });
    for (int32_t i = 1; i <= n; ++i) {
        int32_t j = i + 1;
        while (j <= n) {
            if (std::abs(out.PYOutputRequest(j).rd_PYOutput_Depth -
                         out.PYOutputRequest(i).rd_PYOutput_Depth) < 1e-6) {
                for (int32_t m = j; m < n; ++m) out.PYOutputRequest(m) = out.PYOutputRequest(m + 1);
                --n;
            } else {
                ++j;
            }
        }
    }
    if (out.Num_PY_Output_Depths > 0) out.Num_PY_Output_Depths = n;
}

void Read_Foundation_Stiffness() {
    auto& c = FoundationStiffnessControl;
    if (!Read_Values({c.i_Kmatrix_Method}) || !Read_Values({c.Num_Kmatrix_Points})) return;
    if (c.Num_Kmatrix_Points > kMaxAnalysisSteps)
        Step_Limit_Message("Problem:  The number of point for K matrix  = ", c.Num_Kmatrix_Points);
    if (!Read_Values({c.i_Kmatrix_Distribution})) return;
    if (c.i_Kmatrix_Method == 2) {
        if (!Read_Values({c.rd_Kmatrix_Max_Deflection})) return;
        Read_Values({c.rd_Kmatrix_Max_Rotation});
    }
}

void Read_Pushover_Control() {
    if (!Options.b_ComputePushover) return; // the block's lines fall to the keyword loop
    auto& c = PushoverControl;
    if (!Read_Values({c.i_Pushover_HeadCondition}) || !Read_Values({c.i_Pushover_Distribution}))
        return;
    int32_t count = 0;
    if (!Read_Values({count})) return;
    if (c.i_Pushover_Distribution == 2 &&
        !Fits("listed deflections of the PILE PUSHOVER ANALYSIS DATA block", count,
              kMaxPushoverDeflections))
        return;
    c.Num_Pushover_Points = count;
    if (count > kMaxAnalysisSteps)
        Step_Limit_Message("Problem:  The number of pushover steps = ", count);
    if (c.i_Pushover_Distribution == 0 || c.i_Pushover_Distribution == 1) {
        if (!Read_Values({c.rd_Pushover_Max_Deflection}) ||
            !Read_Values({c.rd_Pushover_Min_Deflection}))
            return;
    } else if (c.i_Pushover_Distribution == 2) {
        for (int32_t i = 1; i <= count; ++i)
            if (!Read_Values({c.rd_Pushover_Deflection(i)})) return;
    }
    Read_Values({c.rd_Pushover_AxialThrust});
}

void Read_Buckling_Control() {
    if (!Options.b_ComputePileBuckling) return; // the block's lines fall to the keyword loop
    auto& c = BucklingControl;
    if (!Read_Values({c.i_Buckling_HeadCondition}) || !Read_Values({c.Num_Buckling_Loads})) return;
    if (c.Num_Buckling_Loads > kMaxAnalysisSteps)
        Step_Limit_Message("Problem:  The number of pile buckling steps = ", c.Num_Buckling_Loads);
    for (double* value : {&c.rd_Buckling_Shear, &c.rd_Buckling_Moment, &c.rd_Buckling_Slope,
                          &c.rd_Buckling_RotStiffness, &c.rd_Buckling_MaxCompression})
        if (!Read_Values({*value})) return;
}

} // namespace tarvo

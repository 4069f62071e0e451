// Echo of the smaller input blocks: problem title, control data of the stiffness-matrix,
// push-over and buckling analyses, ground slope and pile batter, p-y modifiers for group
// action, lateral soil movements, loading type and distributed lateral loads.
// Read only: Options, the control areas, BatterSlope, PYModifierTable, Loading, UnitLabels.
#include <algorithm>
#include <string>

#include "common/analysis_control.h"
#include "common/batter_slope.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/py_modifiers.h"
#include "common/run_state.h"
#include "common/section_work.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

// Takes the blanks off both ends of a fixed-width unit label, so the word starts exactly at the
// column the caller tabbed to and joins cleanly to text such as "/radian". The result is a new
// string because trim only returns a view into its argument, and that argument can be a temporary
// made for this call. A label not yet filled gives an empty word.
std::string Unit(const std::string& label) {
    return std::string(trim(label));
}

// A count of zero or less writes nothing.
void Empty_Lines(int count) {
    for (int k = 0; k < count; ++k) ReportFile.line();
}

// " No." with unit words placed from the given columns.
void Units_Line(std::initializer_list<std::pair<int, std::string>> words) {
    // The line is built from partial writes, each word at its own column, and is ended only after
    // the loop. The callers list the columns from left to right.
    ReportFile.write(" No.");
    for (const auto& [column, word] : words) {
        ReportFile.tab_to(column);
        ReportFile.write(word);
    }
    End_Report_Line();
}

// Formats with the decimal symbol in force at the time of the call, so the numbers in the tables
// built here share one symbol.
std::string Fixed(double v, int width, int decimals) {
    return Format_Fixed(v, width, decimals, decimal_symbol());
}

// Writes the column heads and rows of one profile. Index 0 is the profile shared by all load
// cases, and 1 upward is the profile of that load case. The introductory sentence and the blank
// lines around the table belong to the callers. A row is 3 characters of number, 2 blanks and two
// fields of 15, so the depth ends in column 20, under the last dash of its rule.
void Soil_Movement_Table(int32_t profile) {
    ReportFile.line("Point       Depth X     Soil Movement");
    Units_Line(
        {{16, Unit(UnitLabels.UnitLabel_Depth)}, {31, Unit(UnitLabels.UnitLabel_Deflection)}});
    ReportFile.line("-----     ----------    -------------");
    // Keeps the loop inside the table's capacity whatever count is stored. A count of zero or less
    // leaves the column heads with no rows.
    const int32_t n =
        std::clamp(Loading.Num_SoilMovement_Points(profile), 0, kMaxSoilMovementPoints);
    for (int32_t j = 1; j <= n; ++j)
        ReportFile.line(Format_Integer(j, 3) + "  " +
                        Fixed(Loading.XSoilMovement(j, profile), 15, 5) +
                        Fixed(Loading.SoilMovement(j, profile), 15, 5));
}

// Counterpart of Soil_Movement_Table with the same indexing: 0 for the loading common to all load
// cases, k for load case k. Rows are 3 + 20 + 20 characters wide, with three decimals in both
// value fields.
void Distributed_Load_Table(int32_t profile) {
    ReportFile.line("Point           Depth X            Dist. Load");
    Units_Line(
        {{20, Unit(UnitLabels.UnitLabel_Deflection)}, {38, Unit(UnitLabels.UnitLabel_LineLoad)}});
    ReportFile.line("-----          ----------          ----------");
    // Limited to the points the arrays can hold, as in the soil movement table.
    const int32_t n = std::clamp(Loading.Num_DistLoadPoints(profile), 0, kMaxDistLoadPoints);
    for (int32_t i = 1; i <= n; ++i)
        ReportFile.line(Format_Integer(i, 3) + Fixed(Loading.rd_DistLoadDepth(i, profile), 20, 3) +
                        Fixed(Loading.rd_DistLoad(i, profile), 20, 3));
}

// Upper bound of the loops over individual load cases. Limiting it to 0 .. kMaxLoadCases keeps the
// index k within the load-case tables, and a negative count gives 0, so those loops do not run at
// all.
int32_t Listed_Load_Cases() {
    return std::clamp(Loading.Num_Loads, 0, kMaxLoadCases);
}

} // namespace

void Echo_Problem_Title() {
    Write_Report_Heading("Problem Title");
    // All five title lines are written, each padded to 256 characters, so a blank one still takes
    // its place and the block has the same height in every report.
    for (int32_t k = 1; k <= 5; ++k) ReportFile.line(pad(Options.Title_Line(k), 256));
    Empty_Lines(2);
}

void Echo_Kmatrix_Control_Data() {
    const auto& k = FoundationStiffnessControl;
    Write_Report_Heading("Control Data for Pile-head Stiffness Computations");
    // Only method 2 has displacement limits of its own to list; methods 0 and 1 take theirs from
    // Load Case 1 and need just the method line. An unknown method writes no method text, but the
    // point count and the distribution below still follow.
    switch (k.i_Kmatrix_Method) {
    case 0:
        ReportFile.line("  Computation Method 0 - Use loads from Load Case 1");
        ReportFile.line();
        break;
    case 1:
        ReportFile.line(
            "  Computation Method 1 - Use maximum displacements computed for Load Case 1");
        ReportFile.line();
        break;
    case 2:
        ReportFile.line(
            "  Computation Method 2 - Use user-specified maximum pile-head displacements");
        ReportFile.line();
        Echo_Real_Line("  - Maximum pile-head displacement", k.rd_Kmatrix_Max_Deflection,
                       UnitLabels.UnitLabel_Deflection);
        Echo_Real_Line("  - Maximum pile-head rotation    ", k.rd_Kmatrix_Max_Rotation, "radians");
        break;
    default:
        break;
    }
    Echo_Integer_Line("  Number of K-matrix points to generate", k.Num_Kmatrix_Points);
    // Any value other than 0 or 1 leaves the distribution line out.
    if (k.i_Kmatrix_Distribution == 0)
        Echo_Text_At_56("  Point distribution method", "= logarithmic distribution");
    else if (k.i_Kmatrix_Distribution == 1)
        Echo_Text_At_56("  Point distribution method", "= arithmetic distribution");
    Empty_Lines(3);
}

void Echo_Pushover_Control_Data() {
    const auto& p = PushoverControl;
    Write_Report_Heading("Control Data for Pushover Analysis");
    static constexpr const char* kHead[] = {"= free head", "= fixed head", "= free and fixed head"};
    // The condition is used directly as an index into kHead, so the range test must come first. A
    // value outside 0 to 2 drops this line only, not the rest of the block.
    if (p.i_Pushover_HeadCondition >= 0 && p.i_Pushover_HeadCondition <= 2)
        Echo_Text_At_56("Pile-head fixity condition", kHead[p.i_Pushover_HeadCondition]);
    // Values above 1 mean the user listed the displacements, so they are printed one by one.
    // Otherwise the points are generated, and the count, the spacing rule and the two end
    // deflections describe them.
    if (p.i_Pushover_Distribution > 1) {
        ReportFile.line();
        ReportFile.line("  Number of user-defined pushover displacement values = " +
                        Int_Text(p.Num_Pushover_Points));
        ReportFile.line();
        ReportFile.line("     Point          Displacement");
        ReportFile.write("      No.");
        ReportFile.tab_to(26);
        ReportFile.line(Unit(UnitLabels.UnitLabel_Deflection));
        ReportFile.line("  ------------      ------------");
        // The heading above gives the count as stored; the rows stop at the capacity of the
        // deflection list.
        const int32_t n = std::clamp(p.Num_Pushover_Points, 0, kMaxPushoverDeflections);
        for (int32_t i = 1; i <= n; ++i) {
            // The number takes columns 1 to 9 and the blanks 10 to 20, so the 12-wide value fills
            // columns 21 to 32, exactly under the second rule of dashes.
            ReportFile.write(Format_Integer(i, 9) + std::string(11, ' '));
            Write_Real_Field(p.rd_Pushover_Deflection(i), 12);
            End_Report_Line();
        }
    } else {
        Echo_Integer_Line("Number of pushover points to generate", p.Num_Pushover_Points);
        if (p.i_Pushover_Distribution == 0) {
            Echo_Text_At_56("Pushover point distribution method", "=  logarithmic");
            ReportFile.line();
        } else if (p.i_Pushover_Distribution == 1) {
            Echo_Text_At_56("Pushover point distribution method", "=   arithmetic");
            ReportFile.line();
        }
        Echo_Real_Line("Minimum pushover pile-head deflection", p.rd_Pushover_Min_Deflection,
                       UnitLabels.UnitLabel_Deflection);
        Echo_Real_Line("Maximum pushover pile-head deflection", p.rd_Pushover_Max_Deflection,
                       UnitLabels.UnitLabel_Deflection);
    }
    Empty_Lines(3);
}

void Echo_Buckling_Control_Data() {
    const auto& b = BucklingControl;
    Write_Report_Heading("Control Data for Pile Buckling Analysis");
    static constexpr const char* kCondition[] = {"= shear and moment", "= shear and slope",
                                                 "= shear and rotational stiffness"};
    const int32_t c = b.i_Buckling_HeadCondition;
    // Guards the index into kCondition and also the whole block: with a condition outside 0 to 2,
    // only the heading and the closing blank lines are written.
    if (c >= 0 && c <= 2) {
        Echo_Text_At_56("Pile-head fixity condition for pile buckling analysis", kCondition[c]);
        Echo_Integer_Line("Number of axial loads for buckling analysis", b.Num_Buckling_Loads);
        Echo_Real_Line("Pile-head shear force for buckling analysis", b.rd_Buckling_Shear,
                       UnitLabels.UnitLabel_Force);
        // Shear is common to the three conditions; the second pile-head quantity depends on c:
        // moment for 0, slope for 1, rotational stiffness for 2. The stiffness has no label of its
        // own, so its unit is made from the trimmed moment unit and "/radian".
        if (c == 0)
            Echo_Real_Line("Pile-head moment for buckling analysis", b.rd_Buckling_Moment,
                           UnitLabels.UnitLabel_Moment);
        else if (c == 1)
            Echo_Real_Line("Pile-head slope for buckling analysis", b.rd_Buckling_Slope, "radians");
        else
            Echo_Real_Line("Pile-head rotational stiffness for buckling analysis",
                           b.rd_Buckling_RotStiffness,
                           Unit(UnitLabels.UnitLabel_Moment) + "/radian");
        Echo_Real_Line("Maximum compression load for buckling analysis",
                       b.rd_Buckling_MaxCompression, UnitLabels.UnitLabel_Force);
    }
    Empty_Lines(3);
}

void Echo_Slope_And_Batter() {
    Write_Report_Heading("Ground Slope and Pile Batter Angles");
    // Angles are held in radians and written twice, first in degrees and then in radians. An angle
    // of 0.1 gives 5.730 degrees and 0.100 radians. The conversion divides by SectionWork.PI,
    // which must therefore hold its value before this echo runs. The last argument sets the blank
    // lines that follow: one between the two angles, two after the block.
    auto angle = [](std::string_view label, double radians, int empty_after) {
        Write_Label(label);
        ReportFile.line(Fixed(180.0 * radians / SectionWork.PI, 12, 3) + " degrees");
        Write_Label("");
        ReportFile.line(Fixed(radians, 12, 3) + " radians");
        Empty_Lines(empty_after);
    };
    angle("Ground Slope Angle", BatterSlope.GroundSlopeAngle, 1);
    angle("Pile Batter Angle", BatterSlope.PileBatterAngle, 2);
}

void Echo_PY_Modifiers() {
    const auto& t = PYModifierTable;
    Write_Report_Heading("p-y Modification Factors for Group Action");
    ReportFile.line("Distribution of p-y modifiers with depth defined using " +
                    Int_Text(t.Num_PYModifier_Points) + " points");
    ReportFile.line();
    ReportFile.line("Point      Depth X         p-mult         y-mult");
    // Only the depth column gets a unit word, since both multipliers are plain ratios. The word
    // starts in column 15, after 4 characters of text and 10 blanks.
    ReportFile.line(" No." + std::string(10, ' ') + Unit(UnitLabels.UnitLabel_Depth));
    ReportFile.line("-----     ----------     ----------     ----------");
    // Limits the rows to the capacity of the modifier table. With fields of 3, 17, 15 and 15
    // characters the values end in columns 20, 35 and 50, the right edges of the dashes.
    const int32_t n = std::clamp(t.Num_PYModifier_Points, 0, kMaxPYModifierPoints);
    for (int32_t i = 1; i <= n; ++i)
        ReportFile.line(Format_Integer(i, 3) + Fixed(t.XPYModifier(i), 17, 3) +
                        Fixed(t.PMultiplier(i), 15, 4) + Fixed(t.YMultiplier(i), 15, 4));
    Empty_Lines(3);
}

void Echo_Soil_Movements_One() {
    Write_Report_Heading("Lateral Soil Movements Applied to All Load Cases");
    ReportFile.line("Profile of soil movement with depth defined using " +
                    Int_Text(Loading.Num_SoilMovement_Points(0)) + " points");
    ReportFile.line();
    // Profile 0 holds the movements common to all load cases.
    Soil_Movement_Table(0);
    Empty_Lines(3);
}

void Echo_Soil_Movements_All() {
    Write_Report_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // Here k is both the load case number and the profile index, so it starts at 1 and passes over
    // the shared profile 0. A case without points still gets its sentence and the column heads.
    for (int32_t k = 1; k <= Listed_Load_Cases(); ++k) {
        ReportFile.line("Profile of soil movement with depth for load case " + Int_Text(k) +
                        " defined using " + Int_Text(Loading.Num_SoilMovement_Points(k)) +
                        " points");
        ReportFile.line();
        Soil_Movement_Table(k);
        ReportFile.line();
    }
    ReportFile.line();
}

void Echo_Loading_Type() {
    if (Options.b_Loading_CYCLIC) {
        Write_Report_Heading("Cyclic Loading Type");
        ReportFile.line(
            "Cyclic loading criteria were used for computation of p-y curves for all analyses.");
        ReportFile.line();
        // The number of cycles is stored as a real and is turned into a whole number for printing.
        // It is written for cyclic loading only.
        ReportFile.line("Number of cycles of loading = " +
                        Int_Text(Truncated_Count(Options.rd_Number_of_Cycles)));
        ReportFile.line();
    } else {
        Write_Report_Heading("Static Loading Type");
        ReportFile.line(
            "Static loading criteria were used when computing p-y curves for all analyses.");
        Empty_Lines(2);
    }
}

void Echo_Distributed_Loads_One() {
    Write_Report_Heading("Distributed Lateral Loading Used For All Load Cases");
    ReportFile.line("Distributed lateral load intensity defined using " +
                    Int_Text(Loading.Num_DistLoadPoints(0)) + " points");
    ReportFile.line();
    // Slot 0 is the distributed loading shared by all load cases, as with the soil movements.
    Distributed_Load_Table(0);
    Empty_Lines(3);
}

void Echo_Distributed_Loads_All() {
    Write_Report_Heading("Distributed Lateral Loading for Individual Load Cases");
    for (int32_t k = 1; k <= Listed_Load_Cases(); ++k) {
        // The count as stored, used for the sentence below; Distributed_Load_Table reads it again
        // and limits it for its own loop.
        const int32_t n = Loading.Num_DistLoadPoints(k);
        ReportFile.line("Distributed lateral load intensity for Load Case " + Int_Text(k) +
                        " defined using " + Int_Text(n) + " points");
        ReportFile.line();
        if (n > 2) {
            Distributed_Load_Table(k);
            Empty_Lines(2);
        }
    }
    Empty_Lines(2);
}

} // namespace tarvo

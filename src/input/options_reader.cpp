// Read_Options: the OPTIONS block, from the line after "OPTIONS" to "END OPTIONS", and the
// limits of the options that bound the run (pile increments, iterations, deflection limit,
// convergence tolerance), tested when their line is read and again after "END" when the file
// did not name them, or, for the tolerance, named it under another unit system than the one
// then in force. Writes Options (and the p-y modifier count); error blocks go to the
// report and runtime message files.
#include "common/constants.h"
#include "common/options.h"
#include "common/py_modifiers.h"
#include "common/text.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "input/reader_blocks.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

/// An option line that only sets flags.
struct FlagOption {
    std::string_view line;
    void (*apply)();
};

auto& O = Options;

const FlagOption kFlagOptions[] = {
    {"Units USCS", [] { O.IUNITS = IUNITS_USCS; }},
    {"Units SI", [] { O.IUNITS = IUNITS_SI; }},
    {"UseLRFD YES", [] { O.b_UseLRFD = true; }},
    {"UseLRFD NO", [] { O.b_UseLRFD = false; }},
    {"UseLayeringCorrection YES", [] { O.b_UseLayeringCorrection = true; }},
    {"UseLayeringCorrection NO", [] { O.b_UseLayeringCorrection = false; }},
    {"UseinSoilsofSameType YES", [] { O.b_UseinSoilsofSameType = true; }},
    {"UseinSoilsofSameType NO", [] { O.b_UseinSoilsofSameType = false; }},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES",
     [] { O.b_UseOpppositeDirectionLoadforBatterandSoilMovement = true; }},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO",
     [] { O.b_UseOpppositeDirectionLoadforBatterandSoilMovement = false; }},
    {"ComputeEIOnly YES", [] { O.i_Analysis_Type = Constants.i_Analysis_Type_EIOnly; }},
    {"ComputeEIOnly NO", [] { O.i_Analysis_Type = Constants.i_Analysis_Type_Full; }},
    {"Loading STATIC", [] { O.b_Loading_CYCLIC = false; }},
    {"UsePYModifiers YES",
     [] {
         O.b_UsePYModifiers = true;
         PYModifierTable.Num_PYModifier_Points = 1;
     }},
    {"UsePYModifiers NO",
     [] {
         O.b_UsePYModifiers = false;
         PYModifierTable.Num_PYModifier_Points = 0;
     }},
    {"UseTipShear YES", [] { O.b_UseTipShear = true; }},
    {"UseTipShear NO", [] { O.b_UseTipShear = false; }},
    {"UseDistributedLoading ONE",
     [] { O.b_UseDistributedLoading_ONE = true, O.b_UseDistributedLoading_ALL = false; }},
    {"UseDistributedLoading ALL",
     [] { O.b_UseDistributedLoading_ONE = false, O.b_UseDistributedLoading_ALL = true; }},
    {"UseDistributedLoading NO",
     [] { O.b_UseDistributedLoading_ONE = false, O.b_UseDistributedLoading_ALL = false; }},
    {"UseSoilMovement ONE",
     [] { O.b_UseSoilMovement_ONE = true, O.b_UseSoilMovement_ALL = false; }},
    {"UseSoilMovement ALL",
     [] { O.b_UseSoilMovement_ONE = false, O.b_UseSoilMovement_ALL = true; }},
    {"UseSoilMovement NO",
     [] { O.b_UseSoilMovement_ONE = false, O.b_UseSoilMovement_ALL = false; }},
    {"ComputeKmatrix YES", [] { O.b_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [] { O.b_ComputeKmatrix = false; }},
    {"ComputePushover YES", [] { O.b_ComputePushover = true; }},
    {"ComputePushover NO", [] { O.b_ComputePushover = false; }},
    {"ComputePileBuckling YES", [] { O.b_ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [] { O.b_ComputePileBuckling = false; }},
    {"PrintPYCurves YES", [] { O.i_PrintPYCurves = 1, O.b_PrintPYCurves = true; }},
    {"PrintPYCurves NO", [] { O.i_PrintPYCurves = 0, O.b_PrintPYCurves = false; }},
    {"PrintSummaryOnly YES", [] { O.b_PrintSummaryOnly = true, O.b_PrintSummaryOnly_NO = false; }},
    {"PrintNarrowReport YES", [] { O.b_PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [] { O.b_PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [] { O.b_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [] { O.b_ComputeShearCapacity = false; }},
    {"ComputeInteraction NO", [] { O.b_ComputeInteraction = false; }},
};

// Which limit options the file named; the others are tested after "END".
bool seen_increments = false;
bool seen_iterations = false;
bool seen_deflection_limit = false;
bool seen_tolerance = false;
// The unit system in force when the tolerance line was read (0 before any Units line): its
// limits are those of the unit system, and the run is in the one in force at "END".
int32_t tolerance_read_under = 0;

void Check_Pile_Increments() {
    const int32_t n = O.Num_Pile_Increments;
    if (n < 40) {
        Write_Message_Both({"**** Input Data Error No. 55 ****", "",
                            "Problem:  The number of pile increments is less than 40.", "",
                            "Solution: Increase the number of pile increments to more than 40, "
                            "preferably more than 100 increments."});
        Set_Error_Code("INP00055", 155);
    } else if (n > 500) {
        Write_Message_Both({"**** Input Data Error No. 56 ****", "",
                            "Problem:  The number of pile increments is more than 500.", "",
                            "Solution: Limit the number of pile increments to 500 or less."});
        Set_Error_Code("INP00056", 156);
    }
}

void Check_Iterations_Limit() {
    const int32_t n = O.i_IterationsLimit;
    if (n >= 30 && n <= 1000) return;
    const std::string problem =
        "Problem: Input value for iterations limit = " + Format_Integer_Minimal(n) +
        (n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions");
    Write_Lines(ReportFile,
                {"***** Input Data Error No. 81 *****", "", problem,
                 "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
    Set_Error_Code("INP00081", 181);
}

void Check_Deflection_Limit() {
    if (O.rd_MaxDeflectionLimit > 0.0) return;
    Write_Message_Both({"", "**** Input Data Error No. 75 ****", "",
                        "Problem:  Input value for limiting pile deflection cannot be less than "
                        "or equal to zero.",
                        "Solution: Enter a value greater than zero. The recommended value is 100 "
                        "inches or 2.54 meters.",
                        ""},
                       /*report_first=*/true);
    Set_Error_Code("INP00075", 175);
}

void Check_Convergence_Tolerance() {
    const double t = O.rd_ConvergenceTolerance;
    if (O.IUNITS == IUNITS_USCS && t < 1e-20) {
        Write_Message_Both({"", "**** Input Data Error No. 65 ****", "",
                            "Input value for convergence tolerance is too small (less than 1E-10 "
                            "inches).",
                            "The recommended value for convergence tolerance is 0.00001 inches.",
                            ""});
        Set_Error_Code("INP00065", 165);
    } else if (O.IUNITS == IUNITS_USCS && t > 0.1) {
        Write_Message_Both({"", "**** Input Data Error No. 66 ****", "",
                            "Input value for convergence tolerance is too large (more than 0.1 "
                            "inches). ",
                            "The recommended value for convergence tolerance is 0.00001 inches.",
                            ""});
        Set_Error_Code("INP00066", 166);
    } else if (O.IUNITS == IUNITS_SI && t < 2.54e-22) {
        Write_Message_Both({"", "**** Input Data Error No. 67 ****", "",
                            "Input value for convergence tolerance is too small (less than 2.5E-12 "
                            "meters). ",
                            "The recommended value for convergence tolerance is 2.54E-7 meters.",
                            ""});
        Set_Error_Code("INP00067", 167);
    } else if (O.IUNITS == IUNITS_SI && t > 0.00254) {
        Write_Message_Both({"", "**** Input Data Error No. 68 ****", "",
                            "Input value of convergence tolerance too large (more than 2.54E-3 "
                            "meters). ",
                            "The recommended value for convergence tolerance is 2.54E-7 meters.",
                            ""});
        Set_Error_Code("INP00068", 168);
    }
}

/// "ComputeInteraction YES": the design-code word on the next line.
void Read_Interaction_Code(const std::string& option_line) {
    O.b_ComputeInteraction = true;
    std::string word;
    if (!Read_Values({word})) return;
    if (word.size() > 11) word.resize(11); // the word's buffer holds 11 characters
    if (word == "AASHTO") {
        O.i_Interaction_Code = 1;
    } else if (word == "ACI318") {
        O.i_Interaction_Code = 2;
    } else if (word == "Eurocode2") {
        O.i_Interaction_Code = 3;
    } else {
        Write_Lines(ReportFile, {"INPUT ERROR - Unrecognized command for interaction code option"});
        Report_Unrecognized_Line(option_line);
    }
}

/// Handle one option line; lines that match no option are ignored.
void Handle_Option_Line(const std::string& line) {
    for (const FlagOption& option : kFlagOptions) {
        if (Line_Is(line, option.line)) {
            option.apply();
            return;
        }
    }
    if (Line_Is(line, "Loading CYCLIC")) {
        O.b_Loading_CYCLIC = true;
        Read_Values({O.rd_Number_of_Cycles});
    } else if (Line_Is(line, "NumberPileIncrements")) {
        seen_increments = true;
        if (Read_Values({O.Num_Pile_Increments})) Check_Pile_Increments();
    } else if (Line_Is(line, "IterationsLimit")) {
        seen_iterations = true;
        if (Read_Values({O.i_IterationsLimit})) Check_Iterations_Limit();
    } else if (Line_Is(line, "MaxDeflectionLimit")) {
        seen_deflection_limit = true;
        if (Read_Values({O.rd_MaxDeflectionLimit})) Check_Deflection_Limit();
    } else if (Line_Is(line, "ConvergenceTolerance")) {
        seen_tolerance = true;
        tolerance_read_under = O.IUNITS;
        if (Read_Values({O.rd_ConvergenceTolerance})) Check_Convergence_Tolerance();
    } else if (Line_Is(line, "PrintSummaryOnly NO")) {
        O.b_PrintSummaryOnly = false;
        O.b_PrintSummaryOnly_NO = true;
        Read_Values({O.i_Print_Increment});
    } else if (Line_Is(line, "ComputeInteraction YES")) {
        Read_Interaction_Code(line);
    }
}

} // namespace

void Read_Options() {
    Write_Lines(RuntimeFile, {"Reading analysis options"});
    std::string line;
    for (;;) {
        if (!Read_Text_Line(line)) return; // the file ends before "END OPTIONS"
        if (Line_Is(line, "END OPTIONS")) return;
        Handle_Option_Line(line);
        if (error_set()) return;
    }
}

void Clear_Option_Lines_Seen() {
    seen_increments = seen_iterations = seen_deflection_limit = seen_tolerance = false;
    tolerance_read_under = 0;
}

void Check_Option_Limits_After_End() {
    // A run for bending stiffness only ends after the section analysis and never uses them.
    if (O.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly) return;
    if (!seen_increments) Check_Pile_Increments();
    if (!error_set() && !seen_iterations) Check_Iterations_Limit();
    if (!error_set() && !seen_deflection_limit) Check_Deflection_Limit();
    // A tolerance read before the Units line, or under one that a later line replaced, had the
    // limits of no unit system or of the other one; the iterations compare it with
    // deflections in the unit system in force now.
    if (!error_set() && (!seen_tolerance || tolerance_read_under != O.IUNITS))
        Check_Convergence_Tolerance();
}

} // namespace tarvo

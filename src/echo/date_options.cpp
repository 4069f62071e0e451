// "Date and Time of Analysis" and "Program Options and Settings" of the echo.
// Reads Options, Run.Decimal_Mode, UnitLabels and the local clock (platform seam); writes
// Options.rd_ConvergenceTolerance when it is not positive (reset to 1e-6 in or 2.54e-8 m).
#include <array>
#include <string>

#include "common/constants.h"
#include "common/options.h"
#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "echo/platform.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

// Keeps the last two digits of the magnitude, so 7 gives "07", 123 gives "23" and -5 gives "05".
// The sign is dropped before the remainder is taken, because a negative remainder would turn the
// character sums into something other than digits.
std::string Two_Digits(int32_t value) {
    const int32_t v = (value < 0 ? -value : value) % 100;
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// Writes exactly one of the two texts, so an option passed through here leaves a line in the
// report whichever way it is set.
void Option_Line(bool condition, std::string_view when_true, std::string_view when_false) {
    ReportFile.line(condition ? when_true : when_false);
}

} // namespace

void Echo_Date_And_Time() {
    static constexpr std::array<const char*, 12> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    Write_Report_Heading("Date and Time of Analysis");
    // The clock is read once and kept, so the date and the time printed below belong to the same
    // moment.
    const LocalDateTime now = Local_Date_Time_Source();
    // Guards the index into kMonths. The heading is already out by now, so a month outside 1 to 12
    // leaves a section with a heading and nothing under it.
    if (now.month < 1 || now.month > 12) return;
    // The clock counts months from 1 and the table from 0, so month 3 reads entry 2, "March". The
    // line is left open so that the time can follow on it.
    ReportFile.write(std::string(15, ' ') + "Date:  " + kMonths[now.month - 1] + " " +
                     Int_Text(now.day) + ", " + Format_Integer(now.year, 4));
    ReportFile.tab_to(51);
    // Minutes and seconds go through Two_Digits, so five minutes and seven seconds read "05:07"
    // and not "5:7".
    ReportFile.line("Time:  " + Format_Integer(now.hour, 2) + ":" + Two_Digits(now.minute) + ":" +
                    Two_Digits(now.second));
    ReportFile.line();
    ReportFile.line();
}

void Echo_Program_Options() {
    // A run that computes bending properties only skips the blocks on iteration control, loading,
    // soil and pile response. The units, the decimal symbol, the report width and the tolerance
    // reset at the end apply to it as well.
    const bool ei_only = Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly;
    const std::string_view deflection = trim(UnitLabels.UnitLabel_Deflection);

    Write_Report_Heading("Program Options and Settings");
    ReportFile.line("Computational Options:");
    // These three tests are not exclusive. LRFD together with a bending-only run prints two lines,
    // while a run with neither prints just the unfactored line, so at least one line follows the
    // heading.
    if (!Options.b_UseLRFD && !ei_only)
        ReportFile.line(" - Use unfactored loads in computations (conventional analysis)");
    if (Options.b_UseLRFD)
        ReportFile.line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) ReportFile.line(" - Compute nonlinear bending properties of pile only");

    ReportFile.line("Engineering Units Used for Data Input and Computations:");
    // A unit code that is neither of the two prints nothing under the heading, not even the blank
    // line that closes the block.
    if (Options.IUNITS == IUNITS_USCS) {
        ReportFile.line(" - US Customary System Units (pounds, feet, inches)");
        ReportFile.line();
    } else if (Options.IUNITS == IUNITS_SI) {
        ReportFile.line(" - International System Units (kilonewtons, meters, millimeters)");
        ReportFile.line();
    }

    if (!ei_only) {
        ReportFile.line("Analysis Control Options:");
        Echo_Integer_Line(" - Maximum number of iterations allowed", Options.i_IterationsLimit);
        Write_Label(" - Deflection tolerance for convergence");
        // Exponent form keeps a small tolerance readable: 1e-6 in the four fixed decimals used for
        // the deflection limit below would show as zero.
        ReportFile.write(Format_Exponent(Options.rd_ConvergenceTolerance, 12, 4, decimal_symbol()));
        End_With_Unit(deflection);
        Write_Label(" - Maximum allowable deflection");
        ReportFile.write(Format_Fixed(Options.rd_MaxDeflectionLimit, 12, 4, decimal_symbol()));
        End_With_Unit(deflection);
        Echo_Integer_Line(" - Number of pile increments", Options.Num_Pile_Increments);
        ReportFile.line();

        ReportFile.line("Loading Type and Number of Cycles of Loading:");
        if (Options.b_Loading_CYCLIC) {
            ReportFile.line(" - Cyclic loading specified");
            Write_Label(" - Number of cycles of loading");
            // The cycle count is stored as a real and cut to a whole number for print, so 250.9
            // shows as 250. No range is enforced here; Echo_Input_Data checks the count after the
            // loading type has been echoed, so a count out of range still appears in this section.
            ReportFile.line(Format_Integer(Truncated_Count(Options.rd_Number_of_Cycles), 12) +
                            " cycles ");
        } else {
            ReportFile.line(" - Static loading specified");
            ReportFile.line();
        }
        Option_Line(Options.b_UsePYModifiers,
                    " - Analysis uses p-y modification factors for p-y curves",
                    " - Use of p-y modification factors for p-y curves not selected");
        if (Options.b_UseLayeringCorrection) {
            ReportFile.line(" - Analysis uses layering correction (Method of Georgiadis)");
            // The restriction is mentioned only when the correction is on and soils of the same
            // type are excluded from it.
            if (!Options.b_UseinSoilsofSameType)
                ReportFile.line(
                    " - Layering correction is not computed if soil above is of same type");
        } else {
            ReportFile.line(" - Use of layering correction not selected");
        }
        // The ONE and ALL flags are tested separately, so both lines appear if both are set, and
        // the "none" line below needs both to be clear. The soil movement lines that follow use
        // the same pattern.
        if (Options.b_UseDistributedLoading_ONE)
            ReportFile.line(
                " - Analysis includes loading by one distributed lateral load acting on pile");
        if (Options.b_UseDistributedLoading_ALL)
            ReportFile.line(" - Analysis includes loading by multiple distributed lateral loads "
                            "acting on pile");
        if (!Options.b_UseDistributedLoading_ONE && !Options.b_UseDistributedLoading_ALL)
            ReportFile.line(" - No distributed lateral loads are entered");
        if (Options.b_UseSoilMovement_ONE)
            ReportFile.line(" - Analysis includes loading by one lateral soil movement profile "
                            "acting on pile");
        if (Options.b_UseSoilMovement_ALL)
            ReportFile.line(" - Analysis includes loading by multiple lateral soil movement "
                            "profiles acting on pile");
        if (!Options.b_UseSoilMovement_ONE && !Options.b_UseSoilMovement_ALL)
            ReportFile.line(" - Loading by lateral soil movements acting on pile not selected");
        Option_Line(Options.b_UseTipShear,
                    " - Analysis includes tip shear resistance for short pile or shaft",
                    " - Input of shear resistance at the pile tip not selected");
        // The same flag makes Echo_Input_Data write the stiffness control data later; the
        // push-over and buckling flags below work alike.
        Option_Line(Options.b_ComputeKmatrix, " - Compute pile-head foundation stiffness matrix  ",
                    " - Computation of pile-head foundation stiffness matrix not selected");
        Option_Line(Options.b_ComputePushover,
                    " - Compute push-over analysis of pile for specified deflections",
                    " - Push-over analysis of pile not selected");
        Option_Line(Options.b_ComputePileBuckling,
                    " - Compute buckling analysis of pile for specified loading",
                    " - Buckling analysis of pile not selected");
        ReportFile.line();
    }

    ReportFile.line("Output Options:");
    // Stands outside the bending-only test because such a run prints numbers too. A mode that does
    // not match "COMMA" is reported as decimal points.
    Option_Line(equal_n(Run.Decimal_Mode, "COMMA", 5),
                " - Output files use decimal commas to denote decimal symbols.",
                " - Output files use decimal points to denote decimal symbols.");

    if (!ei_only) {
        // The printing increment is given only with the full-length tables, since a summary report
        // has no nodal output for it to space.
        if (Options.b_PrintSummaryOnly) {
            ReportFile.line(" - Report only summary tables of pile-head deflection, maximum "
                            "bending moment,");
            ReportFile.line("   and maximum shear force in output report file.");
        } else {
            ReportFile.line(" - Values of pile-head deflection, bending moment, shear force, and ");
            ReportFile.line("   soil reaction are printed for full length of pile.");
            Write_Label(" - Printing Increment (nodal spacing of output points)");
            ReportFile.line(Int_Text(Options.i_Print_Increment));
        }
        Option_Line(Options.i_PrintPYCurves != 0,
                    " - p-y curves computed and reported at user-specified depths",
                    " - No p-y curves to be computed and reported for user-specified depths");
    }

    if (Options.b_PrintNarrowReport) {
        ReportFile.line(" - Print using narrow report formats");
        ReportFile.line(
            "   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        ReportFile.line(" - Print using wide report formats");
    }

    // A tolerance that is not positive would stop every load case at its first iteration or
    // never let it converge; such a value can only be left over from an earlier run.
    if (!(Options.rd_ConvergenceTolerance > 0.0)) {
        // The negated comparison above also catches a NaN, which a plain "<= 0" test would let
        // through. The two defaults are the same length, as 1e-6 in times 0.0254 is 2.54e-8 m. A
        // unit code other than US customary takes the metre value.
        if (Options.IUNITS == IUNITS_USCS) {
            Options.rd_ConvergenceTolerance = 1.0e-6;
            // The tolerance line further up has already printed the value as read, so this note is
            // where the report shows the one now in force. Six decimals are the fewest that show
            // 0.000001.
            ReportFile.line("(The specified convergence tolerance was reset by Tarvo to " +
                            Fixed_Text(1.0e-6, 6) + " inches)");
        } else {
            Options.rd_ConvergenceTolerance = 2.54e-8;
            ReportFile.line("(The specified convergence tolerance was reset by Tarvo to " +
                            std::string(trim(Format_Exponent(2.54e-8, 12, 2, decimal_symbol()))) +
                            " meters)");
        }
        ReportFile.line();
    }
    ReportFile.line();
    ReportFile.line();
    ReportFile.line();
}

} // namespace tarvo

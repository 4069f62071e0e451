// Reports of the runtime errors that fail one load case (9, 28 and 10). Reads the node arrays,
// the solution measures of the last solution, the options and the unit labels; records the
// error code, which the load-case loop clears after its failed-case steps.
#include "engine/case_failures.h"

#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

// Reals of these reports: exponent form in 12 characters with 4 digits.
std::string E12(double value) {
    // The decimal symbol is asked for at each call, so the figures follow the setting in force
    // when the report is written.
    return Format_Exponent(value, 12, 4, decimal_symbol());
}
// Takes a 64-bit value so that the iteration estimate in Report_No_Convergence passes through
// without narrowing; the 32-bit counters widen to it.
std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

// Heads the failure text of a load case. The three reports below call it first, and it goes to the
// report file only.
void Write_Case_Banner(int32_t load_case) {
    const std::string dashes(80, '-');
    Write_Lines(ReportFile, {"", "", dashes,
                             std::string(19, ' ') +
                                 "Lateral Loading Analysis for Load Case Number " + I0(load_case),
                             dashes, ""});
}

} // namespace

// Makes no test of its own: the caller has already found the deflection too large. Node 1 is the
// pile head. The same lines go to both files, with the empty lines placed differently.
void Report_Excessive_Deflection(int32_t load_case) {
    const std::string& unit = UnitLabels.UnitLabel_Deflection;
    const std::string deflection = "          The computed deflection of the pile head is " +
                                   E12(Nodes.Deflection_at_Node(1)) + " " + unit;
    const std::string limit = "          The specified excess deflection limit is    " +
                              E12(Options.rd_MaxDeflectionLimit) + " " + unit;
    const char* problem =
        "Problem:  The computed deflection is larger than the specified excess deflection limit.";
    const char* cause =
        "          This error may be due to overloading the pile or bad input data.";
    const char* solution1 =
        "Solution: Please check input values for pile loading and soil properties for accuracy ";
    const char* solution2 =
        "          and/or increase the diameter and/or length of the pile if necessary.";

    Write_Case_Banner(load_case);
    Write_Lines(ReportFile, {"", "", "**** Runtime Error No. 9 ****", "",
                             "An error in the analysis was detected by the program. ", "", problem,
                             "", deflection, limit, cause, "", solution1, solution2, ""});
    Write_Lines(RuntimeFile, {"", "", "**** Runtime Error No. 9 ****", "",
                              "An error in the analysis was detected by the program. ", "", problem,
                              deflection, limit, "", cause, "", solution1, "", solution2, ""});
    // The code is 200 plus the error number in the text: 9 gives 209, as 28 gives 228 and 10 gives
    // 210 below.
    Set_Error_Code("RUN00009", 209);
}

void Report_Not_A_Number_Result(int32_t load_case, int32_t iteration) {
    Write_Case_Banner(load_case);
    // Tells the two causes apart. If the head deflection is a number, the report names the maximum
    // change in deflection as the failed quantity.
    if (std::isnan(Nodes.Deflection_at_Node(1))) {
        Write_Lines(ReportFile,
                    {"**** Runtime Error No. 28 ****", "",
                     "An error has occured when computing pile-top deflection.",
                     "Top deflection is Not-A-Number after iteration " + I0(iteration)});
    } else {
        Write_Lines(
            ReportFile,
            {"**** Runtime Error No. 28 ****", "",
             "An error has occured when computing maximum change in deflections.",
             "Maximum change in deflection is Not-A-Number after iteration " + I0(iteration)});
    }
    const std::string prefix = "Iteration " + I0(iteration);
    // Lists the affected nodes in the run-time file. The three tests are independent, so one node
    // can give up to three lines, which helps to see whether the deflection, the soil modulus or
    // EI went bad.
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        if (std::isnan(Nodes.Deflection_at_Node(i)))
            RuntimeFile.line(prefix + ", computed deflection Y is not-a-number at node " + I0(i));
        if (std::isnan(Nodes.Es_at_Node(i)))
            RuntimeFile.line(prefix + ", computed soil modulus Es is not-a-number at node " +
                             I0(i));
        if (std::isnan(Nodes.EI_at_Node(i)))
            RuntimeFile.line(prefix + ", computed EI is not-a-number at node " + I0(i));
    }
    Run.i_Error_Code = 228;
}

// Prints the convergence measures, estimates how many iterations would be needed, and derives
// advice from that estimate, the last change d and the tolerance. dYmax_min comes from the caller,
// the other measures from Nodes and Options. Both exits set the same error code.
void Report_No_Convergence(int32_t load_case, double dYmax_min) {
    const int32_t limit = Options.i_IterationsLimit;
    const double d = Nodes.dYmax;
    const double tolerance = Options.rd_ConvergenceTolerance;
    const std::string unit(trim_right(UnitLabels.UnitLabel_Deflection));
    const bool us = Options.IUNITS == IUNITS_USCS;
    const bool si = Options.IUNITS == IUNITS_SI;
    // Upper limit of a sensible convergence tolerance: 0.0001 in, or 2.54e-6 m.
    const double upper = us ? 0.0001 : 2.54e-6;

    Write_Case_Banner(load_case);
    const std::string dashes36(36, '-');
    Write_Lines(
        ReportFile,
        {"", "", dashes36, "  ****  Runtime Error No. 10  ****  ", dashes36, "",
         "The analysis failed to converge within the limit of " + I0(limit) + " iterations.", "",
         "Maximum change in nodal deflections                      = " + E12(d) + " " + unit, "",
         "Maximum change in nodal deflections from prior iteration = " + E12(Nodes.Delta_dYmax) +
             " " + unit,
         "",
         "Minimum change in nodal deflections in all interations   = " + E12(dYmax_min) + " " +
             unit,
         "",
         "Specified convergence tolerance on nodal deflections     = " + E12(tolerance) + " " +
             unit,
         "", ""});
    const std::string dashes77(77, '-');
    Write_Lines(
        ReportFile,
        {dashes77, "         Analysis of Convergence Performance and Recommendations for         ",
         "         Modification of Iterations Limit and Convergence Tolerance          ", dashes77,
         "", "The following recommendations are made on the basis of an analysis of ",
         "convergence performance for the last analysis. ", ""});

    // Estimated iterations: the whole part of |L + (dYmax - tolerance) / Delta_dYmax|. A value
    // that is not a number, infinite or beyond a 64-bit integer cannot be an estimate.
    const double estimate =
        std::fabs(static_cast<double>(limit) + (d - tolerance) / Nodes.Delta_dYmax);
    // With a limit of 500, d = 0.00205, a tolerance of 0.00005 and a change of 0.00001 per
    // iteration, the estimate is 500 + 0.002 / 0.00001 = 700. A change of zero gives infinity or
    // not-a-number and is caught here. The bound is 2 to the power 63, beyond which the conversion
    // to a 64-bit integer is undefined.
    const bool computable = std::isfinite(estimate) && estimate < 9.2233720368547758e18;
    // Advice on the tolerance needs a known unit system and a tolerance still below the upper
    // limit. In USCS units the iteration limit must also be no more than 1000.
    const bool tolerance_advice = (us || si) && tolerance < upper && (si || limit <= 1000);
    // The last change d is the threshold offered, since a tolerance above it would have accepted
    // the last iteration.
    const std::string raise_to = "greater than " + E12(d) + " " + unit + ".";
    const char* limit_text = us ? "0.0001 inches, so a solution is possible if the convergence "
                                  "tolerance is raised to a value "
                                : "0.00000254 meters, so a solution is possible if the "
                                  "convergence tolerance is raised to a value ";
    // The advice to raise the tolerance; the two places that give it word the SI limit apart.
    const auto advise_raising_tolerance = [&](const char* si_limit_line) {
        Write_Lines(ReportFile,
                    {"The current value for convergence tolerance is less than the "
                     "recommended upper limit of ",
                     limit_text, raise_to, "",
                     us ? "It is recommended that the convergence tolerance not be raised "
                          "above 0.0001 inches."
                        : si_limit_line,
                     ""});
    };

    // This branch must return before the conversion to an integer below.
    if (!computable) {
        Write_Lines(ReportFile, {"The estimated number of iterations needed to obtain a solution "
                                 "cannot be computed.",
                                 "for the current convergence limit values.", ""});
        // Raising the tolerance is suggested only while d is under the upper limit. In USCS units
        // a tolerance of 0.00001 with d = 0.00005 qualifies, because a value between 0.00005 and
        // 0.0001 would do.
        if (tolerance_advice && d < upper)
            advise_raising_tolerance("It is recommended that the convergence tolerance not be "
                                     "raised above 2.54E-6 meters.");
        Set_Error_Code("RUN00010", 210);
        return;
    }

    // Drops the fraction, so 700.9 becomes 700. The range test above makes the conversion valid.
    const long long n = static_cast<long long>(estimate);
    Write_Lines(ReportFile, {"The estimated number of iterations needed to obtain a solution for "
                             "the current convergence ",
                             "tolerance value is " + I0(n) + " iterations.", ""});
    if (tolerance_advice) {
        // Up to this size more iterations are offered as the remedy; for larger estimates a higher
        // tolerance is named as the only way.
        if (n < 1000) {
            ReportFile.line("A solution may be possible by increasing the maximum number of "
                            "iterations to above this value.");
        } else if (n > 1000) {
            Write_Lines(ReportFile,
                        {us ? "The estimated number of iterations required to obtain a solution "
                              "is greater than 1000, so a "
                            : "The estimated number of iterations required to obtain a solution "
                              "is greater than 1,000, so a ",
                         "solution can only be obtained if the convergence tolerance is "
                         "increased in value.",
                         ""});
        }
        // Does not depend on n, so it can follow either text above.
        if (d < upper)
            advise_raising_tolerance("It is recommended that the convergence tolerance not be "
                                     "raised above 0.00000254 meters.");
    }
    // The opposite case to the advice above: d has reached the upper limit, so a tolerance large
    // enough to accept it would be above the recommended range.
    if ((us || si) && d >= upper) {
        // With the limit already at 1000 or the estimate above it, more iterations are ruled out
        // too, and the load is named as the cause. With a limit of 500 and an estimate of 700, the
        // text below suggests 1000 iterations instead.
        if (limit >= 1000 || n > 1000) {
            Write_Lines(ReportFile,
                        {"The analysis of convergence performance found that it is not possible "
                         "to obtain a ",
                         "solution by changing the solution criteria for this problem. This "
                         "indicates that  ",
                         "the pile is loaded above its structural and/or geotechnical capacity."});
        } else if (n < 1000) {
            Write_Lines(ReportFile,
                        {"The analysis of convergence performance found that it is not likely "
                         "that a ",
                         "solution can be obtained by changing the solution criteria for this "
                         "problem. ",
                         "However, the maximum number of iterations is less than 1000, so a "
                         "solution ",
                         "may be obtained by raising the maximum number of iterations to 1000.",
                         ""});
        }
    }
    Set_Error_Code("RUN00010", 210);
}

} // namespace tarvo

// Equilibrium check of a finished solution and its verdict (see output_verification.h).
// Reads Nodes (deflections with the fictitious nodes, Es, EI, loads, h, Q, head moment, tip
// shear, the moment just computed), Options, UnitLabels; writes the imbalance maxima and the
// carried values of Results, and the verdict on the report and runtime message files.
#include "results/output_verification.h"

#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

/// Deflection of node j, the fictitious nodes 0 and -1 above the head included.
double y_at(int32_t j) {
    if (j == 0) return Nodes.rd_Y_Node0;
    if (j == -1) return Nodes.rd_Y_NodeM1;
    return Nodes.Deflection_at_Node(j);
}

/// Net lateral load of node j: the load term less the soil reaction.
double pnet(int32_t j) {
    return Nodes.Load_at_Node(j) - Nodes.Es_at_Node(j) * Nodes.Deflection_at_Node(j);
}

// The moment imbalance above which the solution is suspect: 1 in-lb, or its SI equal.
constexpr double kMomentLimitUS = 1.0;
constexpr double kMomentLimitSI = 0.00011298;

std::string moment_unit() {
    return " " + std::string(trim_right(UnitLabels.UnitLabel_Deflection)) +
           UnitLabels.UnitLabel_Dash + std::string(trim_right(UnitLabels.UnitLabel_Force));
}

std::string force_unit() {
    return " " + std::string(trim_right(UnitLabels.UnitLabel_Force));
}

/// A value line of the report file: the label, the value in 12 columns, the unit.
void report_value_line(std::string_view label, double value, const std::string& unit) {
    ReportFile.write(label);
    Write_Real_Field(value, 12);
    Write_Text(unit);
}

/// A value line of the runtime file: the label, ES12.5, the unit and the node.
void runtime_value_line(std::string_view label, double value, const std::string& unit,
                        int32_t node) {
    RuntimeFile.line(std::string(label) + Format_Exponent(value, 12, 5, decimal_symbol()) + unit +
                     " at node " + Format_Integer_Minimal(node));
}

/// The runtime block of the warning; `heading` differs between the unit systems.
void runtime_warning(std::string_view heading) {
    Write_Lines(RuntimeFile,
                {"", "", heading, "",
                 "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", ""});
    runtime_value_line("Maximum internal moment imbalance for pile solution         = ",
                       Results.rd_Max_Moment_Imbalance, moment_unit(),
                       Results.i_Node_Max_Moment_Imbalance);
    runtime_value_line("Maximum internal lateral force imbalance for pile  solution = ",
                       Results.rd_Max_Force_Imbalance, force_unit(),
                       Results.i_Node_Max_Force_Imbalance);
}

void warning_us() {
    Write_Lines(ReportFile,
                {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                 "Problem: The force and moment imbalances may be too large for a good solution.",
                 "", "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Solution: Please examine curves and printed output for deflection, moment, ",
                 "shear force, and number of iterations to determine if computed values are ",
                 "reasonable. If the shear force shows large changes, increase the number of ",
                 "pile increments and repeat the analysis.", ""});
    report_value_line("Maximum internal moment imbalance for pile        = ",
                      Results.rd_Max_Moment_Imbalance, moment_unit());
    report_value_line("Maximum internal lateral force imbalance for pile = ",
                      Results.rd_Max_Force_Imbalance, force_unit());
    runtime_warning("**** Warning - POSSIBLE Solution ERROR 550 ****");
}

void warning_si() {
    runtime_warning("**** Warning - Possible Solution Error 550 ****");
    Write_Lines(ReportFile,
                {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
                 "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within the top three nodal points of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", ""});
    report_value_line("Maximum internal moment imbalance for pile        = ",
                      Results.rd_Max_Moment_Imbalance, moment_unit());
    ReportFile.new_line();
    report_value_line("Maximum internal lateral force imbalance for pile = ",
                      Results.rd_Max_Force_Imbalance, force_unit());
    ReportFile.new_line();
}

void write_verdict(int32_t iflag) {
    double limit = 0.0;
    if (Options.IUNITS == IUNITS_USCS)
        limit = kMomentLimitUS;
    else if (Options.IUNITS == IUNITS_SI)
        limit = kMomentLimitSI;
    else
        return; // neither unit system: no unit-dependent lines

    // Judged on the moment imbalance alone; a NaN imbalance is not within the limit.
    const bool within = std::fabs(Results.rd_Max_Moment_Imbalance) <= limit;
    if (within) {
        if (!Options.b_PrintSummaryOnly && !Options.b_ComputeKmatrix)
            Write_Lines(ReportFile, {"",
                                     "Output Verification: Computed forces and moments are "
                                     "within specified convergence limits.",
                                     ""});
    } else if (iflag == 1) {
        if (Options.IUNITS == IUNITS_USCS)
            warning_us();
        else
            warning_si();
    }
}

} // namespace

void Check_Output_Equilibrium(int32_t i, int32_t iflag) {
    ResultsArea& r = Results;
    const int32_t n = Nodes.Num_Nodes;
    const double h = Nodes.rd_Increment_Length;
    const double q = Nodes.rd_Axial_Load;
    if (n < 3 || i < 3 || i > n + 1 || h == 0.0) return; // no segment to check

    if (i <= 3) {
        r.rd_Moment_Prev2 = Nodes.rd_Head_Moment;
        r.rd_Shear_EI_Prev2 = Nodes.EI_at_Node(1) *
                              (y_at(3) - 2.0 * y_at(2) + 2.0 * y_at(0) - y_at(-1)) /
                              (2.0 * h * h * h);
        r.rd_Slope_Prev2 = (y_at(2) - y_at(0)) / (2.0 * h);
    }

    double a = (Nodes.rd_Moment - r.rd_Moment_Prev2) / (2.0 * h);
    double s = 0.0;
    double m1 = 0.0;
    if (i <= n) {
        s = (y_at(i) - y_at(i - 2)) / (2.0 * h); // slope at node i - 1
        m1 = r.rd_Moment_Prev1;
    } else {
        s = (y_at(n) - y_at(n - 1)) / h;
        a = -q * s; // no shear below the tip
    }
    const double v1 = a + q * s;
    const double v2 = r.rd_Shear_EI_Prev2 + q * r.rd_Slope_Prev2;
    const double m2 = r.rd_Moment_Prev2;

    const double moment_imbalance =
        h * v2 + (h * h / 2.0) * pnet(i - 2) + q * (y_at(i - 2) - y_at(i - 1)) + (m2 - m1);
    double force_imbalance = v2 - v1 + (h / 2.0) * (pnet(i - 2) + pnet(i - 1));
    if (i == n + 1) force_imbalance -= Nodes.rd_Tip_Shear;

    if (std::fabs(moment_imbalance) > std::fabs(r.rd_Max_Moment_Imbalance)) {
        r.rd_Max_Moment_Imbalance = moment_imbalance;
        r.i_Node_Max_Moment_Imbalance = i;
    }
    if (std::fabs(force_imbalance) > std::fabs(r.rd_Max_Force_Imbalance)) {
        r.rd_Max_Force_Imbalance = force_imbalance;
        r.i_Node_Max_Force_Imbalance = i;
    }

    if (i > n) write_verdict(iflag);

    r.rd_Moment_Prev2 = m1;
    r.rd_Moment_Prev1 = Nodes.rd_Moment;
    r.rd_Shear_EI_Prev2 = a;
    r.rd_Slope_Prev2 = s;
}

} // namespace tarvo

// The finite-difference beam-column solver and the pile-head system.
//
// The beam-column equation with axial thrust is written at every node as a five-term row; the
// banded system is reduced from the tip upward to the recurrence
//     y(k) = F(k)·y(k−1) − A(k)·y(k−2) + C(k) + E(k)
// (C carries the loads, E the tip shear), the head unknowns follow from a small system that
// states the head condition, and the deflections are recovered down the pile. The change of
// deflection against the previous solution is the convergence measure of the iteration.
// Reads Nodes (node arrays, solver scalars, head condition), Options.b_UseTipShear and the tip
// shear curve; writes Deflection_at_Node(1..n+1), rd_Y_Node0, rd_Y_NodeM1, rd_Tip_Shear,
// EI_at_Node(2), dYmax, i_dYmax_Node, Delta_dYmax, rd_dYmax_Prev and the head system.
#include "pile/solver.h"

#include <array>
#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/tip_shear.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

// Per-node coefficients of the recurrence; two spare entries below the tip stay 0 so that the
// rows of nodes n−1 and n read no stale value.
struct RecurrenceWork {
    std::array<double, kMaxNodes + 3> A{}, F{}, C{}, E{}, D{};
};
RecurrenceWork Work;

// Tip shear of the current solution from the tip deflection of the previous one. The magnitude
// comes from the curve afresh at every solution and then takes the sign of the deflection, so
// a short curve never flips the sign of a kept value from one solution to the next.
double Tip_Shear_From_Curve(double y_tip) {
    if (!Options.b_UseTipShear) return 0.0;
    const double u = std::fabs(y_tip);
    int32_t m = TipShear.Num_Tip_Shear_Points;
    if (m > kMaxTipShearPoints) m = kMaxTipShearPoints;
    double magnitude = 0.0;
    if (m == 1) {
        magnitude = TipShear.Tip_Shear_Force(1);
    } else if (m >= 2) {
        const auto& s = TipShear.Tip_Shear_Deflection;
        const auto& v = TipShear.Tip_Shear_Force;
        magnitude = v(m); // held flat beyond the last point
        for (int32_t j = 2; j <= m; ++j) {
            if (s(j) >= u) {
                const double ds = s(j) - s(j - 1);
                // Two points at one deflection: take the point found rather than divide by 0.
                magnitude = (ds == 0.0) ? v(j) : v(j - 1) + (u - s(j - 1)) * (v(j) - v(j - 1)) / ds;
                break;
            }
        }
    }
    return y_tip < 0.0 ? -magnitude : magnitude;
}

// One line of the system dump: five entries "A[r,c] = value     " or one "b{i} = value".
std::string Dump_Entry(std::string_view open, int32_t i, int32_t j, std::string_view close,
                       double value, char decimal) {
    std::string s(open);
    s += Format_Integer_Minimal(i);
    if (j > 0) {
        s += ',';
        s += Format_Integer_Minimal(j);
    }
    s += close;
    s += " = ";
    s += Format_Exponent(value, 12, 4, decimal);
    return s;
}

void Write_Line(OutputFile& file, const std::string& text) {
    Write_Lines(file, {text});
}

// The Runtime Error 11 block and the dump of the head system at the failure, to one file.
void Write_Small_Pivot_Block(OutputFile& file, std::string_view problem, int32_t k, double pivot,
                             const Array2<double, 5, 5>& A, const Array1<double, 5>& b,
                             const Array1<double, 5>& x) {
    const char decimal = decimal_symbol();
    Write_Lines(file, {"", "", "**** Runtime Error No. 11 ****", ""});
    Write_Line(file, std::string(problem));
    Write_Line(file, "          Node number = " + Format_Integer_Minimal(k));
    Write_Line(file, "          Pivot value = " + Format_Exponent(pivot, 12, 5, decimal));
    Write_Lines(file,
                {"",
                 "Solution: This error usually occurs when a lateral bearing capacity failure "
                 "occurs. ",
                 "          Reduce the load on the pile and repeat the analysis.",
                 "          You may also consider increasing pile diameter or pile length.", "", "",
                 "[A] matrix ", ""});
    for (int32_t r = 1; r <= 5; ++r) {
        std::string row;
        for (int32_t c = 1; c <= 5; ++c)
            row += Dump_Entry("A[", r, c, "]", A(r, c), decimal) + "     ";
        Write_Line(file, row);
    }
    Write_Lines(file, {"", "", "", "{b} vector ", ""});
    for (int32_t i = 1; i <= 5; ++i) Write_Line(file, Dump_Entry("b{", i, 0, "}", b(i), decimal));
    Write_Lines(file, {"", "", "", "{x} vector ", ""});
    for (int32_t i = 1; i <= 5; ++i) Write_Line(file, Dump_Entry("x{", i, 0, "}", x(i), decimal));
    Write_Lines(file, {""});
}

} // namespace

void Solve_Gauss(Array2<double, 5, 5>& A, Array1<double, 5>& b, Array1<double, 5>& x, int32_t n) {
    for (int32_t k = 1; k <= n - 1; ++k) {
        if (std::fabs(A(k, k)) < 1e-50) {
            Write_Small_Pivot_Block(ReportFile,
                                    "Problem:  Solution failed due to small pivot value in "
                                    "Gauss solver.",
                                    k, A(k, k), A, b, x);
            Write_Small_Pivot_Block(RuntimeFile,
                                    "Problem:  Solution failed due to small pivot value.", k,
                                    A(k, k), A, b, x);
            Set_Error_Code("RUN00011", 211);
            return;
        }
        for (int32_t i = k + 1; i <= n; ++i) {
            if (A(i, k) == 0.0) continue;
            const double f = A(i, k) / A(k, k);
            for (int32_t j = k + 1; j <= n; ++j) A(i, j) -= f * A(k, j);
            b(i) -= f * b(k);
        }
    }
    // The last pivot is not tested: a singular system gives the not-a-number values that the
    // load-case loop tests for.
    x(n) = b(n) / A(n, n);
    for (int32_t i = n - 1; i >= 1; --i) {
        double sum = b(i);
        for (int32_t j = i + 1; j <= n; ++j) sum -= A(i, j) * x(j);
        x(i) = sum / A(i, i);
    }
}

void Solve_Beam_Column(int32_t i_Iteration) {
    const int32_t n = Nodes.Num_Nodes;
    // The recurrence needs three nodes and the fictitious node below the tip a free element.
    if (n < 3 || n + 1 > kMaxNodes) {
        Input_Error_Unusable("OPTIONS", "number of pile increments", n - 1);
        return;
    }
    auto& EI = Nodes.EI_at_Node;
    auto& Es = Nodes.Es_at_Node;
    auto& L = Nodes.Load_at_Node;
    auto& y = Nodes.Deflection_at_Node;
    auto& A = Work.A;
    auto& F = Work.F;
    auto& C = Work.C;
    auto& E = Work.E;
    auto& D = Work.D;
    const double h = Nodes.rd_Increment_Length;
    const double Q = Nodes.rd_Axial_Load;
    const double h3 = h * h * h;
    const double h4 = h3 * h;
    const double Qh2 = Q * h * h;

    // 1. Preparation.
    EI(2) = EI(1);
    if (i_Iteration == 1) Nodes.rd_dYmax_Prev = 0.0;
    Nodes.rd_Tip_Shear = Tip_Shear_From_Curve(y(n));
    const double Vt = Nodes.rd_Tip_Shear;

    // 2-3. Elimination from the tip upward (entries n+1 and n+2 stay 0).
    for (int32_t k = n + 1; k <= n + 2; ++k) A[k] = F[k] = C[k] = E[k] = D[k] = 0.0;
    const double T = EI(n - 1) + EI(n);
    D[n] = T - 2.0 * Qh2 + Es(n) * h4;
    A[n] = T / D[n];
    F[n] = 2.0 * (T - Qh2) / D[n];
    C[n] = L(n) * h4 / D[n];
    E[n] = -2.0 * Vt * h3 / D[n];
    for (int32_t k = n - 1; k >= 1; --k) {
        const double EIk = EI(k);
        const double EIm1 = (k == 1) ? EI(1) : EI(k - 1);
        const double EIp1 = (k == n - 1) ? 0.0 : EI(k + 1); // zero moment at the tip
        const double P = 2.0 * EIk + (2.0 - F[k + 2]) * EIp1 - Qh2;
        D[k] = (2.0 * EIk - Qh2) * (2.0 - F[k + 1]) + Es(k) * h4 + EIm1 +
               (1.0 - A[k + 2] - F[k + 1] * (2.0 - F[k + 2])) * EIp1;
        A[k] = EIm1 / D[k];
        F[k] = (2.0 * (EIk + EIm1) - (1.0 - A[k + 1]) * Qh2 -
                (2.0 * EIk + (2.0 - F[k + 2]) * EIp1) * A[k + 1]) /
               D[k];
        C[k] = (L(k) * h4 + P * C[k + 1] - EIp1 * C[k + 2]) / D[k];
        E[k] = (P * E[k + 1] - EIp1 * E[k + 2]) / D[k];
    }

    // 4. The pile-head system.
    const double EI1 = EI(1);
    const double G1 = C[1] + E[1], G2 = C[2] + E[2], G3 = C[3] + E[3];
    const double B = 2.0 - Qh2 / EI1;
    auto& M = Nodes.Head_Matrix;
    auto& rhs = Nodes.Head_RHS;
    auto& sol = Nodes.Head_Solution;
    M.fill(0.0);
    rhs.fill(0.0);
    double y1 = y(1), y2 = y(2), y0 = Nodes.rd_Y_Node0, ym1 = Nodes.rd_Y_NodeM1;

    // Rows over the unknowns y(3), y(2), y(1), y(0), y(−1) in columns 1 to 5.
    auto set_row = [&](int32_t r, std::array<double, 5> coef, double value) {
        for (int32_t c = 1; c <= 5; ++c) M(r, c) = coef[static_cast<std::size_t>(c - 1)];
        rhs(r) = value;
    };
    const int32_t type = Nodes.i_Type_BC;
    if (type >= 1 && type <= 3) {
        set_row(1, {1.0, -B, 0.0, B, -1.0}, 2.0 * Nodes.rd_Head_Shear * h3 / EI1);
        set_row(2, {1.0, -F[3], A[3], 0.0, 0.0}, G3);
        set_row(3, {0.0, 1.0, -F[2], A[2], 0.0}, G2);
        if (type == 1) {
            set_row(4, {0.0, 1.0, -2.0, 1.0, 0.0}, Nodes.rd_Head_Moment * h * h / EI1);
        } else if (type == 2) {
            set_row(4, {0.0, 1.0, 0.0, -1.0, 0.0}, 2.0 * h * Nodes.rd_Head_Slope);
        } else {
            const double c = h * Nodes.rd_Head_Rot_Stiffness / (2.0 * EI1);
            set_row(4, {0.0, 1.0 - c, -2.0, 1.0 + c, 0.0}, 0.0);
        }
        set_row(5, {0.0, 0.0, 1.0, -F[1], A[1]}, G1);
        Solve_Gauss(M, rhs, sol, 5);
        if (error_set()) return;
        y2 = sol(2);
        y1 = sol(3);
        y0 = sol(4);
        ym1 = sol(5);
    } else if (type == 4) {
        // Unknowns y(2), y(1), y(0), y(−1) in the leading 4 x 4 block.
        set_row(1, {1.0, -2.0, 1.0, 0.0, 0.0}, Nodes.rd_Head_Moment * h * h / EI1);
        set_row(2, {0.0, 1.0, 0.0, 0.0, 0.0}, Nodes.rd_Head_Deflection);
        set_row(3, {1.0, -F[2], A[2], 0.0, 0.0}, G2);
        set_row(4, {0.0, 1.0, -F[1], A[1], 0.0}, G1);
        Solve_Gauss(M, rhs, sol, 4);
        if (error_set()) return;
        y2 = sol(1);
        y1 = sol(2);
        y0 = sol(3);
        ym1 = sol(4);
    } else if (type == 5) {
        const double Yt = Nodes.rd_Head_Deflection;
        const double two_hS = 2.0 * h * Nodes.rd_Head_Slope;
        y1 = Yt;
        y2 = (G2 + F[2] * Yt + A[2] * two_hS) / (1.0 + A[2]);
        y0 = y2 - two_hS;
        ym1 = (G1 - Yt + F[1] * y0) / A[1];
    }

    // 5. Back-substitution and the convergence measure.
    double dmax = std::fmax(std::fabs(y(1) - y1), std::fabs(y(2) - y2));
    int32_t dmax_node = 2;
    y(1) = y1;
    y(2) = y2;
    Nodes.rd_Y_Node0 = y0;
    Nodes.rd_Y_NodeM1 = ym1;
    for (int32_t k = 3; k <= n; ++k) {
        const double yk = F[k] * y(k - 1) - A[k] * y(k - 2) + C[k] + E[k];
        const double change = std::fabs(y(k) - yk);
        if (change > dmax) {
            dmax = change;
            dmax_node = k;
        }
        y(k) = yk;
    }
    Nodes.dYmax = dmax;
    Nodes.i_dYmax_Node = dmax_node;
    Nodes.Delta_dYmax = std::fabs(dmax - Nodes.rd_dYmax_Prev);
    Nodes.rd_dYmax_Prev = dmax;
    y(n + 1) = 2.0 * y(n) - y(n - 1);
}

void Clear_Deflections() {
    Nodes.Deflection_at_Node.fill(0.0);
    Nodes.rd_Y_Node0 = 0.0;
    Nodes.rd_Y_NodeM1 = 0.0;
}

void Set_Head_Condition(int32_t type, double condition1, double condition2) {
    Nodes.i_Type_BC = type;
    switch (type) {
    case 1:
        Nodes.rd_Head_Shear = condition1;
        Nodes.rd_Head_Moment = condition2;
        break;
    case 2:
        Nodes.rd_Head_Shear = condition1;
        Nodes.rd_Head_Slope = condition2;
        break;
    case 3:
        Nodes.rd_Head_Shear = condition1;
        Nodes.rd_Head_Rot_Stiffness = condition2;
        break;
    case 4:
        Nodes.rd_Head_Deflection = condition1;
        Nodes.rd_Head_Moment = condition2;
        break;
    case 5:
        Nodes.rd_Head_Deflection = condition1;
        Nodes.rd_Head_Slope = condition2;
        break;
    default:
        break;
    }
}

} // namespace tarvo

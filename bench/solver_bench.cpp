// Cost of one beam-column solution at 501 nodes beside a bare pentadiagonal sweep over the
// same node arrays: the solver should stay within twice the cost of the bare sweep.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/nodes.h"
#include "common/pile_sections.h"
#include "pile/pile_properties.h"
#include "pile/solver.h"

namespace {

using namespace tarvo;

constexpr int kIncrements = 500;

void Setup_Pile() {
    Nodes.reset();
    Sections.rd_PileLength = 900.0;
    Place_Nodes_Along_Pile(kIncrements);
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) {
        Nodes.EI_at_Node(i) = 4.0e10 * (1.0 + 0.1 * std::sin(i * 0.05));
        Nodes.Es_at_Node(i) = 1000.0 + i;
        Nodes.Load_at_Node(i) = i < 50 ? 5.0 : 0.0;
    }
    Nodes.i_Type_BC = 1;
    Nodes.rd_Head_Shear = 1.0e4;
    Nodes.rd_Axial_Load = 1.0e5;
}

void BM_Solve_Beam_Column(benchmark::State& state) {
    Setup_Pile();
    int iteration = 1;
    for (auto _ : state) {
        Solve_Beam_Column(iteration++);
        benchmark::DoNotOptimize(Nodes.Deflection_at_Node(1));
    }
}
BENCHMARK(BM_Solve_Beam_Column);

// The same five-term rows, eliminated by the textbook pentadiagonal forward sweep and back
// substitution, with the head rows simply truncated (no head system, no convergence measure).
void BM_Bare_Pentadiagonal_Sweep(benchmark::State& state) {
    Setup_Pile();
    const int n = Nodes.Num_Nodes;
    const double h = Nodes.rd_Increment_Length;
    const double h4 = h * h * h * h, Qh2 = Nodes.rd_Axial_Load * h * h;
    static std::array<double, kMaxNodes + 3> a, b, c, d, e, r, x;
    for (auto _ : state) {
        const auto& EI = Nodes.EI_at_Node;
        for (int k = 1; k <= n; ++k) {
            const double em = EI(k > 1 ? k - 1 : 1), ek = EI(k), ep = k < n ? EI(k + 1) : 0.0;
            a[k] = em;
            b[k] = -(2 * em + 2 * ek - Qh2);
            c[k] = em + 4 * ek + ep - 2 * Qh2 + Nodes.Es_at_Node(k) * h4;
            d[k] = -(2 * ek + 2 * ep - Qh2);
            e[k] = ep;
            r[k] = Nodes.Load_at_Node(k) * h4;
        }
        // Forward elimination of the two sub-diagonals.
        for (int k = 1; k < n; ++k) {
            for (int i = k + 1; i <= std::min(k + 2, n); ++i) {
                const double sub = (i == k + 1) ? b[i] : a[i];
                const double f = sub / c[k];
                if (i == k + 1) {
                    c[i] -= f * d[k];
                    d[i] -= f * e[k];
                } else {
                    b[i] -= f * d[k];
                    c[i] -= f * e[k];
                }
                r[i] -= f * r[k];
            }
        }
        x[n] = r[n] / c[n];
        x[n - 1] = (r[n - 1] - d[n - 1] * x[n]) / c[n - 1];
        for (int k = n - 2; k >= 1; --k) x[k] = (r[k] - d[k] * x[k + 1] - e[k] * x[k + 2]) / c[k];
        for (int k = 1; k <= n; ++k) Nodes.Deflection_at_Node(k) = x[k];
        benchmark::DoNotOptimize(Nodes.Deflection_at_Node(1));
    }
}
BENCHMARK(BM_Bare_Pentadiagonal_Sweep);

} // namespace

BENCHMARK_MAIN();

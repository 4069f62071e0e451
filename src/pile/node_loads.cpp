// Lateral loads and soil movements at the nodes.
//
// A distributed load given as a piecewise-linear profile against depth becomes, at each node,
// its average intensity over the node's tributary length (h, or h/2 at the head and the tip),
// integrated by trapezoids; a soil movement is interpolated at the node depth (a node on a point
// of the profile as written is on it); LRFD loads are gathered per load type and combined with
// the factors of a combination.
// Reads Loading (profiles, LRFD tables), Options (distributed-load option), Nodes (node
// depths, rd_Increment_Length), Sections.rd_PileLength; writes SoilMovement_at_Node,
// LRFD_Load_Type_Name, LRFD_Dist_Load_at_Node and the LRFD load tables of the report.
#include "pile/node_loads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/text.h"
#include "common/units.h"
#include "common/written_depth.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

constexpr std::array<const char*, kNumLRFDLoadTypes> kLRFDLoadTypeNames = {
    "Dead Loads",      "Live Loads",  "Earthquake Loads", "Impact Loads",
    "Wind Loads",      "Water Loads", "Ice Loads",        "Horizontal Soil Pressures",
    "Live Roof Loads", "Rain Loads",  "Snow Loads",       "Temperature Loads",
    "Special Loads"};

// Integral over [max(0, x − h/2), min(L, x + h/2)] of the piecewise-linear load through the
// points (X(j), W(j)), j = 1..m. The load is 0 above the first and below the last point; at a
// step (two points at one depth) each side is integrated with its own value. With
// `rise_to_first` a profile whose first depth equals the interval's end counts as rising
// linearly from 0 at the interval's start to its first value (the LRFD rule).
template <typename Depth, typename Load>
double Profile_Integral(Depth X, Load W, int32_t m, double x, bool rise_to_first) {
    if (m <= 0) return 0.0;
    const double h = Nodes.rd_Increment_Length;
    double lo = std::max(0.0, x - h / 2.0);
    double hi = std::min(Sections.rd_PileLength, x + h / 2.0);
    if (rise_to_first && X(1) == hi && lo < hi) return (hi - lo) * W(1) / 2.0;
    if (X(1) >= hi || lo > X(m)) return 0.0;

    // Start of the interval.
    int32_t l = 1;
    if (x != 0.0) {
        l = 0;
        for (int32_t j = 1; j <= m && l == 0; ++j)
            if (X(j) >= lo) l = j;
        if (l == 0) return 0.0;
    }
    double start = (lo == X(l)) ? W(l) : 0.0;
    if (l >= 2) start = W(l - 1) + (lo - X(l - 1)) * (W(l) - W(l - 1)) / (X(l) - X(l - 1));
    if (X(1) > lo && X(1) < hi) {
        lo = X(1);
        start = W(1);
    }
    while (lo == X(l) && l < m && X(l + 1) == X(l)) {
        ++l;
        start = W(l);
    }

    // End of the interval.
    int32_t v = m;
    for (int32_t j = 1; j <= m; ++j) {
        if (X(j) >= hi) {
            v = j;
            break;
        }
    }
    double end = 0.0;
    if (hi > X(m)) {
        hi = X(m);
        end = W(m);
    } else if (hi == X(v)) {
        end = W(v);
    } else {
        end = W(v - 1) + (hi - X(v - 1)) * (W(v) - W(v - 1)) / (X(v) - X(v - 1));
    }

    if (l == v) return (hi - lo) * (start + end) / 2.0;
    double F = (X(l) - lo) * (start + W(l)) / 2.0;
    for (int32_t j = l; j < v; ++j) F += (X(j + 1) - X(j)) * (W(j) + W(j + 1)) / 2.0;
    F += (hi - X(v)) * (W(v) + end) / 2.0; // removes the part beyond hi
    return F;
}

} // namespace

double fn_Distributed_Load_at_Depth_X(double rd_X, int32_t i_Profile) {
    if (i_Profile < 0 || i_Profile > kMaxLoadCases) return 0.0;
    // Profile 0 may hold an earlier run's load: it acts only under "UseDistributedLoading ONE".
    if (i_Profile == 0 && !Options.b_UseDistributedLoading_ONE) return 0.0;
    const int32_t m = std::min(Loading.Num_DistLoadPoints(i_Profile), kMaxDistLoadPoints);
    const double F = Profile_Integral(
        [&](int32_t j) { return Loading.rd_DistLoadDepth(j, i_Profile); },
        [&](int32_t j) { return Loading.rd_DistLoad(j, i_Profile); }, m, rd_X, false);
    const double h = Nodes.rd_Increment_Length;
    if (F == 0.0) return 0.0;
    const bool end_node = rd_X == 0.0 || rd_X == Sections.rd_PileLength;
    return end_node ? F / (h / 2.0) : F / h;
}

void Clear_Soil_Movement_At_Nodes() {
    Nodes.SoilMovement_at_Node.fill(0.0);
}

void Compute_Soil_Movement_At_Nodes(int32_t Num_Nodes, int32_t i_Profile) {
    const int32_t n = std::clamp(Num_Nodes, 0, kMaxNodes);
    auto& movement = Nodes.SoilMovement_at_Node;
    if (i_Profile < 0 || i_Profile > kMaxLoadCases) {
        for (int32_t i = 1; i <= n; ++i) movement(i) = 0.0;
        return;
    }
    const int32_t m = std::min(Loading.Num_SoilMovement_Points(i_Profile), kMaxSoilMovementPoints);
    auto Xs = [&](int32_t j) { return Loading.XSoilMovement(j, i_Profile); };
    auto S = [&](int32_t j) { return Loading.SoilMovement(j, i_Profile); };
    int32_t k = 2;
    for (int32_t i = 1; i <= n; ++i) {
        // A node on a point of the profile as written takes the profile's value there: on the
        // last point its movement, not none (common/written_depth.h).
        const double x = Onto_Written_Depth(Nodes.Depth_at_Node(i), 1, m, Xs);
        if (m < 2 || x < Xs(1) || x > Xs(m)) {
            movement(i) = 0.0;
            continue;
        }
        while (k < m && Xs(k) < x) ++k;
        const double d = Xs(k) - Xs(k - 1);
        movement(i) = (std::fabs(d) >= 1e-5) ? S(k - 1) + (x - Xs(k - 1)) * (S(k) - S(k - 1)) / d
                                             : (S(k - 1) + S(k)) / 2.0;
    }
}

void Compute_LRFD_Distributed_Loads() {
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t)
        Nodes.LRFD_Load_Type_Name(t) = pad(kLRFDLoadTypeNames[static_cast<std::size_t>(t - 1)], 30);
    auto& table = Nodes.LRFD_Dist_Load_at_Node;
    table.fill(0.0);
    const int32_t n = std::clamp(Nodes.Num_Nodes, 0, kMaxNodes);
    const int32_t loads = std::clamp(Loading.Num_LRFD_Loads, 0, kMaxLRFDLoads);
    const double h = Nodes.rd_Increment_Length;

    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
        for (int32_t j = 1; j <= loads; ++j) {
            if (Loading.i_LRFD_Load_Type(j) != t) continue;
            const int32_t m = std::clamp(Loading.Num_LRFD_Dist_Points(j), 0, kMaxLRFDDistPoints);
            for (int32_t i = 1; i <= n; ++i) {
                table(i, t) +=
                    Profile_Integral([&](int32_t p) { return Loading.LRFD_Dist_Depth(p, j); },
                                     [&](int32_t p) { return Loading.LRFD_Dist_Load(p, j); }, m,
                                     Nodes.Depth_at_Node(i), true);
            }
        }
        // A pile of no length has no tributary length: its nodes keep no load (and no 0/0).
        if (h > 0.0)
            for (int32_t i = 1; i <= n; ++i) table(i, t) /= (i == 1 || i == n) ? h / 2.0 : h;
    }

    const char decimal = decimal_symbol();
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
        bool any = false;
        for (int32_t i = 1; i <= n && !any; ++i) any = table(i, t) != 0.0;
        if (!any) continue;
        Write_Lines(ReportFile, {"", "", "Distributed Lateral Loads for LRFD:",
                                 "-----------------------------------", "", ""});
        ReportFile.line("Sums of Distributed Lateral Load Per Unit Length due to " +
                        Nodes.LRFD_Load_Type_Name(t));
        Write_Lines(ReportFile, {"", "   Depth     Distributed Load"});
        ReportFile.tab_to(5);
        ReportFile.write(UnitLabels.UnitLabel_Deflection);
        ReportFile.tab_to(19);
        ReportFile.line(UnitLabels.UnitLabel_LineLoad);
        ReportFile.line("----------   ----------------");
        for (int32_t i = 1; i <= n; ++i) {
            if (table(i, t) == 0.0) continue;
            ReportFile.line(Format_Fixed(Nodes.Depth_at_Node(i), 10, 2, decimal) + "   " +
                            Format_Fixed(table(i, t), 10, 2, decimal));
        }
        Write_Lines(ReportFile, {"", ""});
    }
}

double fn_Factored_Load_at_Node(int32_t i_Node, int32_t i_Load_Case) {
    if (i_Load_Case < 1 || i_Load_Case > kMaxLRFDCombinations) return 0.0;
    double sum = 0.0;
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t)
        sum += Loading.LRFD_Load_Factor(t, i_Load_Case) * Nodes.LRFD_Dist_Load_at_Node(i_Node, t);
    return sum;
}

} // namespace tarvo

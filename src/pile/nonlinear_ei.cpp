// Non-linear bending stiffness at the nodes.
//
// Each node takes the secant stiffness M/φ of its section's moment-curvature curve at the
// node's current curvature, interpolated between the two thrust levels of that section's own
// thrust list that bracket the case's axial thrust. Elastic sections keep their stiffness;
// elastic-plastic sections switch to the stiffness at the plastic moment once the moment
// reaches the capacity. In a US customary run the tables are in kips and inches while the node
// arrays are in pounds: node moments are divided by 1000 before they meet the tables and every
// stiffness taken from them is multiplied by 1000.
// Reads SectionTables (curves, thrust lists, Mom_Cap_at_Node), Sections (types, depth table),
// Nodes (deflections, fictitious node 0, i_SectionAtNode, h), Options.IUNITS; writes
// EI_at_Node, EI_Initial_at_Node and rescales Pile_Moment_at_Node in a US customary run.
#include "pile/nonlinear_ei.h"

#include <algorithm>
#include <cmath>

#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "common/units.h"
#include "pile/nodal_results.h"

namespace tarvo {

namespace {

double Table_Scale() {
    return Options.IUNITS == IUNITS_USCS ? 1000.0 : 1.0;
}

// Absolute curvature of node k from the central second difference of the deflections; the
// tip carries no moment and so no curvature.
double Node_Curvature(int32_t k) {
    const auto& y = Nodes.Deflection_at_Node;
    const int32_t n = Nodes.Num_Nodes;
    const double h2 = Nodes.rd_Increment_Length * Nodes.rd_Increment_Length;
    if (k >= n) return 0.0;
    const double above = (k == 1) ? Nodes.rd_Y_Node0 : y(k - 1);
    return std::fabs((y(k + 1) - 2.0 * y(k) + above) / h2);
}

// Thrust level j of section q's list (its own list when the section driver stored one, else the
// run's list, which then serves every section alike).
struct ThrustList {
    int32_t q;
    bool own;
    int32_t count() const {
        return std::clamp(own ? SectionTables.Num_AxialThrusts_of_Section(q)
                              : SectionTables.Num_AxialThrusts,
                          0, kMaxThrusts);
    }
    double operator()(int32_t j) const {
        return own ? SectionTables.AxialThrust_of_Section(q, j) : SectionTables.AxialThrust(j);
    }
};

// The index of the load-case loop: 1 at or below the first level, the last at or above the
// last level, else j with level j at or below the thrust and level j + 1 above it.
int32_t Bracketing_Index(const ThrustList& T, double thrust) {
    const int32_t n = T.count();
    if (n == 0) return 0;
    if (thrust <= T(1)) return 1;
    if (thrust >= T(n)) return n;
    for (int32_t j = 1; j < n; ++j)
        if (T(j) <= thrust && thrust < T(j + 1)) return j;
    return n;
}

// The table section of a node: the first section whose bottom is at or below the node depth.
int32_t Table_Section(int32_t k, int32_t previous) {
    const int32_t sections = std::clamp(Sections.Num_Sections, 0, kMaxSections);
    const double x = Nodes.Depth_at_Node(k);
    for (int32_t s = 1; s <= sections; ++s)
        if (Sections.SectionDepth(2, s) >= x) return s;
    return previous;
}

void Use_Elastic_Stiffness(int32_t k) {
    Nodes.EI_at_Node(k) = Nodes.rd_Pile_EI;
    Nodes.EI_Initial_at_Node(k) = Nodes.rd_Pile_EI;
}

bool Has_Curve(int32_t q, int32_t r) {
    return SectionTables.Num_MPhiPoints(q, r) >= 1;
}

} // namespace

double fn_EI_at_Node(int32_t k, int32_t q, int32_t r) {
    const double scale = Table_Scale();
    const int32_t P = std::min(SectionTables.Num_MPhiPoints(q, r), kMaxMPhiPoints);
    if (P < 1) {
        // A curve without points: the elastic stiffness at the node's depth stands.
        Nodes.EI_Initial_at_Node(k) = Nodes.rd_Pile_EI;
        return Nodes.rd_Pile_EI;
    }
    auto curv = [&](int32_t p) { return SectionTables.MPhi_Curvature(q, r, p); };
    auto mom = [&](int32_t p) { return SectionTables.MPhi_Moment(q, r, p); };
    const double EI1 = SectionTables.MPhi_EI(q, r, 1) * scale;
    Nodes.EI_Initial_at_Node(k) = EI1;
    const double M = std::fabs(Nodes.Pile_Moment_at_Node(k));
    const double phi = Node_Curvature(k);
    // A curvature that is not a number (a deflection gone bad in the last solution) lies in no
    // interval of the curve: the stiffness is not a number either, for the iteration to report.
    if (std::isnan(phi)) return phi;
    if (M <= mom(1) || phi <= curv(1) || phi == 0.0) return EI1;
    if (phi >= curv(P)) return mom(P) / phi * scale;
    int32_t j = P - 1;
    for (int32_t p = 1; p <= P - 1; ++p) {
        if (curv(p) < phi && phi <= curv(p + 1)) {
            j = p;
            break;
        }
    }
    double moment = mom(j);
    const double dphi = curv(j + 1) - curv(j);
    if (mom(j) != mom(j + 1) && dphi != 0.0)
        moment = mom(j) + (mom(j + 1) - mom(j)) * (phi - curv(j)) / dphi;
    return moment / phi * scale;
}

void Update_Nonlinear_EI(int32_t i_Thrust_Index, double rd_Thrust) {
    const int32_t n = std::clamp(Nodes.Num_Nodes, 0, kMaxNodes - 1);
    const double scale = Table_Scale();
    int32_t q = std::clamp(Nodes.i_SectionAtNode(1), 1, kMaxSections);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t own_section = std::clamp(Nodes.i_SectionAtNode(k), 1, kMaxSections);
        if (Sections.PileSections(own_section).i_SectionType == 11) continue;
        q = Table_Section(k, q);

        Compute_Node_Slope_Moment_Shear(k);
        Nodes.Pile_Moment_at_Node(k) /= scale;

        // Each section was analysed at its own thrust levels: the bracketing index comes from
        // that list, so a list that another section replaced is never read.
        const ThrustList T{q, SectionTables.Num_AxialThrusts_of_Section(q) > 0};
        const int32_t levels = T.count();
        int32_t r = (!T.own && i_Thrust_Index >= 1 && i_Thrust_Index <= levels)
                        ? i_Thrust_Index
                        : Bracketing_Index(T, rd_Thrust);
        if (levels == 0 || r < 1) {
            Use_Elastic_Stiffness(k);
            continue;
        }

        if (Sections.PileSections(q).i_SectionType == 12) {
            const double reference = std::max(SectionTables.MPhi_Moment(q, r, 1),
                                              std::fabs(Nodes.Pile_Moment_at_Node(k)));
            const double capacity = SectionTables.Mom_Cap_at_Node(k) / scale;
            const double phi = Node_Curvature(k);
            if (capacity <= reference && phi != 0.0)
                Nodes.EI_at_Node(k) = std::fabs(capacity / phi) * scale;
            else
                Use_Elastic_Stiffness(k);
            continue;
        }

        if (!Has_Curve(q, r)) {
            Use_Elastic_Stiffness(k);
            continue;
        }
        const double EI1 = fn_EI_at_Node(k, q, r);
        Nodes.EI_at_Node(k) = EI1;
        if (r < levels && T(1) < rd_Thrust && Has_Curve(q, r + 1) && T(r + 1) != T(r)) {
            const double EI2 = fn_EI_at_Node(k, q, r + 1);
            Nodes.EI_at_Node(k) = EI2 - (EI2 - EI1) * (T(r + 1) - rd_Thrust) / (T(r + 1) - T(r));
        }
    }
}

} // namespace tarvo

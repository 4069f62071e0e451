// Non-linear bending stiffness at the nodes.
//
// Each node takes the secant stiffness M/φ of its section's moment-curvature curve at the
// node's current curvature, interpolated between the two thrust levels of that section's own
// thrust list that bracket the case's axial thrust (a thrust on a level, or a case given its
// own level, reads that level alone); the initial stiffness the node keeps for the case (what
// massive rock reads) is interpolated in the same way. Elastic sections keep their stiffness;
// elastic-plastic sections switch to the stiffness at the plastic moment once the moment
// reaches the capacity. In a US customary run the tables are in kips and inches while the node
// arrays are in pounds: node moments are divided by 1000 before they meet the tables and every
// stiffness taken from them is multiplied by 1000.
// The initial stiffness of a pile at a depth follows the same choice of section, thrust level
// and curve as the update, so that what is listed before a case is what the case starts with.
// Reads SectionTables (curves, thrust lists, Mom_Cap_at_Node), Sections (types, depth table),
// Nodes (deflections, fictitious node 0, i_SectionAtNode, h), Options (IUNITS, analysis type);
// writes EI_at_Node, EI_Initial_at_Node and rescales Pile_Moment_at_Node in a US customary run.
#include "pile/nonlinear_ei.h"

#include <algorithm>
#include <cmath>

#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "common/units.h"
#include "pile/nodal_results.h"
#include "pile/pile_properties.h"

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

// The table section at depth x: the first section whose bottom is at or below x; `previous`
// when there is none.
int32_t Table_Section_At(double x, int32_t previous) {
    const int32_t sections = std::clamp(Sections.Num_Sections, 0, kMaxSections);
    for (int32_t s = 1; s <= sections; ++s)
        if (Sections.SectionDepth(2, s) >= x) return s;
    return previous;
}

// The stiffness of the first point of section q's curve at thrust level r, in node units.
double First_Point_EI(int32_t q, int32_t r) {
    return SectionTables.MPhi_EI(q, r, 1) * Table_Scale();
}

bool Has_Curve(int32_t q, int32_t r) {
    return SectionTables.Num_MPhiPoints(q, r) >= 1;
}

// Where the stiffness of a node of table section q comes from at the case's thrust.
struct NodeCurves {
    enum class Kind { Elastic, ElasticPlastic, Curve } kind = Kind::Elastic;
    int32_t q = 0;
    int32_t r = 0;            // thrust level of the curve (the lower of two)
    bool interpolate = false; // strictly between levels r and r + 1
    ThrustList T{0, false};

    // The stiffness of a Curve node at zero curvature, which the node keeps as its initial
    // stiffness: the first point of level r, or between the first points of levels r and r + 1
    // as the stiffness itself is.
    double initial(double thrust) const {
        const double EI1 = First_Point_EI(q, r);
        if (!interpolate) return EI1;
        return Between_Levels(EI1, First_Point_EI(q, r + 1), thrust);
    }

    // The value at the case's thrust between a value of level r and one of level r + 1.
    double Between_Levels(double at_r, double at_next, double thrust) const {
        const double T1 = T(r), T2 = T(r + 1);
        return at_next - (at_next - at_r) * (T2 - thrust) / (T2 - T1);
    }
};

// Each section was analysed at its own thrust levels: the bracketing index comes from that
// list, so a list that another section replaced is never read. The caller's index serves
// sections that kept no list of their own. A case whose curves were computed at its own level
// of the run's list (`level` from 1) reads that level alone in every section analysed at the
// run's list; an input-curve section (type 13), tabled at its own curve thrusts, brackets the
// thrust among them as any case does. A thrust equal to a level takes that level alone: the
// weight-1 arithmetic would not give its values back exactly.
NodeCurves Node_Curves(int32_t q, int32_t i_Thrust_Index, double thrust, int32_t level = 0) {
    NodeCurves c;
    c.q = q;
    c.T = ThrustList{q, SectionTables.Num_AxialThrusts_of_Section(q) > 0};
    const int32_t levels = c.T.count();
    const bool at_level =
        level >= 1 && level <= levels && Sections.PileSections(q).i_SectionType != 13;
    c.r = at_level ? level
          : (!c.T.own && i_Thrust_Index >= 1 && i_Thrust_Index <= levels)
              ? i_Thrust_Index
              : Bracketing_Index(c.T, thrust);
    if (levels == 0 || c.r < 1) return c;
    if (Sections.PileSections(q).i_SectionType == 12) {
        c.kind = NodeCurves::Kind::ElasticPlastic;
        return c;
    }
    if (!Has_Curve(q, c.r)) return c;
    c.kind = NodeCurves::Kind::Curve;
    c.interpolate = !at_level && c.r < levels && c.T(c.r) < thrust && thrust < c.T(c.r + 1) &&
                    Has_Curve(q, c.r + 1);
    return c;
}

void Use_Elastic_Stiffness(int32_t k) {
    Nodes.EI_at_Node(k) = Nodes.rd_Pile_EI;
    Nodes.EI_Initial_at_Node(k) = Nodes.rd_Pile_EI;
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
    const double EI1 = First_Point_EI(q, r);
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

bool Nonlinear_Bending_Stiffness() {
    return Options.i_Analysis_Type >= 3;
}

namespace {

void Update_Nodes(int32_t i_Thrust_Index, double rd_Thrust, int32_t level) {
    const int32_t n = std::clamp(Nodes.Num_Nodes, 0, kMaxNodes - 1);
    const double scale = Table_Scale();
    int32_t q = std::clamp(Nodes.i_SectionAtNode(1), 1, kMaxSections);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t own_section = std::clamp(Nodes.i_SectionAtNode(k), 1, kMaxSections);
        if (Sections.PileSections(own_section).i_SectionType == 11) continue;
        q = Table_Section_At(Nodes.Depth_at_Node(k), q);

        Compute_Node_Slope_Moment_Shear(k);
        Nodes.Pile_Moment_at_Node(k) /= scale;

        const NodeCurves c = Node_Curves(q, i_Thrust_Index, rd_Thrust, level);
        switch (c.kind) {
        case NodeCurves::Kind::Elastic:
            Use_Elastic_Stiffness(k);
            break;
        case NodeCurves::Kind::ElasticPlastic: {
            const double reference = std::max(SectionTables.MPhi_Moment(q, c.r, 1),
                                              std::fabs(Nodes.Pile_Moment_at_Node(k)));
            const double capacity = SectionTables.Mom_Cap_at_Node(k) / scale;
            const double phi = Node_Curvature(k);
            if (capacity <= reference && phi != 0.0)
                Nodes.EI_at_Node(k) = std::fabs(capacity / phi) * scale;
            else
                Use_Elastic_Stiffness(k);
            break;
        }
        case NodeCurves::Kind::Curve: {
            const double EI1 = fn_EI_at_Node(k, q, c.r);
            Nodes.EI_at_Node(k) = EI1;
            if (c.interpolate) {
                const double EI2 = fn_EI_at_Node(k, q, c.r + 1);
                Nodes.EI_at_Node(k) = c.Between_Levels(EI1, EI2, rd_Thrust);
                // The initial stiffness follows the case's thrust too, not the level above it.
                Nodes.EI_Initial_at_Node(k) = c.initial(rd_Thrust);
            }
            break;
        }
        }
    }
}

} // namespace

void Update_Nonlinear_EI(int32_t i_Thrust_Index, double rd_Thrust) {
    Update_Nodes(i_Thrust_Index, rd_Thrust, 0);
}

void Update_Nonlinear_EI_At_Level(int32_t i_Level, double rd_Thrust) {
    Update_Nodes(0, rd_Thrust, i_Level);
}

double fn_Initial_EI_at_Depth(double x) {
    Get_Pile_Properties_At_Depth(x);
    const double elastic = Nodes.rd_Pile_EI;
    const int32_t sections = std::clamp(Sections.Num_Sections, 0, kMaxSections);
    if (!Nonlinear_Bending_Stiffness() || sections < 1) return elastic;
    // Below the tip the pile's last section goes on, as its properties do.
    const int32_t q = Table_Section_At(x, sections);
    if (Sections.PileSections(q).i_SectionType == 11) return elastic;
    const ThrustList T{q, SectionTables.Num_AxialThrusts_of_Section(q) > 0};
    if (T.count() < 1) return elastic;
    const NodeCurves c = Node_Curves(q, 1, T(1));
    // An elastic-plastic section starts elastic: at zero curvature it is below its capacity.
    return c.kind == NodeCurves::Kind::Curve ? c.initial(T(1)) : elastic;
}

} // namespace tarvo

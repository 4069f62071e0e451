// Elastic-plastic sections (type 12): the moment and shear capacity of every node of the
// section (linear in depth between the top and bottom values, and for tapered shapes scaled
// by the elastic section modulus at the node), and a bilinear moment-curvature curve per
// thrust level: elastic at E * I_top up to the plastic moment at point 100, then nearly flat
// up to 11 times the yield curvature at point 150.
// Reads the section record, the node depths and node ranges, SectionWork's thrust list;
// writes Mom_Cap_at_Node, Shear_Cap_at_Node, the section tables, runtime lines, plot records
// Line 3f, 4f and 5f and one report line. Every node value and curve point is computed, and
// found to be a number (Input Data Error 93 otherwise), before any of them is written.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/curve_plot_records.h"
#include "section/overflow_checks.h"
#include "section/section_driver.h"

namespace tarvo {

namespace {

constexpr int32_t kElasticPoints = 100; // the plastic moment is reached at this point

// Top and bottom value of a quantity; at depth z it varies linearly between them.
struct TopBottom {
    double top;
    double bottom;
    bool varies() const { return top != bottom; }
};

double At_Depth(const TopBottom& q, double z, double z_bottom, double length) {
    if (!(length > 0.0)) return q.top;
    return q.bottom + (z - z_bottom) * (q.bottom - q.top) / length;
}

// Distance of the extreme fibre: half the depth of a rectangle, half the width or diameter of
// the round shapes; the other shapes do not scale their capacity.
double Extreme_Fibre(int32_t shape, double depth, double width) {
    if (shape == 1) return depth / 2.0;
    if (shape == 2 || shape == 3 || shape == 6) return width / 2.0;
    return 0.0;
}

// Moment capacity at depth z: the plastic moment there, or for a tapered rectangle, round
// section, pipe or pole the top's extreme-fibre stress times the elastic section modulus at z.
double Moment_Capacity_At(const PileSection& sec, double sigma, double z) {
    const double zb = sec.rd_BottomDepth;
    const double len = sec.rd_Length;
    const int32_t shape = sec.i_ElasticShape;
    const TopBottom mp{sec.rd_MomentCapacityTop, sec.rd_MomentCapacityBottom};
    const TopBottom width{sec.rd_WidthTop, sec.rd_WidthBottom};
    const TopBottom depth{sec.rd_DepthTop, sec.rd_DepthBottom};
    const double pi = SectionWork.PI;
    const double b = At_Depth(width, z, zb, len);
    const double d = At_Depth(depth, z, zb, len);
    const TopBottom fibre{Extreme_Fibre(shape, depth.top, width.top),
                          Extreme_Fibre(shape, depth.bottom, width.bottom)};
    const double c = At_Depth(fibre, z, zb, len);
    // A fibre distance of 0 means a vanishing section: its modulus (and capacity) is 0.
    const auto scaled = [&](double inertia) { return c > 0.0 ? sigma * inertia / c : 0.0; };

    switch (shape) {
    case 1:
        if (!width.varies() && !depth.varies()) return sec.rd_MomentCapacityTop;
        return scaled(b * d * d * d / 12.0);
    case 2:
    case 6:
        if (!width.varies()) return sec.rd_MomentCapacityTop;
        return scaled(pi * std::pow(b, 4) / 64.0);
    case 3: // the depth fields hold the wall thickness of a pipe
        if (!width.varies() && !depth.varies()) return sec.rd_MomentCapacityTop;
        return scaled(pi * (std::pow(b, 4) - std::pow(b - 2.0 * d, 4)) / 64.0);
    case 4:
    case 5:
        return sec.rd_MomentCapacityTop;
    default:
        return At_Depth(mp, z, zb, len);
    }
}

void Write_Node_Line(int32_t node, double capacity, double ei) {
    RuntimeFile.line("Node " + Format_Integer(node, 3) + "   Mom. Cap. = " +
                     Format_Fixed(capacity, 15, 1) + "   EI = " + Format_Exponent(ei, 15, 6));
}

// The moment and shear capacity of every node of section s, with the node's stiffness: kept in
// the node tables, and passed to `line` (node, moment capacity, stiffness) in node order.
template <typename Line>
void Compute_Node_Capacities(int32_t s, const PileSection& sec, Line line) {
    const double mpt = sec.rd_MomentCapacityTop;
    const double zt = sec.rd_TopDepth;
    const double zb = sec.rd_BottomDepth;
    const double len = sec.rd_Length;
    const TopBottom ei{sec.rd_ElasticModulus * sec.rd_InertiaTop,
                       sec.rd_ElasticModulus * sec.rd_InertiaBottom};
    const TopBottom shear{sec.rd_ShearCapacity, sec.rd_ShearCapacityBottom};
    // Extreme-fibre stress of the plastic moment at the top (I_top is not 0: the caller
    // checked E * I_top positive).
    const double sigma = mpt * Extreme_Fibre(sec.i_ElasticShape, sec.rd_DepthTop, sec.rd_WidthTop) /
                         sec.rd_InertiaTop;

    // Runs for bending stiffness only place no nodes: an empty range writes nothing.
    const int32_t first = std::max(Nodes.i_TopNodeInSection(s), 1);
    const int32_t last = std::min(Nodes.i_BottomNodeInSection(s), kMaxNodes);
    for (int32_t i = first; i <= last; ++i) {
        if (i == 1) {
            SectionTables.Mom_Cap_at_Node(1) = mpt;
            SectionTables.Shear_Cap_at_Node(1) = sec.rd_ShearCapacity;
            line(1, mpt, ei.top);
            continue;
        }
        const double z = Nodes.Depth_at_Node(i);
        // A node at the very top of the section belongs to the section above.
        if (!(z > zt && z <= zb)) continue;
        SectionTables.Shear_Cap_at_Node(i) =
            sec.b_Tapered ? At_Depth(shear, z, zb, len) : sec.rd_ShearCapacity;
        SectionTables.Mom_Cap_at_Node(i) = Moment_Capacity_At(sec, sigma, z);
        line(i, SectionTables.Mom_Cap_at_Node(i), At_Depth(ei, z, zb, len));
    }
}

void Fill_Bilinear_Curves(int32_t s, const PileSection& sec) {
    const double mpt = sec.rd_MomentCapacityTop;
    const double ei_top = sec.rd_ElasticModulus * sec.rd_InertiaTop;
    const double scale = fn_Section_US_Run() ? 1000.0 : 1.0; // kip units in US runs
    const double phi_step = (mpt / ei_top) / kElasticPoints;

    for (int32_t r = 1; r <= SectionWork.Num_Section_Thrusts; ++r) {
        for (int32_t k = 1; k <= kMaxMPhiPoints; ++k) {
            double phi = 0.0, moment = 0.0, ei = 0.0;
            if (k <= kElasticPoints) {
                phi = k * phi_step;
                ei = ei_top;
                moment = phi * ei_top;
                if (std::fabs(moment) < 9.9999e-99) moment = 0.0;
            } else {
                phi = kElasticPoints * phi_step + 20.0 * phi_step * (k - kElasticPoints);
                moment = (1.0 + 2e-8 * (k - kElasticPoints)) * mpt;
                ei = moment / phi;
            }
            SectionTables.MPhi_Curvature(s, r, k) = phi;
            SectionTables.MPhi_EI(s, r, k) = ei / scale;
            SectionTables.MPhi_Moment(s, r, k) = moment / scale;
        }
        SectionTables.Num_MPhiPoints(s, r) = kMaxMPhiPoints;
        // The plastic moment as stored (in-lb or kN-m), so that the capacity checks of an
        // elastic-plastic pile have a capacity to compare with.
        SectionTables.NomMomentCapacity(s, r) = mpt;
    }
}

// The bilinear curves of section s hold finite numbers only.
bool Curves_Finite(int32_t s) {
    const auto& t = SectionTables;
    for (int32_t r = 1; r <= SectionWork.Num_Section_Thrusts; ++r) {
        const int32_t k = fn_First_Non_Finite_Table_Point(s, r);
        if (k == 0) continue;
        const std::string of = " of the moment-curvature curve at axial thrust no. " +
                               Format_Integer_Minimal(r) + ", point " + Format_Integer_Minimal(k);
        return fn_Section_Values_Finite({{"the bending curvature" + of, t.MPhi_Curvature(s, r, k)},
                                         {"the bending moment" + of, t.MPhi_Moment(s, r, k)},
                                         {"the bending stiffness" + of, t.MPhi_EI(s, r, k)}});
    }
    return true;
}

} // namespace

void Compute_Elastic_Plastic_Section(int32_t& i_Section) {
    const int32_t s = i_Section;
    const PileSection& sec = Sections.PileSections(s);
    const std::string name = "section " + Format_Integer_Minimal(s);

    // Both divide the yield curvature: 0 by 0 would fill the curve with NaN.
    if (!(sec.rd_MomentCapacityTop > 0.0)) {
        Input_Error_Unusable("SECTIONS", "the plastic moment capacity at the top of " + name,
                             sec.rd_MomentCapacityTop);
        return;
    }
    const double ei_top = sec.rd_ElasticModulus * sec.rd_InertiaTop;
    if (!(ei_top > 0.0)) {
        Input_Error_Unusable("SECTIONS", "the bending stiffness E*I at the top of " + name, ei_top);
        return;
    }

    // Every node value and curve point is computed and found finite before any is written.
    bool finite = true;
    Compute_Node_Capacities(s, sec, [&finite](int32_t node, double capacity, double ei) {
        if (!finite || (std::isfinite(capacity) && std::isfinite(ei))) return;
        const std::string at = " at node " + Format_Integer_Minimal(node);
        finite = fn_Section_Values_Finite(
            {{"the moment capacity" + at, capacity}, {"the bending stiffness" + at, ei}});
    });
    if (!finite) return;
    Fill_Bilinear_Curves(s, sec);
    if (!Curves_Finite(s)) return;

    RuntimeFile.line(
        "Start of computing elastic-plastic stiffness and moment capacity of Section " +
        Format_Integer_Minimal(s));
    Compute_Node_Capacities(s, sec, Write_Node_Line);

    const bool us = fn_Section_US_Run();
    const double scale = us ? 1000.0 : 1.0;
    const int32_t n = SectionWork.Num_Section_Thrusts;
    Plot_Line_3(MPhi_Plot_Family::Elastic_Plastic, n);
    for (int32_t r = 1; r <= n; ++r)
        Write_Curve_Plot_Records(MPhi_Plot_Family::Elastic_Plastic, s, r,
                                 SectionWork.Section_Thrust(r),
                                 SectionTables.NomMomentCapacity(s, r) / scale);

    Write_Lines(ReportFile,
                {"Moment-curvature properties were derived from elastic-plastic section properties",
                 "", ""});
    RuntimeFile.line("Completed computing elastic-plastic stiffness of Section " +
                     Format_Integer_Minimal(s));
}

} // namespace tarvo

// Slope, bending moment, shear force and combined axial and bending stress at one node, from
// the deflections of the last solution, by central differences (one-sided at the tip, and for
// the shear of a head whose deflection and slope are prescribed). At the head it writes back the
// computed value of the condition that was not prescribed.
// Reads Nodes (deflections, fictitious nodes, EI, solver scalars with the prescribed head slope,
// i_SectionAtNode) and the section records; writes
// rd_Slope, rd_Slope_Top, rd_Moment, rd_Shear, rd_Total_Stress, rd_Max_Total_Stress,
// Pile_Moment_at_Node, rd_Head_Shear / rd_Head_Moment and, through the property lookup,
// rd_Pile_Width, rd_Pile_Inertia, rd_Pile_Area, rd_Pile_EI, rd_Pile_Dim2.
#include "pile/nodal_results.h"

#include <cmath>

#include "common/nodes.h"
#include "common/pile_sections.h"
#include "pile/pile_properties.h"

namespace tarvo {

void Compute_Node_Slope_Moment_Shear(int32_t i_Node) {
    const int32_t n = Nodes.Num_Nodes;
    const auto& y = Nodes.Deflection_at_Node;
    auto& EI = Nodes.EI_at_Node;
    auto& Mst = Nodes.Pile_Moment_at_Node;
    const double h = Nodes.rd_Increment_Length;
    const double h2 = h * h;
    const double Q = Nodes.rd_Axial_Load;
    const int32_t i = i_Node;

    if (i <= 2) EI(2) = EI(1);

    if (i == 1) {
        const double y0 = Nodes.rd_Y_Node0;
        const double ym1 = Nodes.rd_Y_NodeM1;
        double S1 = (y(2) - y0) / (2.0 * h);
        const double M1 = EI(1) * (y0 - 2.0 * y(1) + y(2)) / h2;
        double V1 = EI(1) * (y(3) - 2.0 * y(2) + 2.0 * y0 - ym1) / (2.0 * h2 * h) + Q * S1;
        if (Nodes.i_Type_BC == 5) {
            // Deflection and slope prescribed: the slope is reported as the solver was given
            // it (never a load-case row, which a push-over step or a stiffness case does not
            // own) and the shear is a one-sided difference of the moment, which does not use
            // node −1.
            S1 = Nodes.rd_Head_Slope;
            const double M2 = EI(2) * (y(1) - 2.0 * y(2) + y(3)) / h2;
            const double M3 = EI(3) * (y(2) - 2.0 * y(3) + y(4)) / h2;
            V1 = Q * S1 + (4.0 * M2 - 3.0 * M1 - M3) / (2.0 * h);
        }
        Nodes.rd_Moment = M1;
        Nodes.rd_Shear = V1;
        Nodes.rd_Slope_Top = S1;
        Nodes.rd_Slope = S1;
        Mst(1) = M1;
        const int32_t type = Nodes.i_Type_BC;
        if (type == 4 || type == 5) Nodes.rd_Head_Shear = V1;
        if (type == 2 || type == 3 || type == 5) Nodes.rd_Head_Moment = M1;
    } else if (i == n) {
        Nodes.rd_Moment = 0.0;
        Mst(n) = 0.0;
        Nodes.rd_Shear = Nodes.rd_Tip_Shear;
        Nodes.rd_Slope = (y(n) - y(n - 1)) / h;
    } else {
        Nodes.rd_Slope = (y(i + 1) - y(i - 1)) / (2.0 * h);
        const double M = EI(i) * (y(i - 1) - 2.0 * y(i) + y(i + 1)) / h2;
        Nodes.rd_Moment = M;
        Mst(i) = M;
        const double M_below = EI(i + 1) * (y(i) - 2.0 * y(i + 1) + y(i + 2)) / h2;
        Nodes.rd_Shear = (M_below - Mst(i - 1)) / (2.0 * h) + Q * Nodes.rd_Slope;
    }

    Get_Pile_Properties_At_Depth(Nodes.Depth_at_Node(i));

    Nodes.rd_Total_Stress = 0.0;
    if (Nodes.rd_Pile_Inertia != 0.0 && Nodes.rd_Pile_Area != 0.0) {
        double c = Nodes.rd_Pile_Width / 2.0;
        const int32_t s = Nodes.i_SectionAtNode(i);
        if (s >= 1 && s <= kMaxSections) {
            const PileSection& section = Sections.PileSections(s);
            // An embedded pole bends about its pole width, the second width.
            if ((section.i_SectionType == 11 || section.i_SectionType == 12) &&
                section.i_ElasticShape == 6)
                c = Nodes.rd_Pile_Dim2 / 2.0;
        }
        Nodes.rd_Total_Stress = std::fabs(Q) / Nodes.rd_Pile_Area +
                                std::fabs(Nodes.rd_Moment) * c / Nodes.rd_Pile_Inertia;
    }
    if (std::fabs(Nodes.rd_Total_Stress) > std::fabs(Nodes.rd_Max_Total_Stress))
        Nodes.rd_Max_Total_Stress = Nodes.rd_Total_Stress;
}

} // namespace tarvo

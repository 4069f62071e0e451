// Moment-curvature tables and capacities of the pile sections, per axial thrust level.
// Written by the section analysis; read by the bending-stiffness update, buckling and LRFD.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxSections = 20;
inline constexpr int32_t kMaxThrusts = 100;
inline constexpr int32_t kMaxMPhiPoints = 150;

struct SectionTablesArea {
    Array1<double, kMaxThrusts> AxialThrust;
    int32_t Num_AxialThrusts = 0;
    Array3<double, kMaxSections, kMaxThrusts, kMaxMPhiPoints> MPhi_Curvature;
    Array3<double, kMaxSections, kMaxThrusts, kMaxMPhiPoints> MPhi_Moment;
    Array3<double, kMaxSections, kMaxThrusts, kMaxMPhiPoints> MPhi_EI;
    Array2<int32_t, kMaxSections, kMaxThrusts> Num_MPhiPoints;
    Array2<double, kMaxSections, kMaxThrusts> NomMomentCapacity;
    // The thrust list each section was analysed at: thrust index r of section q's tables is
    // entry r of this list, in kips (US customary) or kN.
    Array1<int32_t, kMaxSections> Num_AxialThrusts_of_Section;
    Array2<double, kMaxSections, kMaxThrusts> AxialThrust_of_Section;
    Array1<double, 505> Mom_Cap_at_Node;
    Array1<double, 505> Shear_Cap_at_Node;

    void reset() { reset_in_place(*this); }

    /// The state of a fresh process for every reader: the counts, thrust lists and capacities
    /// are cleared; the curve tables (7 MB) are left as they are, since each curve is read only
    /// up to its point count, now 0. A member added here is cleared here too.
    void restore_initial() {
        AxialThrust.fill(0.0);
        Num_AxialThrusts = 0;
        Num_MPhiPoints.fill(0);
        NomMomentCapacity.fill(0.0);
        Num_AxialThrusts_of_Section.fill(0);
        AxialThrust_of_Section.fill(0.0);
        Mom_Cap_at_Node.fill(0.0);
        Shear_Cap_at_Node.fill(0.0);
    }
};

inline constinit SectionTablesArea SectionTables;

} // namespace tarvo

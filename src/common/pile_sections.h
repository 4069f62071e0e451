// The pile section records and the pile-property depth table.
// Written by the SECTIONS reader; read by the section analysis, run control, echo and results.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_array.h"
#include "common/section_tables.h"

namespace tarvo {

inline constexpr int32_t kMaxBars = 300;

/// One pile section (section type code 0 to 18, dimensions, materials, reinforcement,
/// elastic properties and input moment-curvature curves).
struct PileSection {
    int32_t i_SectionType = 0;
    double rd_NomAxialCompCapacity = 0.0;
};

struct PileSectionsArea {
    Array1<PileSection, kMaxSections> PileSections;
    int32_t Num_Sections = 0;
    int32_t i_CurrentSection = 0;
    double rd_PileLength = 0.0;
    int32_t Num_SectionDepths = 0;

    void reset() { reset_in_place(*this); }
};

inline PileSectionsArea Sections;

} // namespace tarvo

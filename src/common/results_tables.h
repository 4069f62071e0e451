// Per-load-case results: summary values and the per-section and per-node tables.
// Written by the load-case report; read by the summaries and the further analyses.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/section_tables.h"

namespace tarvo {

struct ResultsArea {
    // Load_Case_Results: per-case summary values.
    Array1<double, kMaxLoadCases> TopY_of_Case;
    Array1<double, kMaxLoadCases> Rotation_of_Case;

    void reset() { reset_in_place(*this); }
};

inline ResultsArea Results;

} // namespace tarvo

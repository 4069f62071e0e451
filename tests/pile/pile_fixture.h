// Shared set-up of the pile mechanics tests: a fresh state and a uniform pile.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"
#include "common/tip_shear.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "support/run_folder.h"

namespace tarvo::test {

inline void Reset_All() {
    Run.reset();
    Nodes.reset();
    Options.reset();
    Loading.reset();
    Sections.reset();
    SectionTables.reset();
    SoilProfile.reset();
    TipShear.reset();
}

/// A pile of length `length` in `increments` equal increments with constant EI and Es at
/// every node, no load, zero deflections, one section over the whole length.
inline void Uniform_Pile(int increments, double length, double EI, double Es) {
    Sections.rd_PileLength = length;
    Sections.Num_Sections = 1;
    Sections.Num_SectionDepths = 2;
    Sections.SectionDepth(1, 1) = 0.0;
    Sections.SectionDepth(2, 1) = length;
    Place_Nodes_Along_Pile(increments);
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) {
        Nodes.EI_at_Node(i) = EI;
        Nodes.EI_Initial_at_Node(i) = EI;
        Nodes.Es_at_Node(i) = Es;
    }
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
}

using tarvo::testing::read_file;
using tarvo::testing::RunFolder;

} // namespace tarvo::test

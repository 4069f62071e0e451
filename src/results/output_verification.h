// Equilibrium check of a finished finite-difference solution, one pile segment at a time:
// the moment and the lateral forces on the segment between two neighbouring nodes should
// balance. Reads the node arrays and solver scalars (Nodes), the options and unit labels;
// keeps the largest imbalances and the values carried between calls in Results.
#pragma once

#include <cstdint>

namespace tarvo {

/// Check the segment from node i - 2 to node i - 1 (i = 3, 4, ... in order, after node i has
/// been evaluated); i = Num_Nodes + 1 checks the segment ending at the tip and writes the
/// verdict. iflag = 1 allows the warning verdict.
void Check_Output_Equilibrium(int32_t i, int32_t iflag);

} // namespace tarvo

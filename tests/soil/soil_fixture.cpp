// Out-of-line helpers of the soil fixture (compiled into test_soil).
#include "soil/soil_fixture.h"

#include "pile/pile_properties.h"
#include "soil/py_contract.h"

namespace tarvo::soiltest {

// Pile() and Profile() must have run, since the nodes are assigned from their depths; 600 in with
// 100 increments puts node 21 at 120 in.
void SoilTest::Nodes_Of_Pile(int32_t increments) {
    Options.Num_Pile_Increments = increments;
    Nodes.Num_Nodes = increments + 1;
    Nodes.rd_Increment_Length = Sections.rd_PileLength / increments;
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        Nodes.Depth_at_Node(i) = (i - 1) * Nodes.rd_Increment_Length;
        Nodes.Vert_Depth_at_Node(i) = Nodes.Depth_at_Node(i);
    }
    Assign_Nodes_To_Layers(Nodes.Num_Nodes);
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
}

void SoilTest::List_Curves(const std::vector<double>& depths) {
    PYOutput.Num_PY_Output_Depths = static_cast<int32_t>(depths.size());
    for (std::size_t j = 0; j < depths.size(); ++j)
        PYOutput.PYOutputRequest(static_cast<long>(j + 1)).rd_PYOutput_Depth = depths[j];
    // Lets a test list curves without having built any nodes.
    if (Options.Num_Pile_Increments == 0) Options.Num_Pile_Increments = 100;
    Options.i_PrintPYCurves = 1;
    Compute_PY_Output_Curves();
    // Print mode is on just for this call, so that criterion routines called afterwards run in
    // analysis mode.
    Options.i_PrintPYCurves = 0;
}

} // namespace tarvo::soiltest

// The p-y pass and the listing driver: rock bookkeeping, the layer without a node, codes
// without a routine or without a routine in this build, the clean-up of the first pass, and
// the number of listed curves, the depth above the ground and the restored nodes.
#include <cmath>
#include <string>

#include "common/text.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

constexpr int32_t kSoftClay = 1, kElastic = 16, kUser = 17, kFrozen = 18;

class PYPass : public SoilTest {
  protected:
    // A pile of 600 in, 100 increments, in the given layers of 120 in each; soft clay of
    // constant strength, elastic subgrade of 50 pci; no user curve points (p = 0).
    void Build(std::initializer_list<int32_t> codes) {
        Pile(24.0, 600.0);
        std::vector<Layer> layers;
        double top = 0.0;
        for (int32_t code : codes) {
            layers.push_back({code, top, top + 120.0});
            top += 120.0;
        }
        Profile(layers);
        for (int32_t a = 1; a <= SoilProfile.i_Number_of_Layers; ++a) {
            Column(SoilProfile.CohesionOrQu, a, 5.0, 5.0);
            Column(SoilProfile.UnitWeight, a, 0.04, 0.04);
            Column(SoilProfile.ElasticSubgradeModulus, a, 50.0, 50.0);
        }
        Nodes_Of_Pile(100);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) {
            Nodes.Deflection_at_Node(i) = 0.1;
            Nodes.Es_at_Node(i) = 50000.0;
        }
    }
};

TEST_F(PYPass, MarksTheLayersBelowRock) {
    Build({kSoftClay, kElastic, kSoftClay, kUser, kFrozen});
    Compute_PY_For_All_Layers(2);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto& below = SoilProfile.b_LayerBelowRock;
    EXPECT_FALSE(below(1));
    EXPECT_FALSE(below(2)); // the first rock layer itself is not below rock
    EXPECT_TRUE(below(3));
    EXPECT_FALSE(below(4)); // a user-curve layer is never marked
    EXPECT_FALSE(below(5)); // no routine, no mark
    EXPECT_EQ(PYState.Num_Rock_Layers, 1);
    // Every node got the modulus of its layer; the frozen layer kept its preset.
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(25), 50.0 * 24.0);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(70), 0.0);
    EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(90), 50000.0);
    EXPECT_GT(Nodes.Es_at_Node(50), 0.0);
}

TEST_F(PYPass, LayerWithoutANodeIsRuntimeError29OnTheFirstPass) {
    Pile(24.0, 600.0);
    Profile({{kSoftClay, 0.0, 100.0}, {kSoftClay, 100.0, 101.0}, {kSoftClay, 101.0, 600.0}});
    for (int32_t a = 1; a <= 3; ++a) {
        Column(SoilProfile.CohesionOrQu, a, 5.0, 5.0);
        Column(SoilProfile.UnitWeight, a, 0.04, 0.04);
    }
    Nodes_Of_Pile(100); // 6 in apart: no node in layer 2
    ASSERT_EQ(SoilProfile.i_TopNodeInLayer(2), 0);
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.1;

    Compute_PY_For_All_Layers(1); // the equivalent top was computed: no error
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    Compute_PY_For_All_Layers(2);
    SoilProfile.XLayerTopEquiv(2) = -10000.0;
    Compute_PY_For_All_Layers(2); // only the first pass checks
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    Compute_PY_For_All_Layers(1);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 229);
    const std::string text = report();
    EXPECT_NE(text.find("**** Runtime Error No. 29 ****"), std::string::npos);
    EXPECT_NE(text.find("          The thickness of layer 2 is 1.000 in and the pile increment "
                        "length is 6.000 in"),
              std::string::npos);
    EXPECT_NE(text.find("nodal point in the layer is 600."), std::string::npos);
    EXPECT_NE(runtime().find("computation of the layer's p-y curves. "), std::string::npos);
}

TEST_F(PYPass, OnlyTheFirstPassOfACaseClearsModuliThatAreNotANumber) {
    Build({kSoftClay, kFrozen, kFrozen, kFrozen, kFrozen});
    Nodes.Es_at_Node(50) = NAN;
    Compute_PY_For_All_Layers(2);
    EXPECT_TRUE(std::isnan(Nodes.Es_at_Node(50)));
    // The pass after the first solution has the number 1 too, and keeps them.
    Compute_PY_After_Solution(1);
    EXPECT_TRUE(std::isnan(Nodes.Es_at_Node(50)));
    Compute_PY_For_All_Layers(1);
    EXPECT_EQ(Nodes.Es_at_Node(50), 0.0);
}

TEST_F(PYPass, ListingCountsCurvesAndRestoresTheNodes) {
    Build({kSoftClay, kElastic, kFrozen, kSoftClay, kSoftClay});
    BatterSlope.GroundSlopeAngle = BatterSlope.EffectiveSlopeAngle = 0.2;
    List_Curves({60.0, 180.0, 300.0, 420.0});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto plot = plot_lines();
    // Two curves per soft clay depth, one for the elastic subgrade, none for frozen soil.
    EXPECT_EQ(plot[0].substr(0, 5), "    5");
    EXPECT_EQ(Parse_Curves(report_lines()).size(), 5u);
    EXPECT_EQ(Nodes.Num_Nodes, 101);
    EXPECT_DOUBLE_EQ(Nodes.Depth_at_Node(3), 12.0);
    EXPECT_DOUBLE_EQ(Nodes.Vert_Depth_at_Node(101), 600.0);
    EXPECT_EQ(SoilProfile.i_TopNodeInLayer(2), 21);
}

TEST_F(PYPass, RequestedDepthAboveTheGroundIsInputError23) {
    Build({kSoftClay, kSoftClay, kSoftClay, kSoftClay, kSoftClay});
    SoilProfile.rd_Ground_Depth = SoilProfile.XLayerTop(1) = 24.0;
    List_Curves({24.0 - 1e-9, 120.0});
    EXPECT_EQ(tarvo::Run.i_Error_Code, 123);
    EXPECT_EQ(Parse_Curves(report_lines()).size(), 0u);
    const auto plot = plot_lines();
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_NE(plot[0].find("Line 7:  p-y curve depth, no. p-y points"), std::string::npos);
    EXPECT_DOUBLE_EQ(Nodes.Depth_at_Node(2), 6.0);
    EXPECT_NE(runtime().find("p-y curves cannot be generated at depth number 1"),
              std::string::npos);
}

} // namespace
} // namespace tarvo::soiltest

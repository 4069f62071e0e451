// The moduli preset and rock pre-pass of a case against its definition, the walk over the layers
// repeated after every node's preset: the same moduli, below-rock marks, warning counts, rock
// count and node range, also when a routine fails and when a count reaches its cap; and the
// moduli the first solution sees.
#include <string>
#include <vector>

#include "soil/rock_fixture.h"
#include "soil/rock_prepass.h"

namespace tarvo::soiltest {
namespace {

/// The pre-pass as defined: after each node's preset, the walk over every layer holding nodes.
void Repeated_Pre_Pass(RockPrePass which) {
    auto& SP = SoilProfile;
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
        Nodes.Es_at_Node(i) = SP.rd_Ground_Depth > Nodes.Vert_Depth_at_Node(i) ? 0.0 : 50000.0;
        for (int32_t L = 1; L <= SP.i_Number_of_Layers; ++L) {
            if (SP.i_TopNodeInLayer(L) == 0) continue;
            const int32_t code = SP.i_SoilTypeInLayer(L);
            const bool massive = code == kMassiveCode && which == RockPrePass::VuggyAndMassive;
            if (code != kVuggyCode && !massive) continue;
            PYState.i_First_Node = SP.i_TopNodeInLayer(L);
            PYState.i_Last_Node = SP.i_BottomNodeInLayer(L);
            if (massive)
                Compute_PY_Massive_Rock(L);
            else
                Compute_PY_Vuggy_Limestone(L);
            if (PYState.Num_Rock_Layers > 0) SP.b_LayerBelowRock(L) = true;
            if (tarvo::Run.i_Error_Code > 0) return;
            ++PYState.Num_Rock_Layers;
        }
    }
}

/// Everything the pre-pass leaves behind.
struct State {
    std::vector<double> Es;
    std::vector<bool> marks;
    std::vector<int32_t> counts;
    int32_t num_warnings, rock_layers, first, last, error;
    bool operator==(const State&) const = default;
};

State Snapshot() {
    State s;
    for (int32_t i = 1; i <= kMaxNodes; ++i) s.Es.push_back(Nodes.Es_at_Node(i));
    for (int32_t L = 1; L <= kMaxLayers; ++L) s.marks.push_back(SoilProfile.b_LayerBelowRock(L));
    for (int32_t k = 1; k <= kMaxWarningCodes; ++k)
        s.counts.push_back(tarvo::Run.i_Warning_Count(k));
    s.num_warnings = tarvo::Run.Num_Warnings;
    s.rock_layers = PYState.Num_Rock_Layers;
    s.first = PYState.i_First_Node;
    s.last = PYState.i_Last_Node;
    s.error = tarvo::Run.i_Error_Code;
    return s;
}

class RockPrePassTest : public RockTest {
  protected:
    // Ground 24 in below the head; soft clay, vuggy limestone out of its strength range,
    // massive rock whose intact modulus is 400 times its strength, frozen soil, massive rock.
    void Build(int32_t increments) {
        Pile(24.0, 600.0);
        for (int e = 1; e <= 2; ++e) {
            Sections.SectionModulus(e, 1) = 29.0e6;
            Sections.SectionInertia(e, 1) = 2549.4;
        }
        Profile({{kSoftClayCode, 24.0, 120.0},
                 {kVuggyCode, 120.0, 240.0},
                 {kMassiveCode, 240.0, 400.0},
                 {18, 400.0, 455.0},
                 {kMassiveCode, 455.0, 720.0}});
        auto& SP = SoilProfile;
        for (int32_t L = 1; L <= 5; ++L) Column(SP.UnitWeight, L, 0.06, 0.06);
        Column(SP.CohesionOrQu, 1, 5.0, 5.0);
        Column(SP.CohesionOrQu, 2, 900.0, 900.0);
        for (int32_t L : {3, 5}) {
            Column(SP.QuMassiveRock, L, 5000.0, 5000.0);
            Column(SP.PoissonRatio, L, 0.25, 0.25);
            Column(SP.GSI, L, 50.0, 50.0);
            Column(SP.Mi_HoekBrown, L, 25.0, 25.0);
            Column(SP.IntactRockModulus, L, 2.0e6, 2.0e6);
        }
        Nodes_Of_Pile(increments);
        for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i) {
            Nodes.EI_Initial_at_Node(i) = 29.0e6 * 2549.4;
            Nodes.Es_at_Node(i) = -1.0; // what the previous case left
        }
    }
};

TEST_F(RockPrePassTest, EqualsTheWalkRepeatedAfterEveryNodesPreset) {
    struct Case {
        const char* what;
        RockPrePass which;
        int32_t rock_layers_before; // the count is not reset by the pre-pass
        int32_t count_308_before;   // the counts stop at 10000
        double nu_of_layer_5;       // 0.5: Input Error 86 in the second massive layer
    };
    const Case cases[] = {
        {"vuggy and massive", RockPrePass::VuggyAndMassive, 0, 0, 0.25},
        {"vuggy only", RockPrePass::VuggyOnly, 0, 0, 0.25},
        {"a count left from before", RockPrePass::VuggyAndMassive, 3, 0, 0.25},
        {"a warning count reaching its cap", RockPrePass::VuggyAndMassive, 0, 9900, 0.25},
        {"an error in the first walk", RockPrePass::VuggyAndMassive, 0, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State states[2];
        for (int form = 0; form < 2; ++form) {
            SetUp();
            Build(40);
            Column(SoilProfile.PoissonRatio, 5, c.nu_of_layer_5, c.nu_of_layer_5);
            PYState.Num_Rock_Layers = c.rock_layers_before;
            tarvo::Run.i_Warning_Count(308) = c.count_308_before;
            if (form == 0)
                Repeated_Pre_Pass(c.which);
            else
                Preset_Soil_Moduli(c.which);
            states[form] = Snapshot();
        }
        EXPECT_TRUE(states[0].Es == states[1].Es);
        EXPECT_TRUE(states[0].marks == states[1].marks);
        EXPECT_TRUE(states[0].counts == states[1].counts);
        EXPECT_EQ(states[0].num_warnings, states[1].num_warnings);
        EXPECT_EQ(states[0].rock_layers, states[1].rock_layers);
        EXPECT_EQ(states[0].first, states[1].first);
        EXPECT_EQ(states[0].last, states[1].last);
        EXPECT_EQ(states[0].error, states[1].error);
        EXPECT_EQ(states[1].error, c.nu_of_layer_5 == 0.5 ? 186 : 0);
    }
}

TEST_F(RockPrePassTest, FirstSolutionSeesTheRockModuliAtZeroDeflection) {
    Build(40); // 41 nodes 15 in apart
    Multipliers(0.5, 2.0);
    Preset_Soil_Moduli(RockPrePass::VuggyAndMassive);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto& SP = SoilProfile;
    EXPECT_EQ(Nodes.Es_at_Node(1), 0.0);      // above the ground
    EXPECT_EQ(Nodes.Es_at_Node(3), 50000.0);  // soft clay: the preset
    EXPECT_EQ(Nodes.Es_at_Node(28), 50000.0); // frozen soil: the preset
    // 2000 s_u / ym; on the limestone's top the interface strength (2 x 5 + 900) / 2.
    EXPECT_EQ(Nodes.Es_at_Node(SP.i_TopNodeInLayer(2)), 2000.0 * 227.5 / 2.0);
    for (int32_t i = SP.i_TopNodeInLayer(2) + 1; i <= SP.i_BottomNodeInLayer(2); ++i)
        EXPECT_EQ(Nodes.Es_at_Node(i), 2000.0 * 450.0 / 2.0) << i;
    const double massive = Nodes.Es_at_Node(SP.i_TopNodeInLayer(5));
    EXPECT_GT(massive, 50000.0);
    Compute_PY_Massive_Rock(5); // the node range of layer 5 is still set: the same moduli
    EXPECT_EQ(Nodes.Es_at_Node(SP.i_TopNodeInLayer(5)), massive);

    // Each vuggy or massive layer holding nodes is marked once the walk repeats; the warnings
    // are counted once per node and repetition.
    EXPECT_FALSE(SP.b_LayerBelowRock(1));
    EXPECT_TRUE(SP.b_LayerBelowRock(2));
    EXPECT_TRUE(SP.b_LayerBelowRock(3));
    EXPECT_FALSE(SP.b_LayerBelowRock(4));
    EXPECT_TRUE(SP.b_LayerBelowRock(5));
    // The limestone's first node lies on its top, where the strength is not warned.
    ASSERT_EQ(Nodes.Vert_Depth_at_Node(SP.i_TopNodeInLayer(2)), 120.0);
    const int32_t warned_nodes = SP.i_BottomNodeInLayer(2) - SP.i_TopNodeInLayer(2);
    EXPECT_EQ(Warnings(-308), 41 * warned_nodes);
    EXPECT_EQ(PYState.Num_Rock_Layers, 41 * 3);

    // The further analyses leave the massive rock out.
    SetUp();
    Build(40);
    Preset_Soil_Moduli(RockPrePass::VuggyOnly);
    EXPECT_EQ(Nodes.Es_at_Node(SoilProfile.i_TopNodeInLayer(5)), 50000.0);
    EXPECT_EQ(Warnings(-331), 0);
    EXPECT_EQ(PYState.Num_Rock_Layers, 41);
}

} // namespace
} // namespace tarvo::soiltest

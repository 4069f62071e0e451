// The memo of the lookups by depth that the p-y dispatch opens around each p-y routine: a pass
// gives every node the modulus that the routines give when they compute every lookup, also
// after the data change between passes (a new soil table, a section change, the length study
// ending the pile on a layer interface); a kept strength lookup leaves the interface flag the
// lookup leaves; an error is raised again at every call.
#include <cstring>
#include <string>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo::soiltest {
namespace {

enum Code : int32_t { kSoftClay = 1, kSoftClayJ = 2, kFreeWater = 3, kSand = 6, kAPISand = 7 };

void (*Routine_Of(int32_t code))(int32_t) {
    switch (code) {
    case kSoftClay:
        return Compute_PY_Soft_Clay;
    case kSoftClayJ:
        return Compute_PY_API_Soft_Clay;
    case kFreeWater:
        return Compute_PY_Stiff_Clay_Free_Water;
    case kSand:
        return Compute_PY_Sand;
    case kAPISand:
        return Compute_PY_API_Sand;
    }
    return nullptr;
}

class DepthMemo : public SoilTest {
  protected:
    // Five layers of 120 in down a pile of 600 in in two sections (the lower one widening from
    // 24 to 30 in); soils read every memoised lookup; stiff clay without a bottom k and sand
    // with a top k of 0 (both written back by their criteria); a group-action table with a step.
    void Build() {
        Pile(24.0, 600.0);
        Two_Sections(300.0);
        auto& S = Sections;
        for (int e = 1; e <= 2; ++e) {
            S.SectionWidth(e, 2) = e == 1 ? 24.0 : 30.0;
            S.SectionInertia(e, 2) = S.SectionModulus(e, 2) = S.SectionArea(e, 2) = 1.0;
        }
        Profile({{kSoftClay, 0.0, 120.0},
                 {kSoftClayJ, 120.0, 240.0},
                 {kFreeWater, 240.0, 360.0},
                 {kSand, 360.0, 480.0},
                 {kAPISand, 480.0, 600.0}});
        auto& SP = SoilProfile;
        Column(SP.CohesionOrQu, 1, 5.0, 7.0);
        Column(SP.CohesionOrQu, 2, 8.0, 10.0);
        Column(SP.CohesionOrQu, 3, 14.0, 20.0);
        Column(SP.Epsilon50, 1, 0.02, 0.02);
        Column(SP.Epsilon50, 2, 0.01, 0.01);
        Column(SP.Epsilon50, 3, 0.005, 0.005);
        Column(SP.J_Factor, 2, 0.5, 0.25);
        Column(SP.FrictionAngle, 4, 30.0, 34.0);
        Column(SP.FrictionAngle, 5, 35.0, 38.0);
        for (int32_t a = 1; a <= 5; ++a) Column(SP.UnitWeight, a, 0.035, 0.04);
        SP.SubgradeK_Top(3) = 500.0;
        SP.SubgradeK_Top(4) = 0.0;
        SP.SubgradeK_Bottom(4) = 90.0;
        SP.SubgradeK_Top(5) = 100.0;
        SP.SubgradeK_Bottom(5) = 200.0;
        Options.b_UsePYModifiers = true;
        auto& T = PYModifierTable;
        T.Num_PYModifier_Points = 4;
        const double X[] = {0.0, 300.0, 300.0, 600.0}, P[] = {1.0, 0.8, 0.6, 0.7},
                     Y[] = {1.0, 1.2, 1.5, 1.1};
        for (int k = 1; k <= 4; ++k) {
            T.XPYModifier(k) = X[k - 1];
            T.PMultiplier(k) = P[k - 1];
            T.YMultiplier(k) = Y[k - 1];
        }
        Place(600.0);
    }

    static void Place(double length) {
        Sections.rd_PileLength = length;
        Nodes_Of_Pile(100);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.02 + 0.003 * i;
    }

    // Two passes through the dispatch (the second answered from the memo), then every layer's
    // routine called directly, outside any memo: the moduli must be the same to the bit.
    void Expect_Pass_Equals_Direct() {
        Compute_PY_For_All_Layers(2);
        Compute_PY_For_All_Layers(2);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const int32_t n = Nodes.Num_Nodes;
        std::vector<double> memo(Nodes.Es_at_Node.begin(), Nodes.Es_at_Node.begin() + n);
        int32_t layers_with_nodes = 0;
        for (int32_t L = 1; L <= SoilProfile.i_Number_of_Layers; ++L) {
            if (SoilProfile.i_TopNodeInLayer(L) == 0) continue;
            ++layers_with_nodes;
            PYState.i_First_Node = SoilProfile.i_TopNodeInLayer(L);
            PYState.i_Last_Node = SoilProfile.i_BottomNodeInLayer(L);
            PYState.i_Movement_Direction = 0;
            PYState.Num_Movement_Directions = 1;
            PYState.Num_Rock_Layers = 0;
            Nodes.Es_at_Node.fill(-1.0);
            Routine_Of(SoilProfile.i_SoilTypeInLayer(L))(L);
            ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
            for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
                SCOPED_TRACE("layer " + std::to_string(L) + ", node " + std::to_string(i));
                EXPECT_EQ(std::memcmp(&memo[static_cast<std::size_t>(i - 1)], &Nodes.Es_at_Node(i),
                                      sizeof(double)),
                          0)
                    << memo[static_cast<std::size_t>(i - 1)] << " against " << Nodes.Es_at_Node(i);
            }
        }
        EXPECT_GE(layers_with_nodes, 2);
    }
};

TEST_F(DepthMemo, PassesGiveTheModuliOfTheRoutinesWithoutMemo) {
    Build();
    {
        SCOPED_TRACE("first run");
        Expect_Pass_Equals_Direct();
    }
    EXPECT_EQ(SoilProfile.SubgradeK_Bottom(3), 500.0); // written back by the stiff clay
    EXPECT_EQ(SoilProfile.SubgradeK_Bottom(4), 0.0);   // cleared by the sand

    // What a following run in the same process, or a section change, brings: other soil
    // values, another width, another multiplier at the same depths.
    SoilProfile.CohesionOrQu(1) = 3.0;
    SoilProfile.UnitWeight(9) = 0.05;
    Sections.SectionWidth(2, 2) = 36.0;
    PYModifierTable.PMultiplier(2) = 0.9;
    {
        SCOPED_TRACE("changed data");
        Expect_Pass_Equals_Direct();
    }

    // The length study ends the pile at 240 in, on the interface of the two clays: the tip,
    // the last node of the clay with J, takes the upper layer's strength (10), no longer the
    // mean of the interface (12) that the memo holds for the same depth from the full pile.
    Place(240.0);
    ASSERT_EQ(SoilProfile.i_BottomNodeInLayer(2), Nodes.Num_Nodes);
    {
        SCOPED_TRACE("shortened pile");
        Expect_Pass_Equals_Direct();
    }
    const Depth_Memo_Scope memo;
    EXPECT_EQ(fn_c(240.0), 10.0);
}

TEST_F(DepthMemo, KeptStrengthSetsTheInterfaceFlagAsTheLookupDoes) {
    Pile(24.0, 600.0);
    Profile({{kSoftClay, 0.0, 120.0}, {kSoftClay, 120.0, 240.0}});
    Column(SoilProfile.CohesionOrQu, 1, 5.0, 7.0);
    Column(SoilProfile.CohesionOrQu, 2, 9.0, 11.0);
    Nodes.rd_Increment_Length = 6.0;
    const Depth_Memo_Scope memo;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(fn_c(120.0), 8.0);
        EXPECT_TRUE(PYState.b_AtNode);
        EXPECT_EQ(fn_c(60.0), 6.0);
        EXPECT_FALSE(PYState.b_AtNode);
        // The average at the ground surface is fn_c there, which clears the flag every time.
        PYState.b_AtNode = true;
        EXPECT_EQ(fn_Avg_Cu_to_Depth_X(0.0), 5.0);
        EXPECT_FALSE(PYState.b_AtNode);
    }
}

TEST_F(DepthMemo, AnErrorIsRaisedAgainAtEveryCall) {
    Pile(24.0, 600.0);
    Profile({{kSoftClay, 0.0, 120.0}});
    Column(SoilProfile.CohesionOrQu, 1, 5.0, 7.0);
    const Depth_Memo_Scope memo;
    for (int pass = 0; pass < 2; ++pass) {
        tarvo::Run.i_Error_Code = 0;
        EXPECT_EQ(fn_c(121.0), 0.0);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 105);
    }
    const std::string text = report();
    const std::string header = "**** Input Data Error No. 5 ****";
    const auto first = text.find(header);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find(header, first + 1), std::string::npos);
}

} // namespace
} // namespace tarvo::soiltest

// Moduli preset and rock pre-pass of a case (see rock_prepass.h).
//
// The pre-pass is defined node by node: after each node's preset, the whole walk over the
// layers is repeated, so that a pile of n nodes calls every vuggy-limestone and massive-rock
// routine n times, counts each of their warnings n times, marks every such layer below rock
// from the second walk on and raises the rock count by n per layer, never reset here. The
// routines read only input data, the deflections, soil movements and initial stiffness of the
// case, none of which the walks change, so every walk computes the same moduli and records the
// same warnings. The pre-pass below therefore makes the first walk (after node 1's preset) and
// the last walk (after every node's preset) and adds what the walks between them would have
// counted, with the same result as the repeated form in moduli, marks, warning counts and
// rock count, at the cost of two walks instead of n.
#include "soil/rock_prepass.h"

#include <algorithm>
#include <cstdint>

#include "common/nodes.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "output/errors.h"
#include "soil/py_pass.h"

namespace tarvo {

namespace {

constexpr double kPresetSoilModulus = 50000.0; // lb/in2 or kN/m2 alike before the first pass
constexpr int32_t kVuggyCode = 11, kMassiveCode = 13;

void preset(int32_t i) {
    Nodes.Es_at_Node(i) =
        SoilProfile.rd_Ground_Depth > Nodes.Vert_Depth_at_Node(i) ? 0.0 : kPresetSoilModulus;
}

/// One walk over the layers holding nodes: the vuggy-limestone and (unless left out) the
/// massive-rock layers get their moduli at the case's deflections, are marked below rock when
/// a rock layer was counted before, and are counted. False when a routine records an error.
bool rock_walk(RockPrePass which, int32_t& walked) {
    auto& SP = SoilProfile;
    walked = 0;
    for (int32_t L = 1; L <= Layer_Count(); ++L) {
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
        if (error_set()) return false;
        ++PYState.Num_Rock_Layers;
        ++walked;
    }
    return true;
}

} // namespace

void Preset_Soil_Moduli(RockPrePass which) {
    const int32_t n = std::clamp(Nodes.Num_Nodes, 0, kMaxNodes);
    if (n == 0) return;

    // Repetition 1: node 1's preset, then the walk.
    preset(1);
    const auto counts_before = Run.i_Warning_Count;
    int32_t walked = 0;
    if (!rock_walk(which, walked)) return;
    for (int32_t i = 2; i <= n; ++i) preset(i);
    if (walked == 0 || n < 2) return;

    // Repetitions 2 to n - 1: the same moduli again; their warnings and rock count add up.
    const int64_t between = n - 2;
    for (int32_t k = 1; k <= kMaxWarningCodes; ++k) {
        int32_t& count = Run.i_Warning_Count(k);
        const int64_t added = static_cast<int64_t>(count - counts_before(k)) * between;
        count = static_cast<int32_t>(std::min<int64_t>(count + added, kMaxWarningCodes));
    }
    PYState.Num_Rock_Layers += static_cast<int32_t>(between) * walked;

    // Repetition n, after every node's preset: the moduli that stand.
    rock_walk(which, walked);
}

} // namespace tarvo

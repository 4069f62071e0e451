// Moduli preset and rock pre-pass of a case (see rock_prepass.h).
#include "soil/rock_prepass.h"

#include <algorithm>
#include <string>

#include "common/constants.h"
#include "common/nodes.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "output/errors.h"

namespace tarvo {

namespace {

constexpr double kPresetSoilModulus = 50000.0; // lb/in2 or kN/m2 alike before the first pass

} // namespace

void Preset_Soil_Moduli(RockPrePass which) {
    for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i)
        Nodes.Es_at_Node(i) =
            SoilProfile.rd_Ground_Depth > Nodes.Vert_Depth_at_Node(i) ? 0.0 : kPresetSoilModulus;
    // The vuggy-limestone and massive-rock criteria take part in a pre-pass before the first
    // solution; this build has neither criterion.
    for (int32_t layer = 1; layer <= SoilProfile.i_Number_of_Layers; ++layer) {
        if (SoilProfile.i_TopNodeInLayer(layer) == 0) continue;
        const std::string& code = Constants.SoilTypeCode(
            std::clamp(SoilProfile.i_SoilTypeInLayer(layer), 1, kNumSoilTypeCodes));
        const bool massive = which == RockPrePass::VuggyAndMassive && equal_n(code, "MassRock", 8);
        if (equal_n(code, "Vuggy LS", 8) || massive) {
            Report_Not_Available("p-y criterion for soil type " + std::string(trim_right(code)));
            return;
        }
    }
}

} // namespace tarvo

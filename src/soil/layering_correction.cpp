// The layering correction driver. Every run takes its first steps: the runtime line, the
// one-layer return and the true equivalent depths of the layers below the first (without
// them each lower layer would keep its "not computed" mark). The corrected searches need the
// layer resistance integral, which this build does not have: a run that asks for the
// correction ends with a message naming it.
//
// Reads the soil profile and the options; writes SoilProfile.XLayerTopEquiv.
#include "soil/layering_correction.h"

#include "common/options.h"
#include "common/soil_profile.h"
#include "output/errors.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

void Compute_Layering_Corrections() {
    Write_Lines(RuntimeFile, {"Starting computations of layering depth corrections", ""});
    const int32_t n = SoilProfile.i_Number_of_Layers;
    if (n == 1) {
        SoilProfile.XLayerTopEquiv(1) = 0.0;
        return;
    }
    for (int32_t layer = 2; layer <= n; ++layer)
        SoilProfile.XLayerTopEquiv(layer) =
            SoilProfile.XLayerTop(layer) - SoilProfile.rd_Ground_Depth;
    if (!Options.b_UseLayeringCorrection || n < 2) return;
    Report_Not_Available("the layering correction (UseLayeringCorrection YES)");
}

} // namespace tarvo

// Build_Axial_Thrust_List: the sorted list of distinct axial thrust levels for which the
// section analysis computes moment-curvature relations, from the thrust column of the loading
// rows. Reads Loading (Num_Loads, rd_AxialThrustForce, i_AxialThrust_Mode), Options and
// Constants; writes SectionTables.AxialThrust and Num_AxialThrusts.
#include <algorithm>

#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/section_tables.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "output/errors.h"

namespace tarvo {

void Build_Axial_Thrust_List() {
    auto& list = SectionTables.AxialThrust;
    list.fill(0.0);
    SectionTables.Num_AxialThrusts = 0;
    const int32_t n = std::max<int32_t>(Loading.Num_Loads, 0);
    if (n > kMaxThrusts) {
        Input_Error_Capacity("axial thrust levels of the load cases", n, kMaxThrusts);
        return;
    }
    // US customary thrusts are read in pounds and analysed in kips, except the ratios to the
    // axial capacity of a bending-stiffness-only run (modes 0 and 1).
    const bool ratios = Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly &&
                        Loading.i_AxialThrust_Mode <= 1;
    const double scale = (Options.IUNITS == IUNITS_USCS && !ratios) ? 1000.0 : 1.0;
    double values[kMaxThrusts];
    for (int32_t i = 1; i <= n; ++i)
        values[i - 1] = Loading.PileHeadLoading(i).rd_AxialThrustForce / scale;
    std::sort(values, values + n);
    // Keep each value once (sorted, so a value equal to a kept one equals the last kept one).
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i)
        if (kept == 0 || values[i] != list(kept)) list(++kept) = values[i];
    SectionTables.Num_AxialThrusts = kept;
}

} // namespace tarvo

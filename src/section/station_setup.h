// Station set-up of the section in hand before its moment-curvature points: depth and width in
// the loading direction, the outlines and bars turned, the slice frame, slice areas and
// centres, and the concrete constants of the stress laws.
#pragma once

#include <cstdint>

namespace tarvo {

/// Prepare the section in hand for the loading angle `Angle` (radians) with the section's
/// concrete law. Sections without strands get no prestrain; a section with strands gets the
/// prestrain state after losses from its slices (Runtime Errors 14 and 15). Failure only
/// through the error code.
void Initialize_EI_Vars(double Angle, int32_t ConcreteLaw);

/// `rd_Ec`, `rd_ft`, `rd_eps0`, `rd_eps_cr` and `rd_SteelStressLimit` from `rd_fc`, `rd_fy`
/// and `i_BarLaw` (law 1: no concrete, `rd_Ec` = 0). The formulas work in ksi; an SI run's
/// values are converted there and back. A law-2 concrete without a positive f'c is Input Data
/// Error 93.
void Compute_Concrete_Constants(int32_t ConcreteLaw);

} // namespace tarvo

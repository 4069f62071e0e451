// Soil property lookups at a vertical depth below the pile head: friction angle, epsilon-50,
// the J factor of soft clay, and the average effective unit weight and average undrained
// shear strength from the ground surface down to the depth.
// Reads the soil property table and unit-weight profile (SoilProfile), rd_PileLength and
// rd_Increment_Length; on failure writes the error message and the error code.
#pragma once

namespace tarvo {

/// Friction angle (degrees); Input Data Error 4 and 0 below the deepest point.
double fn_Phi_at_Depth_X(double rd_X);

/// Epsilon-50 (0 where the input gave none); below the deepest point the deepest value.
double fn_E50_at_Depth_X(double rd_X);

/// J factor of soft clay; 0 below the deepest point.
double fn_J_at_Depth_X(double rd_X);

/// Average effective unit weight from the ground surface to rd_X; Input Data Error 15 below
/// the profile.
double fn_Avg_Gamma_to_Depth_X(double rd_X);

/// Average undrained shear strength from the ground surface to rd_X; Input Data Error 3 below
/// the profile.
double fn_Avg_Cu_to_Depth_X(double rd_X);

} // namespace tarvo

// Strength and rock property lookups at a depth, with the fixed rules for a depth that lies
// on the interface of two layers (fn_c and fn_HB_qu_at_Depth_X: on it by the rule that places
// the nodes, common/written_depth.h), and the interpolation in a ten-point coefficient table
// (with the sand coefficient table).
// Reads the soil property table and layer depths (SoilProfile), rd_PileLength, the unit
// labels; writes PYState.b_AtNode and, on failure, the error code with its message. fn_c and
// fn_HB_qu_at_Depth_X keep their results in the soil memo while a Depth_Memo_Scope is open.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

/// Undrained cohesion or uniaxial compressive strength (CohesionOrQu) at a vertical depth below
/// the pile head. Sets b_AtNode. 0 after an error.
double fn_c(double rd_X);

/// Uniaxial compressive strength of massive rock (QuMassiveRock) at a depth. Sets b_AtNode.
double fn_HB_qu_at_Depth_X(double rd_X);

/// Intact rock modulus of layer i_Layer at a depth: 0 with i_Error_Code 99 when the depth is
/// below the layer or the layer has no thickness; a successful call sets i_Error_Code to 0.
double fn_Intact_Modulus_at_Depth_X(int32_t i_Layer, double rd_X);

/// Rock quality designation (percent) at a depth. 0 after an error.
double fn_RQD_at_Depth_X(double rd_X);

/// Strain factor k_rm of weak rock at a depth in layer i_Layer.
double fn_krm_at_Depth_X(double rd_X, int32_t i_Layer);

using CoefficientColumn = Array1<double, 10>;

/// Linear interpolation of C at the ratio a / b in the ascending ratios R; C(10) beyond R(10).
double fn_Coefficient_at_Ratio(double a, double b, const CoefficientColumn& C,
                               const CoefficientColumn& R);

/// The sand coefficient table: ratio (depth over pile width) and the A and B columns for
/// static and cyclic loading.
struct SandCoefficientTable {
    CoefficientColumn Ratio;
    CoefficientColumn A_Static;
    CoefficientColumn B_Static;
    CoefficientColumn A_Cyclic;
    CoefficientColumn B_Cyclic;
};
extern const SandCoefficientTable SandCoefficients;

/// Soil class of layer i_Layer for the interface rules (1 cohesive, 2 cohesionless, 3 rock,
/// 4 user-input p-y curve, 5 elastic subgrade, 0 none); value_at_interface decides the class of
/// a cemented c-phi layer.
int32_t Soil_Layer_Class(int32_t i_Layer, double value_at_interface);

/// The first point of the soil property table, from point 2 on, whose depth is at or below
/// rd_X; 0 when the table ends above rd_X.
int32_t Soil_Point_At_Or_Below(double rd_X);

} // namespace tarvo

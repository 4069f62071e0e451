// Coefficient routines of the depth ratio shared by the p-y criteria and the layering
// correction: the stiff-clay A_s and A_c, the sand A and B polynomials, and the default
// initial modulus of sand from its friction angle and effective unit weight.
// Pure functions of their arguments, but for fn_Default_k_Sand outside US customary and SI
// units, which writes Runtime Error 13 to the report and runtime files and records its code.
#pragma once

#include <cstdint>

namespace tarvo {

/// Static stiff-clay coefficient A_s at the ratio r of depth to pile width: the cubic capped
/// at 0.6, exactly 0.6 for r above 3.3.
double fn_As_Stiff_Clay(double r);

/// Cyclic stiff-clay coefficient A_c at the ratio r: the cubic capped at 0.3, exactly 0.3 for
/// r above 1.5.
double fn_Ac_Stiff_Clay(double r);

/// Sand coefficients A and B at the ratio depth / diameter, static or cyclic: polynomials up to
/// a ratio of 4.5, constants above it.
void Compute_Sand_A_B(double depth, double diameter, bool b_Cyclic, double& A, double& B);

/// Default initial modulus of sand k (lb/in3 in a US customary run, kN/m3 in SI) from the
/// friction angle phi (radians) and the average effective unit weight gamma. In any other
/// unit system (generic units, or none named): Runtime Error 13 and 0.
double fn_Default_k_Sand(double phi, double gamma, int32_t iunits);

} // namespace tarvo

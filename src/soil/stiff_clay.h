// Pieces shared by the three stiff clay criteria (with free water, without free water, and
// without free water with an initial modulus): the class of the cohesion in the default
// tables, the default epsilon-50 and initial modulus, the layer's initial modulus with the
// bottom value written back, the sloping-ground factor and the strength warnings. Each
// criterion keeps its own thresholds and table values.
// Reads the options (units, loading), the soil profile's subgrade moduli and layer depths;
// writes SubgradeK_Bottom of a layer that has none, warnings and Input Data Error 93.
#pragma once

#include <cstdint>
#include <string_view>

#include "soil/py_probe.h"

namespace tarvo {

/// What each stiff clay looks up first at an index: the p- and y-multipliers, the pile width and
/// the strength, with whether the strength was taken at a layer interface.
struct StiffClayLookups {
    double pm = 1, ym = 1, b = 0, c = 0;
    bool at_interface = false;
};

/// The lookups of index i at vertical depth xv, in that order; false after an error of one.
bool Stiff_Clay_Lookups(int32_t i, double xv, StiffClayLookups& out);

/// The SI values of a criterion's default tables (the US values are common to all three).
struct StiffClayDefaults {
    double si_limits[3];   // cohesion thresholds in kPa (1000, 2000 and 4000 psf)
    double k_si_static[4]; // default k in kN/m3 by class
    double k_si_cyclic[4];
};

/// Row 0 to 3 of a default table by the cohesion c (psi or kPa): 0 below the first
/// threshold, 3 from the third on.
int Stiff_Clay_Class(double c, const StiffClayDefaults& d);

/// True in a US customary or SI run. Otherwise a default of `item` of layer i_Layer cannot be
/// given: Input Data Error 93 naming the layer and the item (with a probe, the probe stopped
/// instead), and false.
bool Stiff_Clay_Default_Available(int32_t i_Layer, std::string_view item, double value,
                                  PYProbe* probe);

/// Default epsilon-50 by the cohesion class: 0.011, 0.007, 0.005, 0.004.
double Stiff_Clay_Default_Epsilon_50(double c, const StiffClayDefaults& d);

/// Default initial modulus k (lb/in3 or kN/m3) by the cohesion class and the loading.
double Stiff_Clay_Default_k(double c, bool cyclic, const StiffClayDefaults& d);

/// Initial modulus k of layer i_Layer at vertical depth xv: a bottom value of 0 or below is
/// first replaced by the top value in the soil table (taken in its place without writing it
/// when `write_back` is false, as in a probe); then the top value, or the linear interpolation
/// over the layer when the two differ.
double Stiff_Clay_Layer_k(int32_t i_Layer, double xv, bool write_back = true);

/// Sloping-ground factor for the direction value d and the effective slope angle theta:
/// F1 = 1 / (1 + tan t) when both count as positive or both as negative (positive above
/// 1e-20), else F2 = cos t sqrt_half / cos(t + pi/4), t = |theta|. sqrt_half is the
/// criterion's own value of 1/sqrt(2).
double Stiff_Clay_Slope_Factor(double d, double theta, double sqrt_half);

/// Strength warnings of a cohesion c taken inside a layer: codes[0] and codes[1] for below
/// 500 psf and above 8000 psf in a US customary run, codes[2] and codes[3] for below si_low and
/// above si_high kPa in an SI run.
void Stiff_Clay_Strength_Warnings(double c, const int32_t (&codes)[4], double si_low,
                                  double si_high);

} // namespace tarvo

// What the sand and API sand criteria share: the earth-pressure coefficients of a friction
// angle, the active coefficient on a slope, the shallow resistance with its sloping-ground
// factors, the deep resistance, and the layer's initial modulus with the default clearing
// the layer's two table values.
// Reads the soil profile's subgrade moduli and layer depths; writes both moduli of a layer
// whose top value asks for the default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

/// What sand and API sand look up first at an index: the pile width, the average effective
/// unit weight, the friction angle (degrees) and the p- and y-multipliers.
struct SandLookups {
    double b = 0, gamma = 0, phi_deg = 0, pmult = 1, ymult = 1;
};

/// The lookups of index i at vertical depth z, in that order; false after an error of one.
bool Sand_Lookups(int32_t i, double z, SandLookups& out);

/// The angles and earth-pressure coefficients of a friction angle phi (radians).
struct SandAngles {
    double phi = 0, alpha = 0, beta = 0; // phi, phi/2, pi/4 + phi/2
    double K0 = 0.4, Ka = 0, Kp = 0;     // at rest, active and passive on level ground

    explicit SandAngles(double phi_rad);
};

/// The active coefficient on a slope of angle t = |theta| (radians). The caller has made sure
/// that cos^2 t - cos^2 phi is at least 1e-10.
double Sand_Sloping_Ka(const SandAngles& a, double t);

/// Shallow ultimate resistance at the equivalent depth x_eq for pile width b and average unit
/// weight gamma, with the active coefficient Ka_s. With the sloping-ground factor F above
/// 1e-20 and T = tan|theta| tan(beta), the resistance of the slope (factors G and H); with
/// F = 1 and T = 0 the level-ground resistance.
double Sand_Shallow_Resistance(const SandAngles& a, double gamma, double x_eq, double b,
                               double Ka_s, double F = 1.0, double T = 0.0);

/// Deep ultimate resistance at the true depth x, with the level-ground Ka.
double Sand_Deep_Resistance(const SandAngles& a, double gamma, double x, double b);

/// Initial modulus k of layer i_Layer at vertical depth z: the top value, or the linear
/// interpolation over the layer when the bottom value differs. A top value of 0 or below
/// asks for the default: both table values are set to 0 (unless `write_back` is false, as in a
/// probe), `use_default` is set and 0 returned.
double Sand_Layer_k(int32_t i_Layer, double z, bool& use_default, bool write_back = true);

/// The closing lines of a slope message when the ground slope angle exceeds the friction angle
/// phi_deg of layer i_Layer (none otherwise): the Reese sand wording or the common one.
std::vector<std::string> Sand_Slope_Lines(int32_t i_Layer, double phi_deg, bool reese_wording);

} // namespace tarvo

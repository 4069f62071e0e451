// The layer resistance integral: the integral of a layer's ultimate lateral resistance from
// its equivalent top down to its bottom (or the pile tip), by the composite Simpson rule over
// 100 intervals; the cone tip resistance inside a layer; and the ultimate resistances of the
// criteria that the integral and the equivalent-depth searches of the layering correction share.
// Reads the soil profile and property table, the user curves, the pile width at a depth, the
// options (loading type, cycles, units) and XLayerTopEquiv; writes F1_Integral (Layering) and
// runtime lines; the lookups it calls may set the error code.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/soil_profile.h"

namespace tarvo {

/// The integrals of the layering correction, one entry per layer (never indexed past the
/// number of layers): F0 the integral of ultimate resistance over all layers above a layer,
/// F1 that of the layer itself (lb or kN). Cleared at the start of every correction.
struct LayeringArea {
    Array1<double, kMaxLayers> F0_Integral;
    Array1<double, kMaxLayers> F1_Integral;

    void reset() { reset_in_place(*this); }
};

inline constinit LayeringArea Layering;

/// Soil-type codes (indices of SoilTypeCode) that the integral and the correction tell apart.
namespace layer_code {
inline constexpr int32_t kSoftClay = 1, kSoftClayJ = 2, kStiffClayFreeWater = 3,
                         kStiffClayNoFreeWater = 4, kStiffClayNoFreeWaterK = 5, kSand = 6,
                         kAPISand = 7, kLiquefiedSand = 8, kHybridLiquefiedSand = 9, kWeakRock = 10,
                         kVuggyLimestone = 11, kPiedmont = 12, kMassiveRock = 13, kLoess = 14,
                         kCementedSilt = 15, kElasticSubgrade = 16, kUserCurves = 17,
                         kFrozenSoil = 18;
} // namespace layer_code

/// F1 of layer i_Layer into Layering.F1_Integral(i_Layer). A layer of no length above the pile
/// tip gets 0 without evaluation.
void Compute_F1(int32_t i_Layer);

/// Cone tip resistance of layer i_Layer at depth x below the pile head, linear between the
/// layer's top and bottom points (the top value over a layer of no thickness). The unit code is
/// not used.
double fn_Layer_Value_at_Depth_X(int32_t i_Layer, int32_t unit_code, double x);

// ---- Ultimate resistances shared by the integral and the equivalent-depth searches ----

/// Soft clay peak resistance at depth x: min(3 c b + gamma b x + J c x, 9 c b), written without
/// dividing by c so that a zero cohesion gives 0; cyclic, times 0.5 3^(1/3) and x / x_r above
/// the transition depth x_r = 6 c b / (gamma b + J c) (0 with c = 0, x_r not formed).
double Soft_Clay_Peak(double c, double b, double gamma, double J, double x, bool cyclic);

/// Stiff clay with free water: pu = min(2 ca b + gamma b x + 2.83 ca x, 11 c b) reduced by the
/// static A_s or cyclic A_c and A_s factors at x / b.
double Stiff_Clay_Free_Water_Peak(double ca, double c, double b, double gamma, double x,
                                  bool cyclic);

/// The wedge and flow-around expressions of the sand family for a friction angle in degrees,
/// with their trigonometric values formed once.
struct SandWedge {
    double tan_phi = 0, sin_beta = 0, cos_alpha = 0, tan_alpha = 0, tan_beta = 0;
    double tan_beta_minus_phi = 0, K0 = 0.4, Ka = 0;
    double C1 = 0, C2 = 0, C3 = 0;

    explicit SandWedge(double phi_degrees);
    /// Wedge resistance gamma x_out [K0 x tan(phi) sin(beta) / (tan(beta - phi) cos(alpha)) +
    /// tan(beta) / tan(beta - phi) (b + x tan(beta) tan(alpha)) + K0 x tan(beta) (tan(phi)
    /// sin(beta) - tan(alpha)) - Ka_used b].
    double pst(double x_out, double x, double gamma, double b, double Ka_used) const;
    double pst(double x, double gamma, double b) const { return pst(x, x, gamma, b, Ka); }
    /// Flow-around resistance b gamma x [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)].
    double psd(double x, double gamma, double b) const;
    /// The shape of the API form: min((C1 x + C2 b) gamma x, C3 b gamma x_d).
    double api_form(double x, double x_d, double gamma, double b) const;
};

/// Liquefied sand resistance at 150 mm deflection (kN/m) for pile width b and true depth xg in
/// the run's lengths, with the unit weight gamma in the run's units; a layer below the first
/// scales the depth by its unit weight.
double Liquefied_Sand_Peak_kN(double b, double xg, double gamma, bool below_first_layer);

} // namespace tarvo

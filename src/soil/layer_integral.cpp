// The layer resistance integral and the ultimate resistances it shares with the layering
// correction (see layer_integral.h).
#include "soil/layer_integral.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/liquefied_sand.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

// Must stay even: the Simpson weights in Compute_F1 pair odd and even interior points between the
// two ends.
constexpr int32_t kIntervals = 100;
constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kCyclicFactor = 0.7211247851537042; // 0.5 3^(1/3)
constexpr double kKNPerMToLbPerIn = 5.710146660845636;
constexpr double kMetresPerInch = 0.0254;
constexpr double kPciToKNm3 = 271.4471312;

/// Linear interpolation of v_top .. v_bottom over [x_top, x_bottom] at x; the top value over
/// no depth.
double across(double x, double x_top, double x_bottom, double v_top, double v_bottom) {
    // The exact zero test only guards the division. An x outside the span is not clamped but
    // extrapolated along the same line.
    const double span = x_bottom - x_top;
    if (span == 0.0) return v_top;
    return v_top + (x - x_top) * (v_bottom - v_top) / span;
}

bool is_us() {
    return Options.IUNITS == IUNITS_USCS;
}

/// The last p of user curve k; 0 for a curve without points.
double last_user_p(int32_t k) {
    // A count above the array limit is treated like an empty curve, so the index n below stays
    // within the table.
    const int32_t n = SoilProfile.Num_UserPY_Points(k);
    if (n < 1 || n > kMaxUserPYPoints) return 0.0;
    return SoilProfile.p_UserPY(k, n);
}

/// Residual strength of a hybrid liquefied sand layer at XT in the run's stress unit.
double residual_strength(int32_t L, double XT) {
    const auto& SP = SoilProfile;
    // Each layer owns two consecutive property entries: 2L - 1 at its top and 2L at its bottom, so
    // layer 3 uses 5 and 6.
    const int32_t t = 2 * L - 1, m = 2 * L;
    const double top = SP.XLayerTop(L), bottom = SP.XLayerBottom(L);
    const bool si = Options.IUNITS == IUNITS_SI;
    // One positive end is enough to use the entered strengths; a zero at the other end then tapers
    // the strength across the layer. The blow count is used only when neither is positive.
    if (SP.ResidualStrength(t) > 0.0 || SP.ResidualStrength(m) > 0.0)
        return across(XT, top, bottom, SP.ResidualStrength(t), SP.ResidualStrength(m));
    const double N = across(XT, top, bottom, SP.SPT_N(t), SP.SPT_N(m));
    // Holds the value the cubic below reaches at N = 16, about 742.5 psf, so the strength stays
    // constant above that count without a jump.
    if (N > 16.0) return si ? 35.55038871304321 : 5.15614817361111;
    // The straight line from zero meets the cubic at N = 5, where both give 87.93 psf.
    const double psf =
        N < 5.0 ? 87.928907 * N / 5.0 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    return si ? psf / 20.8854351212083 : psf / 144.0;
}

// One integration point in three depths: XT below the pile head for property lookups, XE from the
// equivalent top, and XG below the true ground surface. All three advance by the same distance
// through the layer; b and gamma are the pile width and average unit weight there.
struct PointInputs {
    int32_t L, i;
    double XT, XE, XG, b, gamma;
};

/// Ultimate resistance of layer L at one point of the integral. False when the integral stops
/// (the hybrid criterion after an error).
bool point_resistance(const PointInputs& q, double& P) {
    using namespace layer_code;
    const auto& SP = SoilProfile;
    const bool cyclic = Options.b_Loading_CYCLIC;
    const double XT = q.XT, XE = q.XE, XG = q.XG, b = q.b, gamma = q.gamma;
    P = 0.0;
    switch (SP.i_SoilTypeInLayer(q.L)) {
    case kSoftClay:
    case kSoftClayJ: {
        const double c = fn_c(XT);
        if (Run.i_Error_Code != 0)
            RuntimeFile.line(
                "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
        const double J = SP.i_SoilTypeInLayer(q.L) == kSoftClay ? 0.5 : fn_J_at_Depth_X(XT);
        P = Soft_Clay_Peak(c, b, gamma, J, XE, cyclic);
        break;
    }
    case kStiffClayFreeWater: {
        const double c = fn_c(XT);
        // The local strength serves as both the average and the point value here, whereas the
        // equivalent-depth search passes a separate average for the first argument.
        P = Stiff_Clay_Free_Water_Peak(c, c, b, gamma, XE, cyclic);
        break;
    }
    case kStiffClayNoFreeWater:
    case kStiffClayNoFreeWaterK:
        // The cyclic flag is fixed at false, so cyclic loading does not reduce this clay's
        // resistance in the integral.
        P = Soft_Clay_Peak(fn_c(XT), b, gamma, 0.5, XE, false);
        break;
    case kSand: {
        const SandWedge w(fn_Phi_at_Depth_X(XT));
        if (XT > Sections.rd_PileLength)
            RuntimeFile.line("Xpnt falls below the pile tip for point " +
                             Format_Integer_Minimal(q.i) + " at " + Format_Fixed_Trimmed(XT, 4) +
                             UnitLabels.UnitLabel_Deflection);
        double A = 0.0, B = 0.0;
        Compute_Sand_A_B(XE, b, cyclic, A, B);
        // The wedge term and A follow the equivalent depth, while the flow-around term follows the
        // true depth, so the layers above change only the shallow part.
        P = A * std::min(w.pst(XE, gamma, b), w.psd(XG, gamma, b));
        break;
    }
    case kAPISand: {
        const SandWedge w(fn_Phi_at_Depth_X(XT));
        // Static A falls with true depth until 3.0 - 0.8 * 2.625 = 0.9, so from 2.625 widths down
        // it equals the cyclic value.
        const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * XG / b);
        P = A * w.api_form(XE, XG, gamma, b);
        break;
    }
    case kCementedSilt: {
        const SandWedge w(fn_Phi_at_Depth_X(XT));
        (void)fn_c(XT); // looked up as the criterion does; the cohesion does not enter
        const auto& T = SandCoefficients;
        const double A = fn_Coefficient_at_Ratio(XE, b, cyclic ? T.A_Cyclic : T.A_Static, T.Ratio);
        P = A * w.api_form(XE, XG, gamma, b);
        break;
    }
    case kLiquefiedSand:
        P = Liquefied_Sand_Peak_kN(b, XG, gamma, q.L > 1) * (is_us() ? kKNPerMToLbPerIn : 1.0);
        break;
    case kHybridLiquefiedSand: {
        const double Sr = residual_strength(q.L, XT);
        (void)fn_E50_at_Depth_X(XT);
        // Returning false makes Compute_F1 leave the layer's integral at the zero it stored first.
        if (error_set()) return false;
        // The clay part in the run's units, without dividing by the residual strength.
        double pu_c = std::min(3.0 * Sr * b + gamma * XG * b + 0.5 * Sr * XG, 9.0 * Sr * b);
        // The liquefied sand peak comes back in kN/m in either unit system, so the clay part is
        // brought to kN/m before the two are compared; the smaller is then turned back to lb/in.
        if (is_us()) pu_c /= kKNPerMToLbPerIn;
        P = std::min(pu_c, Liquefied_Sand_Peak_kN(b, XG, gamma, q.L > 1));
        if (is_us()) P *= kKNPerMToLbPerIn;
        break;
    }
    case kUserCurves: {
        const int32_t t = 2 * q.L - 1, m = 2 * q.L;
        P = across(XT, SP.XUserPYCurve(t), SP.XUserPYCurve(m), last_user_p(t), last_user_p(m));
        break;
    }
    case kLoess: {
        double qc = fn_Layer_Value_at_Depth_X(q.L, Options.IUNITS, XT);
        // Reduces the tip resistance near the pile head: half at XT = 0, rising linearly to the
        // full value at two pile widths.
        if (XT < 2.0 * b) qc *= XT / (2.0 * b) + 0.5;
        // The floor of one cycle keeps the logarithm from going negative; one cycle gives a
        // divisor of exactly 1.
        const double N = std::max(std::fabs(Options.rd_Number_of_Cycles), 1.0);
        P = 0.409 * qc * b / (1.0 + 0.24 * std::log(N));
        break;
    }
    default: // rock, elastic subgrade, frozen soil
        break;
    }
    return true;
}

} // namespace

double Soft_Clay_Peak(double c, double b, double gamma, double J, double x, bool cyclic) {
    const double pu = std::min(3.0 * c * b + gamma * b * x + J * c * x, 9.0 * c * b);
    if (!cyclic) return pu;
    if (c == 0.0) return 0.0;
    // This is also the depth where the two expressions in pu meet: 3 c b + (gamma b + J c) x_r = 9
    // c b. The cyclic ramp therefore joins the constant deep value without a step.
    const double x_r = 6.0 * c * b / (gamma * b + J * c);
    return x_r > x ? kCyclicFactor * pu * x / x_r : kCyclicFactor * pu;
}

double Stiff_Clay_Free_Water_Peak(double ca, double c, double b, double gamma, double x,
                                  bool cyclic) {
    const double pu = std::min(2.0 * ca * b + gamma * b * x + 2.83 * ca * x, 11.0 * c * b);
    const double As = fn_As_Stiff_Clay(x / b);
    if (!cyclic) return pu * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    return pu * (0.936 * fn_Ac_Stiff_Clay(x / b) - 0.4182 * As);
}

// For 30 degrees, alpha is 15 and beta 60 degrees, Ka is 1/3, C2 is 3 - 1/3 = 2.667 and C3 is
// about 28.75. The C values serve api_form; pst and psd use the other members.
SandWedge::SandWedge(double phi_degrees) {
    const double phi = phi_degrees * kDegree;
    const double alpha = phi / 2.0, beta = 45.0 * kDegree + phi / 2.0;
    tan_phi = std::tan(phi);
    sin_beta = std::sin(beta);
    cos_alpha = std::cos(alpha);
    tan_alpha = std::tan(alpha);
    tan_beta = std::tan(beta);
    tan_beta_minus_phi = std::tan(beta - phi);
    const double ta = std::tan(45.0 * kDegree - phi / 2.0);
    Ka = ta * ta;
    const double t2 = tan_beta * tan_beta, t4 = t2 * t2;
    C1 = tan_beta *
         (t2 * tan_alpha + K0 * (tan_phi * sin_beta * (1.0 / cos_alpha + 1.0) - tan_alpha));
    C2 = t2 - Ka;
    C3 = t4 * (t2 + K0 * tan_phi) - Ka;
}

double SandWedge::pst(double x_out, double x, double gamma, double b, double Ka_used) const {
    return gamma * x_out *
           (K0 * x * tan_phi * sin_beta / (tan_beta_minus_phi * cos_alpha) +
            tan_beta / tan_beta_minus_phi * (b + x * tan_beta * tan_alpha) +
            K0 * x * tan_beta * (tan_phi * sin_beta - tan_alpha) - Ka_used * b);
}

// Ka equals 1 / tan^2(beta), so this is C3 b gamma x apart from rounding; at 30 degrees both
// factors are about 28.75.
double SandWedge::psd(double x, double gamma, double b) const {
    const double t4 = std::pow(tan_beta, 4.0);
    return b * gamma * x * (Ka * (t4 * t4 - 1.0) + K0 * tan_phi * t4);
}

double SandWedge::api_form(double x, double x_d, double gamma, double b) const {
    return std::min((C1 * x + C2 * b) * gamma * x, C3 * b * gamma * x_d);
}

double Liquefied_Sand_Peak_kN(double b, double xg, double gamma, bool below_first_layer) {
    const bool us = is_us();
    const double D = us ? b * kMetresPerInch : b;
    // Below 0.3 m the factor shrinks in proportion to the width, starting from the logarithmic
    // value at 0.3 m, 1.01286, so the branches meet and a small width cannot turn the result
    // negative.
    const double Pd = D >= 0.3 ? 3.81 * std::log(D) + 5.6 : D / 0.3 * 1.0128636155181834;
    double z = us ? xg * kMetresPerInch : xg;
    // gamma is in kN/m3 by this point, so a depth of 5 m at 8 kN/m3 counts as 4 m.
    if (below_first_layer) z *= (us ? gamma * kPciToKNm3 : gamma) / 10.0;
    return Pd * Liquefied_Sand_Relation(z).f; // at 150 mm, at most 15 kN/m
}

double fn_Layer_Value_at_Depth_X(int32_t i_Layer, int32_t /*unit_code*/, double x) {
    const auto& SP = SoilProfile;
    const int32_t t = 2 * i_Layer - 1, m = 2 * i_Layer;
    return across(x, SP.XSoilPoint(t), SP.XSoilPoint(m), SP.ConeTipQc(t), SP.ConeTipQc(m));
}

void Compute_F1(int32_t i_Layer) {
    const auto& SP = SoilProfile;
    const int32_t L = i_Layer;
    // Stored first so that each early return leaves zero, which the caller then adds to F0 of the
    // next layer. For layers below the first, XLayerTopEquiv must already be set.
    Layering.F1_Integral(L) = 0.0;
    const double top = SP.XLayerTop(L);
    // The last point lies exactly at the bottom or the pile tip, as the tip node does.
    const double end = std::min(SP.XLayerBottom(L), Sections.rd_PileLength);
    const double h = (end - top) / kIntervals;
    if (SP.rd_Ground_Depth < 0.0 && h < 0.0)
        RuntimeFile.line("An error has occurred in the computation of F1 DeltaX in the layering "
                         "computations");
    // A layer of no length above the tip (or one wholly below it) adds no resistance.
    if (!(h > 0.0)) return;

    const double top_equiv = L == 1 ? 0.0 : SP.XLayerTopEquiv(L);
    const double top_true = top - SP.rd_Ground_Depth;
    double P[kIntervals + 1] = {};
    for (int32_t i = 0; i <= kIntervals; ++i) {
        // The last point uses the exact length, since 100 * h may round to slightly more or less
        // than it.
        const double d = i == kIntervals ? end - top : i * h;
        PointInputs q{L,   i,  i == kIntervals ? end : top + i * h, top_equiv + d, top_true + d,
                      0.0, 0.0};
        // The ends, the layer's top and its bottom or the tip, take the pile as the nodes do:
        // on the bottom of a section as written, the upper section.
        const double along = q.XT < 0.0 ? 0.0 : q.XT;
        // Must precede the read of Nodes.rd_Pile_Width, which this call refreshes for the given
        // depth. Points above the pile head take the properties at the head.
        Get_Pile_Properties_At_Depth(i == 0 || i == kIntervals ? Onto_Section_Bottom(along)
                                                               : along);
        q.b = Nodes.rd_Pile_Width;
        q.gamma = fn_Avg_Gamma_to_Depth_X(q.XT);
        if (!point_resistance(q, P[i])) return;
    }
    double odd = 0.0, even = 0.0;
    for (int32_t i = 1; i < kIntervals; i += 2) odd += P[i];
    for (int32_t i = 2; i < kIntervals; i += 2) even += P[i];
    // Composite Simpson weights 1, 4, 2, ..., 4, 1. For a constant P the 50 odd and 49 even points
    // give 2 + 200 + 98 = 300, so the result is 100 h P, the layer length times P.
    Layering.F1_Integral(L) = h / 3.0 * (P[0] + P[kIntervals] + 4.0 * odd + 2.0 * even);
}

} // namespace tarvo

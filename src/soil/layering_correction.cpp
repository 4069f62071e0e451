// The layering correction: for every layer below the first, the equivalent top depth below the
// ground surface at which the integral of the layer's own ultimate resistance from the ground
// surface down equals F0, the sum of the resistance integrals of the layers above it; and its
// report section. With the option off every layer keeps its true depth (F1 of layer 1 is still
// computed, so that its lookup errors end such a run as well).
//
// Reads the soil profile and property table, the options, the pile length and the pile width at
// a depth; writes SoilProfile.XLayerTopEquiv, Layering.F0_Integral and F1_Integral, the report
// section and runtime lines; the lookups and the searches may set the error code.
#include "soil/layering_correction.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/layer_integral.h"
#include "soil/py_pass.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

using namespace layer_code;

// Per layer, during one correction: the layer reached the type comparison with the type of
// the layer above, and the layer is the first rock layer or below it.
Array1<bool, kMaxLayers> b_SameTypeAsAbove;
Array1<bool, kMaxLayers> b_RockOrBelowRock;

constexpr long kMaxSearchSteps = 1000000;

bool is_rock_for_correction(int32_t code) {
    return code == kWeakRock || code == kVuggyLimestone || code == kPiedmont ||
           code == kMassiveRock || code == kFrozenSoil;
}

double true_top(int32_t L) {
    return SoilProfile.XLayerTop(L) - SoilProfile.rd_Ground_Depth;
}

/// The soil and pile inputs of a search, taken once at the layer's true top. The pile is looked
/// up there as the nodes are: a top on the bottom of a section as written takes the upper
/// section, whatever the rounding of the running sum of the section lengths. The top, a
/// vertical depth, is looked up as a depth along the pile, unconverted.
struct SearchInputs {
    double c, gamma, b;
};

SearchInputs search_inputs(int32_t L) {
    const auto& SP = SoilProfile;
    SearchInputs in{};
    in.c = SP.CohesionOrQu(2 * L - 1);
    in.gamma = fn_Avg_Gamma_to_Depth_X(SP.XLayerTop(L));
    Get_Pile_Properties_At_Depth(Onto_Section_Bottom(SP.XLayerTop(L)));
    in.b = Nodes.rd_Pile_Width;
    return in;
}

/// The search for layer L on the resistance p(x, S, first_step) at trial depth x below the
/// ground surface, S being the running sum before the step. The true depth stays when F0 is
/// zero or not finite, when the unit system has no step, when a resistance is not finite, or
/// when 10^6 steps do not reach F0.
template <typename Resistance> void search_equivalent_depth(int32_t L, Resistance p) {
    const double F0 = Layering.F0_Integral(L);
    if (std::fabs(F0) <= 1e-14 || !std::isfinite(F0)) return;
    double dx = 0.0;
    if (Options.IUNITS == IUNITS_USCS)
        dx = 0.39370078740157477; // one centimetre
    else if (Options.IUNITS == IUNITS_SI)
        dx = 0.01;
    else
        return;
    double x = 0.0, S = -F0;
    double p_prev = p(0.0, S, true);
    if (!std::isfinite(p_prev)) return;
    for (long k = 1; k <= kMaxSearchSteps; ++k) {
        const double x_k = x + dx;
        const double p_k = p(x_k, S, k == 1);
        if (!std::isfinite(p_k)) return;
        const double S_k = S + (p_prev + p_k) * dx / 2.0;
        if (S_k >= 0.0) {
            // A negative F0 that no resistance moves leaves nothing to interpolate.
            if (S_k != S) SoilProfile.XLayerTopEquiv(L) = x - dx * S / (S_k - S);
            return;
        }
        x = x_k;
        S = S_k;
        p_prev = p_k;
    }
}

/// The driver's own search of the clay families.
void find_equivalent_depth_clay(int32_t L) {
    const auto& SP = SoilProfile;
    SoilProfile.XLayerTopEquiv(L) = true_top(L);
    if (std::fabs(Layering.F0_Integral(L)) <= 1e-14) return;
    const SearchInputs in = search_inputs(L);
    const bool cyclic = Options.b_Loading_CYCLIC;
    const int32_t code = SP.i_SoilTypeInLayer(L);
    if (code == kSoftClay || code == kSoftClayJ) {
        double J = code == kSoftClay ? PYState.J_SoftClay : fn_J_at_Depth_X(SP.XLayerTop(L));
        if (J <= 0.0) J = 0.5;
        search_equivalent_depth(L, [&](double x, double, bool) {
            return Soft_Clay_Peak(in.c, in.b, in.gamma, J, x, cyclic);
        });
    } else if (code == kStiffClayFreeWater) {
        const double ca = fn_Avg_Cu_to_Depth_X(SP.XLayerTop(L));
        search_equivalent_depth(L, [&](double x, double, bool) {
            return Stiff_Clay_Free_Water_Peak(ca, in.c, in.b, in.gamma, x, cyclic);
        });
    } else {
        search_equivalent_depth(L, [&](double x, double, bool) {
            return Soft_Clay_Peak(in.c, in.b, in.gamma, 0.5, x, false);
        });
    }
}

enum class SandFamily { Sand, APISand, CementedSilt };

/// The friction-angle error of a sand-family search.
void report_friction_angle_error(SandFamily family, int32_t L) {
    struct Message {
        const char* header;
        const char* criteria;
        const char* tag;
        int32_t code;
    };
    static constexpr Message kMessages[] = {
        {"**** Input Data Error No. 8 ****", "for Reese sand criteria.", "INP00008", 108},
        {"**** Input Data Error No. 1 ****", "for API Sand criteria.", "INP00001", 101},
        {"**** Input Data Error No. 10 ****", "for a silt.", "INP00010", 110},
    };
    const Message& m = kMessages[static_cast<int>(family)];
    std::vector<std::string> block = {
        m.header,
        "",
        std::string("Problem:  A negative or zero value was input for the friction angle ") +
            m.criteria,
        "          Layer = " + Format_Integer(L, 10),
        "",
        "Solution:  Please revise and correct the input data. "};
    if (family == SandFamily::CementedSilt)
        block.emplace_back(
            "Both cohesion and friction angle must be non-zero for the cemented silt soil.");
    Write_Message_Both(block);
    Set_Error_Code(m.tag, m.code);
}

void find_equivalent_depth_sand_family(int32_t L, SandFamily family) {
    const auto& SP = SoilProfile;
    SoilProfile.XLayerTopEquiv(L) = true_top(L);
    double phi = SP.FrictionAngle(2 * L - 1);
    if (phi < 1e-10) phi = SP.FrictionAngle(2 * L);
    if (phi < 1e-10) {
        report_friction_angle_error(family, L);
        return;
    }
    const double F0 = Layering.F0_Integral(L);
    if (std::fabs(F0) <= 1e-14) return;
    const SearchInputs in = search_inputs(L);
    const SandWedge w(phi);
    const bool cyclic = Options.b_Loading_CYCLIC;
    const double xt = true_top(L);
    const auto& T = SandCoefficients;
    search_equivalent_depth(L, [&](double x, double S, bool first_step) {
        if (x == 0.0) return 0.0;
        // The deep term is taken at no less than a growing fraction of the true top depth.
        const double x_d =
            first_step ? x : std::max(x, std::max(0.0, (1.0 - std::fabs(S / F0)) * xt));
        switch (family) {
        case SandFamily::Sand: {
            double A = 0.0, B = 0.0;
            Compute_Sand_A_B(x, in.b, cyclic, A, B);
            return A * std::min(w.pst(x, in.gamma, in.b), w.psd(x_d, in.gamma, in.b));
        }
        case SandFamily::APISand: {
            const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * x / in.b);
            return A * w.api_form(x, x_d, in.gamma, in.b);
        }
        case SandFamily::CementedSilt:
        default: {
            const double A =
                fn_Coefficient_at_Ratio(x, in.b, cyclic ? T.A_Cyclic : T.A_Static, T.Ratio);
            return A * w.api_form(x, x_d, in.gamma, in.b);
        }
        }
    });
}

// ---- Report ----

void write_report(int32_t n) {
    const auto& SP = SoilProfile;
    const bool us = Options.IUNITS == IUNITS_USCS;
    Write_Report_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Lines(
        ReportFile,
        {"         Top of    Equivalent                                                ",
         "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
         "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
         " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
         us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
            : "         meters      meters       Above    Rock Layer      kN          kN    ",
         "-----  ----------  ----------  ----------  ----------  ----------  ----------"});
    const double scale = us ? 1.0 / 12.0 : 1.0;
    for (int32_t i = 1; i <= n; ++i) {
        int32_t width = 3;
        Write_Integer_Field(i, width);
        Write_Blanks(4);
        Write_Real_Field(SP.XLayerTop(i) * scale, 10);
        Write_Blanks(2);
        Write_Real_Field(SP.XLayerTopEquiv(i) * scale, 10);
        Write_Blanks(2);
        ReportFile.write(i == 1 ? "    N.A.  "
                                : (b_SameTypeAsAbove(i) ? "    Yes   " : "    No    "));
        Write_Blanks(2);
        if (b_RockOrBelowRock(i)) {
            ReportFile.write("    Yes   ");
            Write_Blanks(2);
            ReportFile.write("    N.A.    ");
            Write_Blanks(2);
            ReportFile.write("    N.A.    ");
        } else {
            ReportFile.write("    No      ");
            Write_Real_Field(Layering.F0_Integral(i), 10);
            Write_Blanks(2);
            if (i == n)
                ReportFile.write("    N.A.  ");
            else
                Write_Real_Field(Layering.F1_Integral(i), 10);
        }
        End_Report_Line();
    }
    Write_Lines(ReportFile,
                {"",
                 "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
                 "       for Layer n. Layering correction equivalent depths are computed only ",
                 "       for soil types with both shallow-depth and deep-depth expressions for ",
                 "       peak lateral load transfer. These soil types are soft and stiff clays, ",
                 "       non-liquefied sands, and cemented c-phi soil. ", "", ""});
}

/// F1 of layer L and F0 of the layer below it, unless L is the last layer.
void integrate_down(int32_t L, int32_t n) {
    if (L == n) return;
    Compute_F1(L);
    Layering.F0_Integral(L + 1) = Layering.F0_Integral(L) + Layering.F1_Integral(L);
}

} // namespace

void Find_Equivalent_Depth_Sand(int32_t i_Layer) {
    find_equivalent_depth_sand_family(i_Layer, SandFamily::Sand);
}
void Find_Equivalent_Depth_API_Sand(int32_t i_Layer) {
    find_equivalent_depth_sand_family(i_Layer, SandFamily::APISand);
}
void Find_Equivalent_Depth_Cemented_Silt(int32_t i_Layer) {
    find_equivalent_depth_sand_family(i_Layer, SandFamily::CementedSilt);
}

void Compute_Layering_Corrections() {
    auto& SP = SoilProfile;
    Write_Lines(RuntimeFile, {"Starting computations of layering depth corrections", ""});
    const int32_t n = Layer_Count();
    if (n == 1) {
        SP.XLayerTopEquiv(1) = 0.0;
        return;
    }
    for (int32_t layer = 2; layer <= n; ++layer) SP.XLayerTopEquiv(layer) = true_top(layer);
    if (n < 2) return;

    Layering.reset();
    reset_in_place(b_SameTypeAsAbove);
    reset_in_place(b_RockOrBelowRock);
    for (int32_t L = 1; L <= n; ++L)
        if (is_rock_for_correction(SP.i_SoilTypeInLayer(L))) {
            for (int32_t below = L; below <= n; ++below) b_RockOrBelowRock(below) = true;
            break;
        }

    Layering.F0_Integral(1) = 0.0;
    Compute_F1(1);
    Layering.F0_Integral(2) = Layering.F1_Integral(1);

    for (int32_t L = 2; L <= n; ++L) {
        if (!Options.b_UseLayeringCorrection) return;
        if (b_RockOrBelowRock(L) || SP.XLayerTop(L) >= Sections.rd_PileLength) continue;
        const int32_t code = SP.i_SoilTypeInLayer(L);
        if (code == SP.i_SoilTypeInLayer(L - 1)) {
            b_SameTypeAsAbove(L) = true;
            if (!Options.b_UseinSoilsofSameType) {
                // The layer continues the one above.
                SP.XLayerTopEquiv(L) =
                    SP.XLayerTopEquiv(L - 1) + (SP.XLayerBottom(L - 1) - SP.XLayerTop(L - 1));
                integrate_down(L, n);
                continue;
            }
        }
        switch (code) {
        case kSoftClay:
        case kSoftClayJ:
        case kStiffClayFreeWater:
        case kStiffClayNoFreeWater:
        case kStiffClayNoFreeWaterK:
            find_equivalent_depth_clay(L);
            break;
        case kSand:
            Find_Equivalent_Depth_Sand(L);
            break;
        case kAPISand:
            Find_Equivalent_Depth_API_Sand(L);
            break;
        case kCementedSilt:
            Find_Equivalent_Depth_Cemented_Silt(L);
            break;
        default: // no shallow and deep expressions: the true depth stays
            break;
        }
        integrate_down(L, n);
    }
    if (Options.b_UseLayeringCorrection) write_report(n);
}

} // namespace tarvo

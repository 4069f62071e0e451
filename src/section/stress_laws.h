// Slice strains of a trial strain state and the stress-strain laws of every component of a
// section (compression positive): concrete, cover and confined concrete, concrete inside a
// core, reinforcing bars, strands and prestressing bars, steel core, H-section and casing.
// The laws also set the section-state flags (cracked, steel stress above its limit, yielded).
//
// The per-slice formulas are inline here so that the force evaluation can run them in one
// pass with identical arithmetic.
#pragma once

#include <algorithm>
#include <cmath>

namespace tarvo {

/// `SliceStrain`(i) = Curvature * (NA_Depth - `SliceCentreDepth`(i)) for every slice; the
/// trial state is kept for the extreme-fibre tests of the concrete laws.
void Compute_Slice_Strains(double Curvature, double NA_Depth);

void Compute_Concrete_Stress();          // by `i_ConcreteLaw`, into `ConcreteStress`
void Compute_Cover_Concrete_Stress();    // unconfined law 2, into `CoverConcreteStress`
void Compute_Confined_Concrete_Stress(); // confined core, into `ConfinedConcreteStress`
void Compute_Inner_Concrete_Stress();    // by `i_InnerConcreteLaw`, into `InnerConcreteStress`
void Compute_Bar_Stress();               // by `i_BarLaw`, into `BarStress`
void Compute_Confined_Bar_Stress();      // bars of a confined section, with strain hardening
void Compute_Core_Steel_Stress();        // core slices, into `CoreSteelStress`
void Compute_HPile_Stress();             // H-pile slices, into `CoreSteelStress`
void Compute_Casing_Stress();            // every slice, into `CasingStress`

/// Strain of the extreme tension fibre of the trial state (`rd_Depth` below the compression
/// edge), plus `prestrain`; stored in `MC_TensStrain` of the point in hand when `store`.
double Extreme_Fibre_Strain(double prestrain, bool store);

namespace law {

/// Tension branch of the concrete laws (strain <= 0): the compression parabola mirrored until
/// it passes the rupture stress `ft`; from then on (or at once under all-tension) 0.
inline double Concrete_Tension(double eps, double fc, double eps0, double ft, bool all_tension,
                               bool& cracked) {
    if (cracked) return 0.0;
    const double x = std::fabs(eps) / eps0;
    const double s = -fc * (2.0 * x - x * x);
    if (ft > s || all_tension) {
        cracked = true;
        return 0.0;
    }
    return s;
}

/// Concrete law 2: parabola to f'c at eps0, straight line down to 0.85 f'c at 0.0038, then a
/// small positive stress. For positive strains and eps0 > 0, eps / eps0 <= 1 exactly when
/// eps <= eps0, so the branch is taken on the strains; at eps0 the parabola and the line both
/// give f'c, and the parabola taken there keeps eps0 = 0.0038 from dividing by zero.
inline double Concrete_Law_2(double eps, double fc, double eps0, double ft, bool all_tension,
                             bool& cracked) {
    if (eps <= 0.0) return Concrete_Tension(eps, fc, eps0, ft, all_tension, cracked);
    if (eps <= 0.0038) {
        if (eps <= eps0) {
            const double x = eps / eps0;
            return fc * (2.0 * x - x * x);
        }
        return fc - (eps - eps0) / (0.0038 - eps0) * 0.15 * fc;
    }
    return 0.001;
}

/// Elastic, perfectly plastic steel; `clipped` is set when the stress is capped at +-fy.
inline double Elastic_Plastic(double eps, double E, double fy, bool& clipped) {
    double s = E * eps;
    if (s > fy) {
        s = fy;
        clipped = true;
    } else if (s < -fy) {
        s = -fy;
        clipped = true;
    }
    return s;
}

/// Reinforcing bars (law 2): elastic, perfectly plastic; `over_limit` when the elastic stress
/// passes the stress limit.
inline double Rebar(double eps, double Es, double fy, double limit, bool& over_limit,
                    bool& clipped) {
    if (std::fabs(Es * eps) > limit) over_limit = true;
    return Elastic_Plastic(eps, Es, fy, clipped);
}

/// Constants of the strand grades (laws 4 to 6) in ksi.
struct StrandGrade {
    double fpu, eps_lim, a, b;
};

/// Strand stress (ksi) at the total strain e: elastic, then the grade's power curve.
inline double Strand(double e, const StrandGrade& g) {
    if (e > -g.eps_lim && e <= g.eps_lim) return 28500.0 * e;
    if (e > g.eps_lim) return std::min(g.fpu, g.fpu - g.a / (e - g.b));
    return std::max(-g.fpu, -(g.fpu - g.a / (std::fabs(e) - g.b)));
}

/// Plain prestressing bars (laws 7 to 9): elastic, perfectly plastic with E = 29000 ksi.
inline double Plain_Bar(double e, double fy) {
    if (e > -fy / 29000.0 && e <= fy / 29000.0) return 29000.0 * e;
    return e > 0.0 ? fy : -fy;
}

} // namespace law

} // namespace tarvo

// Slice strains and the stress laws of every component. Reads the slice centres and ranges,
// the material constants and the trial state of SectionWork; writes `SliceStrain`, the
// component stress arrays, the extreme-fibre strain of the point in hand (`MC_TensStrain`) and
// the flags `b_ConcreteCracked`, `b_SteelStressLimit` and `b_SteelYielded`.
#include "section/stress_laws.h"

#include "common/section_work.h"
#include "section/outline_geometry.h"
#include "section/section_driver.h"

namespace tarvo {

namespace {

constexpr double kKpaPerKsi = 6894.757291;

// A slice range of the core or H-pile kept within the slice tables.
void Clamp_Range(int32_t& top, int32_t& bottom) {
    top = std::max(top, 1);
    bottom = std::min(bottom, Slice_Count());
}

// Concrete law 2 over all slices into `stress`, after the extreme-fibre test.
void Concrete_Law_2_Pass(SliceArray& stress, double prestrain) {
    auto& w = SectionWork;
    bool cracked = Extreme_Fibre_Strain(prestrain, true) < w.rd_eps_cr;
    const double fc = w.rd_fc, eps0 = w.rd_eps0, ft = w.rd_ft;
    const bool all_tension = w.b_AllTension;
    for (int32_t i = 1; i <= Slice_Count(); ++i)
        stress(i) = law::Concrete_Law_2(w.SliceStrain(i), fc, eps0, ft, all_tension, cracked);
    w.b_ConcreteCracked = cracked;
}

// Steel laws over slices first..last; a capped stress marks the steel yielded.
void Steel_Pass(SliceArray& stress, int32_t first, int32_t last, double E, double fy) {
    auto& w = SectionWork;
    bool clipped = false;
    for (int32_t i = first; i <= last; ++i)
        stress(i) = law::Elastic_Plastic(w.SliceStrain(i), E, fy, clipped);
    if (clipped) w.b_SteelYielded = true;
}

// Reinforcing bars (law 2) over all slices: the limit flag on the elastic stress, the yield
// flag on a capped stress when the section has bars.
void Rebar_Law_2_Pass() {
    auto& w = SectionWork;
    bool over_limit = false, clipped = false;
    for (int32_t i = 1; i <= Slice_Count(); ++i)
        w.BarStress(i) = law::Rebar(w.SliceStrain(i), w.rd_Es, w.rd_fy, w.rd_SteelStressLimit,
                                    over_limit, clipped);
    if (over_limit) w.b_SteelStressLimit = true;
    if (clipped && w.NumBars > 0) w.b_SteelYielded = true;
}

} // namespace

double Extreme_Fibre_Strain(double prestrain, bool store) {
    auto& w = SectionWork;
    const double et = (w.rd_Trial_NA_Depth - w.rd_Depth) * w.rd_Trial_Curvature + prestrain;
    const int32_t k = w.i_CurvePoint, r = w.i_Thrust;
    if (store && k >= 1 && k <= kMaxMPhiPoints && r >= 1 && r <= kMaxThrusts)
        w.MC_TensStrain(k, r) = et;
    return et;
}

void Compute_Slice_Strains(double Curvature, double NA_Depth) {
    auto& w = SectionWork;
    w.rd_Trial_Curvature = Curvature;
    w.rd_Trial_NA_Depth = NA_Depth;
    for (int32_t i = 1; i <= Slice_Count(); ++i)
        w.SliceStrain(i) = Curvature * (NA_Depth - w.SliceCentreDepth(i));
}

void Compute_Concrete_Stress() {
    auto& w = SectionWork;
    if (w.i_ConcreteLaw == 1) {
        for (int32_t i = 1; i <= Slice_Count(); ++i) w.ConcreteStress(i) = 0.0;
    } else if (w.i_ConcreteLaw == 2) {
        Concrete_Law_2_Pass(w.ConcreteStress, w.rd_ConcretePrestrain);
    }
}

void Compute_Cover_Concrete_Stress() {
    Concrete_Law_2_Pass(SectionWork.CoverConcreteStress, SectionWork.rd_ConcretePrestrain);
}

void Compute_Confined_Concrete_Stress() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    bool cracked = Extreme_Fibre_Strain(0.0, true) < w.rd_eps_cr;
    for (int32_t i = 1; i <= n; ++i) {
        const double eps = w.SliceStrain(i);
        if (eps <= 0.0)
            w.ConfinedConcreteStress(i) =
                law::Concrete_Tension(eps, w.rd_fc, w.rd_eps0, w.rd_ft, w.b_AllTension, cracked);
    }
    w.b_ConcreteCracked = cracked;
    const double fcc = w.rd_fcc, r = w.rd_r, eps_cc = w.rd_eps_cc, eps_cu = w.rd_eps_cu;
    for (int32_t i = 1; i <= n; ++i) {
        const double eps = w.SliceStrain(i);
        if (eps > 0.0 && eps <= eps_cu) {
            const double x = eps / eps_cc;
            w.ConfinedConcreteStress(i) = fcc * r * x / (r - 1.0 + std::pow(x, r));
        } else if (eps > eps_cu) {
            w.ConfinedConcreteStress(i) = 0.001;
        }
    }
}

void Compute_Inner_Concrete_Stress() {
    auto& w = SectionWork;
    if (w.i_InnerConcreteLaw != 2) return;
    if (Extreme_Fibre_Strain(w.rd_ConcretePrestrain, false) < w.rd_eps_cr)
        w.b_ConcreteCracked = true;
    bool cracked = w.b_ConcreteCracked;
    const double fc = w.rd_fc, eps0 = w.rd_eps0;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double eps = w.SliceStrain(i);
        double s = 0.001;
        if (eps <= 0.0) {
            s = law::Concrete_Tension(eps, fc, eps0, w.rd_ft, false, cracked);
        } else if (eps <= 0.0038) {
            // The parabola over the whole range: no descending line inside a core.
            const double x = eps / eps0;
            s = fc * (2.0 * x - x * x);
        }
        w.InnerConcreteStress(i) = s;
    }
    w.b_ConcreteCracked = cracked;
}

void Compute_Bar_Stress() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    w.BarStress.fill(0.0);
    const int32_t code = w.i_BarLaw;
    if (code == 2) {
        Rebar_Law_2_Pass();
        return;
    }
    if (code < 4 || code > 9) return;
    // Strands and prestressing bars: stresses in ksi at the total strain.
    static constexpr law::StrandGrade kGrades[3] = {{250.0, 0.0076, 0.04, 0.0064},
                                                    {270.0, 0.0086, 0.04, 0.007},
                                                    {300.0, 0.0088846, 0.0835, 0.0071}};
    static constexpr double kBarFy[3] = {145.0, 160.0, 150.0};
    const bool si = !fn_Section_US_Run();
    const double pre = w.rd_StrandPrestrain;
    for (int32_t i = 1; i <= n; ++i) {
        const double e = w.SliceStrain(i) + pre;
        const double s =
            code <= 6 ? law::Strand(e, kGrades[code - 4]) : law::Plain_Bar(e, kBarFy[code - 7]);
        w.BarStress(i) = si ? s * kKpaPerKsi : s;
    }
}

void Compute_Confined_Bar_Stress() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    w.BarStress.fill(0.0);
    if (!w.b_StrainHardeningOn) {
        Rebar_Law_2_Pass();
        return;
    }
    const double fy = w.rd_fy, Es = w.rd_Es, eps_y = fy / Es;
    const double sh = w.rd_eps_sh, su = w.rd_eps_su, ratio = w.rd_fsu_ratio;
    const double r = su - sh;
    const double k = 30.0 * r + 1.0;
    bool last_yielded = false;
    for (int32_t i = 1; i <= n; ++i) {
        const double eps = w.SliceStrain(i);
        const double a = std::fabs(eps);
        const double sign = eps < 0.0 ? -1.0 : 1.0;
        double s = 0.0;
        if (a <= eps_y) {
            s = Es * eps;
        } else if (a <= sh) {
            s = sign * fy;
        } else if (a <= su) {
            const double d = a - sh;
            const double m = (ratio * k * k - 60.0 * r - 1.0) / (15.0 * r * r);
            s = sign * fy * ((m * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - m) / (2.0 * k * k));
        } else {
            s = sign * ratio * fy;
        }
        w.BarStress(i) = s;
        if (std::fabs(s) > w.rd_SteelStressLimit) w.b_SteelStressLimit = true;
        last_yielded = a > eps_y;
    }
    w.b_SteelYielded = last_yielded;
}

void Compute_Core_Steel_Stress() {
    auto& w = SectionWork;
    if (w.rd_CoreWall <= 0.0) return; // a void or a wall of no thickness carries no steel
    int32_t top = w.Core_TopSlice, bottom = w.Core_BottomSlice;
    Clamp_Range(top, bottom);
    Steel_Pass(w.CoreSteelStress, top, bottom, w.rd_Core_E, w.rd_Core_fy);
}

void Compute_HPile_Stress() {
    auto& w = SectionWork;
    int32_t top = w.HP_TopSlice, bottom = w.HP_BottomSlice;
    Clamp_Range(top, bottom);
    Steel_Pass(w.CoreSteelStress, top, bottom, w.rd_Core_E, w.rd_Core_fy);
}

void Compute_Casing_Stress() {
    auto& w = SectionWork;
    Steel_Pass(w.CasingStress, 1, Slice_Count(), w.rd_Casing_E, w.rd_Casing_fy);
}

} // namespace tarvo

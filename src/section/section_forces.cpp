// Section forces and moments. Reads the slice areas, centres and ranges, the component data
// and the curvature of the point in hand; runs the stress laws; writes the component forces,
// `rd_AxialForce`, the slice forces of bars, casing and core or H-pile steel, and the
// component moments. A core or void without a steel wall carries no force or moment.
#include "section/section_forces.h"

#include <algorithm>

#include "common/section_work.h"
#include "section/outline_geometry.h"
#include "section/section_kind.h"
#include "section/stress_laws.h"

namespace tarvo {

namespace {

// Sum of stress x area over slices first..last, in slice order.
double Force_Of(const SliceArray& stress, const SliceArray& area, int32_t first, int32_t last) {
    double f = 0.0;
    for (int32_t k = first; k <= last; ++k) f += stress(k) * area(k);
    return f;
}

// Slice forces stress x area over slices first..last and their sum.
double Slice_Forces(SliceArray& force, const SliceArray& stress, const SliceArray& area,
                    int32_t first, int32_t last) {
    double f = 0.0;
    for (int32_t k = first; k <= last; ++k) {
        force(k) = stress(k) * area(k);
        f += force(k);
    }
    return f;
}

double Lever_Arm(int32_t k) {
    const auto& w = SectionWork;
    return w.rd_Depth / 2.0 - w.SliceCentreDepth(k);
}

// The moment sums skip terms that are exactly zero (cracked or empty slices): a sum that
// starts at +0 is never -0, so adding a zero term would leave it as it is.
double Moment_Of_Stress(const SliceArray& stress, const SliceArray& area) {
    double m = 0.0;
    for (int32_t k = 1; k <= Slice_Count(); ++k) {
        const double term = stress(k) * area(k) * Lever_Arm(k);
        if (term != 0.0) m += term;
    }
    return m;
}

double Moment_Of_Forces(const SliceArray& force, int32_t first, int32_t last) {
    double m = 0.0;
    for (int32_t k = std::max(first, 1); k <= std::min(last, Slice_Count()); ++k) {
        const double term = force(k) * Lever_Arm(k);
        if (term != 0.0) m += term;
    }
    return m;
}

// Concrete of law 2 and reinforcing bars of law 2 (kinds 1, 3, 10 and 11) at N neutral-axis
// depths in one pass over the slices, as N evaluations in the order of `c`: for each depth the
// slice strains, both laws, the bar slice forces and both force sums, with the per-slice
// arithmetic, the order of every sum and the flags of the separate laws and force routines,
// so that every value comes out identical. The slice arrays and the flags are left as the last
// depth leaves them; the steel flags, which the laws only ever set, hold what any depth set;
// `cracked_any` what any depth cracked. A term that is exactly zero leaves a sum as it is (a
// sum that starts at +0 is never -0), so the cracked and bar-free slices skip it.
template <int N>
void Concrete_And_Rebar_Pass(double phi, const double (&c)[N], double (&force)[N],
                             bool& cracked_any) {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    bool cracked[N];
    for (int j = 0; j < N; ++j) {
        w.rd_Trial_Curvature = phi;
        w.rd_Trial_NA_Depth = c[j];
        cracked[j] = Extreme_Fibre_Strain(w.rd_ConcretePrestrain, true) < w.rd_eps_cr;
    }
    const double fc = w.rd_fc, eps0 = w.rd_eps0, ft = w.rd_ft;
    const bool all_tension = w.b_AllTension;
    const double Es = w.rd_Es, fy = w.rd_fy, limit = w.rd_SteelStressLimit;
    const double* depth = w.SliceCentreDepth.begin();
    const double* concrete_area = w.ConcreteSliceArea.begin();
    const double* bar_area = w.RebarSliceArea.begin();
    double* strain = w.SliceStrain.begin();
    double* concrete_stress = w.ConcreteStress.begin();
    double* bar_stress = w.BarStress.begin();
    double* bar_force = w.RebarSliceForce.begin();
    bool over_limit = false, clipped = false;
    double concrete[N], bars[N];
    for (int j = 0; j < N; ++j) concrete[j] = bars[j] = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        for (int j = 0; j < N; ++j) {
            const double eps = phi * (c[j] - depth[i]);
            const double sc = law::Concrete_Law_2(eps, fc, eps0, ft, all_tension, cracked[j]);
            const double tc = sc * concrete_area[i];
            if (tc != 0.0) concrete[j] += tc;
            if (j == N - 1) {
                const double sb = law::Rebar(eps, Es, fy, limit, over_limit, clipped);
                const double tb = sb * bar_area[i];
                if (tb != 0.0) bars[j] += tb;
                strain[i] = eps;
                concrete_stress[i] = sc;
                bar_stress[i] = sb;
                bar_force[i] = tb;
            } else if (bar_area[i] != 0.0) {
                bool unused = false;
                const double tb = law::Elastic_Plastic(eps, Es, fy, unused) * bar_area[i];
                if (tb != 0.0) bars[j] += tb;
            }
        }
    }
    // The earlier depths' steel flags: the strains fall monotonically from slice 1 to slice n,
    // so the end slices hold the largest stresses of either sign.
    for (int j = 0; j < N - 1; ++j) {
        (void)law::Rebar(phi * (c[j] - depth[0]), Es, fy, limit, over_limit, clipped);
        (void)law::Rebar(phi * (c[j] - depth[n - 1]), Es, fy, limit, over_limit, clipped);
    }
    for (int32_t i = n; i < kMaxSlices; ++i) bar_stress[i] = 0.0;
    cracked_any = false;
    for (int j = 0; j < N; ++j) {
        cracked_any = cracked_any || cracked[j];
        force[j] = concrete[j] + bars[j];
    }
    w.b_ConcreteCracked = cracked[N - 1];
    if (over_limit) w.b_SteelStressLimit = true;
    if (clipped && w.NumBars > 0) w.b_SteelYielded = true;
    w.rd_ConcreteForce = concrete[N - 1];
    w.rd_RebarForce = bars[N - 1];
    w.rd_AxialForce = force[N - 1];
}

// What an evaluation by the pass above leaves beyond what the next evaluation overwrites: the
// steel flags it sets, and whether it cracked the concrete. Only the tension slices can crack,
// each tested in slice order as the law does until the first crack; the steel flags come from
// the end slices, which hold the extreme strains.
bool Concrete_And_Rebar_Flags(double phi, double c) {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    w.rd_Trial_Curvature = phi;
    w.rd_Trial_NA_Depth = c;
    bool cracked = Extreme_Fibre_Strain(w.rd_ConcretePrestrain, true) < w.rd_eps_cr;
    const double* depth = w.SliceCentreDepth.begin();
    for (int32_t i = 0; i < n && !cracked; ++i) {
        const double eps = phi * (c - depth[i]);
        if (eps <= 0.0)
            (void)law::Concrete_Tension(eps, w.rd_fc, w.rd_eps0, w.rd_ft, w.b_AllTension, cracked);
    }
    bool over_limit = false, clipped = false;
    for (int32_t i : {0, n - 1})
        (void)law::Rebar(phi * (c - depth[i]), w.rd_Es, w.rd_fy, w.rd_SteelStressLimit, over_limit,
                         clipped);
    w.b_ConcreteCracked = cracked;
    if (over_limit) w.b_SteelStressLimit = true;
    if (clipped && w.NumBars > 0) w.b_SteelYielded = true;
    return cracked;
}

bool Fused_Concrete_And_Rebar(int32_t kind) {
    const auto& w = SectionWork;
    return (kind == 1 || kind == 3 || kind == 10 || kind == 11) && w.i_ConcreteLaw == 2 &&
           w.i_BarLaw == 2;
}

double Curvature_In_Hand() {
    const auto& w = SectionWork;
    return w.MC_Curvature(w.i_CurvePoint, w.i_Thrust);
}

bool Core_Has_Steel() {
    const auto& w = SectionWork;
    return w.rd_InnerDiameter > 0.0 && w.rd_CoreWall > 0.0;
}

} // namespace

void Compute_Concrete_Force() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    if (Kind_Is(12) || Kind_Is(13)) {
        const double confined = Force_Of(w.ConfinedConcreteStress, w.ConfinedSliceArea, 1, n);
        const double cover = Force_Of(w.CoverConcreteStress, w.CoverSliceArea, 1, n);
        w.rd_ConcreteForce = confined + cover;
        return;
    }
    w.rd_ConcreteForce = Force_Of(w.ConcreteStress, w.ConcreteSliceArea, 1, n);
}

void Compute_Rebar_Force() {
    auto& w = SectionWork;
    w.rd_RebarForce =
        Slice_Forces(w.RebarSliceForce, w.BarStress, w.RebarSliceArea, 1, Slice_Count());
}

void Compute_Casing_Force() {
    auto& w = SectionWork;
    if (w.rd_CasingThickness <= 0.0) {
        w.rd_CasingForce = 0.0;
        w.CasingSliceForce.fill(0.0);
        return;
    }
    w.rd_CasingForce =
        Slice_Forces(w.CasingSliceForce, w.CasingStress, w.CasingSliceArea, 1, Slice_Count());
}

void Compute_Core_Force() {
    auto& w = SectionWork;
    if (!Core_Has_Steel()) {
        // Its stresses were never computed for this section: nothing of them is read.
        w.rd_CoreForce = 0.0;
        w.SteelSliceForce.fill(0.0);
        return;
    }
    const int32_t first = std::max(w.Core_TopSlice, 1);
    const int32_t last = std::min(w.Core_BottomSlice, Slice_Count());
    w.rd_CoreForce =
        Slice_Forces(w.SteelSliceForce, w.CoreSteelStress, w.CoreSliceArea, first, last);
}

void Compute_Concrete_Force_Inside_Core() {
    auto& w = SectionWork;
    if (w.i_InnerConcreteLaw == 1 || !w.b_CoreFilled) {
        w.rd_InnerConcreteForce = 0.0;
        return;
    }
    w.rd_InnerConcreteForce =
        Force_Of(w.InnerConcreteStress, w.InnerConcreteSliceArea, 1, Slice_Count());
}

void Compute_HPile_Force() {
    auto& w = SectionWork;
    const int32_t first = std::max(w.HP_TopSlice, 1);
    const int32_t last = std::min(w.HP_BottomSlice, Slice_Count());
    w.rd_HPileForce =
        Slice_Forces(w.SteelSliceForce, w.CoreSteelStress, w.HPSliceArea, first, last);
}

namespace {

void Concrete_Step() {
    Compute_Concrete_Stress();
    Compute_Concrete_Force();
}
void Bar_Step() {
    Compute_Bar_Stress();
    Compute_Rebar_Force();
}
void Casing_Step() {
    Compute_Casing_Stress();
    Compute_Casing_Force();
}
void Core_Step() {
    Compute_Core_Steel_Stress();
    Compute_Core_Force();
}
void Inner_Concrete_Step() {
    Compute_Inner_Concrete_Stress();
    Compute_Concrete_Force_Inside_Core();
}
void HPile_Step() {
    Compute_HPile_Stress();
    Compute_HPile_Force();
}

} // namespace

void Compute_Axial_Thrust_Force(double NA_Depth) {
    auto& w = SectionWork;
    const double phi = Curvature_In_Hand();
    const int32_t kind = Kind_Number();
    if (Fused_Concrete_And_Rebar(kind)) {
        const double c[1] = {NA_Depth};
        double force[1];
        bool cracked_any = false;
        Concrete_And_Rebar_Pass<1>(phi, c, force, cracked_any);
        return;
    }
    Compute_Slice_Strains(phi, NA_Depth);
    // Each component's law then its force; the laws read only the strains (the core fill's
    // concrete also the cracked flag of the outer concrete before it), so the totals and flags
    // are those of the laws run first and the forces after.
    switch (kind) {
    case 1:
    case 3:
    case 10:
    case 11:
        Concrete_Step();
        Bar_Step();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce;
        break;
    case 2:
        Concrete_Step();
        Bar_Step();
        Core_Step();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce + w.rd_CoreForce;
        break;
    case 5:
        Concrete_Step();
        Bar_Step();
        Core_Step();
        Inner_Concrete_Step();
        w.rd_AxialForce =
            w.rd_ConcreteForce + w.rd_RebarForce + w.rd_CoreForce + w.rd_InnerConcreteForce;
        break;
    case 6:
        Concrete_Step();
        Casing_Step();
        Bar_Step();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_CasingForce + w.rd_RebarForce;
        break;
    case 7:
        Concrete_Step();
        Casing_Step();
        Bar_Step();
        Core_Step();
        Inner_Concrete_Step();
        w.rd_AxialForce = w.rd_CasingForce + w.rd_CoreForce + w.rd_InnerConcreteForce +
                          w.rd_ConcreteForce + w.rd_RebarForce;
        break;
    case 9:
        Casing_Step();
        w.rd_AxialForce = w.rd_CasingForce;
        break;
    case 12:
    case 13:
        Compute_Confined_Concrete_Stress();
        Compute_Cover_Concrete_Stress();
        Compute_Confined_Bar_Stress();
        Compute_Concrete_Force();
        Compute_Rebar_Force();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce;
        break;
    case 14:
    case 15:
        Concrete_Step();
        Casing_Step();
        Bar_Step();
        HPile_Step();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_CasingForce + w.rd_RebarForce + w.rd_HPileForce;
        break;
    case 16:
    case 17:
        HPile_Step();
        w.rd_AxialForce = w.rd_HPileForce;
        break;
    default:
        break; // kinds 4 and 8 are never assigned: only the strains are set
    }
}

void Compute_Axial_Thrust_Forces(const double (&NA_Depth)[3], double (&Force)[3],
                                 bool& b_Cracked_Any) {
    auto& w = SectionWork;
    if (Fused_Concrete_And_Rebar(Kind_Number())) {
        Concrete_And_Rebar_Pass<3>(Curvature_In_Hand(), NA_Depth, Force, b_Cracked_Any);
        return;
    }
    b_Cracked_Any = false;
    for (int j = 0; j < 3; ++j) {
        Compute_Axial_Thrust_Force(NA_Depth[j]);
        Force[j] = w.rd_AxialForce;
        b_Cracked_Any = b_Cracked_Any || w.b_ConcreteCracked;
    }
}

void Compute_Axial_Thrust_Flags(double NA_Depth) {
    if (Fused_Concrete_And_Rebar(Kind_Number())) {
        Concrete_And_Rebar_Flags(Curvature_In_Hand(), NA_Depth);
        return;
    }
    Compute_Axial_Thrust_Force(NA_Depth);
}

void Compute_Concrete_Moment() {
    auto& w = SectionWork;
    w.rd_ConcreteMoment = Moment_Of_Stress(w.ConcreteStress, w.ConcreteSliceArea);
}

void Compute_Concrete_Moment_2() {
    auto& w = SectionWork;
    const double confined = Moment_Of_Stress(w.ConfinedConcreteStress, w.ConfinedSliceArea);
    const double cover = Moment_Of_Stress(w.CoverConcreteStress, w.CoverSliceArea);
    w.rd_ConcreteMoment = confined + cover;
}

void Compute_Concrete_Core_Moment() {
    auto& w = SectionWork;
    w.rd_InnerConcreteMoment = Moment_Of_Stress(w.InnerConcreteStress, w.InnerConcreteSliceArea);
}

void Compute_Rebar_Moment() {
    auto& w = SectionWork;
    w.rd_RebarMoment = Moment_Of_Forces(w.RebarSliceForce, 1, Slice_Count());
}

void Compute_Core_Moment() {
    auto& w = SectionWork;
    w.rd_CoreMoment = Core_Has_Steel()
                          ? Moment_Of_Forces(w.SteelSliceForce, w.Core_TopSlice, w.Core_BottomSlice)
                          : 0.0;
}

void Compute_Casing_Moment() {
    auto& w = SectionWork;
    w.rd_CasingMoment = Moment_Of_Forces(w.CasingSliceForce, 1, Slice_Count());
}

void Compute_Steel_Pipe_Moment() {
    Compute_Casing_Moment();
}

void Compute_HPile_Moment() {
    auto& w = SectionWork;
    w.rd_HPileMoment = Moment_Of_Forces(w.SteelSliceForce, w.HP_TopSlice, w.HP_BottomSlice);
}

} // namespace tarvo

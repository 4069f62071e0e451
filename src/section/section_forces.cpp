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

double Moment_Of_Stress(const SliceArray& stress, const SliceArray& area) {
    double m = 0.0;
    for (int32_t k = 1; k <= Slice_Count(); ++k) m += stress(k) * area(k) * Lever_Arm(k);
    return m;
}

double Moment_Of_Forces(const SliceArray& force, int32_t first, int32_t last) {
    double m = 0.0;
    for (int32_t k = std::max(first, 1); k <= std::min(last, Slice_Count()); ++k)
        m += force(k) * Lever_Arm(k);
    return m;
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

void Compute_Axial_Thrust_Force(double NA_Depth) {
    auto& w = SectionWork;
    Compute_Slice_Strains(w.MC_Curvature(w.i_CurvePoint, w.i_Thrust), NA_Depth);
    switch (Kind_Number()) {
    case 1:
    case 3:
    case 10:
        Compute_Concrete_Stress();
        Compute_Bar_Stress();
        Compute_Concrete_Force();
        Compute_Rebar_Force();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce;
        break;
    case 11:
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Bar_Stress();
        Compute_Rebar_Force();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce;
        break;
    case 2:
        Compute_Concrete_Stress();
        Compute_Bar_Stress();
        Compute_Core_Steel_Stress();
        Compute_Concrete_Force();
        Compute_Rebar_Force();
        Compute_Core_Force();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_RebarForce + w.rd_CoreForce;
        break;
    case 5:
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Bar_Stress();
        Compute_Rebar_Force();
        Compute_Core_Steel_Stress();
        Compute_Core_Force();
        Compute_Inner_Concrete_Stress();
        Compute_Concrete_Force_Inside_Core();
        w.rd_AxialForce =
            w.rd_ConcreteForce + w.rd_RebarForce + w.rd_CoreForce + w.rd_InnerConcreteForce;
        break;
    case 6:
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Casing_Stress();
        Compute_Casing_Force();
        Compute_Bar_Stress();
        Compute_Rebar_Force();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_CasingForce + w.rd_RebarForce;
        break;
    case 7:
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Casing_Stress();
        Compute_Casing_Force();
        Compute_Bar_Stress();
        Compute_Rebar_Force();
        Compute_Core_Steel_Stress();
        Compute_Core_Force();
        Compute_Inner_Concrete_Stress();
        Compute_Concrete_Force_Inside_Core();
        w.rd_AxialForce = w.rd_CasingForce + w.rd_CoreForce + w.rd_InnerConcreteForce +
                          w.rd_ConcreteForce + w.rd_RebarForce;
        break;
    case 9:
        Compute_Casing_Stress();
        Compute_Casing_Force();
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
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Casing_Stress();
        Compute_Casing_Force();
        Compute_Bar_Stress();
        Compute_Rebar_Force();
        Compute_HPile_Stress();
        Compute_HPile_Force();
        w.rd_AxialForce = w.rd_ConcreteForce + w.rd_CasingForce + w.rd_RebarForce + w.rd_HPileForce;
        break;
    case 16:
    case 17:
        Compute_HPile_Stress();
        Compute_HPile_Force();
        w.rd_AxialForce = w.rd_HPileForce;
        break;
    default:
        break; // kinds 4 and 8 are never assigned: only the strains are set
    }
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

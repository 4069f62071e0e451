// Slice areas of every component kind and the slice centres. Reads the slice frame (`SliceY`,
// `rd_SliceThickness`, `rd_Depth`, `rd_Width`, `rd_Ymin`, `rd_Ymax`, `rd_LoadingAngle`), the
// turned point lists and the component data of SectionWork; writes the slice-area arrays, their
// slice ranges and totals, `Segment_Work` and `SliceCentreDepth`. The concrete is built by
// subtraction, so a kind's components run after its concrete step, in the kind's order.
#include "section/slices.h"

#include <algorithm>
#include <cmath>

#include "common/section_work.h"
#include "output/number_fields.h"
#include "output/text_file.h"
#include "section/outline_geometry.h"
#include "section/section_kind.h"

namespace tarvo {

namespace {

double circle_area(double d) {
    return SectionWork.PI * d * d / 4.0;
}

// Cumulative areas of slices 1..n turned into the area of each slice.
void Difference(SliceArray& a, int32_t n) {
    for (int32_t i = n; i >= 2; --i) a(i) -= a(i - 1);
}

struct SliceRange {
    int32_t top = 0;
    int32_t bottom = 0;
};

// A circle of diameter d whose top lies at the ordinate top, spread in Segment_Work over the
// slices from the ordinate Yt down to Yt - depth (for a bar, those of its nominal diameter). A
// part of the circle beyond that range counts in the first or the last slice of the range, so
// the parts add up to `whole` exactly.
SliceRange Distribute_Circle_Over(double d, double top, double Yt, double depth, double whole) {
    auto& w = SectionWork;
    auto& sw = w.Segment_Work;
    sw.fill(0.0);
    const SliceRange r{fn_FindSliceY(Yt), fn_FindSliceY(Yt - depth)};
    if (r.top == r.bottom) {
        sw(r.top) = whole;
        return r;
    }
    for (int32_t k = r.top; k <= r.bottom - 1; ++k)
        sw(k) = fn_Circular_Segment_Area(d, top - w.SliceY(k + 1));
    sw(r.bottom) = whole;
    for (int32_t k = r.bottom; k >= r.top + 1; --k) sw(k) -= sw(k - 1);
    return r;
}

// A circle of diameter d whose top lies at the ordinate Yt, over the slices of its own extent.
SliceRange Distribute_Circle(double d, double Yt, double whole) {
    return Distribute_Circle_Over(d, Yt, Yt, d, whole);
}

// The slices that a distributed circle touches, in ascending order.
void For_Slices_Of(const SliceRange& r, auto&& f) {
    for (int32_t k = std::min(r.top, r.bottom); k <= std::max(r.top, r.bottom); ++k) f(k);
}

void Subtract_From_Concrete(const SliceArray& a) {
    auto& w = SectionWork;
    for (int32_t k = 1; k <= Slice_Count(); ++k) w.ConcreteSliceArea(k) -= a(k);
}

// Concrete of the turned outline polygon, slice by slice; a square at angle 0 is cut evenly.
void Compute_Polygon_Slice_Areas() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    if ((Kind_Is(1) || Kind_Is(2)) && w.rd_LoadingAngle == 0.0) {
        for (int32_t i = 1; i <= n; ++i)
            w.ConcreteSliceArea(i) = w.rd_Depth * w.rd_Width / w.rd_Num_Slices;
        return;
    }
    const double h = w.rd_SliceThickness;
    for (int32_t i = 1; i <= n; ++i) {
        const double upper = w.rd_Ymax - (i - 1) * h;
        const double lower = w.rd_Ymax - i * h;
        w.ConcreteSliceArea(i) =
            fn_Area_Between_Levels(w.Section_Outline_Copy, w.Num_OutlinePoints, lower, upper);
    }
}

// Confined rectangle: the gross slice, its part inside the confined band (cover inset on
// every side) and the cover.
void Compute_Confined_Rectangle_Slice_Areas() {
    auto& w = SectionWork;
    const double c = w.rd_Cover;
    const double B = w.rd_Width;
    const double core_top = w.rd_Ymax - c;
    const double core_bottom = w.rd_Ymin + c;
    const double core_width = B - 2.0 * c;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double yt = w.SliceY(i), yb = w.SliceY(i + 1);
        const double gross = B * (yt - yb);
        double confined = 0.0;
        if (yt <= core_top && yb >= core_bottom)
            confined = (yt - yb) * core_width;
        else if (yt > core_top && yb < core_top)
            confined = (core_top - yb) * core_width;
        else if (yt <= core_top && yt > core_bottom && yb < core_bottom)
            confined = (yt - core_bottom) * core_width;
        w.ConfinedSliceArea(i) = confined;
        w.CoverSliceArea(i) = gross - confined;
        w.ConcreteSliceArea(i) = gross;
    }
}

// Confined circle: the whole circle and the confined core circle (diameter D - 2c). The
// slice that holds the bottom of the core keeps the core's cumulative area of the slice above,
// so its core part counts as cover.
void Compute_Confined_Circle_Slice_Areas() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    const double D = w.rd_Depth;
    const double c = w.rd_Cover;
    const double h = w.rd_SliceThickness;
    const double core_top = D / 2.0 - c;
    const double core_bottom = -(D / 2.0 - c);
    for (int32_t i = 1; i <= n; ++i) {
        w.ConcreteSliceArea(i) = fn_Circular_Segment_Area(D, i * h);
        const double yb = w.SliceY(i + 1);
        if (yb > core_top)
            w.ConfinedSliceArea(i) = 0.0;
        else if (yb >= core_bottom)
            w.ConfinedSliceArea(i) = fn_Circular_Segment_Area(D - 2.0 * c, i * h - c);
        else
            w.ConfinedSliceArea(i) = i > 1 ? w.ConfinedSliceArea(i - 1) : 0.0;
    }
    Difference(w.ConcreteSliceArea, n);
    Difference(w.ConfinedSliceArea, n);
    for (int32_t i = 1; i <= n; ++i) {
        w.CoverSliceArea(i) = w.ConcreteSliceArea(i) - w.ConfinedSliceArea(i);
        w.ConcreteSliceArea(i) = w.ConfinedSliceArea(i);
    }
}

void Compute_Area_Totals() {
    auto& w = SectionWork;
    w.rd_ConcreteAreaTotal = 0.0;
    w.rd_RebarAreaTotal = 0.0;
    for (int32_t k = 1; k <= Slice_Count(); ++k) {
        w.rd_ConcreteAreaTotal += w.ConcreteSliceArea(k);
        w.rd_RebarAreaTotal += w.RebarSliceArea(k);
    }
}

} // namespace

void Compute_Concrete_Slice_Areas() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    for (int32_t i = 1; i <= n; ++i)
        w.ConcreteSliceArea(i) = fn_Circular_Segment_Area(w.rd_Depth, i * w.rd_SliceThickness);
    Difference(w.ConcreteSliceArea, n);
}

void Compute_Rebar_Slice_Areas() {
    auto& w = SectionWork;
    w.RebarSliceArea.fill(0.0);
    int32_t bars = w.NumBars;
    if (bars > kMaxSectionBars) {
        ReportFile.line("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                        Format_Integer_Minimal(bars) + " (more than " +
                        Format_Integer_Minimal(kMaxSectionBars) + " bars)");
        bars = kMaxSectionBars; // the tables hold no more
    }
    // Each bar is a circle of its own area centred on the bar, over the slices that its nominal
    // diameter spans. Centred, so that bars placed symmetrically about mid-depth carry no moment
    // under a uniform strain, whatever the nominal diameter beside the area.
    for (int32_t j = 1; j <= bars; ++j) {
        const double y = w.Turned_Bars.Y(j);
        const double nominal = w.Bar_Diameter(j);
        const double area = w.Bar_Area(j);
        const double d = std::sqrt(4.0 * area / w.PI);
        const SliceRange r =
            Distribute_Circle_Over(d, y + d / 2.0, y + nominal / 2.0, nominal, area);
        For_Slices_Of(r, [&](int32_t k) { w.RebarSliceArea(k) += w.Segment_Work(k); });
    }
    Subtract_From_Concrete(w.RebarSliceArea);
}

void Compute_Casing_Slice_Areas() {
    auto& w = SectionWork;
    const int32_t n = Slice_Count();
    const double D = w.rd_Depth;
    const double t = w.rd_CasingThickness;
    for (int32_t k = 1; k <= n - 1; ++k)
        w.CasingSliceArea(k) = fn_Circular_Segment_Area(D, D / 2.0 - w.SliceY(k + 1));
    w.CasingSliceArea(n) = circle_area(D);
    Difference(w.CasingSliceArea, n);
    if (t <= 0.0) {
        w.CasingSliceArea.fill(0.0);
        return;
    }
    const double inner = D - 2.0 * t;
    const SliceRange r = Distribute_Circle(inner, D / 2.0 - t, circle_area(inner));
    For_Slices_Of(r, [&](int32_t k) { w.CasingSliceArea(k) -= w.Segment_Work(k); });
    if (w.i_ShellKind != 1) Subtract_From_Concrete(w.CasingSliceArea);
}

void Compute_Core_Slice_Areas(int32_t i_Core) {
    auto& w = SectionWork;
    const double Do = w.rd_InnerDiameter;
    const double yc = w.Turned_Inner_Outline.Y(std::clamp(i_Core, 1, kMaxPointRows));
    const double t = w.rd_CoreWall;
    w.CoreSliceArea.fill(0.0);
    w.InnerConcreteSliceArea.fill(0.0);

    const SliceRange outer = Distribute_Circle(Do, yc + Do / 2.0, circle_area(Do));
    For_Slices_Of(outer, [&](int32_t k) { w.CoreSliceArea(k) = w.Segment_Work(k); });
    w.Core_TopSlice = outer.top;
    w.Core_BottomSlice = outer.bottom;
    Subtract_From_Concrete(w.CoreSliceArea);

    if (t > 0.0 || w.b_CoreFilled) {
        const double di = Do - 2.0 * t;
        const SliceRange inner = Distribute_Circle(di, yc + Do / 2.0 - t, circle_area(di));
        For_Slices_Of(inner, [&](int32_t k) { w.CoreSliceArea(k) -= w.Segment_Work(k); });
        if (w.i_InnerConcreteLaw != 1)
            for (int32_t k = 1; k <= Slice_Count(); ++k)
                w.InnerConcreteSliceArea(k) = w.Segment_Work(k);
    }
    if (!w.b_CoreFilled) w.InnerConcreteSliceArea.fill(0.0);
}

void Compute_HP_Slice_Areas() {
    auto& w = SectionWork;
    w.HPSliceArea.fill(0.0);
    double ymin = 0.0, ymax = 0.0;
    Find_Min_Max_Y(w.Turned_HOutline, w.Num_HOutlinePoints, ymin, ymax);
    w.HP_TopSlice = fn_FindSliceY(ymax);
    w.HP_BottomSlice = fn_FindSliceY(ymin);
    for (int32_t i = w.HP_TopSlice; i <= w.HP_BottomSlice; ++i)
        w.HPSliceArea(i) = fn_Area_Between_Levels(w.Turned_HOutline, w.Num_HOutlinePoints,
                                                  w.SliceY(i + 1), w.SliceY(i));
    Subtract_From_Concrete(w.HPSliceArea);
}

void Compute_Slice_Areas() {
    auto& w = SectionWork;
    if (Kind_Is(1) || Kind_Is(2) || Kind_Is(10) || Kind_Is(11)) {
        Compute_Polygon_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        if (Kind_Is(2)) Compute_Core_Slice_Areas(1);
        if (Kind_Is(11))
            for (int32_t i = 1; i <= std::min(w.i_InnerRegion, kMaxPointRows); ++i)
                Compute_Core_Slice_Areas(i);
    } else if (Kind_Is(3) || Kind_Is(5)) {
        Compute_Concrete_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        if (Kind_Is(5)) Compute_Core_Slice_Areas(1);
    } else if (Kind_Is(6) || Kind_Is(7) || Kind_Is(14) || Kind_Is(15)) {
        Compute_Concrete_Slice_Areas();
        Compute_Casing_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        if (Kind_Is(7)) Compute_Core_Slice_Areas(1);
        if (Kind_Is(14) || Kind_Is(15)) Compute_HP_Slice_Areas();
    } else if (Kind_Is(12) || Kind_Is(13)) {
        if (Kind_Is(12))
            Compute_Confined_Rectangle_Slice_Areas();
        else
            Compute_Confined_Circle_Slice_Areas();
        Compute_Rebar_Slice_Areas();
    } else if (Kind_Is(9)) {
        Compute_Casing_Slice_Areas();
        return;
    } else if (Kind_Is(16) || Kind_Is(17)) {
        Compute_HP_Slice_Areas();
        return;
    } else {
        return; // kinds 4 and 8 are never assigned
    }
    Compute_Area_Totals();
}

void Compute_Slice_Positions() {
    auto& w = SectionWork;
    const double D = w.rd_Depth;
    w.SliceCentreDepth(1) = D / (2.0 * w.rd_Num_Slices);
    for (int32_t i = 2; i <= Slice_Count(); ++i)
        w.SliceCentreDepth(i) = w.SliceCentreDepth(i - 1) + D / w.rd_Num_Slices;
}

} // namespace tarvo

// Station set-up (`Initialize_EI_Vars`) and the concrete constants of the stress laws. Reads
// the section work data (kind, dimensions, outlines, bars, cover, materials, units); writes
// `rd_Depth`, `rd_Width`, `rd_LoadingAngle`, `Rotation_Matrix`, the built and turned outlines,
// `Turned_Bars`, `rd_Ymin`, `rd_Ymax`, `rd_SliceThickness`, `SliceY`, the slice areas and
// centres (through the slice routines), the concrete constants and the prestrain state
// (computed from the slices for sections with strands, none otherwise).
#include "section/station_setup.h"

#include <cmath>

#include "common/pile_sections.h"
#include "common/section_work.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "section/material_checks.h"
#include "section/outline_geometry.h"
#include "section/prestress_losses.h"
#include "section/section_driver.h"
#include "section/section_kind.h"
#include "section/slices.h"

namespace tarvo {

namespace {

constexpr double kKpaPerKsi = 6894.757291;

void Set_Point(PointList& p, int32_t i, double x, double y) {
    p.X(i) = x;
    p.Y(i) = y;
}

// A rectangle W x D about the origin, counter-clockwise from the lower left corner.
void Build_Rectangle(PointList& p, double W, double D) {
    Set_Point(p, 1, -W / 2.0, -D / 2.0);
    Set_Point(p, 2, W / 2.0, -D / 2.0);
    Set_Point(p, 3, W / 2.0, D / 2.0);
    Set_Point(p, 4, -W / 2.0, D / 2.0);
}

// The 12 corners of an H shape of depth d and flange width b, bent about its strong axis
// (flanges top and bottom) or its weak axis (flanges left and right).
void Build_H_Outline(double d, double b, bool strong) {
    auto& w = SectionWork;
    auto& p = w.HSection_Outline;
    const double tf = w.rd_FlangeThick, tw = w.rd_WebThick;
    if (strong) {
        const double c[12][2] = {
            {-b / 2, -d / 2},      {b / 2, -d / 2},       {b / 2, tf - d / 2},
            {tw / 2, tf - d / 2},  {tw / 2, d / 2 - tf},  {b / 2, d / 2 - tf},
            {b / 2, d / 2},        {-b / 2, d / 2},       {-b / 2, d / 2 - tf},
            {-tw / 2, d / 2 - tf}, {-tw / 2, tf - d / 2}, {-b / 2, tf - d / 2}};
        for (int32_t i = 1; i <= 12; ++i) Set_Point(p, i, c[i - 1][0], c[i - 1][1]);
    } else {
        const double c[12][2] = {{-d / 2, -b / 2},      {tf - d / 2, -b / 2}, {tf - d / 2, -tw / 2},
                                 {d / 2 - tf, -tw / 2}, {d / 2 - tf, -b / 2}, {d / 2, -b / 2},
                                 {d / 2, b / 2},        {d / 2 - tf, b / 2},  {d / 2 - tf, tw / 2},
                                 {tf - d / 2, tw / 2},  {tf - d / 2, b / 2},  {-d / 2, b / 2}};
        for (int32_t i = 1; i <= 12; ++i) Set_Point(p, i, c[i - 1][0], c[i - 1][1]);
    }
    w.Num_HOutlinePoints = 12;
    Rotate_Points(w.HSection_Outline, w.Turned_HOutline, 12);
}

void Turn_Bars() {
    auto& w = SectionWork;
    Rotate_Points(w.Bar_X, w.Bar_Y, w.Turned_Bars, w.NumBars);
}

// The turned outer rectangle of a square or rectangular pile, and its extent.
void Turn_Rectangle() {
    auto& w = SectionWork;
    Build_Rectangle(w.Section_Outline, w.rd_Width, w.rd_Depth);
    w.Num_OutlinePoints = 4;
    Rotate_Points(w.Section_Outline, w.Section_Outline_Copy, 4);
    Find_Min_Max_Y(w.Section_Outline_Copy, 4, w.rd_Ymin, w.rd_Ymax);
}

void Turn_Polygon() {
    auto& w = SectionWork;
    Rotate_Points(w.Section_Outline, w.Section_Outline_Copy, w.Num_OutlinePoints);
    Find_Min_Max_Y(w.Section_Outline_Copy, w.Num_OutlinePoints, w.rd_Ymin, w.rd_Ymax);
}

} // namespace

void Initialize_EI_Vars(double Angle, int32_t ConcreteLaw) {
    auto& w = SectionWork;
    const double D = w.rd_SecDepth;
    const double W = w.rd_SecWidth;
    w.rd_Depth = D;
    w.rd_Width = (Kind_Is(1) || Kind_Is(2) || Kind_Is(12)) ? W : D;
    w.rd_LoadingAngle = Angle * 180.0 / w.PI;

    auto& R = w.Rotation_Matrix;
    R(1, 1) = std::cos(Angle);
    R(1, 2) = -std::sin(Angle);
    R(2, 1) = std::sin(Angle);
    R(2, 2) = std::cos(Angle);

    // Outlines turned, depth in the loading direction, top of slice 1 and extent of the
    // slices. Round sections ignore the angle for their slices but turn their bars.
    double top = D / 2.0;
    double extent = D;
    if (Kind_Is(1) || Kind_Is(2) || Kind_Is(12)) {
        Turn_Rectangle();
        if (Kind_Is(2)) {
            // The core centre of the hollow square, turned like the core centres of kinds 5
            // and 7.
            Rotate_Points(w.HSection_Outline, w.Turned_HOutline, 1);
            Rotate_Points(w.Inner_Outline, w.Turned_Inner_Outline, 1);
        }
        if (Kind_Is(12)) {
            const double c = w.rd_Cover;
            Build_Rectangle(w.HSection_Outline, w.rd_Width - 2.0 * c, w.rd_Depth - 2.0 * c);
            w.Num_HOutlinePoints = 4;
            Rotate_Points(w.HSection_Outline, w.Turned_HOutline, 4);
        }
        Turn_Bars();
        w.rd_Depth = w.rd_Ymax - w.rd_Ymin;
        top = w.rd_Ymax;
        extent = std::fabs(w.rd_Depth);
    } else if (Kind_Is(10) || Kind_Is(11)) {
        Turn_Polygon();
        Turn_Bars();
        if (Kind_Is(11)) Rotate_Points(w.Inner_Outline, w.Turned_Inner_Outline, w.i_InnerRegion);
        w.rd_Depth = w.rd_Ymax - w.rd_Ymin;
        top = w.rd_Ymax;
        extent = std::fabs(w.rd_Depth);
    } else if (Kind_Is(3) || Kind_Is(13) || Kind_Is(6)) {
        Turn_Bars();
    } else if (Kind_Is(5) || Kind_Is(7)) {
        Turn_Bars();
        Rotate_Points(w.Inner_Outline, w.Turned_Inner_Outline, 1);
    } else if (Kind_Is(14) || Kind_Is(15)) {
        Build_H_Outline(w.rd_CoreDepth, w.rd_CoreFlangeWidth, Kind_Is(14));
        Turn_Bars();
    } else if (Kind_Is(16) || Kind_Is(17)) {
        Build_H_Outline(D, W, Kind_Is(16));
        Find_Min_Max_Y(w.Turned_HOutline, 12, w.rd_Ymin, w.rd_Ymax);
        w.rd_Depth = w.rd_Ymax - w.rd_Ymin;
        if (Kind_Is(17)) {
            top = W / 2.0;
            extent = W;
        }
    }
    // Kind 9 (steel pipe) builds nothing: its slices are those of the circle.

    w.rd_SliceThickness = extent / w.rd_Num_Slices;
    for (int32_t k = 1; k <= Slice_Count() + 1; ++k)
        w.SliceY(k) = top - (k - 1) * w.rd_SliceThickness;

    Compute_Slice_Areas();
    Compute_Slice_Positions();
    Compute_Concrete_Constants(ConcreteLaw);
    if (error_set()) return;

    if (w.i_BarLaw >= 4) {
        Calc_Bending_Strains_Due_To_Prestressing();
    } else {
        w.rd_ConcretePrestrain = 0.0;
        w.rd_StrandPrestrain = 0.0;
        w.rd_StrandSteelArea = 0.0;
    }
}

void Compute_Concrete_Constants(int32_t ConcreteLaw) {
    auto& w = SectionWork;
    if (ConcreteLaw == 2 && !fn_Concrete_Strength_Usable(w.rd_fc)) return;
    const bool si = !fn_Section_US_Run();
    if (si) {
        w.rd_fc /= kKpaPerKsi;
        w.rd_fy /= kKpaPerKsi;
        w.rd_Es /= kKpaPerKsi;
    }
    if (ConcreteLaw == 1) {
        w.rd_Ec = 0.0;
    } else if (ConcreteLaw == 2) {
        const double root = std::sqrt(1000.0 * w.rd_fc);
        w.rd_Ec = 57.0 * root;
        w.rd_ft = (w.i_BarLaw == 2 ? -0.0075 : -0.004) * root;
        w.rd_eps0 = 1.7 * w.rd_fc / w.rd_Ec;
        w.rd_SteelStressLimit = 0.6 * w.rd_fy;
        w.rd_eps_cr = -w.rd_eps0 * (1.0 - std::sqrt(1.0 + w.rd_ft / w.rd_fc));
    }
    if (si) {
        w.rd_Ec *= kKpaPerKsi;
        w.rd_fc *= kKpaPerKsi;
        w.rd_fy *= kKpaPerKsi;
        w.rd_Es *= kKpaPerKsi;
        // Law 1 sets no rupture stress or stress limit, so there is nothing to convert back.
        if (ConcreteLaw == 2) {
            w.rd_ft *= kKpaPerKsi;
            w.rd_SteelStressLimit *= kKpaPerKsi;
        }
    }
}

} // namespace tarvo

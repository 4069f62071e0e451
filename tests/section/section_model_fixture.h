// Fixture of the cross-section model tests: fresh areas with the driver's fixed settings, a
// US customary run by default, and builders of small sections (round shaft with bars on a
// circle, steel pipe, H pile) placed straight into the work area.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/constants.h"
#include "common/options.h"
#include "common/section_work.h"
#include "common/units.h"
#include "section/outline_geometry.h"
#include "section/station_setup.h"
#include "section_fixture.h"

namespace tarvo::test {

inline constexpr double kPi = std::numbers::pi;

class SectionModel : public SectionFiles {
  protected:
    void SetUp() override {
        SectionFiles::SetUp();
        auto& w = SectionWork;
        w.Num_Slices = 100;
        w.rd_Num_Slices = 100.0;
        w.Max_CurvePoints = 150;
        w.PI = 3.141592653589793;
        Options.IUNITS = IUNITS_USCS;
        Sections.Num_Sections = 1;
        Sections.i_CurrentSection = 1;
    }

    static SectionWorkArea& W() { return SectionWork; }

    static void set_kind(int32_t n) { SectionWork.i_SectionKind = Constants.KindCode(n); }

    /// Sum of slices 1..100 of a slice array.
    static double sum(const SliceArray& a) {
        double s = 0.0;
        for (int32_t k = 1; k <= 100; ++k) s += a(k);
        return s;
    }

    /// A slice frame of 100 equal slices from `top` down to `top - extent`.
    static void frame(double top, double extent) {
        auto& w = SectionWork;
        w.rd_SliceThickness = extent / 100.0;
        for (int32_t k = 1; k <= 101; ++k) w.SliceY(k) = top - (k - 1) * w.rd_SliceThickness;
    }

    /// `n` bars of area `area` and diameter `diameter` on a circle of radius R, the first on
    /// the positive x axis, counter-clockwise.
    static void bars_on_circle(int32_t n, double R, double area, double diameter) {
        auto& w = SectionWork;
        w.NumBars = n;
        for (int32_t i = 1; i <= n; ++i) {
            const double a = 2.0 * kPi * (i - 1) / n;
            w.Bar_X(i) = R * std::cos(a);
            w.Bar_Y(i) = R * std::sin(a);
            w.Bar_Area(i) = area;
            w.Bar_Diameter(i) = diameter;
        }
    }

    /// A reinforced round shaft (kind 3), US units: diameter D in, f'c 4 ksi, Grade 60 bars of
    /// 1 in^2 (diameter from pi d^2/4 = 1) on a circle with 3 in clear cover; not yet set up.
    static void round_shaft(double D, int32_t bars) {
        auto& w = SectionWork;
        set_kind(3);
        w.rd_SecDepth = D;
        w.rd_SecWidth = D;
        w.i_ConcreteLaw = 2;
        w.i_InnerConcreteLaw = 1;
        w.i_ShellKind = 2;
        w.i_BarLaw = 2;
        w.rd_fc = 4.0;
        w.rd_fy = 60.0;
        w.rd_Es = 29000.0;
        const double d = std::sqrt(4.0 * 1.0 / kPi); // pi d^2 / 4 = 1 in^2 exactly
        bars_on_circle(bars, D / 2.0 - 3.0 - d / 2.0, 1.0, d);
    }

    /// A steel section of kind n, depth D and width B: no concrete, no bars.
    static void steel_section(int32_t n, double D, double B) {
        auto& w = SectionWork;
        set_kind(n);
        w.rd_SecDepth = D;
        w.rd_SecWidth = B;
        w.i_ConcreteLaw = 1;
        w.i_ShellKind = 1;
        w.i_BarLaw = 1;
        w.NumBars = 0;
    }

    /// A steel pipe pile (kind 9): diameter D, wall t, E and fy in ksi.
    static void steel_pipe(double D, double t, double E, double fy) {
        auto& w = SectionWork;
        steel_section(9, D, D);
        w.rd_CasingThickness = t;
        w.rd_Casing_E = E;
        w.rd_Casing_fy = fy;
    }

    /// A steel H pile: depth d, flange width b, flange and web thickness, strong (kind 16) or
    /// weak (kind 17) axis.
    static void h_pile(double d, double b, double tf, double tw, bool strong) {
        auto& w = SectionWork;
        steel_section(strong ? 16 : 17, d, b);
        w.rd_FlangeThick = tf;
        w.rd_WebThick = tw;
        w.rd_Core_E = 29000.0;
        w.rd_Core_fy = 50.0;
    }

    /// Set the section up at loading angle 0 with its concrete law.
    static void set_up(double angle = 0.0) { Initialize_EI_Vars(angle, SectionWork.i_ConcreteLaw); }

    /// The point in hand: curve 1, point k, curvature phi, thrust T.
    static void point(double phi, double T = 0.0, int32_t k = 1) {
        auto& w = SectionWork;
        w.i_Thrust = 1;
        w.i_CurvePoint = k;
        w.MC_Curvature(k, 1) = phi;
        w.Section_Thrust(1) = T;
    }
};

} // namespace tarvo::test

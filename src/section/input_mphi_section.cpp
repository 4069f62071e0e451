// Sections given by input moment-curvature curves (type 13): each input curve (moment and
// bending stiffness per point) becomes the section's table at its thrust, refined linearly in
// moment and stiffness to use the 150 points of the table, with a zero point added in front
// of a curve that does not start at moment 0. The curves are taken in ascending thrust, and
// their thrusts become the program's list of axial thrust levels.
// Reads the section record `Sections.i_CurrentSection`; writes the section tables,
// AxialThrust and Num_AxialThrusts, plot records Line 3b, 4b and 5b and three report lines;
// the tables are filled, and found to hold numbers only, before any of them is written.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/pile_sections.h"
#include "common/section_tables.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/curve_plot_records.h"
#include "section/overflow_checks.h"
#include "section/section_driver.h"

namespace tarvo {

namespace {

// The working curve of one input curve, in kip units in US runs: an optional leading zero
// point followed by the input points.
struct WorkingCurve {
    int32_t input_points = 0; // n
    int32_t leading = 0;      // v: 1 when a zero point was put in front
    std::array<double, kMaxMEIPoints + 1> moment{};
    std::array<double, kMaxMEIPoints + 1> ei{};
    int32_t intervals() const { return leading + input_points - 1; }
};

std::string Curve_Name(int32_t q, int32_t j) {
    return "section " + Format_Integer_Minimal(q) + ", curve " + Format_Integer_Minimal(j);
}

std::string Point_Name(int32_t q, int32_t j, int32_t k) {
    return Curve_Name(q, j) + ", point " + Format_Integer_Minimal(k);
}

// Builds the working curve of input curve j of section q. A first point of moment 0 whose
// stiffness cannot be used takes the stiffness of the next point with a positive one (the
// echo stores 0 there for a curve given from the origin); any other point without a positive
// stiffness, a moment that is not finite and a curve without an interval are refused with
// Input Data Error 93.
bool Build_Working_Curve(int32_t q, int32_t j, double scale, WorkingCurve& c) {
    const PileSection& sec = Sections.PileSections(q);
    const int32_t n = sec.Num_MEI_Points(j);
    if (n > kMaxMEIPoints) {
        Input_Error_Capacity("SECTIONS (points of an input moment-curvature curve)", n,
                             kMaxMEIPoints);
        return false;
    }
    if (n < 1) {
        Input_Error_Unusable("SECTIONS", "the number of points of " + Curve_Name(q, j), n);
        return false;
    }
    for (int32_t k = 1; k <= n; ++k) {
        if (!std::isfinite(sec.MEI_Moment(k, j))) {
            Input_Error_Unusable("SECTIONS", "the bending moment of " + Point_Name(q, j, k),
                                 sec.MEI_Moment(k, j));
            return false;
        }
    }
    // A stiffness the reader derived as moment over a vanishing curvature can overflow to
    // infinity: its refinement would be infinity minus infinity, so it counts as unusable.
    const auto usable = [](double ei) { return ei > 0.0 && std::isfinite(ei); };
    int32_t first_positive = 0;
    double largest = sec.MEI_EI(1, j);
    for (int32_t k = n; k >= 1; --k) {
        if (usable(sec.MEI_EI(k, j))) first_positive = k;
        largest = std::fmax(largest, sec.MEI_EI(k, j));
    }
    if (first_positive == 0) {
        Input_Error_Unusable(
            "SECTIONS", "the largest bending stiffness (none is positive) of " + Curve_Name(q, j),
            largest);
        return false;
    }

    const bool starts_at_zero = sec.MEI_Moment(1, j) == 0.0;
    double ei_first = sec.MEI_EI(1, j);
    if (starts_at_zero && !usable(ei_first)) ei_first = sec.MEI_EI(first_positive, j);
    for (int32_t k = 1; k <= n; ++k) {
        const double ei = k == 1 ? ei_first : sec.MEI_EI(k, j);
        if (!usable(ei)) {
            Input_Error_Unusable("SECTIONS", "the bending stiffness of " + Point_Name(q, j, k), ei);
            return false;
        }
    }

    c.input_points = n;
    c.leading = starts_at_zero ? 0 : 1;
    if (c.intervals() < 1) {
        Input_Error_Unusable(
            "SECTIONS", "the number of points (a single point at moment 0) of " + Curve_Name(q, j),
            n);
        return false;
    }
    std::size_t w = 0;
    if (c.leading == 1) {
        c.moment[w] = 0.0;
        c.ei[w] = ei_first / scale;
        ++w;
    }
    for (int32_t k = 1; k <= n; ++k, ++w) {
        c.moment[w] = sec.MEI_Moment(k, j) / scale;
        c.ei[w] = (k == 1 ? ei_first : sec.MEI_EI(k, j)) / scale;
    }
    return true;
}

// Table of section q at thrust index r from a working curve: the input points themselves
// when there is no room to refine, else f points per interval, linear in moment and in
// stiffness. Every point's curvature is its moment over its stiffness.
void Fill_Table(int32_t q, int32_t r, const WorkingCurve& c) {
    const int32_t n = c.input_points;
    const int32_t m = c.intervals();
    const int32_t f = (kMaxMPhiPoints - n) / m;
    int32_t k = 0;
    const auto put = [&](double moment, double ei) {
        ++k;
        SectionTables.MPhi_Moment(q, r, k) = moment;
        SectionTables.MPhi_EI(q, r, k) = ei;
        SectionTables.MPhi_Curvature(q, r, k) = moment / ei; // ei is positive
    };
    if (f == 0) {
        for (int32_t p = c.leading; p < c.leading + n; ++p) put(c.moment[p], c.ei[p]);
    } else {
        for (int32_t i = 0; i < m; ++i) {
            const double dm = (c.moment[i + 1] - c.moment[i]) / f;
            const double de = (c.ei[i + 1] - c.ei[i]) / f;
            for (int32_t s = 0; s < f; ++s) put(c.moment[i] + s * dm, c.ei[i] + s * de);
        }
        put(c.moment[m], c.ei[m]);
    }
    SectionTables.Num_MPhiPoints(q, r) = k;
}

// The table of section q at thrust index r, made from input curve j, holds finite numbers
// only: the refinement of points far apart in moment, or of a moment large against its
// stiffness, can leave the range of numbers that the input points keep to.
bool Table_Finite(int32_t q, int32_t r, int32_t j) {
    const auto& t = SectionTables;
    const int32_t k = fn_First_Non_Finite_Table_Point(q, r);
    if (k != 0) {
        const std::string of =
            " of the table of " + Curve_Name(q, j) + ", point " + Format_Integer_Minimal(k);
        return fn_Section_Values_Finite(
            {{"the bending moment" + of, t.MPhi_Moment(q, r, k)},
             {"the bending stiffness" + of, t.MPhi_EI(q, r, k)},
             {"the bending curvature" + of, t.MPhi_Curvature(q, r, k)}});
    }
    return fn_Section_Value_Finite("the moment capacity of " + Curve_Name(q, j),
                                   t.NomMomentCapacity(q, r));
}

} // namespace

void Compute_Input_MEI_Section() {
    const int32_t q = Sections.i_CurrentSection;
    const PileSection& sec = Sections.PileSections(q);
    const int32_t curves = sec.Num_MEI_Thrusts;
    const bool us = fn_Section_US_Run();
    const double scale = us ? 1000.0 : 1.0; // kip units in US runs

    if (curves > kMaxMEICurves) {
        Input_Error_Capacity("SECTIONS (input moment-curvature curves)", curves, kMaxMEICurves);
        return;
    }
    // Without a curve the section would leave the program with no thrust level at all.
    if (curves < 1) {
        Input_Error_Unusable(
            "SECTIONS", "the number of curves of section " + Format_Integer_Minimal(q), curves);
        return;
    }

    // Every curve is checked before anything is written; then they are taken by thrust.
    std::array<int32_t, kMaxMEICurves> order{};
    WorkingCurve curve;
    for (int32_t j = 1; j <= curves; ++j) {
        if (!std::isfinite(sec.MEI_Thrust(j))) {
            Input_Error_Unusable("SECTIONS", "the axial thrust of " + Curve_Name(q, j),
                                 sec.MEI_Thrust(j));
            return;
        }
        if (!Build_Working_Curve(q, j, scale, curve)) return;
        order[j - 1] = j;
    }
    std::stable_sort(order.begin(), order.begin() + curves,
                     [&](int32_t a, int32_t b) { return sec.MEI_Thrust(a) < sec.MEI_Thrust(b); });
    for (int32_t r = 2; r <= curves; ++r) {
        const int32_t a = order[r - 2], b = order[r - 1];
        if (sec.MEI_Thrust(a) == sec.MEI_Thrust(b)) {
            Input_Error_Unusable("SECTIONS",
                                 "the axial thrust (the same in both) of section " +
                                     Format_Integer_Minimal(q) + ", curves " +
                                     Format_Integer_Minimal(std::min(a, b)) + " and " +
                                     Format_Integer_Minimal(std::max(a, b)),
                                 sec.MEI_Thrust(a));
            return;
        }
    }

    SectionTables.Num_AxialThrusts = curves;
    for (int32_t r = 1; r <= curves; ++r) {
        const int32_t j = order[r - 1];
        SectionTables.AxialThrust(r) = sec.MEI_Thrust(j) / scale;
        Build_Working_Curve(q, j, scale, curve);
        Fill_Table(q, r, curve);
        double largest = SectionTables.MPhi_Moment(q, r, 1);
        for (int32_t k = 2; k <= SectionTables.Num_MPhiPoints(q, r); ++k)
            largest = std::max(largest, SectionTables.MPhi_Moment(q, r, k));
        SectionTables.NomMomentCapacity(q, r) = largest * scale; // in-lb or kN-m
        if (!Table_Finite(q, r, order[r - 1])) return;
    }

    Plot_Line_3(MPhi_Plot_Family::Input_MEI, curves);
    Write_Lines(ReportFile,
                {"Moment-Curvature properties for Section " + Format_Integer_Minimal(q) +
                     " were determined from input nonlinear ",
                 "M-EI properties. Bending stiffness values for computations will be determined "
                 "by ",
                 "interpolation along and in between curves using curvature and axial thrust "
                 "values. ",
                 ""});

    for (int32_t r = 1; r <= curves; ++r)
        Write_Curve_Plot_Records(MPhi_Plot_Family::Input_MEI, q, r, SectionTables.AxialThrust(r),
                                 SectionTables.NomMomentCapacity(q, r) / scale);
}

} // namespace tarvo

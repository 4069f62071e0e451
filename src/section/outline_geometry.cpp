// Plane geometry of the cross-section model. Reads `Rotation_Matrix`, `SliceY`, `Num_Slices`
// and `PI` of SectionWork; writes only the clipping work storage (`Clipped_Points`,
// `Below_Level_Flag`). Point counts are kept within the 300 rows of a point list.
#include "section/outline_geometry.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

int32_t rows(int32_t n) {
    return std::min(n, kMaxPointRows);
}

// Appends to the clipped polygon; a polygon that would outgrow the work storage is marked,
// and its area is 0 like that of any clipped polygon beyond 100 points.
struct ClipOutput {
    int32_t m = 0;
    bool overflow = false;
    void append(double x, double y) {
        if (m >= kMaxPointRows) {
            overflow = true;
            return;
        }
        ++m;
        SectionWork.Clipped_Points.X(m) = x;
        SectionWork.Clipped_Points.Y(m) = y;
    }
};

// One edge of the polygon clipped against the level, from corner i1 to corner i2.
void Clip_Edge_Below_Level(const PointList& P, int32_t i1, int32_t i2, double level,
                           ClipOutput& out) {
    const auto& below = SectionWork.Below_Level_Flag;
    const double x1 = P.X(i1), y1 = P.Y(i1), x2 = P.X(i2), y2 = P.Y(i2);
    const auto crossing_x = [&] {
        if (x1 == x2) return x1;
        const double s = (y2 - y1) / (x2 - x1);
        return x1 + (level - y1) / s;
    };
    if (below(i1) && below(i2)) {
        if (out.m == 0) out.append(x1, y1);
        out.append(x2, y2);
    } else if (below(i1)) {
        if (out.m == 0) out.append(x1, y1);
        out.append(crossing_x(), level);
    } else if (below(i2)) {
        out.append(crossing_x(), level);
        out.append(x2, y2);
    }
}

void Delete_Clipped_Point(int32_t j, int32_t& m) {
    auto& c = SectionWork.Clipped_Points;
    for (int32_t k = j; k < m; ++k) {
        c.X(k) = c.X(k + 1);
        c.Y(k) = c.Y(k + 1);
    }
    --m;
}

} // namespace

void Rotate_Points(const PointList& Source, PointList& Target, int32_t n) {
    Rotate_Points(Source.X, Source.Y, Target, n);
}

void Rotate_Points(const Array1<double, kMaxPointRows>& SourceX,
                   const Array1<double, kMaxPointRows>& SourceY, PointList& Target, int32_t n) {
    Target.X.fill(0.0);
    Target.Y.fill(0.0);
    const auto& R = SectionWork.Rotation_Matrix;
    for (int32_t i = 1; i <= rows(n); ++i) {
        const double x = SourceX(i), y = SourceY(i);
        Target.X(i) = R(1, 1) * x + R(1, 2) * y;
        Target.Y(i) = R(2, 1) * x + R(2, 2) * y;
    }
}

void Find_Min_Max_Y(const PointList& Points, int32_t n, double& Ymin, double& Ymax) {
    Ymin = Points.Y(1);
    Ymax = Points.Y(1);
    for (int32_t i = 2; i <= rows(n); ++i) {
        Ymin = std::min(Ymin, Points.Y(i));
        Ymax = std::max(Ymax, Points.Y(i));
    }
}

double fn_Polygon_Area(const PointList& Points, int32_t n) {
    if (n <= 2 || n > SectionWork.Num_Slices || n > kMaxPointRows) return 0.0;
    const auto& x = Points.X;
    const auto& y = Points.Y;
    double sum = x(n) * y(1) - x(1) * y(n);
    for (int32_t i = 1; i <= n - 1; ++i) sum += x(i) * y(i + 1) - x(i + 1) * y(i);
    return sum / 2.0;
}

double fn_Area_Below_Level(const PointList& Points, int32_t n, double Level) {
    auto& w = SectionWork;
    n = rows(n);
    for (int32_t i = 1; i <= n; ++i) w.Below_Level_Flag(i) = Points.Y(i) <= Level;

    ClipOutput out;
    for (int32_t i = 1; i <= n - 1; ++i) Clip_Edge_Below_Level(Points, i, i + 1, Level, out);
    if (n >= 1) Clip_Edge_Below_Level(Points, n, 1, Level, out);
    if (out.overflow) return 0.0;

    auto& c = w.Clipped_Points;
    int32_t m = out.m;
    if (m > 0 && c.X(m) == c.X(1) && c.Y(m) == c.Y(1)) --m;

    // Near-duplicate points go; after a deletion the outer index steps back one place.
    int32_t i = 1;
    while (i < m) {
        int32_t j = i + 1;
        while (j <= m) {
            const double dx = c.X(i) - c.X(j), dy = c.Y(i) - c.Y(j);
            if (dx * dx + dy * dy < 1e-8) {
                Delete_Clipped_Point(j, m);
                if (i > 1) --i;
            }
            ++j;
        }
        ++i;
    }
    return fn_Polygon_Area(c, m);
}

double fn_Area_Between_Levels(const PointList& Points, int32_t n, double Lower, double Upper) {
    const double upper = fn_Area_Below_Level(Points, n, Upper);
    return upper - fn_Area_Below_Level(Points, n, Lower);
}

double fn_Circular_Segment_Area(double D, double h) {
    if (D == 0.0) return 0.0; // a circle of no size (a bar of no area) has no segment
    const double pi = SectionWork.PI;
    double c = 1.0 - h / (0.5 * D);
    if (std::fabs(c) > 1.0) {
        if (c > 0.99) c = 1.0;
        if (c < -0.99) c = -1.0;
    }
    double alpha = 0.0;
    if (std::fabs(c) < 1e-12) {
        alpha = pi / 2.0;
    } else {
        alpha = std::atan(std::sqrt(std::fabs(1.0 - c * c)) / c);
        if (c < 0.0) alpha += pi;
    }
    const double theta = 2.0 * alpha;
    return D * D / 8.0 * (theta - std::sin(theta));
}

int32_t fn_FindSliceY(double Yreal) {
    const auto& y = SectionWork.SliceY;
    const int32_t n = Slice_Count();
    for (int32_t i = 1; i <= n; ++i)
        if (y(i) >= Yreal && Yreal > y(i + 1)) return i;
    return n;
}

} // namespace tarvo

// Plane geometry of the cross-section model: turning point lists by the loading angle, their
// extent, the area of a polygon below a level or between two levels, circular segments, and
// the slice that holds an ordinate.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/section_work.h"

namespace tarvo {

/// Clear all rows of `Target`, then turn points 1..n of `Source` by `Rotation_Matrix`.
void Rotate_Points(const PointList& Source, PointList& Target, int32_t n);

/// The same for a source given as its two columns (the bar tables `Bar_X`, `Bar_Y`).
void Rotate_Points(const Array1<double, kMaxPointRows>& SourceX,
                   const Array1<double, kMaxPointRows>& SourceY, PointList& Target, int32_t n);

/// Lowest and highest ordinate of points 1..n (both the ordinate of point 1 when n < 2).
void Find_Min_Max_Y(const PointList& Points, int32_t n, double& Ymin, double& Ymax);

/// Signed shoelace area of the polygon of points 1..n; 0 when n <= 2 or n > Num_Slices.
double fn_Polygon_Area(const PointList& Points, int32_t n);

/// Area of the part of the polygon at or below the ordinate `Level` (clipped into
/// `Clipped_Points`).
double fn_Area_Below_Level(const PointList& Points, int32_t n, double Level);

/// `fn_Area_Below_Level` at `Upper` minus that at `Lower`.
double fn_Area_Between_Levels(const PointList& Points, int32_t n, double Lower, double Upper);

/// Area of the segment of height h cut from a circle of diameter D (0 for h <= 0, the whole
/// circle for h >= D).
double fn_Circular_Segment_Area(double D, double h);

/// The slice whose top is at or above `Yreal` and whose bottom is below it; the last slice
/// for an ordinate outside the frame.
int32_t fn_FindSliceY(double Yreal);

/// Slices in the model: `Num_Slices` kept within the slice tables. Inline: the slice loops of
/// every force evaluation read it.
inline int32_t Slice_Count() {
    return std::clamp(SectionWork.Num_Slices, 1, kMaxSlices);
}

} // namespace tarvo

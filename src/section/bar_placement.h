// Automatic placement of longitudinal bars and strands: bundles on a circle, bundles on the
// perimeter of a rectangular grid, and strands round the sides of a square section.
// Coordinates are measured from the section centre (x across, y up), in the caller's length
// unit, into two tables of 300 values. The bar layouts check their geometry first and report
// Runtime Errors 39 to 44 (written to the output report file, code 200 + N stored in the run's
// error code); the strand layouts record nothing.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/pile_sections.h"

namespace tarvo {

using BarCoordinates = Array1<double, kMaxBars>;

/// Bundles of 1 to 3 bars at equal angles on a circle inside a circular section of diameter
/// `rd_Diameter`. `rd_Bar_Diameter` is set to 0 when its magnitude is above 100. `b_Ok` is
/// false only after errors 39 and 40 (tables unchanged); after 41 to 44 the bars are placed.
void Position_Bars_In_Circle(BarCoordinates& X, BarCoordinates& Y, double rd_Diameter,
                             double rd_Cover, double& rd_Bar_Diameter, int32_t Num_Bundles,
                             int32_t Num_Bars_Per_Bundle, bool& b_Ok);

/// Bundles on the perimeter of a grid of `Num_Across` columns and `Num_Deep` rows inside a
/// rectangular section (`rd_Width` across x, `rd_Depth` along y). Status and errors as for
/// the circle; `Num_Bundles` is only checked.
void Position_Bars_In_Rectangle(BarCoordinates& X, BarCoordinates& Y, double rd_Width,
                                double rd_Depth, double rd_Cover, double& rd_Bar_Diameter,
                                int32_t Num_Bundles, int32_t Num_Across, int32_t Num_Deep,
                                int32_t Num_Bars_Per_Bundle, bool& b_Ok);

/// Strands on a square ring at cover from the faces of a square of side `Width`, corners
/// first on the bottom and top sides; an odd strand at the centre. Arrangement 1 gives the two
/// strands left over by a count that is not a multiple of 4 to the bottom and top sides.
void Autoposition_Strands_Square_1(BarCoordinates& X, BarCoordinates& Y, double Width, double Cover,
                                   double StrandDiameter, int32_t NumStrands, bool& Status);

/// As arrangement 1, but the two strands left over go to the right and left sides.
void Autoposition_Strands_Square_2(BarCoordinates& X, BarCoordinates& Y, double Width, double Cover,
                                   double StrandDiameter, int32_t NumStrands, bool& Status);

} // namespace tarvo

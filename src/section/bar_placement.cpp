// Automatic placement of bars in circles and rectangles and of strands on square sections.
// Writes the caller's coordinate tables; the bar layouts write their error blocks to the
// output report file and store the runtime error code directly (no error tag).
#include "section/bar_placement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/run_state.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSqrt3 = 1.7320508075688772;

/// The block of a runtime error of the layouts; the code is stored without a tag.
void Layout_Error(int number, std::string_view problem) {
    const std::string header =
        number == 44 ? "**** RUNTIME ERROR NO. 44 ****"
                     : "**** Runtime Error No. " + Format_Integer_Minimal(number) + " ****";
    // Errors 39 and 40 concern the geometry as a whole; the later ones the bar data.
    const std::string_view solution = number <= 40 ? "Solution: Correct the pile geometry data."
                                                   : "Solution: Correct pile geometry data.";
    Write_Lines(ReportFile, {header, "", problem, solution, ""});
    Run.i_Error_Code = 200 + number;
}

/// The checks common to both layouts (errors 41 to 43), then the bar-diameter rule.
void Check_Bar_Data(double rd_Cover, double& rd_Bar_Diameter, int32_t Num_Bundles,
                    int32_t Num_Bars_Per_Bundle) {
    if (rd_Cover <= 0.0) Layout_Error(41, "Problem:  Clear cover over rebar is less than zero.");
    if (Num_Bundles <= 0 || Num_Bundles > kMaxBars) {
        Layout_Error(42, "Problem:  Number of bar bundles is less than zero or greater than 300.");
    }
    if (Num_Bars_Per_Bundle <= 0 || Num_Bars_Per_Bundle > 3) {
        Layout_Error(43,
                     "Problem:  Number of bars per bundle is less than zero or greater than 3.");
    }
    if (std::fabs(rd_Bar_Diameter) > 100.0) rd_Bar_Diameter = 0.0;
}

/// Store bar k; positions beyond the capacity of the tables are dropped (the readers refuse
/// such layouts before they call, so this only keeps a direct call from writing past them).
void Put(BarCoordinates& X, BarCoordinates& Y, long k, double x, double y) {
    if (k < 1 || k > kMaxBars) return;
    X(k) = x;
    Y(k) = y;
}

void Clear(BarCoordinates& X, BarCoordinates& Y) {
    X.fill(0.0);
    Y.fill(0.0);
}

} // namespace

void Position_Bars_In_Circle(BarCoordinates& X, BarCoordinates& Y, double rd_Diameter,
                             double rd_Cover, double& rd_Bar_Diameter, int32_t Num_Bundles,
                             int32_t Num_Bars_Per_Bundle, bool& b_Ok) {
    b_Ok = false;
    if (rd_Bar_Diameter > rd_Diameter) {
        Layout_Error(39, "Problem:  Input value for rebar diameter is greater than pile diameter.");
        return;
    }
    if (rd_Diameter <= 0.0) {
        Layout_Error(40, "Problem:  Input pile diameter is less than zero.");
        return;
    }
    Check_Bar_Data(rd_Cover, rd_Bar_Diameter, Num_Bundles, Num_Bars_Per_Bundle);
    const double d = rd_Bar_Diameter;
    const double R = (rd_Diameter - d) / 2.0 - rd_Cover;
    double beta = 0.0;
    if (R <= 0.0) {
        Layout_Error(44,
                     "Problem:  Computed diameter of rebar circle is less than or equal to zero.");
    } else {
        beta = d / R;
    }
    b_Ok = true;
    Clear(X, Y);
    const int32_t n = Num_Bundles;
    if (n <= 0) return;
    const double step = 2.0 * kPi / n;
    // Bundle i holds bars from number i on: bundles past the tables' capacity place nothing,
    // and a count far over it (error 42 goes on) must not cost billions of idle turns.
    const long last = std::min<long>(n, kMaxBars);
    auto polar = [&](long k, double r, double phi) {
        Put(X, Y, k, r * std::cos(phi), r * std::sin(phi));
    };
    switch (Num_Bars_Per_Bundle) {
    case 1:
        if (n == 1) {
            Put(X, Y, 1, 0.0, 0.0);
            return;
        }
        for (long i = 1; i <= last; ++i) polar(i, R, (i - 1) * step);
        break;
    case 2:
        if (n == 1) {
            Put(X, Y, 1, -d / 2.0, 0.0);
            Put(X, Y, 2, d / 2.0, 0.0);
            return;
        }
        for (long i = 1; i <= last; ++i) {
            const double theta = (i - 1) * step;
            polar(2 * i - 1, R, theta - beta / 2.0);
            polar(2 * i, R, theta + beta / 2.0);
        }
        break;
    case 3:
        for (long i = 1; i <= last; ++i) {
            const double theta = (i - 1) * step;
            polar(3 * i - 2, R, theta - beta / 2.0);
            polar(3 * i - 1, R, theta + beta / 2.0);
            polar(3 * i, R - d * kSqrt3 / 2.0, theta);
        }
        break;
    default:
        break;
    }
}

void Position_Bars_In_Rectangle(BarCoordinates& X, BarCoordinates& Y, double rd_Width,
                                double rd_Depth, double rd_Cover, double& rd_Bar_Diameter,
                                int32_t Num_Bundles, int32_t Num_Across, int32_t Num_Deep,
                                int32_t Num_Bars_Per_Bundle, bool& b_Ok) {
    b_Ok = false;
    if (rd_Bar_Diameter > rd_Width) {
        Layout_Error(39, "Problem:  Input value for rebar diameter is greater than pile width.");
        return;
    }
    if (rd_Bar_Diameter > rd_Depth) {
        Layout_Error(39, "Problem:  Input value for rebar diameter is greater than pile depth.");
        return;
    }
    if (rd_Width <= 0.0) {
        Layout_Error(40, "Problem:  Input pile width is less than zero.");
        return;
    }
    if (rd_Depth <= 0.0) {
        Layout_Error(40, "Problem:  Input pile depth is less than zero.");
        return;
    }
    Check_Bar_Data(rd_Cover, rd_Bar_Diameter, Num_Bundles, Num_Bars_Per_Bundle);
    const double d = rd_Bar_Diameter;
    const double bx = (rd_Width - d) / 2.0 - rd_Cover;
    const double by = (rd_Depth - d) / 2.0 - rd_Cover;
    if (bx <= 0.0) {
        Layout_Error(44, "Problem:  Computed width of rebar layout is less than or equal to zero.");
    }
    if (by <= 0.0) {
        Layout_Error(44, "Problem:  Computed depth of rebar layout is less than or equal to zero.");
    }
    b_Ok = true;
    Clear(X, Y);
    const int32_t per = Num_Bars_Per_Bundle;
    if (per < 1 || per > 3) return;

    // Bundles of two or three bars sit side by side: the grid shrinks across by one bar, and
    // for three bars (a triangle) also in depth by the height of the triangle.
    const double gx = per >= 2 ? bx - d : bx;
    const double gy = per == 3 ? by - 2.0 * d * kSqrt3 / 3.0 : by;
    const int32_t na = Num_Across;
    const int32_t nd = Num_Deep;
    const double sx = na > 1 ? 2.0 * gx / (na - 1) : 0.0;
    const double sy = nd > 1 ? 2.0 * gy / (nd - 1) : 0.0;
    const bool perimeter_only = na > 2 && nd > 2;
    if (na < 1 || nd < 1) return; // an empty grid

    long k = 0;
    for (int32_t row = 1; row <= nd; ++row) {
        const double y = nd > 1 ? -gy + (row - 1) * sy : 0.0;
        const bool inner_row = row != 1 && row != nd;
        for (int32_t col = 1; col <= na; ++col) {
            // A full table ends the layout: a grid far over the capacity costs no idle turns.
            if (k >= kMaxBars) return;
            if (perimeter_only && inner_row && col != 1 && col != na) continue;
            const double x = na > 1 ? -gx + (col - 1) * sx : 0.0;
            switch (per) {
            case 1:
                Put(X, Y, ++k, x, y);
                break;
            case 2:
                Put(X, Y, ++k, x - d / 2.0, y);
                Put(X, Y, ++k, x + d / 2.0, y);
                break;
            default:
                Put(X, Y, ++k, x - d / 2.0, y - d * kSqrt3 / 6.0);
                Put(X, Y, ++k, x + d / 2.0, y - d * kSqrt3 / 6.0);
                Put(X, Y, ++k, x, y + d * kSqrt3 / 3.0);
                break;
            }
        }
    }
}

namespace {

/// The square ring of both strand arrangements; `spread_to_sides` is arrangement 2.
void Autoposition_Strands_Square(BarCoordinates& X, BarCoordinates& Y, double Width, double Cover,
                                 double StrandDiameter, int32_t NumStrands, bool spread_to_sides) {
    if (NumStrands <= 0) return;
    const double a = (Width - StrandDiameter) / 2.0 - Cover;
    int32_t n = NumStrands;
    if (n % 2 == 1) {
        Put(X, Y, n, 0.0, 0.0);
        --n;
    }
    if (n == 0) return;
    if (n == 2) {
        if (spread_to_sides) {
            Put(X, Y, 1, 0.0, 0.0);
            Put(X, Y, 2, 0.0, 0.0);
        } else {
            Put(X, Y, 1, -a, -a);
            Put(X, Y, 2, a, a);
        }
        return;
    }
    const int32_t q = n / 4;
    int32_t nb = q + 1; // bottom and top, corners included
    int32_t nr = q - 1; // right and left, corners excluded
    if (n % 4 != 0) {
        if (spread_to_sides) {
            nr = q;
        } else {
            nb = q + 2;
        }
    }
    const double s = 2.0 * a / (nb - 1);
    const double s2 = 2.0 * a / (nr + 1);
    // An even count of side strands sits half a spacing off the middle of the side.
    const double y0 = -((nr - 1) / 2 + 1) * s2;
    long k = 0;
    for (int32_t i = 0; i < nb; ++i) Put(X, Y, ++k, -a + i * s, -a);
    for (int32_t i = 1; i <= nr; ++i) Put(X, Y, ++k, a, y0 + i * s2);
    for (int32_t i = 0; i < nb; ++i) Put(X, Y, ++k, a - i * s, a);
    for (int32_t i = 1; i <= nr; ++i) Put(X, Y, ++k, -a, -(y0 + i * s2));
}

} // namespace

void Autoposition_Strands_Square_1(BarCoordinates& X, BarCoordinates& Y, double Width, double Cover,
                                   double StrandDiameter, int32_t NumStrands, bool& Status) {
    Status = true;
    Autoposition_Strands_Square(X, Y, Width, Cover, StrandDiameter, NumStrands, false);
}

void Autoposition_Strands_Square_2(BarCoordinates& X, BarCoordinates& Y, double Width, double Cover,
                                   double StrandDiameter, int32_t NumStrands, bool& Status) {
    Status = true;
    Autoposition_Strands_Square(X, Y, Width, Cover, StrandDiameter, NumStrands, true);
}

} // namespace tarvo

// Coefficient routines of the depth ratio (see soil_coefficients.h).
#include "soil/soil_coefficients.h"

#include <algorithm>

#include "common/units.h"
#include "output/errors.h"
#include "output/report.h"
#include "output/text_file.h"
#include "soil/py_probe.h"

namespace tarvo {

// Evaluates fitted polynomials in the ratio of depth to pile width, and a default sand modulus
// from friction angle and unit weight. The clay and sand coefficients switch to constants past a
// limiting ratio, so no polynomial is extrapolated beyond it. The modulus is worked out in lb/in3
// on one of two branches, submerged or not, and converted for SI. In any other unit system it
// records an error and returns 0, so the caller has to look at the error code.
double fn_As_Stiff_Clay(double r) {
    if (r > 3.3) return 0.6;
    const double a = 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
    // At r = 3.3 the cubic gives about 0.6027, so the cap keeps the value from passing the
    // constant used above that ratio.
    return std::min(a, 0.6);
}

double fn_Ac_Stiff_Clay(double r) {
    if (r > 1.5) return 0.3;
    const double a = 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r;
    // The cubic reaches about 0.3006 at r = 1.5, and the cap joins it to the constant 0.3.
    return std::min(a, 0.3);
}

void Compute_Sand_A_B(double depth, double diameter, bool b_Cyclic, double& A, double& B) {
    // The diameter must not be zero.
    const double r = depth / diameter;
    if (!b_Cyclic) {
        if (r > 4.5) {
            A = 0.88;
            B = 0.5;
            return;
        }
        // At r = 4.5 this comes to about 0.883, close to the constant 0.88 used beyond.
        A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r +
            2.231503527;
        return;
    }
    if (r > 4.5) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r +
        0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r +
        0.51513983583;
}

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLowerAngle = 27.6423;
constexpr double kPciToKNm3 = 271.4471378;

void report_runtime_error_13() {
    // While lookups are quiet, as during a probe, the code alone is recorded and no text is
    // written.
    if (Soil_Lookups_Quiet()) return Record_Quiet_Error(213);
    const std::initializer_list<std::string_view> block = {
        "",
        "",
        "**** Runtime Error No. 13 ****",
        "",
        "Problem:  Generic units have been selected for use in computations in      ",
        "combination with default values of k for a layer classified as API sand    ",
        "criteria. This combination of data cannot be used because Tarvo cannot     ",
        "compute default values of subgrade modulus in generic units.               ",
        "",
        "Solution:  You must select either US customary for SI units for the        ",
        "units of computation to use a default value for subgrade subgrade modulus  ",
        "for the API sand criteria or enter an appropriate proper value by entering ",
        "a non-zero for k."};
    Write_Lines(ReportFile, block);
    Write_Lines(RuntimeFile, block);
    Set_Error_Code("RUN00013", 213);
}

/// k in lb/in3 below or above the water table at the friction angle f in degrees.
double default_k_pci(double f, bool submerged) {
    if (submerged) {
        // A straight line through zero that meets the cubic at the lower angle, where both give
        // about 10.207; at 45 degrees the cubic gives 228.76572, the constant used above.
        if (f < kLowerAngle) return 10.206825192482938 * f / kLowerAngle;
        if (f > 45.0) return 228.76572;
        return ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353;
    }
    if (f < kLowerAngle) return 10.206780684071944 * f / kLowerAngle;
    if (f > 45.0) return 394.713;
    return (0.4168 * f - 8.1254) * f - 83.664;
}

} // namespace

double fn_Default_k_Sand(double phi, double gamma, int32_t iunits) {
    const double f = phi * 180.0 / kPi;
    // The average unit weight stands in for the water table: 0.045 lb/in3 or less counts as
    // submerged. For 35 degrees above that limit, k = (0.4168 * 35 - 8.1254) * 35 - 83.664, about
    // 142.5 lb/in3.
    if (iunits == IUNITS_USCS) return default_k_pci(f, gamma <= 0.045);
    if (iunits == IUNITS_SI) return kPciToKNm3 * default_k_pci(f, gamma <= 12.225);
    // Generic units, or a run that named no unit system: no default can be given.
    report_runtime_error_13();
    return 0.0;
}

} // namespace tarvo

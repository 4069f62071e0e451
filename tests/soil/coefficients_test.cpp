// The coefficient routines of the depth ratio: caps and breakpoints of the stiff-clay and sand
// coefficients, and the default sand modulus with its unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/soil_coefficients.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

double as_cubic(double r) {
    return 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
}
// Uncapped as well; at r = 1.5 it gives about 0.3006, which the table cuts to 0.3.
double ac_cubic(double r) {
    return 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r;
}

TEST(Coefficients, StiffClayCapsAndBreakpoints) {
    struct Case {
        double r, as, ac;
    };
    // The rows sit on and just past each breakpoint. At 1.5000001 A_c is already the constant
    // while A_s still follows its cubic up to 3.3.
    const Case cases[] = {
        {0.0, 0.2345, 0.2},
        {1.0, as_cubic(1.0), ac_cubic(1.0)},
        {1.5, as_cubic(1.5), std::min(ac_cubic(1.5), 0.3)},
        {1.5000001, as_cubic(1.5000001), 0.3},
        {3.3, std::min(as_cubic(3.3), 0.6), 0.3},
        {3.3000001, 0.6, 0.3},
        {10.0, 0.6, 0.3},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(c.r), c.as) << "r = " << c.r;
        EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(c.r), c.ac) << "r = " << c.r;
    }
    // The cubic of A_s passes 0.6 before 3.3, so the cap, not the polynomial, holds there.
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(3.3), 0.6);
}

TEST(Coefficients, SandPolynomialsUpToFourAndAHalfThenConstants) {
    double A = 0, B = 0;
    // The arguments are depth, width and the cyclic flag, with A and B returned by reference. A
    // ratio of exactly 4.5 still belongs to the polynomials.
    Compute_Sand_A_B(4.5, 1.0, false, A, B);
    const double r = 4.5;
    EXPECT_DOUBLE_EQ(A, ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r +
                            2.8640755231);
    EXPECT_DOUBLE_EQ(
        B, (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r +
               2.231503527);
    Compute_Sand_A_B(4.5000001, 1.0, false, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.5);
    // The ratio 9.0000002 / 2 = 4.5000001 is again just past the limit; cyclic loading changes the
    // constant B from 0.5 to 0.55 but leaves A at 0.88.
    Compute_Sand_A_B(9.0000002, 2.0, true, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.55);
    // At the ground surface: the constant terms.
    Compute_Sand_A_B(0.0, 24.0, false, A, B);
    EXPECT_DOUBLE_EQ(A, 2.8640755231);
    EXPECT_DOUBLE_EQ(B, 2.231503527);
    Compute_Sand_A_B(0.0, 24.0, true, A, B);
    EXPECT_DOUBLE_EQ(A, 0.69106991751);
    EXPECT_DOUBLE_EQ(B, 0.51513983583);
}

constexpr double kDeg = 3.141592653589793 / 180.0;

TEST(Coefficients, DefaultSandModulusByAngleWaterAndUnits) {
    struct Case {
        const char* what;
        double phi_deg, gamma;
        int32_t iunits;
        double k;
    };
    // The constants above 45 degrees equal the polynomials at 45 (228.76572 and 394.713), so k
    // doesn't jump there, even if converting 45 to radians rounds slightly upward. Below 27.6423
    // degrees k falls linearly towards zero: submerged at 20 degrees, 10.2068 * 20 / 27.6423 is
    // about 7.385.
    const Case cases[] = {
        {"30 degrees submerged", 30.0, 0.036, IUNITS_USCS, 34.54497},
        {"45 degrees submerged: the polynomial", 45.0, 0.036, IUNITS_USCS,
         ((0.0166 * 45 - 1.55262) * 45 + 58.42955) * 45 - 769.18353},
        {"45 degrees above water: the polynomial", 45.0, 0.07, IUNITS_USCS,
         (0.4168 * 45 - 8.1254) * 45 - 83.664},
        {"above 45 submerged", 46.0, 0.036, IUNITS_USCS, 228.76572},
        {"above 45 above water", 46.0, 0.07, IUNITS_USCS, 394.713},
        {"below 27.6423 submerged", 20.0, 0.036, IUNITS_USCS, 10.206825192482938 * 20 / 27.6423},
        {"below 27.6423 above water", 20.0, 0.07, IUNITS_USCS, 10.206780684071944 * 20 / 27.6423},
        {"0.045 pci counts as submerged", 30.0, 0.045, IUNITS_USCS, 34.54497},
        {"SI submerged", 30.0, 12.225, IUNITS_SI, 34.54497 * 271.4471378},
        {"SI above water above 45", 50.0, 18.0, IUNITS_SI, 107143.7141024514},
    };
    // The tolerance is relative for k above 1, about 0.000345 for 34.54497, which leaves room for
    // expected values written to five decimals.
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Default_k_Sand(c.phi_deg * kDeg, c.gamma, c.iunits), c.k,
                    1e-5 * std::max(1.0, c.k))
            << c.what;
}

class DefaultSandModulusFiles : public SoilTest {};

// Generic units, and a run that named no unit system (IUNITS 0), have no default.
TEST_F(DefaultSandModulusFiles, GenericUnitsIsRuntimeError13InBothFiles) {
    for (int32_t iunits : {3, 0}) {
        SCOPED_TRACE(iunits);
        // gtest calls SetUp only once before the body; repeating it keeps the error and text of
        // the first unit value from satisfying the checks of the second.
        SetUp();
        EXPECT_EQ(fn_Default_k_Sand(30.0 * kDeg, 0.036, iunits), 0.0);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 213);
        const std::string rep = report();
        const std::string run = runtime();
        for (const std::string* text : {&rep, &run}) {
            // The match includes blank lines and trailing spaces, so a change of layout fails too.
            EXPECT_NE(text->find("\n\n**** Runtime Error No. 13 ****\n\nProblem:  Generic units "
                                 "have been selected for use in computations in      \n"),
                      std::string::npos);
            EXPECT_NE(text->find("a non-zero for k.\n"), std::string::npos);
        }
    }
}

} // namespace
} // namespace tarvo::soiltest

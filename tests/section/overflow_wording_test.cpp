// The overflow refusal says what the computed quantity did, whatever the size of the value it
// names: an infinity, or no number after an overflow since the section's analysis began,
// "exceed the largest number"; no number after an underflow only, "fall below the smallest
// number". Every line of the message lies within 80 columns.
#include <cmath>
#include <limits>
#include <string>

#include "section/overflow_checks.h"
#include "section_records.h"

namespace tarvo::test {
namespace {

class OverflowWording : public SectionRecords {
  protected:
    std::string report_text() {
        std::string text;
        for (const auto& line : report()) text += line + "\n";
        return text;
    }
    // The refusal of a quantity that came out `computed` after `work` ran, and its report.
    std::string refusal(double named, double computed, void (*work)()) {
        Start_Section_Overflow_Watch();
        work();
        Input_Error_Section_Overflow(1, {"the modulus of elasticity", named, 1.0},
                                     "the bending curvature", computed);
        return report_text();
    }
};

volatile double g_operand = 1e300;

void Overflow() {
    g_operand = g_operand * g_operand; // infinity, with the overflow flag raised
    g_operand = 1e300;
}
void Underflow() {
    g_operand = (1.0 / g_operand) / g_operand; // 0, with the underflow flag only
    g_operand = 1e300;
}

TEST_F(OverflowWording, TellsWhatTheQuantityDidNotTheSizeOfTheValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double named, computed;
        void (*work)();
        const char* words;
    };
    const Case cases[] = {
        {"a small value, an infinite quantity", 1e-290, inf, Underflow, "exceed the largest"},
        {"a small value, no number after an overflow", 1e-290, nan, Overflow, "exceed the largest"},
        {"a large value, no number after an underflow", 1e290, nan, Underflow,
         "fall below the smallest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string text = refusal(c.named, c.computed, c.work);
        std::string joined = text;
        for (std::size_t at = 0; (at = joined.find("\n          ", at)) != std::string::npos;)
            joined.replace(at, 11, " ");
        EXPECT_NE(joined.find("makes the computation of the bending curvature " +
                              std::string(c.words) + " number"),
                  std::string::npos)
            << text;
        for (const auto& line : report()) EXPECT_LE(line.size(), 80u) << line;
    }
}

} // namespace
} // namespace tarvo::test

// Sections whose arithmetic leaves the range of numbers, through the shared library: a cased
// shaft of 1E60 in, a pipe of 1E80 in and a shaft of 1E200 in are refused with Input Data
// Error 93 naming the section and its diameter, and no file of the run holds a value that is
// not a number; the same sections just below run to the end with their closed-form areas.
// The reader refuses the values it computes itself (a pile's E*I, the third quantity of an
// input curve) before the echo writes them, and a full analysis with such a section stops
// before its load cases.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

constexpr double kPi = 3.141592653589793;

// A run for bending stiffness only of one section, at thrusts of 0 and 200 kips (or kN).
std::string Bending_Stiffness_Only(const std::string& section_lines, const char* units = "USCS") {
    return "TARVOP10\nTITLE\nsections past the range of numbers\n\n\n\n\nOPTIONS\nUnits " +
           std::string(units) +
           "\nUseLRFD NO\nComputeEIOnly YES\nComputeKmatrix NO\nComputePushover NO\n"
           "ComputePileBuckling NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
           "ComputeInteraction NO\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           section_lines + "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1 0.0\n2 200000.0\nEND\n";
}

const std::string kConcrete = "4000\n0.75\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n";
const std::string kBars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                          "60000\n29000000\n8\n1\n9\n1.128\n1.0\n3.0\n0.0\n";

std::string Shaft(const std::string& D) {
    return "1\n30.0\n0\n" + D + "\n" + kConcrete + kBars + "Unconfined Section\n";
}
std::string Cased_Shaft(const std::string& D, const std::string& wall) {
    return "2\n30.0\n0\n" + D + "\n" + wall + "\n36000\n29000000\n" + kConcrete + kBars;
}
std::string Pipe(const std::string& D, const std::string& wall) {
    return "4\n10.0\n0\n" + D + "\n" + wall + "\n36000\n29000000\n";
}

// The report, plot and runtime files of the run in the current folder, one text.
std::string Run_Files() {
    return read_file("out.txt") + read_file("plot.txt") + read_file("run.txt");
}

// The text with the wrapped lines of a message (those that go on ten blanks in) joined to the
// line before them.
std::string Unwrapped(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("\n          ", at)) != std::string::npos) text.replace(at, 11, " ");
    return text;
}

bool Has_Non_Finite(const std::string& text) {
    static const std::regex bad("Not-a-N|NaN|(^|[^A-Za-z])-?Inf([^A-Za-z]|$)");
    return std::regex_search(text, bad);
}

struct Refused {
    const char* name;
    std::string input;
    std::string problem; // the problem line, from its value
    std::string quantity;
};

TEST(SectionOverflow, SectionsPastTheRangeAreRefusedWithNothingButNumbersWritten) {
    const Refused cases[] = {
        {"cased shaft of 1E60 in", Bending_Stiffness_Only(Cased_Shaft("1E60", "1.04E58")),
         "1.00000000E+60 of the diameter of section 1 in SECTIONS",
         "the bending stiffness at the factored moment capacity"},
        {"pipe of 1E80 in", Bending_Stiffness_Only(Pipe("1E80", "2.08E78")),
         "1.00000000E+80 of the diameter of section 1 in SECTIONS", "the moment of inertia"},
        {"shaft of 1E200 in", Bending_Stiffness_Only(Shaft("1E200")),
         "1.00000000+200 of the diameter of section 1 in SECTIONS",
         "the gross area of the section"},
        // The pipe's E*I in lb-in^2, the stiffness the pile takes at a depth, passes the range
        // at 1E76 in (in kip-in^2 the section's own block would still hold it).
        {"pipe of 1E76 in", Bending_Stiffness_Only(Pipe("1E76", "2.08E74")),
         "1.00000000E+76 of the diameter of section 1 in SECTIONS", "the bending stiffness E*I"},
        // In SI the value is the one the input gave, in millimetres.
        {"SI pipe of 1E81 mm", Bending_Stiffness_Only(Pipe("1E81", "2.08E79"), "SI"),
         "1.00000000E+81 of the diameter of section 1 in SECTIONS", "the moment of inertia"},
        // Moment over stiffness of an input curve, computed by the reader and echoed.
        {"input curve of M 1E300 and EI 1E-10",
         Bending_Stiffness_Only("13\n10.0\n0\n24.0\n1\n0.0\n2\n0\n1E-10\n1E300\n1E-10\n"),
         "1.00000000+300 of the bending moment of curve 1, point 2 of section 1 in SECTIONS",
         "the curvature of curve 1, point 2"},
        // E*I of an elastic-plastic section, echoed as its bending stiffness.
        {"elastic-plastic E*I",
         Bending_Stiffness_Only("12\n40.0\n0\n0\n4\n29000000\n6800000\n"
                                "14.70\n13.83\n0.615\n0.615\n26.1\n1E303\n"),
         "1.00000000+303 of the moment of inertia of section 1 in SECTIONS",
         "the bending stiffness E*I at the top"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        EXPECT_EQ(run_input(c.input), 193);
        const std::string files = Run_Files();
        EXPECT_FALSE(Has_Non_Finite(files)) << files;
        const std::string report = read_file("out.txt");
        const std::string message = Unwrapped(report);
        EXPECT_TRUE(contains(report, "**** Input Data Error No. 93 ****")) << report;
        EXPECT_TRUE(contains(message, "Problem:  The value " + c.problem + " makes")) << report;
        EXPECT_TRUE(contains(message, "makes the computation of " + c.quantity)) << report;
        EXPECT_FALSE(contains(read_file("run.txt"), "The analysis ended normally."));
    }
}

// Just below: the same sections run as before, every value a number, the areas those of the
// closed forms (the report's exponent form leaves out the E of a three-digit exponent).
TEST(SectionOverflow, SectionsJustBelowTheRangeRunToTheEnd) {
    const auto read = [](std::string field) {
        const std::size_t sign = field.find_last_of("+-");
        if (sign != std::string::npos && sign > 0 && field[sign - 1] != 'E')
            field.insert(sign, "E");
        return std::stod(field);
    };
    const auto value_of = [&read](const std::string& report, const std::string& label) {
        const std::size_t at = report.find(label);
        return at == std::string::npos ? std::nan("") : read(report.substr(at + 57, 12));
    };
    {
        RunFolder folder;
        EXPECT_EQ(run_input(Bending_Stiffness_Only(Cased_Shaft("1E40", "1.04E38"))), 0);
        EXPECT_FALSE(Has_Non_Finite(Run_Files()));
        EXPECT_NEAR(value_of(read_file("out.txt"), "Gross Area of Pile") / (kPi / 4.0 * 1e80), 1.0,
                    1e-4);
    }
    {
        RunFolder folder;
        EXPECT_EQ(run_input(Bending_Stiffness_Only(Shaft("1E39"))), 0);
        EXPECT_FALSE(Has_Non_Finite(Run_Files()));
        EXPECT_NEAR(value_of(read_file("out.txt"), "Gross Area of Shaft") / (kPi / 4.0 * 1e78), 1.0,
                    1e-4);
    }
    {
        RunFolder folder;
        const double D = 1e70, Di = D - 2.0 * 2.08e68;
        EXPECT_EQ(run_input(Bending_Stiffness_Only(Pipe("1E70", "2.08E68"))), 0);
        EXPECT_FALSE(Has_Non_Finite(Run_Files()));
        EXPECT_NEAR(value_of(read_file("out.txt"), "Cross-sectional Area") /
                        (kPi / 4.0 * (D * D - Di * Di)),
                    1.0, 1e-4);
    }
}

// A full analysis whose elastic pipe has a bottom E*I past the range (inertia 1E308 in^4)
// used to run its load cases without a solution and without a message; it stops at reading.
TEST(SectionOverflow, AFullAnalysisStopsBeforeItsLoadCases) {
    RunFolder folder;
    std::string input = read_file(
        (std::filesystem::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat").string());
    input = replaced(input, "2549.4\n2549.4\nSOIL LAYERS", "2549.4\n1E308\nSOIL LAYERS");
    EXPECT_EQ(run_input(input), 193);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(Unwrapped(report), "Problem:  The value 1.00000000+308 of the moment of "
                                            "inertia at the bottom of section 1 in SECTIONS "))
        << report;
    EXPECT_FALSE(contains(report, "Computing lateral response"));
    EXPECT_FALSE(Has_Non_Finite(Run_Files()));
}

} // namespace

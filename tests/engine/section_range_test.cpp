// Sections and piles past what the analysis computes with, through the shared library. A
// section length whose value in the unit the analysis computes in (inches for a US customary
// run) passes the largest number, or a pile so long that its load cases cannot be computed, is
// refused with Input Data Error 93 naming the section's length as the input gave it; so is a
// section whose load-case stresses would not be numbers. The overflow refusal names the
// strain-hardening values too, says what the computed quantity did, and keeps its lines within
// 80 columns. No refused run writes a value that is not a number; the values just inside run.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

std::string Example(const char* name) {
    return read_file((std::filesystem::path(TARVO_EXAMPLES) / name).string());
}

// The elastic pipe pile of the examples (a full analysis, US customary units), its section
// length, pipe diameters, areas and the thrust of load case 1 replaced.
std::string Elastic_Pipe(const std::string& length, const std::string& diameter = "24.0",
                         const std::string& area = "36.914", const std::string& thrust = "0.0") {
    std::string input = Example("elastic_pipe_pile_in_subgrade.dat");
    input = replaced(input, "1\n1\n11\n60.0\n", "1\n1\n11\n" + length + "\n");
    input = replaced(input, "24.0\n24.0\n", diameter + "\n" + diameter + "\n");
    input = replaced(input, "36.914\n36.914\n", area + "\n" + area + "\n");
    // The soil reaches below the tip of every pile analysed here.
    input = replaced(input, "16 2.0 70.0", "16 2.0 1E101");
    return replaced(input, "1 1 20000.0 0.0 0.0 1", "1 1 20000.0 0.0 " + thrust + " 1");
}

// The same pile in SI units: lengths in metres, the pipe in millimetres.
std::string Elastic_Pipe_SI(const std::string& length, const std::string& area_mm2 = "23815.0",
                            const std::string& thrust = "0.0") {
    std::string input = Elastic_Pipe(length, "610.0", area_mm2, thrust);
    input = replaced(input, "Units USCS", "Units SI");
    input = replaced(input, "29000000", "200000000");
    input = replaced(input, "0.5\n0.5\n", "12.7\n12.7\n");
    input = replaced(input, "2549.4\n2549.4\n", "1061000000\n1061000000\n");
    input = replaced(input, "62.4 50.0\n62.4 400.0", "9.8 13000.0\n9.8 110000.0");
    return replaced(input, "MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n2.5");
}

// A run for bending stiffness only of steel pipe sections of the given lengths.
std::string Pipes_Bending_Stiffness_Only(std::initializer_list<const char*> lengths,
                                         const char* units = "USCS") {
    std::string sections = "SECTIONS\n" + std::to_string(lengths.size()) + "\n";
    int number = 0;
    for (const char* length : lengths)
        sections +=
            std::to_string(++number) + "\n4\n" + length + "\n0\n24.0\n0.5\n36000\n29000000\n";
    return "TARVOP10\n" + title_block("pipes for bending stiffness only") + "OPTIONS\nUnits " +
           units +
           "\nUseLRFD NO\nComputeEIOnly YES\nComputeKmatrix NO\nComputePushover NO\n"
           "ComputePileBuckling NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
           "ComputeInteraction NO\nEND OPTIONS\n" +
           sections + "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1 0.0\n2 200000.0\nEND\n";
}

std::string Run_Files() {
    return read_file("out.txt") + read_file("plot.txt") + read_file("run.txt");
}

bool Has_Non_Finite(const std::string& text) {
    static const std::regex bad("Not-a-N|NaN|(^|[^A-Za-z])-?Inf([^A-Za-z]|$)");
    return std::regex_search(text, bad);
}

// The Input Data Error 93 block of the report, from its header to its solution line.
std::string Error_93_Block(const std::string& report) {
    const std::size_t from = report.find("**** Input Data Error No. 93 ****");
    if (from == std::string::npos) return "";
    const std::size_t to = report.find("Solution:", from);
    return report.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The block's problem as one text: each line that goes on ten blanks in joined to the one
// before it.
std::string Unwrapped(std::string block) {
    std::size_t at = 0;
    while ((at = block.find("\n          ", at)) != std::string::npos) block.replace(at, 11, " ");
    return block;
}

// Every line of the block is within the report's 80 columns.
bool Within_80_Columns(const std::string& block) {
    std::istringstream lines(block);
    std::string line;
    while (std::getline(lines, line))
        if (line.size() > 80) return false;
    return true;
}

struct Refusal {
    const char* name;
    std::string input;
    std::string problem; // "The value ... in SECTIONS", unwrapped
    std::string reason;  // the words that follow it
};

void Expect_Refused(const Refusal& c) {
    SCOPED_TRACE(c.name);
    RunFolder folder;
    EXPECT_EQ(run_input(c.input), 193);
    const std::string block = Error_93_Block(read_file("out.txt"));
    const std::string problem = Unwrapped(block);
    EXPECT_TRUE(contains(problem, "Problem:  The value " + c.problem + " " + c.reason)) << block;
    EXPECT_TRUE(Within_80_Columns(block)) << block;
    EXPECT_FALSE(Has_Non_Finite(Run_Files()));
    EXPECT_FALSE(contains(read_file("run.txt"), "Computing lateral response"));
}

// The longest pile whose load cases can be computed: the fourth root of the largest number, in
// inches or metres; in feet a twelfth of it.
const double kLongest = std::sqrt(std::sqrt(DBL_MAX));

TEST(SectionRange, SectionAndPileLengthsPastTheRangeAreRefused) {
    std::ostringstream feet, metres;
    feet.precision(9);
    metres.precision(9);
    feet << kLongest / 12.0;
    metres << kLongest;
    EXPECT_EQ(feet.str(), "9.64934077e+75");
    EXPECT_EQ(metres.str(), "1.15792089e+77");
    const Refusal cases[] = {
        // 1E308 ft is 1.2E309 in: "Length of Section = Inf ft" in the report, status 0.
        {"US pipe of 1E308 ft for bending stiffness only", Pipes_Bending_Stiffness_Only({"1E308"}),
         "1.00000000+308 of the length of section 1 in SECTIONS",
         "makes the length of section 1 in inches exceed the largest number (1.79769313+308)."},
        // Each section in range, the pile below them not.
        {"US pipes of 1E307 ft and 1E307 ft", Pipes_Bending_Stiffness_Only({"1E307", "1E307"}),
         "1.00000000+307 of the length of section 2 in SECTIONS",
         "makes the length of the pile in inches exceed the largest number (1.79769313+308)."},
        {"SI pipes of 1E308 m and 1E308 m", Pipes_Bending_Stiffness_Only({"1E308", "1E308"}, "SI"),
         "1.00000000+308 of the length of section 2 in SECTIONS",
         "makes the length of the pile exceed the largest number (1.79769313+308)."},
        // The analysis used to end with -500, blamed on a top deflection that was no number.
        {"US analysis of 1.5E307 ft", Elastic_Pipe("1.5E307"),
         "1.50000000+307 of the length of section 1 in SECTIONS",
         "makes the length of section 1 in inches exceed the largest number (1.79769313+308)."},
        // Within the range, past the longest pile the solution can compute with.
        {"US analysis of 1E100 ft", Elastic_Pipe("1E100"),
         "1.00000000+100 of the length of section 1 in SECTIONS",
         "makes the pile longer than the longest pile, in feet, whose load cases can be computed "
         "(9.64934077E+75)."},
        {"US analysis just past the longest pile", Elastic_Pipe("9.6494E75"),
         "9.64940000E+75 of the length of section 1 in SECTIONS",
         "makes the pile longer than the longest pile, in feet, whose load cases can be computed "
         "(9.64934077E+75)."},
        {"SI analysis of 1E100 m", Elastic_Pipe_SI("1E100"),
         "1.00000000+100 of the length of section 1 in SECTIONS",
         "makes the pile longer than the longest pile, in metres, whose load cases can be "
         "computed (1.15792089E+77)."},
    };
    for (const Refusal& c : cases) Expect_Refused(c);
}

// The same sections just inside: a run for bending stiffness only needs only the length itself
// in range, and prints it; a pile just below the longest is analysed (its load cases end as the
// solution of so long a pile does, not for want of numbers to compute with).
TEST(SectionRange, LengthsJustInsideRun) {
    {
        RunFolder folder;
        EXPECT_EQ(run_input(Pipes_Bending_Stiffness_Only({"1E307"})), 0);
        EXPECT_FALSE(Has_Non_Finite(Run_Files()));
        EXPECT_TRUE(std::regex_search(read_file("out.txt"),
                                      std::regex("Length of Section +=   1\\.0000\\+307 ft")))
            << read_file("out.txt");
    }
    {
        RunFolder folder;
        EXPECT_EQ(run_input(Pipes_Bending_Stiffness_Only({"1E308", "1E307"}, "SI")), 0);
        EXPECT_FALSE(Has_Non_Finite(Run_Files()));
    }
    {
        RunFolder folder;
        EXPECT_NE(run_input(Elastic_Pipe("9.6493E75")), 193);
        EXPECT_TRUE(contains(read_file("run.txt"), "Computing lateral response"));
    }
}

TEST(SectionRange, SectionsWhoseLoadCaseStressesAreNoNumbersAreRefused) {
    const Refusal cases[] = {
        // 100 kips over 1E-308 in2: "Inf" in the total stress of every printed node, status 0.
        {"US area of 1E-308 in2 under 100 kips", Elastic_Pipe("60.0", "24.0", "1E-308", "100000.0"),
         "1e-308 of the area at the top of section 1 in SECTIONS",
         "makes the computation of the axial stress P/A of the largest axial thrust of the load "
         "cases at the top of the section exceed the largest number (1.79769313+308)."},
        // E c = 29,000,000 psi x 5E307 in: the bending stress of any moment is infinite.
        {"US width of 1E308 in", Elastic_Pipe("60.0", "1E308"),
         "1.00000000+308 of the diameter at the top of section 1 in SECTIONS",
         "makes the computation of the bending stress per unit curvature E*c at the top of the "
         "section exceed the largest number (1.79769313+308)."},
        // 1E-302 mm2 is 1E-308 m2; the value named is the one the input gave.
        {"SI area of 1E-302 mm2 under 100 kN", Elastic_Pipe_SI("18.3", "1E-302", "100.0"),
         "1e-302 of the area at the top of section 1 in SECTIONS",
         "makes the computation of the axial stress P/A of the largest axial thrust of the load "
         "cases at the top of the section exceed the largest number (1.79769313+308)."},
    };
    for (const Refusal& c : cases) Expect_Refused(c);
}

// Just inside, and where the nodal table does not print the total stress, the same sections
// run with numbers only.
TEST(SectionRange, SectionsWhoseStressesAreNumbersOrUnprintedRun) {
    const std::string tiny_area = Elastic_Pipe("60.0", "24.0", "1E-308", "100000.0");
    const std::string cases[] = {
        Elastic_Pipe("60.0", "24.0", "1E-300", "100000.0"),
        Elastic_Pipe("60.0", "1E300"),
        replaced(tiny_area, "PrintNarrowReport NO", "PrintNarrowReport YES"),
        replaced(tiny_area, "PrintSummaryOnly NO", "PrintSummaryOnly YES"),
    };
    for (const std::string& input : cases) {
        SCOPED_TRACE(input.substr(input.find("SECTIONS"), 120));
        RunFolder folder;
        EXPECT_EQ(run_input(input), 0);
        EXPECT_FALSE(Has_Non_Finite(Run_Files()));
    }
}

// A confined round shaft with strain hardening, for bending stiffness only.
std::string Confined_Shaft(const std::string& ratio, const std::string& onset,
                           const std::string& ultimate) {
    return "TARVOP10\n" + title_block("confined shaft with strain hardening") +
           "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\nComputeKmatrix NO\n"
           "ComputePushover NO\nComputePileBuckling NO\nPrintSummaryOnly NO\n1\n"
           "PrintNarrowReport NO\nComputeInteraction NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n1\n30.0\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n"
           "9\n1.128\n1.0\n3.0\n0.0\nConfined Section\n1\n4\n1\n60000\n0.5\n0.2\n6.0\n"
           "Strain Hardening for Longitudinal Reinforcement\n" +
           ratio + "\n" + onset + "\n" + ultimate +
           "\nAXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1 0.0\n2 200000.0\nEND\n";
}

TEST(SectionRange, TheOverflowRefusalNamesTheInputAndWhatTheQuantityDid) {
    std::string elastic_plastic = Example("bending_stiffness_only.dat");
    elastic_plastic = replaced(elastic_plastic, "4\n29000000\n6800000\n", "4\n1E-290\n1E21\n");
    const Refusal cases[] = {
        // The strain-hardening values are among those it chooses from: no longer "the value
        // 29000000. of the rebar modulus of elasticity".
        {"ultimate strain of 1E200", Confined_Shaft("1.5", "0.01", "1E200"),
         "1.00000000+200 of the ultimate strain of the bars of section 1 in SECTIONS",
         "makes the computation of the depth to the neutral axis"},
        {"ultimate strain of 1E300", Confined_Shaft("1.5", "0.01", "1E300"),
         "1.00000000+300 of the ultimate strain of the bars of section 1 in SECTIONS",
         "makes the computation of"},
        {"strain-hardening ratio of 1E308", Confined_Shaft("1E308", "0.01", "0.1"),
         "1.00000000+308 of the strain-hardening ratio fsu/fy of the bars of section 1 in "
         "SECTIONS",
         "makes the computation of"},
        // Mp / (E I) / 100 = 1E21 / (1E-290 x 904) / 100 steps the curvature past the largest
        // number at point 104, though the value named is below 1.
        {"elastic-plastic modulus of 1E-290 and plastic moment of 1E21", elastic_plastic,
         "1e-290 of the modulus of elasticity of section 1 in SECTIONS",
         "makes the computation of the bending curvature of the moment-curvature curve at axial "
         "thrust no. 1, point 104 exceed the largest number (1.79769313+308)."},
    };
    for (const Refusal& c : cases) Expect_Refused(c);
    // Strain hardening in range runs as before.
    RunFolder folder;
    EXPECT_EQ(run_input(Confined_Shaft("1.5", "0.01", "0.1")), 0);
    EXPECT_FALSE(Has_Non_Finite(Run_Files()));
}

} // namespace

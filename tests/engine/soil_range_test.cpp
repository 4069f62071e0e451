// Soil layers whose p-y curves leave the range of numbers, through the shared library: the
// examples with one soil value (or the pile width) pushed far from 1 are refused with Input
// Data Error 93 naming the layer and the value to correct, before any p-y curve is listed, also
// where only the soil spring Es*h of the nodal table would pass the largest number; no file of
// the run holds a value that is not a number; values as extreme whose curves and springs stay
// numbers run to their end with numbers only (a curve that stiffens past it where no case
// deflects included); and the check, which runs every criterion first, leaves the run as it
// was.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

std::string Example(const char* name) {
    return read_file((std::filesystem::path(TARVO_EXAMPLES) / name).string());
}

struct Change {
    std::string from, to;
};

// The example with each `from` replaced (once, where it must be found) by its `to`.
std::string Changed(const char* example, std::initializer_list<Change> changes) {
    std::string text = Example(example);
    for (const Change& c : changes) {
        const std::size_t at = text.find(c.from);
        EXPECT_NE(at, std::string::npos) << example << ": " << c.from;
        if (at != std::string::npos) text.replace(at, c.from.size(), c.to);
    }
    return text;
}

bool Has_Non_Finite(const std::string& text) {
    static const std::regex bad("Not-a-N|NaN|(^|[^A-Za-z])-?Inf([^A-Za-z]|$)");
    return std::regex_search(text, bad);
}

// The problem of the report's Input Data Error 93, its wrapped lines joined: the lines of a
// message are at most 80 columns, each further line ten blanks in.
std::string Problem_Text(const std::string& report) {
    const std::size_t from = report.find("Problem:  ");
    const std::size_t to = report.find("\nSolution:", from);
    if (from == std::string::npos || to == std::string::npos) return {};
    std::string text = report.substr(from + 10, to - from - 10);
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) {
        const std::size_t end = text.find('\n', at + 1);
        EXPECT_LE((end == std::string::npos ? text.size() : end) - at - 1, 80u) << text;
        EXPECT_EQ(text.compare(at, 11, "\n          "), 0) << text;
        text.replace(at, 11, " ");
    }
    return text;
}

// The elastic pipe of the elastic-subgrade example replaced by a section of the given width
// whose bending stiffness is given as a curve (1E10 lb-in2 throughout): the width enters only
// the p-y curves. The subgrade modulus grows from 50 pci at 2 ft to 400 pci at 70 ft, and the
// 60 ft pile has 100 increments of 7.2 in: the spring k b h of a node at z inches below the head
// is (50 + (z - 24) 350 / 816) b 7.2.
std::string Wide_Section_In_Subgrade(const std::string& width) {
    return Changed(
        "elastic_pipe_pile_in_subgrade.dat",
        {{"11\n60.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n2549.4\n2549.4\n",
          "13\n60.0\n0\n" + width + "\n1\n0.0\n2\n1000000\n1.0E10\n2000000\n1.0E10\n"}});
}

// The user-curve example with the third point of the top curve of layer 2 (10 ft) raised from
// 2000 lb/in to p at 0.5 in: the curve stiffens, and its largest secant is p / 0.5 there. The
// 50 ft pile has 100 increments of 6 in; the nodes at 10 ft and below deflect far less than
// 0.1 in.
std::string Stiffening_User_Curve(const std::string& p) {
    return Changed("user_input_py_curves.dat", {{"120 5\n0.0 0.0\n0.1 800.0\n0.5 2000.0\n",
                                                 "120 5\n0.0 0.0\n0.1 800.0\n0.5 " + p + "\n"}});
}

const char* const kLiquefied = "liquefied_sands_and_loess_si.dat";
const char* const kClayOverRock = "soft_clay_over_massive_rock.dat";
const char* const kClayOverSand = "stiff_clay_over_sand_cyclic.dat";
const std::string kLargest = " exceed the largest number (1.79769313+308).";

struct Refused {
    const char* name;
    std::string input;
    std::string problem;  // what follows "Problem:  The value ", up to the relation
    std::string relation; // the rest of the problem, wrapped in the message
};

// Each ran before with a curve or listed value that is not a number (A, the effective cohesion,
// Yk), with status 0 or a warning about another value, or could not run at all.
TEST(SoilRange, LayersWhoseCurvesLeaveTheRangeAreRefused) {
    const Refused cases[] = {
        // Liquefied sand below the first layer takes its depth from the effective stress.
        {"liquefied sand of 1E300 kN/m3",
         Changed(kLiquefied, {{"8 2.0 4.0\n9.0\n9.0\n", "8 2.0 4.0\n1E300\n1E300\n"}}),
         "1.00000000+300 of the unit weight at the top of layer 2 in SOIL LAYERS",
         "makes the p-y curves of layer 2" + kLargest},
        {"hybrid liquefied sand of 1E300 kN/m3",
         Changed(kLiquefied, {{"9.0 10.0 0.0 0.0\n9.0 14.0 0.0 0.0",
                               "1E300 10.0 0.0 0.0\n1E300 14.0 0.0 0.0"}}),
         "1.00000000+300 of the unit weight at the top of layer 3 in SOIL LAYERS",
         "makes the p-y curves of layer 3" + kLargest},
        // The rock's strength on its top is taken with the clay's: the clay's value breaks the
        // rock's curve listed there.
        {"soft clay of 1E300 psf over massive rock",
         Changed(kClayOverRock,
                 {{"60.0 500.0 0.01\n60.0 800.0 0.01", "60.0 1E300 0.01\n60.0 1E300 0.01"},
                  {"2 25.0\n", "2 20.0\n"}}),
         "1.00000000+300 of the undrained cohesion at the bottom of layer 1 in SOIL LAYERS",
         "makes the p-y curves of layer 2" + kLargest},
        {"sand of 1E300 pcf",
         Changed(kClayOverSand,
                 {{"60.0 34.0 0.0\n62.0 36.0 0.0", "1E300 34.0 0.0\n1E300 36.0 0.0"}}),
         "1.00000000+300 of the unit weight at the top of layer 2 in SOIL LAYERS",
         "makes the p-y curves of layer 2" + kLargest},
        // An angle of 1E300 degrees leaves no number of the curve (no infinity first).
        {"sand of 1E300 degrees",
         Changed(kClayOverSand,
                 {{"60.0 34.0 0.0\n62.0 36.0 0.0", "60.0 1E300 0.0\n62.0 1E300 0.0"}}),
         "1.00000000+300 of the friction angle at the top of layer 2 in SOIL LAYERS",
         "makes the p-y curves of layer 2 leave the range of numbers."},
        // A strain next to 0 puts y50 below the smallest number and the limiting modulus over
        // the largest; the value is written as it is, not as the report's 0 of small values.
        {"soft clay with an epsilon-50 of 1E-320",
         Changed(kClayOverRock,
                 {{"60.0 500.0 0.01\n60.0 800.0 0.01", "60.0 500.0 1E-320\n60.0 800.0 1E-320"}}),
         "1e-320 of epsilon-50 at the top of layer 1 in SOIL LAYERS",
         "makes the p-y curves of layer 1" + kLargest},
        // The initial slope of a user curve, p over y of its second point.
        {"user curve of 1E10 lb/in at 1E-300 in",
         Changed("user_input_py_curves.dat",
                 {{"110 5\n0.0 0.0\n0.1 200.0\n", "110 5\n0.0 0.0\n1E-300 1E10\n"}}),
         "1e-300 of the deflection y of point 2 of the top p-y curve of layer 1 in SOIL LAYERS",
         "makes the p-y curves of layer 1 leave the range of numbers."},
        // The criterion's own check of Poisson's ratio would have quoted its interpolation,
        // -Inf between 1E308 and 0.25: the value past the range is named instead.
        {"massive rock with a Poisson's ratio of 1E308",
         Changed(kClayOverRock, {{"140.0 5000.0 35 0.25 ", "140.0 5000.0 35 1E308 "}}),
         "1.00000000+308 of Poisson's ratio at the top of layer 2 in SOIL LAYERS",
         "makes the p-y curves of layer 2" + kLargest},
        // The secant modulus k b stays below the largest number (3.5E307 lb/in2 at the tip),
        // but the spring k b h printed for each node passes it from 40.8 ft down (k above
        // 249.7 pci): at 58.8 ft, 342.35 x 1E305 x 7.2 = 2.46E308.
        {"a section 1E305 in wide over an elastic subgrade", Wide_Section_In_Subgrade("1E305"),
         "1.00000000+305 of the pile width at the top of section 1 in SECTIONS",
         "makes the p-y curves of layer 1" + kLargest},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        EXPECT_EQ(run_input(c.input), 193);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, "**** Input Data Error No. 93 ****")) << report;
        EXPECT_EQ(Problem_Text(report), "The value " + c.problem + " " + c.relation) << report;
        // Refused before the listing: no curve is written, and nothing but numbers.
        EXPECT_FALSE(contains(report, "p-y Curves Reported for Specified Depths"));
        EXPECT_TRUE(plot_records("plot.txt", "Line 8(").empty());
        const std::string files = report + read_file("plot.txt") + read_file("run.txt");
        EXPECT_FALSE(Has_Non_Finite(files)) << files;
    }
}

struct Usable {
    const char* name;
    std::string input;
    int32_t status;
    bool listed = true; // the input asks for p-y curves at given depths
    // Where a spring nears the largest number: the depth that starts its nodal row, and the
    // spring Es*h that the row prints.
    std::string depth{}, spring{};
};

// As far from 1, but the curves stay numbers: the runs end as they did, listing their curves
// with numbers only.
TEST(SoilRange, ExtremeValuesWhoseCurvesStayNumbersRunToTheEnd) {
    const Usable cases[] = {
        // A steep initial line only moves the point where the curve leaves it.
        {"sand with a k of 1E300 pci",
         Changed(kClayOverSand,
                 {{"60.0 34.0 0.0\n62.0 36.0 0.0", "60.0 34.0 1E300\n62.0 36.0 1E300"}}),
         0},
        // The first layer's curve takes the true depth, not the effective stress; the layers
        // below it (loess) take no unit weight.
        {"liquefied sand of 1E300 kN/m3 as the first layer",
         Changed(kLiquefied,
                 {{"4\n14 0.0 2.0\n8.0 2000.0\n8.0 3000.0\n8 2.0 4.0\n9.0\n9.0\n9 4.0 "
                   "6.0\n9.0 10.0 0.0 0.0\n9.0 14.0 0.0 0.0\n",
                   "3\n8 0.0 2.0\n1E300\n1E300\n14 2.0 6.0\n8.0 2000.0\n8.0 3000.0\n"}}),
         0},
        // Every spring within the largest number: at 58.8 ft 342.35 x 7.1E304 x 7.2 = 1.750E308
        // (the tip node, 1.78E308, prints half of it).
        {"a section 7.1E304 in wide over an elastic subgrade", Wide_Section_In_Subgrade("7.1E304"),
         0, false, "   58.8000 ", "1.75+308"},
        // The secant at the third point, 2E307 / 0.5 = 4E307, would make a spring of 2.4E308,
        // but no case deflects that far there: every spring is computed from the initial
        // slopes' side of the curve, and the run is kept.
        {"a user curve stiffening to 2E307 lb/in at 0.5 in", Stiffening_User_Curve("2E307"), 0,
         false},
    };
    for (const Usable& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        EXPECT_EQ(run_input(c.input), c.status);
        const std::string report = read_file("out.txt");
        if (!c.depth.empty()) {
            const std::size_t row = report.find("\n" + c.depth);
            ASSERT_NE(row, std::string::npos) << report;
            EXPECT_TRUE(contains(report.substr(row, report.find('\n', row + 1) - row), c.spring))
                << report;
        }
        EXPECT_EQ(contains(report, "p-y Curves Reported for Specified Depths"), c.listed);
        EXPECT_EQ(plot_records("plot.txt", "Line 8(").empty(), !c.listed);
        const std::string files = report + read_file("plot.txt");
        EXPECT_FALSE(Has_Non_Finite(files)) << files;
    }
}

// The check runs every criterion before the listing but writes nothing back into the input
// data: the liquefied sand still sets a number of cycles of 0 to 1 only when the listing reaches
// it, so the loess listed above it shows the 0 of a static run and the loess below it the 1.
TEST(SoilRange, TheCheckLeavesWhatTheCriteriaWriteBackToTheRun) {
    RunFolder folder;
    ASSERT_EQ(run_input(Changed(kLiquefied, {{"Loading CYCLIC\n5\n", "Loading STATIC\n"}})), 0);
    const std::string report = read_file("out.txt");
    const std::size_t listing = report.find("p-y Curves Reported for Specified Depths");
    ASSERT_NE(listing, std::string::npos);
    const std::string label = "Number of Cycles of Loading    ";
    const std::size_t above = report.find(label, listing);
    ASSERT_NE(above, std::string::npos);
    EXPECT_EQ(number_after(report.substr(above), label), 0.0);
    EXPECT_EQ(number_after(report.substr(report.find(label, above + 1)), label), 1.0);
}

} // namespace

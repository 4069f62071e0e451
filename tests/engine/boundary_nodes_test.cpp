// A node on a depth the user wrote is on it whatever the binary rounding of its depth
// (i − 1)·L/n: on a layer top the layer below holds it, on the ground surface it has soil, on a
// section boundary it belongs to the upper section, on the last point of a soil-movement profile
// it moves with it and on the first row of the p-y modifier table it takes that row's
// multipliers. Shown on whole runs: the results with the depth on a node equal those with the
// depth a hundred-millionth of the pile length to the side the rule gives, and half an increment
// to that side, where no rounding can decide; a ten-millionth of the length to the other side
// leaves the node there, as half an increment does. A node that the placement leaves inside a
// layer gets that layer's strength: a rock interface written a ten-millionth to a millionth of a
// metre or a foot off a node gives the node the spring of a node well inside its own layer, on
// both sides.
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// A depth as the user writes it: a decimal number that reads back as the same double.
std::string decimal(double x) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::setprecision(17) << x;
    return s.str();
}

struct Head {
    double deflection, moment;
};

// A steel pipe, 24 in x 0.5 in, 50 ft long, under 20 kips at a free head: soft clay (c = 300 psf)
// from the ground surface at the pile head down to `top_ft`, sand (phi = 34 degrees) below.
// Both soils are uniform, so the results depend only on which layer each node is in.
std::string clay_over_sand(int increments, double top_ft) {
    RunOptions o;
    o.increments = increments;
    const std::string top = decimal(top_ft);
    return "TARVOP10\n" + title_block("Soft clay over sand") + options_block(o) +
           "SECTIONS\n1\n1\n11\n50.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
           "2549.4\n2549.4\n"
           "SOIL LAYERS\n2\n1 0.0 " +
           top + "\n60.0 300.0 0.0\n60.0 300.0 0.0\n6 " + top +
           " 60.0\n60.0 34.0 0.0\n60.0 34.0 0.0\n"
           "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
}

// A round elastic pile, 600 mm, E = 30 000 000 kPa, 30 m long, under 100 kN at a free head, its
// head above an elastic subgrade (k = 20 000 kN/m3) whose surface is `ground_m` below it.
std::string pile_above_ground(int increments, double ground_m) {
    RunOptions o;
    o.units = "SI";
    o.increments = increments;
    return "TARVOP10\n" + title_block("Pile head above the ground") + options_block(o) +
           "SECTIONS\n1\n1\n11\n30.0\n2\n30000000\n600.0\n600.0\n282743.3882\n282743.3882\n"
           "6361725124\n6361725124\n"
           "SOIL LAYERS\n1\n16 " +
           decimal(ground_m) +
           " 40.0\n18.0 20000.0\n18.0 20000.0\n"
           "LOADING\n1\n1 1 100.0 0.0 0.0 1\nEND\n";
}

// The head values of a run of `input`, and the spring p/y of node `node` from its plot record
// (Line 10: depth, y, M, V, p, EI) when one is asked for.
Head run_head(const std::string& input, int node = 0, double* spring = nullptr) {
    RunFolder folder;
    EXPECT_EQ(run_input(input), 0);
    const std::string report = read_file("out.txt");
    const auto y = number_after(report, "Pile-head deflection  ");
    const auto m = number_after(report, "Maximum bending moment  ");
    EXPECT_TRUE(y && m) << report;
    if (spring) {
        const std::string index = std::to_string(node);
        const auto r =
            plot_values("plot.txt", "Line 10(" + std::string(3 - index.size(), ' ') + index + ")");
        EXPECT_EQ(r.size(), 6u) << node;
        *spring = r.size() == 6 ? -r[4] / r[1] : NAN;
    }
    return {y.value_or(NAN), m.value_or(NAN)};
}

void expect_same(const Head& a, const Head& b, const char* what) {
    EXPECT_NEAR(a.deflection / b.deflection, 1.0, 1e-6) << what;
    EXPECT_NEAR(a.moment / b.moment, 1.0, 1e-6) << what;
}

void expect_other(const Head& a, const Head& b, const char* what) {
    EXPECT_GT(std::fabs(a.deflection / b.deflection - 1.0), 1e-5) << what;
}

// Which side of a written depth B on a node the node takes: Below when it joins what lies below
// B (a layer top, the ground surface, the first row of the p-y modifiers), Above when it stays
// with what lies above (a section bottom, the last point of a soil-movement profile).
enum class Joins { Below = -1, Above = 1 };

// The depth B of `input` (a function of the increments and B) on a node at each of `counts`
// increments over a pile of length L: B as written equals B moved a hundred-millionth of L, and
// half an increment, the way that leaves the node on the side it joins; moved a ten-millionth of
// L the other way, B puts the node on its other side, as half an increment does. Where no node
// lies on B the ten-millionth changes nothing.
template <class Input>
void expect_on_rule(Input input, double length, double B, Joins joins,
                    std::initializer_list<int> counts) {
    const double away = static_cast<int>(joins); // the direction that keeps the node's side
    for (const int n : counts) {
        SCOPED_TRACE("increments " + std::to_string(n));
        const double h = length / n;
        const Head on = run_head(input(n, B));
        expect_same(on, run_head(input(n, B + away * 1e-8 * length)), "a hundred-millionth away");
        const Head across = run_head(input(n, B - away * 1e-7 * length));
        const double nodes = B / h;
        if (std::fabs(nodes - std::round(nodes)) > 1e-9) {
            expect_same(across, on, "no node on B: a ten-millionth across");
            continue;
        }
        expect_other(on, across, "the node changes side");
        expect_same(on, run_head(input(n, B + away * h / 2)), "half an increment away");
        expect_same(across, run_head(input(n, B - away * h / 2)), "half an increment across");
    }
}

TEST(BoundaryNodes, NodeOnALayerTopJoinsTheLayerBelow) {
    // 5 ft is a node at every count: 11 x 600/110 in is 59.999999999999993 in.
    expect_on_rule(clay_over_sand, 50.0, 5.0, Joins::Below, {100, 110, 200, 220, 440, 500});
}

TEST(BoundaryNodes, NodeOnTheGroundSurfaceHasSoil) {
    // 0.9 m is a node at 100, 200 and 500 increments (3 x 0.3 m is 0.8999999999999999 m), and
    // lies between two nodes at 110, 220 and 440.
    expect_on_rule(pile_above_ground, 30.0, 0.9, Joins::Below, {100, 110, 200, 220, 440, 500});
}

// Two round elastic sections of one diameter, the lower ten times as stiff, meeting at B, in an
// elastic subgrade from the pile head down, under a shear at a free head.
std::string two_sections(const char* units, double length, double B, int increments,
                         const std::string& lines_of_upper, const std::string& lines_of_lower,
                         const std::string& soil_and_load) {
    RunOptions o;
    o.units = units;
    o.increments = increments;
    return "TARVOP10\n" + title_block("Two elastic sections") + options_block(o) +
           "SECTIONS\n2\n1\n11\n" + decimal(B) + "\n" + lines_of_upper + "2\n11\n" +
           decimal(length - B) + "\n" + lines_of_lower + soil_and_load;
}

// US: 24 in round, E = 3,000 and 30,000 ksi, 60 ft (12.6 ft over 47.4 ft: 21 x 7.2 in is
// 151.20000000000002 in at 100 increments), subgrade 100 pci, 50 kips.
std::string two_sections_us(int increments, double B) {
    const std::string round = "24.0\n24.0\n452.3893\n452.3893\n16286.016\n16286.016\n";
    return two_sections("USCS", 60.0, B, increments, "2\n3.0E6\n" + round, "2\n3.0E7\n" + round,
                        "SOIL LAYERS\n1\n16 0.0 70.0\n62.4 100.0\n62.4 100.0\n"
                        "LOADING\n1\n1 1 50000.0 0.0 0.0 1\nEND\n");
}

// SI: 600 mm round, E = 3,000,000 and 30,000,000 kPa, 30 m (1.2 m over 28.8 m), subgrade
// 20,000 kN/m3, 100 kN.
std::string two_sections_si(int increments, double B) {
    const std::string round = "600.0\n600.0\n282743.3882\n282743.3882\n6361725124\n6361725124\n";
    return two_sections("SI", 30.0, B, increments, "2\n3.0E6\n" + round, "2\n3.0E7\n" + round,
                        "SOIL LAYERS\n1\n16 0.0 40.0\n18.0 20000.0\n18.0 20000.0\n"
                        "LOADING\n1\n1 1 100.0 0.0 0.0 1\nEND\n");
}

TEST(BoundaryNodes, NodeOnASectionBoundaryBelongsToTheUpperSection) {
    // 12.6 ft is a node at 100, 200 and 500 increments, between two at 50, 110 and 220.
    expect_on_rule(two_sections_us, 60.0, 12.6, Joins::Above, {50, 100, 110, 200, 220, 500});
    // 1.2 m is a node at 150 and 300 increments (4 x 0.2 m is 1.2000000000000002 m), between two
    // at 110.
    expect_on_rule(two_sections_si, 30.0, 1.2, Joins::Above, {110, 150, 300});
}

// A steel pipe, 24 in x 0.5 in, 50 ft long, in sand (phi = 34 degrees) under 10 kips at a free
// head, with the OPTIONS line `option` in place of its NO and `block` before the loading.
std::string pipe_in_sand(int increments, const std::string& option, const std::string& block) {
    RunOptions o;
    o.increments = increments;
    const std::string off = option.substr(0, option.find(' ')) + " NO";
    return "TARVOP10\n" + title_block("Pipe in sand") + replaced(options_block(o), off, option) +
           "SECTIONS\n1\n1\n11\n50.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
           "2549.4\n2549.4\n"
           "SOIL LAYERS\n1\n6 0.0 60.0\n60.0 34.0 0.0\n60.0 34.0 0.0\n" +
           block + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

// The soil moves 2 in from the pile head down to `end` ft and not below.
std::string movement_ending_at(int increments, double end) {
    return pipe_in_sand(increments, "UseSoilMovement ONE",
                        "SOIL MOVEMENTS\n2\n1 0.0 2.0\n2 " + decimal(end) + " 2.0\n");
}

// p-multiplier 0.3 from `first` ft down to 50 ft, 1 above.
std::string modifiers_from(int increments, double first) {
    return pipe_in_sand(increments, "UsePYModifiers YES",
                        "GROUPEFF\n2\n1 " + decimal(first) + " 0.3 1.0\n2 50.0 0.3 1.0\n");
}

TEST(BoundaryNodes, NodeOnTheLastPointOfASoilMovementMovesWithIt) {
    // 29 x 600/290 in is 60.00000000000001 in, past 5 ft.
    expect_on_rule(movement_ending_at, 50.0, 5.0, Joins::Above, {110, 290});
}

TEST(BoundaryNodes, NodeOnTheFirstRowOfTheModifiersTakesItsMultiplier) {
    // 11 x 600/110 in is 59.999999999999993 in, short of 5 ft.
    expect_on_rule(modifiers_from, 50.0, 5.0, Joins::Below, {110, 290});
}

// Stiff clay with free water over vuggy limestone, its top at B, around an elastic steel pipe
// under a shear at a free head. SI: 610 x 12.7 mm, 20 m; US: 24 x 0.5 in, 40 ft.
std::string clay_over_limestone_si(int increments, double B) {
    RunOptions o;
    o.units = "SI";
    o.increments = increments;
    return "TARVOP10\n" + title_block("Stiff clay over vuggy limestone, SI") + options_block(o) +
           "SECTIONS\n1\n1\n11\n20.0\n3\n200000000\n610.0\n610.0\n12.7\n12.7\n"
           "23831.2108\n23831.2108\n1063255029\n1063255029\n"
           "SOIL LAYERS\n2\n3 0.0 " +
           decimal(B) +
           "\n9.0 100.0 0.005 0.0\n9.0 100.0 0.005 0.0\n"
           "11 " +
           decimal(B) +
           " 30.0\n9.0 10000.0\n9.0 10000.0\n"
           "LOADING\n1\n1 1 300.0 0.0 0.0 1\nEND\n";
}

std::string clay_over_limestone_us(int increments, double B) {
    RunOptions o;
    o.increments = increments;
    return "TARVOP10\n" + title_block("Stiff clay over vuggy limestone, US") + options_block(o) +
           "SECTIONS\n1\n1\n11\n40.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
           "2549.4\n2549.4\n"
           "SOIL LAYERS\n2\n3 0.0 " +
           decimal(B) +
           "\n60.0 2000.0 0.005 0.0\n60.0 2000.0 0.005 0.0\n"
           "11 " +
           decimal(B) +
           " 50.0\n60.0 1500.0\n60.0 1500.0\n"
           "LOADING\n1\n1 1 40000.0 0.0 0.0 1\nEND\n";
}

struct NodeSpring {
    Head head;
    double spring;
};

NodeSpring run_spring(const std::string& input, int node) {
    NodeSpring s{};
    s.head = run_head(input, node, &s.spring);
    return s;
}

// The interface written `off` (m or ft) above or below node `node`, for each of `offsets`,
// against the interface half an increment to the same side: the node's spring and the head values
// are those of a node well inside the layer it is in.
template <class Input>
void expect_no_band(Input input, int increments, int node, double length,
                    std::initializer_list<double> offsets) {
    const double h = length / increments, x = (node - 1) * h;
    for (const double side : {-1.0, 1.0}) {
        const NodeSpring inside = run_spring(input(increments, x + side * h / 2), node);
        for (const double off : offsets) {
            SCOPED_TRACE((side < 0 ? "above the node by " : "below the node by ") + decimal(off));
            const NodeSpring s = run_spring(input(increments, x + side * off), node);
            EXPECT_NEAR(s.spring / inside.spring, 1.0, 1e-6);
            expect_same(s.head, inside.head, "");
        }
    }
}

TEST(BoundaryNodes, ANodeInsideALayerGetsItsStrengthNotTheInterfaces) {
    // Node 17 of 60 increments of 20 m is at 5.333333333333333 m; on the interface within
    // 2e-8 m.
    expect_no_band(clay_over_limestone_si, 60, 17, 20.0, {1e-7, 3e-7, 1e-6});
    // Node 13 of 60 increments of 40 ft is at 8 ft; on the interface within 4e-8 ft, where it
    // takes the interface value from either side. 7e-8 ft is 8.4e-7 in, which a tolerance of
    // 1e-6 in counted as on the interface too.
    expect_no_band(clay_over_limestone_us, 60, 13, 40.0, {5e-8, 7e-8, 1e-7, 1e-6});
    const NodeSpring on = run_spring(clay_over_limestone_us(60, 8.0), 13);
    const NodeSpring rock = run_spring(clay_over_limestone_us(60, 8.0 - 1e-7), 13);
    EXPECT_GT(std::fabs(on.spring / rock.spring - 1.0), 1e-3);
    for (const double off : {-2e-8, 2e-8}) {
        const NodeSpring near = run_spring(clay_over_limestone_us(60, 8.0 + off), 13);
        EXPECT_NEAR(near.spring / on.spring, 1.0, 1e-6) << off;
        expect_same(near.head, on.head, "within the tolerance");
    }
}

} // namespace

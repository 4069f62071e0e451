// A node on a layer top or on the ground surface, in the depths the user wrote, is on it whatever
// the binary rounding of its depth (i − 1)·L/n: the layer below holds it, and on the ground
// surface it has soil. Shown on whole runs: the results with the boundary on a node equal those
// with the boundary half an increment above it, where no rounding can decide, and moving the
// boundary a ten-millionth of the pile length up changes nothing; moving it a ten-millionth down
// leaves the node above it, as half an increment down does.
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
           "SOIL LAYERS\n2\n1 0.0 " + top + "\n60.0 300.0 0.0\n60.0 300.0 0.0\n6 " + top +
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
           "SOIL LAYERS\n1\n16 " + decimal(ground_m) + " 40.0\n18.0 20000.0\n18.0 20000.0\n"
           "LOADING\n1\n1 1 100.0 0.0 0.0 1\nEND\n";
}

Head run_head(const std::string& input) {
    RunFolder folder;
    EXPECT_EQ(run_input(input), 0);
    const std::string report = read_file("out.txt");
    const auto y = number_after(report, "Pile-head deflection  ");
    const auto m = number_after(report, "Maximum bending moment  ");
    EXPECT_TRUE(y && m) << report;
    return {y.value_or(NAN), m.value_or(NAN)};
}

void expect_same(const Head& a, const Head& b, const char* what) {
    EXPECT_NEAR(a.deflection / b.deflection, 1.0, 1e-6) << what;
    EXPECT_NEAR(a.moment / b.moment, 1.0, 1e-6) << what;
}

// The boundary B of `input` (a function of the increments and B): on, a ten-millionth of the
// length L above and below, and half an increment above and below.
template <class Input>
void expect_boundary_rule(Input input, double length, double boundary) {
    for (const int n : {100, 110, 200, 220, 440, 500}) {
        SCOPED_TRACE("increments " + std::to_string(n));
        const double h = length / n, off = 1e-7 * length;
        const Head on = run_head(input(n, boundary));
        expect_same(on, run_head(input(n, boundary - off)), "a ten-millionth above");
        const Head below = run_head(input(n, boundary + off));
        const double nodes = boundary / h;
        if (std::fabs(nodes - std::round(nodes)) > 1e-9) {
            expect_same(below, on, "no node on the boundary: a ten-millionth below");
            continue;
        }
        expect_same(on, run_head(input(n, boundary - h / 2)), "half an increment above");
        expect_same(below, run_head(input(n, boundary + h / 2)), "half an increment below");
    }
}

TEST(BoundaryNodes, NodeOnALayerTopJoinsTheLayerBelow) {
    // 5 ft is a node at every count: 11 x 600/110 in is 59.999999999999993 in.
    expect_boundary_rule(clay_over_sand, 50.0, 5.0);
}

TEST(BoundaryNodes, NodeOnTheGroundSurfaceHasSoil) {
    // 0.9 m is a node at 100, 200 and 500 increments (3 x 0.3 m is 0.8999999999999999 m), and
    // lies between two nodes at 110, 220 and 440.
    expect_boundary_rule(pile_above_ground, 30.0, 0.9);
}

} // namespace

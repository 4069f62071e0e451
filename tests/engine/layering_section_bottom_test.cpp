// The layering correction looks the pile up at a layer top, and at the ends of its resistance
// integrals, by the rule of the nodes: a depth on the bottom of a section as written takes the
// upper section, whatever the rounding of the running sum of the section lengths. So the top
// typed on a section bottom gives what the top written a billionth of the pile length shallower
// gives, and what it gives where the upper section goes on below the top; a top a millionth of
// the length below the section bottom lies in the lower section and takes its width.
// Shown on stepped elastic shafts with soft clay over sand (36 degrees) at the second step, in
// US customary units (42 in for 2.3 ft over 36 in for 5.1 ft over 30 in, 40 ft, 100 kips: 2.3 +
// 5.1 ft falls short of 7.4 ft in binary) and in SI (1050 mm for 0.7 m over 900 mm for 1.9 m
// over 750 mm, 12 m, 400 kN: 0.7 + 1.9 m falls short of 2.6 m).
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

struct Shaft {
    const char* units;
    double lengths[3];       // of the three sections
    const char* sections[3]; // E, width twice, area twice, inertia twice (round elastic)
    const char* clay;        // the two property lines of the soft clay
    const char* sand;        // and of the sand
    const char* load;        // the head shear
};

const Shaft kUS = {"USCS",
                   {2.3, 5.1, 32.6},
                   {"3600000\n42.0\n42.0\n1385.442360233099\n1385.442360233099\n"
                    "152745.02021569913\n152745.02021569913\n",
                    "3600000\n36.0\n36.0\n1017.8760197630929\n1017.8760197630929\n"
                    "82447.95760081054\n82447.95760081054\n",
                    "3600000\n30.0\n30.0\n706.8583470577034\n706.8583470577034\n"
                    "39760.782021995816\n39760.782021995816\n"},
                   "50.0 300.0 0.02\n50.0 300.0 0.02\n",
                   "60.0 36.0 0.0\n60.0 36.0 0.0\n",
                   "100000.0"};

const Shaft kSI = {"SI",
                   {0.7, 1.9, 9.4},
                   {"25000000\n1050.0\n1050.0\n865901.4751456868\n865901.4751456868\n"
                    "59666023521.75748\n59666023521.75748\n",
                    "25000000\n900.0\n900.0\n636172.512351933\n636172.512351933\n"
                    "32206233437.816612\n32206233437.816612\n",
                    "25000000\n750.0\n750.0\n441786.46691106464\n441786.46691106464\n"
                    "15531555477.342117\n15531555477.342117\n"},
                   "8.0 15.0 0.02\n8.0 15.0 0.02\n",
                   "9.5 36.0 0.0\n9.5 36.0 0.0\n",
                   "400.0"};

double pile_length(const Shaft& s) {
    return s.lengths[0] + s.lengths[1] + s.lengths[2];
}

std::string text(double x) {
    std::ostringstream out;
    out.precision(12);
    out << x;
    return out.str();
}

// The shaft with the clay down to `top` and the sand below, the second section `longer` longer
// (the third as much shorter).
std::string shaft(const Shaft& s, double top, double longer = 0.0) {
    RunOptions o;
    o.units = s.units;
    const double lengths[3] = {s.lengths[0], s.lengths[1] + longer, s.lengths[2] - longer};
    std::string sections = "SECTIONS\n3\n";
    for (int k = 0; k < 3; ++k)
        sections += std::to_string(k + 1) + "\n11\n" + text(lengths[k]) + "\n2\n" + s.sections[k];
    const std::string t = text(top), bottom = text(pile_length(s) + 10.0);
    return "TARVOP10\n" + title_block("Stepped elastic shaft, soft clay over sand") +
           replaced(options_block(o), "UseLayeringCorrection NO", "UseLayeringCorrection YES") +
           sections + "SOIL LAYERS\n2\n1 0.0 " + t + "\n" + s.clay + "6 " + t + " " + bottom +
           "\n" + s.sand + "LOADING\n1\n1 1 " + s.load + " 0.0 0.0 1\nEND\n";
}

struct Correction {
    std::string equivalent_top; // of the sand, as the report prints it
    std::string F0;             // of the sand: the integral over the clay, which ends at the step
    double head_deflection;
};

// The row of layer 2 in the report's layering table: its equivalent top.
Correction run_shaft(const std::string& input) {
    EXPECT_EQ(run_input(input), 0) << read_file("out.txt");
    const std::string report = read_file("out.txt");
    Correction c{"", "", NAN};
    const std::size_t table = report.find("Layering Correction Equivalent Depths");
    const std::size_t row = report.find("\n  2  ", table);
    EXPECT_TRUE(table != std::string::npos && row != std::string::npos) << report;
    if (row != std::string::npos) {
        std::istringstream line(report.substr(row + 1, report.find('\n', row + 1) - row - 1));
        std::string layer, top, same_type, rock;
        line >> layer >> top >> c.equivalent_top >> same_type >> rock >> c.F0;
    }
    c.head_deflection = number_after(report, "Pile-head deflection  ").value_or(NAN);
    return c;
}

TEST(LayeringCorrection, ALayerTopOnASectionBottomTakesTheUpperSection) {
    RunFolder folder;
    for (const Shaft* s : {&kUS, &kSI}) {
        SCOPED_TRACE(s->units);
        const double L = pile_length(*s);
        const double step = s->lengths[0] + s->lengths[1]; // as the reader sums it
        const double top = std::round(step * 10.0) / 10.0; // as the user writes it
        ASSERT_LT(step, top) << "the running sum must fall short of the typed top";

        const Correction typed = run_shaft(shaft(*s, top));
        const Correction shallower = run_shaft(shaft(*s, top - 1e-9 * L));
        EXPECT_EQ(typed.equivalent_top, shallower.equivalent_top);
        EXPECT_EQ(typed.F0, shallower.F0);
        EXPECT_NEAR(typed.head_deflection / shallower.head_deflection, 1.0, 1e-7);

        // Where the upper section goes on below the top, nothing the correction reads changes.
        const Correction inside = run_shaft(shaft(*s, top, 0.1));
        EXPECT_EQ(inside.equivalent_top, typed.equivalent_top);
        EXPECT_EQ(inside.F0, typed.F0);

        // A millionth of the length below the step the top is in the lower, narrower section:
        // its own equivalent depth, not the upper section's.
        const Correction below = run_shaft(shaft(*s, top + 1e-6 * L));
        EXPECT_GT(
            std::fabs(std::stod(below.equivalent_top) / std::stod(typed.equivalent_top) - 1.0),
            0.01)
            << below.equivalent_top << " " << typed.equivalent_top;
    }
}

} // namespace

// Input that no analysis can give a meaning to, refused through the shared library before any
// analysis with the numbered message that names the value: load cases without a load type in a
// full analysis, a run or a unit-dependent block without a unit system, soil layers that overlap
// or leave a gap their strength lookup cannot bridge, confinement codes other than hoops and
// spirals, negative confinement bar counts, cores wider than the inside of their casing and
// prestress losses outside 0 to 1; beside each, the same input that is meaningful still runs.
// Cores as wide as their casing's inside, and a hair wider, in both unit systems. Then the count
// of plot Line 6 against the p-y curves that follow it, and input lines padded with blanks past
// 1024 characters.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// The long elastic pile (50 ft, 24 in, EI = 1.0E10 lb-in2) of the end-to-end tests.
const std::string kElasticPile =
    "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n";
const std::string kOneCase = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n";
const std::string kSand = "6 %s\n62.4 32 0\n62.4 34 0\n";
const std::string kClay = "1 %s\n50 600 0.02\n55 1200 0.01\n";

// A layer line of `kind` (kSand or kClay) with its top and bottom.
std::string layer(const std::string& kind, const std::string& top, const std::string& bottom) {
    return replaced(kind, "%s", top + " " + bottom);
}

std::string soil(const std::vector<std::string>& layers) {
    std::string text = "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const std::string& l : layers) text += l;
    return text;
}

const std::string kTwoSands = soil({layer(kSand, "0.0", "20.0"), layer(kSand, "20.0", "60.0")});

// A full analysis of the elastic pile with the given blocks after the options.
std::string pile_run(const std::string& blocks, const std::string& options = options_block({})) {
    return "TARVOP10\n" + title_block("Refused input") + options + blocks + "END\n";
}

// Bending stiffness only of one section whose lines (from the type code on) are given, at the
// thrust 0.
std::string section_run(const std::string& section, const std::string& units = "USCS") {
    return "TARVOP10\n" + title_block("Refused section") + "OPTIONS\nUnits " + units +
           "\nUseLRFD NO\nComputeEIOnly YES\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n" +
           section + "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 0.0\nEND\n";
}

const std::string kConcrete = "4000\n0.75\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n";
const std::string kCircleBars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                                "60000\n29000000\n12\n1\n9\n1.128\n1.0\n3.0\n0.0\n";

// A 36 in round shaft confined by the given type code and bar count (#4 bars at 6 in).
std::string confined_shaft(const std::string& type, const std::string& count) {
    return "1\n40.0\n0\n36.0\n" + kConcrete + kCircleBars + "Confined Section\n" + type + "\n4\n" +
           count + "\n60000\n0.5\n0.2\n6.0\nNo Strain Hardening\n";
}

// A cased shaft (type 3) of the given casing diameter (wall 0.5) and core lines.
std::string cased_shaft(const std::string& casing, const std::string& core) {
    return "3\n40.0\n0\n" + casing + "\n0.5\n36000\n29000000\n" + core + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n"
           "9\n1.0\n0.79\n3.0\n0.0\n";
}
std::string pipe_core(const std::string& diameter) {
    return "Steel Pipe Section Core\n" + diameter +
           "\n0.5\n36000\n29000000\n"
           "Core filled with concrete\n";
}
// A strong-axis H core of flange width 14.7 in and depth 13.8 in: its diagonal is
// sqrt(14.7^2 + 13.8^2) = 20.1626 in.
const std::string kHCore = "Steel H Strong Axis Section Core\n14.7\n13.8\n0.6\n0.6\n36000\n"
                           "29000000\n";

// A 24 in round prestressed pile with eight autopositioned 0.5 in strands losing `loss`.
std::string prestressed_pile(const std::string& loss) {
    return "5\n40.0\n0\n24.0\n6000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nAutoposition "
           "strands\n1\n3\n8\n200000\n" +
           loss + "\n3.0\n0\n";
}

// A cased shaft (type 3) of the given casing diameter and wall, in the unit system's own units,
// around a filled pipe core of the given diameter (wall 0.5 in or 12.7 mm), with no bars.
std::string cased_shaft_in(const std::string& units, const std::string& casing,
                           const std::string& wall, const std::string& core) {
    const bool si = units == "SI";
    const std::string steel = si ? "248000\n200000000\n" : "36000\n29000000\n";
    return "3\n40.0\n0\n" + casing + "\n" + wall + "\n" + steel + "Steel Pipe Section Core\n" +
           core + (si ? "\n12.7\n" : "\n0.5\n") + steel + "Core filled with concrete\n" +
           (si ? "27600\n19.0\n" : "4000\n0.75\n") +
           "Use default concrete tensile strength\nUse internal stress-strain curve for "
           "concrete\nNo rebar\n";
}

struct Row {
    const char* name;
    std::string input;
    int32_t status;      // 0: the run ends without an error
    std::string message; // the line (or consecutive lines) naming the value
};

// Runs each row: a refused one ends with its status and its message, under the header of its
// error, before any analysis; one of status 0 ends normally.
void Expect_Rows(const std::vector<Row>& rows) {
    RunFolder folder;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int32_t status = run_input(r.input);
        const std::string report = read_file("out.txt");
        if (r.status == 0) {
            EXPECT_LE(status, 0) << report;
            EXPECT_TRUE(contains(read_file("run.txt"), "The analysis ended normally."));
            continue;
        }
        EXPECT_EQ(status, r.status) << report;
        const std::string header =
            "**** Input Data Error No. " + std::to_string(r.status - 100) + " ****\n\n";
        EXPECT_TRUE(contains(report, header + r.message.substr(0, r.message.find('\n')))) << report;
        EXPECT_TRUE(contains(report, r.message)) << report;
        EXPECT_TRUE(contains(read_file("run.txt"), r.message));
        // Refused before any analysis: no section, p-y curve or load case was computed, and
        // nothing was reported as an infinity or not a number.
        EXPECT_FALSE(contains(read_file("run.txt"), "Computing"));
        EXPECT_FALSE(contains(report, "Inf") || contains(report, "NaN")) << report;
    }
}

TEST(InputRefusals, EachIsRefusedBeforeAnyAnalysisAndTheMeaningfulInputStillRuns) {
    const std::string no_units = replaced(options_block({}), "Units USCS\n", "");
    const std::string si_options = replaced(options_block({}), "Units USCS\n", "Units SI\n");
    const std::string unit_problem =
        "Problem:  The unit system is missing: no line \"Units USCS\" or \"Units SI\" was read\n";
    const std::vector<Row> rows = {
        // A load case has one of the five pile-head conditions; the block read last wins.
        {"LOADING of one case, then two thrust rows",
         pile_run(kElasticPile + kTwoSands + kOneCase + "AXIAL THRUST LOADS\n2\n1 0\n2 300000\n"),
         192, "Problem:  The load type of load case 2 is 0.\n"},
        {"thrust rows and no LOADING",
         pile_run(kElasticPile + kTwoSands + "AXIAL THRUST LOADING\n1\n2\n1 0\n2 300000\n"), 192,
         "Problem:  The load type of load case 1 is 0.\n"},
        {"thrust rows and no LOADING, the analysis type not named",
         pile_run(kElasticPile + kTwoSands + "AXIAL THRUST LOADING\n1\n2\n1 0\n2 300000\n",
                  replaced(options_block({}), "ComputeEIOnly NO\n", "")),
         192, "Problem:  The load type of load case 1 is 0.\n"},
        {"thrust rows after LOADING of as many cases",
         pile_run(kElasticPile + kTwoSands + "LOADING\n2\n1 1 10000.0 0 0 1\n2 1 20000.0 0 0 1\n" +
                  "AXIAL THRUST LOADS\n2\n1 300000\n2 0\n"),
         0, ""},
        // The unit system.
        {"no Units line", pile_run(kElasticPile + kTwoSands + kOneCase, no_units), 192,
         unit_problem + "          before the SECTIONS block, whose values are read by the unit "
                        "system.\n"},
        {"no Units line and no block read by it", pile_run(kTwoSands + kOneCase, no_units), 192,
         unit_problem + "          in the OPTIONS block.\n"},
        {"a Units line in lower case",
         pile_run(kElasticPile + kTwoSands + kOneCase,
                  replaced(options_block({}), "Units USCS", "units USCS")),
         192, unit_problem},
        {"bending stiffness only without a Units line",
         replaced(section_run(confined_shaft("1", "1")), "Units USCS\n", ""), 192, unit_problem},
        // A block read before the Units line is refused when that unit system converts its
        // values as they are read: SI section dimensions (millimetres), US customary
        // distributed-load depths (feet), SI soil movements (millimetres), and the run still uses
        // them (the later options keep the profiles on).
        {"SECTIONS before Units SI",
         "TARVOP10\n" + kElasticPile + si_options + kTwoSands + kOneCase + "END\n", 192,
         unit_problem + "          before the SECTIONS block"},
        {"SECTIONS before Units USCS, which reads them as they stand",
         "TARVOP10\n" + kElasticPile + options_block({}) + kTwoSands + kOneCase + "END\n", 0, ""},
        {"distributed loads before the Units line",
         pile_run("OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\n" + kOneCase + "0\n" +
                      replaced(options_block({}), "UseDistributedLoading NO",
                               "UseDistributedLoading ONE") +
                      kElasticPile + kTwoSands,
                  ""),
         192, unit_problem + "          before the LOADING block"},
        // A block read under one Units line that a later one replaced: US customary section
        // dimensions run as SI would be a pile a thousand times too wide.
        {"SECTIONS under Units USCS, then Units SI",
         pile_run(kElasticPile + kTwoSands + kOneCase + "OPTIONS\nUnits SI\nEND OPTIONS\n"), 192,
         "Problem:  The SECTIONS block was read under \"Units USCS\", which the line\n"
         "          \"Units SI\" replaced: its values are read by the unit system in force.\n"},
        {"SECTIONS between two Units USCS lines",
         pile_run(kElasticPile + kTwoSands + kOneCase + "OPTIONS\nUnits USCS\nEND OPTIONS\n"), 0,
         ""},
        {"soil movements before the Units line",
         pile_run("OPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 0\n2 60 0\n" +
                      replaced(si_options, "UseSoilMovement NO", "UseSoilMovement ONE") +
                      kElasticPile + kTwoSands + kOneCase,
                  ""),
         192, unit_problem + "          before the SOIL MOVEMENTS block"},
        // Soil layers: overlaps, and gaps that a strength lookup cannot bridge.
        {"soft clays overlapping",
         pile_run(kElasticPile + soil({layer(kClay, "0.0", "20.0"), layer(kClay, "15.0", "50.0")}) +
                  kOneCase),
         193,
         "Problem:  The value 15.0000000000 of the top depth of layer 2 in SOIL LAYERS\n"
         "          lies above the bottom of layer 1 (20.0000000000): the layers overlap.\n"},
        {"sands overlapping",
         pile_run(kElasticPile +
                  soil({layer(kSand, "0.0", "20.0"), layer(kSand, "19.99", "50.0")}) + kOneCase),
         193,
         "Problem:  The value 19.9900000000 of the top depth of layer 2 in SOIL LAYERS\n"
         "          lies above the bottom of layer 1 (20.0000000000): the layers overlap.\n"},
        {"soft clays with a gap",
         pile_run(kElasticPile + soil({layer(kClay, "0.0", "20.0"), layer(kClay, "25.0", "50.0")}) +
                  kOneCase),
         193,
         "Problem:  The value 25.0000000000 of the top depth of layer 2 in SOIL LAYERS\n"
         "          lies below the bottom of layer 1 (20.0000000000), a gap this soil cannot "
         "bridge.\n"},
        {"a gap above massive rock",
         pile_run(kElasticPile +
                  soil({layer(kSand, "0.0", "20.0"), "13 25.0 60.0\n140 5000 35 0.25 50 1000000 0\n"
                                                     "140 5000 35 0.25 50 1000000 0\n"}) +
                  kOneCase),
         193, "Problem:  The value 25.0000000000 of the top depth of layer 2 in SOIL LAYERS\n"},
        // Past 1000 the report's form keeps no decimal: the two depths still read apart.
        {"soft clays with a gap at 1000 ft",
         pile_run(kElasticPile +
                  soil({layer(kClay, "0.0", "1000.0"), layer(kClay, "1000.4", "1100.0")}) +
                  kOneCase),
         193,
         "Problem:  The value 1000.4 of the top depth of layer 2 in SOIL LAYERS\n"
         "          lies below the bottom of layer 1 (1000.0), a gap this soil cannot bridge.\n"},
        {"soft clays, continuous",
         pile_run(kElasticPile + soil({layer(kClay, "0.0", "20.0"), layer(kClay, "20.0", "50.0")}) +
                  kOneCase),
         0, ""},
        {"soft clays 5E-7 ft apart: one interface",
         pile_run(kElasticPile +
                  soil({layer(kClay, "0.0", "20.0"), layer(kClay, "20.0000005", "50.0")}) +
                  kOneCase),
         0, ""},
        {"sands with a gap, bridged",
         pile_run(kElasticPile + soil({layer(kSand, "0.0", "20.0"), layer(kSand, "25.0", "50.0")}) +
                  kOneCase),
         0, ""},
        // Confinement.
        {"confinement type 7", section_run(confined_shaft("7", "1")), 192,
         "Problem:  The confinement type code of section 1 is 7.\n"},
        {"confinement bar count -1", section_run(confined_shaft("1", "-1")), 193,
         "Problem:  The value -1 of the number of confinement bars of section 1 in SECTIONS\n"},
        {"spiral", section_run(confined_shaft("1", "1")), 0, ""},
        {"hoops", section_run(confined_shaft("0", "2")), 0, ""},
        // Cores and prestress losses.
        {"60 in pipe core in a 48 in casing", section_run(cased_shaft("48.0", pipe_core("60.0"))),
         193,
         "Problem:  The value 60.0000000000 of the core diameter of section 1 in SECTIONS\n"
         "          is larger than the inside diameter of its casing (47.0000000000).\n"},
        {"H core wider than a 20 in casing", section_run(cased_shaft("20.0", kHCore)), 193,
         "Problem:  The value 20.1625891195 of the core diagonal of section 1 in SECTIONS\n"
         "          is larger than the inside diameter of its casing (19.0000000000).\n"},
        {"SI pipe core, sizes as read in millimetres",
         section_run(replaced(cased_shaft("1219.0", pipe_core("1500.0")), "\n0.5\n", "\n12.7\n"),
                     "SI"),
         193,
         "Problem:  The value 1500. of the core diameter of section 1 in SECTIONS\n"
         "          is larger than the inside diameter of its casing (1194.).\n"},
        {"24 in pipe core in a 48 in casing", section_run(cased_shaft("48.0", pipe_core("24.0"))),
         0, ""},
        {"H core in a 24 in casing", section_run(cased_shaft("24.0", kHCore)), 0, ""},
        {"prestress loss 1.5", section_run(prestressed_pile("1.5")), 193,
         "Problem:  The value 1.5000000000 of the fraction of loss of prestress of section 1 in "
         "SECTIONS\n"},
        {"prestress loss -0.5", section_run(prestressed_pile("-0.5")), 193,
         "Problem:  The value -0.5000000000 of the fraction of loss of prestress of section 1 in "
         "SECTIONS\n"},
        {"prestress loss 0.2", section_run(prestressed_pile("0.2")), 0, ""},
        {"prestress loss 0", section_run(prestressed_pile("0")), 0, ""},
        {"prestress loss 1", section_run(prestressed_pile("1")), 0, ""},
    };
    Expect_Rows(rows);
}

// A core as wide as the casing's inside, its diameter less two walls, is accepted in both unit
// systems although that difference, worked out in binary, lands below the written decimal
// (901.6999999999999 for 914.4 - 2 x 6.35); a core 0.1 mm (0.004 in) wider is refused, and its
// message never names two values that read alike. The allowance for that rounding takes no more
// than a wall and does not overflow: a core as wide as the casing itself is refused whatever
// the sizes, before any analysis could meet an infinity.
TEST(InputRefusals, ACoreAsWideAsTheCasingsInsideRunsAndAWiderOneIsRefused) {
    const auto problem = [](const std::string& core, const std::string& inside) {
        return "Problem:  The value " + core +
               " of the core diameter of section 1 in SECTIONS\n"
               "          is larger than the inside diameter of its casing (" +
               inside + ").\n";
    };
    const auto run = [](const std::string& units, const std::string& casing,
                        const std::string& wall, const std::string& core) {
        return section_run(cased_shaft_in(units, casing, wall, core), units);
    };
    Expect_Rows({
        {"SI 914.4 x 6.35, core 901.7", run("SI", "914.4", "6.35", "901.7"), 0, ""},
        {"SI 1066.8 x 12.7, core 1041.4", run("SI", "1066.8", "12.7", "1041.4"), 0, ""},
        {"SI 1371.6 x 12.7, core 1346.2", run("SI", "1371.6", "12.7", "1346.2"), 0, ""},
        {"US 36 x 0.673, core 34.654", run("USCS", "36.0", "0.673", "34.654"), 0, ""},
        {"SI 914.4 x 6.35, core 901.8", run("SI", "914.4", "6.35", "901.8"), 193,
         problem("901.8000000000", "901.7000000000")},
        {"SI 1066.8 x 12.7, core 1041.5", run("SI", "1066.8", "12.7", "1041.5"), 193,
         problem("1042.", "1041.")},
        // The report's form of both is "1346.": the message gives them as many decimals as
        // tell them apart.
        {"SI 1371.6 x 12.7, core 1346.3", run("SI", "1371.6", "12.7", "1346.3"), 193,
         problem("1346.3", "1346.2")},
        {"US 36 x 0.673, core 34.658", run("USCS", "36.0", "0.673", "34.658"), 193,
         problem("34.6580000000", "34.6540000000")},
        // The report's form changes at 1000: "1000." beside "1000.0000000000" would read alike.
        {"SI 1016 x 8, core 1000", run("SI", "1016.0", "8.0", "1000.0"), 0, ""},
        {"SI 1016 x 8, core 1000.4", run("SI", "1016.0", "8.0", "1000.4"), 193,
         problem("1000.4", "1000.0")},
        // A wall thinner than the allowance of a millionth of the diameter.
        {"US 36 x 0.00001, core 36", run("USCS", "36.0", "0.00001", "36.0"), 193,
         problem("36.0000000000", "35.9999800000")},
        {"US 36 x 0.00001, core 36.00001", run("USCS", "36.0", "0.00001", "36.00001"), 193,
         problem("36.0000100000", "35.9999800000")},
        // The largest sizes, where the diameter less two walls plus the allowance overflowed.
        {"US largest casing x 1E300, core as wide",
         run("USCS", "1.7976931348623157E308", "1E300", "1.7976931348623157E308"), 193,
         problem("1.79769313+308", "1.79769311+308")},
        {"US largest casing x 0.5, H core of 1.5E308 by 1.5E308",
         section_run(cased_shaft("1.7976931348623157E308",
                                 "Steel H Strong Axis Section Core\n1.5E308\n1.5E308\n0.6\n0.6\n"
                                 "36000\n29000000\n")),
         193,
         "Problem:  The value 1.50000000+308 of the core flange width of section 1 in SECTIONS\n"
         "          cannot be used by the analysis.\n"},
    });
}

// The convergence tolerance is compared with deflections in the unit system in force at END, so
// it has that system's limits wherever its line stands: read under "Units USCS", or before any
// Units line, and followed by "Units SI", 0.05 is refused as it is under "Units SI" alone (above
// 0.00254 m), and 1E-21 read under SI and followed by USCS as under USCS (below 1E-20 in). A
// tolerance within the limits of the unit system in force runs as if it followed its Units line.
TEST(InputRefusals, TheToleranceHasTheLimitsOfTheUnitSystemInForceAtEnd) {
    // The elastic pile in an elastic subgrade, under a head shear of 10 (lb or kN).
    const std::string blocks = kElasticPile +
                               "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n" +
                               "LOADING\n1\n1 1 10.0 0.0 0.0 1\n";
    const auto options = [](const char* tolerance, const char* units, const char* then) {
        std::string o = options_block({.tolerance = tolerance});
        o = units == nullptr ? replaced(o, "Units USCS\n", "")
                             : replaced(o, "Units USCS\n", "Units " + std::string(units) + "\n");
        return o + "OPTIONS\nUnits " + then + "\nEND OPTIONS\n";
    };
    const std::string e68 =
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
        "The recommended value for convergence tolerance is 2.54E-7 meters.\n";
    const std::string e65 =
        "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
        "The recommended value for convergence tolerance is 0.00001 inches.\n";
    Expect_Rows({
        {"0.05 under Units SI", pile_run(blocks, options("0.05", "SI", "SI")), 168, e68},
        {"0.05 under Units USCS, then Units SI", pile_run(blocks, options("0.05", "USCS", "SI")),
         168, e68},
        {"0.05 before any Units line, then Units SI",
         pile_run(blocks, options("0.05", nullptr, "SI")), 168, e68},
        {"0.05 under Units USCS twice", pile_run(blocks, options("0.05", "USCS", "USCS")), 0, ""},
        {"1E-21 under Units SI, then Units USCS", pile_run(blocks, options("1E-21", "SI", "USCS")),
         165, e65},
        {"2.54E-7 under Units USCS, then Units SI",
         pile_run(blocks, options("2.54E-7", "USCS", "SI")), 0, ""},
    });
    // The accepted tolerance gives the results it gives after "Units SI".
    RunFolder folder;
    ASSERT_EQ(run_input(pile_run(blocks, options("2.54E-7", "SI", "SI"))), 0);
    const std::string after_units = read_file("plot.txt");
    ASSERT_EQ(run_input(pile_run(blocks, options("2.54E-7", "USCS", "SI"))), 0);
    EXPECT_EQ(read_file("plot.txt"), after_units);
    ASSERT_EQ(run_input(pile_run(blocks, options("2.54E-7", nullptr, "SI"))), 0);
    EXPECT_EQ(read_file("plot.txt"), after_units);
}

// Sand 0-10 ft, frozen soil 10-20 ft (no p-y routine), sand 20-60 ft; p-y curves asked at 5, 15
// and 30 ft. The frozen-soil depth gets no curve: on level ground one curve per sand depth (2),
// on a slope the sand curves of both directions (2 x 2 = 4).
TEST(InputRefusals, PlotLine6CountsTheCurvesThatFollow) {
    const std::string options =
        replaced(options_block({}), "PrintPYCurves NO", "PrintPYCurves YES");
    const std::string blocks =
        kElasticPile +
        soil({layer(kSand, "0.0", "10.0"), "18 10.0 20.0\n", layer(kSand, "20.0", "60.0")}) +
        "DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 15.0\n3 30.0\n" + kOneCase;
    struct Ground {
        const char* name;
        std::string batter_and_slope;
        double curves;
    };
    const Ground grounds[] = {
        {"level ground", "", 2},
        {"ground sloping at 10 degrees", "PILE BATTER AND SLOPE\n10.0\n0.0\n", 4},
    };
    RunFolder folder;
    for (const Ground& g : grounds) {
        SCOPED_TRACE(g.name);
        EXPECT_LE(run_input(pile_run(blocks + g.batter_and_slope, options)), 0)
            << read_file("out.txt");
        const std::vector<double> line6 = plot_values("plot.txt", "Line 6");
        ASSERT_EQ(line6.size(), 1u);
        EXPECT_EQ(line6[0], g.curves);
        EXPECT_EQ(static_cast<double>(plot_records("plot.txt", "Line 7").size()), g.curves);
    }
}

// Fixed-width writers pad their lines with blanks: past the 1024 characters of the longest
// line, blanks are no content; anything else there is more than a line (Input Data Error 91).
TEST(InputRefusals, LinesPaddedWithBlanksPastTheLongestLineAreRead) {
    const std::string input = pile_run(kElasticPile + kTwoSands + kOneCase);
    const auto padded = [](const std::string& line, std::size_t length) {
        return line + std::string(length - line.size(), ' ');
    };
    const std::string row = "1 1 10000.0 0.0 0.0 1";
    RunFolder folder;
    ASSERT_EQ(run_input(input), 0);
    const auto deflection = number_after(read_file("out.txt"), "Pile-head deflection");
    ASSERT_TRUE(deflection.has_value()) << read_file("out.txt");

    std::string with_padding = replaced(input, row + "\n", padded(row, 1100) + "\n");
    with_padding = replaced(with_padding, "\nEND\n", "\n" + padded("END", 1100) + "\n");
    EXPECT_EQ(run_input(with_padding), 0) << read_file("out.txt");
    EXPECT_EQ(number_after(read_file("out.txt"), "Pile-head deflection"), deflection);

    const std::string letter = padded(row, 1024) + "x";
    EXPECT_EQ(run_input(replaced(input, row + "\n", letter + "\n")), 191);
    EXPECT_TRUE(contains(read_file("out.txt"), "of the input data file is longer than 1024 "
                                               "characters. It begins:"));
}

} // namespace

// Values no analysis can use, each refused as Input Data Error 93 naming its block, item and
// value, through the shared library on small files: counts below their least value, section,
// pile and layer lengths of 0 or below, moduli, inertias, areas, widths and wall thicknesses of
// 0 or below where the section type reads them, layers without thickness, and soil values that
// have no meaning below 0.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// One section of type `type` whose own lines follow; reading ends at the error, so nothing
// after the section is needed.
std::string Section(const std::string& type, const std::string& lines,
                    const std::string& units = "USCS") {
    return "TARVOP10\nOPTIONS\nUnits " + units + "\nEND OPTIONS\nSECTIONS\n1\n1\n" + type + "\n" +
           lines + "END\n";
}

// An elastic round section (shape 2) with the given modulus, diameters, areas and inertias.
std::string Elastic(const std::string& length, const std::string& modulus,
                    const std::string& diameters, const std::string& areas,
                    const std::string& inertias) {
    return Section("11", length + "\n2\n" + modulus + "\n" + diameters + "\n" + areas + "\n" +
                             inertias + "\n");
}
const std::string kGoodElastic = Elastic("50", "1.0E7", "24\n24", "452\n452", "1000\n1000");

const std::string kConcrete = "4000\n0.75\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n";
const std::string kBars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                          "60000\n29000000\n8\n1\n9\n1.0\n0.79\n3\n0\n";

// Soil layers of the elastic section above, each "code top bottom" with its two lines.
std::string Layers(const std::string& layers) {
    std::string text = kGoodElastic;
    text.replace(text.find("END\n"), 4, "SOIL LAYERS\n" + layers + "END\n");
    return text;
}

struct Unusable {
    const char* name;
    std::string input;
    std::string item; // the item as the message names it, with its block
    double value;
};

// The value and the item that the problem line of the message names.
struct Named {
    double value = 0.0;
    std::string item;
};
Named Problem_Of(const std::string& report) {
    const std::string lead = "Problem:  The value ";
    const auto at = report.find(lead);
    if (at == std::string::npos) return {};
    const auto value_end = report.find(" of ", at);
    const auto line_end = report.find('\n', at);
    if (value_end == std::string::npos || line_end == std::string::npos) return {};
    const std::string value = report.substr(at + lead.size(), value_end - at - lead.size());
    return {std::stod(value), report.substr(value_end + 4, line_end - value_end - 4)};
}

TEST(UnusableValues, EachIsInputDataError93NamingBlockItemAndValue) {
    const std::string subgrade = "62.4 100\n62.4 100\n";
    const Unusable cases[] = {
        // Lengths.
        {"section length 0", Elastic("0", "1.0E7", "24\n24", "452\n452", "1000\n1000"),
         "the length of section 1 in SECTIONS", 0},
        {"section length below 0", Elastic("-50", "1.0E7", "24\n24", "452\n452", "1000\n1000"),
         "the length of section 1 in SECTIONS", -50},
        // Elastic sections: the stiffness E I and the p-y width.
        {"elastic modulus below 0", Elastic("50", "-1.0E7", "24\n24", "452\n452", "1000\n1000"),
         "the modulus of elasticity of section 1 in SECTIONS", -1e+07},
        {"elastic modulus 0", Elastic("50", "0", "24\n24", "452\n452", "1000\n1000"),
         "the modulus of elasticity of section 1 in SECTIONS", 0},
        {"inertia 0 at the top", Elastic("50", "1.0E7", "24\n24", "452\n452", "0\n1000"),
         "the moment of inertia at the top of section 1 in SECTIONS", 0},
        {"inertia below 0 at the bottom", Elastic("50", "1.0E7", "24\n24", "452\n452", "1000\n-1"),
         "the moment of inertia at the bottom of section 1 in SECTIONS", -1},
        {"area 0", Elastic("50", "1.0E7", "24\n24", "0\n452", "1000\n1000"),
         "the area at the top of section 1 in SECTIONS", 0},
        {"diameter 0", Elastic("50", "1.0E7", "24\n0", "452\n452", "1000\n1000"),
         "the diameter at the bottom of section 1 in SECTIONS", 0},
        {"elastic-plastic H web 0",
         Section("12", "40\n0\n0\n4\n29000000\n6800000\n14.7\n13.83\n0.615\n0\n26.1\n904\n"),
         "the web thickness of section 1 in SECTIONS", 0},
        {"pole hole 0", Section("11", "50\n6\n1.0E7\n24\n24\n452\n452\n1000\n1000\n0\n"),
         "the drilled-hole diameter of section 1 in SECTIONS", 0},
        // Steel pipes, H-piles and AISC shapes.
        {"pipe diameter 0", Section("4", "50\n0\n0\n0.5\n36000\n29000000\n"),
         "the diameter of section 1 in SECTIONS", 0},
        {"pipe wall 0", Section("4", "50\n0\n24\n0\n36000\n29000000\n"),
         "the wall thickness of section 1 in SECTIONS", 0},
        {"pipe wall over half the diameter", Section("4", "50\n0\n24\n12.5\n36000\n29000000\n"),
         "the wall thickness of section 1 in SECTIONS", 12.5},
        {"pipe modulus 0", Section("4", "50\n0\n24\n0.5\n36000\n0\n"),
         "the steel modulus of elasticity of section 1 in SECTIONS", 0},
        {"SI pipe diameter, as read in millimetres",
         Section("4", "15\n0\n-600\n12\n250000\n200000000\n", "SI"),
         "the diameter of section 1 in SECTIONS", -600},
        {"H flanges deeper than the section",
         Section("15", "50\n0\n14.7\n13.8\n7\n0.615\n50000\n29000000\n"),
         "the flange thickness of section 1 in SECTIONS", 7},
        {"H yield stress 0", Section("16", "50\n0\n14.7\n13.8\n0.6\n0.6\n0\n29000000\n"),
         "the steel yield stress of section 1 in SECTIONS", 0},
        {"AISC plastic modulus 0",
         Section("17", "50\n0\n1\n1\nHP\nHP14x89\n14.7\n13.8\n0.6\n0.6\n26.1\n904\n0\n50000\n"
                       "29000000\n"),
         "the plastic modulus of section 1 in SECTIONS", 0},
        // Concrete sections: the section, its concrete, bars and confinement.
        {"shaft diameter 0", Section("1", "50\n0\n0\n"), "the diameter of section 1 in SECTIONS",
         0},
        {"concrete strength 0",
         Section("1", "50\n0\n36\n0\n0.75\nUse default concrete tensile strength\n"),
         "the concrete compressive strength of section 1 in SECTIONS", 0},
        {"bar area 0",
         Section("1", "50\n0\n36\n" + kConcrete +
                          "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                          "60000\n29000000\n8\n1\n9\n1.0\n0\n3\n0\n"),
         "the bar area of section 1 in SECTIONS", 0},
        {"manual bar diameter 0",
         Section("1", "50\n0\n36\n" + kConcrete +
                          "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n"
                          "60000\n29000000\n1\n1 9 0 0.79 10 0\n"),
         "the diameter of the bar 1 of section 1 in SECTIONS", 0},
        {"confinement spacing 0",
         Section("1", "50\n0\n36\n" + kConcrete + kBars +
                          "Confined Section\n1\n4\n1\n60000\n0.5\n"
                          "0.2\n0\nNo strain hardening\n"),
         "the confinement spacing of section 1 in SECTIONS", 0},
        {"void as large as the pile", Section("6", "50\n0\n24\n24\n"),
         "the void diameter of section 1 in SECTIONS", 24},
        {"chamfer below 0", Section("7", "50\n0\n14\n-1\n"),
         "the corner chamfer of section 1 in SECTIONS", -1},
        {"core wall over half the core",
         Section("3", "50\n0\n36\n0.5\n36000\n29000000\nSteel Pipe Section Core\n12\n7\n"),
         "the core wall thickness of section 1 in SECTIONS", 7},
        {"moment-curvature diameter 0", Section("13", "50\n0\n0\n"),
         "the diameter of section 1 in SECTIONS", 0},
        // Layers without thickness, as read and once made continuous.
        {"layer bottom at its top", Layers("1\n16 0 0\n" + subgrade),
         "the bottom depth of layer 1 in SOIL LAYERS", 0},
        {"layer bottom above its top", Layers("1\n16 10 5\n" + subgrade),
         "the bottom depth of layer 1 in SOIL LAYERS", 5},
        {"layer bottom above the layer above",
         Layers("2\n16 0 20\n" + subgrade + "16 10 15\n" + subgrade),
         "the bottom depth of layer 2 in SOIL LAYERS", 15},
        // Soil values without meaning below 0 (or, for GSI, outside 0 to 100) that no
        // criterion answers.
        {"elastic subgrade modulus below 0", Layers("1\n16 0 60\n62.4 100\n62.4 -1\n"),
         "the elastic subgrade modulus at the bottom of layer 1 in SOIL LAYERS", -1},
        {"loess cone tip resistance below 0", Layers("1\n14 0 60\n62.4 -5\n62.4 100\n"),
         "the cone tip resistance at the top of layer 1 in SOIL LAYERS", -5},
        {"massive rock GSI above 100",
         Layers("1\n13 0 60\n140 5000 35 0.25 150 1000000 0\n140 5000 35 0.25 50 1000000 0\n"),
         "the geological strength index of layer 1 in SOIL LAYERS", 150},
    };
    RunFolder folder;
    for (const Unusable& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run_input(c.input), 193);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, "**** Input Data Error No. 93 ****")) << report;
        const Named named = Problem_Of(report);
        EXPECT_EQ(named.item, c.item) << report;
        EXPECT_DOUBLE_EQ(named.value, c.value) << report;
        EXPECT_TRUE(
            contains(read_file("run.txt"), "The analysis ended due to input error No. 93."));
    }
    // The same files with usable values read on to the end.
    EXPECT_NE(run_input(kGoodElastic), 193);
    EXPECT_NE(run_input(Layers("2\n16 0 20\n" + subgrade + "16 20 40\n" + subgrade)), 193);
    // A subgrade modulus of 0 is a layer that resists nothing.
    EXPECT_NE(run_input(Layers("2\n16 0 20\n62.4 0\n62.4 0\n16 20 40\n" + subgrade)), 193);
}

} // namespace

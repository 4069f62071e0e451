// Whole runs with the layering correction and cemented c-phi soil: the example's lower layer
// listed from its equivalent depth, the guard of the search in a run, and the errors of the
// cemented c-phi criterion from small input files.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

/// The words of layer `layer`'s row in the layering correction table.
std::vector<std::string> table_row(const std::string& report, int layer) {
    const std::size_t table = report.find("-----  ----------  ----------");
    if (table == std::string::npos) return {};
    std::istringstream in(report.substr(table));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) break;
        if (w[0] == std::to_string(layer)) return w;
    }
    return {};
}

/// An elastic 24 in pipe, 50 ft long, with the given options and soil layers, one load case.
std::string input(const std::string& soil, bool correction, const std::string& extra = "") {
    std::string options = options_block({});
    if (correction) {
        const std::string off = "UseLayeringCorrection NO\n";
        options.replace(options.find(off), off.size(),
                        "UseLayeringCorrection YES\nUseinSoilsofSameType YES\n");
    }
    return "TARVOP10\n" + title_block("Layering correction and cemented c-phi soil") + options +
           "SECTIONS\n1\n1\n11\n50.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
           "2549.4\n2549.4\n"
           "SOIL LAYERS\n" +
           soil + extra + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

TEST(LayeringCorrection, ExampleListsTheLowerLayerFromItsEquivalentDepth) {
    RunFolder folder;
    std::filesystem::copy_file(
        std::filesystem::path(TARVO_EXAMPLES) / "cemented_silt_over_soft_clay.dat", "in.dat");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    ASSERT_EQ(tgo(), 0);
    const std::string report = read_file("out.txt");
    const auto row1 = table_row(report, 1), row2 = table_row(report, 2);
    ASSERT_EQ(row2.size(), 7u) << report;
    const double equivalent_top = std::stod(row2[2]); // ft below the ground surface
    EXPECT_GT(equivalent_top, 12.0); // soft clay under a stronger layer lies deeper
    EXPECT_EQ(row2[5], row1[6]);     // F0 of layer 2 is F1 of layer 1
    EXPECT_EQ(row2[6], "N.A.");

    // Both layers' curves are listed; the soft clay at 20 ft is 8 ft into its layer.
    const std::size_t cemented =
        report.find("p-y Curve Computed Using the Static Criteria for Cemented Silt");
    const std::size_t clay =
        report.find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    ASSERT_NE(cemented, std::string::npos);
    ASSERT_NE(clay, std::string::npos);
    const auto z = number_after(report.substr(clay), "Equiv. depth of p-y curve below ground");
    ASSERT_TRUE(z);
    EXPECT_NEAR(*z, equivalent_top + 8.0, 2e-3);
    const auto z1 = number_after(report.substr(cemented), "Equiv. depth of p-y curve below ground");
    ASSERT_TRUE(z1);
    EXPECT_NEAR(*z1, 6.0, 1e-9); // the first layer keeps its true depth
}

// The stiff clay over sand example with the correction on: the sand curve 5 ft into its layer
// is listed from the layer's equivalent top, which the correction moved off its true 15 ft.
TEST(LayeringCorrection, SandUnderClayIsListedFromItsEquivalentDepth) {
    RunFolder folder;
    std::string text = read_file(
        (std::filesystem::path(TARVO_EXAMPLES) / "stiff_clay_over_sand_cyclic.dat").string());
    const std::string off = "UseLayeringCorrection NO\n";
    text.replace(text.find(off), off.size(),
                 "UseLayeringCorrection YES\nUseinSoilsofSameType NO\n");
    write_file("in.dat", text);
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    ASSERT_EQ(tgo(), 0);
    const std::string report = read_file("out.txt");
    const auto row1 = table_row(report, 1), row2 = table_row(report, 2);
    ASSERT_EQ(row2.size(), 7u) << report;
    const double equivalent_top = std::stod(row2[2]);
    EXPECT_GT(std::fabs(equivalent_top - 15.0), 0.1);
    EXPECT_EQ(row2[5], row1[6]); // F0 of layer 2 is F1 of layer 1
    const std::size_t sand = report.find("p-y Curve in Sand for Cyclic Loading Conditions");
    ASSERT_NE(sand, std::string::npos);
    const auto z = number_after(report.substr(sand), "Equiv. depth of p-y curve below ground");
    ASSERT_TRUE(z);
    EXPECT_NEAR(*z, equivalent_top + 5.0, 2e-3);
}

TEST(LayeringCorrection, LowerClayWithoutCohesionAtItsTopKeepsItsTrueDepth) {
    RunFolder folder;
    ASSERT_EQ(run_input(input("2\n1 0.0 10.0\n60 500 0.02\n60 500 0.02\n"
                              "1 10.0 60.0\n60 0 0.02\n60 800 0.02\n",
                              true)),
              0);
    const std::string report = read_file("out.txt");
    const auto row2 = table_row(report, 2);
    ASSERT_EQ(row2.size(), 7u) << report;
    EXPECT_EQ(std::stod(row2[2]), 10.0);
    EXPECT_GT(std::stod(row2[5]), 0.0);
}

TEST(CementedSilt, ErrorsFromSmallInputs) {
    struct Case {
        const char* name;
        const char* layer_lines;
        const char* slope; // ground slope angle in degrees
        int32_t status;
        const char* text;
    };
    // Lines of one cemented layer 0-60 ft: unit weight (pcf), cohesion (psf), phi, e50, k.
    const Case cases[] = {
        {"no cohesion below the top", "15 0.0 60.0\n110 0 30 0 0\n110 0 30 0 0\n", "0", 148,
         "**** Input Data Error No. 48 ****"},
        {"no friction angle", "15 0.0 60.0\n110 500 0 0 0\n110 500 0 0 0\n", "0", 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt."},
        {"slope above the friction angle", "15 0.0 60.0\n110 500 30 0 0\n110 500 30 0 0\n", "35",
         223, "**** Runtime Error No. 23 ****"},
        {"slope at the friction angle, no cohesion at the top",
         "15 0.0 60.0\n110 0 30 0 0\n110 500 30 0 0\n", "30", 111,
         "**** Input Data Error No. 11 ****"},
        // A negative unit weight (which the echo only warns about) gives a point that is none
        // of the three curve types.
        {"no curve type", "15 0.0 60.0\n-69.12 720 30 0 0\n-69.12 720 30 0 0\n", "0", 246,
         "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        // Every input sets the slope: the angles of one run stay for the next in a process.
        const std::string slope = std::string("PILE BATTER AND SLOPE\n") + c.slope + "\n0.0\n";
        EXPECT_EQ(run_input(input(std::string("1\n") + c.layer_lines, false, slope)), c.status);
        EXPECT_NE(read_file("out.txt").find(c.text), std::string::npos);
        EXPECT_NE(read_file("run.txt").find(c.text), std::string::npos);
    }
}

} // namespace

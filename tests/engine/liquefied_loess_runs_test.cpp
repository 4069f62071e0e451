// Liquefied sand, hybrid liquefied sand and loess in complete runs through the shared library:
// small inputs where the published relations break down, each run to its end (a normal end,
// or the input error that names what cannot be used); and the example of the three criteria in
// one profile.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

struct SmallRun {
    const char* what;
    const char* soil;   // the SOIL LAYERS block after its keyword line
    const char* depths; // requested p-y curve depths ("" for none)
    // Number of cycles of a cyclic run, or "" for static loading with no count. A static run
    // keeps the count of an earlier run in the process, which loess would use: here a cyclic
    // line with 0 cycles, overridden by the static line after it, clears the count.
    const char* cycles;
    bool zero_y_multiplier;
    int32_t status;
    std::vector<std::string> report_has;
    std::vector<std::string> report_lacks;
};

/// An SI run of a 300 mm elastic-plastic steel pipe, 10 m long, with 20 kN at a free head.
std::string Input_Of(const SmallRun& r) {
    RunOptions o;
    o.units = "SI";
    o.deflection_limit = "2.54";
    o.tolerance = "2.54E-7";
    std::string options = options_block(o);
    auto replace = [&](const std::string& from, const std::string& to) {
        options.replace(options.find(from), from.size(), to);
    };
    if (*r.depths) replace("PrintPYCurves NO", "PrintPYCurves YES");
    replace("Loading STATIC", *r.cycles ? "Loading CYCLIC\n" + std::string(r.cycles)
                                        : std::string("Loading CYCLIC\n0\nLoading STATIC"));
    if (r.zero_y_multiplier) replace("UsePYModifiers NO", "UsePYModifiers YES");
    std::string input = "TARVOP10\n" + title_block(r.what) + options +
                        "SECTIONS\n1\n1\n12\n10.0\n0\n0\n3\n200000000\n1560\n1560\n300.0\n300.0\n"
                        "10.0\n10.0\n9110.0\n9110.0\n9.59E7\n9.59E7\n"
                        "SOIL LAYERS\n" +
                        r.soil;
    if (*r.depths) input += "DEPTHS OF PRINTED P-Y CURVES\n" + std::string(r.depths);
    if (r.zero_y_multiplier) input += "GROUP EFFECT FACTORS\n2\n1 0.0 1.0 0.0\n2 20.0 1.0 0.0\n";
    return input + "LOADING\n1\n1 1 20.0 0.0 0.0 1\nEND\n";
}

// Loess below the liquefied layers, down to 15 m: resistance at zero deflection for the first
// solution of the case.
const std::string kLoessBelow6 = "14 6.0 15.0\n9.0 3000.0\n9.0 6000.0\n";
const std::string kHybrid0To6 = "2\n9 0.0 6.0\n";

const std::string kNote = "NOTE: The";

std::vector<SmallRun> Runs() {
    static const std::string blow_count_3 =
        kHybrid0To6 + "9.0 3.0 0.0 0.0\n9.0 3.0 0.0 0.0\n" + kLoessBelow6;
    static const std::string low_crossing =
        kHybrid0To6 + "9.0 10.0 0.2 0.05\n9.0 10.0 0.2 0.05\n" + kLoessBelow6;
    static const std::string kept_case =
        "2\n9 0.0 2.0\n9.0 10.0 1.0 0.04\n9.0 10.0 1.0 0.0005\n14 2.0 15.0\n9.0 3000.0\n9.0 "
        "6000.0\n";
    static const std::string no_case =
        kHybrid0To6 + "9.0 10.0 1.0 0.002\n9.0 10.0 1.0 0.002\n" + kLoessBelow6;
    static const std::string head_above =
        "2\n9 1.0 5.0\n9.0 10.0 10.0 0.05\n9.0 10.0 10.0 0.05\n14 5.0 15.0\n9.0 3000.0\n9.0 "
        "6000.0\n";
    static const std::string loess = "1\n14 0.0 15.0\n9.0 3000.0\n9.0 6000.0\n";
    static const std::string liquefied =
        "2\n8 0.0 4.0\n9.0\n9.0\n14 4.0 15.0\n9.0 3000.0\n9.0 6000.0\n";
    static const std::string hybrid =
        "2\n9 0.0 4.0\n9.0 10.0 5.0 0.01\n9.0 10.0 5.0 0.01\n14 4.0 15.0\n9.0 3000.0\n9.0 6000.0\n";
    const std::vector<std::string> finite = {"Not-a-Number", "NaN", " Inf ", " Inf\n", "****"};
    const std::vector<std::string> error93 = {"**** Input Data Error No. 93 ****",
                                              "y-multiplier in GROUP EFFECT FACTORS"};
    return {
        // No residual strength (blow count below 5): a zero curve listed without a crossing.
        {"hybrid, blow count below 5",
         blow_count_3.c_str(),
         "1\n1 2.0\n",
         "2",
         false,
         0,
         {"Number of intersection points between curves           =            0",
          "Computed value for residual shear strength             =       0.0000 kPa"},
         {kNote}},
        // Case 2 with its crossing at 0.15 pu_r: the point scheme keeps 2 points before it.
        {"hybrid, crossing below 3/17 of pu_r",
         low_crossing.c_str(),
         "1\n1 5.0\n",
         "2",
         false,
         0,
         {"Number of intersection points between curves           =            1",
          "NOTE: The lower section of the p-y curve is defined by dilative curve for "},
         finite},
        // A second depth keeps case 2 from the first; its scheme is kept within 15 points.
        {"hybrid, case kept from an earlier depth",
         kept_case.c_str(),
         "2\n1 0.25\n2 1.75\n",
         "2",
         false,
         0,
         {"NOTE: The lower section of the p-y curve is defined by dilative curve for "},
         finite},
        // The only depth sets no case: listed as the dilative curve, without a note.
        {"hybrid, first depth without a case",
         no_case.c_str(),
         "1\n1 0.5\n",
         "2",
         false,
         0,
         {"Number of intersection points between curves           =            0"},
         {kNote}},
        // The ground 1 m below the head: pu_r from 0.5 m below the ground, 12.85 kN/m.
        {"hybrid, pile head above the ground",
         head_above.c_str(),
         "1\n1 1.5\n",
         "2",
         false,
         0,
         {"Pu on Residual Curve                                   =       12.850 kN/m"},
         {}},
        // A static run has no count of cycles: taken as one, pu = 0.3 x 0.409 x 4000.
        {"loess, static loading",
         loess.c_str(),
         "1\n1 5.0\n",
         "",
         false,
         0,
         {"p_u                                                    =      490.800 kN/m"},
         {}},
        {"loess, 10.1 cycles", loess.c_str(), "", "10.1", false, 0, {}, {"Error No. 70"}},
        {"loess, 10.2 cycles",
         loess.c_str(),
         "",
         "10.2",
         false,
         170,
         {"**** Input Data Error No. 70 ****",
          "Problem: Soil layer 1 is a loess and the input value for the number of cycles of "
          "loading =         10.2"},
         {}},
        {"liquefied sand, y-multiplier 0", liquefied.c_str(), "", "2", true, 193, error93, {}},
        {"hybrid liquefied sand, y-multiplier 0", hybrid.c_str(), "", "2", true, 193, error93, {}},
        {"loess, y-multiplier 0", loess.c_str(), "", "2", true, 193, error93, {}},
    };
}

TEST(LiquefiedAndLoessRuns, EachSmallInputRunsToItsEnd) {
    for (const SmallRun& r : Runs()) {
        SCOPED_TRACE(r.what);
        RunFolder folder;
        EXPECT_EQ(run_input(Input_Of(r)), r.status);
        const std::string report = read_file("out.txt");
        const std::string runtime = read_file("run.txt");
        if (r.status == 0) {
            EXPECT_TRUE(contains(runtime, "\nCompleted Analysis for Load Case 1\n")) << runtime;
            EXPECT_TRUE(contains(report, "\nThe analysis ended normally. \n"));
        }
        for (const std::string& text : r.report_has)
            EXPECT_TRUE(contains(report, text)) << text << "\n" << report;
        for (const std::string& text : r.report_lacks) EXPECT_FALSE(contains(report, text)) << text;
    }
}

// The example lists each criterion once (loess twice: with and without the depth adjustment)
// and the hybrid below the first layer with its normalization note.
TEST(LiquefiedAndLoessRuns, ExampleListsTheThreeCriteria) {
    RunFolder folder;
    std::filesystem::copy_file(
        std::filesystem::path(TARVO_EXAMPLES) / "liquefied_sands_and_loess_si.dat", "in.dat");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    ASSERT_EQ(tgo(), 0);
    const std::string report = read_file("out.txt");
    for (const char* text :
         {"p-y Curve Computed Using Liquefied Sand Criteria",
          "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
          "Depth Adj. Cone tip resistance", "\nCone tip resistance  ",
          "by 10 kN/m3, as recommended by Rollins, et al. (2005)",
          "The depth of the p-y curve was normalized to the initial vertical stress divided \n"
          "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)\n\n   y, meters",
          "Number of Cycles of Loading                            =           5. cycles"})
        EXPECT_TRUE(contains(report, text)) << text;
    const std::vector<double> curves = plot_values("plot.txt", "Line 6 :");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], 4.0);
}

} // namespace

// The massive-rock curves listed at requested depths take the bending stiffness of the pile at
// their depth: the listing of the example is the same in a fresh process (the host program) as
// in this process after a run of another pile and in a second identical run; a section whose
// stiffness comes from its moment-curvature curve lists the curve of an elastic section with
// the initial stiffness that the analysis gives it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/nodes.h"
#include "engine/e2e_support.h"
#include "engine/entry.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvo::testing;

/// The report lines of "p-y Curves Reported for Specified Depths", up to the next heading.
std::vector<std::string> Listing(const std::string& report_path) {
    const std::vector<std::string> lines = read_lines(report_path);
    const std::string rule(80, '-');
    std::vector<std::string> listing;
    std::size_t at = 0;
    while (at < lines.size() &&
           lines[at].find("p-y Curves Reported for Specified Depths") == std::string::npos)
        ++at;
    for (at += 2; at < lines.size() && lines[at] != rule; ++at) listing.push_back(lines[at]);
    return listing;
}

/// The plot records of the listed curves (Lines 6 to 8).
std::vector<std::string> Curve_Records(const std::string& plot_path) {
    std::vector<std::string> records;
    for (const std::string& line : read_lines(plot_path))
        if (line.size() > 104 &&
            (line.compare(104, 6, "Line 6") == 0 || line.compare(104, 6, "Line 7") == 0 ||
             line.compare(104, 6, "Line 8") == 0))
            records.push_back(line);
    return records;
}

TEST(RockListing, MassiveRockListingIsTheSameInAFreshProcessAndInLaterRuns) {
    RunFolder folder;
    const fs::path example = fs::path(TARVO_EXAMPLES) / "soft_clay_over_massive_rock.dat";
    fs::copy_file(example, "fresh.dat");
    const std::string command =
        std::string("'") + TARVO_RUN_PATH + "' '" + folder.file("fresh.dat") + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
    }
    ASSERT_EQ(pclose(pipe), 0);
    const std::vector<std::string> fresh = Listing("fresh.out");
    ASSERT_GT(fresh.size(), 100u);
    const std::vector<std::string> fresh_records = Curve_Records("fresh.plt");
    ASSERT_EQ(fresh_records.size(), 1u + 3u * 18u);

    // Another pile first: its run leaves node values of its own behind.
    ASSERT_EQ(run_input("TARVOP10\n" + title_block("A stiffer pile") + options_block({}) +
                        "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E8\n24.0\n24.0\n452.389\n452.389\n"
                        "5000.0\n5000.0\nSOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"
                        "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n"),
              0);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        fs::copy_file(example, "in.dat", fs::copy_options::overwrite_existing);
        write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
        ASSERT_EQ(tgo(), 0);
        EXPECT_EQ(Listing("out.txt"), fresh);
        EXPECT_EQ(Curve_Records("plot.txt"), fresh_records);
    }
}

// A 36 in pile 40 ft long through 10.5 ft of soft clay into massive rock (granite, qu 5000 psi,
// GSI 50, intact modulus 1,000,000 psi), curves listed at 20 and 30 ft, one case at zero
// thrust (so the sections' first thrust level is the case's); `section` is the SECTIONS record
// after the section count and number.
std::string Socketed_Pile(const std::string& section) {
    std::string options = options_block({});
    options.replace(options.find("PrintPYCurves NO\n"), 17, "PrintPYCurves YES\n");
    return "TARVOP10\n" + title_block("36 in pile socketed into massive rock") + options +
           "SECTIONS\n1\n1\n" + section +
           "SOIL LAYERS\n2\n1 0.0 10.5\n60.0 500.0 0.01\n60.0 800.0 0.01\n13 10.5 80.0\n"
           "140.0 5000.0 35 0.25 50.0 1000000.0 0.0\n140.0 5000.0 35 0.25 50.0 1000000.0 0.0\n"
           "PILE BATTER AND SLOPE\n0.0\n0.0\n"
           "DEPTHS OF PRINTED P-Y CURVES\n2\n1 20.0\n2 30.0\n"
           "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
}

int32_t Run_Here(const std::string& input) {
    write_file("in.dat", input);
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    return tarvo::Run_Analysis(10003, 1);
}

// The stiffness of the first point of section 1's curve at thrust level 1, from the plot file
// (kip-in^2).
double First_Curve_Point_EI(const std::string& plot_path) {
    const std::string tail = "Sect#=1, AxLd#=1, CurvPnt#=1";
    for (const std::string& line : read_lines(plot_path)) {
        if (line.size() <= tail.size() ||
            line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        std::istringstream in(line.substr(0, 104));
        double moment = 0.0, ei = 0.0;
        in >> moment >> ei;
        return ei;
    }
    return 0.0;
}

// A section with a moment-curvature curve lists, at every rock depth, the curve, K_i and
// bending stiffness of an elastic section of its diameter whose stiffness is the initial one
// the analysis gives the section (EI_Initial_at_Node at the start of a case, the first point of
// its curve); before, it listed a zero stiffness, a zero K_i and a zero curve.
TEST(RockListing, CurveSectionListsTheCurveOfTheElasticSectionOfItsInitialStiffness) {
    struct Row {
        const char* what;
        std::string section;
    };
    const Row rows[] = {
        // f'c 4000 psi, 12 bars of 1.128 in (Grade 60) on a circle with 3 in clear cover.
        {"reinforced round shaft",
         "1\n40.0\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n"
         "1\n9\n1.128\n1.0\n3.0\n0.0\nUnconfined Section\n"},
        // One input curve at zero thrust: moment (in-lb) and bending stiffness (lb-in^2).
        {"section given by its moment-curvature curve",
         "13\n40.0\n0\n36.0\n1\n0.0\n3\n1000000\n60000000000\n20000000\n40000000000\n"
         "40000000\n20000000000\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RunFolder folder;
        ASSERT_EQ(Run_Here(Socketed_Pile(row.section)), 0);
        const std::vector<std::string> listed = Listing("out.txt");
        const std::vector<std::string> records = Curve_Records("plot.txt");
        // Node 61 lies at 24 ft, in the rock.
        const double initial_ei = tarvo::Nodes.EI_Initial_at_Node(61);
        ASSERT_GT(initial_ei, 0.0);
        EXPECT_NEAR(initial_ei / (First_Curve_Point_EI("plot.txt") * 1000.0), 1.0, 1e-7);
        ASSERT_EQ(records.size(), 1u + 2u * 18u);

        // Elastic, uniform and circular: inertia 1 in^4, so that its stiffness is E exactly.
        char modulus[32];
        std::snprintf(modulus, sizeof modulus, "%.17g", initial_ei);
        ASSERT_EQ(Run_Here(Socketed_Pile("11\n40.0\n2\n" + std::string(modulus) +
                                         "\n36.0\n36.0\n1017.876\n1017.876\n1.0\n1.0\n")),
                  0);
        EXPECT_EQ(listed, Listing("out.txt"));
        EXPECT_EQ(records, Curve_Records("plot.txt"));
        const std::string block = [&] {
            std::string text;
            for (const std::string& line : listed) text += line + "\n";
            return text;
        }();
        const auto ki = number_after(block, "K_i  ");
        const auto ei = number_after(block, "Bending Stiffness of pile");
        ASSERT_TRUE(ki && ei) << block;
        EXPECT_GT(*ki, 0.0);
        EXPECT_NEAR(*ei / initial_ei, 1.0, 1e-3);
    }
}

} // namespace

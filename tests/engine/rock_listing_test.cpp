// The massive-rock curves listed at requested depths take the bending stiffness of the pile at
// their depth: the listing of the example is the same in a fresh process (the host program) as
// in this process after a run of another pile and in a second identical run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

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

} // namespace

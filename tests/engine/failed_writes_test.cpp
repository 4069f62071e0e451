// A run whose report, plot output or runtime message file cannot be written (a full device)
// ends with Runtime Error 1 naming the file and status 201, never 0, whatever else ended the
// run; the next run with writable files is not affected.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

std::string Elastic_Pile() {
    RunOptions options;
    options.increments = 40;
    return "TARVOP10\n" + title_block("Failed writes") + options_block(options) +
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

TEST(FailedWrites, AFullDeviceEndsTheRunWithRuntimeError1) {
    struct Case {
        int line; // of the names file that names /dev/full
        const char* what;
        std::string input;
    };
    const Case cases[] = {
        {2, "output report file", Elastic_Pile()},
        {3, "plot output file", Elastic_Pile()},
        {4, "runtime message file", Elastic_Pile()},
        // An input error ends the run too, but the report that holds its message is lost.
        {2, "output report file", "TARVOP10\nNOT A KEYWORD\nEND\n"},
    };
    RunFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.input.substr(9, 12));
        std::vector<std::string> names = {"in.dat", "out.txt", "plot.txt", "run.txt"};
        names[static_cast<std::size_t>(c.line - 1)] = "/dev/full";
        write_names(names);
        write_file("in.dat", c.input);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(tgo(), 201);
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string problem =
            std::string("Problem:  The ") + c.what + " /dev/full could not be written.";
        // The message goes to the runtime message file, or to standard error when that is the
        // file that failed.
        const std::string where = c.line == 4 ? err : read_file("run.txt");
        EXPECT_TRUE(contains(where, "**** Runtime Error No. 1 ****\n\n" + problem + "\n")) << where;
        if (c.line != 4) {
            EXPECT_TRUE(contains(where, "The analysis ended due to runtime error No. 1.")) << where;
        }
    }
    EXPECT_EQ(run_input(Elastic_Pile()), 0);
    EXPECT_FALSE(contains(read_file("run.txt"), "Runtime Error No. 1"));
}

} // namespace

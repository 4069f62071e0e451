// The entry through the shared library: interface check, names file failures, run files,
// empty and untagged inputs. Each test loads libtarvo.so and calls its one export in a fresh
// temporary folder.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/run_folder.h"
#include "support/tgo_library.h"

namespace {

using tarvo::testing::lib;
using tarvo::testing::read_file;
using tarvo::testing::RunFolder;
using tarvo::testing::tgo;
using tarvo::testing::write_file;
using tarvo::testing::write_names;

// Counts the direct entries of `dir` without descending, so a subfolder counts as one. A missing
// folder throws from the iterator instead of giving 0.
std::size_t files_in(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// The load through lib() has to come first: RTLD_NOLOAD loads nothing and gives a handle only for
// a library already in the process, so without it `h` would be null.
TEST(Tgo, ExportsOnlyTheEntry) {
    ASSERT_NE(lib().tgo(), nullptr);
    // No engine internals are visible from the shared library.
    void* h = dlopen(TARVO_LIB_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    // The mangled form of tarvo::Run_Analysis(int, int), since dlsym takes the symbol as it stands
    // in the library's table. A null result means the dynamic symbols do not offer it.
    EXPECT_EQ(dlsym(h, "_ZN5tarvo12Run_AnalysisEii"), nullptr);
    // Gives back only the reference taken by the dlopen above; the library stays loaded for the
    // tests that follow in this process.
    dlclose(h);
}

TEST(Tgo, WrongInterfaceNumberReturns99AndTouchesNoFile) {
    RunFolder folder;
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    write_file("in.dat", "TARVOP10\nEND\n");
    // Filled beforehand so that opening the file for writing, which would empty it, shows up as
    // well as a file newly made.
    write_file("run.txt", "left by an earlier run\n");
    EXPECT_EQ(tgo(10002), 99);
    // The three are the names file, in.dat and run.txt, all written by the test itself; a plot.txt
    // made by the call would raise the count to 4.
    EXPECT_EQ(files_in(folder.path()), 3u);
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    EXPECT_EQ(read_file("run.txt"), "left by an earlier run\n");
}

TEST(Tgo, MissingNamesFileIsRuntimeError2) {
    for (const bool folder_of_that_name : {false, true}) {
        RunFolder folder;
        // On Linux a folder can be opened for reading and fails only at the first read, so this
        // case covers a names file that opens but yields no line.
        if (folder_of_that_name) std::filesystem::create_directory("NAMES.DAT");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(tgo(), 202);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("**** Runtime Error No. 2 ****"), std::string::npos);
        EXPECT_NE(err.find("Contents of file NAMES.DAT is corrupted."), std::string::npos);
    }
}

// Runtime errors return 200 plus their number: a bad third name gives status 205 and the text
// "Runtime Error No. 5". Each case spoils one line and leaves the other three readable, so the
// status tells which line was at fault.
TEST(Tgo, UnreadableNameLineGivesItsOwnError) {
    struct Case {
        int line;
        int32_t status;
        const char* text;
    };
    const Case cases[] = {
        {1, 203, "The name of the input data file is corrupted."},
        {2, 204, "The name of the output report file is corrupted."},
        {3, 205, "The name of the plot output file is corrupted."},
        {4, 206, "Name of runtime message file is corrupted"},
    };
    for (const Case& c : cases) {
        RunFolder folder;
        std::string names;
        for (int i = 1; i <= 4; ++i) {
            names += "file" + std::to_string(i) + ".txt";
            if (i == c.line) names += std::string(1, '\0');
            names += "\n";
        }
        write_file("NAMES.DAT", names);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(tgo(), c.status) << "line " << c.line;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.text), std::string::npos) << err;
        EXPECT_NE(err.find("**** Runtime Error No. " + std::to_string(c.status - 200) + " ****"),
                  std::string::npos);
        // file2.txt is the report's name. It must not exist even when only the fourth name is bad,
        // so all four names are read before the report is created.
        EXPECT_FALSE(std::filesystem::exists("file2.txt"));
    }
}

TEST(Tgo, BlankNamesAreRuntimeError17InTheirOrder) {
    RunFolder folder;
    write_names({"in.dat", "out.txt", "plot.txt"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tgo(), 217);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("**** Runtime Error No. 17 ****"), std::string::npos);
    EXPECT_NE(err.find("Run message filename information is corrupted. No analysis performed."),
              std::string::npos);

    write_names({"in.dat", "   ", "plot.txt", "run.txt"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tgo(), 217);
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Output filename information is corrupted. No analysis was performed."),
              std::string::npos);
}

// Both calls run in one process on the same loaded library, so names kept from the first call
// could fill the two missing lines of the second. The first call must get as far as the empty
// input (125) to show that all four names were taken in.
TEST(Tgo, ShorterNamesFileDoesNotReuseEarlierNames) {
    RunFolder folder;
    write_file("in.dat", "");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tgo(), 125);
    write_names({"in.dat", "out.txt"});
    EXPECT_EQ(tgo(), 217);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The plot and run message names are both missing here, and the plot name is the one reported:
    // it is checked first.
    EXPECT_NE(err.find("Plot output filename information is corrupted."), std::string::npos);
}

// Input data errors return 100 plus their number, hence 125 for No. 25. The report and the run
// message file word the same error differently, so each is compared with its own text.
TEST(Tgo, EmptyInputIsInputDataError25) {
    RunFolder folder;
    write_file("in.dat", "");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    EXPECT_EQ(tgo(), 125);
    const std::string report = read_file("out.txt");
    EXPECT_NE(report.find("\n\nTarvo ended prematurely due to input error number INP00025\n\n"
                          "**** Input Data Error No. 25 ****\n\n"
                          "Length of input file is 0 bytes. No analysis can be performed.\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\nThe analysis ended due to input error No. 25.\n"), std::string::npos);
    const std::string runtime = read_file("run.txt");
    // rfind with position 0 can match only at the very start, so this requires run.txt to begin
    // with the message, with nothing written ahead of it.
    EXPECT_EQ(runtime.rfind("\n\n**** Input Data Error No. 25 ****\n\n"
                            "Size of the input data file is 0 bytes. No analysis could be "
                            "performed.\n\n",
                            0),
              0u)
        << runtime;
    EXPECT_NE(runtime.find("The analysis ended due to input error No. 25."), std::string::npos);
    EXPECT_NE(runtime.find("Total runtime for analysis               = "), std::string::npos);
    EXPECT_NE(runtime.find("Runtime in moment-curvature computations = 0.000 seconds"),
              std::string::npos);
}

TEST(Tgo, InputThatCannotBeOpenedIsRuntimeError1) {
    // A folder named as the input data file holds no lines: it cannot be opened either, and
    // the run must not go on as if an untagged file had been read.
    for (const bool folder_of_that_name : {false, true}) {
        RunFolder folder;
        if (folder_of_that_name) std::filesystem::create_directory("missing.dat");
        write_names({"missing.dat", "out.txt", "plot.txt", "run.txt"});
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(tgo(), 201);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("**** Runtime Error No. 1 ****"), std::string::npos);
        EXPECT_NE(err.find("missing.dat"), std::string::npos);
        EXPECT_NE(err.find("The analysis ended due to runtime error No. 1."), std::string::npos);
        // The input is tried before the report is created, so a failed open leaves no empty report
        // behind.
        EXPECT_FALSE(std::filesystem::exists("out.txt"));
    }
}

// The first line is blank and the tag is indented and followed by other words, so the first item
// found is NOTATAG. The later lines would give an error if they were read as input data.
TEST(Tgo, UntaggedInputIsNotReadAndGetsNoTagMessage) {
    RunFolder folder;
    write_file("in.dat", "\n  NOTATAG more items\nTITLE\nnonsense that would be an error\n");
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    const int32_t status = tgo();
    const std::string runtime = read_file("run.txt");
    // The file is not read: no reading error, no message about its tag. The run goes on with
    // the data the areas hold and ends in order through the end of the run.
    EXPECT_NE(runtime.find("Reading of input data completed"), std::string::npos);
    EXPECT_EQ(runtime.find("Input Error No. 99"), std::string::npos);
    EXPECT_EQ(runtime.find("TARVOP10"), std::string::npos);
    EXPECT_EQ(runtime.find("NOTATAG"), std::string::npos);
    EXPECT_NE(runtime.find("Total runtime for analysis"), std::string::npos);
    EXPECT_EQ(read_file("out.txt").find("nonsense"), std::string::npos);
    // The final status is left open except for 99, which is kept for a wrong interface number.
    EXPECT_NE(status, 99);
}

} // namespace

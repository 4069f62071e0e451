// The run's files through the shared library: an output that is the input data file (by its
// own name, a symbolic link or a hard link) or two outputs that are one file, and an output
// held by another run, end the run with Runtime Error 1 before anything is written; the names
// file reads like the input data file (a byte order mark, lone carriage returns) and a name
// longer than a names-file line holds is refused rather than cut.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvo::testing;

const std::vector<std::string> kNames = {"in.dat", "out.txt", "plot.txt", "run.txt"};
const std::array<const char*, 3> kWhat = {"output report file", "plot output file",
                                          "runtime message file"};

std::string Example() {
    return read_file((fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat").string());
}

struct Refused {
    int32_t status = 0;
    std::string error; // standard error of the run
};

Refused Run_Refused(const std::vector<std::string>& names) {
    write_names(names);
    ::testing::internal::CaptureStderr();
    Refused r;
    r.status = tgo();
    r.error = ::testing::internal::GetCapturedStderr();
    return r;
}

TEST(RunFiles, AnOutputThatIsTheInputOrAnotherOutputIsRefusedBeforeAnythingIsWritten) {
    enum class Way { SameName, SymbolicLink, HardLink };
    struct Case {
        std::string name;
        int output; // 1 report, 2 plot, 3 runtime: named as the file of `other`
        int other;  // 0 the input data file, or an earlier output
        Way way;
        bool exists; // the other output exists before the run (outputs only)
    };
    std::vector<Case> cases;
    const char* way_names[] = {"same name", "symbolic link", "hard link"};
    for (int output = 1; output <= 3; ++output)
        for (Way way : {Way::SameName, Way::SymbolicLink, Way::HardLink})
            cases.push_back({std::string(kWhat[output - 1]) + " is the input by " +
                                 way_names[static_cast<int>(way)],
                             output, 0, way, true});
    // Two outputs that are one file: a name that holds no file yet, or one that does, reached
    // by the same name or through a link.
    for (const auto& [output, other] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{3, 1}}) {
        const std::string pair = std::string(kWhat[output - 1]) + " is the " + kWhat[other - 1];
        cases.push_back({pair + " (new)", output, other, Way::SameName, false});
        cases.push_back({pair + " (existing)", output, other, Way::SameName, true});
        cases.push_back({pair + " by symbolic link", output, other, Way::SymbolicLink, true});
        cases.push_back({pair + " by hard link", output, other, Way::HardLink, true});
    }

    const std::string input = Example();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        write_file("in.dat", input);
        std::vector<std::string> names = kNames;
        const std::string target = names[static_cast<std::size_t>(c.other)];
        if (c.other > 0 && c.exists) write_file(target, "an earlier report\n");
        const std::string before = c.other > 0 && c.exists ? read_file(target) : input;
        switch (c.way) {
        case Way::SameName:
            names[static_cast<std::size_t>(c.output)] = target;
            break;
        case Way::SymbolicLink:
            fs::create_symlink(target, "link");
            names[static_cast<std::size_t>(c.output)] = "link";
            break;
        case Way::HardLink:
            fs::create_hard_link(target, "link");
            names[static_cast<std::size_t>(c.output)] = "link";
            break;
        }
        const Refused r = Run_Refused(names);
        EXPECT_EQ(r.status, 201);
        EXPECT_TRUE(contains(r.error, "**** Runtime Error No. 1 ****")) << r.error;
        const std::string problem = std::string("Problem:  The ") + kWhat[c.output - 1] + " " +
                                    names[static_cast<std::size_t>(c.output)] + " is the " +
                                    (c.other == 0 ? "input data file" : kWhat[c.other - 1]) + " " +
                                    target + ".";
        EXPECT_TRUE(contains(r.error, problem)) << r.error;
        EXPECT_EQ(read_file("in.dat"), input);
        if (c.other > 0 && c.exists) {
            EXPECT_EQ(read_file(target), before);
        }
        // Nothing was written: no output is created, none is emptied.
        for (std::size_t i = 1; i <= 3; ++i) {
            const std::string& name = names[i];
            if (name == target || name == "link") continue;
            EXPECT_FALSE(fs::exists(name)) << name;
        }
        if (c.other > 0 && !c.exists) {
            EXPECT_FALSE(fs::exists(target));
        }
    }
}

TEST(RunFiles, AnOutputHeldByAnotherRunIsRefusedAndEveryOutputLeftAsItWas) {
    const std::string input = Example();
    for (int held = 1; held <= 3; ++held) {
        SCOPED_TRACE(kWhat[held - 1]);
        RunFolder folder;
        write_file("in.dat", input);
        // Earlier outputs, the one held among them; the run after the held one has none yet.
        for (int i = 1; i <= held; ++i) write_file(kNames[i], "earlier " + kNames[i] + "\n");
        const int other = ::open(kNames[held].c_str(), O_WRONLY);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0); // what another run holds

        const Refused r = Run_Refused(kNames);
        EXPECT_EQ(r.status, 201);
        EXPECT_TRUE(contains(r.error, std::string("Problem:  The ") + kWhat[held - 1] + " " +
                                          kNames[held] + " is in use by another run."))
            << r.error;
        for (int i = 1; i <= 3; ++i) {
            if (i <= held)
                EXPECT_EQ(read_file(kNames[i]), "earlier " + kNames[i] + "\n");
            else
                EXPECT_FALSE(fs::exists(kNames[i])) << kNames[i];
        }
        ::close(other);

        // Once the other run has ended, the same names run.
        write_names(kNames);
        EXPECT_EQ(tgo(), 0);
        EXPECT_TRUE(contains(read_file("run.txt"), "The analysis ended normally."));
    }
}

TEST(RunFiles, TheNamesFileReadsTheSameWithAByteOrderMarkOrLoneCarriageReturns) {
    RunFolder folder;
    write_file("in.dat", Example());
    write_names(kNames);
    ASSERT_EQ(tgo(), 0);
    const std::string report = without_clock(read_file("out.txt"));
    const std::string plot = read_file("plot.txt");
    const std::string runtime = without_clock(read_file("run.txt"));
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string& names : std::vector<std::string>{
             mark + "in.dat\nout.txt\nplot.txt\nrun.txt\n", "in.dat\rout.txt\rplot.txt\rrun.txt\r",
             mark + "in.dat\r\nout.txt\r\nplot.txt\r\nrun.txt",
             mark + "in.dat\rout.txt\rplot.txt\rrun.txt"}) {
        SCOPED_TRACE(::testing::PrintToString(names));
        for (std::size_t i = 1; i <= 3; ++i) fs::remove(kNames[i]);
        write_file("NAMES.DAT", names);
        EXPECT_EQ(tgo(), 0);
        EXPECT_EQ(without_clock(read_file("out.txt")), report);
        EXPECT_EQ(read_file("plot.txt"), plot);
        EXPECT_EQ(without_clock(read_file("run.txt")), runtime);
    }
}

TEST(RunFiles, ANameLongerThanANamesLineHoldsIsRefusedAndNothingIsWrittenAtTheCutPath) {
    // In a folder of its own so that a single name stays within what a folder entry holds.
    const std::string cut = "sub/" + std::string(248, 'n') + ".dat"; // 256 characters
    ASSERT_EQ(cut.size(), 256u);
    const std::string input = Example();
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE(line);
        RunFolder folder;
        fs::create_directory("sub");
        write_file("in.dat", input);
        if (line == 1) write_file(cut, input); // what the cut name would read
        std::vector<std::string> names = kNames;
        names[static_cast<std::size_t>(line - 1)] = cut + "x";
        const Refused r = Run_Refused(names);
        EXPECT_EQ(r.status, 202 + line);
        EXPECT_TRUE(
            contains(r.error, "**** Runtime Error No. " + std::to_string(2 + line) + " ****"))
            << r.error;
        std::size_t in_sub = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("sub")) ++in_sub;
        EXPECT_EQ(in_sub, line == 1 ? 1u : 0u);
        for (std::size_t i = 1; i <= 3; ++i) EXPECT_FALSE(fs::exists(kNames[i])) << kNames[i];
    }
    // A name of 256 characters is read whole.
    RunFolder folder;
    fs::create_directory("sub");
    write_file("in.dat", input);
    write_names({"in.dat", cut, "plot.txt", "run.txt"});
    EXPECT_EQ(tgo(), 0);
    EXPECT_TRUE(contains(read_file(cut), "Tarvo for Windows, Version"));
}

} // namespace

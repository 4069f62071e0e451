// tarvo-run, the command-line host: it runs an example and writes its three outputs beside the
// input and nothing else there; it refuses inputs it cannot hand to the engine with a clear
// message, a non-zero exit and no output written.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/tarvo.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;
using tarvo::testing::RunFolder;
using tarvo::testing::write_file;

struct HostResult {
    int exit_code = -1;
    std::string output; // standard output and standard error together
};

HostResult run_host(const fs::path& input, const std::string& extra = "") {
    const std::string command =
        std::string("'") + TARVO_RUN_PATH + "' '" + input.string() + "' " + extra + " 2>&1";
    HostResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    return result;
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

TEST(Host, RunsAnExampleAndWritesExactlyItsThreeOutputsBesideIt) {
    RunFolder folder;
    const fs::path input = folder.path() / "pile.dat";
    fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
    const HostResult result = run_host(input);
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_NE(result.output.find("Tarvo status 0"), std::string::npos) << result.output;
    EXPECT_EQ(names_in(folder.path()),
              (std::set<std::string>{"pile.dat", "pile.out", "pile.plt", "pile.log"}));
    const std::string log = tarvo::testing::read_file((folder.path() / "pile.log").string());
    EXPECT_NE(log.find("\nThe analysis ended normally. \n"), std::string::npos);
}

TEST(Host, CommaOptionGivesDecimalCommas) {
    RunFolder folder;
    const fs::path input = folder.path() / "pile.dat";
    fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
    ASSERT_EQ(run_host(input, "--comma").exit_code, 0);
    const std::string log = tarvo::testing::read_file((folder.path() / "pile.log").string());
    EXPECT_TRUE(
        std::regex_search(log, std::regex("\nIteration 1,    Y\\(top\\) =  [1-9],[0-9]{4}E")))
        << log;
}

TEST(Host, RefusesInputsItCannotRunAndWritesNothing) {
    RunFolder folder;

    // A missing input.
    {
        const HostResult result = run_host(folder.path() / "missing.dat");
        EXPECT_NE(result.exit_code, 0);
        EXPECT_NE(result.output.find("does not exist"), std::string::npos) << result.output;
        EXPECT_TRUE(names_in(folder.path()).empty());
    }
    // An input whose first item is not the tag.
    {
        const fs::path input = folder.path() / "untagged.dat";
        write_file(input.string(), "TARVOP09\nTITLE\n");
        const HostResult result = run_host(input);
        EXPECT_NE(result.exit_code, 0);
        EXPECT_NE(result.output.find("TARVOP10"), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("TARVOP09"), std::string::npos) << result.output;
        EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"untagged.dat"}));
    }
    // An input named like one of its outputs is kept intact, not overwritten by the report.
    for (const char* name : {"pile.out", "pile.plt", "pile.log"}) {
        const fs::path input = folder.path() / name;
        fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
        const std::string before = tarvo::testing::read_file(input.string());
        const HostResult result = run_host(input);
        EXPECT_NE(result.exit_code, 0) << name;
        EXPECT_NE(result.output.find("has the name of one of its outputs"), std::string::npos)
            << result.output;
        EXPECT_EQ(tarvo::testing::read_file(input.string()), before) << name;
        EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"untagged.dat", name}));
        fs::remove(input);
    }
    // A line break in the path would split it over two lines of the names file.
    {
        const fs::path input = folder.path() / "two\nlines.dat";
        fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
        const HostResult result = run_host(input);
        EXPECT_NE(result.exit_code, 0);
        EXPECT_NE(result.output.find("holds a line break"), std::string::npos) << result.output;
        EXPECT_EQ(names_in(folder.path()),
                  (std::set<std::string>{"untagged.dat", "two\nlines.dat"}));
    }
    // A path longer than the 256 characters of a names-file line.
    {
        fs::path dir = folder.path();
        while (dir.string().size() <= 260) dir /= std::string(60, 'd');
        fs::create_directories(dir);
        const fs::path input = dir / "long.dat";
        fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
        ASSERT_GT(input.string().size(), 256u);
        const HostResult result = run_host(input);
        EXPECT_NE(result.exit_code, 0);
        EXPECT_NE(result.output.find("longer than the 256 characters"), std::string::npos)
            << result.output;
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"long.dat"}));
    }
}

TEST(Host, RunsAnInputSavedWithAByteOrderMark) {
    RunFolder folder;
    const fs::path input = folder.path() / "pile.dat";
    write_file(input.string(),
               "\xEF\xBB\xBF" +
                   tarvo::testing::read_file(
                       (fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat").string()));
    const HostResult result = run_host(input);
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_NE(result.output.find("Tarvo status 0"), std::string::npos) << result.output;
}

TEST(Host, RefusesAnOutputThatIsALinkToTheInputAndLeavesTheInputAsItWas) {
    const std::string example = tarvo::testing::read_file(
        (fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat").string());
    for (const char* output : {"pile.out", "pile.plt", "pile.log"}) {
        for (const bool symbolic : {true, false}) {
            SCOPED_TRACE(std::string(output) + (symbolic ? " symbolic link" : " hard link"));
            RunFolder folder;
            const fs::path input = folder.path() / "pile.dat";
            write_file(input.string(), example);
            if (symbolic)
                fs::create_symlink(input, folder.path() / output);
            else
                fs::create_hard_link(input, folder.path() / output);
            const HostResult result = run_host(input);
            EXPECT_EQ(result.exit_code, 2);
            EXPECT_NE(result.output.find("tarvo-run: the output file " +
                                         (folder.path() / output).string() + " is the input file " +
                                         input.string()),
                      std::string::npos)
                << result.output;
            EXPECT_EQ(tarvo::testing::read_file(input.string()), example);
            EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"pile.dat", output}));
        }
    }
}

TEST(Host, HelpAndVersionGoToStandardOutputAndEndWithZero) {
    for (const char* option : {"--help", "-h", "--version"}) {
        SCOPED_TRACE(option);
        const std::string command =
            std::string("'") + TARVO_RUN_PATH + "' " + option + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        if (std::string(option) == "--version")
            EXPECT_EQ(out, "tarvo-run, Tarvo engine version " TARVO_VERSION_TEXT "\n");
        else
            EXPECT_EQ(out.rfind("usage: tarvo-run INPUT [--comma]\n", 0), 0u) << out;
    }
}

} // namespace

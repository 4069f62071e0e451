// tarvo-run, the command-line host: it runs an example and writes its three outputs beside the
// input and nothing else there; it refuses inputs it cannot hand to the engine with a clear
// message, a non-zero exit and no output written; stopped by a signal, it leaves nothing in
// the temporary folder, a relative one among them; a stop signal its parent blocked stays
// blocked; with nobody reading its output, it leaves nothing behind; started with its standard
// streams closed, it writes what it writes with them open; with its standard output or error on
// a file of the run, it refuses and leaves the files as they were.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tarvo.h"
#include "support/run_folder.h"

extern char** environ;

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

// How tarvo-run is started: TMPDIR as given (a relative one is read from the test's current
// folder), standard output and error going to `log` (emptied, or appended to with `append`) or,
// when it is empty, to a pipe that nobody reads (its reading end closed), standard error to
// `error_log` instead when that is given (appended to), and `blocked` the signals blocked by
// its parent; with `closed`, standard input, output and error closed instead. The stop signals
// are at their default actions (a test run in the background may have been started with them
// ignored).
struct HostStart {
    std::string temporary;
    fs::path log;
    std::vector<int> blocked;
    bool closed = false;
    fs::path error_log{};
    bool append = false;
};

pid_t Start_Host(const fs::path& input, const HostStart& how) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int unread[2] = {-1, -1};
    if (how.closed) {
        for (int descriptor = 0; descriptor <= 2; ++descriptor)
            posix_spawn_file_actions_addclose(&actions, descriptor);
    } else {
        if (how.log.empty()) {
            if (::pipe2(unread, O_CLOEXEC) != 0) return -1;
            ::close(unread[0]);
            posix_spawn_file_actions_adddup2(&actions, unread[1], 1);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, how.log.c_str(),
                                             O_WRONLY | O_CREAT | (how.append ? O_APPEND : O_TRUNC),
                                             0644);
        }
        if (how.error_log.empty())
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        else
            posix_spawn_file_actions_addopen(&actions, 2, how.error_log.c_str(),
                                             O_WRONLY | O_CREAT | O_APPEND, 0644);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stop, blocked;
    sigemptyset(&stop);
    sigemptyset(&blocked);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&stop, s);
    for (const int s : how.blocked) sigaddset(&blocked, s);
    posix_spawnattr_setsigdefault(&attributes, &stop);
    posix_spawnattr_setsigmask(&attributes, &blocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<std::string> environment = {"TMPDIR=" + how.temporary};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = TARVO_RUN_PATH, path = input.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, envp.data()) != 0) pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (unread[1] >= 0) ::close(unread[1]);
    return pid;
}

// True when the wait status is that of a program ended by `signal_number`: by the signal
// itself, or with exit status 128 + its number.
bool Ended_By(int status, int signal_number) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == signal_number) ||
           (WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal_number);
}

// A run of four sections' moment-curvature at 40 axial thrusts: one that lasts.
std::string Long_Input() {
    std::string input = tarvo::testing::read_file(
        (fs::path(TARVO_EXAMPLES) / "bending_stiffness_four_sections_si.dat").string());
    input.erase(input.find("AXIAL THRUST LOADING"));
    input += "AXIAL THRUST LOADING\n2\n40\n0.0\n0.0\n0.0\n";
    for (int i = 1; i <= 40; ++i) input += std::to_string(i) + " " + std::to_string(25 * i) + "\n";
    return input + "END\n";
}

// Waits (a minute at most) until the engine has opened its runtime message file `log`.
void Wait_For(const fs::path& log) {
    for (int wait = 0; wait < 60000 && !fs::exists(log); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Host, StoppedByASignalItRemovesItsWorkingFolderAndEndsAsTheSignalEnds) {
    RunFolder folder;
    const fs::path temporary = folder.path() / "tmp";
    fs::create_directory(temporary);
    const fs::path data = folder.path() / "long.dat";
    write_file(data.string(), Long_Input());
    const fs::path log = folder.path() / "long.log", said = folder.path() / "said.txt";
    const auto clear_outputs = [&] {
        for (const char* extension : {".out", ".plt", ".log"})
            fs::remove(folder.path() / ("long" + std::string(extension)));
    };

    // In the middle of the run: the engine has opened its files and not ended. The working
    // folder is removed whatever the current folder is then (the engine's own) when TMPDIR is
    // relative: "tmp" is read from this test's current folder, the run folder.
    struct Case {
        int signal_number;
        std::string temporary;
    };
    const Case cases[] = {{SIGINT, temporary.string()},
                          {SIGTERM, temporary.string()},
                          {SIGHUP, temporary.string()},
                          {SIGINT, "tmp"},
                          {SIGTERM, "tmp"}};
    std::chrono::microseconds until_open{0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal_number)) + ", TMPDIR=" + c.temporary);
        clear_outputs();
        const auto begin = std::chrono::steady_clock::now();
        const pid_t pid = Start_Host(data, {c.temporary, said, {}});
        ASSERT_GT(pid, 0);
        Wait_For(log);
        until_open = std::max(until_open, std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - begin));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(::kill(pid, c.signal_number), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(Ended_By(status, c.signal_number)) << status;
        EXPECT_EQ(tarvo::testing::read_file(log.string()).find("The analysis ended"),
                  std::string::npos);
        EXPECT_TRUE(names_in(temporary).empty());
    }

    // At random moments up to the opening of the files, the working folder's making among them.
    std::mt19937 random(30);
    std::uniform_int_distribution<long> moment(0, until_open.count());
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        clear_outputs();
        const pid_t pid = Start_Host(data, {trial % 3 == 0 ? "tmp" : temporary.string(), said, {}});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, trial % 2 == 0 ? SIGINT : SIGTERM);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(names_in(temporary).empty());
    }
}

// A stop signal that the parent blocked (a supervisor that defers it over critical work) stays
// blocked for the whole run: the run ends normally and leaves nothing behind, and the signal
// is the parent's business.
TEST(Host, AStopSignalItsParentBlockedDoesNotEndTheRun) {
    RunFolder folder;
    const fs::path temporary = folder.path() / "tmp";
    fs::create_directory(temporary);
    const fs::path data = folder.path() / "long.dat";
    write_file(data.string(), Long_Input());
    const fs::path log = folder.path() / "long.log";
    const pid_t pid = Start_Host(data, {temporary.string(), folder.path() / "said.txt", {SIGTERM}});
    ASSERT_GT(pid, 0);
    Wait_For(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(names_in(temporary).empty());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(tarvo::testing::read_file(log.string()).find("\nThe analysis ended normally. \n"),
              std::string::npos);
}

// Standard output and error a pipe whose reader is gone: a refused run (its runtime message
// file in use by another run, which the engine says on standard error once it has removed the
// report and plot files it created) and a normal run both end in order, leave no working folder
// and no file but their outputs, and end with a failure, since their report could not be
// printed.
TEST(Host, WithAClosedPipeForItsOutputItLeavesNothingBehind) {
    RunFolder folder;
    const fs::path temporary = folder.path() / "tmp";
    fs::create_directory(temporary);
    const fs::path input = folder.path() / "pile.dat", messages = folder.path() / "pile.log";
    fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);

    write_file(messages.string(), "another run's messages\n");
    const int held = ::open(messages.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0); // another run holds the file
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "a refused run" : "a normal run");
        if (!refused) ::close(held);
        const pid_t pid = Start_Host(input, {temporary.string(), {}, {}});
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(names_in(temporary).empty());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        if (refused) {
            EXPECT_EQ(names_in(folder.path()),
                      (std::set<std::string>{"pile.dat", "pile.log", "tmp"}));
            EXPECT_EQ(tarvo::testing::read_file(messages.string()), "another run's messages\n");
        } else {
            EXPECT_EQ(
                names_in(folder.path()),
                (std::set<std::string>{"pile.dat", "pile.out", "pile.plt", "pile.log", "tmp"}));
            EXPECT_NE(tarvo::testing::read_file((folder.path() / "pile.log").string())
                          .find("\nThe analysis ended normally. \n"),
                      std::string::npos);
        }
    }
}

// The entries of a folder: each file's contents without the clock lines, "(folder)" for a
// folder in it.
std::map<std::string, std::string> contents_of(const fs::path& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir))
        contents[entry.path().filename()] =
            entry.is_directory()
                ? "(folder)"
                : tarvo::testing::without_clock(tarvo::testing::read_file(entry.path().string()));
    return contents;
}

// Started with descriptors 0 to 2 closed (by a service manager, a daemon, a script that closed
// them), it gives them the null device before it opens anything, so that no file of the run
// takes them: a normal run, and one whose runtime message file cannot be opened (a folder has
// its name), whose message for standard error once landed in the plot file that had taken
// descriptor 2. Both leave the outputs, and end with the exit status, of a run with its
// streams open.
TEST(Host, StartedWithItsStandardStreamsClosedItWritesWhatItWritesWithThemOpen) {
    RunFolder elsewhere;
    const fs::path temporary = elsewhere.path() / "tmp", said = elsewhere.path() / "said.txt";
    fs::create_directory(temporary);
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "runtime message file a folder" : "a normal run");
        RunFolder folder;
        const fs::path input = folder.path() / "pile.dat";
        fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
        if (refused) fs::create_directory(folder.path() / "pile.log");
        std::map<std::string, std::string> outputs[2];
        int exits[2] = {-1, -1};
        for (const bool closed : {false, true}) {
            for (const char* output : {"pile.out", "pile.plt", "pile.log"})
                if (!refused || std::string(output) != "pile.log")
                    fs::remove(folder.path() / output);
            const pid_t pid = Start_Host(input, {temporary.string(), said, {}, closed});
            ASSERT_GT(pid, 0);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status)) << status;
            exits[closed] = WEXITSTATUS(status);
            outputs[closed] = contents_of(folder.path());
            outputs[closed].erase("pile.dat");
        }
        EXPECT_EQ(exits[0], refused ? 1 : 0) << tarvo::testing::read_file(said.string());
        EXPECT_EQ(exits[1], exits[0]);
        EXPECT_EQ(outputs[1], outputs[0]);
        EXPECT_EQ(outputs[0].size(), 3u);
        EXPECT_TRUE(names_in(temporary).empty());
    }
}

// Its standard output or error redirected to the input or to an output of the run (a user
// keeping the program's own lines with `tarvo-run pile.dat >> pile.log`): it refuses with exit
// status 2 before it writes anything, says why on the other stream, and the input and the
// outputs of the run before stay as they were. Both streams on files of the run: the same, with
// nothing said. Redirected with `>`, which empties the file before the program starts, the
// file stays empty and the others as they were.
TEST(Host, RefusesAStandardStreamOnAFileOfTheRunAndLeavesTheFilesAsTheyWere) {
    RunFolder folder, elsewhere;
    const fs::path temporary = elsewhere.path() / "tmp", said = elsewhere.path() / "said.txt";
    fs::create_directory(temporary);
    const fs::path input = folder.path() / "pile.dat";
    fs::copy_file(fs::path(TARVO_EXAMPLES) / "elastic_pipe_pile_in_subgrade.dat", input);
    ASSERT_EQ(run_host(input).exit_code, 0);
    const std::map<std::string, std::string> roles = {{"pile.dat", "the input file"},
                                                      {"pile.out", "the output report file"},
                                                      {"pile.plt", "the plot output file"},
                                                      {"pile.log", "the runtime message file"}};
    std::map<std::string, std::string> kept;
    for (const auto& [name, role] : roles)
        kept[name] = tarvo::testing::read_file((folder.path() / name).string());
    const std::map<std::string, std::string> before = contents_of(folder.path());
    const auto run = [&](const HostStart& how) {
        fs::remove(said);
        const pid_t pid = Start_Host(input, how);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_TRUE(names_in(temporary).empty());
        return fs::exists(said) ? tarvo::testing::read_file(said.string()) : std::string();
    };

    for (const auto& [name, role] : roles) {
        const fs::path file = folder.path() / name;
        for (const bool error : {false, true}) {
            SCOPED_TRACE(std::string(error ? "standard error" : "standard output") + " on " +
                         name);
            const std::string message =
                run(error ? HostStart{temporary.string(), said, {}, false, file}
                          : HostStart{temporary.string(), file, {}, false, said, true});
            EXPECT_EQ(message, "tarvo-run: standard " + std::string(error ? "error" : "output") +
                                   " is " + role + " " + file.string() +
                                   "; redirect it to another file\n");
            EXPECT_EQ(contents_of(folder.path()), before);
        }
    }
    {
        SCOPED_TRACE("both on files of the run");
        EXPECT_EQ(run({temporary.string(), folder.path() / "pile.log", {}, false,
                       folder.path() / "pile.out", true}),
                  "");
        EXPECT_EQ(contents_of(folder.path()), before);
    }
    for (const char* name : {"pile.log", "pile.dat"}) {
        SCOPED_TRACE(std::string("standard output emptied on ") + name);
        const std::string message =
            run({temporary.string(), folder.path() / name, {}, false, said});
        EXPECT_NE(message.find("standard output is " + roles.at(name)), std::string::npos)
            << message;
        std::map<std::string, std::string> emptied = before;
        emptied[name] = "";
        EXPECT_EQ(contents_of(folder.path()), emptied);
        write_file((folder.path() / name).string(), kept[name]);
    }
}

} // namespace

// Two runs started at once on the same output files, as two users (or two windows) of one
// folder would start them: one with decimal points and one with decimal commas, so that every
// file tells which run wrote it. Whatever the timing, each output file is whole from one run,
// the three are from the same run, and a run that did not write them does not end normally: it
// is refused because the files are in use by another run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tarvo::testing::read_file;
using tarvo::testing::RunFolder;
using tarvo::testing::without_clock;

struct Outputs {
    std::string report, plot, runtime;
};

Outputs Read_Outputs(const fs::path& stem) {
    return {without_clock(read_file(stem.string() + ".out")), read_file(stem.string() + ".plt"),
            without_clock(read_file(stem.string() + ".log"))};
}

bool operator==(const Outputs& a, const Outputs& b) {
    return a.report == b.report && a.plot == b.plot && a.runtime == b.runtime;
}

// One tarvo-run process started, its standard output and error going to `log`.
pid_t Start_Host(const fs::path& input, bool comma, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = TARVO_RUN_PATH, path = input.string(), option = "--comma";
    std::vector<char*> argv = {program.data(), path.data()};
    if (comma) argv.push_back(option.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The engine's status that the host printed ("Tarvo status N"), or -1 when there is none.
int Status_Of(const std::string& host_output) {
    std::smatch m;
    if (!std::regex_search(host_output, m, std::regex("Tarvo status (-?[0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

TEST(ConcurrentRuns, EachOutputIsWholeFromOneRunAndARunRefusedNeverEndsNormally) {
    RunFolder folder;
    const fs::path input = folder.path() / "x.dat";
    // A push-over of an elastic-plastic pipe: a run long enough for the two to overlap, with
    // numbers in its runtime messages.
    fs::copy_file(fs::path(TARVO_EXAMPLES) / "pushover_pipe_in_soft_clay_si.dat", input);
    const fs::path stem = folder.path() / "x";
    Outputs alone[2];
    for (int comma = 0; comma < 2; ++comma) {
        const pid_t pid = Start_Host(input, comma == 1, folder.path() / "alone.txt");
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_EQ(Status_Of(read_file(folder.file("alone.txt"))), 0);
        alone[comma] = Read_Outputs(stem);
    }
    ASSERT_NE(alone[0].report, alone[1].report);
    ASSERT_NE(alone[0].runtime, alone[1].runtime);

    constexpr int kTrials = 12;
    int overlapped = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        // Alternate which run starts first.
        const bool first_comma = trial % 2 == 1;
        const fs::path logs[2] = {folder.path() / "run0.txt", folder.path() / "run1.txt"};
        const pid_t pids[2] = {Start_Host(input, first_comma, logs[0]),
                               Start_Host(input, !first_comma, logs[1])};
        int status[2] = {-1, -1};
        std::string said[2];
        for (int r = 0; r < 2; ++r) {
            ASSERT_GT(pids[r], 0);
            int wait_status = 0;
            ASSERT_EQ(waitpid(pids[r], &wait_status, 0), pids[r]);
            said[r] = read_file(logs[r].string());
            status[r] = Status_Of(said[r]);
        }
        const bool comma_of[2] = {first_comma, !first_comma};

        const Outputs now = Read_Outputs(stem);
        const bool from_point = now == alone[0];
        const bool from_comma = now == alone[1];
        EXPECT_TRUE(from_point || from_comma) << "the outputs are not all whole from one run";
        for (int r = 0; r < 2; ++r) {
            EXPECT_TRUE(status[r] == 0 || status[r] == 201) << said[r];
            if (status[r] == 201) {
                EXPECT_NE(said[r].find("is in use by another run."), std::string::npos) << said[r];
            }
        }
        EXPECT_TRUE(status[0] == 0 || status[1] == 0);
        // One run refused: the files are the other's.
        for (int r = 0; r < 2; ++r) {
            if (status[r] == 0 && status[1 - r] == 201) {
                ++overlapped;
                EXPECT_EQ(comma_of[r] ? from_comma : from_point, true)
                    << "a run that ended normally does not hold its files";
            }
        }
    }
    // The runs did meet: otherwise this test would have shown nothing.
    EXPECT_GT(overlapped, 0);
}

} // namespace

// The run's files through the shared library: an output that is the input data file or the
// names file (by its own name, a symbolic link or a hard link) or two outputs that are one
// file, and an output held by another run, end the run with Runtime Error 1 before anything is
// written, and a refused run leaves no file its opening made; the names file reads like the
// input data file (a byte order mark, lone carriage returns), a line is its first 256
// characters when only blanks follow and is refused otherwise; a rerun keeps what the user set
// on an output; runs killed at any moment leave nothing that outlives the next run.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/text.h"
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

// Everything in the current folder and below it.
std::set<std::string> Folder_Entries() {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator("."))
        entries.insert(entry.path().lexically_relative(".").string());
    return entries;
}

std::string Padded(const std::string& name, std::size_t width) {
    return name + std::string(width - name.size(), ' ');
}

TEST(RunFiles, ANamesLineIsItsFirst256CharactersWhenOnlyBlanksFollowAndIsRefusedOtherwise) {
    // In a folder of its own so that a single name stays within what a folder entry holds.
    const std::string long_name = "sub/" + std::string(248, 'n') + ".dat"; // 256 characters
    ASSERT_EQ(long_name.size(), 256u);
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        int refused_line; // 0: the run goes on
    };
    std::vector<Case> cases;
    std::vector<std::string> padded;
    for (const std::string& name : kNames) padded.push_back(Padded(name, 300));
    cases.push_back({"every line padded with blanks to 300 characters", padded, 0});
    cases.push_back({"a report name of 256 characters and blanks to 300",
                     {"in.dat", Padded(long_name, 300), "plot.txt", "run.txt"},
                     0});
    cases.push_back(
        {"a report name of 256 characters", {"in.dat", long_name, "plot.txt", "run.txt"}, 0});
    for (int line = 1; line <= 4; ++line) {
        const std::string& name = kNames[static_cast<std::size_t>(line - 1)];
        for (const auto& [what, beyond] : {std::pair{"a letter", 'x'}, std::pair{"a tab", '\t'}}) {
            std::vector<std::string> lines = padded;
            lines[static_cast<std::size_t>(line - 1)] =
                Padded(name, 256) + beyond + std::string(43, ' ');
            cases.push_back(
                {std::string(what) + " at 257 of line " + std::to_string(line), lines, line});
        }
        // A name one character longer than a line holds: the cut name could be another file
        // (for line 1 there is one, which the cut would read).
        std::vector<std::string> lines = kNames;
        lines[static_cast<std::size_t>(line - 1)] = long_name + "x";
        cases.push_back({"a name of 257 characters on line " + std::to_string(line), lines, line});
    }

    const std::string input = Example();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        fs::create_directory("sub");
        write_file("in.dat", input);
        if (c.refused_line == 1) write_file(long_name, input);
        write_names(c.lines);
        const std::set<std::string> before = Folder_Entries();
        ::testing::internal::CaptureStderr();
        const int32_t status = tgo();
        const std::string error = ::testing::internal::GetCapturedStderr();
        if (c.refused_line == 0) {
            EXPECT_EQ(status, 0) << error;
            const std::string report(tarvo::trim_right(c.lines[1]));
            EXPECT_TRUE(contains(read_file(report), "Tarvo for Windows, Version")) << report;
            EXPECT_TRUE(fs::exists(tarvo::trim_right(c.lines[2])));
            EXPECT_TRUE(contains(read_file(std::string(tarvo::trim_right(c.lines[3]))),
                                 "The analysis ended normally."));
        } else {
            EXPECT_EQ(status, 202 + c.refused_line);
            EXPECT_TRUE(contains(error, "**** Runtime Error No. " +
                                            std::to_string(2 + c.refused_line) + " ****"))
                << error;
            // Nothing was written: not at the cut name, nor anywhere else.
            EXPECT_EQ(Folder_Entries(), before);
        }
    }
}

TEST(RunFiles, AnOutputThatIsTheNamesFileIsRefusedAndTheNamesFileKept) {
    enum class Way { BareName, FullPath, SymbolicLink, HardLink };
    struct Case {
        const char* name;
        int output; // 1 report, 2 plot, 3 runtime
        Way way;
    };
    const Case cases[] = {{"report by its bare name", 1, Way::BareName},
                          {"runtime message file by its full path", 3, Way::FullPath},
                          {"plot output file through a symbolic link", 2, Way::SymbolicLink},
                          {"report through a hard link", 1, Way::HardLink}};
    const std::string input = Example();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        write_file("in.dat", input);
        std::vector<std::string> names = kNames;
        std::string& output = names[static_cast<std::size_t>(c.output)];
        switch (c.way) {
        case Way::BareName:
            output = "NAMES.DAT";
            break;
        case Way::FullPath:
            output = folder.file("NAMES.DAT");
            break;
        case Way::SymbolicLink:
            output = "names-link";
            fs::create_symlink("NAMES.DAT", output);
            break;
        case Way::HardLink:
            output = "names-link";
            write_file("NAMES.DAT", "");
            fs::create_hard_link("NAMES.DAT", output);
            break;
        }
        std::string names_text;
        for (const std::string& name : names) names_text += name + "\n";
        const Refused r = Run_Refused(names);
        EXPECT_EQ(r.status, 201);
        EXPECT_TRUE(contains(r.error, "**** Runtime Error No. 1 ****")) << r.error;
        EXPECT_TRUE(contains(r.error, std::string("Problem:  The ") + kWhat[c.output - 1] + " " +
                                          output + " is the names file NAMES.DAT."))
            << r.error;
        EXPECT_EQ(read_file("NAMES.DAT"), names_text);
        for (std::size_t i = 1; i <= 3; ++i) {
            if (i != static_cast<std::size_t>(c.output)) {
                EXPECT_FALSE(fs::exists(names[i])) << names[i];
            }
        }
    }
}

TEST(RunFiles, ARefusedRunLeavesNoFileAtTheTargetOfADanglingLink) {
    // The report named through a symbolic link to a file that does not exist yet: its opening
    // creates the target, and the refusal removes it again.
    struct Link {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // name, what it points to
        std::string report;
    };
    const Link links[] = {
        {"a link into a folder", {{"link", "sub/target.txt"}}, "link"},
        {"a relative link in the folder", {{"sub/link", "target.txt"}}, "sub/link"},
        {"a link to a link", {{"link", "link2"}, {"link2", "sub/target.txt"}}, "link"},
    };
    const std::string input = Example();
    for (const Link& l : links) {
        for (const bool in_use : {true, false}) {
            SCOPED_TRACE(std::string(l.name) +
                         (in_use ? ", runtime file in use" : ", plot output named as the target"));
            RunFolder folder;
            fs::create_directory("sub");
            write_file("in.dat", input);
            for (const auto& [name, to] : l.links) fs::create_symlink(to, name);
            std::vector<std::string> names = {"in.dat", l.report, "plot.txt", "run.txt"};
            int other = -1;
            if (in_use) {
                write_file("run.txt", "earlier\n");
                other = ::open("run.txt", O_WRONLY);
                ASSERT_GE(other, 0);
                ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0); // what another run holds
            } else {
                names[2] = "sub/target.txt";
            }
            const Refused r = Run_Refused(names);
            EXPECT_EQ(r.status, 201);
            EXPECT_TRUE(contains(r.error, in_use ? "is in use by another run."
                                                 : "Problem:  The plot output file sub/target.txt "
                                                   "is the output report file " +
                                                       l.report + "."))
                << r.error;
            EXPECT_FALSE(fs::exists("sub/target.txt"));
            EXPECT_TRUE(fs::is_symlink(l.report));
            EXPECT_FALSE(fs::exists("plot.txt"));
            if (in_use) {
                EXPECT_EQ(read_file("run.txt"), "earlier\n");
                ::close(other);
            }

            // Once nothing stands in the way, the run writes its report at the target.
            names[2] = "plot.txt";
            write_names(names);
            EXPECT_EQ(tgo(), 0);
            EXPECT_TRUE(contains(read_file("sub/target.txt"), "Tarvo for Windows, Version"));
        }
    }
}

// A group other than the user's own that the user may give a file: another group of the
// user's, or for the superuser any other group. Empty when there is none.
std::optional<gid_t> Other_Group() {
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        for (const gid_t group : groups)
            if (group != ::getegid()) return group;
    if (::geteuid() == 0) return ::getegid() == 0 ? 1 : 0;
    return std::nullopt;
}

// An access control list in the form the file system keeps it (version 2, then entries of a
// tag, permissions and an id): the owner may read and write, user 12345 read, the group read,
// others nothing, and the mask allows reading and writing.
std::string Access_List() {
    std::string list;
    const auto put = [&list](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) list.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(2, 4);
    const uint32_t none = 0xFFFFFFFF;
    for (const auto& [tag, permissions, id] :
         {std::tuple{0x01u, 6u, none}, std::tuple{0x02u, 4u, 12345u}, std::tuple{0x04u, 4u, none},
          std::tuple{0x10u, 6u, none}, std::tuple{0x20u, 0u, none}}) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return list;
}

std::optional<std::string> Attribute(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

TEST(RunFiles, ARerunKeepsWhatTheUserSetOnAnOutputAndWritesOnlyItsOwnContents) {
    RunFolder folder;
    write_file("in.dat", Example());
    write_names(kNames);
    ASSERT_EQ(tgo(), 0);
    std::string expected[3]; // what the run writes
    for (std::size_t i = 0; i < 3; ++i) expected[i] = without_clock(read_file(kNames[i + 1]));
    // Earlier contents longer than the run's own, which must not survive past their end.
    for (std::size_t i = 1; i <= 3; ++i) write_file(kNames[i], std::string(300000, 'o') + "\n");

    // The report: another group of the user's, readable and writable by the group only.
    const std::string report = kNames[1], plot = kNames[2], runtime = kNames[3];
    bool set_any = false;
    if (const std::optional<gid_t> group = Other_Group()) {
        ASSERT_EQ(::chown(report.c_str(), static_cast<uid_t>(-1), *group), 0);
        ASSERT_EQ(::chmod(report.c_str(), 0660), 0);
        set_any = true;
    } else {
        std::printf("Skipped: the user has no other group to give the report.\n");
    }
    // The plot output file: an extended attribute.
    const std::string project = "bridge 12, pier 3";
    if (::setxattr(plot.c_str(), "user.project", project.data(), project.size(), 0) == 0)
        set_any = true;
    else
        std::printf("Skipped: the temporary folder's file system refuses user attributes (%s).\n",
                    std::strerror(errno));
    // The runtime message file: an access control list.
    const std::string list = Access_List();
    if (::setxattr(runtime.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0)
        set_any = true;
    else
        std::printf("Skipped: the temporary folder's file system refuses access lists (%s).\n",
                    std::strerror(errno));
    if (!set_any) GTEST_SKIP() << "nothing could be set on an output file here";

    struct stat before[3]{};
    for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(::stat(kNames[i + 1].c_str(), &before[i]), 0);
    const std::optional<std::string> project_before = Attribute(plot, "user.project");
    const std::optional<std::string> list_before = Attribute(runtime, "system.posix_acl_access");

    ASSERT_EQ(tgo(), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kNames[i + 1]);
        struct stat after {};
        ASSERT_EQ(::stat(kNames[i + 1].c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, before[i].st_uid);
        EXPECT_EQ(after.st_gid, before[i].st_gid);
        EXPECT_EQ(after.st_mode, before[i].st_mode);
        EXPECT_EQ(without_clock(read_file(kNames[i + 1])), expected[i]);
    }
    EXPECT_EQ(Attribute(plot, "user.project"), project_before);
    EXPECT_EQ(Attribute(runtime, "system.posix_acl_access"), list_before);
}

TEST(RunFiles, RunsKilledAtAnyMomentLeaveNothingButTheirOutputsAfterTheNextRun) {
    RunFolder folder;
    write_file("in.dat", Example());
    write_names(kNames);
    ASSERT_EQ(tgo(), 0); // the outputs exist from here on
    const TgoFn call = lib().tgo();
    const auto start_run = [call] {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(call(10003, 1) == 0 ? 0 : 1);
        return pid;
    };
    // How long a whole run takes here.
    const auto begin = std::chrono::steady_clock::now();
    const pid_t whole = start_run();
    ASSERT_GT(whole, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto run_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - begin)
                            .count();

    // Every other run is killed at a random moment of its first part, the others the moment a
    // name is created in the folder (the files a run makes live there for microseconds, which
    // random moments would seldom meet).
    std::mt19937 random(20261212);
    std::uniform_int_distribution<long> moment(0, std::max<long>(run_ms * 1000 / 2, 1000));
    constexpr int kKills = 100;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool at_creation = kill % 2 == 1;
        const int watch = at_creation ? ::inotify_init1(IN_CLOEXEC) : -1;
        if (at_creation) {
            ASSERT_GE(watch, 0);
            ASSERT_GE(::inotify_add_watch(watch, ".", IN_CREATE), 0);
        }
        const pid_t pid = start_run();
        ASSERT_GT(pid, 0);
        if (at_creation) {
            pollfd created{watch, POLLIN, 0};
            ::poll(&created, 1, static_cast<int>(run_ms + 1));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        }
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (watch >= 0) ::close(watch);
        for (std::size_t i = 1; i <= 3; ++i)
            ASSERT_TRUE(fs::is_regular_file(kNames[i])) << kNames[i] << " after kill " << kill;
    }

    EXPECT_EQ(tgo(), 0);
    EXPECT_TRUE(contains(read_file("run.txt"), "The analysis ended normally."));
    EXPECT_EQ(Folder_Entries(),
              (std::set<std::string>{"in.dat", "NAMES.DAT", "out.txt", "plot.txt", "run.txt"}));
}

} // namespace

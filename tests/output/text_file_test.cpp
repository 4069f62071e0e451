// The output text file: the open-line rule, columns, restart from the beginning, closing,
// replacing a previous file with what the user set on it (its file flags among them), the
// temporaries of killed runs, and folders and locks that forbid the replacement by a fresh file.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "output_fixture.h"

namespace tarvo::test {
namespace {

using TextFile = OutputFiles;

TEST_F(TextFile, OpenLineColumnsAndLineBreaks) {
    ReportFile.new_line(); // nothing open: an empty line
    ReportFile.write("ab");
    EXPECT_EQ(ReportFile.column(), 3);
    ReportFile.tab_to(6);
    ReportFile.write("c");
    ReportFile.tab_to(2); // already past: nothing
    EXPECT_EQ(ReportFile.column(), 7);
    ReportFile.new_line();      // ends the open line, no empty line
    ReportFile.end_open_line(); // nothing open: nothing
    ReportFile.line("whole");
    ReportFile.write("left open");
    EXPECT_TRUE(ReportFile.line_open());
    EXPECT_EQ(report(), lines({"", "ab   c", "whole", "left open"})); // closing ends it
}

// Whether what came before reached the file (flushed) or is still buffered.
TEST_F(TextFile, RestartDropsEverythingWrittenBefore) {
    for (const bool flushed : {true, false}) {
        SCOPED_TRACE(flushed);
        SetUp(); // fresh files
        ReportFile.line("a long line written by the reader before the restart");
        ReportFile.line("and a second one");
        ReportFile.write("open");
        if (flushed) ReportFile.flush();
        ReportFile.restart();
        EXPECT_FALSE(ReportFile.line_open());
        ReportFile.line("short");
        EXPECT_EQ(report(), "short\n");
    }
}

TEST_F(TextFile, OpenFailsForAFileThatCannotBeCreated) {
    OutputFile f;
    EXPECT_FALSE(f.open(path("no_such_folder/x.out")));
    EXPECT_FALSE(f.is_open());
    f.line("dropped"); // harmless on a file that is not open
}

TEST_F(TextFile, AWriteOrCloseThatFailsMarksTheFileUntilItIsOpenedAgain) {
    // A full device: the lines go to the buffer, and writing the buffer out fails.
    OutputFile f;
    ASSERT_TRUE(f.open("/dev/full"));
    f.line("a line that never reaches the device");
    EXPECT_FALSE(f.failed());
    f.flush();
    EXPECT_TRUE(f.failed());
    f.close();
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(f.path(), "/dev/full");

    // Closing finds what a flush would have found.
    ASSERT_TRUE(f.open("/dev/full"));
    EXPECT_FALSE(f.failed());
    f.write("left open");
    f.close();
    EXPECT_TRUE(f.failed());

    // A restart drops what could not be written: the file starts anew.
    ASSERT_TRUE(f.open("/dev/full"));
    f.line("dropped by the restart");
    f.flush();
    f.restart();
    EXPECT_FALSE(f.failed());

    ASSERT_TRUE(f.open(path("fine.out")));
    f.line("written");
    f.close();
    EXPECT_FALSE(f.failed());
}

// A previous output is replaced whole whatever it is: a plain file (replaced by a fresh file,
// its permission bits kept), a second name of a file, a symbolic link (written through, the
// link kept).
TEST_F(TextFile, OpeningReplacesThePreviousContentsOfAnyKindOfFile) {
    namespace fs = std::filesystem;
    const std::string old_text(10000, 'x');
    const auto write_old = [&](const std::string& p) { std::ofstream(p) << old_text; };
    const auto read = [](const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto rewrite = [](const std::string& p) {
        OutputFile f;
        ASSERT_TRUE(f.open(p));
        f.line("new");
    };

    write_old(path("plain.out"));
    fs::permissions(path("plain.out"), fs::perms(0640));
    rewrite(path("plain.out"));
    EXPECT_EQ(read(path("plain.out")), "new\n");
    EXPECT_EQ(fs::status(path("plain.out")).permissions(), fs::perms(0640));

    write_old(path("target.out"));
    fs::create_hard_link(path("target.out"), path("second.out"));
    rewrite(path("second.out"));
    EXPECT_EQ(read(path("target.out")), "new\n");

    write_old(path("linked.out"));
    fs::create_symlink(path("linked.out"), path("link.out"));
    rewrite(path("link.out"));
    EXPECT_TRUE(fs::is_symlink(path("link.out")));
    EXPECT_EQ(read(path("linked.out")), "new\n");
}

std::string Read_All(const std::string& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Rewrite(const std::string& p) {
    OutputFile f;
    ASSERT_TRUE(f.open(p));
    f.line("new");
}

// The fast replacement by a fresh file carries the group, the permission bits and the extended
// attributes of the old one; a file whose attributes it could not carry would be emptied in
// place instead, which keeps them too.
TEST_F(TextFile, AFreshFileInThePlaceOfAPlainOneCarriesWhatTheUserSetOnIt) {
    const std::string p = path("plain.out");
    std::ofstream(p) << std::string(10000, 'x');
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    // Another group of the user's (any other group for the superuser).
    gid_t group = ::getegid();
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] != ::getegid()) group = groups[i];
    if (group == ::getegid() && ::geteuid() == 0) group = ::getegid() == 0 ? 1 : 0;
    if (group != ::getegid())
        ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), group), 0);
    else
        std::printf("Skipped: the user has no other group to give the file.\n");
    const std::string project = "bridge 12";
    const bool attribute =
        ::setxattr(p.c_str(), "user.project", project.data(), project.size(), 0) == 0;
    if (!attribute)
        std::printf("Skipped: the file system refuses user attributes (%s).\n",
                    std::strerror(errno));
    struct stat before {};
    ASSERT_EQ(::stat(p.c_str(), &before), 0);

    Rewrite(p);
    struct stat after {};
    ASSERT_EQ(::stat(p.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino); // a fresh file
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (attribute) {
        char value[64] = {};
        EXPECT_EQ(::getxattr(p.c_str(), "user.project", value, sizeof value),
                  static_cast<ssize_t>(project.size()));
        EXPECT_EQ(std::string(value), project);
    }
    EXPECT_EQ(Read_All(p), "new\n");
}

// A run killed while replacing an output leaves its empty temporary beside it: the next start
// of that output removes it, whichever way it replaces the contents. A file of that name that
// is no such temporary (it has contents, or another run holds it) stays, and the output is
// still written whole.
TEST_F(TextFile, ATemporaryAKilledRunLeftBesideAnOutputGoesWithTheOutputsNextStart) {
    namespace fs = std::filesystem;
    const std::string old_text(10000, 'x');
    struct Case {
        const char* name;
        std::string output;
        bool hard_link; // a second name: emptied in place rather than replaced
        bool empty;     // an empty output: nothing to replace
    };
    const Case cases[] = {{"a plain output", "a.out", false, false},
                          {"an output with a second name", "b.out", true, false},
                          {"an empty output", "c.out", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = path(c.output), temporary = path(".tarvo-" + c.output);
        std::ofstream(output) << (c.empty ? "" : old_text);
        if (c.hard_link) fs::create_hard_link(output, output + ".link");
        std::ofstream(temporary).flush();
        Rewrite(output);
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_EQ(Read_All(output), "new\n");
    }

    const std::string output = path("d.out"), temporary = path(".tarvo-d.out");
    std::ofstream(output) << old_text;
    std::ofstream(temporary) << "a file of the user's";
    Rewrite(output);
    EXPECT_EQ(Read_All(temporary), "a file of the user's");
    EXPECT_EQ(Read_All(output), "new\n");

    std::ofstream(output) << old_text;
    std::ofstream(temporary).flush();
    const int held = ::open(temporary.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0); // held by another run
    Rewrite(output);
    EXPECT_TRUE(fs::exists(temporary));
    EXPECT_EQ(Read_All(output), "new\n");
    ::close(held);
}

// The inode flags of a file or folder, as chattr sets them. False when the file system has none
// or refuses them (errno tells).
bool Flags_Of(const std::string& p, int& flags) {
    const int descriptor = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool read = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return read;
}

bool Set_Flags(const std::string& p, int flags) {
    const int descriptor = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool set = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return set;
}

bool Add_Flags(const std::string& p, int flags) {
    int present = 0;
    return Flags_Of(p, present) && Set_Flags(p, present | flags);
}

// nodump (d), which decides what backups take, and noatime (A): flags a user sets on a file.
constexpr int kUserFlags = FS_NODUMP_FL | FS_NOATIME_FL;

// Reruns keep the flags the user set on an output, and a folder that gives its new files flags
// of its own gives them to no output that lacked them. In the test's folder and, where there
// is one, in a memory file system, whose flags are its own.
TEST_F(TextFile, ARerunKeepsTheFileFlagsOfAnOutputAndAddsNone) {
    namespace fs = std::filesystem;
    std::vector<std::string> folders = {path("flags")};
    if (fs::is_directory("/dev/shm"))
        folders.push_back("/dev/shm/tarvo_test_flags_" + std::to_string(::getpid()));
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        fs::create_directory(folder);
        struct Remove {
            const std::string& folder;
            ~Remove() { fs::remove_all(folder); }
        } remove{folder};
        const std::string flagged = folder + "/flagged.out", plain = folder + "/plain.out";
        std::ofstream(flagged) << std::string(10000, 'x');
        std::ofstream(plain) << std::string(10000, 'x');
        if (Add_Flags(flagged, kUserFlags)) {
            for (int rerun = 1; rerun <= 2; ++rerun) {
                SCOPED_TRACE(rerun);
                Rewrite(flagged);
                int flags = 0;
                ASSERT_TRUE(Flags_Of(flagged, flags));
                EXPECT_EQ(flags & kUserFlags, kUserFlags);
                EXPECT_EQ(Read_All(flagged), "new\n");
            }
        } else {
            std::printf("Skipped in %s: no flags d and A here (%s).\n", folder.c_str(),
                        std::strerror(errno));
        }
        if (Add_Flags(folder, kUserFlags)) {
            Rewrite(plain);
            int flags = 0;
            ASSERT_TRUE(Flags_Of(plain, flags));
            EXPECT_EQ(flags & kUserFlags, 0);
            EXPECT_EQ(Read_All(plain), "new\n");
        } else {
            std::printf("Skipped in %s: the folder takes no flags d and A (%s).\n", folder.c_str(),
                        std::strerror(errno));
        }
    }
}

// A folder that allows only appending: a file made in it can be neither renamed nor removed, so
// no fresh file is made there and the outputs are emptied in place, run after run.
TEST_F(TextFile, AnAppendOnlyFolderIsLeftWithoutTemporaries) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may make a folder append-only";
    const std::string folder = path("append-only"), output = folder + "/a.out";
    fs::create_directory(folder);
    std::ofstream(output) << std::string(10000, 'x');
    if (!Add_Flags(folder, FS_APPEND_FL))
        GTEST_SKIP() << "the folder cannot be made append-only here: " << std::strerror(errno);
    struct Unset {
        const std::string& folder;
        ~Unset() {
            int flags = 0;
            if (Flags_Of(folder, flags)) Set_Flags(folder, flags & ~FS_APPEND_FL);
        }
    } unset{folder};
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Rewrite(output);
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"a.out"});
        EXPECT_EQ(Read_All(output), "new\n");
    }
}

// The lock of the fresh file taken by another open of it first, as by someone that found the
// file between its making and its lock.
int g_other_holder = -1;
int Lock_Taken_Elsewhere(int descriptor, int operation) {
    g_other_holder =
        ::open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC);
    if (g_other_holder >= 0) ::flock(g_other_holder, LOCK_EX | LOCK_NB);
    return System_File_Lock(descriptor, operation);
}

// A fresh file whose lock this run did not obtain is not renamed over the output: the output
// is emptied in place, and the fresh file is removed.
TEST_F(TextFile, AFreshFileWhoseLockIsNotObtainedIsNotRenamedOverTheOutput) {
    namespace fs = std::filesystem;
    const std::string output = path("held.out");
    std::ofstream(output) << std::string(10000, 'x');
    struct stat before {};
    ASSERT_EQ(::stat(output.c_str(), &before), 0);
    struct Seam {
        Seam() { Fresh_File_Lock = &Lock_Taken_Elsewhere; }
        ~Seam() {
            Fresh_File_Lock = &System_File_Lock;
            if (g_other_holder >= 0) ::close(g_other_holder);
            g_other_holder = -1;
        }
    } seam;
    Rewrite(output);
    EXPECT_GE(g_other_holder, 0); // the fresh file was made and its lock taken elsewhere
    struct stat after {};
    ASSERT_EQ(::stat(output.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Read_All(output), "new\n");
    EXPECT_FALSE(fs::exists(path(".tarvo-held.out")));
}

} // namespace
} // namespace tarvo::test

// The output text file: the open-line rule, columns, restart from the beginning, closing,
// replacing a previous file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

// A previous output is replaced whole whatever it is: a plain file (removed and created anew,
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

} // namespace
} // namespace tarvo::test

// The output text file: the open-line rule, columns, restart from the beginning, closing.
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

TEST_F(TextFile, RestartDropsEverythingWrittenBefore) {
    ReportFile.line("a long line written by the reader before the restart");
    ReportFile.line("and a second one");
    ReportFile.write("open");
    ReportFile.flush();
    ReportFile.restart();
    EXPECT_FALSE(ReportFile.line_open());
    ReportFile.line("short");
    EXPECT_EQ(report(), "short\n");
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

} // namespace
} // namespace tarvo::test

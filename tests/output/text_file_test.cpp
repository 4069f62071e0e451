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

} // namespace
} // namespace tarvo::test

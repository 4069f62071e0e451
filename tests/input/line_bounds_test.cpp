// The input data file as lines: every line end (LF, CR LF, a lone CR) ends a line, and a line
// too long or holding a NUL byte is Input Data Error 91 rather than something a block reads.
#include <string>

#include "input/reader2_fixture.h"

namespace tarvo::test {
namespace {

class LineBounds : public Reader2Test {};

TEST_F(LineBounds, EveryLineEndEndsALine) {
    open_text("a\rb\r\nc\nd\r\re");
    for (const char* expected : {"a", "b", "c", "d", "", "e"}) EXPECT_EQ(next_line(), expected);
    std::string line;
    EXPECT_FALSE(InputFile.next_line(line));
    EXPECT_EQ(InputFile.line_number(), 6);
}

TEST_F(LineBounds, ALineLongerThanTheLimitIsError91QuotingItsStart) {
    // A line of exactly the limit is read; one character more is not, and the read after it
    // starts on the next line.
    const std::string longest(kMaxLineLength - 3, '7');
    open_text("1, " + longest + "\n" + std::string(kMaxLineLength + 1, 'x') + "\n5\n");
    int32_t value = 0;
    ASSERT_TRUE(Read_Values({value}));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(Read_Values({value}));
    EXPECT_EQ(tarvo::Run.i_Error_Code, 191);
    EXPECT_NE(report().find("Problem:  Line 2 of the input data file is longer than 1024 "
                            "characters. It begins:\n          " +
                            std::string(60, 'x') + " ...\n"),
              std::string::npos)
        << report();
    tarvo::Run.i_Error_Code = 0;
    ASSERT_TRUE(Read_Values({value}));
    EXPECT_EQ(value, 5);
}

TEST_F(LineBounds, ALineHoldingANulIsError91WithTheNulShown) {
    for (const bool text_read : {true, false}) {
        SetUp();
        open_text(std::string("SOIL\0LAYERS\n", 12));
        std::string buffer;
        int32_t value = 0;
        EXPECT_FALSE(text_read ? Read_Text_Line(buffer) : Read_Values({value}));
        EXPECT_EQ(tarvo::Run.i_Error_Code, 191);
        EXPECT_NE(report().find("Line 1 of the input data file cannot be read:\n"
                                "          SOIL?LAYERS\n"),
                  std::string::npos)
            << report();
    }
}

} // namespace
} // namespace tarvo::test

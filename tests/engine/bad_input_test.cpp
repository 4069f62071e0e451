// Bad input files never crash or hang the engine. Every example is damaged one line at a time
// (cut short, replaced by nonsense, or with each number replaced by a value out of every range)
// and run through the shared library, in the same process one after another, so values left by
// a damaged run also meet the next one. Sanitizers and the bounds checks of the test build turn
// any unsafe access into a failure.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/examples_list.h"
#include "support/run_folder.h"
#include "support/tgo_library.h"

namespace {

using namespace tarvo::testing;

std::string join(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

bool is_number(const std::string& item) {
    if (item.empty()) return false;
    const char c = item[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// The line with every numeric item replaced by `value`.
std::string with_numbers(const std::string& line, const std::string& value) {
    std::string out;
    std::string item;
    auto flush = [&] {
        out += is_number(item) ? value : item;
        item.clear();
    };
    for (char c : line) {
        if (c == ' ' || c == ',') {
            flush();
            out.push_back(c);
        } else {
            item.push_back(c);
        }
    }
    flush();
    return out;
}

int32_t run(const std::string& text) {
    write_file("in.dat", text);
    return tgo();
}

// A run that ends in order writes its last runtime line.
bool ended_in_order() {
    return read_file("run.txt").find("Total runtime for analysis") != std::string::npos;
}

TEST(BadInput, FileCutShortIsInputDataError91) {
    for (const Example& e : kExamples) {
        const std::string example = e.file;
        RunFolder folder;
        write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
        const auto lines = read_lines((std::filesystem::path(TARVO_EXAMPLES) / example).string());
        // Every cut between the tag line and "END" leaves the file without its "END".
        for (std::size_t keep = 1; keep + 1 < lines.size(); ++keep) {
            SCOPED_TRACE(example + " cut after line " + std::to_string(keep));
            EXPECT_EQ(run(join(lines, keep)), 191);
            EXPECT_TRUE(ended_in_order());
        }
    }
}

// The examples and the reader's test files, which between them hold every block.
std::vector<std::filesystem::path> All_Input_Files() {
    std::vector<std::filesystem::path> files;
    for (const Example& example : kExamples)
        files.push_back(std::filesystem::path(TARVO_EXAMPLES) / example.file);
    for (const auto& entry : std::filesystem::directory_iterator(TARVO_TEST_DATA))
        if (entry.path().extension() == ".dat") files.push_back(entry.path());
    return files;
}

// One test per input file, so that CTest runs the files side by side.
class DamagedLines : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(DamagedLines, EndInOrder) {
    const std::vector<std::string> values = {"0", "-1", "1e300", "NaN", "99999999999"};
    const std::filesystem::path& path = GetParam();
    const std::string example = path.filename().string();
    RunFolder folder;
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    const auto lines = read_lines(path.string());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> damaged = lines;
        damaged[i] = "x!x";
        SCOPED_TRACE(example + " line " + std::to_string(i + 1));
        const int32_t status = run(join(damaged, damaged.size()));
        EXPECT_NE(status, 999);
        EXPECT_TRUE(ended_in_order());
        if (with_numbers(lines[i], "0") == lines[i]) continue; // no number on this line
        for (const std::string& value : values) {
            damaged[i] = with_numbers(lines[i], value);
            SCOPED_TRACE(damaged[i]);
            run(join(damaged, damaged.size()));
            EXPECT_TRUE(ended_in_order());
        }
    }
}

std::string File_Stem(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name =
        info.param.parent_path().filename().string() + "_" + info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllInputFiles, DamagedLines, ::testing::ValuesIn(All_Input_Files()),
                         File_Stem);

} // namespace

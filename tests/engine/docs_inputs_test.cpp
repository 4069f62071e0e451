// The input data file reference, docs/INPUT.md, keeps its promise that the complete inputs it
// shows run as they stand: every fenced code block whose first line begins with the input tag is
// taken out of the reference and run through the shared library, and must end normally.
// Snippets of single blocks never begin with the tag and are left alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

constexpr const char* kTag = "TARVOP10";

struct CompleteInput {
    std::size_t line = 0; // line of the opening fence in the reference, for the message
    std::string text;
};

bool is_fence(const std::string& line, std::size_t& indent) {
    indent = line.find_first_not_of(' ');
    return indent != std::string::npos && indent <= 3 && line.compare(indent, 3, "```") == 0;
}

/// Every fenced code block of `markdown` whose first line begins with the tag. A block's lines
/// lose the indentation of its opening fence; line ends are those of the reference, CR LF or LF.
std::vector<CompleteInput> complete_inputs(const std::string& markdown) {
    std::vector<CompleteInput> inputs;
    std::istringstream in(markdown);
    std::string line;
    std::size_t number = 0;
    bool inside = false;
    std::size_t fence_indent = 0;
    std::size_t opened_at = 0;
    std::vector<std::string> block;
    auto close_block = [&] {
        if (!block.empty() && block.front().rfind(kTag, 0) == 0) {
            CompleteInput input{opened_at, {}};
            for (const std::string& l : block) input.text += l + "\n";
            inputs.push_back(input);
        }
        block.clear();
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t indent = 0;
        if (is_fence(line, indent)) {
            if (inside) close_block();
            inside = !inside;
            fence_indent = indent;
            opened_at = number;
            continue;
        }
        if (inside) {
            const std::size_t strip = std::min(fence_indent, line.find_first_not_of(' '));
            block.push_back(strip == std::string::npos ? std::string() : line.substr(strip));
        }
    }
    return inputs;
}

bool has_line(const std::string& text, const std::string& wanted) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line == wanted) return true;
    return false;
}

TEST(DocsInputs, EveryCompleteInputOfTheReferenceEndsNormally) {
    const std::filesystem::path reference = std::filesystem::path(TARVO_DOCS) / "INPUT.md";
    ASSERT_TRUE(std::filesystem::is_regular_file(reference)) << reference;
    const std::vector<CompleteInput> inputs = complete_inputs(read_file(reference.string()));
    // A renamed tag, a reference without its complete inputs or an extractor that finds none
    // must not pass for a reference whose inputs all run.
    ASSERT_FALSE(inputs.empty()) << "no fenced block of " << reference << " begins with " << kTag;

    bool uscs = false;
    bool si = false;
    for (const CompleteInput& input : inputs) {
        SCOPED_TRACE("complete input whose fence opens on line " + std::to_string(input.line) +
                     " of INPUT.md");
        uscs = uscs || has_line(input.text, "Units USCS");
        si = si || has_line(input.text, "Units SI");
        RunFolder folder;
        EXPECT_EQ(run_input(input.text), 0) << read_file("run.txt");
        EXPECT_TRUE(contains(read_file("run.txt"), "\nThe analysis ended normally. \n"));
    }
    // The reference shows a complete input in each unit system.
    EXPECT_TRUE(uscs) << "no complete input in US customary units";
    EXPECT_TRUE(si) << "no complete input in SI units";
}

} // namespace

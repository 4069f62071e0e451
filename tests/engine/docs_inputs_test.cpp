// The input data file reference, docs/INPUT.md, keeps its promise that the complete inputs it
// shows run as they stand: every fenced code block whose first line begins with the input tag is
// taken out of the reference and run through the shared library, and must end normally.
// Snippets of single blocks never begin with the tag and are left alone.
// The output report reference, docs/REPORT.md, quotes real reports: every excerpt, named by the
// comment before its fence, must stand line for line in the report of the input it names.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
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

// An excerpt of REPORT.md: the input its comment names and the lines of its fenced block.
struct Excerpt {
    std::size_t line = 0; // line of the opening fence in REPORT.md
    std::string source;   // `examples/NAME.dat` or `INPUT.md "Heading of a complete input"`
    std::vector<std::string> lines;
};

std::string trimmed_right(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(trimmed_right(line));
    return lines;
}

/// Every fenced block of `markdown` right after a line `<!-- excerpt: SOURCE -->`.
std::vector<Excerpt> excerpts(const std::string& markdown) {
    const std::string open = "<!-- excerpt: ", close = " -->";
    const std::vector<std::string> md = lines_of(markdown);
    std::vector<Excerpt> found;
    for (std::size_t i = 0; i + 1 < md.size(); ++i) {
        const std::string& l = md[i];
        if (l.rfind(open, 0) != 0 || l.size() < open.size() + close.size() ||
            l.compare(l.size() - close.size(), close.size(), close) != 0)
            continue;
        Excerpt e{i + 2, l.substr(open.size(), l.size() - open.size() - close.size()), {}};
        std::size_t indent = 0;
        if (!is_fence(md[i + 1], indent)) {
            found.push_back(e); // no block: the test reports it
            continue;
        }
        for (std::size_t j = i + 2; j < md.size() && !is_fence(md[j], indent); ++j)
            e.lines.push_back(md[j]);
        found.push_back(e);
    }
    return found;
}

/// The input text a source names, or empty when it names none.
std::string source_input(const std::string& source) {
    const std::string examples = "examples/", reference = "INPUT.md \"";
    if (source.rfind(examples, 0) == 0) {
        const auto path = std::filesystem::path(TARVO_EXAMPLES) / source.substr(examples.size());
        return std::filesystem::is_regular_file(path) ? read_file(path.string()) : std::string();
    }
    if (source.rfind(reference, 0) != 0 || source.back() != '"') return {};
    const std::string heading =
        "### " + source.substr(reference.size(), source.size() - reference.size() - 1);
    const std::string markdown =
        read_file((std::filesystem::path(TARVO_DOCS) / "INPUT.md").string());
    const std::vector<std::string> md = lines_of(markdown);
    const auto at = std::find(md.begin(), md.end(), heading);
    if (at == md.end()) return {};
    const auto heading_line = static_cast<std::size_t>(at - md.begin()) + 1;
    for (const CompleteInput& input : complete_inputs(markdown))
        if (input.line > heading_line) return input.text;
    return {};
}

bool holds_consecutively(const std::vector<std::string>& report,
                         const std::vector<std::string>& part) {
    return std::search(report.begin(), report.end(), part.begin(), part.end()) != report.end();
}

TEST(DocsInputs, EveryExcerptOfTheReportPageStandsInTheReportOfItsInput) {
    const std::filesystem::path page = std::filesystem::path(TARVO_DOCS) / "REPORT.md";
    ASSERT_TRUE(std::filesystem::is_regular_file(page)) << page;
    const std::vector<Excerpt> all = excerpts(read_file(page.string()));
    ASSERT_FALSE(all.empty()) << "no excerpt comment in " << page;

    std::map<std::string, std::vector<std::string>> reports; // one run per source
    for (const Excerpt& e : all) {
        SCOPED_TRACE("excerpt whose fence opens on line " + std::to_string(e.line) +
                     " of REPORT.md, from " + e.source);
        ASSERT_FALSE(e.lines.empty()) << "the comment is not followed by a fenced block";
        if (reports.find(e.source) == reports.end()) {
            const std::string input = source_input(e.source);
            ASSERT_FALSE(input.empty()) << "the source names no example or complete input";
            RunFolder folder;
            EXPECT_EQ(run_input(input), 0) << read_file("run.txt");
            reports[e.source] = lines_of(read_file("out.txt"));
        }
        EXPECT_TRUE(holds_consecutively(reports[e.source], e.lines))
            << "the excerpt's lines are not consecutive lines of the report";
    }
}

} // namespace

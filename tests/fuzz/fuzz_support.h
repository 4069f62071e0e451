// Support of the fuzz targets: a private working folder for the run's files, and the cap on the
// two option values that make a run long (pile increments and the iteration limit), applied to
// the input bytes by the target so that every input runs well under a second. The engine itself
// knows nothing of fuzzing.
#pragma once

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvo::fuzz {

/// The largest pile increments and iteration limit an input may ask for; larger values are
/// lowered to these (both stay within the accepted ranges, 40 to 500 and 30 to 1000).
inline constexpr int32_t kMaxIncrements = 50;
inline constexpr int32_t kMaxIterations = 40;

/// Makes a fresh folder under the temporary folder current for the rest of the process and
/// removes it at exit.
inline void Enter_Private_Folder(const char* stem) {
    static std::string folder;
    std::string pattern = (std::filesystem::temp_directory_path() / stem).string() + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        std::perror("tarvo fuzz: private folder");
        std::abort();
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}

inline void Write_File(const char* name, std::string_view bytes) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

namespace detail {

/// One line of the input: [begin, end) without its line end, as the reader splits them (a line
/// ends at LF, CR LF or a lone CR).
struct Line {
    std::size_t begin;
    std::size_t end;
};

inline bool Next_Line(std::string_view text, std::size_t& at, Line& line) {
    if (at >= text.size()) return false;
    line.begin = at;
    while (at < text.size() && text[at] != '\n' && text[at] != '\r') ++at;
    line.end = at;
    if (at < text.size()) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        ++at;
    }
    return true;
}

inline bool Is_Separator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

/// The keyword comparison of the reader: the first 256 characters, trailing blanks ignored.
inline bool Line_Is(std::string_view line, std::string_view keyword) {
    line = line.substr(0, 256);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line == keyword;
}

} // namespace detail

/// The input with the values of "NumberPileIncrements" and "IterationsLimit" lowered to the
/// caps: the value is the first item of the next line that holds one, as the reader's value
/// read takes it. Values that are not integers or already within the cap stay as they are.
inline std::string Cap_Run_Length(std::string_view input) {
    std::string text(input);
    std::size_t at = 0;
    detail::Line line{};
    while (detail::Next_Line(text, at, line)) {
        const std::string_view body(text.data() + line.begin, line.end - line.begin);
        int32_t cap = 0;
        if (detail::Line_Is(body, "NumberPileIncrements")) cap = kMaxIncrements;
        if (detail::Line_Is(body, "IterationsLimit")) cap = kMaxIterations;
        if (cap == 0) continue;
        std::size_t look = at;
        detail::Line value{};
        while (detail::Next_Line(text, look, value)) {
            std::size_t b = value.begin;
            while (b < value.end && detail::Is_Separator(text[b])) ++b;
            if (b == value.end) continue; // no item: the read goes on to the next line
            std::size_t e = b;
            while (e < value.end && !detail::Is_Separator(text[e])) ++e;
            std::size_t digits = b;
            if (text[digits] == '+') ++digits;
            int32_t n = 0;
            const auto [end, ec] = std::from_chars(text.data() + digits, text.data() + e, n);
            if (ec == std::errc() && end == text.data() + e && n > cap) {
                const std::string capped = std::to_string(cap);
                text.replace(b, e - b, capped);
            }
            break;
        }
    }
    return text;
}

} // namespace tarvo::fuzz

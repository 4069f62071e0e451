// Fixed-width text rules: the engine's texts (soil-type codes, tags, file names) have fixed
// lengths; they are compared on N characters, padded with blanks and trimmed of trailing
// blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo {

/// The text cut or padded with blanks to exactly n characters.
inline std::string pad(std::string_view s, std::size_t n) {
    std::string out(s.substr(0, n));
    out.resize(n, ' ');
    return out;
}

/// The text without its trailing blanks.
inline std::string_view trim_right(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

/// The text without its leading and trailing blanks.
inline std::string_view trim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return trim_right(s.substr(b));
}

/// True when the two texts, each cut or padded to n characters, are equal.
inline bool equal_n(std::string_view a, std::string_view b, std::size_t n) {
    return pad(a, n) == pad(b, n);
}

/// True when the text holds only blanks (or nothing).
inline bool is_blank(std::string_view s) { return trim_right(s).empty(); }

} // namespace tarvo

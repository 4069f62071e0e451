// Value reads of the block readers of sections, materials and loads.
//
// One value read takes its items in free format from the next line of the input data file
// (more lines when the line is short; items left over are dropped), as integers or reals by
// the type of the variable that receives each item. A text read takes the whole next line as
// 256 characters. The end of the file, or an item that cannot be read as its type, is Input
// Data Error 91 and the read returns false (the caller returns at once).
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "input/line_source.h"
#include "output/errors.h"

namespace tarvo::block_values {

inline constexpr std::size_t kTextLineLength = 256;

/// Parse an integer item (whole item, optional leading '+').
inline bool parse_item(const std::string& item, int32_t& value) {
    const char* first = item.data();
    const char* last = item.data() + item.size();
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && first != last;
}

/// Parse a real item; the exponent letter may be E or D, either case.
inline bool parse_item(const std::string& item, double& value) {
    std::string text = item;
    for (char& c : text) {
        if (c == 'D' || c == 'd') c = 'E';
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && first != last;
}

/// One value read into the given variables, in order.
template <typename... T> bool Read_Values(T&... out) {
    std::vector<std::string> items;
    if (!InputFile.read_items(items, sizeof...(T))) {
        Input_Error_Unreadable(0, "");
        return false;
    }
    std::size_t i = 0;
    const bool ok = (parse_item(items[i++], out) && ...);
    if (!ok) Input_Error_Unreadable(InputFile.line_number(), InputFile.last_line());
    return ok;
}

/// A text read: the whole next line, cut or padded to 256 characters.
inline bool Read_Text_Line(std::string& text) {
    if (!InputFile.next_line(text)) {
        Input_Error_Unreadable(0, "");
        return false;
    }
    text.resize(kTextLineLength, ' ');
    return true;
}

} // namespace tarvo::block_values

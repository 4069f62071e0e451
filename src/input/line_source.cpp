// Reading the input data file as lines and free-format items.
#include "input/line_source.h"

#include <charconv>
#include <cmath>

#include "common/file_lines.h"
#include "common/text.h"
#include "output/errors.h"

namespace tarvo {

bool LineSource::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "rb");
    line_number_ = 0;
    last_line_.clear();
    mark_length_ = file_ != nullptr ? Skip_Byte_Order_Mark(file_) : 0;
    return file_ != nullptr;
}

bool LineSource::identity(FileIdentity& identity) const {
    return file_ != nullptr && Identity_Of_Descriptor(fileno(file_), identity);
}

void LineSource::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

long long LineSource::size() const {
    if (file_ == nullptr) return -1;
    const long here = std::ftell(file_);
    if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return end < 0 ? end : end - mark_length_;
}

void LineSource::rewind() {
    if (file_ != nullptr) std::fseek(file_, mark_length_, SEEK_SET);
    line_number_ = 0;
    last_line_.clear();
}

bool LineSource::next_line(std::string& line) {
    too_long_ = false;
    has_nul_ = false;
    if (file_ == nullptr) {
        line.clear();
        return false;
    }
    FileLine found;
    if (!Read_File_Line(file_, line, kMaxLineLength, found)) return false;
    // Blanks past the longest line are no content (fixed-width writers pad their lines): such a
    // line is its text without its trailing blanks. Anything else there is more than a line.
    too_long_ = found.cut_not_blank;
    if (found.too_long && !found.cut_not_blank) line.erase(trim_right(line).size());
    has_nul_ = found.has_nul;
    ++line_number_;
    last_line_ = line;
    return true;
}

std::vector<std::string> Split_Items(const std::string& line) {
    std::vector<std::string> items;
    std::string item;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else {
            item.push_back(c);
        }
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

bool LineSource::read_items(std::vector<std::string>& items, std::size_t count) {
    items.clear();
    std::string line;
    while (items.size() < count) {
        if (!next_line(line)) return false;
        for (auto& item : Split_Items(line)) {
            if (items.size() < count) items.push_back(std::move(item));
        }
    }
    return true;
}

} // namespace tarvo

// ---------------------------------------------------------------------------------------------
// Typed value reads of the block readers.

namespace tarvo {

bool Parse_Integer(std::string_view item, int32_t& value) {
    if (!item.empty() && item.front() == '+') item.remove_prefix(1);
    if (item.empty()) return false;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
    if (ec != std::errc() || end != item.data() + item.size()) return false;
    value = v;
    return true;
}

bool Parse_Real(std::string_view item, double& value) {
    std::string text(item);
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty() || text.front() == '+') return false;
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'e';
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A NaN or an infinity is no number the analysis can use; nor is an out-of-range exponent.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ValueTarget::assign(const std::string& item) const {
    switch (kind_) {
    case Kind::Integer:
        return Parse_Integer(item, *integer_);
    case Kind::Real:
        return Parse_Real(item, *real_);
    case Kind::Word:
        *word_ = item;
        return true;
    }
    return false;
}

bool Read_Values(std::initializer_list<ValueTarget> targets) {
    return Read_Values(std::vector<ValueTarget>(targets));
}

namespace {

/// The next line of the input data file for a read. False, with Input Data Error 91 recorded,
/// at the end of the file and on a line that no input data file holds.
bool Next_Input_Line(std::string& line) {
    if (!InputFile.next_line(line)) {
        Input_Error_Unreadable(0, "");
        return false;
    }
    if (InputFile.line_too_long()) {
        Input_Error_Line_Too_Long(InputFile.line_number(), line, kMaxLineLength);
        return false;
    }
    if (InputFile.line_has_nul()) {
        Input_Error_Unreadable(InputFile.line_number(), line);
        return false;
    }
    return true;
}

} // namespace

bool Read_Values(const std::vector<ValueTarget>& targets) {
    auto target = targets.begin();
    std::string line;
    while (target != targets.end()) {
        if (!Next_Input_Line(line)) return false;
        for (const auto& item : Split_Items(line)) {
            if (target == targets.end()) break; // items left on the last line are dropped
            if (!target->assign(item)) {
                Input_Error_Unreadable(InputFile.line_number(), line);
                return false;
            }
            ++target;
        }
    }
    return true;
}

bool Read_Text_Line(std::string& buffer) {
    std::string line;
    if (!Next_Input_Line(line)) return false;
    buffer = pad(line, kLineBufferLength);
    return true;
}

bool Line_Is(std::string_view buffer, std::string_view keyword) {
    return trim_right(buffer.substr(0, kLineBufferLength)) == keyword;
}

} // namespace tarvo

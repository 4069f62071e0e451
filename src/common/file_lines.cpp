// Lines of text files: line ends and the byte order mark.
#include "common/file_lines.h"

namespace tarvo {

bool Read_File_Line(std::FILE* file, std::string& line, std::size_t max_length, FileLine& found) {
    line.clear();
    found = FileLine{};
    int c = std::fgetc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n' && c != '\r') {
        if (line.size() < max_length) {
            line.push_back(static_cast<char>(c));
        } else {
            found.too_long = true;
            if (c != ' ') found.cut_not_blank = true;
        }
        if (c == '\0') found.has_nul = true;
        c = std::fgetc(file);
    }
    if (c == '\r') {
        const int next = std::fgetc(file);
        if (next != '\n' && next != EOF) std::ungetc(next, file);
    }
    return true;
}

int Skip_Byte_Order_Mark(std::FILE* file) {
    static constexpr unsigned char kMark[3] = {0xEF, 0xBB, 0xBF};
    const int first = std::fgetc(file);
    if (first == EOF) return 0;
    if (first != kMark[0]) {
        std::ungetc(first, file); // one character can always be put back
        return 0;
    }
    if (std::fgetc(file) == kMark[1] && std::fgetc(file) == kMark[2]) return 3;
    // Not a mark after all: start again at the beginning of the file.
    std::clearerr(file);
    std::rewind(file);
    return 0;
}

} // namespace tarvo

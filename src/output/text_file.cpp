// Output text files composed line by line: the open line is kept in memory until it is ended,
// so its column is always known and a restart can drop everything written so far.
// Reads and writes no program-wide data besides the file objects themselves.
#include "output/text_file.h"

#include <unistd.h>

namespace tarvo {

bool OutputFile::open(const std::string& path) {
    close();
    failed_ = false;
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void OutputFile::close() {
    if (file_ != nullptr) {
        end_open_line(); // a line left open is still a complete line of the file
        if (std::fclose(file_) != 0) failed_ = true;
        file_ = nullptr;
    }
    current_.clear();
    open_line_ = false;
}

void OutputFile::restart() {
    current_.clear();
    open_line_ = false;
    if (file_ == nullptr) return;
    // What was written before is dropped, so a failure to write it is no failure of the file:
    // the file starts anew. Truncate as well as rewind: what was written before must not
    // survive past the end of what is written after.
    failed_ = false;
    if (std::fflush(file_) == 0 && ftruncate(fileno(file_), 0) == 0) {
        std::rewind(file_);
        return;
    }
    // The descriptor cannot be truncated (not a regular file) or its buffer not written: start
    // it anew by name.
    file_ = std::freopen(path_.c_str(), "w", file_);
    if (file_ == nullptr) failed_ = true;
}

void OutputFile::write(std::string_view text) {
    current_.append(text);
    open_line_ = true;
}

void OutputFile::line(std::string_view text) {
    write(text);
    end_open_line();
}

void OutputFile::new_line() {
    if (!open_line_) open_line_ = true; // no line open: the break gives an empty line
    end_open_line();
}

void OutputFile::end_open_line() {
    if (!open_line_) return;
    if (file_ != nullptr) {
        if (std::fwrite(current_.data(), 1, current_.size(), file_) != current_.size() ||
            std::fputc('\n', file_) == EOF)
            failed_ = true;
    }
    current_.clear();
    open_line_ = false;
}

void OutputFile::tab_to(int column) {
    if (column > this->column()) {
        current_.append(static_cast<std::size_t>(column - this->column()), ' ');
        open_line_ = true;
    }
}

void OutputFile::flush() {
    if (file_ != nullptr && std::fflush(file_) != 0) failed_ = true;
}

} // namespace tarvo

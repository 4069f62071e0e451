// Output text files composed line by line: the open line is kept in memory until it is ended,
// so its column is always known and a restart can drop everything written so far.
// Reads and writes no program-wide data besides the file objects themselves.
#include "output/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#endif

namespace tarvo {

namespace {

// Replacing the contents of a file by truncating it makes ext4 (its rule for files rewritten
// after a truncation) wait until the previous run's contents have reached the disk: several
// milliseconds per file, most of a small run. A previous output that is a plain file of this
// user, with contents, writable and with no other name, is therefore removed and created anew
// with the same permission bits; the path then holds exactly the new contents, as after a
// truncation. Anything else (a symbolic link, a second name, another user's or a read-only
// file, an empty file, a device) is opened and truncated as before. Returns the permission bits
// to give the new file, or 0 when the file was left in place.
mode_t Remove_Previous_Contents(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return 0;
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_size == 0 ||
        info.st_uid != ::geteuid() || ::access(path.c_str(), W_OK) != 0)
        return 0;
    const mode_t mode = info.st_mode & 0777;
    if (mode == 0 || ::unlink(path.c_str()) != 0) return 0;
    return mode;
}

} // namespace

bool OutputFile::open(const std::string& path) {
    close();
    const mode_t mode = Remove_Previous_Contents(path);
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) return false;
    if (mode != 0) ::fchmod(fileno(file_), mode);
    use_large_buffer();
    path_ = path;
    return true;
}

// A regular file gets a 16 KB buffer, so that a report goes out in a few writes; a terminal or
// a pipe keeps the stream's own buffering (a terminal gets each line as it ends).
void OutputFile::use_large_buffer() {
    struct stat info {};
    if (::fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode))
        std::setvbuf(file_, buffer_, _IOFBF, sizeof buffer_);
}

void OutputFile::close() {
    if (file_ != nullptr) {
        end_open_line(); // a line left open is still a complete line of the file
        std::fclose(file_);
        file_ = nullptr;
    }
    path_.clear();
    current_.clear();
    open_line_ = false;
}

void OutputFile::restart() {
    current_.clear();
    open_line_ = false;
    if (file_ == nullptr) return;
#if defined(__GLIBC__) && __has_include(<stdio_ext.h>)
    // Nothing of the file reached the disk yet (it is still in the stream's buffer): drop the
    // buffer and leave the file alone. Truncating it would make ext4 write the file out when it
    // is closed, and the next run would wait for that.
    struct stat info {};
    if (::fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
        __fpurge(file_);
        std::rewind(file_);
        return;
    }
#endif
    std::fflush(file_);
    // Truncate as well as rewind: what was written before must not survive past the end of
    // what is written after.
    if (ftruncate(fileno(file_), 0) != 0) {
        // The descriptor cannot be truncated (not a regular file): start it anew by name.
        std::FILE* again = std::freopen(path_.c_str(), "w", file_);
        file_ = again;
        if (file_ != nullptr) use_large_buffer();
        return;
    }
    std::rewind(file_);
}

void OutputFile::write(std::string_view text) {
    current_.append(text);
    open_line_ = true;
}

char* OutputFile::append_field(std::size_t width) {
    const std::size_t at = current_.size();
    current_.resize(at + width);
    open_line_ = true;
    return current_.data() + at;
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
        std::fwrite(current_.data(), 1, current_.size(), file_);
        std::fputc('\n', file_);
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
    if (file_ != nullptr) std::fflush(file_);
}

} // namespace tarvo

// Output text files composed line by line: the open line is kept in memory until it is ended,
// so its column is always known and a restart can drop everything written so far.
// Reads and writes no program-wide data besides the file objects themselves.
#include "output/text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#endif

namespace tarvo {

namespace {

// Opens the path for writing without emptying it, creating the file when it is missing;
// `created` tells whether this call created it. -1 when it cannot be opened.
int Open_Without_Emptying(const std::string& path, bool& created) {
    created = false;
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor >= 0 || errno != ENOENT) return descriptor;
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        created = true;
        return descriptor;
    }
    if (errno != EEXIST) return -1;
    // A symbolic link to a file that does not exist yet, or a file created meanwhile.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
}

// A fresh empty file, locked and with the permission bits `mode`, put in the place of `path`
// by a rename: the path names a file locked by this run at every moment. -1 when it cannot be
// made (a folder that may not be written).
int Fresh_File_In_Place(const std::string& path, mode_t mode) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::string temporary =
        (folder.empty() ? std::string(".") : folder.string()) + "/.tarvo-XXXXXX";
    const int fresh = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fresh < 0) return -1;
    ::flock(fresh, LOCK_EX | LOCK_NB); // nobody else knows the file yet
    if (::fchmod(fresh, mode) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        ::close(fresh);
        return -1;
    }
    return fresh;
}

// Replaces the previous contents of the reserved file `descriptor` names at `path`; returns
// the descriptor to write (a new one when the file was replaced), or -1 when the contents
// cannot be dropped.
//
// Truncating a file makes ext4 (its rule for files rewritten after a truncation) wait until
// the previous run's contents have reached the disk: several milliseconds per file, most of a
// small run. A previous output that is a plain file of this user, with contents, writable and
// with no other name, is therefore replaced by a fresh file with the same permission bits; the
// path then holds exactly the new contents, as after a truncation. Anything else (a symbolic
// link, a second name, another user's or a read-only file, an empty file, a device) is
// truncated in place.
int Replace_Previous_Contents(const std::string& path, int descriptor) {
    struct stat held {};
    if (::fstat(descriptor, &held) != 0) {
        ::close(descriptor);
        return -1;
    }
    if (!S_ISREG(held.st_mode) || held.st_size == 0) return descriptor;
    struct stat named {};
    const mode_t mode = held.st_mode & 0777;
    if (::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino && named.st_nlink == 1 &&
        named.st_uid == ::geteuid() && ::access(path.c_str(), W_OK) == 0 && mode != 0) {
        const int fresh = Fresh_File_In_Place(path, mode);
        if (fresh >= 0) {
            ::close(descriptor);
            return fresh;
        }
    }
    if (::ftruncate(descriptor, 0) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// How often a reservation opens the file again when the path was given another file between
// the opening and the lock.
constexpr int kReserveAttempts = 8;

} // namespace

OutputFile::Reservation OutputFile::reserve(const std::string& path,
                                            std::span<const FileIdentity> taken,
                                            std::size_t& same_as) {
    close();
    failed_ = false;
    path_ = path;
    for (int attempt = 0; attempt < kReserveAttempts; ++attempt) {
        bool created = false;
        const int descriptor = Open_Without_Emptying(path, created);
        if (descriptor < 0) return Reservation::CannotOpen;
        FileIdentity held;
        if (!Identity_Of_Descriptor(descriptor, held)) {
            ::close(descriptor);
            return Reservation::CannotOpen;
        }
        for (std::size_t i = 0; i < taken.size(); ++i) {
            if (Same_Regular_File(held, taken[i])) {
                ::close(descriptor);
                same_as = i;
                return Reservation::SameFile;
            }
        }
        // Only regular files are locked: a device such as the null device may serve any number
        // of runs.
        if (held.regular && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            // The lock holds the file the path named when it was opened; a run that replaced it
            // since holds the one the path names now: look again.
            FileIdentity named;
            if (!Identity_Of_Path(path, named) || !Same_Inode(named, held)) {
                ::close(descriptor);
                continue;
            }
        } else if (held.regular && errno == EWOULDBLOCK) {
            ::close(descriptor);
            return Reservation::InUse;
        }
        // (A file system without locks leaves the file unlocked, as it always was.)
        reserved_ = descriptor;
        created_ = created;
        return Reservation::Reserved;
    }
    return Reservation::InUse;
}

bool OutputFile::start() {
    if (reserved_ < 0) return false;
    const int descriptor = Replace_Previous_Contents(path_, reserved_);
    reserved_ = -1;
    if (descriptor < 0) return false;
    file_ = ::fdopen(descriptor, "w");
    if (file_ == nullptr) {
        ::close(descriptor);
        return false;
    }
    use_large_buffer();
    return true;
}

void OutputFile::abandon() {
    if (reserved_ < 0) return;
    // Remove what this run created (while still holding it), unless the path has been given
    // to another file since.
    FileIdentity held, named;
    struct stat info {};
    if (created_ && Identity_Of_Descriptor(reserved_, held) && Identity_Of_Path(path_, named) &&
        Same_Inode(held, named) && ::fstat(reserved_, &info) == 0 && info.st_size == 0)
        ::unlink(path_.c_str());
    ::close(reserved_);
    reserved_ = -1;
    created_ = false;
}

bool OutputFile::identity(FileIdentity& identity) const {
    if (file_ != nullptr) return Identity_Of_Descriptor(fileno(file_), identity);
    return reserved_ >= 0 && Identity_Of_Descriptor(reserved_, identity);
}

bool OutputFile::open(const std::string& path) {
    std::size_t same_as = 0;
    return reserve(path, {}, same_as) == Reservation::Reserved && start();
}

// A regular file gets a 16 KB buffer, so that a report goes out in a few writes; a terminal or
// a pipe keeps the stream's own buffering (a terminal gets each line as it ends).
void OutputFile::use_large_buffer() {
    struct stat info {};
    if (::fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode))
        std::setvbuf(file_, buffer_, _IOFBF, sizeof buffer_);
}

void OutputFile::close() {
    if (reserved_ >= 0) {
        ::close(reserved_);
        reserved_ = -1;
    }
    created_ = false;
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
    // the file starts anew.
    failed_ = false;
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
    // Truncate as well as rewind: what was written before must not survive past the end of
    // what is written after.
    if (std::fflush(file_) == 0 && ftruncate(fileno(file_), 0) == 0) {
        std::rewind(file_);
        return;
    }
    // The descriptor cannot be truncated (not a regular file) or its buffer not written: start
    // it anew by name.
    file_ = std::freopen(path_.c_str(), "w", file_);
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    use_large_buffer();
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

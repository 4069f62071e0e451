// Output text files composed line by line: the open line is kept in memory until it is ended,
// so its column is always known and a restart can drop everything written so far.
// Reads and writes no program-wide data besides the file objects themselves.
#include "output/text_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#endif

namespace tarvo {

namespace {

// The file a dangling symbolic link at `path` would create when opened for writing: the link
// followed, link by link, to the name that holds nothing. False when `path` is no dangling link
// (or the chain cannot be followed).
bool Dangling_Link_Target(const std::string& path, std::string& target) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) { // the system's own limit of links in a row
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT || hop == 0) return false;
            target = current;
            return true;
        }
        if (!S_ISLNK(info.st_mode)) return false;
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return false;
        link.resize(static_cast<std::size_t>(length));
        // A relative link is read from the folder that holds it.
        const std::string folder = std::filesystem::path(current).parent_path().string();
        current = link.front() == '/' || folder.empty() ? link : folder + "/" + link;
    }
    return false;
}

// Opens the path for writing without emptying it, creating the file when it is missing;
// `created_at` is set to the name at which this call created the file (the path, or the
// target of a dangling symbolic link), empty when the file was there. -1 when it cannot be
// opened.
int Open_Without_Emptying(const std::string& path, std::string& created_at) {
    created_at.clear();
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor >= 0 || errno != ENOENT) return descriptor;
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        created_at = path;
        return descriptor;
    }
    if (errno != EEXIST) return -1;
    // A symbolic link to a file that does not exist yet: the file is created at the link's
    // target, so that a refused run knows what to remove. (Or a file created meanwhile.)
    std::string target;
    if (Dangling_Link_Target(path, target)) {
        descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            created_at = target;
            return descriptor;
        }
    }
    return ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
}

// Removes the file this run created at `at` and still holds as `descriptor`, unless the name
// has been given to another file since or the file has contents.
void Remove_Created(const std::string& at, int descriptor) {
    struct stat held {
    }, named{};
    if (at.empty() || ::fstat(descriptor, &held) != 0 || ::lstat(at.c_str(), &named) != 0) return;
    if (Same_Inode(named, held) && held.st_size == 0) ::unlink(at.c_str());
}

// The temporary of the replacement of `path`: a hidden name beside it derived from its own, so
// that the next run of the same output finds what a killed run left there.
std::string Temporary_Name(const std::string& path) {
    const std::filesystem::path name(path);
    const std::string hidden = ".tarvo-" + name.filename().string();
    return name.has_parent_path() ? (name.parent_path() / hidden).string() : hidden;
}

// Removes a temporary that a killed run left at `temporary`. Only the run that holds the
// output makes its temporary, and this run holds it now, so a file at that name is a killed
// run's: it is empty, of this user, with one name and not locked. A file that is not all of
// these is no temporary of a run and stays. True when the name is free.
bool Remove_Stale_Temporary(const std::string& temporary) {
    const int stale = ::open(temporary.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (stale < 0) return errno == ENOENT;
    struct stat held {
    }, named{};
    bool removed = false;
    if (::fstat(stale, &held) == 0 && S_ISREG(held.st_mode) && held.st_size == 0 &&
        held.st_nlink == 1 && held.st_uid == ::geteuid() &&
        (::flock(stale, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) &&
        ::lstat(temporary.c_str(), &named) == 0 && Same_Inode(named, held))
        removed = ::unlink(temporary.c_str()) == 0;
    ::close(stale);
    return removed;
}

// The names of the extended attributes of an open file (access control lists among them), each
// ending in a NUL. False when they cannot be listed; a file system without extended attributes
// lists none.
bool List_Attributes(int descriptor, std::vector<char>& names) {
    names.clear();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(descriptor, nullptr, 0);
        if (size < 0) return errno == ENOTSUP;
        if (size == 0) return true;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(descriptor, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false; // ERANGE: one was added meanwhile
    }
    return false;
}

bool Read_Attribute(int descriptor, const char* name, std::vector<char>& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(descriptor, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        if (size == 0) return true;
        const ssize_t got = ::fgetxattr(descriptor, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

// Gives `fresh` exactly the extended attributes of `old` (access control lists among them):
// those it lacks or holds with another value are set, those `old` does not have (inherited
// from a default list of the folder) are removed. False when one cannot be.
bool Copy_Attributes(int old, int fresh) {
    std::vector<char> old_names, fresh_names;
    if (!List_Attributes(old, old_names) || !List_Attributes(fresh, fresh_names)) return false;
    const auto each = [](const std::vector<char>& names, auto&& use) {
        for (std::size_t at = 0; at < names.size();) {
            const char* name = names.data() + at;
            const std::size_t length = ::strnlen(name, names.size() - at);
            if (length > 0 && !use(name)) return false;
            at += length + 1;
        }
        return true;
    };
    const auto listed = [&each](const std::vector<char>& names, const char* wanted) {
        return !each(names, [wanted](const char* name) { return std::strcmp(name, wanted) != 0; });
    };
    std::vector<char> value, present;
    return each(old_names,
                [&](const char* name) {
                    if (!Read_Attribute(old, name, value)) return false;
                    if (listed(fresh_names, name) && Read_Attribute(fresh, name, present) &&
                        present == value)
                        return true;
                    return ::fsetxattr(fresh, name, value.data(), value.size(), 0) == 0;
                }) &&
           each(fresh_names, [&](const char* name) {
               return listed(old_names, name) || ::fremovexattr(fresh, name) == 0;
           });
}

// Gives `fresh` the owner, group, permission bits and extended attributes of `old` (whose
// status is `held`). False when any of them cannot be carried over: a group the user may not
// give a file, an attribute that cannot be read or set.
bool Carry_Over_Attributes(int old, const struct stat& held, int fresh) {
    struct stat made {};
    if (::fstat(fresh, &made) != 0) return false;
    // The owner and group first: a change of owner drops set-id bits and capabilities.
    if ((made.st_uid != held.st_uid || made.st_gid != held.st_gid) &&
        ::fchown(fresh, held.st_uid, held.st_gid) != 0)
        return false;
    // The attributes before the permission bits: an access control list sets the bits from
    // its own entries, and the bits then set its mask as the old file had it.
    const mode_t bits = held.st_mode & 07777;
    if (!Copy_Attributes(old, fresh) || ::fchmod(fresh, bits) != 0 || ::fstat(fresh, &made) != 0)
        return false;
    return (made.st_mode & 07777) == bits && made.st_uid == held.st_uid &&
           made.st_gid == held.st_gid;
}

// The file flags a user may set on a file (chattr, xfs_io): the inode flags and, where the
// file system has them, the extended flags, the project id and the extent size hints. A file
// system that has neither reports none, and two files of it compare equal.
struct FileFlags {
    bool inode_known = false;
    int inode = 0;
    bool extended_known = false;
    struct fsxattr extended {};
};

// Flags the file system keeps for itself (how the data are stored, indexed or protected), which
// a fresh file in the same folder gets by its own rules and no user sets on an output.
constexpr int kFileSystemFlags = FS_EXTENT_FL | FS_INLINE_DATA_FL | FS_HUGE_FILE_FL |
                                 FS_EA_INODE_FL | FS_INDEX_FL | FS_ENCRYPT_FL | FS_VERITY_FL |
                                 FS_CASEFOLD_FL;

// True when an ioctl's failure says that the file system has no such flags.
bool No_Such_Flags(int error) {
    return error == ENOTTY || error == EOPNOTSUPP;
}

// The flags of an open file. False when they cannot be read (a file system without them has
// none).
bool Read_File_Flags(int descriptor, FileFlags& flags) {
    flags = FileFlags{};
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags.inode) == 0)
        flags.inode_known = true;
    else if (!No_Such_Flags(errno))
        return false;
    if (::ioctl(descriptor, FS_IOC_FSGETXATTR, &flags.extended) == 0)
        flags.extended_known = true;
    else if (!No_Such_Flags(errno))
        return false;
    return true;
}

// True when two files carry the same flags, the file system's own aside (the number of extents
// is the data's, not a setting).
bool Same_File_Flags(const FileFlags& a, const FileFlags& b) {
    if (a.inode_known != b.inode_known || a.extended_known != b.extended_known) return false;
    if ((a.inode & ~kFileSystemFlags) != (b.inode & ~kFileSystemFlags)) return false;
    const struct fsxattr &x = a.extended, &y = b.extended;
    return (x.fsx_xflags & ~FS_XFLAG_HASATTR) == (y.fsx_xflags & ~FS_XFLAG_HASATTR) &&
           x.fsx_projid == y.fsx_projid && x.fsx_extsize == y.fsx_extsize &&
           x.fsx_cowextsize == y.fsx_cowextsize;
}

// True when a file made in `folder` can be renamed or removed there: the folder is neither
// append-only nor immutable. False also when its flags cannot be read.
bool Folder_Allows_Renaming(const std::string& folder) {
    constexpr auto kFixed = STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE;
    struct statx info {};
    if (::statx(AT_FDCWD, folder.c_str(), AT_NO_AUTOMOUNT, 0, &info) == 0 &&
        (info.stx_attributes_mask & kFixed) == kFixed)
        return (info.stx_attributes & kFixed) == 0;
    // A file system that does not report these attributes: ask for the folder's flags.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    const bool known = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    const bool none = !known && No_Such_Flags(errno);
    ::close(descriptor);
    return none || (known && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) == 0);
}

// A fresh empty file, locked and with everything the user set on the old file (`old`, whose
// status is `held`), put in the place of `path` by a rename: the path names a file locked by
// this run at every moment. -1 when it cannot be made (a folder that may not be written, or
// where a file can be made but neither renamed nor removed; an attribute that cannot be carried
// over; file flags that the fresh file would not have as the old one has them; a lock not
// obtained); nothing is then left beside the path.
int Fresh_File_In_Place(const std::string& path, int old, const struct stat& held) {
    const std::filesystem::path name(path);
    FileFlags old_flags;
    if (!Folder_Allows_Renaming(name.has_parent_path() ? name.parent_path().string() : ".") ||
        !Read_File_Flags(old, old_flags))
        return -1;
    const std::string temporary = Temporary_Name(path);
    int fresh = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fresh < 0 && errno == EEXIST && Remove_Stale_Temporary(temporary))
        fresh = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fresh < 0) return -1;
    // Nobody else should know the file yet; one that holds its lock all the same has made it
    // its own, and renaming it over the output could hand that holder's file to this run.
    if (Fresh_File_Lock(fresh, LOCK_EX | LOCK_NB) != 0) {
        Remove_Created(temporary, fresh);
        ::close(fresh);
        return -1;
    }
    // The flags are compared, not copied: setting some needs privileges, and a folder may give
    // new files flags of its own (noatime, nodump) that the old file did not have.
    FileFlags fresh_flags;
    if (!Carry_Over_Attributes(old, held, fresh) || !Read_File_Flags(fresh, fresh_flags) ||
        !Same_File_Flags(old_flags, fresh_flags) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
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
// with no other name, is therefore replaced by a fresh file that carries its group, permission
// bits and extended attributes; the path then holds exactly the new contents, as after a
// truncation. Anything else (a symbolic link, a second name, another user's or a read-only
// file, an empty file, a device), a file whose group, attributes or flags the fresh file cannot
// be given, and a file in a folder that allows only appending, is truncated in place, which
// keeps all of them.
int Replace_Previous_Contents(const std::string& path, int descriptor) {
    struct stat held {};
    if (::fstat(descriptor, &held) != 0) {
        ::close(descriptor);
        return -1;
    }
    if (!S_ISREG(held.st_mode)) return descriptor;
    struct stat named {};
    if (held.st_size > 0 && ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
        Same_Inode(named, held) && named.st_nlink == 1 && named.st_uid == ::geteuid() &&
        ::access(path.c_str(), W_OK) == 0 && (held.st_mode & 0777) != 0) {
        const int fresh = Fresh_File_In_Place(path, descriptor, held);
        if (fresh >= 0) {
            ::close(descriptor);
            return fresh;
        }
    }
    // What a killed run left beside the path goes now, whichever way the file is started.
    Remove_Stale_Temporary(Temporary_Name(path));
    if (held.st_size > 0 && ::ftruncate(descriptor, 0) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// How often a reservation opens the file again when the path was given another file between
// the opening and the lock.
constexpr int kReserveAttempts = 8;

} // namespace

int System_File_Lock(int descriptor, int operation) {
    return ::flock(descriptor, operation);
}

OutputFile::Reservation OutputFile::reserve(const std::string& path,
                                            std::span<const FileIdentity> taken,
                                            std::size_t& same_as) {
    close();
    failed_ = false;
    path_ = path;
    for (int attempt = 0; attempt < kReserveAttempts; ++attempt) {
        std::string created;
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
                Remove_Created(created, descriptor);
                ::close(descriptor);
                continue;
            }
        } else if (held.regular && errno == EWOULDBLOCK) {
            ::close(descriptor);
            return Reservation::InUse;
        }
        // (A file system without locks leaves the file unlocked, as it always was.)
        reserved_ = descriptor;
        created_at_ = std::move(created);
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
    // Remove what this run created (while still holding it), at the path or at the target of
    // the link the path is, unless the name has been given to another file since.
    Remove_Created(created_at_, reserved_);
    ::close(reserved_);
    reserved_ = -1;
    created_at_.clear();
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
    created_at_.clear();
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

// The identity of a file (device and inode), by which the run tells that two names, links or
// descriptors are one file whatever the names look like.
#pragma once

#include <sys/stat.h>

#include <string>

namespace tarvo {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool regular = false; // a regular file (not a device, pipe or folder)
};

/// The identity of the file a path names, following symbolic links. False when the path names
/// no file.
inline bool Identity_Of_Path(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    identity = {info.st_dev, info.st_ino, S_ISREG(info.st_mode)};
    return true;
}

/// The identity of the file an open descriptor holds.
inline bool Identity_Of_Descriptor(int descriptor, FileIdentity& identity) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) return false;
    identity = {info.st_dev, info.st_ino, S_ISREG(info.st_mode)};
    return true;
}

/// True when both are one file, of whatever kind.
inline bool Same_Inode(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode;
}

/// True when two status records (stat, fstat, lstat) are of one file, of whatever kind.
inline bool Same_Inode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// True when both are one regular file. Devices (a null device named for two outputs) are not
/// files a run could spoil, so they never count as one file.
inline bool Same_Regular_File(const FileIdentity& a, const FileIdentity& b) {
    return a.regular && b.regular && Same_Inode(a, b);
}

} // namespace tarvo

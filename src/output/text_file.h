// An output text file of lines that keeps track of the open line and its column, so that
// writers compose a line piece by piece and place text at computed columns.
//
// A line is "open" after a piece was written without ending it. `new_line` ends an open line,
// or writes an empty line when none is open (the line-break rule of the report writers).
//
// A write, flush or close that fails (a full device, a closed descriptor) marks the file as
// failed; the mark stays until the file is opened again, so the end of a run can tell that a
// file it has closed was not written whole.
//
// An output file is written by one run at a time. Opening goes in two steps: `reserve` opens
// the file without touching its contents and takes an advisory lock on it (a regular file
// only), refusing a file that another run holds or that is one of the files named in `taken`;
// `start` then replaces its previous contents. The lock is held until the file is closed, so a
// run that reserves all its outputs before it starts any of them leaves every one alone when
// one of them is in use.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "common/file_identity.h"

namespace tarvo {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { close(); }

    /// What `reserve` found.
    enum class Reservation {
        Reserved,   // open and locked for this run, contents untouched
        CannotOpen, // the file cannot be opened or created for writing
        InUse,      // another run holds the file
        SameFile,   // the file is one of those in `taken` (its index in `same_as`)
    };
    /// Open the file for writing (created when missing) without emptying it and take it for this
    /// run. A regular file held by another run, or one that is a file of `taken`, is closed
    /// again and left as it was (a file this call created is removed).
    Reservation reserve(const std::string& path, std::span<const FileIdentity> taken,
                        std::size_t& same_as);
    /// Replace the contents of the reserved file and make it ready for writing; the file keeps
    /// its owner, group, permission bits, extended attributes and file flags, and a temporary that
    /// a killed run left beside it is removed. False when it cannot be (the file is then closed).
    bool start();
    /// Close a reserved file without writing to it; a file that the reservation created (at
    /// the path, or at the target of a symbolic link that named no file) is removed.
    void abandon();
    /// The identity of the reserved or open file.
    bool identity(FileIdentity& identity) const;

    /// Open for writing from the beginning (created when missing): reserve and start. False
    /// when it cannot be, or when another run holds it.
    bool open(const std::string& path);
    /// Close the file (ending a line left open); a failure to write what was buffered marks it.
    void close();
    bool is_open() const { return file_ != nullptr; }
    /// True when a write, flush or close of the file failed since it was opened.
    bool failed() const { return failed_; }
    /// The name the file was opened with (kept after closing).
    const std::string& path() const { return path_; }

    /// Start the file again from its beginning, dropping what was written.
    void restart();

    /// Append text to the open line (opening one when none is).
    void write(std::string_view text);
    /// Append `width` characters to the open line (opening one when none is) and return where
    /// they start, for a number field written in place (number_fields.h). Valid until the next
    /// call on this file.
    char* append_field(std::size_t width);
    /// Append text and end the line.
    void line(std::string_view text = {});
    /// End the open line, or write an empty line when no line is open.
    void new_line();
    /// End the open line if one is open; otherwise nothing.
    void end_open_line();
    /// Append blanks up to column `column` (1-based) of the open line; nothing when past it.
    void tab_to(int column);
    /// The 1-based column that the next character would occupy.
    int column() const { return static_cast<int>(current_.size()) + 1; }
    bool line_open() const { return open_line_; }
    /// Hand what was written to the device; a failure marks the file.
    void flush();

  private:
    void use_large_buffer();

    std::FILE* file_ = nullptr;
    int reserved_ = -1;      // descriptor of a file reserved and not yet started
    std::string created_at_; // where the reservation created the file (empty: it was there)
    // The stream's buffer of a regular file: a report or plot file goes out in a few writes.
    char buffer_[16384];
    std::string path_;
    std::string current_;
    bool open_line_ = false;
    bool failed_ = false;
};

/// The lock taken on a fresh file before it replaces an output (`flock`); a seam, so that tests
/// can make the lock fail.
using FileLockCall = int (*)(int descriptor, int operation);
int System_File_Lock(int descriptor, int operation);
inline FileLockCall Fresh_File_Lock = &System_File_Lock;

/// The run's three output files.
inline OutputFile ReportFile;  // output report file
inline OutputFile PlotFile;    // plot output file
inline OutputFile RuntimeFile; // runtime message file

} // namespace tarvo

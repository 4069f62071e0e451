// An output text file of lines that keeps track of the open line and its column, so that
// writers compose a line piece by piece and place text at computed columns.
//
// A line is "open" after a piece was written without ending it. `new_line` ends an open line,
// or writes an empty line when none is open (the line-break rule of the report writers).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { close(); }

    /// Open for writing from the beginning (created when missing). False when it cannot be.
    bool open(const std::string& path);
    void close();
    bool is_open() const { return file_ != nullptr; }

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
    void flush();

  private:
    void use_large_buffer();

    std::FILE* file_ = nullptr;
    // The stream's buffer of a regular file: a report or plot file goes out in a few writes.
    char buffer_[16384];
    std::string path_;
    std::string current_;
    bool open_line_ = false;
};

/// The run's three output files.
inline OutputFile ReportFile;  // output report file
inline OutputFile PlotFile;    // plot output file
inline OutputFile RuntimeFile; // runtime message file

} // namespace tarvo

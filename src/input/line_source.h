// The input data file as a source of lines and free-format items.
//
// Lines are read whole with a Windows CR stripped. Free-format reads take items separated by
// blanks or commas (the input always uses a decimal point, whatever the decimal mode of the
// call), skip blank lines before the first item, take further items from following lines when
// a row is short, and drop items left over on the last line used.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvo {

class LineSource {
  public:
    LineSource() = default;
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;
    ~LineSource() { close(); }

    bool open(const std::string& path);
    void close();
    bool is_open() const { return file_ != nullptr; }
    /// Size of the open file in bytes (-1 when unknown).
    long long size() const;
    /// Go back to the beginning of the file.
    void rewind();

    /// Read the next line whole (CR stripped). False at end of file.
    bool next_line(std::string& line);
    /// Number of the line last read (1-based; 0 before the first).
    long line_number() const { return line_number_; }
    /// Text of the line last read.
    const std::string& last_line() const { return last_line_; }

    /// Read `count` free-format items, starting on the next line (blank lines before the first
    /// item are skipped; a short row continues on the following lines; items left on the last
    /// line used are dropped). False when the file ends first.
    bool read_items(std::vector<std::string>& items, std::size_t count);

  private:
    std::FILE* file_ = nullptr;
    long line_number_ = 0;
    std::string last_line_;
};

/// Split a line into its free-format items (separated by blanks, tabs or commas).
std::vector<std::string> Split_Items(const std::string& line);

/// The program-wide input data file of the run.
inline LineSource InputFile;

} // namespace tarvo

// The input data file as a source of lines and free-format items.
//
// A line ends at a line feed, a carriage return and line feed, or a lone carriage return, and a
// UTF-8 byte order mark at the start of the file is skipped (common/file_lines.h). Lines
// are bounded: no more than kMaxLineLength characters of a line are kept; a longer line whose
// characters past those are all blanks is its text without trailing blanks, and any other longer
// line, or one holding a NUL byte, is marked unreadable. Free-format reads take items separated by
// blanks or commas (the input always uses a decimal point, whatever the decimal mode of the
// call), skip blank lines before the first item, take further items from following lines when
// a row is short, and drop items left over on the last line used.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_identity.h"
#include "common/fixed_text.h"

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
    /// Size of the open file's text in bytes, a byte order mark not counted (-1 when unknown).
    long long size() const;
    /// The identity of the open file (false when none is open).
    bool identity(FileIdentity& identity) const;
    /// Go back to the beginning of the file's text.
    void rewind();

    /// Read the next line (its line end dropped; at most kMaxLineLength characters kept). False
    /// at end of file.
    bool next_line(std::string& line);
    /// True when the line last read holds more than blanks past its kMaxLineLength characters.
    bool line_too_long() const { return too_long_; }
    /// True when the line last read holds a NUL byte (no text line does).
    bool line_has_nul() const { return has_nul_; }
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
    int mark_length_ = 0; // bytes of the byte order mark skipped at the start
    long line_number_ = 0;
    std::string last_line_;
    bool too_long_ = false;
    bool has_nul_ = false;
};

/// Split a line into its free-format items (separated by blanks, tabs or commas).
std::vector<std::string> Split_Items(const std::string& line);

/// The program-wide input data file of the run.
inline LineSource InputFile;

/// Length of the reader's line buffer: longer lines are cut, shorter ones padded with blanks.
inline constexpr std::size_t kLineBufferLength = 256;

/// The longest line that the input data file may hold. Text lines are used up to 256
/// characters, and the longest value line, a combination of LRFD FACTORS AND CASES with 16
/// items, needs 16 x 25 = 400 characters even when every item is a double written in full
/// (24 characters) with a separator; 1024 leaves room for generous spacing. A longer line is no
/// line of this file (Input Data Error 91), unless all it holds past the limit is blanks.
inline constexpr std::size_t kMaxLineLength = 1024;

/// Parse one free-format item as an integer (an optional sign and digits, within 32 bits).
bool Parse_Integer(std::string_view item, int32_t& value);
/// Parse one free-format item as a finite real (Fortran exponent letters D and d accepted).
bool Parse_Real(std::string_view item, double& value);

/// Where one item of a value read goes: an integer, a real or a word (kept whole; the caller
/// cuts it to its own length).
class ValueTarget {
  public:
    ValueTarget(int32_t& value) : kind_(Kind::Integer), integer_(&value) {}
    ValueTarget(double& value) : kind_(Kind::Real), real_(&value) {}
    ValueTarget(std::string& word) : kind_(Kind::Word), word_(&word) {}
    /// Store the item; false when it cannot be read as the target's type.
    bool assign(const std::string& item) const;

  private:
    enum class Kind { Integer, Real, Word };
    Kind kind_;
    int32_t* integer_ = nullptr;
    double* real_ = nullptr;
    std::string* word_ = nullptr;
};

/// One value read from the input data file: the items of the next line (and of following lines
/// while the row is short) into the targets, in order. At the end of the file, or when an item
/// cannot be read as its target's type, or on a line too long or holding a NUL byte, records
/// Input Data Error 91 and returns false.
bool Read_Values(std::initializer_list<ValueTarget> targets);
/// The same, for a row whose items depend on the data (a soil type's property line).
bool Read_Values(const std::vector<ValueTarget>& targets);

/// One text read: the whole next line, cut or padded to the 256-character buffer. At the end
/// of the file, or on a line too long or holding a NUL byte, records Input Data Error 91 and
/// returns false.
bool Read_Text_Line(std::string& buffer);
/// The same, into a fixed-length text of the data areas (cut or padded to its length).
template <std::size_t N> bool Read_Text_Line(FixedText<N>& buffer) {
    std::string line;
    if (!Read_Text_Line(line)) return false;
    buffer = line;
    return true;
}

/// True when the 256-character buffer holds exactly `keyword` from column 1, trailing blanks
/// ignored (leading blanks, case and any other character count).
bool Line_Is(std::string_view buffer, std::string_view keyword);

} // namespace tarvo

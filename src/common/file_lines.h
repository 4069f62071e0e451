// Reading text files line by line, shared by the names file and the input data file: a line
// ends at a line feed, a carriage return and line feed, or a lone carriage return, and a UTF-8
// byte order mark at the start of a file is no part of its text.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace tarvo {

/// What one line read found besides its text.
struct FileLine {
    bool too_long = false;      // the line holds more characters than were kept
    bool cut_not_blank = false; // a character past those kept is not a blank (a space)
    bool has_nul = false;       // the line holds a NUL byte (no text line does)
};

/// Reads the next line into `line` (its line end dropped; at most `max_length` characters kept,
/// the rest read past). False at the end of the file (or a read error before any character).
bool Read_File_Line(std::FILE* file, std::string& line, std::size_t max_length, FileLine& found);

/// Skips a UTF-8 byte order mark at the start of a file just opened. Returns its length in
/// bytes (3, or 0 when the file does not begin with one).
int Skip_Byte_Order_Mark(std::FILE* file);

} // namespace tarvo

// The run of one call: checks, resets, names file, run files, input, phases, end of run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/tarvo.h"

namespace tarvo {

inline constexpr int32_t kInterfaceNumber = 10003;
inline constexpr const char* kInputTag = "TARVOP10";
inline constexpr const char* kNamesFile = "NAMES.DAT";
inline constexpr const char* kVersionText = TARVO_VERSION_TEXT;

/// One complete analysis run (the body of TGO).
int32_t Run_Analysis(int32_t interface_number, int32_t decimal_option);

/// The end of every run that got past the interface check: end lines, warning summary, the
/// runtime lines, closing the run's files; returns the status by its order of precedence.
int32_t End_Of_Run();

/// Close the input data file and the three output files (those that are open).
void Close_Run_Files();

/// Result of reading one line of the names file.
enum class NamesLineStatus { Ok, EndOfFile, Unreadable };

/// Reads one line of the names file, as its first 256 characters. A line is unreadable when
/// the read fails with an I/O error, the line holds a NUL byte, or a character past its 256th
/// is not a blank. Tests replace it to simulate failing reads.
using NamesLineReader = NamesLineStatus (*)(std::FILE* file, std::string& line);
NamesLineStatus Read_Names_Line(std::FILE* file, std::string& line);
inline NamesLineReader Names_Line_Reader = &Read_Names_Line;

/// Wall-clock seconds for the runtime lines.
double Wall_Clock_Seconds();

} // namespace tarvo

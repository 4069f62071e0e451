// Report primitives of the output report file and the layout rules they carry: headings,
// labelled values with "= " at column 56, numbers whose form is chosen by magnitude, centred
// cells, blanks, unit labels and soil-type labels. Every writer of the report uses these.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "output/text_file.h"

namespace tarvo {

inline constexpr int kLabelValueColumn = 56; // "= " of a labelled value

void Write_Report_Heading(std::string_view title);
void Write_Real_Field(double value, int32_t width);
void Write_Integer_Field(int32_t value, int32_t& width);
void End_Report_Line();
void Write_Text(std::string_view text);
void Write_Trimmed_Text(std::string_view text);
void Write_Text_Cell(std::string_view text10);
void Write_Centred_Text(std::string_view text10, int32_t width);
void Write_Blanks(int32_t count);
void Write_Soil_Type_Label_1(int32_t soil_type);
void Write_Soil_Type_Label_2(int32_t soil_type);
void Set_Unit_Labels(int32_t iunits);

/// A labelled value's label part: the label from column 1, blanks to column 56, "= ".
/// The line stays open for the value.
void Write_Label(std::string_view label);

/// Label, "= " at column 56, the value in 12 columns (`Write_Real_Field`), then a blank and the
/// trimmed unit (no blank when the unit is blank); ends the line.
void Echo_Real_Line(std::string_view label, double value, std::string_view unit = {});

/// Ends the open line with a blank and the trimmed unit, or without when the unit is blank.
void End_With_Unit(std::string_view unit);

/// Write whole lines to a file, "" being an empty line. An open line is continued by the first
/// line (so a leading "" only ends it). A runtime message file or report that is not open yet
/// sends the lines to standard error instead (messages due before the run's files are open).
void Write_Lines(OutputFile& file, std::initializer_list<std::string_view> lines);
/// The same for a block built line by line.
void Write_Lines(OutputFile& file, const std::vector<std::string>& lines);

/// A message block written whole to the runtime message file and then to the report, or to
/// the report first when `report_first` (each message keeps the order its readers expect).
void Write_Message_Both(std::initializer_list<std::string_view> lines, bool report_first = false);
void Write_Message_Both(const std::vector<std::string>& lines, bool report_first = false);

/// The texts of the soil-type label tables (19 characters; 19 blanks outside 1 to 17).
std::string Soil_Type_Label(int line, int32_t soil_type);

} // namespace tarvo

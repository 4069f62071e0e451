// Pieces of the moment-curvature part of the section report: the definitions of the run
// messages, the concrete properties, and the heading of each curve's table with the choice of
// its columns by section kind.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

/// Definitions of the run messages and sign conventions (concrete sections) or of the yield
/// message (steel sections). Nothing when only the summary is printed.
void Report_Run_Message_Definitions(int32_t Mode);

/// The concrete constants of the section in hand (nothing for steel sections).
void Report_Concrete_Properties();

/// The thrust line of curve `i_Thrust`, the column list of the section kind (narrow layout:
/// five columns) and the column headings. Nothing when only the summary is printed.
void Set_Moment_Curvature_Columns(int32_t Mode);

/// The three heading lines and the rule of the columns in `MC_Column_Codes`.
void Write_Column_Headings();

/// Heading word of column code `code` (1 to 14): `line` 1 and 2 the two heading lines, 3 the
/// US customary unit word, 4 the SI unit word; 10 characters each.
std::string_view MC_Column_Word(int32_t code, int32_t line);

} // namespace tarvo

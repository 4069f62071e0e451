// The error code and the warning register: recording errors and warnings, the catalogue of
// warning texts and the end-of-run summary; and the message blocks of the input data errors
// 90 to 93 that every reader uses alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/run_state.h"

namespace tarvo {

/// Record an error: for codes 1 to 199 writes the "ended prematurely" line (and the Input
/// Data Error 25 block for 125) to the report; then stores the code.
void Set_Error_Code(std::string_view error_tag, int32_t code);

/// Count a warning of a negative code -1 to -10000.
void Record_Warning(int32_t warning_code);

/// Write the "Summary of Warning Messages" (or the no-warning line) and set Num_Warnings to
/// the number of counted codes. A code counted since the last load case's restart is listed
/// with that count; a code the restarts cleared and no later case recorded, with the count
/// the restarts cleared.
void Report_Warning_Summary();

/// The warning part of the run's status, after the summary: the one code it listed, -300 when
/// it listed several, 0 when none.
int32_t Warning_Status();

/// Clear the per-code counts (not Num_Warnings), as at the start of every load case, adding
/// them to the counts of the codes cleared so far.
void Clear_Warning_Counts();

/// True when the run must stop (the error code is above 0).
inline bool error_set() {
    return Run.i_Error_Code > 0;
}

/// Input Data Error 90: a count over a table's capacity. Names the block, count and capacity.
void Input_Error_Capacity(std::string_view block, long long count, long long capacity);

/// Input Data Error 91: the file ended before "END" (line_number 0, empty text) or a value
/// line that cannot be read, quoted with its number.
void Input_Error_Unreadable(long line_number, std::string_view line_text);

/// Input Data Error 91 for a line longer than any line of the input data file: quotes its
/// first characters and names the limit.
void Input_Error_Line_Too_Long(long line_number, std::string_view line_text, std::size_t limit);

/// Input Data Error 92: a type code that nothing handles; `what` names it ("soil type code of
/// layer 3"), `code` is the value.
void Input_Error_Type_Code(std::string_view what, long long code);
/// Input Data Error 92 for a micropile section (type 14), a valid code that Tarvo does not
/// support.
void Input_Error_Micropile(long long section);

/// Input Data Error 92 for a run without a unit system: no "Units USCS" or "Units SI" line was
/// read before "END", or before a block whose values are read by the unit system (`block`
/// names it; empty at "END").
void Input_Error_No_Unit_System(std::string_view block);
/// Input Data Error 92 for a block whose values are read by the unit system, read under one
/// Units line (`read_under`, "Units USCS") that a later one (`in_force`) replaced.
void Input_Error_Unit_System_Changed(std::string_view block, std::string_view read_under,
                                     std::string_view in_force);

/// Input Data Error 93: a value the analysis cannot use.
void Input_Error_Unusable(std::string_view block, std::string_view item, double value);
/// Input Data Error 93 with `why` (a whole sentence) as its second problem line, the problem
/// lines wrapped as Input_Error_Unusable_Against_Wrapped's.
void Input_Error_Unusable_Wrapped(std::string_view block, std::string_view item, double value,
                                  std::string_view why);
/// Input Data Error 93 for a count (written as an integer).
void Input_Error_Unusable_Count(std::string_view block, std::string_view item, long long count);
/// Input Data Error 93 for a value that cannot be used beside another value of the input: the
/// second problem line is `relation`, the other value in brackets and `after` ("lies above the
/// bottom of layer 1", 20.0, ": the layers overlap"). Two values that differ never read as one
/// number: where the report's forms would write them so, both take one form, with the decimals
/// that tell them apart.
void Input_Error_Unusable_Against(std::string_view block, std::string_view item, double value,
                                  std::string_view relation, double other, std::string_view after);
/// The same with its problem lines wrapped at the report's 80 columns: a longer line is broken
/// at its last blank that fits and goes on ten blanks in, as the second problem line does; a
/// value that the report's form would write as 0 is written in full.
void Input_Error_Unusable_Against_Wrapped(std::string_view block, std::string_view item,
                                          double value, std::string_view relation, double other,
                                          std::string_view after);
/// Input Data Error 93 for a count that cannot be used beside another count of the input: the
/// second problem line is `relation`, the other count in brackets and `after`; the solution
/// lines are `solution` (the first begins "Solution: ").
void Input_Error_Unusable_Count_Against(std::string_view block, std::string_view item,
                                        long long count, std::string_view relation, long long other,
                                        std::string_view after,
                                        std::initializer_list<std::string_view> solution);

} // namespace tarvo

// Routines shared by the files of the input data reader: the small blocks read by the keyword
// loop, the unrecognised-line message, and the option limits checked again after "END".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// Small blocks; each reads its lines from the current position of the input data file.
void Read_Title();
void Read_Axial_Thrust_Loads(bool with_mode);
void Read_Tip_Shear();
void Read_Batter_And_Slope();
void Read_PY_Modifiers();
void Read_LRFD_Factors();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Control();
void Read_Buckling_Control();

/// Input error 99: the 256-character buffer quoted, to the report and then the runtime
/// message file; records the error.
void Report_Unrecognized_Line(const std::string& buffer);

/// A block whose values are converted when read in the unit system `converted_in` (IUNITS_USCS
/// or IUNITS_SI) has been read: when the file has not named its unit system ("Units USCS" or
/// "Units SI") so far and then names that one, or none, the first such block is refused after
/// "END" (Input Data Error 92 naming it), once the errors of the values read and the option
/// limits have had their turn. A block the named unit system does not convert was read right.
void Note_Block_Read_By_Units(std::string_view block, int32_t converted_in);

/// Forget which limit options the file has named (start of every read).
void Clear_Option_Lines_Seen();
/// After "END": test the limit options that the file did not name, with the values in force,
/// as their option lines would have (a pile analysis only).
void Check_Option_Limits_After_End();
/// After "END": in a conventional full analysis, the load type of every load case must be one
/// of the five pile-head conditions (a thrust block may have set the case count after LOADING,
/// or stand without it).
void Check_Load_Types_After_End();

} // namespace tarvo

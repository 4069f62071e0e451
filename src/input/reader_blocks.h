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

/// What a block reads by the unit system in force: the dimensions of its sections in SI
/// (millimetres), the depths of a distributed-load profile in US customary units (feet), a
/// soil-movement profile in SI (millimetres).
enum class ReadByUnits { Sections, DistributedLoadProfile, SoilMovementProfile };

/// `what` has been read (of a profile: `profile` 0 for the profile of "ONE", k for that of load
/// case k) under the unit system in force, or before any Units line ("Units USCS" or
/// "Units SI"). After "END" it is refused with Input Data Error 92 naming its block while the
/// run still uses it, when it was read under the other Units line than the one then in force,
/// or before any Units line when the unit system finally named converts it (or none is named).
/// A later block that reads it again replaces the mark, and options and counts that leave it to
/// no section or case make it no reason to refuse. The errors of the values read and the
/// option limits come first.
void Note_Read_By_Units(ReadByUnits what, int32_t profile = 0);

/// Forget which limit options the file has named (start of every read).
void Clear_Option_Lines_Seen();
/// After "END": test the limit options that the file did not name, with the values in force,
/// as their option lines would have, and the convergence tolerance again when it was read
/// before any Units line or under another than the one in force (a pile analysis only).
void Check_Option_Limits_After_End();
/// After "END": in a conventional pile analysis (with or without non-linear bending stiffness),
/// the load type of every load case must be one of the five pile-head conditions (a thrust
/// block may have set the case count after LOADING, or stand without it).
void Check_Load_Types_After_End();
/// After "END": an LRFD pile analysis under "UseSoilMovement ALL" needs one soil-movement
/// profile for each load combination (Input Data Error 93 naming both counts).
void Check_Movement_Profiles_After_End();

} // namespace tarvo

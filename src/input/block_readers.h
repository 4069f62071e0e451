// The block readers of the input data file. Each reads its block's lines from the current
// position of the input data file and returns with the position after its last line; errors
// are recorded through the error code.
#pragma once

namespace tarvo {

/// The whole input data file after its tag line, up to "END"; then the thrust list.
void Read_Input_Data();

void Read_Options();
void Read_Soil_Layers();
void Read_Sections();
void Read_LRFD_Loads();
void Read_Pile_Head_Loading();
void Read_Soil_Movements();
void Build_Axial_Thrust_List();

/// Convert US customary input to internal units (inches and pounds), once per run. In a run
/// with load cases it first refuses a pile longer than they can compute with, and after the
/// conversion sections whose load-case stresses would not be numbers (Input Data Error 93).
void Convert_US_Customary_Input();

} // namespace tarvo

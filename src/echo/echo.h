// The input echo: the banner, files used, date and options, and the echo of every input
// block at the head of the output report file, with the input checks made while echoing and
// the data the echo completes for the later phases.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

/// The whole echo, in its fixed order, ending with the final cross-block input checks.
void Echo_Input_Data();

void Write_Report_Banner();
void Write_Wrapped_Path(std::string_view text);

void Echo_Date_And_Time();
void Echo_Program_Options();

void Echo_Pile_Properties();
/// Lines of an elastic section (types 11 and 12) after its type line.
void Echo_Elastic_Section(int32_t n);
/// Lines of a section given by input bending properties (type 13); completes the third
/// column of every listed point.
void Echo_Input_MPhi_Section(int32_t n);

void Echo_Soil_Layers();
/// Rock type line of massive-rock layer i; sets Mi_HoekBrown of both its points.
void Echo_Rock_Type(int32_t layer);
/// "Summary of Input Soil Properties" (wide layout).
void Write_Soil_Summary();

void Echo_Problem_Title();
void Echo_Kmatrix_Control_Data();
void Echo_Pushover_Control_Data();
void Echo_Buckling_Control_Data();
void Echo_Slope_And_Batter();
void Echo_PY_Modifiers();
void Echo_Soil_Movements_One();
void Echo_Soil_Movements_All();
void Echo_Loading_Type();
void Echo_Distributed_Loads_One();
void Echo_Distributed_Loads_All();

void Echo_Pile_Head_Loading();
/// LRFD runs, in place of the pile-head loading: echoes the LRFD loads and factors, computes
/// the factored (batter-transformed) loads of every combination and builds the LRFD thrust
/// list, which also becomes the run's AxialThrust list.
void Echo_LRFD_Loads();
void Echo_Tip_Shear_Curve();
void Echo_PY_Output_Depths();

} // namespace tarvo

// The phases of a run (being wired as the phases land).
#include "engine/run_phases.h"

#include "common/options.h"
#include "output/errors.h"

namespace tarvo {

void Clear_Result_Tables() {}
void Reset_Soil_Call_State() {}

void Run_Phases() { Report_Not_Available("the analysis phases"); }

} // namespace tarvo

// Fuzz target of the input data reader alone: the bytes are the input data file; its first
// item is read as the tag and the rest by the keyword loop and the block readers, whatever the
// tag says, so that the fuzzer need not learn it. Inputs follow one another in one process, so
// values left by one input meet the next, as they do for a host that calls the engine again.
//
// Besides the sanitizers and the bounds checks of the fixed tables, the target checks what the
// reader promises: every count that sizes a table is within the table when the reader returns,
// whether or not it recorded an error.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/constants.h"
#include "common/loading.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"
#include "common/tip_shear.h"
#include "fuzz/fuzz_support.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "output/text_file.h"

namespace {

using namespace tarvo;

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

bool Within(long long count, long long least, long long capacity) {
    return count >= least && count <= capacity;
}

void Check_Counts() {
    Require(Within(Sections.Num_Sections, 0, kMaxSections));
    for (int32_t s = 1; s <= Sections.Num_Sections; ++s) {
        const PileSection& sec = Sections.PileSections(s);
        Require(Within(sec.Num_SectionBars, 0, kMaxBars));
        Require(Within(sec.Num_Strands, 0, kMaxBars));
        Require(Within(sec.Num_ConcreteCurvePoints, 0, kMaxConcreteCurvePoints));
        Require(Within(sec.Num_MEI_Thrusts, 0, kMaxMEICurves));
        for (int32_t j = 1; j <= sec.Num_MEI_Thrusts; ++j)
            Require(Within(sec.Num_MEI_Points(j), 0, kMaxMEIPoints));
    }
    Require(Within(SoilProfile.i_Number_of_Layers, 0, kMaxLayers));
    for (int32_t k = 1; k <= 2 * SoilProfile.i_Number_of_Layers; ++k)
        Require(Within(SoilProfile.Num_UserPY_Points(k), 0, kMaxUserPYPoints));
    Require(Within(Loading.Num_Loads, 0, kMaxLoadRows));
    Require(Within(Loading.Num_LRFD_Loads, 0, kMaxLRFDLoads));
    Require(Within(Loading.Num_LRFD_Combinations, 0, kMaxLRFDCombinations));
    Require(Within(TipShear.Num_Tip_Shear_Points, 0, kMaxTipShearPoints));
    Require(Within(PYModifierTable.Num_PYModifier_Points, 0, kMaxPYModifierPoints));
    Require(Within(PYOutput.Num_PY_Output_Depths, 0, kMaxPYOutputRequests));
    Require(Within(SectionTables.Num_AxialThrusts, 0, kMaxThrusts));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvo::fuzz::Enter_Private_Folder("tarvo-fuzz-reader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarvo::fuzz::Write_File("in.dat", {reinterpret_cast<const char*>(data), size});
    Fill_Constant_Tables();
    Run.i_Error_Code = 0;
    if (!ReportFile.open("out.txt") || !RuntimeFile.open("run.txt") || !InputFile.open("in.dat"))
        std::abort();
    std::vector<std::string> tag;
    InputFile.read_items(tag, 1);
    Read_Input_Data();
    Check_Counts();
    InputFile.close();
    ReportFile.close();
    RuntimeFile.close();
    return 0;
}

// Fuzz target of whole runs: the bytes are the input data file of a private folder whose
// NAMES.DAT names it, and the engine runs it as a host's call would. The target lowers the pile
// increments and the iteration limit that an input asks for (and those left by the input
// before), so that one input runs well under a second. Inputs follow one another in one
// process, so values left by one run meet the next.
//
// Besides the sanitizers and the bounds checks of the fixed tables, the target checks that
// every run ends in order: its files are closed and its status is one a run can return.
#include <cstdint>
#include <string>

#include "common/options.h"
#include "engine/entry.h"
#include "fuzz/fuzz_support.h"
#include "input/line_source.h"
#include "output/text_file.h"

namespace {

using namespace tarvo;

bool Known_Status(int32_t status) {
    return status == 0 || status == 99 || status == 999 || (status >= 101 && status <= 299) ||
           (status >= -10000 && status <= -1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvo::fuzz::Enter_Private_Folder("tarvo-fuzz-run");
    tarvo::fuzz::Write_File("NAMES.DAT", "in.dat\nout.txt\nplot.txt\nrun.txt\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tarvo::fuzz::kMaxIncrements;
    using tarvo::fuzz::kMaxIterations;
    const std::string input =
        tarvo::fuzz::Cap_Run_Length({reinterpret_cast<const char*>(data), size});
    tarvo::fuzz::Write_File("in.dat", input);
    // Values an input does not set are those the previous one left: cap them as well.
    if (Options.Num_Pile_Increments > kMaxIncrements) Options.Num_Pile_Increments = kMaxIncrements;
    if (Options.i_IterationsLimit > kMaxIterations) Options.i_IterationsLimit = kMaxIterations;
    // Decimal commas for inputs of odd length, so both decimal modes are exercised.
    const int32_t status = Run_Analysis(10003, size % 2 == 1 ? 2 : 1);
    if (!Known_Status(status)) __builtin_trap();
    if (InputFile.is_open() || ReportFile.is_open() || PlotFile.is_open() || RuntimeFile.is_open())
        __builtin_trap();
    return 0;
}

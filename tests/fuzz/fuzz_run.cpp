// Fuzz target of whole runs: the bytes are the input data file of a private folder whose
// NAMES.DAT names it, and the engine runs it as a host's call would, with the pile increments
// and the iteration limit lowered so that one input runs well under a second. Inputs follow
// one another in one process, so whatever a run leaves behind that the entry does not restore
// meets the next. Besides the sanitizers and the bounds checks of the fixed tables, the target
// checks that every run ends in order: a status a run can return, and every file closed.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvo::fuzz::Enter_Private_Folder("tarvo-fuzz-run");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!tarvo::fuzz::Run_Input({reinterpret_cast<const char*>(data), size})) __builtin_trap();
    return 0;
}

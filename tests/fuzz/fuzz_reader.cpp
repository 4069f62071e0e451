// Fuzz target of the input data reader alone. Inputs follow one another in one process, so
// values left by one input meet the next, as they do for a host that calls the engine again.
// Besides the sanitizers and the bounds checks of the fixed tables, the target checks that
// every count that sizes a table is within the table when the reader returns.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvo::fuzz::Enter_Private_Folder("tarvo-fuzz-reader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!tarvo::fuzz::Read_Input_Alone({reinterpret_cast<const char*>(data), size}))
        __builtin_trap();
    return 0;
}

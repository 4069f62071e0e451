// The exported C entry of libtarvo.so. No exception may leave the library: one that escapes
// the engine (it raises none by design) is reported as an internal error, with the run's
// files closed.
#define TARVO_BUILDING_LIBRARY 1
#include "engine/tarvo.h"

#include "engine/entry.h"

extern "C" TARVO_EXPORT int32_t TGO(int32_t interface_number, int32_t decimal_option) {
    try {
        return tarvo::Run_Analysis(interface_number, decimal_option);
    } catch (...) {
        tarvo::Close_Run_Files(); // nothing stays open after the return
        return 999;
    }
}

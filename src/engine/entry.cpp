// The entry of one analysis run (being written).
#include "engine/entry.h"

namespace tarvo {
int32_t Run_Analysis(int32_t interface_number, int32_t) {
    if (interface_number != kInterfaceNumber) return 99;
    return 0;
}
} // namespace tarvo

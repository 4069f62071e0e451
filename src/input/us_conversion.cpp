#include "input/block_readers.h"
#include "output/errors.h"

namespace tarvo {
void Convert_US_Customary_Input() { Report_Not_Available("Convert_US_Customary_Input"); }
} // namespace tarvo

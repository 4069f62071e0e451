#include "input/block_readers.h"
#include "output/errors.h"

namespace tarvo {
void Read_Sections() { Report_Not_Available("Read_Sections"); }
} // namespace tarvo

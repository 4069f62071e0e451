#include "input/block_readers.h"
#include "output/errors.h"

namespace tarvo {
} // namespace tarvo

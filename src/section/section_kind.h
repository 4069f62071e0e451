// The component kind of the section in hand, compared through the named kind codes.
#pragma once

#include <cstdint>

#include "common/constants.h"
#include "common/section_work.h"

namespace tarvo {

/// True when the section in hand is of component kind n (`Constants.KindCode`(n)).
inline bool Kind_Is(int32_t n) {
    return SectionWork.i_SectionKind == Constants.KindCode(n);
}

/// The kind number 1 to 17 of the section in hand, or 0 for none of them.
inline int32_t Kind_Number() {
    for (int32_t n = 1; n <= 17; ++n)
        if (Kind_Is(n)) return n;
    return 0;
}

/// Steel sections without concrete: the steel pipe and the H shapes.
inline bool Is_Steel_Section() {
    return Kind_Is(9) || Kind_Is(16) || Kind_Is(17);
}

} // namespace tarvo

// Value reads of the block readers of sections, materials and loads, on top of the value
// reads of the input data file: one value read fills several variables from one line; one
// line per variable; and the SI division of dimensions given in millimetre units.
#pragma once

#include <cstdint>

#include "common/options.h"
#include "common/units.h"
#include "input/line_source.h"

namespace tarvo::block_values {

/// One value read (normally one line) into the given variables, in order. False, with Input
/// Data Error 91 recorded, at the end of the file or on an item that cannot be read.
template <typename... T> bool Read_Values(T&... out) {
    return tarvo::Read_Values({out...});
}

/// One value read per variable: each takes its own line.
template <typename... T> bool Read_Each(T&... out) {
    return (Read_Values(out) && ...);
}

/// Divide lengths, areas or moduli given in millimetre units by `divisor` in an SI run.
template <typename... T> void Divide_If_SI(double divisor, T&... fields) {
    if (Options.IUNITS == IUNITS_SI) ((fields /= divisor), ...);
}

} // namespace tarvo::block_values

// PENDING MERGE: the confined-concrete model comes with the section model's branch; this
// placeholder only lets this branch build until then and is replaced by that file.
#pragma once

namespace tarvo {
void Compute_Confined_Concrete();
} // namespace tarvo

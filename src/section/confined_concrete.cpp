// PENDING MERGE: replaced by the section model's confined-concrete model.
#include "section/confined_concrete.h"

#include "output/errors.h"

namespace tarvo {
void Compute_Confined_Concrete() {
    Report_Not_Available("confined concrete");
}
} // namespace tarvo

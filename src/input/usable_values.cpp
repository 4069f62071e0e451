// Checks of values that no analysis can use (see usable_values.h).
#include "input/usable_values.h"

#include <string>

#include "output/errors.h"

namespace tarvo {

// The test is written so that NaN fails it as well: any comparison with NaN is false, so NaN takes
// the error path along with 0 and negative values.
bool Usable_Positive(std::string_view block, std::string_view item, double value) {
    if (value > 0.0) return true;
    Input_Error_Unusable(block, item, value);
    return false;
}

// Stops at the first value refused, so a list with several bad values records one error; later
// items stay unchecked.
bool Usable_All_Positive(std::string_view block, std::string_view of_whom,
                         std::initializer_list<std::pair<std::string_view, double>> values) {
    for (const auto& [item, value] : values)
        if (!Usable_Positive(block, std::string(item) + std::string(of_whom), value)) return false;
    return true;
}

// Zero passes, and NaN is refused because it fails `>=`.
bool Usable_Not_Negative(std::string_view block, std::string_view item, double value) {
    if (value >= 0.0) return true;
    Input_Error_Unusable(block, item, value);
    return false;
}

bool Usable_Count(std::string_view block, std::string_view item, long long count) {
    if (count >= 0) return true;
    Input_Error_Unusable_Count(block, item, count);
    return false;
}

} // namespace tarvo

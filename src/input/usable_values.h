// Checks of values that no analysis can use, made by the block readers as soon as a value is
// read (before any SI division, so that the message shows the value as the file gives it).
// Each records Input Data Error 93 naming the block, the item and the value, and returns false.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace tarvo {

/// A size, stiffness or strength that must be above 0.
bool Usable_Positive(std::string_view block, std::string_view item, double value);

/// Every listed value must be above 0; each item is named by its text followed by `of_whom`
/// (" of section 2").
bool Usable_All_Positive(std::string_view block, std::string_view of_whom,
                         std::initializer_list<std::pair<std::string_view, double>> values);

/// A size whose 0 means "none" but that cannot be negative.
bool Usable_Not_Negative(std::string_view block, std::string_view item, double value);

/// A count of rows, points or layers: 0 or more.
bool Usable_Count(std::string_view block, std::string_view item, long long count);

} // namespace tarvo

// Platform services of the echo: the full path of a file split into its parts, and the local
// calendar date and time of day. Both are seams: the clock can be replaced by tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

/// A file name made a full path and split into blank-padded parts: drive (3 characters,
/// blank on platforms without drives), folder with its leading and trailing separator (256),
/// name without extension (256) and extension with its dot (5). Longer parts are cut.
struct PathParts {
    std::string drive = std::string(3, ' ');
    std::string folder = std::string(256, ' ');
    std::string name = std::string(256, ' ');
    std::string extension = std::string(5, ' ');
};

/// Split a file name (trailing blanks ignored); a blank name, or one whose full path cannot be
/// formed, gives blank parts.
PathParts Split_File_Path(std::string_view file_name);

/// Local calendar date and time of day; month 0 when the clock gives no date.
struct LocalDateTime {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

LocalDateTime System_Local_Date_Time();

/// The clock the echo reads; tests point it at a fixed time.
using LocalDateTimeSource = LocalDateTime (*)();
inline LocalDateTimeSource Local_Date_Time_Source = &System_Local_Date_Time;

} // namespace tarvo

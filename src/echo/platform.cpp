// Platform services of the echo: full paths split into drive, folder, name and extension
// (std::filesystem; Linux has no drive, so that part stays blank) and the local date and time.
#include "echo/platform.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/text.h"

namespace tarvo {

PathParts Split_File_Path(std::string_view file_name) {
    PathParts parts;
    const std::string_view trimmed = trim(file_name);
    if (trimmed.empty()) return parts;

    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(std::string(trimmed)), ec);
    if (ec) return parts;
    const fs::path normal = full.lexically_normal();

    std::string folder = normal.parent_path().generic_string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    parts.folder = pad(folder, 256);
    parts.name = pad(normal.stem().string(), 256);
    parts.extension = pad(normal.extension().string(), 5);
    return parts;
}

LocalDateTime System_Local_Date_Time() {
    LocalDateTime now;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (t == static_cast<std::time_t>(-1) || localtime_r(&t, &local) == nullptr) return now;
    now.year = local.tm_year + 1900;
    now.month = local.tm_mon + 1;
    now.day = local.tm_mday;
    now.hour = local.tm_hour;
    now.minute = local.tm_min;
    now.second = local.tm_sec;
    return now;
}

} // namespace tarvo

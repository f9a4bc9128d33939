/*
 * Accepts only short, plain names and returns their path in a folder made on demand.
 */
#include "platform/web/PageFiles.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace farm {

std::optional<std::filesystem::path> pageFile(std::string_view name) {
    // Taking unsigned char matters: std::isalnum is undefined for negative values.
    auto plain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (name.empty() || name.size() > 64 || name.front() == '.' || !std::all_of(name.begin(), name.end(), plain))
        return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(kPageFiles, ec);
    return std::filesystem::path(kPageFiles) / name;
}

}  // namespace farm

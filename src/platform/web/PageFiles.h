#pragma once
// Files that a script in the page writes (screenshots) go to one folder of the page's memory,
// kPageFiles, under a plain name; page.js reads them back (farm.file(name)). A script can come
// from a link, so it must not be able to name a path: it could overwrite the save.
#include <filesystem>
#include <optional>
#include <string_view>

namespace farm {

inline constexpr const char* kPageFiles = "/files";

/// kPageFiles/name for a plain file name (letters, digits, '.', '-', '_', not starting with
/// '.', at most 64 characters); nullopt for anything else.
std::optional<std::filesystem::path> pageFile(std::string_view name);

}  // namespace farm

#pragma once
// Copying a preference store out of the game and back in: an export is a consistent copy of
// the save; an import checks that a file is a store of this game before it replaces the save,
// and keeps the replaced one. Neither may run beside a game that has the save open.
#include <filesystem>
#include <string>
#include <string_view>

namespace farm {

class Log;
class StoredRanges;

/// Writes a consistent copy of the store `save` to `to` through SQLite's online backup, as
/// one self-contained file. `to` is replaced atomically: written beside it, synced, renamed;
/// an existing `to` that is not a store (an intact prefs table and nothing else) is refused.
/// False, with a message naming the file and the reason in *error, when anything fails; `to`
/// is then as it was.
bool exportStore(const std::filesystem::path& save, const std::filesystem::path& to,
                 std::string* error);

/// Replaces the store `save` with the one in `from`, which must be intact (SQLite's integrity
/// check), hold the prefs table with its key and value columns and nothing else, and only
/// text keys of the shapes in `keys` with integer values in int range. It is read through a
/// private copy, so nothing appears beside it. An existing save is first exported to a file
/// beside it named with `stamp` (its path in *backup, else empty); the new save is written
/// beside it from the checked rows, synced and renamed over it, so a crash leaves one whole
/// save or the other. False, with a message naming the file and the reason in *error, when
/// `from` is refused or anything fails; nothing is changed then. `log` hears the store's
/// own lines.
bool importStore(const std::filesystem::path& from, const std::filesystem::path& save,
                 const StoredRanges& keys, std::string_view stamp, Log& log,
                 std::filesystem::path* backup, std::string* error);

}  // namespace farm

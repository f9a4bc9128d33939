#pragma once
// A copy of the save a day, kept beside it in "backups/": the first launch of each day copies
// the save there, so that a save spoiled by a bad day (a damaged disk, a bad import, a run of
// unlucky play) can be put back with the newest copy that is still good.
#include <filesystem>
#include <string>
#include <string_view>

namespace farm {

/// The folder beside `save` that holds its daily copies.
std::filesystem::path backupFolder(const std::filesystem::path& save);

/// Unless `save`'s folder already holds a copy for `day` ("2026-03-09"), copies `save` there
/// (SQLite's online backup, one self-contained file named after the save and the day, e.g.
/// "prefs-2026-03-09.sqlite"), then removes all but the `keep` newest copies. Nothing to do
/// without a save. False, with the reason naming the file in *error, when the copy fails;
/// the save is never touched.
bool backUpForTheDay(const std::filesystem::path& save, std::string_view day, int keep,
                     std::string* error);

}  // namespace farm

#include "platform/store/DailyBackups.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/store/StoreTransfer.h"

namespace farm {

namespace fs = std::filesystem;

namespace {

// "prefs-" for "prefs.sqlite": what every copy's name begins with.
std::string copyPrefix(const fs::path& save) { return save.stem().string() + "-"; }

// A copy's name is the prefix, a day of ten characters and the save's extension.
bool isCopyOf(const fs::path& save, const fs::path& file) {
    const std::string name = file.filename().string(), prefix = copyPrefix(save);
    const std::string extension = save.extension().string();
    return name.size() == prefix.size() + 10 + extension.size() && name.starts_with(prefix) &&
           name.ends_with(extension);
}

void removeAllButNewest(const fs::path& save, int keep) {
    std::error_code ec;
    std::vector<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(backupFolder(save), ec))
        if (entry.is_regular_file(ec) && isCopyOf(save, entry.path())) copies.push_back(entry.path());
    // The day in the name sorts as the name does.
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + std::size_t(keep) < copies.size(); ++i) fs::remove(copies[i], ec);
}

}  // namespace

fs::path backupFolder(const fs::path& save) { return save.parent_path() / "backups"; }

bool backUpForTheDay(const fs::path& save, std::string_view day, int keep, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(save, ec)) return true;
    const fs::path folder = backupFolder(save);
    const fs::path copy =
        folder / (copyPrefix(save) + std::string(day) + save.extension().string());
    if (fs::exists(copy, ec)) return true;  // not the first launch of the day
    fs::create_directories(folder, ec);
    if (ec) {
        *error = folder.string() + ": cannot create the folder of backups: " + ec.message();
        return false;
    }
    if (!exportStore(save, copy, error)) return false;
    removeAllButNewest(save, keep);
    return true;
}

}  // namespace farm

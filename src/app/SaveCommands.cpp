/*
 * Copies the save out to a file or replaces it from one, then returns the exit status. runProgram
 * comes here before it opens any service or window, so the store is not open in this process
 * meanwhile.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <iostream>

#include "game/core/StoredKeys.h"
#include "platform/device/Log.h"
#include "platform/device/WallClock.h"
#include "platform/store/StoreTransfer.h"

namespace farm {

namespace {

// "20260309-140307": the backup's name sorts by time and holds no colon.
std::string fileStamp(const LocalTime& t) {
    // Zero padding gives each field a fixed width, which is what makes the names sort by time.
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

}  // namespace

int runSaveCommand(const Options& o) {
    const std::filesystem::path save = saveFile(o);
    std::string error;
    if (o.exportSave) {
        if (!exportStore(save, *o.exportSave, &error)) {
            std::cerr << "farm: " << error << "\n";
            return 2;
        }
        std::cout << "exported " << save.string() << " to " << o.exportSave->string() << "\n";
        return 0;
    }
    Log log;
    std::filesystem::path backup;
    // With --clock given, the backup's stamp follows that time, so a repeated run asks for the
    // same stamp.
    const LocalTime now = o.clock ? *o.clock : SystemClock().now();
    if (!importStore(*o.importSave, save, storedKeys(), fileStamp(now), log, &backup, &error)) {
        std::cerr << "farm: " << error << "\n";
        return 2;
    }
    std::cout << "imported " << o.importSave->string() << " into " << save.string();
    // An empty path means there is no kept copy to report.
    if (!backup.empty()) std::cout << "; the replaced save is kept as " << backup.string();
    std::cout << "\n";
    return 0;
}

}  // namespace farm

#include "app/DataPaths.h"

#include <cstdlib>
#include <system_error>

#include <SDL.h>

namespace farm {

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

/// The folder of the running binary (symbolic links resolved); empty when the system cannot say.
fs::path binaryFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace

std::optional<fs::path> findDataDir(const DataPlaces& places, std::string* error) {
    // A copy named on purpose is never swapped for another one, so a broken one shows.
    if (places.chosen) {
        if (isFolder(*places.chosen)) return places.chosen;
        *error = "no game data folder at " + places.chosen->string() + " (named by FARM_ASSETS)";
        return std::nullopt;
    }
    std::string looked;
    for (const auto& place : {places.besideBinary, places.sourceTree}) {
        if (!place) continue;
        if (isFolder(*place)) return place;
        looked += (looked.empty() ? "" : " and in ") + place->string();
    }
    *error = "cannot find the game's data: " +
             (looked.empty() ? "the program's own folder is unknown" : "looked in " + looked) +
             "; set FARM_ASSETS to the folder that holds content/ and art/";
    return std::nullopt;
}

DataPlaces dataPlaces() {
    DataPlaces places;
    if (const char* assets = std::getenv("FARM_ASSETS"); assets && *assets) places.chosen = fs::path(assets);
    const fs::path bin = binaryFolder();
    if (bin.empty()) return places;
    places.besideBinary = (bin / FARM_DATA_FROM_BIN).lexically_normal();
    // Only the binary in the build folder may read the sources: an installed copy that lost its
    // data must say so, not quietly play with whatever a developer's checkout holds.
    if (sameFolder(bin, FARM_BUILD_DIR)) places.sourceTree = fs::path(FARM_SOURCE_DATA);
    return places;
}

std::filesystem::path shippedArtDir(const std::filesystem::path& assets) {
    if (sameFolder(binaryFolder(), FARM_BUILD_DIR)) return fs::path(FARM_BUILD_DIR) / "raster";
    return assets / "raster";
}

}  // namespace farm

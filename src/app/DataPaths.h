#pragma once
// Where the game's content and art are read from, wherever the program was installed or built.
#include <filesystem>
#include <optional>
#include <string>

namespace farm {

/// The places a data folder may be, in the order they are tried.
struct DataPlaces {
    std::optional<std::filesystem::path> chosen;        // FARM_ASSETS: the only place when set
    std::optional<std::filesystem::path> besideBinary;  // <bin>/../share/isofarm of an install tree
    std::optional<std::filesystem::path> sourceTree;    // the sources' data/, from the build folder only
};

/// The first existing folder of `places`; nullopt with every place looked in named in *error.
std::optional<std::filesystem::path> findDataDir(const DataPlaces& places, std::string* error);

/// The art rasterised when the program was built, for the data folder `assets`: beside the
/// content in an install, in the build folder for the binary built there.
std::filesystem::path shippedArtDir(const std::filesystem::path& assets);

/// The places of this run: the environment, the running binary's folder and, when the binary
/// is the one in the build folder, the source tree it was built from.
DataPlaces dataPlaces();

}  // namespace farm

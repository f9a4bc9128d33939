#pragma once
// The command line of the `farm` program (the automation contract).
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/DesktopAdService.h"
#include "platform/device/WallClock.h"

namespace farm {

struct Options {
    bool headless = false;
    std::filesystem::path dataDir;            // where the save lives
    std::optional<LocalTime> clock;           // start of a fake wall clock
    std::optional<std::string> lang;          // "en" or "vi"
    std::optional<bool> network;              // forced reachability
    std::optional<unsigned> seed;
    std::optional<std::string> scene;         // name or build index
    int width = 1280, height = 720;
    std::vector<std::pair<std::string, int>> prefs;
    RewardedVideoPlay rewardedVideo = RewardedVideoPlay::Normal;  // the desktop stand-in's
    FullScreenAdverts adverts = FullScreenAdverts::None;          // the stand-in's, or none
    std::optional<std::string> script;        // file, or "-" for standard input
    std::optional<std::filesystem::path> exportSave;  // write a copy of the save there, exit
    std::optional<std::filesystem::path> importSave;  // replace the save with that one, exit
};

/// The save in the data directory.
inline std::filesystem::path saveFile(const Options& o) { return o.dataDir / "prefs.sqlite"; }

/// Parses argv; on a bad argument returns nullopt with the message in *error (exit 2), and
/// on --help or --version the text for standard output in *error with *info set (exit 0).
std::optional<Options> parseOptions(int argc, char** argv, std::string* error, bool* info);

/// The user's data directory: $XDG_DATA_HOME/isofarm, else ~/.local/share/isofarm.
std::filesystem::path defaultDataDir();

}  // namespace farm

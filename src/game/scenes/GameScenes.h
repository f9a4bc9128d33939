#pragma once
// The game's scenes in build order, registered on an engine by the program at start-up.
#include <filesystem>

namespace farm {

class Engine;

/// Registers every scene of the game in build order: the loading screen (0), the title (1) and
/// "Farm" (2); `dataDir` holds content, texts and art. Throws
/// DataError (file, path, reason) when the content is malformed.
void registerGameScenes(Engine& engine, const std::filesystem::path& dataDir);

}  // namespace farm

#pragma once
// The game's scenes in build order, registered on an engine by the program at start-up.
#include <filesystem>
#include <memory>

namespace farm {

class Engine;
class GameContent;

/// Registers every scene of the game in build order: the loading screen (0), the title (1) and
/// "Farm" (2); `dataDir` holds content, texts and art. Returns the content the scenes build
/// from. Throws DataError (file, path, reason) when the content is malformed.
std::shared_ptr<const GameContent> registerGameScenes(Engine& engine,
                                                      const std::filesystem::path& dataDir);

}  // namespace farm

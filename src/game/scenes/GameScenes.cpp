#include "game/scenes/GameScenes.h"

#include <memory>

#include "game/content/GameContent.h"
#include "game/scenes/FarmScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/TitleScene.h"
#include "platform/scene/Engine.h"

namespace farm {

std::shared_ptr<const GameContent> registerGameScenes(Engine& engine,
                                                      const std::filesystem::path& dataDir) {
    // Loaded once for the run: every load of a scene builds from the same checked tables.
    auto content = std::make_shared<const GameContent>(GameContent::load(dataDir));
    engine.registerScene("Loading", [content](Engine& e) { buildLoadingScene(e, *content); });
    engine.registerScene("Title", [content](Engine& e) { buildTitleScene(e, *content); });
    engine.registerScene("Farm", [content](Engine& e) { buildFarmScene(e, *content); });
    return content;
}

}  // namespace farm

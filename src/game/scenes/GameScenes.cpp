#include "game/scenes/GameScenes.h"

#include <memory>

#include "game/content/GameContent.h"
#include "game/core/FarmRun.h"
#include "game/frontend/PlayerOptions.h"
#include "game/scenes/FarmScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/TitleScene.h"
#include "platform/scene/Engine.h"

namespace farm {

std::shared_ptr<const GameContent> registerGameScenes(Engine& engine,
                                                      const std::filesystem::path& dataDir) {
    FarmRun::of(engine);  // the game's run begins with its engine (see FarmRun)
    // Loaded once for the run: every load of a scene builds from the same checked tables.
    auto content = std::make_shared<const GameContent>(GameContent::load(dataDir));
    // Each scene is built with the player's text size and motion in effect, so that what it
    // lays out by the size of the screen sees the canvas it will have.
    auto scene = [content](void (*build)(Engine&, const GameContent&)) {
        return [content, build](Engine& e) {
            applyPlayerOptions(e);
            build(e, *content);
        };
    };
    engine.registerScene("Loading", scene(buildLoadingScene));
    engine.registerScene("Title", scene(buildTitleScene));
    engine.registerScene("Farm", scene(buildFarmScene));
    return content;
}

}  // namespace farm

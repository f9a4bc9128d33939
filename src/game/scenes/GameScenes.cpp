#include "game/scenes/GameScenes.h"

#include "platform/scene/Engine.h"

namespace farm {

void registerGameScenes(Engine& engine, const std::filesystem::path& dataDir) {
    (void)dataDir;
    // Until the farm scene is built from data, the program offers an empty scene so the
    // automation driver can run.
    engine.registerScene("Empty", [](Engine&) {});
}

}  // namespace farm

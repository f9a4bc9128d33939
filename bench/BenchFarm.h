#pragma once
// The game's own farm scene for benchmarks: a save in a temporary folder, prepared by the
// benchmark before the scene loads, a fake clock and a quiet log (the tests' services).
#include <functional>
#include <memory>
#include <string>

#include "game/content/GameContent.h"
#include "game/core/FarmRun.h"
#include "game/scenes/FarmScene.h"
#include "kits/FarmServices.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Ui.h"

namespace farm {

struct BenchFarm : testkit::FarmServices {
    /// Game-clock seconds of the fake clock's start (the 9th, 14:00), for stored timer starts.
    static constexpr int kNow = 9 * 86400 + 14 * 3600;

    std::unique_ptr<Engine> engine;
    GameContent content = GameContent::load(FARM_DATA_DIR);
    SpriteCatalog art = SpriteCatalog::load(std::string(FARM_DATA_DIR) + "/art");
    DrawList list;

    /// `prepare` writes the save the farm then opens.
    explicit BenchFarm(const std::function<void(PrefStore&)>& prepare) : FarmServices("bench-farm", 1) {
        prepare(openStore());
        engine = std::make_unique<Engine>(services());
        FarmRun::of(*engine);  // the game's run begins with its engine, as the program's does
        engine->ui().setCatalog(&art);
        engine->registerScene("Farm", [this](Engine& e) { buildFarmScene(e, content); });
        engine->loadScene("Farm");
    }
    ~BenchFarm() { engine.reset(); }
};

}  // namespace farm

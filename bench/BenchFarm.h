#pragma once
// The game's own farm scene for benchmarks: a save in a temporary folder, prepared by the
// benchmark before the scene loads, a fake clock and a quiet log.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/FarmRun.h"
#include "game/scenes/FarmScene.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

struct BenchFarm {
    /// Game-clock seconds of the fake clock's start (the 9th, 14:00), for stored timer starts.
    static constexpr int kNow = 9 * 86400 + 14 * 3600;

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bench-farm-" + std::to_string(getpid()));
    Log log;
    std::vector<std::string> logged;  // kept off the benchmark's output
    FakeClock clock{LocalTime{2026, 3, 9, 14, 3, 7}};
    FixedNetwork network{true};
    Random random{1};
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;
    GameContent content = GameContent::load(FARM_DATA_DIR);
    SpriteCatalog art = SpriteCatalog::load(std::string(FARM_DATA_DIR) + "/art");
    DrawList list;

    /// `prepare` writes the save the farm then opens.
    explicit BenchFarm(const std::function<void(PrefStore&)>& prepare) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        log.captureInto(logged);
        std::string error;
        store = PrefStore::open(dir / "prefs.db", log, &error);
        prepare(*store);
        Services s;
        s.store = store.get();
        s.clock = &clock;
        s.log = &log;
        s.network = &network;
        s.random = &random;
        engine = std::make_unique<Engine>(s);
        FarmRun::of(*engine);  // the game's run begins with its engine, as the program's does
        engine->ui().setCatalog(&art);
        engine->registerScene("Farm", [this](Engine& e) { buildFarmScene(e, content); });
        engine->loadScene("Farm");
    }
    ~BenchFarm() {
        engine.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

}  // namespace farm

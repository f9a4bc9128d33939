// A frame of the real farm scene, built from the game's data: game step (input, contacts,
// every-frame steps, timed sequences, tweens) and the draw list. With ten pens of forty
// producing animals, each playing its eating clip and counting down, against the same farm
// without them. A frame at 60 frames a second has 16.7 ms: "budget" is the fraction of it a
// frame takes (printed with a unit prefix: "5m" is 0.5 %).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/animals/ConVat.h"
#include "game/content/GameContent.h"
#include "game/scenes/FarmScene.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {
namespace {

constexpr double kFrame = 1.0 / 60;
// Anchors of ten pens, two rows apart so that none overlaps another.
constexpr int kPenAnchors[] = {33, 37, 41, 45, 97, 101, 105, 109, 161, 165};

struct Farm {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pens-bench";
    Log log;
    FakeClock clock{LocalTime{2026, 3, 9, 14, 3, 7}};
    FixedNetwork network{true};
    Random random{1};
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;
    GameContent content = GameContent::load(FARM_DATA_DIR);
    SpriteCatalog art = SpriteCatalog::load(std::string(FARM_DATA_DIR) + "/art");
    DrawList list;
    std::vector<std::string> logged;  // kept off the benchmark's output (and alive while logged into)

    explicit Farm(bool pens) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        log.captureInto(logged);
        std::string error;
        store = PrefStore::open(dir / "prefs.db", log, &error);
        store->setInt("kthd17", 1);
        const int start = 9 * 86400 + 14 * 3600;
        if (pens)
            for (int anchor : kPenAnchors)
                for (int cell : {anchor, anchor - 16, anchor - 17, anchor - 1}) {
                    if (cell == anchor) store->setInt("id" + std::to_string(cell), 5);
                    store->setInt("idgiaidoan" + std::to_string(cell), 1);  // producing
                    store->setInt("timestart" + std::to_string(cell), start);
                }
        Services s;
        s.store = store.get();
        s.clock = &clock;
        s.log = &log;
        s.network = &network;
        s.random = &random;
        engine = std::make_unique<Engine>(s);
        engine->ui().setCatalog(&art);
        engine->registerScene("Farm", [this](Engine& e) { buildFarmScene(e, content); });
        engine->loadScene("Farm");
        for (int i = 0; i < 10; ++i) frame();
    }
    ~Farm() {
        engine.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    void frame() {
        engine->step(kFrame);
        buildDrawList(*engine, art, list);
        engine->endFrame();
    }
};

void farmFrames(benchmark::State& state, bool pens) {
    Farm farm(pens);
    for (auto _ : state) farm.frame();
    state.counters["commands"] = double(farm.list.commands.size());
    int animals = 0;
    for (GameObject* o : farm.engine->objects()) animals += o->get<ConVat>() != nullptr;
    state.counters["animals"] = animals;
    // Elapsed time over the frames' own time: a frame's share of its 1/60 s.
    state.counters["budget"] = benchmark::Counter(double(state.iterations()) * kFrame,
                                                  benchmark::Counter::kIsRate |
                                                      benchmark::Counter::kInvert);
}

void BM_FarmFrame_TenProducingPens(benchmark::State& state) { farmFrames(state, true); }
BENCHMARK(BM_FarmFrame_TenProducingPens)->Unit(benchmark::kMicrosecond)->MinTime(1);

void BM_FarmFrame_NoPens_Baseline(benchmark::State& state) { farmFrames(state, false); }
BENCHMARK(BM_FarmFrame_NoPens_Baseline)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();

// A frame of the real farm scene, built from the game's data: game step (input, contacts,
// every-frame steps, timed sequences, tweens) and the draw list. With ten pens of forty
// producing animals, each playing its eating clip and counting down, against the same farm
// without them; and that farm with less motion asked for, where every step also looks for
// what came into view or left it. A frame at 60 frames a second has 16.7 ms: "budget" is the fraction of it a
// frame takes (printed with a unit prefix: "5m" is 0.5 %).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFarm.h"
#include "game/animals/ConVat.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Ui.h"

namespace farm {
namespace {

constexpr double kFrame = 1.0 / 60;
// Anchors of ten pens, two rows apart so that none overlaps another.
constexpr int kPenAnchors[] = {33, 37, 41, 45, 97, 101, 105, 109, 161, 165};

struct Farm : BenchFarm {
    Farm(bool pens, bool lessMotion)
        : BenchFarm([pens](PrefStore& store) {
              store.setInt("kthd17", 1);
              if (!pens) return;
              for (int anchor : kPenAnchors)
                  for (int cell : {anchor, anchor - 16, anchor - 17, anchor - 1}) {
                      if (cell == anchor) store.setInt("id" + std::to_string(cell), 5);
                      store.setInt("idgiaidoan" + std::to_string(cell), 1);  // producing
                      store.setInt("timestart" + std::to_string(cell), kNow);
                  }
          }) {
        engine->services().reducedMotion = lessMotion;
        for (int i = 0; i < 10; ++i) frame();
    }
    void frame() {
        engine->step(kFrame);
        buildDrawList(*engine, art, list);
        engine->endFrame();
    }
};

void farmFrames(benchmark::State& state, bool pens, bool lessMotion = false) {
    Farm farm(pens, lessMotion);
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

void BM_FarmFrame_NoPens_LessMotion(benchmark::State& state) { farmFrames(state, false, true); }
BENCHMARK(BM_FarmFrame_NoPens_LessMotion)->Unit(benchmark::kMicrosecond)->MinTime(1);

void BM_FarmFrame_NoPens_Baseline(benchmark::State& state) { farmFrames(state, false); }
BENCHMARK(BM_FarmFrame_NoPens_Baseline)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();

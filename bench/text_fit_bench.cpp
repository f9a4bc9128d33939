// What fitting a text to its box costs when a label changes (a cache miss): a shop title that
// must shrink to fit, against the same label drawn at its size without fitting. Each iteration
// draws a text never seen before, so every one is laid out and rendered afresh.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/device/Log.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace farm {
namespace {

void newLabels(benchmark::State& state, bool fitted) {
    SpriteCatalog catalog;
    Log log;
    log.setMinLevel(LogLevel::Error);
    std::string error;
    auto screen = OffscreenRenderer::create(64, 64, catalog, log, {}, &error);
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    TextCache& cache = screen->renderer().text();
    TextDraw t;
    t.box = {0, 0, 125, 39};  // a shop card's title at 720 px high: one line of 19 px
    t.fontPx = 18.7f;
    t.minFontPx = fitted ? 17.3f : 0;
    t.bold = true;
    int n = 0;
    for (auto _ : state) {
        t.text = "Hàng rào gỗ " + std::to_string(n++);
        benchmark::DoNotOptimize(cache.get(t));
        cache.nextFrame(0);  // nothing is kept: the next label is a miss too
    }
}

void BM_NewLabelDrawnAsIs(benchmark::State& state) { newLabels(state, false); }
void BM_NewLabelFittedToItsBox(benchmark::State& state) { newLabels(state, true); }
BENCHMARK(BM_NewLabelDrawnAsIs);
BENCHMARK(BM_NewLabelFittedToItsBox);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();

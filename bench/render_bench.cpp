// Building a frame's draw list from a farm-sized scene: 600 world sprites (256 cells, 256
// crops, 88 decorations) under the camera and a HUD of about 140 screen controls with a scroll
// list. The baseline copies a ready list of the same commands into a reused list, the least any frame can cost
// to hand the backend its work; the ratio is the render model's own overhead.
#include <benchmark/benchmark.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/ScrollList.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {
namespace {

// Builds a synthetic farm and HUD in the constructor, without loading any art, and leaves it
// unchanged while the benchmarks read it. Sprites are only names with sizes in the catalog, which
// is filled and handed to the UI before the scene objects are created. Map sprites hang under
// their cells, and HUD controls are made by one helper that nests them under a canvas. Each
// benchmark constructs its own copy outside the timed loop, so only list building, list copying or
// hit testing is measured.
struct FarmFrame {
    Engine engine;
    SpriteCatalog catalog;

    FarmFrame() {
        for (const char* name : {"ground/cell", "crops/crop3_2", "items/fence", "ui/panel",
                                 "ui/button", "ui/icon"}) {
            SpriteInfo info;
            info.size = {145, 130};
            info.pivot = {0.5f, 0.78f};
            catalog.add(name, info);
        }
        // The lookup succeeds because the loop above has just added the name. The entry is copied,
        // given 24-wide borders on its four sides and added again, so the shop panel has a sliced
        // sprite while the other names keep plain ones.
        SpriteInfo panel = *catalog.find("ui/panel");
        panel.slice[0] = panel.slice[1] = panel.slice[2] = panel.slice[3] = 24;
        catalog.add("ui/panel", panel);
        engine.ui().setCatalog(&catalog);

        GameObject& cam = engine.create("Main Camera");
        // Cell centres run from y = 0 down to -30 * 0.365 = -10.95. From -5.8 with a half-height
        // of 6.4 the view spans 0.6 to -12.2, which takes in the map's full height.
        cam.setPosition({0, -5.8f, -10});
        cam.add<Camera>().setSize(6.4f);
        GameObject& map = engine.create("map");
        int n = 0;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col, ++n) {
                const Vec3 at{(col - row) * 0.725f, -(col + row) * 0.365f, 0};
                GameObject& cell = engine.create("cell", &map);
                cell.setPosition(at);
                // Cells get orders -1000 to -745 and crops 0 to 255, so the two groups never mix,
                // whatever the row.
                cell.add<SpriteRenderer>("ground/cell").order = -1000 + n;
                GameObject& crop = engine.create("crop", &cell);
                crop.add<SpriteRenderer>("crops/crop3_2").order = n;
                // Multiples of three from 0 to 255 qualify, which makes 86 decorations.
                if (n % 3 == 0 && n < 264) {
                    GameObject& deco = engine.create("deco", &cell);
                    deco.setLocalPosition({0.2f, 0.1f, 0});
                    deco.add<SpriteRenderer>("items/fence").order = n + 1;
                }
            }

        GameObject& canvas = engine.create("Canvas");
        canvas.add<Canvas>();
        for (int i = 0; i < 20; ++i) {
            // The first ten buttons are anchored at x = 0 and the other ten at x = 1, spaced a
            // tenth apart: button 13 gets (1, 0.3). With its text and icon, each button adds three
            // controls.
            GameObject& b = control(canvas, {i < 10 ? 0.f : 1.f, 0.1f * float(i % 10)});
            b.add<UiImage>("ui/button");
            b.add<UiButton>();
            control(b, {0.5f, 0.5f}).add<UiText>("123");
            control(b, {0.2f, 0.5f}).add<UiImage>("ui/icon");
        }
        GameObject& shop = control(canvas, {0.5f, 0.5f});
        shop.get<UiRect>()->size = {1200, 800};
        shop.add<UiImage>("ui/panel");
        GameObject& list = control(shop, {0.5f, 0.5f});
        list.get<UiRect>()->size = {1100, 700};
        list.add<ScrollList>();
        GameObject& content = control(list, {0.5f, 0});
        // The content is 6000 high inside a list of 700, so fewer than five of the 40 rows fit in
        // the list at once.
        content.get<UiRect>()->size = {1100, 40 * 150};
        for (int i = 0; i < 40; ++i) {
            GameObject& row = control(content, {0.5f, 0});
            // Adding half a row height places centres rather than edges: 75 for the first row,
            // 5925 for the last, which fills the 6000 exactly.
            row.setLocalPosition({0, 75.f + 150 * float(i), 0});
            row.add<UiImage>("ui/button");
            control(row, {0.1f, 0.5f}).add<UiImage>("ui/icon");
        }
    }

    GameObject& control(GameObject& parent, Vec2 anchor) {
        GameObject& o = engine.create("control", &parent);
        UiRect& r = o.add<UiRect>();
        r.anchorAt(anchor);
        // A default size that callers overwrite where a control needs another one, as the shop,
        // its list and the content do.
        r.size = {160, 120};
        return o;
    }
};

void BM_BuildDrawList_FarmFrame(benchmark::State& state) {
    FarmFrame frame;
    DrawList list;
    for (auto _ : state) {
        buildDrawList(frame.engine, frame.catalog, list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_BuildDrawList_FarmFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList_CopyBaseline(benchmark::State& state) {
    FarmFrame frame;
    // Built once before timing, so the loop pays for the copy alone.
    const DrawList ready = buildDrawList(frame.engine, frame.catalog);
    DrawList list;
    for (auto _ : state) {
        list.commands.assign(ready.commands.begin(), ready.commands.end());
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = double(ready.commands.size());
}
BENCHMARK(BM_BuildDrawList_CopyBaseline)->Unit(benchmark::kMicrosecond);

// The pointer's hit test over the same HUD, as each press and pointerOverUi() runs it.
void BM_HitTest_FarmHud(benchmark::State& state) {
    FarmFrame frame;
    // Only the hit test's result leaves the loop, so it is passed to DoNotOptimize to keep the
    // compiler from dropping the work.
    for (auto _ : state) benchmark::DoNotOptimize(frame.engine.ui().hitTest({640, 600}));
}
BENCHMARK(BM_HitTest_FarmHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();

// The SDL backend drawing a farm-sized frame (the backdrop, 256 cells, 600 sprites on them, a
// HUD with texts and 9-sliced frames), against a bare SDL loop that copies the same textures to the
// same places with nothing else: the ratio is what the backend's own work costs per frame. And
// the game's own farm with every cell of its grid filled, one whole frame of play at a time
// (game step, draw list, drawing, present), against the bare loop drawing its sprites.
// With a display (DISPLAY set, e.g. under xvfb-run) it draws in a hidden window on the
// accelerated renderer and presents each frame; without one, offscreen in software.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "BenchFarm.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace farm {
namespace {

/// The farm's map with something on every cell, and a HUD.
struct FarmScene {
    Engine engine;
    SpriteCatalog catalog = SpriteCatalog::load(FARM_DATA_DIR "/art");

    FarmScene() {
        engine.ui().setCatalog(&catalog);
        GameObject& cam = engine.create("Main Camera");
        cam.setPosition({0, -5.84f, -10});
        cam.add<Camera>().setSize(6.2f);
        engine.create("backdrop").add<SpriteRenderer>("ground/background").order = -2000;
        int n = 0, sprites = 0;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col, ++n) {
                GameObject& cell = engine.create("cell");
                cell.setPosition({(col - row) * 0.725f, -(col + row) * 0.365f, 0});
                cell.add<SpriteRenderer>("ground/tile").order = -1000;
                GameObject& plot = engine.create("plot", &cell);
                plot.add<SpriteRenderer>(n % 2 ? "plots/tilled" : "plots/bare").order = n;
                GameObject& crop = engine.create("crop", &plot);
                crop.add<SpriteRenderer>("crops/crop" + std::to_string(n % 11) + "_" +
                                         std::to_string(1 + n % 3))
                    .order = n + 1;
                sprites += 2;
                if (n % 3 == 0 && sprites < 600) {
                    GameObject& mark = engine.create("mark", &cell);
                    mark.add<SpriteRenderer>(n % 2 ? "effects/place" : "modes/plot").order = n + 2;
                    ++sprites;
                }
            }
        GameObject& canvas = engine.create("Canvas");
        canvas.add<Canvas>();
        for (int i = 0; i < 12; ++i) {
            GameObject& pill = control(canvas, {i < 6 ? 0.1f : 0.9f, 0.1f + 0.15f * float(i % 6)}, {300, 72});
            pill.add<UiImage>("ui/hud_pill");
            control(pill, {0.15f, 0.5f}, {64, 64}).add<UiImage>("ui/coin");
            UiText& t = control(pill, {0.6f, 0.5f}, {200, 60}).add<UiText>(std::to_string(1250 * (i + 1)));
            t.bold = t.outline = true;
        }
        GameObject& panel = control(canvas, {0.5f, 0.5f}, {900, 600});
        panel.add<UiImage>("ui/panel");
        control(panel, {0.5f, 0.1f}, {500, 110}).add<UiImage>("ui/title_ribbon");
        control(panel, {0.5f, 0.4f}, {800, 120}).add<UiText>("Cà chua — Dưa hấu, Bắp cải, Lúa");
        for (int i = 0; i < 4; ++i) {
            GameObject& b = control(panel, {0.2f + 0.2f * float(i), 0.8f}, {160, 80});
            b.add<UiImage>("ui/btn_green");
            control(b, {0.5f, 0.5f}, {150, 60}).add<UiText>("Mua").bold = true;
        }
    }
    GameObject& control(GameObject& parent, Vec2 anchor, Vec2 size) {
        GameObject& o = engine.create("control", &parent);
        UiRect& r = o.add<UiRect>();
        r.anchorAt(anchor);
        r.size = size;
        return o;
    }
};

/// Where frames go: a hidden window on a display, else an offscreen surface.
struct Target {
    Log log;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<OffscreenRenderer> offscreen;

    explicit Target(const SpriteCatalog& catalog) {
        std::string error;
        if (std::getenv("DISPLAY")) {
            WindowOptions o;
            o.vsync = false;
            o.hidden = true;
            window = SdlWindow::open(o, catalog, log, {}, &error);
        }
        if (!window) offscreen = OffscreenRenderer::create(1280, 720, catalog, log, {}, &error);
        if (!window && !offscreen) {
            std::cerr << error << "\n";
            std::exit(2);
        }
    }
    SdlRenderer& renderer() { return window ? window->renderer() : offscreen->renderer(); }
    void draw(const DrawList& list) {
        renderer().draw(list);
        present();
    }
    void present() {
        if (window) SDL_RenderPresent(renderer().sdl());
    }
    const char* label() const { return window ? "window" : "offscreen"; }
};

/// The frame as plain texture copies, taken from the backend's own caches after it drew once.
struct BareFrame {
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
    };
    std::vector<Copy> copies;

    BareFrame(SdlRenderer& r, const DrawList& list) {
        for (const DrawCommand& cmd : list.commands) {
            if (const auto* t = std::get_if<TextDraw>(&cmd.item)) {
                const TextCache::Text text = r.text().get(*t);
                if (text) copies.push_back({text.texture, {0, 0, text.width, text.height},
                                            {t->box.x, t->box.y, float(text.width), float(text.height)}});
                continue;
            }
            const SpriteDraw& d = std::get<SpriteDraw>(cmd.item);
            ArtCache::Sprite* sprite = r.art().find(d.sprite);
            if (!sprite) continue;
            const Vec2 size = sprite->info->size;
            const float scale = d.sliced ? d.sliceScale : std::max(d.dest.w / size.x, d.dest.h / size.y);
            const ArtCache::Art art = r.art().texture(*sprite, scale);
            if (!d.sliced) {
                copies.push_back({art.texture, {0, 0, art.width, art.height}, {d.dest.x, d.dest.y, d.dest.w, d.dest.h}});
                continue;
            }
            // Nine copies, the borders at their own size.
            const float* b = sprite->info->slice;
            const int sx[4] = {0, int(b[0] * art.scale), art.width - int(b[2] * art.scale), art.width};
            const int sy[4] = {0, int(b[1] * art.scale), art.height - int(b[3] * art.scale), art.height};
            const float dx[4] = {d.dest.x, d.dest.x + b[0] * scale, d.dest.x + d.dest.w - b[2] * scale, d.dest.x + d.dest.w};
            const float dy[4] = {d.dest.y, d.dest.y + b[1] * scale, d.dest.y + d.dest.h - b[3] * scale, d.dest.y + d.dest.h};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    copies.push_back({art.texture,
                                      {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                                      {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}});
        }
    }
    void draw(SDL_Renderer* r) const {
        SDL_SetRenderDrawColor(r, 0xbf, 0xe6, 0xff, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
    }
};

double peakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024;
}

struct Fixture {
    FarmScene scene;
    Target target{scene.catalog};
    DrawList list = buildDrawList(scene.engine, scene.catalog);
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void countCommands(benchmark::State& state, const DrawList& list) {
    int sprites = 0, texts = 0;
    for (const DrawCommand& c : list.commands) (std::holds_alternative<SpriteDraw>(c.item) ? sprites : texts)++;
    state.counters["sprites"] = sprites;
    state.counters["texts"] = texts;
}

// Our frame and the bare one, alternating in each iteration, so both see the same machine
// state; the time reported is ours, the ratio is ours / bare.
void BM_FarmFrameVsBareLoop(benchmark::State& state) {
    Fixture& f = fixture();
    f.target.draw(f.list);  // rasterise everything once, as the first frame of play does
    const BareFrame bare(f.target.renderer(), f.list);
    SDL_Renderer* sdl = f.target.renderer().sdl();
    using Clock = std::chrono::steady_clock;
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare.draw(sdl);
        f.target.present();
        const auto t1 = Clock::now();
        f.target.draw(f.list);
        const auto t2 = Clock::now();
        baseline += std::chrono::duration<double>(t1 - t0).count();
        const double mine = std::chrono::duration<double>(t2 - t1).count();
        ours += mine;
        state.SetIterationTime(mine);
    }
    state.SetLabel(f.target.label());
    state.counters["bare_ms"] = 1000 * baseline / double(state.iterations());
    state.counters["ratio"] = ours / baseline;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["art_MiB"] = double(f.target.renderer().art().bytes()) / (1 << 20);
    countCommands(state, f.list);
}
BENCHMARK(BM_FarmFrameVsBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The whole per-frame render path of play: the render model's draw list, then the backend.
void BM_FarmFrameBuildAndDraw(benchmark::State& state) {
    Fixture& f = fixture();
    DrawList list;
    for (auto _ : state) {
        buildDrawList(f.scene.engine, f.scene.catalog, list);
        f.target.draw(list);
    }
    state.SetLabel(f.target.label());
    countCommands(state, list);
}
BENCHMARK(BM_FarmFrameBuildAndDraw)->Unit(benchmark::kMillisecond)->MinTime(2);

// Zooming: the camera's half-height sweeps so the art crosses rasterisation steps. In the
// window big art (the backdrop) is rasterised on the worker, so the worst frame stays short;
// offscreen every frame waits for its exact sizes.
void BM_FarmFrameWhileZooming(benchmark::State& state) {
    Fixture& f = fixture();
    Camera* cam = f.scene.engine.ui().mainCamera();
    DrawList list;
    int frame = 0;
    double worst = 0;
    const size_t before = f.target.renderer().art().rasterisations();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        cam->setSize(4.f + 3.f * float(std::abs((frame++ % 240) - 120)) / 120);
        buildDrawList(f.scene.engine, f.scene.catalog, list);
        f.target.draw(list);
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    cam->setSize(6.2f);
    state.SetLabel(f.target.label());
    state.counters["worst_ms"] = 1000 * worst;
    state.counters["rasterisations"] = double(f.target.renderer().art().rasterisations() - before);
    state.counters["art_MiB"] = double(f.target.renderer().art().bytes()) / (1 << 20);
}
BENCHMARK(BM_FarmFrameWhileZooming)->Unit(benchmark::kMillisecond)->MinTime(3);

/// The game's farm with every cell of the grid a field of growing crops (all eleven, at every
/// stage), as a player's farm late in the game.
struct PlayedFarm : BenchFarm {
    PlayedFarm()
        : BenchFarm([](PrefStore& store) {
              for (int step = 0; step <= 17; ++step) store.setInt("kthd" + std::to_string(step), 1);
              for (int cell = 0; cell < 256; ++cell) {
                  const std::string n = std::to_string(cell);
                  store.setInt("id" + n, 1);
                  store.setInt("idgiaidoan" + n, 2);  // growing
                  store.setInt("idcayruong" + n, cell % 11);
                  store.setInt("timestart" + n, kNow - 37 * cell);
              }
          }) {}
};

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);  // every thread's, the GL rasteriser's too
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// A whole frame of the filled farm as play makes it (as when the camera moves, so that all of
// it is drawn), and the bare loop's frame of the same textures, alternating.
void BM_FilledFarmFrameVsBareLoop(benchmark::State& state) {
    // The window first: X11's input method does not open once the farm has set up its locale.
    const SpriteCatalog catalog = SpriteCatalog::load(FARM_DATA_DIR "/art");
    Target target(catalog);
    PlayedFarm farm;
    farm.engine->ui().setScreenSize({1280, 720});
    auto frame = [&] {
        farm.engine->step(1.0 / 60);
        buildDrawList(*farm.engine, farm.art, farm.list);
        target.draw(farm.list);
        farm.engine->endFrame();
    };
    for (int i = 0; i < 180; ++i) frame();  // the plots restore, the opening's clouds part
    const BareFrame bare(target.renderer(), farm.list);
    SDL_Renderer* sdl = target.renderer().sdl();
    using Clock = std::chrono::steady_clock;
    double ours = 0, baseline = 0, oursCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = cpuSeconds();
        bare.draw(sdl);
        target.present();
        const auto t1 = Clock::now();
        const double c1 = cpuSeconds();
        frame();
        const auto t2 = Clock::now();
        const double c2 = cpuSeconds();
        baseline += std::chrono::duration<double>(t1 - t0).count();
        bareCpu += c1 - c0;
        oursCpu += c2 - c1;
        const double mine = std::chrono::duration<double>(t2 - t1).count();
        ours += mine;
        state.SetIterationTime(mine);
    }
    state.SetLabel(target.label());
    state.counters["bare_ms"] = 1000 * baseline / double(state.iterations());
    state.counters["ratio"] = ours / baseline;
    state.counters["cpu_ms"] = 1000 * oursCpu / double(state.iterations());
    state.counters["bare_cpu_ms"] = 1000 * bareCpu / double(state.iterations());
    state.counters["cpu_ratio"] = bareCpu > 0 ? oursCpu / bareCpu : 0;
    countCommands(state, farm.list);
}
BENCHMARK(BM_FilledFarmFrameVsBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();

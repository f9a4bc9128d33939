// Time from process start to the first presented frame: the SDL backend's start-up (window,
// renderer, fonts, art catalogue, audio, the content tables, the first frame of the loading
// screen or of the farm, drawn from SVG, the art the build rasterised or the art cache) against
// a bare SDL program that opens a window, uploads textures of the same sizes, draws them and
// presents once. Each iteration spawns a fresh process (this program again, with --child) that
// reports the monotonic time of its first present on stdout; peak memory is the child's, once
// all the art of that frame is in. Both use SDL's software renderer unless SDL_RENDER_DRIVER
// names another; without a display, SDL's dummy video driver.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <time.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/scenes/GameScenes.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

extern char** environ;

namespace farm {
namespace {

double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// Tells the parent when the first frame was shown.
void reportPresented() {
    std::printf("%.9f\n", monotonicSeconds());
    std::fflush(stdout);
}

/// A bare SDL program with the farm frame's textures: one of each size the game's art cache in
/// `artCache` holds (an entry is named "<hash>-<w>x<h>.px"), uploaded and drawn once.
int bareChild(const char* artCache) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_SHOWN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0xbf, 0xe6, 0xff, 255);
    SDL_RenderClear(r);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(artCache, ec)) {
        int tw = 0, th = 0;
        const std::string name = entry.path().filename().string();
        if (std::sscanf(name.c_str() + std::min(name.find('-') + 1, name.size()), "%dx%d", &tw, &th) != 2) continue;
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
        if (!t) continue;
        std::vector<Uint32> pixels(size_t(tw) * size_t(th), 0x80a0c040u);
        SDL_UpdateTexture(t, nullptr, pixels.data(), tw * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const SDL_Rect at{0, 0, tw, th};  // at its own size, as the farm draws its art
        SDL_RenderCopy(r, t, nullptr, &at);
    }
    SDL_RenderPresent(r);
    reportPresented();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

/// What the game's window start does before its first frame of `scene` (the loading screen,
/// "0", or "Farm" on a new save), its art kept on disk in `artCache` and, unless `shipped` is
/// "none", read from what the build rasterised.
int farmChild(const std::string& scene, const char* artCache, const std::string& shipped) {
    Log log;
    std::string error;
    const SpriteCatalog catalog = SpriteCatalog::load(FARM_DATA_DIR "/art");
    RendererOptions drawing;
    drawing.artDiskCache = artCache;
    if (shipped != "none") drawing.artShipped = FARM_SHIPPED_ART;
    auto window = SdlWindow::open({}, catalog, log, drawing, &error);
    if (!window) {
        std::cerr << error << "\n";
        return 1;
    }
    auto audio = openAudio(log);
    const std::filesystem::path save = std::filesystem::path(artCache).parent_path() / "save.db";
    std::filesystem::remove(save);
    auto store = PrefStore::open(save, log, &error);
    if (!store) {
        std::cerr << error << "\n";
        return 1;
    }
    SystemClock clock;
    FixedNetwork network{false};
    Random random;
    Services services;
    services.log = &log;
    services.audio = audio.get();
    services.store = store.get();
    services.clock = &clock;
    services.network = &network;
    services.random = &random;
    Engine engine(services);
    engine.ui().setCatalog(&catalog);
    engine.ui().setScreenSize(window->size());
    registerGameScenes(engine, FARM_DATA_DIR);
    if (scene == "0" ? !engine.loadScene(0) : !engine.loadScene(scene)) return 1;
    window->pumpEvents(engine);
    engine.step(1.0 / 60);
    window->present(buildDrawList(engine, catalog));
    reportPresented();
    // Then on until the big art the first frame showed at a stand-in size is in, so the peak
    // memory (and the bare program's textures, taken from this run's cache) hold all of it.
    while (window->artWaiting()) {
        window->waitForEvent(0.005);
        window->pumpEvents(engine);
        engine.step(1.0 / 60);
        window->present(buildDrawList(engine, catalog));
    }
    return 0;
}

struct Run {
    double seconds;
    double peakMiB;
};

/// Runs this program as `--child=KIND SCENE CACHE SHIPPED` and times it to its first frame.
Run runChild(const char* which, const std::string& scene, const std::string& artCache,
             const std::string& shipped = "shipped") {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) std::exit(2);
    self[n] = '\0';
    std::string arg = std::string("--child=") + which, scn = scene, cache = artCache, ship = shipped;
    char* argv[] = {self, arg.data(), scn.data(), cache.data(), ship.data(), nullptr};
    int out[2];
    if (pipe(out) != 0) std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const double started = monotonicSeconds();
    pid_t pid;
    if (posix_spawn(&pid, self, &actions, nullptr, argv, environ) != 0) std::exit(2);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "the " << which << " child failed\n";
        std::exit(2);
    }
    return {std::strtod(text, nullptr) - started, double(usage.ru_maxrss) / 1024};
}

/// How much of the art a start finds rasterised.
enum class Art {
    None,     // an empty art cache and nothing from the build: every SVG parsed
    Shipped,  // an empty art cache, as at a player's first start, and the build's art
    Warm,     // the art cache of a start before
};

// The two kinds of start-up, alternating, so both see the same machine and file cache.
void startupVsBare(benchmark::State& state, const std::string& scene, Art art) {
    const auto temp = std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()));
    const std::filesystem::path reference = temp / "reference" / "art",
                                cache = art == Art::Warm ? reference : temp / "cold" / "art";
    std::filesystem::remove_all(temp);
    std::filesystem::create_directories(cache.parent_path());
    // Fills the cache the bare program takes its sizes from with all the frame's art.
    runChild("farm", scene, reference.string(), "none");
    const std::string shipped = art == Art::None ? "none" : "shipped";
    double ours = 0, bare = 0, oursPeak = 0, barePeak = 0;
    for (auto _ : state) {
        if (art != Art::Warm) std::filesystem::remove_all(cache);
        const Run b = runChild("bare", scene, reference.string());
        const Run f = runChild("farm", scene, cache.string(), shipped);
        bare += b.seconds;
        ours += f.seconds;
        barePeak = std::max(barePeak, b.peakMiB);
        oursPeak = std::max(oursPeak, f.peakMiB);
        state.SetIterationTime(f.seconds);
    }
    std::filesystem::remove_all(temp);
    state.counters["bare_ms"] = 1000 * bare / double(state.iterations());
    state.counters["ratio"] = ours / bare;
    state.counters["peak_MiB"] = oursPeak;
    state.counters["bare_peak_MiB"] = barePeak;
}

// Each against its bare program in the same run: the loading screen, then the farm.
BENCHMARK_CAPTURE(startupVsBare, LoadingScreenNoArtRasterised, std::string("0"), Art::None)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startupVsBare, LoadingScreenFirstStart, std::string("0"), Art::Shipped)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startupVsBare, LoadingScreenWarmArtCache, std::string("0"), Art::Warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startupVsBare, FarmNoArtRasterised, std::string("Farm"), Art::None)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startupVsBare, FarmFirstStart, std::string("Farm"), Art::Shipped)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startupVsBare, FarmWarmArtCache, std::string("Farm"), Art::Warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace farm

int main(int argc, char** argv) {
    // Without a display both kinds of start-up open their window on SDL's dummy driver. Both
    // draw with SDL's software renderer, as a machine without a GPU does (a GL stack emulated
    // on the CPU would add its own copies of every texture to both, unevenly).
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    if (argc == 5 && std::strcmp(argv[1], "--child=bare") == 0) return farm::bareChild(argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "--child=farm") == 0)
        return farm::farmChild(argv[2], argv[3], argv[4]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

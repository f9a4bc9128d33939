// Time from process start to the first presented frame: the SDL backend's start-up (window,
// renderer, fonts, art catalogue and its check, audio, the content tables, the first frame of
// the loading screen drawn from SVG) against a bare SDL program that opens a window and presents once. Each iteration spawns a
// fresh process (this program again, with --child) that reports the monotonic time of its
// first present on stdout; peak memory is the child's. Without a display both children use
// SDL's dummy video driver.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <time.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <iostream>
#include <string>

#include "game/scenes/GameScenes.h"
#include "platform/device/Log.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgRaster.h"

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

int bareChild() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_SHOWN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0xbf, 0xe6, 0xff, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    reportPresented();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

/// What the game's window start does before its first frame, up to the loading screen's first
/// frame. The art check runs while the window and the audio open, as it needs neither.
int farmChild() {
    Log log;
    std::string error;
    const SpriteCatalog catalog = SpriteCatalog::load(FARM_DATA_DIR "/art");
    auto check = std::async(std::launch::async, [&catalog] {
        std::string why;
        return checkArt(catalog, &why) ? std::string() : why;
    });
    auto window = SdlWindow::open({}, catalog, log, {}, &error);
    if (!window) {
        std::cerr << error << "\n";
        return 1;
    }
    auto audio = openAudio(log);
    if (std::string why = check.get(); !why.empty()) {
        std::cerr << why << "\n";
        return 2;
    }
    Services services;
    services.log = &log;
    services.audio = audio.get();
    Engine engine(services);
    engine.ui().setCatalog(&catalog);
    engine.ui().setScreenSize(window->size());
    registerGameScenes(engine, FARM_DATA_DIR);
    engine.loadScene(0);
    window->pumpEvents(engine);
    engine.step(1.0 / 60);
    window->present(buildDrawList(engine, catalog));
    reportPresented();
    return 0;
}

struct Run {
    double seconds;
    double peakMiB;
};

Run runChild(const char* which) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) std::exit(2);
    self[n] = '\0';
    std::string arg = std::string("--child=") + which;
    char* argv[] = {self, arg.data(), nullptr};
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

// The two kinds of start-up, alternating, so both see the same machine and file cache.
void BM_StartupToFirstFrameVsBareSdl(benchmark::State& state) {
    double ours = 0, bare = 0, oursPeak = 0, barePeak = 0;
    for (auto _ : state) {
        const Run b = runChild("bare");
        const Run f = runChild("farm");
        bare += b.seconds;
        ours += f.seconds;
        barePeak = std::max(barePeak, b.peakMiB);
        oursPeak = std::max(oursPeak, f.peakMiB);
        state.SetIterationTime(f.seconds);
    }
    state.counters["bare_ms"] = 1000 * bare / double(state.iterations());
    state.counters["ratio"] = ours / bare;
    state.counters["peak_MiB"] = oursPeak;
    state.counters["bare_peak_MiB"] = barePeak;
}
BENCHMARK(BM_StartupToFirstFrameVsBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace farm

int main(int argc, char** argv) {
    // Without a display both kinds of start-up open their window on SDL's dummy driver.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (argc == 2 && std::strcmp(argv[1], "--child=bare") == 0) return farm::bareChild();
    if (argc == 2 && std::strcmp(argv[1], "--child=farm") == 0) return farm::farmChild();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

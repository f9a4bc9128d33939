// What a farm left alone costs a player's machine: the CPU time the game (the real `farm`
// program beside this one, in a window) uses over 10 s in which nobody touches it, at rest,
// with four pens of animals playing their clips, with six buildings producing, and on the
// title screen after its opening, against a bare SDL program that clears and presents its
// window in a vsync loop over the same 10 s. Both draw with the same renderer: OpenGL, which
// under Xvfb is Mesa's llvmpipe as on a machine without a GPU driver, and SDL's software
// renderer, which a machine without OpenGL gets. Needs a display (run it under xvfb-run). The
// first seconds after start-up are left out of both.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

extern char** environ;

namespace {

constexpr auto kSettle = std::chrono::seconds(4);
constexpr auto kMeasured = std::chrono::seconds(10);

std::filesystem::path self() { return std::filesystem::read_symlink("/proc/self/exe"); }

int bareChild() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!r) return 1;
    for (bool quit = false; !quit;) {
        for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(r, 0xbf, 0xe6, 0xff, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    SDL_Quit();
    return 0;
}

/// User plus system CPU seconds the process has used so far.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends with the last ')': state is field 3,
    // utime 14 and stime 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string f;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i)
        if (i >= 14) ticks += std::stod(f);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

/// Starts `argv`, lets it settle, and returns the CPU seconds it uses over kMeasured; then ends
/// it with SIGTERM (the game flushes its save and exits).
double idleCpu(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "cannot start " << args[0] << "\n";
        std::exit(2);
    }
    std::this_thread::sleep_for(kSettle);
    const double before = cpuSeconds(pid);
    std::this_thread::sleep_for(kMeasured);
    const double used = cpuSeconds(pid) - before;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return used;
}

enum class Scene { Rest, Pens, Buildings, Title };


std::vector<std::string> farmArgs(const std::filesystem::path& data, Scene scene) {
    std::filesystem::remove_all(data);
    // FARM_BENCH_GAME measures another build of the game (an older one, to compare).
    const char* game = std::getenv("FARM_BENCH_GAME");
    std::vector<std::string> args = {game ? game : (self().parent_path() / "farm").string(),
                                     "--data-dir", data.string(), "--clock", "2026-03-09T14:00:00"};
    // The title as a player opens the game; else straight into the farm, every guide step
    // done: the guide animates on purpose, and what is measured is the farm left alone.
    if (scene == Scene::Title) return args;
    args.insert(args.end(), {"--scene", "Farm"});
    for (int step = 0; step <= 17; ++step)
        args.insert(args.end(), {"--pref", "kthd" + std::to_string(step) + "=1"});
    const std::string start = std::to_string(9 * 86400 + 14 * 3600);
    auto producing = [&](int cell) {
        const std::string c = std::to_string(cell);
        args.insert(args.end(), {"--pref", "idgiaidoan" + c + "=1", "--pref", "timestart" + c + "=" + start});
    };
    if (scene == Scene::Pens) {
        // Four hen pens, every hen producing: they play their clips the whole time.
        for (int anchor : {33, 37, 41, 45}) {
            args.insert(args.end(), {"--pref", "id" + std::to_string(anchor) + "=5"});
            for (int cell : {anchor, anchor - 16, anchor - 17, anchor - 1}) producing(cell);
        }
    }
    if (scene == Scene::Buildings) {
        // A bakery, a pastry shop, a dairy and three feed mills, each running a recipe: their
        // smoke, bounce and wheels move the whole time.
        const std::pair<int, int> buildings[] = {{36, 6}, {40, 7}, {44, 8}, {100, 9}, {104, 9}, {108, 9}};
        for (auto [cell, kind] : buildings) {
            const std::string c = std::to_string(cell);
            args.insert(args.end(), {"--pref", "id" + c + "=" + std::to_string(kind), "--pref",
                                     "idcayruong" + c + "=0"});
            producing(cell);
        }
    }
    return args;
}

void idleVsBare(benchmark::State& state, Scene scene, const char* renderer) {
    const auto data = std::filesystem::temp_directory_path() / ("idle-bench-" + std::to_string(getpid()));
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        bare = idleCpu({self().string(), "--child=bare"});
        ours = idleCpu(farmArgs(data, scene));
        state.SetIterationTime(ours);
    }
    state.SetLabel(renderer);
    std::filesystem::remove_all(data);
    const double seconds = std::chrono::duration<double>(kMeasured).count();
    state.counters["cpu_s"] = ours;
    state.counters["bare_cpu_s"] = bare;
    state.counters["core_pct"] = 100 * ours / seconds;
    state.counters["bare_core_pct"] = 100 * bare / seconds;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::cerr << "idle_bench measures a real window: run it with a display (xvfb-run)\n";
        return 2;
    }
    // The game hears nothing of audio devices.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc == 2 && std::strcmp(argv[1], "--child=bare") == 0) return bareChild();
    benchmark::Initialize(&argc, argv);
    const std::pair<const char*, Scene> scenes[] = {
        {"FarmAtRest", Scene::Rest},
        {"FourAnimatingPens", Scene::Pens},
        {"SixProducingBuildings", Scene::Buildings},
        {"TitleScreen", Scene::Title},
    };
    for (const char* renderer : {"opengl", "software"})
        for (auto [name, scene] : scenes)
            benchmark::RegisterBenchmark((std::string("BM_") + name + "VsBareSdlLoop/" + renderer).c_str(),
                                         idleVsBare, scene, renderer)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

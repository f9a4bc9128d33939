// What a farm at rest costs a player's machine: the CPU time the game (the real `farm`
// program beside this one, in a window) uses over 10 s in which nobody touches it, once with
// nothing moving and once with four pens of animals playing their clips, against a bare SDL
// program that clears and presents its window in a vsync loop over the same 10 s. Both draw
// with SDL's software renderer, as a machine without a GPU does. Needs a display (run it under
// xvfb-run). The first seconds after start-up are left out of both.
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

std::vector<std::string> farmArgs(const std::filesystem::path& data, bool pens) {
    std::filesystem::remove_all(data);
    // Straight into the farm, every guide step done: the title screen and the guide animate
    // on purpose, and what is measured is the farm left alone.
    std::vector<std::string> args = {(self().parent_path() / "farm").string(), "--data-dir",
                                     data.string(), "--clock", "2026-03-09T14:00:00", "--scene", "Farm"};
    for (int step = 0; step <= 17; ++step)
        args.insert(args.end(), {"--pref", "kthd" + std::to_string(step) + "=1"});
    if (pens) {
        // Four hen pens, every hen producing: they play their clips the whole time.
        const int start = 9 * 86400 + 14 * 3600;
        for (int anchor : {33, 37, 41, 45})
            for (int cell : {anchor, anchor - 16, anchor - 17, anchor - 1}) {
                const std::string c = std::to_string(cell);
                if (cell == anchor) args.insert(args.end(), {"--pref", "id" + c + "=5"});
                args.insert(args.end(), {"--pref", "idgiaidoan" + c + "=1", "--pref",
                                         "timestart" + c + "=" + std::to_string(start)});
            }
    }
    return args;
}

void idleVsBare(benchmark::State& state, bool pens) {
    const auto data = std::filesystem::temp_directory_path() / ("idle-bench-" + std::to_string(getpid()));
    double ours = 0, bare = 0;
    for (auto _ : state) {
        bare = idleCpu({self().string(), "--child=bare"});
        ours = idleCpu(farmArgs(data, pens));
        state.SetIterationTime(ours);
    }
    std::filesystem::remove_all(data);
    const double seconds = std::chrono::duration<double>(kMeasured).count();
    state.counters["cpu_s"] = ours;
    state.counters["bare_cpu_s"] = bare;
    state.counters["core_pct"] = 100 * ours / seconds;
    state.counters["bare_core_pct"] = 100 * bare / seconds;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

void BM_FarmAtRestVsBareSdlLoop(benchmark::State& state) { idleVsBare(state, false); }
BENCHMARK(BM_FarmAtRestVsBareSdlLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_FourAnimatingPensVsBareSdlLoop(benchmark::State& state) { idleVsBare(state, true); }
BENCHMARK(BM_FourAnimatingPensVsBareSdlLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::cerr << "idle_bench measures a real window: run it with a display (xvfb-run)\n";
        return 2;
    }
    // Both draw as a machine without a GPU does; the game hears nothing of audio devices.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc == 2 && std::strcmp(argv[1], "--child=bare") == 0) return bareChild();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

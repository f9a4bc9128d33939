// Timed sequences: the cost of resuming many one-second waits, against a baseline that
// calls the same work through a plain sorted timer queue of std::function callbacks.
#include <benchmark/benchmark.h>

#include <functional>
#include <queue>
#include <vector>

#include "platform/scene/Engine.h"

namespace farm {
namespace {

struct Owner : Component {};

Sequence tickForever(long* counter) {
    while (true) {
        co_await wait(1);
        ++*counter;
    }
}

// One engine frame that covers exactly one second, so every sequence resumes once.
void BM_Resume10kSequences(benchmark::State& state) {
    Engine engine;
    auto& owner = engine.create("owner").add<Owner>();
    long ticks = 0;
    for (int i = 0; i < 10000; ++i) owner.startSequence(tickForever(&ticks));
    for (auto _ : state) engine.step(1.0);
    state.counters["resumes/s"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Resume10kSequences)->Unit(benchmark::kMicrosecond);

// Baseline: the same 10,000 one-second timers re-armed through a min-heap of callbacks.
void BM_Baseline10kTimerCallbacks(benchmark::State& state) {
    struct Timer {
        double due;
        std::function<void()> fn;
        bool operator>(const Timer& o) const { return due > o.due; }
    };
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> queue;
    double now = 0;
    long ticks = 0;
    std::function<void()> tick;
    tick = [&] {
        ++ticks;
        queue.push({now + 1, tick});
    };
    for (int i = 0; i < 10000; ++i) queue.push({1, tick});
    for (auto _ : state) {
        now += 1;
        while (!queue.empty() && queue.top().due <= now) {
            auto fn = queue.top().fn;
            queue.pop();
            fn();
        }
    }
    state.counters["resumes/s"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Baseline10kTimerCallbacks)->Unit(benchmark::kMicrosecond);

// A simulated hour at 60 frames a second with 300 one-second chains (the farm's timers).
void BM_OneHourWith300Chains(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        auto& owner = engine.create("owner").add<Owner>();
        long ticks = 0;
        for (int i = 0; i < 300; ++i) owner.startSequence(tickForever(&ticks));
        for (int f = 0; f < 3600 * 60; ++f) engine.step(1.0 / 60);
        benchmark::DoNotOptimize(ticks);
    }
}
BENCHMARK(BM_OneHourWith300Chains)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();

#include "platform/sdl/RasterWorker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/sdl/RasterDiskCache.h"

namespace farm {

struct RasterWorker::State {
    /// How long the thread waits for a new job before it ends.
    static constexpr std::chrono::milliseconds kIdleEnd{2000};
    void run();

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    std::vector<Result> done;
    bool busy = false, stopping = false, running = false;
    RasterDiskCache* cache;
    std::thread thread;  // started on demand; joined before a restart and at destruction
};

RasterWorker::RasterWorker(RasterDiskCache* cache) : state_(std::make_unique<State>()) {
    state_->cache = cache;
}

RasterWorker::~RasterWorker() {
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        s.queue.clear();
    }
    s.wake.notify_all();
    if (s.thread.joinable()) s.thread.join();
}

void RasterWorker::submit(Job job) {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    enqueue(s.queue, std::move(job));
    if (s.running) {
        lock.unlock();
        s.wake.notify_one();
        return;
    }
    // The last thread ended when it ran out of work (or never started): start a new one.
    if (s.thread.joinable()) {
        lock.unlock();
        s.thread.join();  // it has left run() already, as running is false
        lock.lock();
    }
    s.running = true;
    s.thread = std::thread([&s] {
        s.run();
        SDL_TLSCleanup();  // SDL's error text lives per thread; free it with the thread
    });
}

std::vector<RasterWorker::Result> RasterWorker::takeFinished() {
    std::lock_guard lock(state_->mutex);
    return std::exchange(state_->done, {});
}

std::vector<RasterWorker::Result> RasterWorker::finishAll() {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&] { return s.queue.empty() && !s.busy; });
    return std::exchange(s.done, {});
}

void RasterWorker::State::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        // Idle a while: a zoom asks for sizes in bursts, and threads are cheap to keep briefly.
        const bool work = wake.wait_for(lock, kIdleEnd, [&] { return stopping || !queue.empty(); });
        if (!work || stopping) {
            running = false;
            return;
        }
        Job job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        Result result{std::move(job), nullptr, {}};
        const Job& j = result.job;
        result.surface = rasteriseArt(cache, j.file, j.width, j.height, &result.error);
        lock.lock();
        done.push_back(std::move(result));
        busy = false;
        if (queue.empty()) idle.notify_all();
    }
}

}  // namespace farm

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
    /// Wakes the thread for queued work, or starts one when the last has ended.
    void resume(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    std::vector<Result> done;
    bool busy = false, stopping = false, running = false;
    bool taking = false;  // results are out with the caller: the next job waits for them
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
    s.resume(lock);
}

void RasterWorker::State::resume(std::unique_lock<std::mutex>& lock) {
    if (running) {
        lock.unlock();
        wake.notify_one();
        return;
    }
    // The last thread ended when it ran out of work (or never started): start a new one.
    if (thread.joinable()) {
        lock.unlock();
        thread.join();  // it has left run() already, as running is false
        lock.lock();
    }
    running = true;
    thread = std::thread([this] {
        run();
        SDL_TLSCleanup();  // SDL's error text lives per thread; free it with the thread
    });
}

void RasterWorker::takeFinished(const Take& take) {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.done.empty()) return;
    std::vector<Result> results = std::exchange(s.done, {});
    s.taking = true;
    lock.unlock();
    for (Result& r : results) {
        take(r);
        r.surface.reset();
    }
    results.clear();
    lock.lock();
    s.taking = false;
    // The thread may have ended while its result waited here, with jobs still queued.
    if (!s.queue.empty()) s.resume(lock);
}

void RasterWorker::finishAll(const Take& take) {
    State& s = *state_;
    for (;;) {
        {
            std::unique_lock lock(s.mutex);
            s.idle.wait(lock, [&] { return !s.done.empty() || (s.queue.empty() && !s.busy); });
            if (s.done.empty()) return;
        }
        takeFinished(take);
    }
}

void RasterWorker::State::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        // Idle a while: a zoom asks for sizes in bursts, and threads are cheap to keep briefly.
        const bool work = wake.wait_for(lock, kIdleEnd, [&] {
            return stopping || (!queue.empty() && done.empty() && !taking);
        });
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
        idle.notify_all();  // finishAll takes each result as it comes
    }
}

}  // namespace farm

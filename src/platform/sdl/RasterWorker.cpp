#include "platform/sdl/RasterWorker.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/sdl/RasterDiskCache.h"

namespace farm {

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RasterWorker::submit(Job job) {
    std::unique_lock lock(mutex_);
    auto same = std::find_if(queue_.begin(), queue_.end(),
                             [&](const Job& j) { return j.owner == job.owner; });
    if (same != queue_.end()) *same = std::move(job);
    else queue_.push_back(std::move(job));
    if (running_) {
        lock.unlock();
        wake_.notify_one();
        return;
    }
    // The last thread ended when it ran out of work (or never started): start a new one.
    if (thread_.joinable()) {
        lock.unlock();
        thread_.join();  // it has left run() already, as running_ is false
        lock.lock();
    }
    running_ = true;
    thread_ = std::thread([this] {
        run();
        SDL_TLSCleanup();  // SDL's error text lives per thread; free it with the thread
    });
}


std::vector<RasterWorker::Result> RasterWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

std::vector<RasterWorker::Result> RasterWorker::finishAll() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    return std::exchange(done_, {});
}

void RasterWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Idle a while: a zoom asks for sizes in bursts, and threads are cheap to keep briefly.
        const bool work = wake_.wait_for(lock, kIdleEnd, [&] { return stopping_ || !queue_.empty(); });
        if (!work || stopping_) {
            running_ = false;
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        Result result{std::move(job), nullptr, {}};
        const Job& j = result.job;
        result.surface = rasteriseArt(cache_, j.file, j.width, j.height, &result.error);
        lock.lock();
        done_.push_back(std::move(result));
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace farm

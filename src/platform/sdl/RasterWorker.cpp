#include "platform/sdl/RasterWorker.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/sdl/SvgRaster.h"

namespace farm {

RasterWorker::RasterWorker()
    : thread_([this] {
          run();
          SDL_TLSCleanup();  // SDL's error text lives per thread; free it with the thread
      }) {}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void RasterWorker::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const Job& j) { return j.owner == job.owner; });
        if (same != queue_.end()) *same = std::move(job);
        else queue_.push_back(std::move(job));
    }
    wake_.notify_one();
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
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        Result result{std::move(job), nullptr, {}};
        result.surface = rasteriseSvg(result.job.file, result.job.width, result.job.height, &result.error);
        lock.lock();
        done_.push_back(std::move(result));
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace farm

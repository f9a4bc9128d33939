// The web's RasterWorker: a page has no threads without cross-origin isolation, so the queue
// is worked off on the main thread, one job each time the renderer takes results (once a
// frame). A zoom's burst of sizes then costs a frame per size instead of one long stall.
#include <utility>

#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/RasterWorker.h"

namespace farm {

struct RasterWorker::State {
    std::deque<Job> queue;
    RasterDiskCache* cache = nullptr;

    Result makeOldest() {
        Result result{std::move(queue.front()), nullptr, {}};
        queue.pop_front();
        const Job& j = result.job;
        result.surface = rasteriseArt(cache, j.file, j.width, j.height, &result.error);
        return result;
    }
};

RasterWorker::RasterWorker(RasterDiskCache* cache) : state_(std::make_unique<State>()) {
    state_->cache = cache;
}

RasterWorker::~RasterWorker() = default;

void RasterWorker::submit(Job job) { enqueue(state_->queue, std::move(job)); }

std::vector<RasterWorker::Result> RasterWorker::takeFinished() {
    std::vector<Result> out;
    if (!state_->queue.empty()) out.push_back(state_->makeOldest());
    return out;
}

std::vector<RasterWorker::Result> RasterWorker::finishAll() {
    std::vector<Result> out;
    while (!state_->queue.empty()) out.push_back(state_->makeOldest());
    return out;
}

}  // namespace farm

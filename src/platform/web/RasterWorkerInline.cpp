// The web's RasterWorker: a page has no threads without cross-origin isolation, so the queue
// is worked off on the main thread, one job per task of the page's own, between frames. A
// frame never waits for a rasterisation (the first one shows at once), and a zoom's burst of
// sizes is spread over the gaps between frames instead of stalling one.
#include <emscripten/eventloop.h>

#include <utility>

#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/RasterWorker.h"

namespace farm {

struct RasterWorker::State {
    std::deque<Job> queue;
    std::vector<Result> done;
    RasterDiskCache* cache = nullptr;
    long task = 0;  // the pending task, if any

    void makeOldest() {
        Result result{std::move(queue.front()), nullptr, {}};
        queue.pop_front();
        const Job& j = result.job;
        result.surface = rasteriseArt(cache, j.file, j.width, j.height, &result.error);
        done.push_back(std::move(result));
    }
    /// The next job waits until the last result is taken, as on the desktop.
    void schedule() {
        if (task == 0 && !queue.empty() && done.empty()) task = emscripten_set_timeout(&State::work, 0, this);
    }
    void hand(const Take& take) {
        for (Result& r : std::exchange(done, {})) take(r);
    }
    static void work(void* self) {
        auto& s = *static_cast<State*>(self);
        s.task = 0;
        if (!s.queue.empty()) s.makeOldest();
        s.schedule();
    }
};

RasterWorker::RasterWorker(RasterDiskCache* cache) : state_(std::make_unique<State>()) {
    state_->cache = cache;
}

RasterWorker::~RasterWorker() {
    if (state_->task) emscripten_clear_timeout(state_->task);
}

void RasterWorker::submit(Job job) {
    enqueue(state_->queue, std::move(job));
    state_->schedule();
}

void RasterWorker::takeFinished(const Take& take) {
    state_->hand(take);
    state_->schedule();
}

void RasterWorker::finishAll(const Take& take) {
    state_->hand(take);
    while (!state_->queue.empty()) {
        state_->makeOldest();
        state_->hand(take);
    }
}

}  // namespace farm

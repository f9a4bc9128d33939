#pragma once
// Rasterises big art on a background thread, so a zoom that needs the backdrop at a new size
// does not stall the frame for the second that takes. Only surfaces are made there; the
// textures are made on the main thread, which owns the renderer. The next job starts only once
// the last result has been taken and let go, so a big picture's pixels are never held twice
// over beside the texture made of them (a start's peak memory would grow by a backdrop each).
// In a web page, which has no threads without cross-origin isolation, the same queue is
// worked off on the main thread instead, one job per task between frames (RasterWorkerInline.cpp).
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace farm {

class RasterDiskCache;

class RasterWorker {
public:
    struct Job {
        void* owner = nullptr;  // who asked (one sprite); also the key for replacing
        int step = 0;                 // the owner's tag for the result
        std::filesystem::path file;
        int width = 0, height = 0;
    };
    struct Result {
        Job job;
        SurfacePtr surface;  // null when it failed, with `error` naming the file
        std::string error;
    };

    /// Rasterises through `cache` when given (it must outlive the worker). The thread starts
    /// with the first job and ends after a while without one.
    explicit RasterWorker(RasterDiskCache* cache = nullptr);
    /// Waits for the job in progress; queued ones are dropped.
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    /// Queues a job. A queued job of the same owner that has not started is replaced: during a
    /// zoom only the newest size is worth making.
    void submit(Job job);
    /// What is done with a finished result; its surface is freed once this returns.
    using Take = std::function<void(Result&)>;
    /// Hands `take` the results finished so far, oldest first; never blocks.
    void takeFinished(const Take& take);
    /// Waits until every queued job is done, handing `take` each result as it comes.
    void finishAll(const Take& take);

private:
    /// Queues `job` at the back, or in the place of its owner's job that has not started.
    static void enqueue(std::deque<Job>& queue, Job job) {
        auto same = std::find_if(queue.begin(), queue.end(), [&](const Job& j) { return j.owner == job.owner; });
        if (same != queue.end()) *same = std::move(job);
        else queue.push_back(std::move(job));
    }
    struct State;  // the queue, and on the desktop the thread that works it off
    std::unique_ptr<State> state_;
};

}  // namespace farm

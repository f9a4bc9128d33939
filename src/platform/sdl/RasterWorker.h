#pragma once
// Rasterises big art on a background thread, so a zoom that needs the backdrop at a new size
// does not stall the frame for the second that takes. Only surfaces are made there; the
// textures are made on the main thread, which owns the renderer.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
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
    explicit RasterWorker(RasterDiskCache* cache = nullptr) : cache_(cache) {}
    /// Waits for the job in progress; queued ones are dropped.
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    /// Queues a job. A queued job of the same owner that has not started is replaced: during a
    /// zoom only the newest size is worth making.
    void submit(Job job);
    /// The results finished so far, oldest first; never blocks.
    std::vector<Result> takeFinished();
    /// Waits until every queued job is done, then returns all results not yet taken.
    std::vector<Result> finishAll();

private:
    /// How long the thread waits for a new job before it ends.
    static constexpr std::chrono::milliseconds kIdleEnd{2000};
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Result> done_;
    bool busy_ = false, stopping_ = false, running_ = false;
    RasterDiskCache* cache_;
    std::thread thread_;  // started on demand; joined before a restart and at destruction
};

}  // namespace farm

// The desktop's parallel rasterisation: helper threads make the pixels, the caller's thread
// takes each result as it comes.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/sdl/InParallel.h"
#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/SvgRaster.h"

namespace farm {

// Runs work(i) once for each i below n and returns only when all of them are done: helpers is
// destroyed first, which joins its threads while next and work are still alive. With n of 0 no
// thread starts.
void inParallel(size_t n, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    // The hardware count may be reported as 0, which the clamp lifts to 1; 3 items on 16 cores
    // give min(3, 8) = 3 threads.
    const size_t threads = std::min<size_t>(n, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::jthread> helpers;
    for (size_t t = 0; t < threads; ++t)
        helpers.emplace_back([&] {
            for (size_t i; (i = next++) < n;) work(i);
            SDL_TLSCleanup();
        });
}

void rasteriseAll(std::vector<RasterRequest>& requests, RasterDiskCache* cache,
                  const std::function<void(size_t)>& done) {
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<size_t> ready;
    size_t handed = 0;
    // A thread of its own runs the pool, since inParallel blocks until its work ends and this
    // thread must stay free to hand out results.
    std::jthread helpers([&] {
        inParallel(requests.size(), [&](size_t i) {
            RasterRequest& r = requests[i];
            r.surface = rasteriseArt(cache, r.file, r.width, r.height, &r.error);
            std::lock_guard lock(mutex);
            ready.push_back(i);
            finished.notify_one();
        });
        SDL_TLSCleanup();
    });
    std::unique_lock lock(mutex);
    while (handed < requests.size()) {
        finished.wait(lock, [&] { return !ready.empty(); });
        std::vector<size_t> batch = std::exchange(ready, {});
        // done runs without the mutex, so helpers can go on adding results during a slow callback.
        lock.unlock();
        for (size_t i : batch)
            if (done) done(i);
        handed += batch.size();
        lock.lock();
    }
}

}  // namespace farm

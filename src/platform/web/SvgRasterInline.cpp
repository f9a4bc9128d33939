// The web's rasterisation: a page has no threads without cross-origin isolation, so the work
// runs in turn on the calling thread, each result handed on as soon as it is made.
#include "platform/sdl/InParallel.h"
#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/SvgRaster.h"

namespace farm {

void inParallel(size_t n, const std::function<void(size_t)>& work) {
    for (size_t i = 0; i < n; ++i) work(i);
}

void rasteriseAll(std::vector<RasterRequest>& requests, RasterDiskCache* cache,
                  const std::function<void(size_t)>& done) {
    for (size_t i = 0; i < requests.size(); ++i) {
        RasterRequest& r = requests[i];
        r.surface = rasteriseArt(cache, r.file, r.width, r.height, &r.error);
        if (done) done(i);
    }
}

}  // namespace farm

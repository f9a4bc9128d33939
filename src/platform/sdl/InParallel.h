#pragma once
// Spreading independent work over the machine's cores (SvgRasterThreads.cpp); in a web page,
// which has no threads without cross-origin isolation, the same calls run the work in turn on
// the calling thread (web/SvgRasterInline.cpp).
#include <cstddef>
#include <functional>

namespace farm {

/// Calls work(i) for every i below n and returns when all calls are done. On the desktop they
/// run on up to eight helper threads and the caller's thread does none of it, so SDL's
/// per-thread error text is only ever made on threads that free it as they end.
void inParallel(std::size_t n, const std::function<void(std::size_t)>& work);

}  // namespace farm

/*
 * Draws integers from one engine, whose state advances with use, so the order of calls decides the
 * results.
 */
#include "platform/device/Random.h"

namespace farm {

Random::Random() : engine_(std::random_device{}()) {}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both bounds, hence the - 1, which cannot overflow once the empty
    // range is handled.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(engine_);
}

}  // namespace farm

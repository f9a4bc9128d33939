/*
 * Steps the engine, rebuilds the frame's draw list and hands it out only when it differs from the
 * last one returned or a redraw is asked for; the idle time is then read from the state that step
 * left.
 */
#include "platform/render/DrawOnDemand.h"

#include <algorithm>
#include <limits>

#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Engine.h"

namespace farm {

const DrawList* DrawOnDemand::step(double realSeconds, bool redraw) {
    engine_.step(realSeconds);
    buildDrawList(engine_, catalog_, building_);
    if (drawn_ > 0 && !redraw && building_ == shown_) return nullptr;
    // The caller gets a pointer to a member, so what it points at changes with the next frame
    // returned.
    std::swap(building_, shown_);
    ++drawn_;
    return &shown_;
}

double DrawOnDemand::idleSeconds() const {
    if (engine_.lastStepActive()) return 0;
    const double speed = engine_.time().speed;
    const double due = engine_.nextDue();
    // Written as a negation so that a NaN speed counts as paused too, and a zero speed never
    // reaches the division below.
    if (!(speed > 0) || due == std::numeric_limits<double>::infinity())
        return std::numeric_limits<double>::infinity();
    return std::max(0.0, (due - engine_.time().now) / speed);
}

}  // namespace farm

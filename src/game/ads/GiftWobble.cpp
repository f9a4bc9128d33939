/*
 * Computes a damped sine rotation from the game clock alone, so no state carries over between
 * frames.
 */
#include "game/ads/GiftWobble.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"

namespace farm {

float GiftWobble::angleAt(double t) const {
    if (period <= 0 || rocking <= 0) return 0;
    const double phase = std::fmod(t, period);
    if (phase >= rocking) return 0;
    const double k = phase / rocking;
    // With the defaults, t = 0.1125 gives k = 0.125, the first sine peak: 9 × 0.875 = 7.875
    // degrees.
    return float(degrees * (1 - k) * std::sin(2 * std::numbers::pi * swings * k));
}

void GiftWobble::Update() {
    const bool still = engine().services().reducedMotion;
    gameObject().setLocalRotation({0, 0, still ? 0.f : angleAt(engine().time().now)});
}

void GiftWobble::OnDisable() { gameObject().setLocalRotation({0, 0, 0}); }

}  // namespace farm

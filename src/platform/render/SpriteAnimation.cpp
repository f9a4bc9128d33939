/*
 * Picks the frame from the time since play() rather than by counting updates, so uneven steps do
 * not make it drift; the turn is instead added up from one update to the next.
 */
#include "platform/render/SpriteAnimation.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace farm {

void SpriteAnimation::play(bool on) {
    // Without this, repeating play(true) would restart a running animation at its first frame.
    if (on == playing_) return;
    playing_ = on;
    startedAt_ = lastAt_ = engine().scheduler().now();
    if (on && !frames.empty()) show(frames.front());
    if (!on && !resting.empty()) show(resting);
}

void SpriteAnimation::Update() {
    if (!playing_) return;
    const double now = engine().scheduler().now();
    // With 3 frames at 4 per second, 0.6 s gives floor(2.4) = 2, the third frame; at 0.8 s the
    // index 3 wraps to 0.
    if (!frames.empty() && framesPerSecond > 0)
        show(frames[size_t(std::floor((now - startedAt_) * framesPerSecond)) % frames.size()]);
    if (turnDegreesPerSecond != 0) {
        Vec3 r = gameObject().localRotation();
        // Wrapping at 360 keeps the stored float small, so long runs do not lose precision.
        r.z = float(std::fmod(r.z + turnDegreesPerSecond * (now - lastAt_), 360.0));
        gameObject().setLocalRotation(r);
    }
    lastAt_ = now;
}

void SpriteAnimation::show(const std::string& look) {
    if (auto* sprite = gameObject().get<SpriteRenderer>()) sprite->sprite = look;
}

}  // namespace farm

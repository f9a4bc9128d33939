/*
 * Runs the bob as a chain of tweens, with no per-frame update: when one leg ends, its callback
 * starts the next in the opposite direction. OnEnable records the rest value that the legs are
 * measured from, and OnDisable ends the chain and restores it.
 */
#include "game/tutorial/GuideBob.h"

#include "platform/scene/Engine.h"

namespace farm {

void GuideBob::OnEnable() {
    // Holds a scale or a position depending on `pulse`, so `pulse` must not cross 0 while the bob
    // runs.
    rest_ = pulse > 0 ? gameObject().localScale() : gameObject().localPosition();
    running_ = true;
    leg(true);
}

void GuideBob::setOffset(Vec3 to) {
    if (to.x == offset.x && to.y == offset.y && to.z == offset.z) return;
    offset = to;
    if (!running_ || pulse > 0) return;
    engine().tweens().kill(tween_);
    gameObject().setLocalPosition(rest_);
    leg(true);
}

void GuideBob::OnDisable() {
    // Cleared before the kill, so a leg() call arriving later returns without starting a tween.
    running_ = false;
    engine().tweens().kill(tween_);
    if (pulse > 0)
        gameObject().setLocalScale(rest_);
    else
        gameObject().setLocalPosition(rest_);
}

void GuideBob::leg(bool outward) {
    // With less motion the hand or glow stands still at rest.
    if (!running_ || engine().services().reducedMotion) return;
    const bool scaling = pulse > 0;
    // With pulse 0.2, a rest scale of 1 grows to 1.2.
    const Vec3 to = !outward ? rest_ : scaling ? rest_ * (1 + pulse) : rest_ + offset;
    const auto property =
        scaling ? TweenManager::Property::LocalScale : TweenManager::Property::LocalPosition;
    tween_ = engine().tweens().add(gameObject(), property, to, halfPeriod, Ease::OutQuad,
                                   engine().scheduler().now(),
                                   [self = ComponentRef<GuideBob>(this), outward] {
                                       if (GuideBob* b = self.get()) b->leg(!outward);
                                   });
}

}  // namespace farm

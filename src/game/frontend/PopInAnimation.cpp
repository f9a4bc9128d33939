/*
 * Enabling shows the box and tweens its scale up with a bounce; disabling kills that tween and
 * hides the box at once.
 */
#include "game/frontend/PopInAnimation.h"

#include "platform/scene/Engine.h"

namespace farm {

void PopInAnimation::OnEnable() {
    GameObject* b = box.get();
    if (!b) return;
    Engine& e = engine();
    // A tween left from an earlier showing would fight the new scale.
    e.tweens().killAllOf(*b);
    b->setLocalScale({fromScale, fromScale, 1});
    b->setActive(true);
    e.tweens().add(*b, TweenManager::Property::LocalScale, {1, 1, 1}, seconds, Ease::OutBounce,
                   e.time().now);
}

void PopInAnimation::OnDisable() {
    if (GameObject* b = box.get()) {
        engine().tweens().killAllOf(*b);
        b->setActive(false);
    }
}

}  // namespace farm

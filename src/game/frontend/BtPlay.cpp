/*
 * Plays the title screen's two short scenes: Start drops the logo onto its marker and later wakes
 * its animation, and a press runs a timed sequence that ends by loading the farm.
 */
#include "game/frontend/BtPlay.h"

#include "game/core/FarmHooks.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {
constexpr Vec3 kPressedScale{0.84f, 0.84f, 1};
}

void BtPlay::Start() {
    if (GameObject* l = logo.get(); l && poss) {
        engine().tweens().add(*l, TweenManager::Property::LocalPosition, poss->localPosition(),
                              kLogoSeconds, Ease::OutBounce, engine().scheduler().now());
    }
    farmHooks().playSound(2, 0);
    // The callback holds its own copy of the reference and tests it when the delay ends, not now.
    invoke([l = logo] {
        if (SpriteAnimator* animation = l ? l->get<SpriteAnimator>() : nullptr)
            animation->setEnabled(true);
    }, kLogoSeconds);
}

void BtPlay::_btnPlayClick() {
    if (clock) return;
    farmHooks().playSound(2, 0);
    clock = true;
    startSequence(press());
}

Sequence BtPlay::press() {
    TweenManager& tweens = engine().tweens();
    // First to full size, then down to 0.84, 0.1 seconds each, so the load is requested about 0.2
    // seconds after the press.
    tweens.add(gameObject(), TweenManager::Property::LocalScale, {1, 1, 1}, kStepSeconds,
               Ease::Linear, engine().scheduler().now());
    co_await wait(kStepSeconds);
    tweens.add(gameObject(), TweenManager::Property::LocalScale, kPressedScale, kStepSeconds,
               Ease::Linear, engine().scheduler().now());
    co_await wait(kStepSeconds);
    engine().loadScene("Farm");
}

}  // namespace farm

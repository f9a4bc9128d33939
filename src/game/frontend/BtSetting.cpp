/*
 * Opens and closes the settings row, with check as the state that decides which way a press goes.
 * Each press starts a slide and the button's rest together, and a closing press also schedules the
 * hiding of the row. The settingsReopen flag outlives the scene, so rebuildForSetting can ask the
 * next Start for an open row.
 */
#include "game/frontend/BtSetting.h"

#include "game/core/FarmHooks.h"
#include "game/core/FarmRun.h"
#include "platform/render/UiButton.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {
constexpr double kPopSeconds = 0.1;
constexpr double kRestSeconds = 0.4;
constexpr Vec3 kPoppedScale{1.1f, 1.1f, 1};
}  // namespace

void BtSetting::Start() {
    bool& reopen = FarmRun::of(engine()).flags.settingsReopen;
    if (!reopen) return;
    // Cleared before the checks below, so one request is used up even when the row or its marker
    // is absent.
    reopen = false;
    GameObject* row = objbt.get();
    if (!row || !pos[0]) return;
    check = true;
    row->setLocalPosition(pos[0]->localPosition());
    row->setActive(true);
}

void BtSetting::click() {
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale, kPoppedScale,
                          kPopSeconds, Ease::Linear, engine().scheduler().now());
    farmHooks().playSound(2, 1);
    farmHooks().cameraTouch(false);
    if (check) {
        check = false;
        slideTo(pos[1]);
        startSequence(ClockClick());
        startSequence(hitbt());
    } else {
        check = true;
        objbt.setActive(true);
        startSequence(ClockClick());
        slideTo(pos[0]);
    }
}

Sequence BtSetting::ClockClick() {
    UiButton* button = gameObject().get<UiButton>();
    // Disabled rather than not interactable: the button keeps its colours while it rests.
    if (button) button->setEnabled(false);
    co_await wait(kPopSeconds);
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale, {1, 1, 1},
                          kPopSeconds, Ease::Linear, engine().scheduler().now());
    // The shrink takes 0.1 of these 0.4 seconds. With the 0.1 before it the button is off for 0.5,
    // as long as kSlideSeconds, so hitbt's hiding is due by the time another press can come.
    co_await wait(kRestSeconds);
    if (button) button->setEnabled(true);
    farmHooks().cameraTouch(true);
}

Sequence BtSetting::hitbt() {
    co_await wait(kSlideSeconds);
    objbt.setActive(false);
}

void BtSetting::slideTo(const ObjectRef& marker) {
    GameObject* row = objbt.get();
    if (!row || !marker) return;
    // Ends a slide still under way, so that two tweens do not pull the row to different places.
    engine().tweens().killAllOf(*row);
    engine().tweens().add(*row, TweenManager::Property::LocalPosition, marker->localPosition(),
                          kSlideSeconds, Ease::OutBounce, engine().scheduler().now());
}

void rebuildForSetting(Engine& e) {
    farmHooks().playSound(2, 0);
    bool& reopen = FarmRun::of(e).flags.settingsReopen;
    // Set before the load, because the new scene's Start reads it.
    reopen = true;
    if (!e.loadScene(e.sceneIndex())) reopen = false;  // no new scene: nothing to reopen
}

}  // namespace farm

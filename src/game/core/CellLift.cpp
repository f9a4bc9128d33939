/*
 * Carries an object through press, hold, drag and release. `press` starts a timed sequence that
 * sets `lifted_`, and until then `drag` does nothing. Each probe updates `target_`, which `glide`
 * reads to choose the destination; the camera stays held after the glide until the owner frees it.
 */
#include "game/core/CellLift.h"

#include "game/core/LuoiCS.h"
#include "game/core/MapObjectParts.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace farm {

void CellLift::press(Component& owner, Vec3 pointer, const Template& marker,
                     std::function<void()> onLift) {
    if (lifted_) return;
    const Vec3 at = owner.gameObject().position();
    // Pressed at (3.5, 2) with the object at (3, 2), the grip is (-0.5, 0), so the object does not
    // jump to the pointer.
    grip_ = Vec2{at.x - pointer.x, at.y - pointer.y};
    target_ = nullptr;
    owner.stopSequence(hold_);
    hold_ = owner.startSequence(holdThenLift(owner, marker, std::move(onLift)));
}

// `marker` and `onLift` are taken by value because the coroutine outlives the call to `press`.
Sequence CellLift::holdThenLift(Component& owner, Template marker, std::function<void()> onLift) {
    co_await wait(kHoldSeconds);
    camera_.set(true);
    if (onLift) onLift();
    lifted_ = true;
    showMoveMarker(marker_, marker, owner.gameObject());
}

bool CellLift::drag(Component& owner, Vec3 pointer) {
    if (!lifted_) return false;
    GameObject& self = owner.gameObject();
    self.setPosition({pointer.x + grip_.x, pointer.y + grip_.y, 0});
    // Straight down from the object: a cell that contains the point is met first.
    const auto hit = owner.engine().physics().raycast(
        self.position().xy(), {0, -1}, PhysicsWorld::kMaxRayLength, [&self](const Collider& c) {
            const GameObject& o = c.gameObject();
            return &o != &self && !o.isDescendantOf(self);
        });
    if (!hit) return false;
    GameObject& met = hit->collider->gameObject();
    target_ = met.compareTag("luoi") && met.get<LuoiCS>() ? &met : nullptr;
    return true;
}

void CellLift::glide(Component& owner, bool accepts, Vec3 home) {
    lifted_ = false;
    GameObject& self = owner.gameObject();
    const GameObject* cell = target_.get();
    // Set before the early return, so that `landed` also works when the object stays where it is.
    glideEnd_ = self.position();
    if (accepts && !cell) return;
    const Vec3 to = accepts ? cell->position() : home;
    glideEnd_ = {to.x, to.y, 0};
    owner.engine().tweens().add(self, TweenManager::Property::WorldPosition, glideEnd_,
                                kGlideSeconds, Ease::Linear, owner.engine().scheduler().now());
}

void CellLift::drop(Component& owner) {
    owner.stopSequence(hold_);
    if (!lifted_) return;
    lifted_ = false;
    hideMarker();
    camera_.set(false);
}

}  // namespace farm

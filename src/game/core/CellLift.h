#pragma once
// Lifting a placed object to move it: the part that a one-cell object (MoveObjAll) and a pen's
// block of four cells (ChuongCs) share. A press keeps the grip and starts a one-second hold;
// the lift holds the camera still and shows the move marker over the object; while lifted the
// object follows the pointer at its grip and probes straight down for a cell, passing through
// its own shapes (its area and its children's), so that only what lies under it counts; the
// release glides it to the cell found, or home when the drop is refused. What a landing does
// with the records is the owner's: one cell's record, or four.
#include <functional>

#include "game/core/CameraHold.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace farm {

class CellLift {
public:
    static constexpr double kHoldSeconds = 1;
    static constexpr double kGlideSeconds = 0.3;
    /// After the glide: the contacts of the new place come in before the owner decides.
    static constexpr double kLandingSeconds = 0.1;

    /// A press at world point `pointer` on `owner`'s object (ignored while lifted): keeps the
    /// grip, forgets the last finding and restarts the hold; after kHoldSeconds the lift runs
    /// `onLift` (the owner's own part: switching its areas off, its layer) and shows `marker`.
    void press(Component& owner, Vec3 pointer, const Template& marker,
               std::function<void()> onLift);
    /// Stops a hold that has not lifted yet (a release before it: the owner's tap).
    void stopHold(Component& owner) { owner.stopSequence(hold_); }
    /// While lifted: the object follows `pointer` and probes straight down. A probe that meets
    /// nothing leaves the last finding; one that meets anything but a cell refuses the drop.
    /// Returns whether the probe met something.
    bool drag(Component& owner, Vec3 pointer);
    /// Ends the lift and glides the object, over kGlideSeconds, to the cell found when the
    /// owner `accepts` the drop, else to `home`. Accepted with no cell found (no probe met
    /// anything since the press), the object stays where it was let go.
    void glide(Component& owner, bool accepts, Vec3 home);
    /// Puts the object where its glide ends. The owner's sequence that waits kGlideSeconds
    /// resumes in the frame the glide ends but before the glide's last step, so it calls this
    /// first to judge the new place from the place itself.
    void landed(Component& owner) const { owner.gameObject().setPosition(glideEnd_); }
    /// Ends a lift without a glide (the pen's shovel) and frees the camera.
    void drop(Component& owner);

    bool lifted() const { return lifted_; }
    /// The cell found by the last probe that met something; null when refused or none met.
    GameObject* target() const { return target_.get(); }
    /// The last probe that met something met a cell.
    bool accepted() const { return target_.get() != nullptr; }

    void hideMarker() {
        if (GameObject* m = marker_.get()) m->setActive(false);
    }
    /// The camera's hold: taken at the lift, let go by the owner once its object has settled.
    void holdCamera(bool hold) { camera_.set(hold); }

private:
    Sequence holdThenLift(Component& owner, Template marker, std::function<void()> onLift);

    bool lifted_ = false;
    Vec2 grip_;  // the object's position less the pointer's at the press
    Vec3 glideEnd_;
    ObjectRef target_;
    ObjectRef marker_;  // made at the first lift, shown again at the next
    SequenceHandle hold_;
    CameraHold camera_;
};

}  // namespace farm

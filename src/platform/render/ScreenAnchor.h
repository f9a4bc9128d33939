#pragma once
// Keeps a screen control over a point of the world: each frame, and whenever it is shown, the
// control's pivot is placed where `target`'s world position plus `offset` falls on screen, so
// a small panel stays over its map object while the camera pans and zooms. Near an edge of
// the screen it is pushed back inside, so it is always seen whole. The control must
// be pinned to its canvas's top-left (anchors {0, 0}) and sit directly below the canvas.
#include "platform/scene/Component.h"

namespace farm {

class ScreenAnchor final : public Component {
public:
    ObjectRef target;  ///< the world object followed; nothing moves once it is gone
    Vec3 offset;       ///< world units from the target's position

    void OnEnable() override { follow(); }
    void Update() override { follow(); }

private:
    void follow();
};

}  // namespace farm

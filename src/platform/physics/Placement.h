#pragma once
// Internal to the physics layer: where an object's local space lies in the world.
#include "platform/scene/GameObject.h"

namespace farm {

/// The affine map from an object's local space to world space: p ↦ origin + ex·p.x + ey·p.y.
/// Comparing two maps tells whether a world shape must be rebuilt.
struct Placement {
    Vec2 origin, ex{1, 0}, ey{0, 1};
    friend bool operator==(const Placement&, const Placement&) = default;
    Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }

    static Placement of(const GameObject& obj);
};

}  // namespace farm

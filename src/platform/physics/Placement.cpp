#include "platform/physics/Placement.h"

#include <cmath>
#include <numbers>

namespace farm {

Placement Placement::of(const GameObject& obj) {
    // One walk up the parent chain, composing each level's scale, then turn, then move, as
    // GameObject::localToWorld applies them to a point.
    Placement m;
    for (const GameObject* o = &obj; o; o = o->parent()) {
        const Vec3 s = o->localScale(), t = o->localPosition();
        const float turn = o->localRotation().z;
        const float r = turn * std::numbers::pi_v<float> / 180.f;
        const float c = turn == 0 ? 1.f : std::cos(r), n = turn == 0 ? 0.f : std::sin(r);
        auto local = [&](Vec2 v) {
            v = {v.x * s.x, v.y * s.y};
            return Vec2{v.x * c - v.y * n, v.x * n + v.y * c};
        };
        m = {local(m.origin) + Vec2{t.x, t.y}, local(m.ex), local(m.ey)};
    }
    return m;
}

}  // namespace farm

// The placement map must agree with GameObject::localToWorld, which it re-derives in one walk.
#include "platform/physics/Placement.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace farm {
namespace {

// Each chain is built root first, so after the inner loop `parent` points at the deepest object,
// whose map is then compared with localToWorld. The rows hold an identity chain, one with uneven
// and mirrored scales under turns, and one whose root has x scale 0 and so flattens an axis.
TEST(Placement, AgreesWithLocalToWorldThroughAParentChain) {
    struct Level {
        Vec3 pos, scale;
        float turn;
    } chains[][3] = {
        {{{0, 0, 0}, {1, 1, 1}, 0}, {{0, 0, 0}, {1, 1, 1}, 0}, {{0, 0, 0}, {1, 1, 1}, 0}},
        {{{3, -2, 1}, {2, 0.5f, 1}, 30},
         {{-1, 4, 0}, {-1, 3, 1}, -75},
         {{0.5f, 0.25f, 0}, {1.5f, 1.5f, 1}, 200}},
        {{{10, 0, 0}, {0, 1, 1}, 90}, {{1, 1, 0}, {1, 1, 1}, 45}, {{2, 0, 0}, {1, -1, 1}, 0}},
    };
    for (auto& chain : chains) {
        Engine engine;
        GameObject* parent = nullptr;
        for (const Level& level : chain) {
            GameObject& o = engine.create("level", parent);
            o.setLocalPosition(level.pos);
            o.setLocalScale(level.scale);
            o.setLocalRotation({0, 0, level.turn});
            parent = &o;
        }
        Placement m = Placement::of(*parent);
        // The origin shows the translation alone, (1, 0) adds the x axis, and the last point mixes
        // both axes with a negative x.
        for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-0.7f, 2.5f}}) {
            Vec3 want = parent->localToWorld({p.x, p.y, 0});
            Vec2 got = m.apply(p);
            EXPECT_NEAR(got.x, want.x, 1e-4) << "at (" << p.x << ", " << p.y << ")";
            EXPECT_NEAR(got.y, want.y, 1e-4) << "at (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
}  // namespace farm

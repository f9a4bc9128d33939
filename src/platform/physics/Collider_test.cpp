// Collider shapes: what is accepted, and where each shape lies in the world once its object
// (and its parents) are moved, scaled and turned.
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

// One farm cell: a diamond 1.45 wide and 0.73 high.
PolygonShape diamond() { return {{{0, 0.365f}, {0.725f, 0}, {0, -0.365f}, {-0.725f, 0}}}; }

// Runs each shape through both validate and the constructor, which must agree: a shape without a
// complaint constructs, and one with a complaint makes the constructor throw. The accepted cases
// include a clockwise outline and one with the full eight points, so neither winding direction nor
// reaching the upper limit may count as an error.
TEST(ColliderValidate, RejectsUnusableShapesWithAReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        ColliderShape shape;
        const char* reasonMentions;  // empty: the shape is usable
    } cases[] = {
        {"diamond", diamond(), ""},
        {"clockwise triangle", PolygonShape{{{0, 0}, {0, 1}, {1, 0}}}, ""},
        {"eight points", PolygonShape{{{2, 0}, {1.4f, 1.4f}, {0, 2}, {-1.4f, 1.4f}, {-2, 0},
                                       {-1.4f, -1.4f}, {0, -2}, {1.4f, -1.4f}}},
         ""},
        {"two points", PolygonShape{{{0, 0}, {1, 0}}}, "3 to 8 points, got 2"},
        {"nine points", PolygonShape{std::vector<Vec2>(9, Vec2{0, 0})}, "got 9"},
        {"dart (not convex)", PolygonShape{{{0, 0}, {2, 1}, {0, 0.5f}, {-2, 1}}}, "not convex"},
        {"repeated point", PolygonShape{{{0, 0}, {1, 0}, {1, 0}, {0, 1}}}, "not convex"},
        {"three on a line", PolygonShape{{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}, "not convex"},
        {"pentagram (winds twice)",
         PolygonShape{{{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f},
                       {-0.59f, -0.81f}}},
         "not convex"},
        {"NaN point", PolygonShape{{{0, 0}, {1, 0}, {nan, 1}}}, "point 2 is not a finite"},
        {"box", BoxShape{{2, 1}, {0.5f, 0}}, ""},
        {"flat box", BoxShape{{1, 0}}, "positive finite size"},
        {"negative box", BoxShape{{-1, 1}}, "positive finite size"},
        {"circle", CircleShape{0.5f, {1, 1}}, ""},
        {"zero circle", CircleShape{0}, "positive finite radius"},
        {"NaN circle offset", CircleShape{1, {nan, 0}}, "finite offset"},
    };
    for (const Case& c : cases) {
        std::string why = Collider::validate(c.shape);
        if (*c.reasonMentions == 0) {
            EXPECT_EQ(why, "") << c.what;
            EXPECT_NO_THROW(Collider{c.shape}) << c.what;
        } else {
            // Only a fragment of the reason is matched, so the wording around it can change. A bad
            // shape that is accepted fails here too, because the fragment is not found in an empty
            // reason.
            EXPECT_NE(why.find(c.reasonMentions), std::string::npos)
                << c.what << ": expected the reason to mention \"" << c.reasonMentions
                << "\", got \"" << why << "\"";
            EXPECT_THROW(Collider{c.shape}, std::invalid_argument) << c.what;
        }
    }
}

TEST(ColliderValidate, RejectedReshapeKeepsTheOldShape) {
    Engine engine;
    Collider& c = engine.create("a").add<Collider>(BoxShape{{2, 2}});
    EXPECT_THROW(c.setShape(CircleShape{-1}), std::invalid_argument);
    // The box reaches 1 from its centre on each axis, so it holds (0.9, 0.9). That point is about
    // 1.27 from the centre, so a circle of radius 1 would miss it: the probe shows that the box
    // itself survived the failed call.
    EXPECT_EQ(engine.physics().overlapPoint({0.9f, 0.9f}), std::vector<Collider*>{&c});
}

// Each case places one shape and probes points that lie just inside and just outside it,
// so a wrong scale, rotation, offset or parent transform moves a point across the edge.
struct Placed {
    const char* what;
    ColliderShape shape;
    Vec3 parentPos, parentScale{1, 1, 1};
    // Turns are about z and in degrees, so 90 is a quarter turn.
    float parentTurn = 0;
    Vec3 pos, scale{1, 1, 1};
    float turn = 0;
    // World-space probes. Either list may be empty, as for the zero scale, where no point can be
    // inside.
    std::vector<Vec2> inside, outside;
};

// The parented box shows how the nesting works out. Its local position (1, 0) is doubled to (2, 0)
// by the parent's scale, turned 45° to (1.414, 1.414), then moved by (1, 1) to (2.414, 2.414). The
// box is now 2 wide and stands on a corner, reaching 1.414 sideways, so 0.9 to the right is inside
// and 1.5 is outside. The probe at (3, 1) is where the centre would land if the parent's turn were
// ignored.
TEST(ColliderPlacement, WorldShapeFollowsPositionScaleAndRotation) {
    // A point is in the unscaled diamond when |x| / 0.725 + |y| / 0.365 is at most 1: (0.3, 0.2)
    // gives about 0.96 and is inside, (0.4, 0.2) gives about 1.10 and is outside.
    const Placed cases[] = {
        {"diamond at the origin", diamond(), {}, {1, 1, 1}, 0, {}, {1, 1, 1}, 0,
         {{0.7f, 0}, {0.3f, 0.2f}, {0, -0.36f}}, {{0.7f, 0.05f}, {0.4f, 0.2f}, {0, 0.37f}}},
        {"diamond moved", diamond(), {}, {1, 1, 1}, 0, {10, -3, 5}, {1, 1, 1}, 0,
         {{10.7f, -3}}, {{0.7f, 0}, {10.76f, -3}}},
        // 2 × 1 box scaled to 4 × 1, then turned a quarter: 1 wide and 4 tall about (5, 0).
        {"box scaled then turned", BoxShape{{2, 1}}, {}, {1, 1, 1}, 0, {5, 0, 0}, {2, 1, 1}, 90,
         {{5.45f, 1.95f}, {4.55f, -1.95f}}, {{5.6f, 0}, {5, 2.1f}}},
        {"box offset turns with it", BoxShape{{1, 1}, {2, 0}}, {}, {1, 1, 1}, 0, {}, {1, 1, 1},
         90, {{0, 2}, {0.45f, 2.45f}}, {{2, 0}, {0, 2.6f}}},
        {"box under a turned, scaled parent", BoxShape{{1, 1}}, {1, 1, 0}, {2, 2, 1}, 45,
         {1, 0, 0}, {1, 1, 1}, 0, {{1 + 1.414f, 1 + 1.414f}, {1 + 1.414f + 0.9f, 1 + 1.414f}},
         {{3, 1}, {1 + 1.414f + 1.5f, 1 + 1.414f}}},
        {"diamond under a flipped scale", diamond(), {}, {1, 1, 1}, 0, {}, {-2, 1, 1}, 0,
         {{1.4f, 0}, {-1.4f, 0}}, {{1.5f, 0}}},
        // The radius follows the larger axis: 0.5 × 3 = 1.5 around (2, 0).
        {"circle scaled", CircleShape{0.5f, {1, 0}}, {}, {1, 1, 1}, 0, {}, {2, 3, 1}, 0,
         {{3.45f, 0}, {2, -1.45f}}, {{3.55f, 0}, {0.45f, 0}}},
        {"zero scale meets nothing", BoxShape{{1, 1}}, {}, {1, 1, 1}, 0, {}, {0, 1, 1}, 0, {},
         {{0, 0}, {0.2f, 0}}},
    };
    // A fresh engine for each case keeps the shapes of earlier cases out of its queries, so each
    // inside probe can demand exactly one collider.
    for (const Placed& c : cases) {
        Engine engine;
        // The parent is created even for cases that do not need one; its identity values then
        // leave the child's placement unchanged.
        GameObject& parent = engine.create("parent");
        parent.setLocalPosition(c.parentPos);
        parent.setLocalScale(c.parentScale);
        parent.setLocalRotation({0, 0, c.parentTurn});
        GameObject& obj = engine.create("obj", &parent);
        obj.setLocalPosition(c.pos);
        obj.setLocalScale(c.scale);
        obj.setLocalRotation({0, 0, c.turn});
        Collider& col = obj.add<Collider>(c.shape);
        for (Vec2 p : c.inside)
            EXPECT_EQ(engine.physics().overlapPoint(p), std::vector<Collider*>{&col})
                << c.what << ": (" << p.x << ", " << p.y << ") should be inside";
        for (Vec2 p : c.outside)
            EXPECT_TRUE(engine.physics().overlapPoint(p).empty())
                << c.what << ": (" << p.x << ", " << p.y << ") should be outside";
    }
}

// The ray runs along the x axis from outside each shape, so the expected distance is 5 less the
// shape's reach to the left: 4.275 for the diamond, 3.5 for the circle, and about 4.293 for the
// unit box, whose half diagonal is the square root of 0.5.
TEST(ColliderPlacement, ProbesMeetEachShapeAtItsOutline) {
    struct Case {
        const char* what;
        ColliderShape shape;
        float turn;
        float distance;  // from (-5, 0) going +x
    } cases[] = {
        {"diamond", diamond(), 0, 5 - 0.725f},
        {"circle", CircleShape{1.5f}, 0, 3.5f},
        {"box turned 45°", BoxShape{{1, 1}}, 45, 5 - std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& obj = engine.create("obj");
        obj.setLocalRotation({0, 0, c.turn});
        Collider& col = obj.add<Collider>(c.shape);
        auto hit = engine.physics().raycast({-5, 0}, {1, 0}, 10);
        // ASSERT leaves the test when nothing was hit, before the checks below dereference the
        // result.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider, &col) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4) << c.what;
        EXPECT_NEAR(hit->point.x, -5 + c.distance, 1e-4) << c.what;
        EXPECT_NEAR(hit->point.y, 0, 1e-4) << c.what;
    }
}

// The queries between the changes matter: each one makes the world build its shapes, so the next
// change has to be noticed rather than picked up by a first build. The point (1.5, 0) is outside
// the box, which reaches 0.5, and inside the circle of radius 2. Once the circle is centred on x =
// 10 it spans 8 to 12, so it holds 11.5 and no longer 1.5.
TEST(ColliderPlacement, ReshapeAndMoveTakeEffectOnTheNextQuery) {
    Engine engine;
    GameObject& obj = engine.create("a");
    Collider& col = obj.add<Collider>(BoxShape{{1, 1}});
    EXPECT_TRUE(engine.physics().overlapPoint({1.5f, 0}).empty());
    col.setShape(CircleShape{2});
    EXPECT_EQ(engine.physics().overlapPoint({1.5f, 0}).size(), 1u);
    obj.setPosition({10, 0, 0});
    EXPECT_TRUE(engine.physics().overlapPoint({1.5f, 0}).empty());
    EXPECT_EQ(engine.physics().overlapPoint({11.5f, 0}).size(), 1u);
}

}  // namespace
}  // namespace farm

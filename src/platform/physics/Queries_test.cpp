// Ray probes and overlap queries: what they meet first, how ties fall, and that inactive
// colliders are never met.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

// The tests that run a table of cases build an Engine per case instead of using this one, so
// colliders of one case cannot be met in the next.
struct QueriesTest : ::testing::Test {
    Engine engine;
    // Bound from `engine`, so it must stay declared after it: members are initialised in
    // declaration order.
    PhysicsWorld& world = engine.physics();

    // The default box reaches half a unit to each side of `pos`: placed at x 3, its near face is
    // at 2.5.
    Collider& place(const std::string& name, Vec3 pos, ColliderShape shape = BoxShape{{1, 1}}) {
        GameObject& o = engine.create(name);
        o.setPosition(pos);
        return o.add<Collider>(std::move(shape));
    }
    // A miss becomes the text "nothing", so hits and misses compare as plain strings and a failure
    // prints which object was met. No test object may take that name.
    static std::string nameOf(const std::optional<RayHit>& hit) {
        return hit ? hit->collider->gameObject().name() : "nothing";
    }
    static std::vector<std::string> names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name());
        return out;
    }
};

// A ray that starts inside a collider meets it at distance 0, at the start point itself. Each
// surrounding shape ends at x = 2 while the box ahead begins at 0.75, so a cast that looked for
// edge crossings alone would report "ahead".
TEST_F(QueriesTest, ProbeFromInsideMeetsThatColliderFirst) {
    struct Case {
        const char* what;
        ColliderShape around;  // contains the start point (0, 0)
    } cases[] = {
        {"box", BoxShape{{4, 4}}},
        {"circle", CircleShape{2}},
        {"diamond", PolygonShape{{{0, 1}, {2, 0}, {0, -1}, {-2, 0}}}},
    };
    for (const Case& c : cases) {
        Engine e;
        GameObject& around = e.create("around");
        around.add<Collider>(c.around);
        GameObject& ahead = e.create("ahead");  // later-created and nearer its own edge
        ahead.setPosition({1, 0, 0});
        ahead.add<Collider>(BoxShape{{0.5f, 0.5f}});
        auto hit = e.physics().raycast({0, 0}, {1, 0}, 10);
        // ASSERT rather than EXPECT, since the lines below dereference the hit.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(nameOf(hit), "around") << c.what;
        EXPECT_EQ(hit->distance, 0) << c.what;
        EXPECT_EQ(hit->point, (Vec2{0, 0})) << c.what;
    }
}

// Boxes at x 3 and 3.5 are met at distances 2.5 and 3, so the nearer wins whichever was made
// first. In the last case both boxes contain the start, both distances are 0, and the later object
// wins.
TEST_F(QueriesTest, TiesGoToTheSmallerDistanceThenTheLaterCreatedObject) {
    struct Case {
        const char* what;
        Vec3 firstPos, secondPos;
        const char* winner;
    } cases[] = {
        {"same outline", {3, 0, 0}, {3, 0, 0}, "second"},
        {"first nearer", {3, 0, 0}, {3.5f, 0, 0}, "first"},
        {"second nearer", {3.5f, 0, 0}, {3, 0, 0}, "second"},
        {"both around the start", {0, 0, 0}, {0.2f, 0, 0}, "second"},
    };
    for (const Case& c : cases) {
        Engine e;
        GameObject& first = e.create("first");
        GameObject& second = e.create("second");
        first.setPosition(c.firstPos);
        second.setPosition(c.secondPos);
        // The later object's collider joins the world first, so neither the registration
        // nor the memory order matches the creation order.
        second.add<Collider>(BoxShape{{1, 1}});
        first.add<Collider>(BoxShape{{1, 1}});
        EXPECT_EQ(nameOf(e.physics().raycast({0, 0}, {1, 0}, 10)), c.winner) << c.what;
    }
}

// The target spans x -0.5 to 0.5, the probe -0.3 to 0.7 and "behind" starts at 4.5. A ray from -3
// meets the target at 2.5; once the target is inactive, the probe is next at 2.7.
TEST_F(QueriesTest, InactiveCollidersAreNeverMet) {
    struct Case {
        const char* what;
        std::function<void(GameObject& target, GameObject& parent)> deactivate;
    } cases[] = {
        {"disabled", [](auto& t, auto&) { t.template get<Collider>()->setEnabled(false); }},
        {"hidden", [](auto& t, auto&) { t.setActive(false); }},
        {"parent hidden", [](auto&, auto& p) { p.setActive(false); }},
    };
    for (const Case& c : cases) {
        Engine e;
        GameObject& behind = e.create("behind");
        behind.setPosition({5, 0, 0});
        behind.add<Collider>(BoxShape{{1, 1}});
        GameObject& parent = e.create("parent");
        GameObject& target = e.create("target", &parent);
        target.add<Collider>(BoxShape{{1, 1}});
        GameObject& probe = e.create("probe");
        probe.setPosition({0.2f, 0, 0});
        Collider& probeShape = probe.add<Collider>(BoxShape{{1, 1}});
        // Proves that the target is in the way while active; without this the checks after
        // deactivation could pass for the wrong reason.
        ASSERT_EQ(nameOf(e.physics().raycast({-3, 0}, {1, 0}, 10)), "target") << c.what;

        c.deactivate(target, parent);
        EXPECT_EQ(nameOf(e.physics().raycast({-3, 0}, {1, 0}, 10)), "probe") << c.what;
        // A ray with no direction and no length still meets the collider around its start.
        EXPECT_EQ(nameOf(e.physics().raycast({0, 0}, {0, 0}, 0)), "probe") << c.what;
        // x -0.4 lies inside the target but left of the probe's edge at -0.3, so an active target
        // would be the one collider listed here.
        EXPECT_EQ(names(e.physics().overlapPoint({-0.4f, 0})), std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(names(e.physics().overlapping(probeShape)), std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(e.physics().overlapping(*target.get<Collider>()), std::vector<Collider*>{})
            << c.what << ": an inactive collider overlaps nothing";
    }
}

// The near box begins at 2.5. The direction (2, 0) is normalised first, so a length of 2.4 falls
// short and 2.6 reaches; if the length counted in multiples of the direction, 2.4 would already
// reach 4.8.
TEST_F(QueriesTest, ProbeStopsAtItsLengthAndHonoursItsFilter) {
    place("near", {3, 0, 0}).gameObject().setTag("Wall");
    place("far", {8, 0, 0});
    EXPECT_EQ(nameOf(world.raycast({0, 0}, {2, 0}, 2.4f)), "nothing");
    EXPECT_EQ(nameOf(world.raycast({0, 0}, {2, 0}, 2.6f)), "near");
    // The filter returns true for colliders that may be met; one it rejects does not block the
    // ray, which goes on to the box behind.
    auto notWall = [](const Collider& c) { return !c.gameObject().compareTag("Wall"); };
    EXPECT_EQ(nameOf(world.raycast({0, 0}, {1, 0}, 10, notWall)), "far");
    // An infinite length is valid input, unlike the NaN and negative lengths tested below.
    EXPECT_EQ(nameOf(world.raycast({0, 0}, {1, 0}, std::numeric_limits<float>::infinity())),
              "near");
    EXPECT_EQ(nameOf(world.raycast({0, 0}, {-1, 0}, 10)), "nothing");
    // This box contains the ray's start and would win at distance 0 if `probed` were left on. The
    // flag affects rays, while point queries still list the collider.
    Collider& tapArea = place("tap area", {0, 0, 0}, BoxShape{{20, 20}});
    tapArea.probed = false;
    EXPECT_EQ(nameOf(world.raycast({0, 0}, {1, 0}, 10)), "near")
        << "a tap area around the start is passed through";
    EXPECT_EQ(names(world.overlapPoint({0, 0})), std::vector<std::string>{"tap area"})
        << "and still found under the pointer";
    // Falling from y 5 to the box's top at y 0.5 gives 4.5 world units.
    auto hit = world.raycast({3, 5}, {0, -3}, 10);  // direction length does not matter
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
}

// The box spans -0.5 to 0.5, so a valid ray from -3 along x would meet it at 2.5. Each miss here
// is therefore due to the NaN or the negative length.
TEST_F(QueriesTest, BadProbeInputMeetsNothingRatherThanFailing) {
    place("box", {0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(nameOf(world.raycast({nan, 0}, {1, 0}, 10)), "nothing");
    EXPECT_EQ(nameOf(world.raycast({-3, 0}, {1, 0}, nan)), "nothing");
    EXPECT_EQ(nameOf(world.raycast({-3, 0}, {nan, 0}, 10)), "nothing");
    EXPECT_EQ(nameOf(world.raycast({-3, 0}, {1, 0}, -5)), "nothing");
    EXPECT_TRUE(world.overlapPoint({nan, nan}).empty());
}

TEST_F(QueriesTest, OverlapQueriesListInCreationOrder) {
    // Made first but given its colliders last, so listing by registration would put it at the end;
    // the expected lists go by the object's creation.
    GameObject& late = engine.create("late-made");
    place("c", {0.5f, 0, 0});
    place("a", {0, 0, 0}, CircleShape{0.6f});
    place("far", {5, 0, 0});
    late.setPosition({-0.3f, 0, 0});
    Collider& lateShape = late.add<Collider>(BoxShape{{1, 1}});
    late.add<Collider>(CircleShape{0.5f});  // its own second collider is not "another"
    // The point is inside both of this object's colliders, and a point query lists each collider,
    // hence the name twice.
    EXPECT_EQ(names(world.overlapPoint({0.1f, 0})),
              (std::vector<std::string>{"late-made", "late-made", "c", "a"}));
    EXPECT_EQ(names(world.overlapping(lateShape)), (std::vector<std::string>{"c", "a"}));
    auto notA = [](const Collider& c) { return c.gameObject().name() != "a"; };
    EXPECT_EQ(names(world.overlapping(lateShape, notA)), (std::vector<std::string>{"c"}));
}

TEST_F(QueriesTest, DestroyedCollidersLeaveTheWorld) {
    Collider& gone = place("gone", {0, 0, 0});
    place("stays", {3, 0, 0});
    engine.destroy(&gone.gameObject());
    // Queried straight after destroy(), with no update between: a collider still registered would
    // be met at 2.5, before "stays" at 5.5.
    EXPECT_EQ(nameOf(world.raycast({-3, 0}, {1, 0}, 10)), "stays");
    EXPECT_TRUE(world.overlapPoint({0, 0}).empty());
}

}  // namespace
}  // namespace farm

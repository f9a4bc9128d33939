#pragma once
// Internal to the physics layer: a collider's shape placed in world space as Box2D shapes,
// and the bookkeeping the PhysicsWorld keeps per collider. Game code never includes this.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Placement.h"

namespace farm {

/// A collider's world shape. Shapes whose world image is degenerate (a zero scale, say)
/// have none, so they meet nothing instead of handing Box2D a polygon it would replace with a
/// default box.
class WorldShape {
public:
    /// Returns false, leaving no shape, when the placed shape is degenerate.
    bool build(const ColliderShape& shape, const Placement& placement);
    bool valid() const { return valid_; }
    void clear() { valid_ = false; }
    const b2Shape& shape() const;
    const b2AABB& aabb() const { return aabb_; }
    bool contains(Vec2 p) const;
    bool overlaps(const WorldShape& other) const;
    /// Box2D's ray cast: true with the entry fraction when the ray enters the shape from outside.
    bool rayCast(const b2RayCastInput& input, b2RayCastOutput& output) const;

private:
    bool buildPolygon(const Vec2* points, size_t count, const Placement& placement);
    bool buildCircle(const CircleShape& circle, const Placement& placement);

    b2PolygonShape polygon_;
    b2CircleShape circle_;
    bool isCircle_ = false;
    bool valid_ = false;
    b2AABB aabb_{};
};

/// What the PhysicsWorld keeps for each registered collider.
struct ColliderState {
    uint64_t id = 0;        // registration order: breaks ties between colliders of one object
    int proxy = -1;         // broad-phase proxy while the collider has a world shape
    size_t slot = 0;        // index in the world's slots
    bool pending = false;   // queued to have its contacts re-checked in the next pass
    WorldShape world;
    std::vector<Collider*> touching;  // partners of the contacts already reported
};

}  // namespace farm

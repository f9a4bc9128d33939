#include "platform/physics/ColliderGeometry.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace farm {

static_assert(Collider::kMaxPolygonPoints == b2_maxPolygonVertices);

namespace {
// Box2D welds points closer than half its slop and falls back to a unit box when fewer than
// three remain; anything this small is treated as no shape at all.
constexpr float kMinLength = b2_linearSlop;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
const b2Transform& identity() {
    static const b2Transform xf = [] {
        b2Transform t;
        t.SetIdentity();
        return t;
    }();
    return xf;
}
}  // namespace

bool WorldShape::build(const ColliderShape& shape, const Placement& placement) {
    valid_ = false;
    if (auto* box = std::get_if<BoxShape>(&shape)) {
        Vec2 h = box->size * 0.5f, c = box->offset;
        std::array<Vec2, 4> corners{{{c.x - h.x, c.y - h.y},
                                     {c.x + h.x, c.y - h.y},
                                     {c.x + h.x, c.y + h.y},
                                     {c.x - h.x, c.y + h.y}}};
        valid_ = buildPolygon(corners.data(), corners.size(), placement);
    } else if (auto* poly = std::get_if<PolygonShape>(&shape)) {
        valid_ = buildPolygon(poly->points.data(), poly->points.size(), placement);
    } else {
        valid_ = buildCircle(std::get<CircleShape>(shape), placement);
    }
    return valid_;
}

bool WorldShape::buildPolygon(const Vec2* points, size_t count, const Placement& placement) {
    if (count < 3 || count > size_t(b2_maxPolygonVertices)) return false;
    std::array<b2Vec2, b2_maxPolygonVertices> world;
    float twiceArea = 0;
    for (size_t i = 0; i < count; ++i) {
        Vec2 p = placement.apply(points[i]);
        Vec2 q = placement.apply(points[(i + 1) % count]);
        if (!finite(p) || (q - p).length() < kMinLength) return false;
        twiceArea += p.x * q.y - q.x * p.y;
        world[i] = toB2(p);
    }
    // The affine image of a convex polygon stays convex, so this is the hull's area.
    if (!(std::abs(twiceArea) * 0.5f > kMinLength * kMinLength)) return false;
    polygon_.Set(world.data(), int32(count));
    // No skin: overlaps, point tests and ray probes then all see the same outline.
    polygon_.m_radius = 0;
    polygon_.ComputeAABB(&aabb_, identity(), 0);
    isCircle_ = false;
    return true;
}

bool WorldShape::buildCircle(const CircleShape& circle, const Placement& placement) {
    Vec2 centre = placement.apply(circle.offset);
    float radius = circle.radius * std::max(placement.ex.length(), placement.ey.length());
    if (!finite(centre) || !(radius >= kMinLength) || !std::isfinite(radius)) return false;
    circle_.m_p = toB2(centre);
    circle_.m_radius = radius;
    circle_.ComputeAABB(&aabb_, identity(), 0);
    isCircle_ = true;
    return true;
}

const b2Shape& WorldShape::shape() const {
    if (isCircle_) return circle_;
    return polygon_;
}

bool WorldShape::contains(Vec2 p) const {
    return valid_ && shape().TestPoint(identity(), toB2(p));
}

bool WorldShape::overlaps(const WorldShape& other) const {
    return valid_ && other.valid_ &&
           b2TestOverlap(&shape(), 0, &other.shape(), 0, identity(), identity());
}

bool WorldShape::rayCast(const b2RayCastInput& input, b2RayCastOutput& output) const {
    return valid_ && shape().RayCast(&output, input, identity(), 0);
}

}  // namespace farm

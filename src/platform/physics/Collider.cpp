/*
 * Checks collider shapes and keeps the physics world told of each collider's changes. The
 * constructor and setShape() pass shapes through checked(), which throws with the reason
 * validate() gives, so shape_ never takes an unusable one. Awake() registers the collider and sets
 * world_; while that is set, shape and activity changes are reported through it, and leaveWorld()
 * ends the registration.
 */
#include "platform/physics/Collider.h"

#include <cmath>
#include <stdexcept>

#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
std::string describe(Vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

std::string validatePolygon(const PolygonShape& poly) {
    const auto& p = poly.points;
    const size_t n = p.size();
    if (n < 3 || n > Collider::kMaxPolygonPoints)
        return "polygon needs 3 to " + std::to_string(Collider::kMaxPolygonPoints) +
               " points, got " + std::to_string(n);
    // The sum of cross products around the outline is twice its signed area, and only the sign is
    // used. For (0, 0), (1, 0), (1, 1) it is 0 + 1 + 0 = 1, so that outline is counterclockwise
    // with y up.
    float twiceArea = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!finite(p[i])) return "polygon point " + std::to_string(i) + " is not a finite number";
        twiceArea += cross(p[i], p[(i + 1) % n]);
    }
    const float winding = twiceArea > 0 ? 1.f : -1.f;
    // Convex and simple: every other point lies strictly inside each edge's half-plane. This
    // also rejects repeated points, points on a line and outlines that wind twice.
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], edge = p[(i + 1) % n] - a;
        for (size_t k = 0; k < n; ++k) {
            if (k == i || k == (i + 1) % n) continue;
            // Multiplying by the winding makes the inner side positive for either order. The
            // negated test also rejects zero, a point on the edge's line, and NaN from overflow.
            if (!(cross(edge, p[k] - a) * winding > 0))
                return "polygon is not convex at the edge from point " + std::to_string(i) + " " +
                       describe(a) + ": list the outline's corners in order, none repeated " +
                       "and no three on a line";
        }
    }
    return {};
}
}  // namespace

std::string Collider::validate(const ColliderShape& shape) {
    if (auto* box = std::get_if<BoxShape>(&shape)) {
        if (!finite(box->size) || !finite(box->offset) || !(box->size.x > 0) ||
            !(box->size.y > 0))
            return "box needs a positive finite size and a finite offset, got size " +
                   describe(box->size) + " offset " + describe(box->offset);
        return {};
    }
    if (auto* circle = std::get_if<CircleShape>(&shape)) {
        if (!std::isfinite(circle->radius) || !(circle->radius > 0) || !finite(circle->offset))
            return "circle needs a positive finite radius and a finite offset, got radius " +
                   std::to_string(circle->radius) + " offset " + describe(circle->offset);
        return {};
    }
    return validatePolygon(std::get<PolygonShape>(shape));
}

namespace {
ColliderShape checked(ColliderShape shape) {
    if (std::string why = Collider::validate(shape); !why.empty())
        throw std::invalid_argument("Collider: " + why);
    return shape;
}
}  // namespace

Collider::Collider(ColliderShape shape, bool isTrigger)
    : shape_(checked(std::move(shape))),
      isTrigger_(isTrigger),
      state_(std::make_unique<ColliderState>()) {}

// The body runs before the members are destroyed, so state_ still exists while the world removes
// the collider.
Collider::~Collider() { leaveWorld(); }

void Collider::setShape(ColliderShape shape) {
    shape_ = checked(std::move(shape));
    // Before Awake() there is no world to tell; the shape is just stored.
    if (world_) world_->colliderChanged(*this);
}

bool Collider::active() const {
    return enabled() && gameObject().shown() && !gameObject().destroyed();
}

void Collider::Awake() {
    world_ = &engine().physics();
    world_->add(*this);
}

void Collider::OnEnable() {
    if (world_) world_->colliderChanged(*this);
}

void Collider::OnDisable() {
    if (world_) world_->colliderDeactivated(*this);
}

void Collider::OnDestroy() { leaveWorld(); }

// Clearing world_ makes a second call do nothing, as when the destructor runs after OnDestroy().
void Collider::leaveWorld() {
    if (world_) world_->remove(*this);
    world_ = nullptr;
}

}  // namespace farm

#pragma once
// A collider gives its object a 2D shape for trigger contacts, ray probes and pointer hits.
// The shape is given in the object's local space and follows the object's world position,
// scale and z rotation. It is active while the component is enabled and its object is shown
// and not destroyed; only active colliders touch or are touched.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Component.h"

namespace farm {

class PhysicsWorld;
struct ColliderState;

/// A rectangle in local space: full width and height (world units before scaling), centred
/// at `offset`.
struct BoxShape {
    Vec2 size{1, 1};
    Vec2 offset{};
};

/// A convex polygon in local space: 3 to Collider::kMaxPolygonPoints points, in either
/// winding order, no three consecutive ones on a line.
struct PolygonShape {
    std::vector<Vec2> points;
};

/// A circle in local space; the radius scales with the larger of the object's two world axes.
struct CircleShape {
    float radius = 0.5f;
    Vec2 offset{};
};

using ColliderShape = std::variant<BoxShape, PolygonShape, CircleShape>;

class Collider final : public Component {
public:
    /// Box2D's limit on polygon points (b2_maxPolygonVertices).
    static constexpr size_t kMaxPolygonPoints = 8;
    /// Empty when `shape` is usable, else the reason it is not (data loaders report it).
    static std::string validate(const ColliderShape& shape);

    /// Throws std::invalid_argument with validate()'s reason for an unusable shape.
    explicit Collider(ColliderShape shape = BoxShape{}, bool isTrigger = false);
    ~Collider() override;

    const ColliderShape& shape() const { return shape_; }
    /// Throws std::invalid_argument like the constructor; the old shape is kept then.
    void setShape(ColliderShape shape);
    /// Carried for the game's own rules and probe filters. This world has no solid response,
    /// so every overlap of active colliders is reported as a trigger contact.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { isTrigger_ = trigger; }
    /// Enabled, and its object shown and not destroyed.
    bool active() const;

    /// False for an area that only catches the pointer (a tap area reaching over the places
    /// around its object): ray probes pass through it. Contacts and pointer hits are as usual.
    bool probed = true;

    // Registration and activity changes; the world reads the rest from the object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void leaveWorld();

    ColliderShape shape_;
    bool isTrigger_;
    PhysicsWorld* world_ = nullptr;  // set while registered
    std::unique_ptr<ColliderState> state_;
};

}  // namespace farm

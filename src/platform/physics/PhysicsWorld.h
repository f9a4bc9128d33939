#pragma once
// Trigger contacts and ray probes over the active colliders, on Box2D's collision module.
//
// World shapes are rebuilt lazily: nothing is done while no object moved, showed or hid
// (GameObject::changeEpoch) and no collider was added, removed, enabled, disabled or reshaped;
// otherwise only colliders whose placement changed are rebuilt and re-checked, against the
// candidates of a dynamic AABB tree.
//
// Shapes are closed, as Box2D tests them: outlines that merely touch overlap (so neighbouring
// grid cells touch each other), and a point on an outline is inside.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Placement.h"

class b2DynamicTree;

namespace farm {

class Engine;
class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;      // where the ray meets the collider (the start point when inside it)
    float distance;  // from the start, in world units
};

/// Accepts the colliders a query may return; an empty filter accepts every one.
using ColliderFilter = std::function<bool(const Collider&)>;

class PhysicsWorld {
public:
    /// Longest ray a probe follows, so an unbounded (infinite) probe stays finite.
    static constexpr float kMaxRayLength = 1e6f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Frame phase: every pair of active colliders (of different objects) that began to
    /// overlap since the last pass gets one OnTriggerEnter on every component of both objects,
    /// the pair's earlier-created object first, pairs ordered by their objects' creation.
    /// A pair is forgotten when it separates or one side turns inactive, so a new overlap
    /// reports again. Delivery skips a side whose object an earlier delivery of the same pass
    /// hid or destroyed.
    void deliverNewContacts();

    /// The first active collider along the ray from `origin` in `direction` (any length) up to
    /// `maxDistance`. A collider containing `origin` is met at distance 0. Ties go to the
    /// smaller distance, then the later-created object. A zero direction or distance meets
    /// only what contains `origin`.
    /// Colliders that are not `probed` are passed through.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                  const ColliderFilter& filter = {});
    /// Every active collider containing `point`, ordered by object creation.
    std::vector<Collider*> overlapPoint(Vec2 point, const ColliderFilter& filter = {});
    /// Every active collider of another object overlapping `collider`, ordered by object
    /// creation; empty when `collider` is inactive.
    std::vector<Collider*> overlapping(const Collider& collider,
                                       const ColliderFilter& filter = {});

private:
    friend class Collider;
    void add(Collider& c);
    void remove(Collider& c);
    /// Its shape changed or it may have turned active: rebuild and re-check it.
    void colliderChanged(Collider& c);
    /// It turned inactive: its contacts end now, so showing it again reports anew.
    void colliderDeactivated(Collider& c);

    /// The per-collider data a refresh reads, kept together so a pass over hundreds of
    /// colliders that did not move stays cheap.
    struct Slot {
        Collider* collider;
        Placement placement{};  // the world shape's placement, while `placed`
        bool placed = false;    // active and placed at `placement` with its current shape
        bool shaped = false;    // has a world shape and a tree proxy
    };
    struct Contact {
        Collider* first;   // the earlier-created side, told first
        Collider* second;
    };
    /// Objects first by creation, then colliders of one object by registration.
    static bool createdBefore(const Collider& a, const Collider& b);
    bool inContact(const Collider& a, const Collider& b) const;
    void refresh();
    void place(Slot& slot);
    void dropShape(Collider& c);
    void recheck(Collider& c);
    void deliver(Collider& self, Collider& other);
    void link(Collider& a, Collider& b);
    void unlink(Collider& a, Collider& b);
    void unlinkAll(Collider& c);
    /// Calls visit(collider) for each active collider whose tree box overlaps [lo, hi].
    template <class F>
    void forEachCandidate(Vec2 lo, Vec2 hi, F&& visit) const;

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Slot> slots_;
    std::vector<Collider*> pending_;  // placed anew since the last pass
    std::vector<Contact> contacts_;   // queued by the running pass
    uint64_t nextId_ = 1;
    uint64_t changes_ = 0;  // collider additions, removals, activity and shape changes
    uint64_t seenChanges_ = UINT64_MAX;
    uint64_t seenEpoch_ = UINT64_MAX;
    bool delivering_ = false;
};

}  // namespace farm

/*
 * Keeps a Box2D tree of collider boxes in step with the scene and answers contact passes, ray
 * casts and overlap queries from it. Each public call first runs a refresh, which rebuilds the
 * shapes whose placement or state changed and queues their colliders for a contact check. A
 * contact pass then compares the queued colliders with their old partners and with the tree's
 * candidates, sorts the newly found pairs and tells both sides. The partner lists are shared state
 * and must stay symmetric: they decide whether a pair is new and whether it may still be told.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGeometry.h"

namespace farm {

namespace {
// Shorter probes than this are point probes: Box2D's tree needs a ray of some length.
constexpr float kMinRayLength = 1e-6f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool accepts(const ColliderFilter& filter, const Collider& c) { return !filter || filter(c); }
bool contains(const std::vector<Collider*>& list, const Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Box2D's tree calls back through named member functions; these forward to lambdas.
template <class F>
struct TreeQuery {
    // Held by reference, so the callable must outlive the tree call; both users keep it on the
    // stack.
    F& visit;
    bool QueryCallback(int32 proxy) {
        visit(proxy);
        // Returning false would end the tree's walk at this candidate.
        return true;
    }
};
template <class F>
struct TreeRay {
    F& visit;
    // The returned value becomes the ray's new maximum fraction, and 0 ends the cast.
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) { return visit(input, proxy); }
};
}  // namespace

PhysicsWorld::PhysicsWorld(Engine&) : tree_(std::make_unique<b2DynamicTree>()) {}

PhysicsWorld::~PhysicsWorld() {
    // A collider may outlive the world, so its back pointer is cleared.
    for (Slot& slot : slots_) slot.collider->world_ = nullptr;
}

bool PhysicsWorld::createdBefore(const Collider& a, const Collider& b) {
    uint64_t sa = a.gameObject().serial(), sb = b.gameObject().serial();
    return sa != sb ? sa < sb : a.state_->id < b.state_->id;
}

// The tree stores boxes enlarged by a margin, so a visited collider may not really meet the range.
// Callers must follow up with an exact shape test.
template <class F>
void PhysicsWorld::forEachCandidate(Vec2 lo, Vec2 hi, F&& visit) const {
    auto onProxy = [&](int32 proxy) { visit(*static_cast<Collider*>(tree_->GetUserData(proxy))); };
    TreeQuery<decltype(onProxy)> query{onProxy};
    b2AABB box;
    box.lowerBound = {lo.x, lo.y};
    box.upperBound = {hi.x, hi.y};
    tree_->Query(&query, box);
}

// ---- registration ----------------------------------------------------------------------

void PhysicsWorld::add(Collider& c) {
    c.state_->id = nextId_++;
    c.state_->slot = slots_.size();
    // The new slot is not yet placed, so the next refresh builds its shape.
    slots_.push_back({&c});
    ++changes_;
}

void PhysicsWorld::remove(Collider& c) {
    // Must come first, while the collider's slot index is still valid and its partners can still
    // be reached.
    dropShape(c);
    // Slots are unordered: the last one fills the gap.
    const size_t i = c.state_->slot;
    // When the collider is already last, this copies the slot onto itself and the pop removes it.
    slots_[i] = slots_.back();
    slots_[i].collider->state_->slot = i;
    slots_.pop_back();
    if (c.state_->pending) std::erase(pending_, &c);
    c.state_->pending = false;
    // Entries are blanked rather than erased because a handler may cause this removal while
    // deliverNewContacts is walking the list by index.
    for (Contact& k : contacts_)
        if (k.first == &c || k.second == &c) k = {nullptr, nullptr};
    c.world_ = nullptr;
    ++changes_;
}

void PhysicsWorld::colliderChanged(Collider& c) {
    // Forces a rebuild even if the object has not moved; otherwise place would see an equal
    // placement and keep the old shape.
    slots_[c.state_->slot].placed = false;
    ++changes_;
}

void PhysicsWorld::colliderDeactivated(Collider& c) {
    // Ending the contacts now, not at the next refresh, lets a collider that is hidden and shown
    // again between two passes report anew. Its shape stays in the tree until a refresh finds it
    // inactive.
    unlinkAll(c);
    slots_[c.state_->slot].placed = false;
    ++changes_;
}

// ---- world shapes ----------------------------------------------------------------------

void PhysicsWorld::refresh() {
    const uint64_t epoch = GameObject::changeEpoch();
    // Both counters are needed: the epoch covers the scene's objects, and changes_ covers the
    // colliders themselves.
    if (epoch == seenEpoch_ && changes_ == seenChanges_) return;
    seenEpoch_ = epoch;
    seenChanges_ = changes_;
    for (Slot& slot : slots_) place(slot);
}

void PhysicsWorld::place(Slot& slot) {
    Collider& c = *slot.collider;
    if (!c.active()) {
        if (slot.shaped) dropShape(c);
        slot.placed = false;
        return;
    }
    Placement placement = Placement::of(c.gameObject());
    if (slot.placed && placement == slot.placement) return;
    slot.placement = placement;
    // Set before the build, so a degenerate shape is not retried on each refresh but only after a
    // change.
    slot.placed = true;
    ColliderState& s = *c.state_;
    if (!s.world.build(c.shape(), placement)) {
        dropShape(c);
        return;
    }
    if (s.proxy < 0) s.proxy = tree_->CreateProxy(s.world.aabb(), &c);
    else tree_->MoveProxy(s.proxy, s.world.aabb(), b2Vec2(0, 0));
    slot.shaped = true;
    // The flag keeps a collider in the queue once, however often it moves between passes.
    if (!s.pending) {
        s.pending = true;
        pending_.push_back(&c);
    }
}

// Also works for a collider without a shape. Clearing the world shape makes its overlap tests fail
// from here on.
void PhysicsWorld::dropShape(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.proxy >= 0) tree_->DestroyProxy(s.proxy);
    s.proxy = -1;
    s.world.clear();
    slots_[s.slot].shaped = false;
    unlinkAll(c);
}

// ---- contacts --------------------------------------------------------------------------

void PhysicsWorld::link(Collider& a, Collider& b) {
    a.state_->touching.push_back(&b);
    b.state_->touching.push_back(&a);
}

void PhysicsWorld::unlink(Collider& a, Collider& b) {
    std::erase(a.state_->touching, &b);
    std::erase(b.state_->touching, &a);
}

void PhysicsWorld::unlinkAll(Collider& c) {
    // Edits only the partners' lists while walking this one; a collider is never its own partner,
    // since recheck skips colliders of the same object.
    for (Collider* other : c.state_->touching) std::erase(other->state_->touching, &c);
    c.state_->touching.clear();
}

bool PhysicsWorld::inContact(const Collider& a, const Collider& b) const {
    auto live = [this](const Collider& c) {
        return c.world_ == this && c.active() && !c.gameObject().destroyPending();
    };
    return live(a) && live(b) && contains(a.state_->touching, &b);
}

// Ends the contacts that have separated, then links and queues the new ones. If both sides of a
// pair are pending, the second recheck finds the link made by the first, so the pair is queued
// once.
void PhysicsWorld::recheck(Collider& c) {
    ColliderState& s = *c.state_;
    auto partners = s.touching;  // unlinking edits the list
    for (Collider* other : partners)
        if (!s.world.overlaps(other->state_->world)) unlink(c, *other);
    const b2AABB& box = s.world.aabb();
    forEachCandidate({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y},
                     [&](Collider& other) {
                         if (&other.gameObject() == &c.gameObject() ||
                             contains(s.touching, &other) ||
                             !s.world.overlaps(other.state_->world))
                             return;
                         link(c, other);
                         contacts_.push_back(createdBefore(c, other) ? Contact{&c, &other}
                                                                     : Contact{&other, &c});
                     });
}

void PhysicsWorld::deliverNewContacts() {
    if (delivering_) return;  // a contact handler cannot start a nested pass
    refresh();
    for (Collider* c : pending_) {
        c->state_->pending = false;
        // A collider that lost its shape after being queued has no proxy, and its contacts have
        // already ended.
        if (c->state_->proxy >= 0) recheck(*c);
    }
    pending_.clear();
    if (contacts_.empty()) return;

    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
        if (x.first != y.first) return createdBefore(*x.first, *y.first);
        return createdBefore(*x.second, *y.second);
    });
    // Clears the queue and the flag even when a handler throws; a flag left set would block later
    // passes.
    struct Guard {
        PhysicsWorld& w;
        ~Guard() {
            w.contacts_.clear();
            w.delivering_ = false;
        }
    } guard{*this};
    // Handlers may still run queries. Any shape these rebuild goes into pending_, which is already
    // emptied, and waits for the next pass.
    delivering_ = true;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        // Re-read after each side: a handler may remove either collider.
        if (contacts_[i].first) deliver(*contacts_[i].first, *contacts_[i].second);
        // Testing one side is enough, because remove blanks both.
        if (contacts_[i].first) deliver(*contacts_[i].second, *contacts_[i].first);
    }
}

void PhysicsWorld::deliver(Collider& self, Collider& other) {
    // Keep both objects alive even if a handler destroys one outside a frame.
    auto keepSelf = self.gameObject().weak().lock();
    auto keepOther = other.gameObject().weak().lock();
    GameObject& obj = self.gameObject();
    const size_t count = obj.components().size();  // components added meanwhile wait
    // The contact is tested again before each component, so delivery stops as soon as a handler
    // hides, destroys or separates either side.
    for (size_t i = 0; i < count && inContact(self, other); ++i)
        obj.components()[i]->OnTriggerEnter(other);
}

// ---- queries ---------------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                            const ColliderFilter& filter) {
    refresh();
    // An infinite distance is allowed, since it is capped below; NaN could not be ordered against
    // anything.
    if (!finite(origin) || std::isnan(maxDistance)) return std::nullopt;
    std::optional<RayHit> best;
    auto offer = [&](Collider& c, float distance, Vec2 point) {
        if (!c.probed || !accepts(filter, c)) return;
        // On equal distances the later-created object wins, while the overlap queries list earlier
        // ones first.
        if (!best || distance < best->distance ||
            (distance == best->distance && createdBefore(*best->collider, c)))
            best = RayHit{&c, point, distance};
    };

    const float length = direction.length();
    const float reach = std::min(maxDistance, kMaxRayLength);
    // Written as negations so that a NaN length also lands here. Zero, negative or tiny distances
    // become point probes too.
    if (!(length > 0) || !std::isfinite(length) || !(reach > kMinRayLength)) {
        forEachCandidate(origin, origin, [&](Collider& c) {
            if (c.state_->world.contains(origin)) offer(c, 0, origin);
        });
        return best;
    }

    // With a unit direction, a hit fraction times reach is the distance: 0.35 of a reach of 10 is
    // 3.5.
    const Vec2 dir = direction * (1 / length);
    b2RayCastInput ray;
    ray.p1 = {origin.x, origin.y};
    ray.p2 = {origin.x + dir.x * reach, origin.y + dir.y * reach};
    ray.maxFraction = 1;
    auto onProxy = [&](const b2RayCastInput& input, int32 proxy) -> float {
        Collider& c = *static_cast<Collider*>(tree_->GetUserData(proxy));
        const WorldShape& w = c.state_->world;
        b2RayCastOutput out;
        // Tested first because Box2D's ray cast reports no hit when the ray starts inside the
        // shape.
        if (w.contains(origin)) {
            offer(c, 0, origin);
        } else if (w.rayCast(ray, out)) {
            const float distance = out.fraction * reach;
            offer(c, distance, origin + dir * distance);
        }
        // Shorten the ray to the best hit so far; a hit at the start keeps the whole ray,
        // since other colliders may contain the start too (and Box2D stops at fraction 0).
        return best && best->distance > 0 ? best->distance / reach : input.maxFraction;
    };
    TreeRay<decltype(onProxy)> cast{onProxy};
    tree_->RayCast(&cast, ray);
    return best;
}

// Unlike raycast, this does not look at `probed`, so colliders that rays pass through are still
// returned.
std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 point, const ColliderFilter& filter) {
    refresh();
    std::vector<Collider*> out;
    if (!finite(point)) return out;
    forEachCandidate(point, point, [&](Collider& c) {
        if (c.state_->world.contains(point) && accepts(filter, c)) out.push_back(&c);
    });
    // The tree visits candidates in no useful order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return createdBefore(*a, *b); });
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapping(const Collider& collider,
                                                 const ColliderFilter& filter) {
    refresh();
    std::vector<Collider*> out;
    const ColliderState& s = *collider.state_;
    // Without a proxy there is no valid shape or box to search with, as when the collider is
    // inactive or degenerate.
    if (collider.world_ != this || s.proxy < 0) return out;
    const b2AABB& box = s.world.aabb();
    forEachCandidate({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y},
                     [&](Collider& c) {
                         // Comparing objects rather than colliders leaves out the collider itself
                         // as well as its siblings.
                         if (&c.gameObject() != &collider.gameObject() &&
                             s.world.overlaps(c.state_->world) && accepts(filter, c))
                             out.push_back(&c);
                     });
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return createdBefore(*a, *b); });
    return out;
}

}  // namespace farm

/*
 * Keeps an object's names, shown state, 2D transform and opacity consistent within a tree of
 * parent and child pointers. Shown state is pushed down: setActive and setParent lead to
 * refreshShown, which reports a change to the engine and recurses. World position, scale, rotation
 * and opacity are not stored but worked out by walking up to the root, so those walks depend on
 * setParent refusing cycles. Moves and shown changes raise the shared change epoch.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    // Skips the trigonometry, so unrotated objects keep their exact coordinates.
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

GameObject::GameObject(Engine& engine, std::string name, uint64_t serial)
    : engine_(engine), name_(std::move(name)), serial_(serial) {}

GameObject::~GameObject() {
    // The count is shared by all objects, so one that dies while faded must leave it, or
    // worldOpacity() would never regain its shortcut.
    if (opacity_ < 1) --seeThrough_;
}

void GameObject::setName(std::string name) {
    // Must come before the move, which leaves name unspecified. It keeps the new primary out of
    // the other names.
    std::erase(otherNames_, name);
    name_ = std::move(name);
}

void GameObject::addName(std::string name) {
    if (name.empty() || hasName(name)) return;
    otherNames_.push_back(std::move(name));
}

std::vector<std::string> GameObject::names() const {
    std::vector<std::string> all{name_};
    all.insert(all.end(), otherNames_.begin(), otherNames_.end());
    return all;
}

bool GameObject::hasName(std::string_view name) const {
    // std::find rather than std::ranges::find: the web build's libc++ (13) has no ranges algorithms.
    return name_ == name || std::find(otherNames_.begin(), otherNames_.end(), name) != otherNames_.end();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // Set before the engine is told, so the component already knows its owner when its first steps
    // run.
    c->object_ = this;
    components_.push_back(std::move(c));
    engine_.componentAttached(*components_.back());
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshShown();
}

void GameObject::refreshShown() {
    bool shown = active_ && (!parent_ || parent_->shown_);
    // An unchanged state ends the recursion, since the children depend only on their own flags and
    // this one.
    if (shown == shown_) return;
    shown_ = shown;
    ++changeEpoch_;
    engine_.shownChanged(*this, shown);
    // A step above may have reparented or toggled children: walk a copy.
    auto kids = children_;
    for (auto* ch : kids) ch->refreshShown();
}

Vec3 GameObject::localToWorld(Vec3 p) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        Vec2 scaled{p.x * o->localScale_.x, p.y * o->localScale_.y};
        Vec2 turned = rotate(scaled, o->localRot_.z);
        p = {turned.x + o->localPos_.x, turned.y + o->localPos_.y, p.z + o->localPos_.z};
    }
    return p;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->localToWorld(localPos_) : localPos_;
}

void GameObject::setPosition(Vec3 world) {
    ++changeEpoch_;
    if (!parent_) {
        localPos_ = world;
        return;
    }
    // Invert the parent chain: translate, unrotate, unscale from the root down.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = parent_; o; o = o->parent_) chain.push_back(o);
    Vec3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* o = *it;
        Vec2 v = rotate({p.x - o->localPos_.x, p.y - o->localPos_.y}, -o->localRot_.z);
        // A zero scale cannot be undone, so dividing by 1 keeps the result finite.
        float sx = o->localScale_.x != 0 ? o->localScale_.x : 1;
        float sy = o->localScale_.y != 0 ? o->localScale_.y : 1;
        p = {v.x / sx, v.y / sy, p.z - o->localPos_.z};
    }
    localPos_ = p;
}

Vec3 GameObject::worldScale() const {
    Vec3 s = localScale_;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

bool GameObject::drawable() const {
    if (!shown_) return false;
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->localScale_.x == 0 || o->localScale_.y == 0) return false;
    return true;
}

void GameObject::setOpacity(float opacity) {
    if (std::isnan(opacity)) return;
    // No change epoch: what fades keeps its place, so cached world-space data still holds.
    const bool was = opacity_ < 1;
    opacity_ = std::clamp(opacity, 0.f, 1.f);
    // Only crossing 1 changes the count: 0.5 to 0.2 leaves it alone, while 0.2 to 3 clamps to 1
    // and takes one off.
    if (was && opacity_ == 1) --seeThrough_;
    else if (!was && opacity_ < 1) ++seeThrough_;
}

float GameObject::worldOpacity() const {
    if (seeThrough_ == 0) return 1;
    float a = 1;
    for (const GameObject* o = this; o; o = o->parent_) a *= o->opacity_;
    return a;
}

float GameObject::worldRotationZ() const {
    float r = 0;
    for (const GameObject* o = this; o; o = o->parent_) r += o->localRot_.z;
    return r;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // Read while the old parent still applies. setPosition must run after the switch because it
    // inverts the new chain. Local scale and rotation are not adjusted.
    Vec3 world = position();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) setPosition(world);
    ++changeEpoch_;
    refreshShown();
}

GameObject* GameObject::findChild(std::string_view name) const {
    // A match deep under the first child wins over a direct second child.
    for (auto* ch : children_) {
        if (ch->hasName(name)) return ch;
        if (auto* found = ch->findChild(name)) return found;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& other) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

ObjectRef::ObjectRef(GameObject* obj) {
    if (obj) ptr_ = obj->weak();
}

}  // namespace farm

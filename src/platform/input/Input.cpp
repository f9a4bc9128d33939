/*
 * Queues what the backends report and turns it, once a frame, into state that components can poll
 * and into calls on pointer handlers. The feeding methods only append to queue_. dispatchEvents()
 * applies events from the front until apply() refuses one, then rebuilds the touch list and sends
 * at most one drag. endFrame() must follow the frame's polling, because it drops the one-frame
 * flags, keys and wheel steps and saves the held fingers that the next frame's touch phases are
 * worked out against.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

const TouchPoint* findTouch(const std::vector<TouchPoint>& set, int64_t id) {
    for (const TouchPoint& t : set)
        if (t.id == id) return &t;
    return nullptr;
}

/// Pointer handlers of `obj` that may hear events now.
std::vector<PointerHandler*> handlersOf(const GameObject& obj) {
    std::vector<PointerHandler*> out;
    for (auto& c : obj.components())
        if (c->enabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) out.push_back(h);
    return out;
}

/// How an object ranks under the pointer: its drawing order, then its creation.
std::pair<SortingKey, uint64_t> pointerRank(const GameObject& obj) {
    // The sorting key may come from an ancestor, but the serial is the object's own, so parts
    // under one sprite still rank among themselves by creation.
    for (const GameObject* o = &obj; o; o = o->parent())
        if (const auto* sr = o->get<SpriteRenderer>()) return {*sr, obj.serial()};
    return {SortingKey{}, obj.serial()};
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}

// ---- fed by backends ----------------------------------------------------------------------

void Input::pointerDown(Vec2 px) {
    queuedPointer_ = px;
    queue_.push_back({Event::Kind::Down, px, {}, {}, 0});
}

void Input::pointerMove(Vec2 px) {
    queuedPointer_ = px;
    queue_.push_back({Event::Kind::Move, px, {}, {}, 0});
}

// Uses queuedPointer_, not pointer_, which lags until the queue is applied: a press at (10, 10)
// released before any frame ran is released at (10, 10).
void Input::pointerUp() { pointerUp(queuedPointer_); }

void Input::pointerUp(Vec2 px) {
    queuedPointer_ = px;
    queue_.push_back({Event::Kind::Up, px, {}, {}, 0});
}

void Input::setTouches(std::vector<TouchPoint> held) {
    queue_.push_back({Event::Kind::Touches, {}, std::move(held), {}, 0});
}

void Input::keyPressed(std::string name) {
    queue_.push_back({Event::Kind::Key, {}, {}, std::move(name), 0});
}

void Input::wheel(float steps) { queue_.push_back({Event::Kind::Wheel, {}, {}, {}, steps}); }

// ---- frame phases ---------------------------------------------------------------------------

void Input::dispatchEvents() {
    // Sampled once, before any event, so polling gives one answer all frame even if a handler
    // shows or hides a canvas.
    captured_ = engine_.ui().inputCaptured();
    while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();
    // Runs without new events too, so that a finger that began last frame turns stationary.
    updateTouches();
    // Sent after the events, so several moves in a frame make one drag at the last position, and a
    // frame with a press or a release makes none.
    if (held_ && !pressedNow_ && pressTarget_ && !captured_)
        send(&PointerHandler::OnDrag, eventAt(pointer_));
}

void Input::endFrame() {
    pressedNow_ = releasedNow_ = false;
    keys_.clear();
    wheel_ = 0;
    lastFrame_ = heldTouches_;
}

// A refused event stays at the front of the queue and is applied again next frame, so each case
// returns false before it changes or moves from anything.
bool Input::apply(Event& e) {
    switch (e.kind) {
    case Event::Kind::Down:
        // While held, a queued up, down, up takes three frames: each refusal also holds back
        // everything behind it.
        if (releasedNow_) return false;
        if (held_) {  // a second press without a release: the pointer just moved
            Event move{Event::Kind::Move, e.position, {}, {}, 0};
            return apply(move);
        }
        press(e.position);
        return true;
    case Event::Kind::Up:
        if (pressedNow_) return false;
        // A release with nothing held is consumed without setting releasedNow_.
        if (held_) release(e.position);
        return true;
    case Event::Kind::Move:
        pointer_ = e.position;
        if (uiPress_) engine_.ui().pointerMove(e.position);
        return true;
    case Event::Kind::Touches:
        // A finger that began this frame is seen held for at least one frame.
        for (const TouchPoint& t : heldTouches_)
            if (!findTouch(lastFrame_, t.id) && !findTouch(e.touches, t.id)) return false;
        heldTouches_ = std::move(e.touches);
        return true;
    case Event::Kind::Key:
        if (!keyDown(e.key)) keys_.push_back(std::move(e.key));
        return true;
    case Event::Kind::Wheel:
        wheel_ += e.steps;
        return true;
    }
    return true;
}

void Input::press(Vec2 px) {
    pointer_ = pressScreen_ = px;
    held_ = pressedNow_ = true;
    const Camera* camera = engine_.ui().mainCamera();
    pressWorld_ = camera ? camera->screenToWorld(px) : Vec3{};
    pressTarget_ = nullptr;
    uiPress_ = engine_.ui().pointerDown(px);
    // Without a camera, screen controls still get the press but no map object can.
    if (uiPress_ || !camera) return;
    pressTarget_ = mapTargetAt(pressWorld_);
    if (pressTarget_) send(&PointerHandler::OnPointerDown, eventAt(px));
}

void Input::release(Vec2 px) {
    pointer_ = px;
    held_ = false;
    releasedNow_ = true;
    if (uiPress_) {
        uiPress_ = false;
        engine_.ui().pointerUp(px);
        return;
    }
    // The target is cleared only after the call, since send() reads it.
    if (pressTarget_) send(&PointerHandler::OnPointerUp, eventAt(px));
    pressTarget_ = nullptr;
}

void Input::updateTouches() {
    touches_.clear();
    for (const TouchPoint& t : heldTouches_) {
        Touch touch{t.id, t.position, {}, TouchPhase::Began};
        if (const TouchPoint* before = findTouch(lastFrame_, t.id)) {
            touch.delta = t.position - before->position;
            touch.phase = touch.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(touch);
    }
    // Lifted fingers are reported once, at their last position: endFrame() then drops them from
    // lastFrame_.
    for (const TouchPoint& t : lastFrame_)
        if (!findTouch(heldTouches_, t.id))
            touches_.push_back({t.id, t.position, {}, TouchPhase::Ended});
}

GameObject* Input::mapTargetAt(Vec3 world) const {
    GameObject* top = nullptr;
    std::pair<SortingKey, uint64_t> topRank;
    for (Collider* c : engine_.physics().overlapPoint(world.xy())) {
        GameObject& obj = c->gameObject();
        if (!obj.shown()) continue;
        auto rank = pointerRank(obj);
        // The test for no top yet is needed because the default topRank could outrank a real
        // object.
        if (!top || rank > topRank) {
            top = &obj;
            topRank = rank;
        }
    }
    // Only the topmost object's ancestors are searched; objects lying lower under the pointer are
    // not tried.
    for (GameObject* o = top; o; o = o->parent())
        if (!handlersOf(*o).empty()) return o;
    return nullptr;
}

PointerEvent Input::eventAt(Vec2 px) const {
    const Camera* camera = engine_.ui().mainCamera();
    return {px, camera ? camera->screenToWorld(px) : Vec3{}, pressScreen_, pressWorld_};
}

void Input::send(void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& e) {
    GameObject* target = pressTarget_.get();
    if (!target) return;
    // Collected first: a handler may add components to the object it is called on.
    for (PointerHandler* h : handlersOf(*target)) {
        if (!target->shown()) break;
        // Checked again although handlersOf() filtered on it, because an earlier handler in this
        // loop may have disabled this one.
        if (dynamic_cast<Component*>(h)->enabled()) (h->*call)(e);
    }
}

// ---- polling ------------------------------------------------------------------------------

Vec3 Input::pointerWorld() const {
    const Camera* camera = engine_.ui().mainCamera();
    return camera ? camera->screenToWorld(pointer_) : Vec3{};
}

const Touch& Input::touch(int i) const {
    if (i < 0 || i >= touchCount())
        throw std::out_of_range("Input::touch(" + std::to_string(i) + "): " +
                                std::to_string(touchCount()) + " touches this frame; check " +
                                "touchCount() first");
    return touches_[size_t(i)];
}

bool Input::keyDown(std::string_view name) const {
    return !captured_ && std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

bool Input::pointerOverUi() const { return engine_.ui().blocksPointer(pointer_); }

}  // namespace farm

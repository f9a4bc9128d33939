#pragma once
// The frame's pointer, touch, key and wheel state, and the routing of the primary pointer.
//
// Backends (the SDL window, the automation driver) feed events at any time; they are queued
// and applied at the start of the next frame in arrival order. A press and a release never
// land in one frame: the second waits (with everything after it) for the next frame, so a tap
// is a press in one frame and a release in the next, whatever the event timing.
//
// Routing of a press: when a shown screen control that blocks the pointer lies under it, the
// Ui system takes it (buttons, scroll lists) and no map object hears of it. Otherwise it goes
// to the object owning the topmost active collider under the pointer (highest sorting layer,
// then order, of its own or its nearest ancestor's SpriteRenderer; then the later-created
// object), or to that object's nearest ancestor with a PointerHandler; if none of them has
// one, to nobody. Drag and release go to the object that took the press.
//
// While a canvas that captures input is shown (a full-screen advert), nothing under it reacts:
// presses land on that canvas, a press held from before gets no drags (its release still
// ends it, over the screen controls), and polling reports no pointer press, hold or release,
// no touches, no wheel and no keys.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/scene/GameObject.h"

namespace farm {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t id = 0;
    Vec2 position;  // screen px
    Vec2 delta;     // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

/// One held finger as a backend reports it.
struct TouchPoint {
    int64_t id = 0;  // stable while the finger is down
    Vec2 position;   // screen px
};

class Input {
public:
    explicit Input(Engine& engine);

    // ---- fed by backends ---------------------------------------------------------------
    /// The primary pointer: left mouse button, or the first touch.
    void pointerDown(Vec2 px);
    void pointerMove(Vec2 px);
    /// Releases where the pointer last was.
    void pointerUp();
    void pointerUp(Vec2 px);
    /// Every finger now held (empty: all lifted); fingers missing from the last set ended.
    void setTouches(std::vector<TouchPoint> held);
    /// A key went down, by name ("escape", "space", "a", ...).
    void keyPressed(std::string name);
    /// Mouse wheel steps, positive away from the user.
    void wheel(float steps);

    // ---- frame phases (called by the Engine) ----------------------------------------------
    void dispatchEvents();
    void endFrame();

    // ---- polling, per frame ------------------------------------------------------------------
    Vec2 pointerScreen() const { return pointer_; }
    /// The pointer in the world through the main camera; (0, 0, 0) without a camera.
    Vec3 pointerWorld() const;
    bool pointerHeld() const { return held_ && !captured_; }
    /// Whether the next frame has input to handle: queued events, or a pointer or touch held
    /// (drags go out every frame while held).
    bool active() const { return !queue_.empty() || held_ || !heldTouches_.empty(); }
    bool pointerPressed() const { return pressedNow_ && !captured_; }
    bool pointerReleased() const { return releasedNow_ && !captured_; }
    /// Held touches (in the order fed), then those that ended this frame.
    int touchCount() const { return captured_ ? 0 : int(touches_.size()); }
    /// Throws std::out_of_range outside [0, touchCount()).
    const Touch& touch(int i) const;
    bool keyDown(std::string_view name) const;
    float wheelDelta() const { return captured_ ? 0 : wheel_; }
    /// A shown screen control that blocks the pointer is under it now.
    bool pointerOverUi() const;
    /// The map object holding the current press, else null.
    GameObject* pressTarget() const { return pressTarget_.get(); }

private:
    struct Event {
        enum class Kind { Down, Move, Up, Touches, Key, Wheel } kind;
        Vec2 position;
        std::vector<TouchPoint> touches;
        std::string key;
        float steps = 0;
    };
    /// False when the event must wait for the next frame.
    bool apply(Event& e);
    void press(Vec2 px);
    void release(Vec2 px);
    void updateTouches();
    GameObject* mapTargetAt(Vec3 world) const;
    PointerEvent eventAt(Vec2 px) const;
    void send(void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& e);

    Engine& engine_;
    std::deque<Event> queue_;
    Vec2 queuedPointer_;  // where the pointer is once the queue is applied

    Vec2 pointer_;
    bool held_ = false, pressedNow_ = false, releasedNow_ = false;
    bool uiPress_ = false;
    bool captured_ = false;  // a capturing canvas was shown when this frame's events came
    Vec2 pressScreen_;
    Vec3 pressWorld_;
    ObjectRef pressTarget_;

    std::vector<TouchPoint> heldTouches_;  // after this frame's events
    std::vector<TouchPoint> lastFrame_;    // held at the end of the previous frame
    std::vector<Touch> touches_;

    std::vector<std::string> keys_;  // went down this frame
    float wheel_ = 0;
};

}  // namespace farm

#pragma once
// Pointer events for map objects. A component that also derives from PointerHandler receives
// the primary pointer's press on its object (see Input for who gets a press), then a drag
// every later frame while the pointer is held and the release, wherever the pointer is by
// then. Calls arrive in the input phase, the first of the frame, while the object is shown
// and the component enabled.
#include "platform/scene/Math.h"

namespace farm {

struct PointerEvent {
    Vec2 screen;       // the pointer now, screen px (y down)
    Vec3 world;        // the same point in the world (z 0)
    Vec2 pressScreen;  // where the press began
    Vec3 pressWorld;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) { (void)e; }
    virtual void OnDrag(const PointerEvent& e) { (void)e; }
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }
};

}  // namespace farm

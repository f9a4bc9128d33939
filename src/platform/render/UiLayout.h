#pragma once
// Laying out the canvas trees (see UiRect.h for the rules): one walk serves drawing, hit-
// testing and looking up a control's place, so the three always agree.
#include <cmath>
#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/ScrollList.h"
#include "platform/render/Ui.h"
#include "platform/render/UiRect.h"

namespace farm {

inline Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

/// A laid-out control: its local space (units of its parent, scaled) mapped onto the screen.
struct UiFrame {
    Vec2 origin;  // screen px of the rectangle's top-left corner (before mirroring)
    Vec2 scale;   // screen px per local unit, signed
    Vec2 size;    // local units
    float opacity = 1;  // the control's and its ancestors' opacity multiplied

    Vec2 toScreen(Vec2 local) const { return origin + mul(local, scale); }
    /// The covered screen rectangle, corners ordered even when a scale is negative.
    Rect screenRect() const {
        Vec2 a = origin, b = toScreen(size);
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                std::fabs(b.y - a.y)};
    }
};

/// Where a child lies in its parent's local units.
struct UiPlacement {
    Vec2 topLeft;  // parent units
    Vec2 scale;    // the child's local scale
    Vec2 size;     // child units
};

UiPlacement placeInParent(Vec2 parentSize, const GameObject& child);
/// The root frame of `canvas`.
UiFrame canvasFrame(const Ui& ui, const GameObject& canvas);
UiFrame childFrame(const UiFrame& parent, const GameObject& child);
/// The overlap of two rectangles (empty: zero width or height).
Rect intersect(Rect a, Rect b);

/// Controls that clip their descendants: an enabled scroll list.
inline bool clipsChildren(const GameObject& obj) {
    auto* list = obj.get<ScrollList>();
    return list && list->enabled();
}

/// The frame of a shown control, laid out from its canvas down; nothing when it is hidden or
/// under no canvas.
std::optional<UiFrame> frameOf(const Ui& ui, const GameObject& control);

/// Calls visit(object, frame, clip) for each shown control below `canvasRoot`, parents before
/// children, children in order. `clip` is the screen area the control may cover, or null.
/// A nested canvas belongs to its own walk.
template <class Visit>
void walkControls(GameObject& obj, const UiFrame& frame, const Rect* clip, Visit& visit) {
    Rect inner;
    const Rect* childClip = clip;
    if (clipsChildren(obj)) {
        inner = clip ? intersect(*clip, frame.screenRect()) : frame.screenRect();
        childClip = &inner;
    }
    for (GameObject* child : obj.children()) {
        if (!child->shown() || child->get<Canvas>()) continue;
        UiFrame f = childFrame(frame, *child);
        visit(*child, f, childClip);
        walkControls(*child, f, childClip, visit);
    }
}

template <class Visit>
void walkCanvas(const Ui& ui, const Canvas& canvas, Visit&& visit) {
    UiFrame root = canvasFrame(ui, canvas.gameObject());
    visit(canvas.gameObject(), root, static_cast<const Rect*>(nullptr));
    walkControls(canvas.gameObject(), root, nullptr, visit);
}

}  // namespace farm

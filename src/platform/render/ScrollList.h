#pragma once
// A clipped viewport whose content child scrolls by dragging. The control's rectangle is the
// viewport: descendants draw and hit only inside it, and the whole viewport blocks the
// pointer. Dragging moves the content (its anchored position) along one axis, kept so that
// the content covers the viewport (or, when shorter, sits at its start: top or left).
#include "platform/scene/Component.h"

namespace farm {

class ScrollList final : public Component {
public:
    enum class Axis { Vertical, Horizontal };
    Axis axis = Axis::Vertical;
    /// The scrolled object; when unset, the viewport's first child.
    ObjectRef content;

    GameObject* contentObject() const;
    /// Moves the content by `screenDelta` pixels along the axis, clamped.
    void dragBy(Vec2 screenDelta);
    /// Applies the clamp alone (after the content changed size, say).
    void clampContent() { dragBy({0, 0}); }
};

}  // namespace farm

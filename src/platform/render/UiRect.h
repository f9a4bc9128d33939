#pragma once
// Canvas roots and the layout of screen controls.
//
// A screen control is an object below a Canvas. Its rectangle is laid out inside its
// parent's, in reference pixels with the origin at the top-left and y down:
//   - anchorMin/anchorMax pick a region of the parent (fractions of its width and height);
//     equal anchors pin a point, different ones stretch that axis with the parent;
//   - size is the rectangle's size on pinned axes and is added to the anchored span on
//     stretched ones (0 = exactly the span);
//   - the pivot (fractions of the own rectangle) sits at the anchor point moved by the
//     anchored position, which is the object's local position (x, y): move tweens move
//     controls, and the object's local scale scales it, and everything below it, around the
//     pivot.
// An object below a canvas without a UiRect fills its parent.
#include "platform/render/Ui.h"

namespace farm {

/// The root of a tree of screen controls covering the whole screen. Several canvases draw
/// by sortOrder (larger on top), then by creation.
class Canvas final : public Listed<Canvas, &Ui::canvases> {
public:
    int sortOrder = 0;
    /// While shown, this canvas takes all input, as a full-screen advert does: a press
    /// anywhere reaches only its own controls and those of canvases drawn above it, and no
    /// component hears touches, the wheel, keys or the pointer's state (Input).
    bool capturesInput = false;
};

class UiRect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};  // reference px
    /// Negative (the default): the rectangle keeps its size. Otherwise, when it is larger than
    /// its parent less this margin on each side (reference px), it is scaled down about its
    /// pivot until it fits; dialogs use it to fit narrow and upright screens.
    float fitMargin = -1;

    Vec2 anchoredPosition() const { return gameObject().localPosition().xy(); }
    void setAnchoredPosition(Vec2 p) {
        gameObject().setLocalPosition({p.x, p.y, gameObject().localPosition().z});
    }

    /// Pins to one point of the parent (0..1 each way), with the pivot there too.
    void anchorAt(Vec2 point) { anchorMin = anchorMax = pivot = point; }
    /// Stretches over the whole parent.
    void fillParent() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        size = {0, 0};
        setAnchoredPosition({0, 0});
    }
};

}  // namespace farm

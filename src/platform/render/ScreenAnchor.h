#pragma once
// Keeps a screen control over a point of the world: each frame, and whenever it is shown, the
// control's pivot is placed where `target`'s world position plus `offset` falls on screen, so
// a small panel stays over its map object while the camera pans and zooms. Near an edge of
// the screen it is pushed back inside, a small margin from the edge, so it is always seen
// whole; one too large for the margins is centred between them. The control must
// be pinned to its canvas's top-left (anchors {0, 0}) and sit directly below the canvas.
//
// A control given other controls to `avoid` (a HUD's buttons and counters) keeps off them:
// where it would cover one over the point, it hangs from `below` instead, its top edge there
// (its pivot's vertical share mirrored), or slides sideways just clear of the control; of
// these it takes the placement covering least, the nearest of those that tie. Where every one
// of those still covers a control (large text on a small screen), it docks in the nearest free
// place of the screen instead, beside the controls or between their rows.
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace farm {

class ScreenAnchor final : public Component {
public:
    ObjectRef target;  ///< the world object followed; nothing moves once it is gone
    Vec3 offset;       ///< world units from the target's position
    std::vector<ObjectRef> avoid;  ///< screen controls kept clear of while they show
    Vec3 below;        ///< world units from the target: the top edge's point when hanging
    /// Reference px kept between the control and the canvas's edges.
    static constexpr float kEdgeMargin = 16;

    void OnEnable() override { follow(); }
    void Update() override { follow(); }

private:
    void follow();
    /// The control's pivot for `world`, pushed inside the canvas, and the area it then covers
    /// (reference px).
    std::pair<Vec2, Rect> placed(Vec3 world, Vec2 pivot) const;
    /// The same for a pivot wanted at `at` (reference px).
    std::pair<Vec2, Rect> placedAt(Vec2 at, Vec2 pivot) const;
    /// A pivot for a w×h control (reference px) where it covers none of `avoided` and stays
    /// inside the margins, the nearest to `near`; nothing when no such place exists.
    std::optional<Vec2> docked(float w, float h, Vec2 near, Vec2 pivot,
                               const std::vector<Rect>& avoided) const;
    /// Where the shown avoided controls lie, in reference px.
    std::vector<Rect> avoidedRects() const;

    std::optional<Vec2> authoredPivot_;
};

}  // namespace farm

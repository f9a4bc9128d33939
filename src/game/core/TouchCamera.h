#pragma once
// The farm's camera control: one finger pans, two fingers pinch-zoom about their midpoint, and
// the mouse wheel zooms as a pinch about the cursor. Every frame the half-height is kept
// between sizeMin and sizeMax and the view inside the four bound markers Moc, whose reach
// narrows as the player zooms out, so that the most zoomed-out view sits at the centre.
//
// The touch control khoa switches all of it off while a panel, drag or guided step needs the
// screen; other components write it through hjhe. It is one boolean, not a counter: whoever
// switches it on last frees the camera. While it is off the camera keeps whatever position
// and half-height it has, even ones outside the limits, until the first frame it is on.
#include <array>
#include <optional>

#include "game/core/FarmHooks.h"
#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

/// What one gesture step reads and moves: the camera's world position, half-height and
/// z rotation (degrees).
struct CameraPose {
    Vec3 position;
    float size = 5;
    float rotation = 0;
};

/// The first two touches of a frame (only they are ever read), in screen pixels, y down.
struct TouchSample {
    int count = 0;
    Vec2 p0, p1;
};

class TouchCamera final : public Component, public CameraTouch {
public:
    /// The one camera controller, taken at creation (before any start-up step reads it).
    static inline RunInstance<TouchCamera> hjhe;

    /// Positions of touch 0 and 1 in the previous handled frame; empty: not being tracked.
    std::array<std::optional<Vec2>, 2> oldTouchPositions;
    /// Bound markers by world position: [0] right (x), [1] left (x), [2] top (y), [3] bottom (y).
    std::array<ObjectRef, 4> Moc;
    float sizeMax = 6.4f;  ///< largest half-height, world units (most zoomed out); scene data
    float sizeMin = 2.0f;  ///< smallest half-height, world units (most zoomed in); scene data
    /// Half the width (world units) that the most zoomed-out view shows at least: on screens
    /// too narrow for it at sizeMax, the largest half-height grows to fit it. 0: none.
    float fitHalfWidth = 0;
    float speedScreen = 2; ///< pan factor; 2 makes the map follow the finger one to one
    bool khoa = true;      ///< the touch control: false ignores touches and applies no limits

    /// Wheel zoom: each step away from the user brings the view this much closer.
    static constexpr float kWheelZoomPerStep = 1.1f;

    /// Creation: takes hjhe, provides the farm's CameraTouch, checks the scene data.
    /// The camera component on the same object may not have run its own creation step yet.
    void Awake() override;
    /// Every frame: gestures, then zoom limits, then bounds (nothing at all while khoa is off).
    void Update() override;
    void OnDestroy() override;
    /// khoa = on.
    void setTouch(bool on) override { khoa = on; }

    /// Step 2 of a frame: the gesture state machine, moving `pose` for a screen of `screen` px.
    void handleTouches(const TouchSample& touches, Vec2 screen, CameraPose& pose);
    /// A wheel turn of `steps` at `cursor`: a pinch whose fingers spread about the cursor, so
    /// the map point under it stays there. Leaves no gesture tracked.
    void wheelZoom(float steps, Vec2 cursor, Vec2 screen, CameraPose& pose);
    /// Steps 3 and 4: zoom limits (the lower wins if they cross), then the four bounds, each
    /// reading the position the previous one left. A missing marker leaves its side free.
    static void clampView(CameraPose& pose, float sizeMin, float sizeMax,
                          const std::array<std::optional<Vec3>, 4>& markers);

    /// sizeMax, or more on a screen too narrow to show fitHalfWidth at it.
    float largestHalfHeight(Vec2 screen) const;

private:
    void pinch(const TouchSample& touches, Vec2 screen, CameraPose& pose);
    void startPinch(const TouchSample& touches);
    std::array<std::optional<Vec3>, 4> markerPositions() const;

    Vec2 oldTouchVector;
    float oldTouchDistance = 0;
};

}  // namespace farm

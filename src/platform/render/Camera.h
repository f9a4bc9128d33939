#pragma once
// An orthographic camera. It looks down at its object's world position (z is ignored) and
// turns with the object's z rotation; `size` is half the height of the view in world units,
// so the zoom is pixelsPerUnit() = screen height / (2 × size). Screen pixels have their origin
// at the top-left with y down; world y points up.
#include "platform/render/Ui.h"

namespace farm {

/// A camera's mapping frozen for one frame, so drawing many sprites reads the camera once.
struct CameraView {
    Vec2 center;          // world point at the screen's centre
    Vec2 screen;          // screen size in pixels
    float ppu = 1;        // pixels per world unit
    float rotation = 0;   // the camera's z rotation, degrees counter-clockwise
    float cosR = 1, sinR = 0;

    Vec2 toScreen(Vec2 world) const {
        Vec2 d = world - center;
        Vec2 local{d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR};
        return {screen.x / 2 + local.x * ppu, screen.y / 2 - local.y * ppu};
    }
    Vec2 toWorld(Vec2 px) const {
        Vec2 local{(px.x - screen.x / 2) / ppu, (screen.y / 2 - px.y) / ppu};
        return Vec2{local.x * cosR - local.y * sinR, local.x * sinR + local.y * cosR} + center;
    }
};

class Camera final : public Listed<Camera, &Ui::cameras> {
public:
    /// Half the view's height in world units (the zoom: smaller is closer).
    float size() const { return size_; }
    /// Ignores a value that is not a positive finite number, so a degenerate gesture (two
    /// touches on one spot give 0/0) cannot leave the view without a scale.
    void setSize(float halfHeight);

    /// The colour the frame is cleared to where no art covers it.
    Color background = Color::rgba8(0xbf, 0xe6, 0xff);

    /// Screen size in pixels, as the Ui system knows it (set by the backend or --size).
    Vec2 screenSize() const;
    float pixelsPerUnit() const;
    CameraView view() const;
    /// The world point under a screen pixel (z 0).
    Vec3 screenToWorld(Vec2 px) const;
    /// The screen pixel over a world point (its z is ignored).
    Vec2 worldToScreen(Vec3 world) const;

private:
    float size_ = 5;
};

}  // namespace farm

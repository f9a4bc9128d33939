/*
 * Reads the camera object's position and turn, its half-height and the Ui's screen size into a
 * CameraView, through which both point conversions run.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <numbers>

namespace farm {

void Camera::setSize(float halfHeight) {
    // NaN already fails the comparison with 0; isfinite is needed to keep out infinity.
    if (std::isfinite(halfHeight) && halfHeight > 0) size_ = halfHeight;
}

Vec2 Camera::screenSize() const { return engine().ui().screenSize(); }

float Camera::pixelsPerUnit() const { return screenSize().y / (2 * size_); }

// Nothing is cached: take one view for many points.
CameraView Camera::view() const {
    CameraView v;
    v.center = gameObject().position().xy();
    v.screen = screenSize();
    v.ppu = v.screen.y / (2 * size_);
    v.rotation = gameObject().worldRotationZ();
    const float r = v.rotation * std::numbers::pi_v<float> / 180.f;
    v.cosR = std::cos(r);
    v.sinR = std::sin(r);
    return v;
}

Vec3 Camera::screenToWorld(Vec2 px) const {
    Vec2 w = view().toWorld(px);
    return {w.x, w.y, 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const { return view().toScreen(world.xy()); }

}  // namespace farm

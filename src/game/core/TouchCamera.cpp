#include "game/core/TouchCamera.h"

#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/FarmHooks.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

// Bounds corrections put the camera back at its drawing depth.
constexpr float kCameraZ = -10;
// How far apart the wheel's imagined fingers start, in screen px; only ratios matter.
constexpr float kWheelPinchSpan = 200;

/// A screen-pixel difference (y down) as a vector in the camera's own axes (y up), scaled.
Vec3 toCameraAxes(Vec2 screenDelta, float scale) {
    return {screenDelta.x * scale, -screenDelta.y * scale, 0};
}

/// Turns a vector from the camera's axes into world axes.
Vec3 toWorld(Vec3 v, float rotationDegrees) {
    if (rotationDegrees == 0) return v;
    const float r = rotationDegrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, 0};
}

/// The camera keeps its half-height when asked for one that is not a positive finite number
/// (two touches on one spot give a zero distance), so no later step divides by it.
void setHalfHeight(CameraPose& pose, float size) {
    if (std::isfinite(size) && size > 0) pose.size = size;
}

}  // namespace

void TouchCamera::Awake() {
    FarmRun& run = FarmRun::of(engine());
    run.claim(*this);
    run.hooks.camera = this;
    engine().inspector().add("TouchCamera.khoa", [] {
        TouchCamera* cam = hjhe.get();
        return cam ? nlohmann::json(cam->khoa) : nlohmann::json();
    });
    if (sizeMin > sizeMax)
        engine().log().warn("camera", "TouchCamera: sizeMin " + std::to_string(sizeMin) +
                                          " is above sizeMax " + std::to_string(sizeMax) +
                                          "; the view stays at sizeMin");
    for (size_t i = 0; i < Moc.size(); ++i)
        if (!Moc[i])
            engine().log().warn("camera", "TouchCamera: bound marker Moc[" + std::to_string(i) +
                                              "] is missing; that side is not bounded");
}

void TouchCamera::OnDestroy() {
    if (hjhe.get() != this) return;
    FarmHooks::forget(farmHooks().camera, static_cast<CameraTouch*>(this));
}

std::array<std::optional<Vec3>, 4> TouchCamera::markerPositions() const {
    std::array<std::optional<Vec3>, 4> out;
    for (size_t i = 0; i < Moc.size(); ++i)
        if (GameObject* m = Moc[i].get()) out[i] = m->position();
    return out;
}

void TouchCamera::Update() {
    if (!khoa) return;
    Camera* cam = gameObject().get<Camera>();
    if (!cam) return;
    CameraPose pose{gameObject().position(), cam->size(), gameObject().worldRotationZ()};
    const CameraPose before = pose;
    const Vec2 screen = cam->screenSize();

    const Input& in = engine().input();
    TouchSample touches{in.touchCount(), {}, {}};
    if (touches.count > 0) touches.p0 = in.touch(0).position;
    if (touches.count > 1) touches.p1 = in.touch(1).position;
    if (touches.count == 0 && in.wheelDelta() != 0)
        wheelZoom(in.wheelDelta(), in.pointerScreen(), screen, pose);
    else
        handleTouches(touches, screen, pose);
    clampView(pose, sizeMin, largestHalfHeight(screen), markerPositions());

    // Only real changes are written: moving the camera invalidates cached world-space data.
    if (pose.size != before.size) cam->setSize(pose.size);
    if (!(pose.position == before.position)) gameObject().setPosition(pose.position);
}

float TouchCamera::largestHalfHeight(Vec2 screen) const {
    if (fitHalfWidth <= 0 || !(screen.x > 0) || !(screen.y > 0)) return sizeMax;
    return std::max(sizeMax, fitHalfWidth * screen.y / screen.x);
}

void TouchCamera::handleTouches(const TouchSample& t, Vec2 screen, CameraPose& pose) {
    auto& [old0, old1] = oldTouchPositions;
    if (t.count <= 0) {
        old0.reset();
        old1.reset();
    } else if (t.count == 1) {
        if (!old0 || old1) {  // a new one-finger gesture, or the end of a pinch
            old0 = t.p0;
            old1.reset();
            return;
        }
        const Vec3 d = toCameraAxes(*old0 - t.p0, pose.size / screen.y * speedScreen);
        pose.position = pose.position + toWorld(d, pose.rotation);
        old0 = t.p0;
    } else if (!old1) {
        startPinch(t);
    } else {
        pinch(t, screen, pose);
    }
}

void TouchCamera::startPinch(const TouchSample& t) {
    oldTouchPositions = {t.p0, t.p1};
    oldTouchVector = t.p0 - t.p1;
    oldTouchDistance = oldTouchVector.length();
}

void TouchCamera::pinch(const TouchSample& t, Vec2 screen, CameraPose& pose) {
    // The world offsets of the old and the new midpoint from the view's centre: removing the
    // old one at the old zoom and adding the new one at the new zoom keeps the map point that
    // lay under the fingers under them, and lets the pinch pan as well as zoom.
    const Vec2 oldSum = *oldTouchPositions[0] + *oldTouchPositions[1];
    pose.position = pose.position +
                    toWorld(toCameraAxes(oldSum - screen, pose.size / screen.y), pose.rotation);
    const Vec2 v = t.p0 - t.p1;
    const float length = v.length();
    setHalfHeight(pose, oldTouchDistance / length * pose.size);  // fingers apart zoom in
    pose.position = pose.position -
                    toWorld(toCameraAxes(t.p0 + t.p1 - screen, pose.size / screen.y),
                            pose.rotation);
    oldTouchPositions = {t.p0, t.p1};
    oldTouchVector = v;
    oldTouchDistance = length;
}

void TouchCamera::wheelZoom(float steps, Vec2 cursor, Vec2 screen, CameraPose& pose) {
    const float start = kWheelPinchSpan / 2;
    const float spread = start * std::pow(kWheelZoomPerStep, steps);
    oldTouchPositions = {};
    handleTouches({2, cursor + Vec2{start, 0}, cursor - Vec2{start, 0}}, screen, pose);
    handleTouches({2, cursor + Vec2{spread, 0}, cursor - Vec2{spread, 0}}, screen, pose);
    oldTouchPositions = {};
}

void TouchCamera::clampView(CameraPose& pose, float sizeMin, float sizeMax,
                            const std::array<std::optional<Vec3>, 4>& m) {
    if (pose.size > sizeMax) setHalfHeight(pose, sizeMax);
    if (pose.size < sizeMin) setHalfHeight(pose, sizeMin);

    const float M = sizeMax;
    if (!(M > 0)) return;  // the bounds' reach is a fraction of sizeMax
    const float s = pose.size;
    Vec3& p = pose.position;
    if (m[0]) {
        const float r = m[0]->x - s * m[0]->x / M;
        if (p.x > r) p = {r, p.y, kCameraZ};
    }
    if (m[1]) {
        const float l = s * std::fabs(m[1]->x / M) - std::fabs(m[1]->x);
        if (p.x < l) p = {l, p.y, kCameraZ};
    }
    if (m[2]) {
        const float top = m[2]->y - s * m[2]->y / M;
        if (p.y > top) p = {p.x, top, kCameraZ};
    }
    if (m[3]) {
        const float b = s * std::fabs(m[3]->y / M) - std::fabs(m[3]->y);
        if (p.y < b) p = {p.x, b, kCameraZ};
    }
}

}  // namespace farm

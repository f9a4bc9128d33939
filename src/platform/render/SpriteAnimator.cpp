/*
 * Every value shown follows from game time: play() fixes the start, apply() writes the look, scale
 * and turn due now, and requestNextStep() tells the engine when the object next changes. Looks and
 * breathing are worked out from the time since the start, so a late step loses nothing, while the
 * turn is added up from when it was last advanced. Awake() has to run before play(), since the
 * sprite and the resting scale come from it.
 */
#include "platform/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/device/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace farm {

void SpriteAnimator::Awake() {
    sprite_ = gameObject().get<SpriteRenderer>();
    restScale_ = gameObject().localScale();
}

void SpriteAnimator::play(std::string_view name) {
    auto it = clips.find(name);
    if (it == clips.end()) {
        engine().log().warn("render", "no animation \"" + std::string(name) + "\" on " +
                                          gameObject().name());
        return;
    }
    // A breathing clip can be cut off at any height and its successor may leave the scale alone,
    // so rest is restored here. A clip without a pulse skips this, keeping a scale set by others.
    if (clip_ && clip_->pulse != 0) gameObject().setLocalScale(restScale_);
    // Points into `clips`. A std::map keeps its nodes in place when others are added, but the
    // entry being played must not be erased.
    clip_ = &it->second;
    playing_ = it->first;
    started_ = applied_ = engine().time().now;
    apply();
    requestNextStep();
}

void SpriteAnimator::Update() {
    if (!clip_) return;
    if (engine().services().reducedMotion) {
        holdStill();
        return;
    }
    apply();
    requestNextStep();
}

void SpriteAnimator::holdStill() {
    if (sprite_ && !clip_->frames.empty() && sprite_->sprite != clip_->frames.front())
        sprite_->sprite = clip_->frames.front();
    if (clip_->pulse != 0 && !(gameObject().localScale() == restScale_))
        gameObject().setLocalScale(restScale_);
}

void SpriteAnimator::requestNextStep() {
    const double now = engine().time().now;
    double next = std::numeric_limits<double>::infinity();
    // The next frame boundary counted from the start: at 4 fps, 0.3 s in, floor(1.2) + 1 = 2, so 2
    // / 4 = 0.5 s.
    if (sprite_ && clip_->frames.size() > 1 && clip_->fps > 0)
        next = started_ + (std::floor((now - started_) * clip_->fps) + 1) / clip_->fps;
    const bool breathing = clip_->pulse != 0 && clip_->pulseSeconds > 0;
    const bool stepped = breathing && clip_->pulseSteps > 0;
    if ((breathing && !stepped) || clip_->turnDegreesPerSecond != 0) next = now;  // moves all the time
    // A 60 fps clip is held back to 1/12 s here. Infinity passes through unchanged, so a still
    // clip asks for nothing.
    next = std::max(next, now + 1 / kMaxFps);
    // Each step of a stepped breath is asked for when it is due, however late the last step
    // was: they come no faster than the breath has steps.
    if (stepped) next = std::min(next, started_ + nextBreathStep(now - started_));
    if (std::isfinite(next)) engine().requestStepAt(next);
}

double SpriteAnimator::breathAt(double t) const {
    const double height = 0.5 * (1 - std::cos(2 * std::numbers::pi * t / clip_->pulseSeconds));
    const int steps = clip_->pulseSteps;
    // With 4 steps a height of 0.3 becomes round(1.2) / 4 = 0.25.
    return steps > 0 ? std::round(height * steps) / steps : height;
}

double SpriteAnimator::nextBreathStep(double t) const {
    // The height rounds to the next step where it passes half way between two: going up in
    // the first half of each breath, down in the second.
    const double period = clip_->pulseSeconds;
    const int steps = clip_->pulseSteps;
    const double breathStart = std::floor(t / period) * period;
    double next = std::numeric_limits<double>::infinity();
    for (int k = 0; k < steps; ++k) {
        // Solves breathAt()'s cosine for the height (k + 0.5) / steps; the mirrored angle is the
        // same height on the way down.
        const double angle = std::acos(1 - 2 * (k + 0.5) / steps);
        for (double at : {angle, 2 * std::numbers::pi - angle}) {
            // The small margin keeps a step that has just been taken from being returned again
            // through rounding.
            const double when = breathStart + at / (2 * std::numbers::pi) * period;
            // This breath's, else the next one's.
            next = std::min(next, when > t + 1e-9 ? when : when + period);
        }
    }
    return next;
}

void SpriteAnimator::apply() {
    const double t = engine().time().now - started_;
    if (sprite_ && !clip_->frames.empty()) {
        const auto frame = size_t(std::floor(t * clip_->fps)) % clip_->frames.size();
        if (sprite_->sprite != clip_->frames[frame]) sprite_->sprite = clip_->frames[frame];
    }
    if (clip_->pulse != 0 && clip_->pulseSeconds > 0) {
        const float breath = clip_->pulse * float(breathAt(t));
        // Scaled from rest and not from the present scale, so breaths do not pile up.
        const Vec3 scale{restScale_.x, restScale_.y * (1 + breath), restScale_.z};
        if (!(gameObject().localScale() == scale)) gameObject().setLocalScale(scale);
    }
    if (clip_->turnDegreesPerSecond != 0) {
        Vec3 r = gameObject().localRotation();
        const double now = engine().time().now;
        // Only the time since the last advance is added; fmod keeps the angle within one turn.
        r.z = float(std::fmod(r.z + clip_->turnDegreesPerSecond * (now - applied_), 360.0));
        gameObject().setLocalRotation(r);
        applied_ = now;
    }
}

}  // namespace farm

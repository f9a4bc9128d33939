/*
 * Moves object properties from one value to another over time. add() takes the start value through
 * read() and appends a record; step() writes each live record's eased value and then erases the
 * dead ones. Killing only marks a record dead, so indices stay valid while step() runs, even when
 * a completion call kills tweens.
 */
#include "platform/time/Tween.h"

#include <algorithm>

namespace farm {

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutBounce: {
        // The classic four-arc bounce that settles on 1.
        constexpr float n = 7.5625f, d = 2.75f;
        if (t < 1 / d) return n * t * t;
        // With t = 0.5 this arc shifts t to about -0.0455, and 7.5625 * 0.00207 + 0.75 gives
        // 0.7656.
        if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
        if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
        t -= 2.625f / d;
        return n * t * t + 0.984375f;
    }
    case Ease::OutQuad:
        return t * (2 - t);
    }
    return t;
}

Vec3 TweenManager::read(const GameObject& o, Property p) {
    switch (p) {
    case Property::WorldPosition: return o.position();
    case Property::LocalPosition: return o.localPosition();
    case Property::LocalScale: return o.localScale();
    case Property::Opacity: return {o.opacity(), 0, 0};
    }
    return {};
}

void TweenManager::write(GameObject& o, Property p, Vec3 v) {
    switch (p) {
    case Property::WorldPosition: o.setPosition(v); break;
    case Property::LocalPosition: o.setLocalPosition(v); break;
    case Property::LocalScale: o.setLocalScale(v); break;
    case Property::Opacity: o.setOpacity(v.x); break;
    }
}

TweenHandle TweenManager::add(GameObject& obj, Property prop, Vec3 to, double duration, Ease ease,
                              double start, std::function<void()> onComplete) {
    uint64_t id = nextId_++;
    // The flag is read here once, so a tween already under way keeps its duration when the flag
    // changes.
    if (instant_ && *instant_ && prop != Property::Opacity) duration = 0;
    tweens_.push_back(Tween{id, &obj, prop, read(obj, prop), to, start, std::max(0.0, duration),
                            ease, std::move(onComplete)});
    return TweenHandle{id};
}

TweenHandle TweenManager::fadeIn(GameObject& obj, double start) {
    const bool fading = std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return !t.dead && t.prop == Property::Opacity && t.target.get() == &obj;
    });
    if (fading) return {};
    const float rest = obj.opacity();
    obj.setOpacity(0);
    TweenHandle h = add(obj, Property::Opacity, {rest, 0, 0}, kFadeSeconds, Ease::Linear, start);
    // add() has just appended the new tween, so back() is that one.
    tweens_.back().endOnKill = true;
    return h;
}

void TweenManager::end(Tween& t) {
    if (t.dead) return;
    t.dead = true;
    if (GameObject* obj = t.target.get(); obj && t.endOnKill) write(*obj, t.prop, t.to);
}

void TweenManager::kill(TweenHandle h) {
    // Ids start at 1, so an empty handle (id 0) matches no tween.
    for (auto& t : tweens_)
        if (t.id == h.id) end(t);
}

void TweenManager::killAllOf(const GameObject& obj) {
    for (auto& t : tweens_)
        if (t.target.get() == &obj) end(t);
}

bool TweenManager::running(TweenHandle h) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.id == h.id && !t.dead && t.target; });
}

void TweenManager::step(double now) {
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Completion calls may add tweens, so index afresh each time.
        Tween& t = tweens_[i];
        if (t.dead) continue;
        GameObject* obj = t.target.get();
        if (!obj) { t.dead = true; continue; }
        // Before `start` p is negative and applyEase clamps it to 0, so a waiting tween holds its
        // object at `from`.
        double p = t.duration > 0 ? (now - t.start) / t.duration : 1.0;
        write(*obj, t.prop, lerp(t.from, t.to, applyEase(t.ease, float(std::min(p, 1.0)))));
        if (p >= 1.0) {
            t.dead = true;
            // The call is moved out before it runs: a tween added inside it can reallocate the
            // vector, which would destroy the function while it executes and leave `t` dangling.
            if (auto done = std::move(tweens_[i].onComplete)) done();
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace farm

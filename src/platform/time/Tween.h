#pragma once
// Move, scale and fade tweens. A tween ends silently when its object is destroyed; its
// completion call runs once, in the tween phase of the frame where it reaches its end.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/GameObject.h"

namespace farm {

/// OutQuad slows to a stop (a thrown thing at the top of its flight).
enum class Ease { Linear, OutBounce, OutQuad };
float applyEase(Ease ease, float t);

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class TweenManager {
public:
    /// Opacity tweens the object's own opacity, read from and written to `x`.
    enum class Property { WorldPosition, LocalPosition, LocalScale, Opacity };

    /// How long what comes into view or leaves it takes to fade, with less motion asked for.
    static constexpr double kFadeSeconds = 0.2;

    /// While `*instant` is true (less motion asked for), every move or scale tween added takes
    /// its end value in the next tween phase, as one of no duration would; fades keep their
    /// time, as they are what replaces the motion. Null: never.
    explicit TweenManager(const bool* instant = nullptr) : instant_(instant) {}

    /// Tweens from the current value to `to` over `duration` game seconds, starting at `start`.
    TweenHandle add(GameObject& obj, Property prop, Vec3 to, double duration, Ease ease,
                    double start, std::function<void()> onComplete = {});
    /// Makes `obj` clear now and fades it back to its present opacity over kFadeSeconds from
    /// `start`. Killed early (a panel reopened or closed mid-way), the object takes that
    /// opacity at once, so a fade never sticks half-way. An object already fading (out, as
    /// something timed to go) keeps that fade: the result is then an empty handle.
    TweenHandle fadeIn(GameObject& obj, double start);
    void kill(TweenHandle h);
    void killAllOf(const GameObject& obj);
    bool running(TweenHandle h) const;
    /// Applies every tween at time `now`; tweens added during the step wait for the next one.
    void step(double now);
    size_t size() const { return tweens_.size(); }

private:
    struct Tween {
        uint64_t id;
        ObjectRef target;
        Property prop;
        Vec3 from, to;
        double start, duration;
        Ease ease;
        std::function<void()> onComplete;
        bool endOnKill = false;  // a kill writes `to` rather than leaving the value mid-way
        bool dead = false;
    };
    void end(Tween& t);
    static Vec3 read(const GameObject& o, Property p);
    static void write(GameObject& o, Property p, Vec3 v);
    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
    const bool* instant_;
};

}  // namespace farm

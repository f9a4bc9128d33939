#pragma once
// Move and scale tweens. A tween ends silently when its object is destroyed; its completion
// call runs once, in the tween phase of the frame where it reaches its end.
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
    enum class Property { WorldPosition, LocalPosition, LocalScale };

    /// While `*instant` is true (less motion asked for), every tween added takes its end value
    /// in the next tween phase, as one of no duration would; null: never.
    explicit TweenManager(const bool* instant = nullptr) : instant_(instant) {}

    /// Tweens from the current value to `to` over `duration` game seconds, starting at `start`.
    TweenHandle add(GameObject& obj, Property prop, Vec3 to, double duration, Ease ease,
                    double start, std::function<void()> onComplete = {});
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
        bool dead = false;
    };
    static Vec3 read(const GameObject& o, Property p);
    static void write(GameObject& o, Property p, Vec3 v);
    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
    const bool* instant_;
};

}  // namespace farm

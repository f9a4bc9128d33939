#pragma once
// Plays named clips on its object, set by name: a clip is a list of looks shown in turn at its
// frame rate, looping (none leaves the sprite alone), an optional breathing of the object's
// scale (its height grows and shrinks by `pulse` over `pulseSeconds`) and an optional turn
// about z. A clip without turning leaves the object turned where it was; one without
// breathing leaves the scale to others (a tap's bounce). Clips run on game time, so they
// pause with the game and a headless run reproduces them exactly. While the player asks for
// less motion (Services::reducedMotion) a clip holds its first look, without breathing or
// turning.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace farm {

class SpriteRenderer;

struct AnimationClip {
    std::vector<std::string> frames;  ///< sprite names; one frame holds still
    double fps = 4;                   ///< frames a second
    float pulse = 0;                  ///< fraction of the height the breathing adds, 0: none
    double pulseSeconds = 1;          ///< one breath
    float turnDegreesPerSecond = 0;   ///< 0: no turning
    /// Even steps the breath takes each way, each shown from the moment it is reached; 0: it
    /// changes at the ambient rate. Steps of equal size look smoother than steps of equal
    /// time for as many frames: none is wasted on the slow turns of a breath.
    int pulseSteps = 0;
};

class SpriteAnimator final : public Component {
public:
    std::map<std::string, AnimationClip, std::less<>> clips;

    /// Takes the sprite and the resting scale; the object is built.
    void Awake() override;
    /// Starts clip `name` from its first frame; an unknown name is logged and changes nothing.
    void play(std::string_view name);
    /// The clip playing, empty before the first play.
    const std::string& playing() const { return playing_; }
    bool playing(std::string_view name) const { return playing_ == name; }
    void Update() override;

    /// Ambient motion never asks for more steps than this (a stepped breath, for more than
    /// its steps), so a window at rest that only
    /// breathes and turns draws at most this many frames a second: slow breathing and turning
    /// look smooth at it, and on a machine without a GPU each frame of a big breathing logo
    /// costs about a millisecond of the CPU's drawing.
    static constexpr double kMaxFps = 12;

private:
    void apply();
    /// Less motion: the clip's first look at the resting scale, turned where it is.
    void holdStill();
    /// Asks the engine for the step where this clip next changes the object.
    void requestNextStep();
    /// The breath's height at `t` seconds into the clip, as a fraction of `pulse` (0..1).
    double breathAt(double t) const;
    /// The first time after `t` seconds into the clip at which a stepped breath takes its
    /// next step.
    double nextBreathStep(double t) const;

    SpriteRenderer* sprite_ = nullptr;
    const AnimationClip* clip_ = nullptr;
    std::string playing_;
    double started_ = 0;
    double applied_ = 0;  // when the turn was last advanced
    Vec3 restScale_{1, 1, 1};
};

}  // namespace farm

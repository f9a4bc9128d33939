#pragma once
// An animation player that can be switched on and off: while playing it steps the sprite of
// its object's SpriteRenderer through `frames` and turns the object about z. Switched off, the
// resting look shows again and the turn stops where it is. Frames are timed on game time, so
// a headless advance shows the same frame as a real run.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace farm {

class SpriteAnimation final : public Component {
public:
    std::string resting;              ///< the look while off; empty leaves the sprite alone
    std::vector<std::string> frames;  ///< looks in order while playing; may be empty
    float framesPerSecond = 4;
    float turnDegreesPerSecond = 0;   ///< 0: no turning

    /// Switches the animation on or off.
    void play(bool on);
    bool playing() const { return playing_; }

    void Update() override;

private:
    void show(const std::string& look);
    bool playing_ = false;
    double startedAt_ = 0;
    double lastAt_ = 0;
};

}  // namespace farm

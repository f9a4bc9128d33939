#pragma once
// "+10" beside a coin and "+2 XP" beside a star, rising from where a reward was earned, then
// flying to the HUD counter that takes it (the coins or the experience bar), where they
// vanish; with less motion they stand where the reward was earned for as long and then
// vanish. It lives on the HUD's canvas; the wallet and the level controller start a floater
// when their caller says where the reward came from.
#include <string>

#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

/// Where a reward was earned: a point of the map (world units) or of the screen (px: a button).
struct RewardOrigin {
    Vec3 point;
    bool onScreen = false;
    static RewardOrigin world(Vec3 p) { return {p, false}; }
    static RewardOrigin screen(Vec2 p) { return {{p.x, p.y, 0}, true}; }
};

class RewardFloaters final : public Component {
public:
    enum class Counter { Coins, Experience };

    /// Set at creation; null before and once the scene is gone.
    static RewardFloaters* Instance() { return FarmRun::find<RewardFloaters>(); }

    ObjectRef coinCounter;          ///< the HUD control coin floaters fly to
    ObjectRef xpCounter;            ///< the HUD control experience floaters fly to
    std::string expSuffix = " XP";  ///< after the amount of an experience floater

    static constexpr double kRiseSeconds = 0.6;  ///< the climb above the origin
    static constexpr double kFlySeconds = 0.7;   ///< then the flight to the counter
    static constexpr float kRise = 90;           ///< how far it climbs, reference px

    /// Takes Instance. The floaters become children of this object, which must be a canvas.
    void Awake() override;

    /// Starts one floater of "+amount" from `from` to the counter; nothing for amounts ≤ 0.
    void fly(Counter to, int amount, RewardOrigin from);
    /// A point in the canvas's reference pixels (top-left origin, y down).
    Vec2 canvasPoint(RewardOrigin from) const;
    /// The centre of the counter in reference pixels; the origin when it is not shown.
    Vec2 counterPoint(Counter c) const;

private:
    // Rewards earned together at one place (coins and experience of one harvest) stack
    // upward, a line apart, rather than printing over each other.
    Vec2 stackFrom_;
    double stackedAt_ = -1;
    int stacked_ = 0;
};

}  // namespace farm

#pragma once
// The gift button's call for attention while a video is ready: every few seconds the box
// rocks a few times about its base and settles again. It turns only its own object (a screen
// image whose pivot sits at the box's base), so the button's hit area stays still.
#include "platform/scene/Component.h"

namespace farm {

class GiftWobble final : public Component {
public:
    float degrees = 9;      ///< the first swing's angle; later swings fade
    double period = 2.4;    ///< seconds from one rocking to the next
    double rocking = 0.9;   ///< seconds the rocking lasts; the box rests for the remainder
    int swings = 2;         ///< back-and-forth swings per rocking

    /// Every frame while shown: the angle for the game time now.
    void Update() override;
    /// Hidden: the box stands upright again.
    void OnDisable() override;

    /// The angle at `t` seconds into a period, in degrees.
    float angleAt(double t) const;
};

}  // namespace farm

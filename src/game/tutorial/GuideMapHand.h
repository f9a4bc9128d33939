#pragma once
// Keeps a hand on the map the same size on screen at every zoom, so that it neither swamps a
// close-up of a field nor shrinks to a speck over the whole map.
#include "platform/scene/Component.h"

namespace farm {

class GuideMapHand final : public Component {
public:
    /// The hand's height as a share of the screen's shorter side.
    static constexpr float kScreenShare = 0.17f;
    /// The art's height in world units at scale 1.
    static constexpr float kArtHeight = 1.9f;

    /// Shown: sized at once.
    void OnEnable() override;
    /// Every frame: follows the main camera's zoom.
    void Update() override;
};

}  // namespace farm

#pragma once
// Stretches the background sprite on its object, once, so that it exactly covers the main
// camera's view at the half-height the scene opens with, at the screen's aspect ratio. It is
// not scaled again when the player zooms.
#include "platform/scene/Component.h"

namespace farm {

class BgrScaler final : public Component {
public:
    /// Start-up: the sprite, the main camera and the screen size all exist.
    void Start() override;
};

}  // namespace farm

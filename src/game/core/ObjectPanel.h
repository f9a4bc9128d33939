#pragma once
// A small panel over a map object: a building's production panel or recipe choice, a pen's
// trough. One shows at a time, so opening one hides any other (a panel left up would stand
// over the next object the player taps). It keeps clear of the HUD's controls: its
// ScreenAnchor avoids them, hanging under the object when there is no room above it.
#include "platform/scene/Component.h"

namespace farm {

class ObjectPanel final : public Component {
public:
    /// World units from the object's foot where the panel's top edge hangs when it cannot
    /// stand above the object.
    Vec3 below{0, -0.2f, 0};

    /// Creation: gives the panel's ScreenAnchor the HUD's controls to avoid.
    void Awake() override;
    /// Shown: hides every other object panel.
    void OnEnable() override;
};

}  // namespace farm

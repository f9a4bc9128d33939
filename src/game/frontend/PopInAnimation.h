#pragma once
// The message box's show animation: while enabled, the box is shown and springs in from a
// smaller size; disabled, it is hidden. It does nothing to its own object, so the component
// that switches it keeps running. Scenes add it disabled, so no box shows until asked for.
#include "platform/scene/Component.h"

namespace farm {

class PopInAnimation final : public Component {
public:
    ObjectRef box;              ///< what shows while the animation plays
    float fromScale = 0.6f;     ///< the box's scale when it appears
    double seconds = 0.35;      ///< time to reach full size

    /// Enabled (with its object shown): shows the box and springs it to full size.
    void OnEnable() override;
    /// Disabled or hidden: hides the box.
    void OnDisable() override;
};

}  // namespace farm

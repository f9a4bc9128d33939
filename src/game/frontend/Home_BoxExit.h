#pragma once
// The exit box: the back key (Escape, a phone's back button) first closes the panel on top of
// the farm, each through its own close operation; with none open it opens the box asking
// whether to quit, or closes it again. While the box is shown the camera is frozen.
#include "platform/scene/Component.h"

namespace farm {

class Home_BoxExit final : public Component {
public:
    ObjectRef boxExit;  ///< the exit confirmation box

    /// Every frame (its object stays shown while the scene runs): watches the back key.
    void Update() override;
    /// Opens the box, or closes it and frees the camera.
    void click();
};

}  // namespace farm

#pragma once
// The title screen's play button. The logo bounces into place as the screen opens and starts
// its idle animation half a second later; the first press of the button squeezes it and
// loads the farm scene, and every later press does nothing.
#include "platform/scene/Component.h"

namespace farm {

class BtPlay final : public Component {
public:
    static constexpr double kLogoSeconds = 0.5;
    static constexpr double kStepSeconds = 0.1;

    ObjectRef logo;      ///< the title logo; carries a disabled animation player
    ObjectRef poss;      ///< a sibling of the logo standing where it comes to rest
    bool clock = false;  ///< true once the button has been pressed

    /// Start-up: the scene's sound controller has started; moves the logo in and clicks.
    void Start() override;
    void _btnPlayClick();

private:
    Sequence press();
};

}  // namespace farm

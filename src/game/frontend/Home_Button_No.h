#pragma once
// The exit box's No: closes the box, back to the game at normal speed with the camera free.
#include "platform/scene/Component.h"

namespace farm {

class Home_Button_No final : public Component {
public:
    ObjectRef boxExit;  ///< the exit box

    void clickNoooo();
};

}  // namespace farm

#include "game/frontend/Home_Button_No.h"

#include "game/core/FarmHooks.h"
#include "platform/scene/Engine.h"

namespace farm {

void Home_Button_No::clickNoooo() {
    farmHooks().playSound(2, 0);
    engine().time().speed = 1;
    boxExit.setActive(false);
    // The box froze the camera when it opened; closed by No it must not leave the map frozen.
    farmHooks().cameraTouch(true);
}

}  // namespace farm

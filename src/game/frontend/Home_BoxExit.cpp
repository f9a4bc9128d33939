#include "game/frontend/Home_BoxExit.h"

#include "game/core/FarmHooks.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace farm {

void Home_BoxExit::Update() {
    if (!engine().input().keyDown("escape")) return;
    // An open box is the top of everything: it blocks the screen until answered.
    const bool boxShown = boxExit && boxExit->shown();
    if (!boxShown && farmHooks().closeTopPanel()) return;
    click();
}

void Home_BoxExit::click() {
    farmHooks().playSound(2, 0);
    if (boxExit && boxExit->shown()) {
        boxExit.setActive(false);
        farmHooks().cameraTouch(true);
    } else {
        boxExit.setActive(true);
        farmHooks().cameraTouch(false);
    }
}

}  // namespace farm

#pragma once
// One holder's claim on the camera's touch control: a lifted object holds the camera still
// while it is dragged. Holding twice, or letting go of what is not held, changes nothing, so
// a holder that goes away frees the camera only if it held it.
#include "game/core/FarmHooks.h"

namespace farm {

class CameraHold {
public:
    void set(bool hold) {
        if (held_ == hold) return;
        held_ = hold;
        farmHooks().cameraTouch(!hold);
    }

private:
    bool held_ = false;
};

}  // namespace farm

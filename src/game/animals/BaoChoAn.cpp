/*
 * Drags the bag with the pointer and, on release, ends the camera hold that Start began.
 */
#include "game/animals/BaoChoAn.h"

#include "game/core/FarmHooks.h"
#include "platform/input/Input.h"

namespace farm {

void BaoChoAn::Start() { farmHooks().cameraTouch(false); }

void BaoChoAn::Update() {
    const Input& in = engine().input();
    if (checkmove) {
        const Vec3 at = in.pointerWorld();
        gameObject().setPosition({at.x, at.y, 0});
    }
    // The move comes first, so the bag still reaches the release point before it goes.
    if (!in.pointerReleased()) return;
    checkmove = false;
    farmHooks().cameraTouch(true);
    if (GameObject* trough = cha.get()) trough->setActive(false);
    engine().destroy(&gameObject());
}

}  // namespace farm

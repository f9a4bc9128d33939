/*
 * Compares the sprite's world size with the camera's view and sets the object's scale from the
 * two, or logs a warning and leaves the scale alone when either is unavailable.
 */
#include "game/core/BgrScaler.h"

#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace farm {

void BgrScaler::Start() {
    const SpriteRenderer* sprite = gameObject().get<SpriteRenderer>();
    const Camera* cam = engine().ui().mainCamera();
    const Vec2 extent = sprite ? sprite->worldSize() : Vec2{};
    if (!cam || extent.x <= 0 || extent.y <= 0) {
        engine().log().warn("render", "BgrScaler on '" + gameObject().name() +
                                          "': needs a sprite with art and a main camera");
        return;
    }
    // This is half the view's height, hence the factor 2: size 5 at 1280 × 720 shows 10 by about
    // 17.8 units.
    const float s = cam->size();
    const Vec2 screen = cam->screenSize();
    gameObject().setLocalScale(
        {2 * s * screen.x / screen.y / extent.x, 2 * s / extent.y, gameObject().worldScale().z});
}

}  // namespace farm

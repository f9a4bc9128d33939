#include "game/tutorial/GuideMapHand.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace farm {

void GuideMapHand::OnEnable() { Update(); }

void GuideMapHand::Update() {
    const Camera* camera = engine().ui().mainCamera();
    if (!camera) return;
    // A share of the screen's shorter side: on a tall phone the height would make it huge.
    const Vec2 screen = camera->screenSize();
    const float shorter = std::min(screen.x, screen.y);
    if (screen.y <= 0) return;
    float scale = kScreenShare * shorter / screen.y * 2 * camera->size() / kArtHeight;
    // Under a scaled object (a building), undo its scale.
    if (const GameObject* parent = gameObject().parent())
        if (const float s = parent->worldScale().x; s > 0) scale /= s;
    gameObject().setLocalScale({scale, scale, 1});
}

}  // namespace farm

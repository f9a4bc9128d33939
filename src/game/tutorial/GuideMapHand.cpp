#include "game/tutorial/GuideMapHand.h"

#include "platform/render/Camera.h"

namespace farm {

void GuideMapHand::OnEnable() { Update(); }

void GuideMapHand::Update() {
    const Camera* camera = engine().ui().mainCamera();
    if (!camera) return;
    float scale = kScreenShare * 2 * camera->size() / kArtHeight;
    // Under a scaled object (a building), undo its scale.
    if (const GameObject* parent = gameObject().parent())
        if (const float s = parent->worldScale().x; s > 0) scale /= s;
    gameObject().setLocalScale({scale, scale, 1});
}

}  // namespace farm

#include "platform/render/ScreenAnchor.h"

#include "platform/render/Camera.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

void ScreenAnchor::follow() {
    const GameObject* t = target.get();
    UiRect* rect = gameObject().get<UiRect>();
    const Camera* camera = engine().ui().mainCamera();
    if (!t || !rect || !camera) return;
    const Vec2 px = camera->worldToScreen(t->position() + offset);
    rect->setAnchoredPosition(px * (1 / engine().ui().canvasScale()));
}

}  // namespace farm

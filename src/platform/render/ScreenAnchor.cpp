#include "platform/render/ScreenAnchor.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

void ScreenAnchor::follow() {
    const GameObject* t = target.get();
    UiRect* rect = gameObject().get<UiRect>();
    const Camera* camera = engine().ui().mainCamera();
    if (!t || !rect || !camera) return;
    const Ui& ui = engine().ui();
    Vec2 at = camera->worldToScreen(t->position() + offset) * (1 / ui.canvasScale());
    // Pushed back inside the canvas where the point nears an edge, so the control stays whole.
    const Vec2 canvas = ui.canvasSize();
    const Vec2 lo{rect->pivot.x * rect->size.x, rect->pivot.y * rect->size.y};
    const Vec2 hi{canvas.x - (1 - rect->pivot.x) * rect->size.x, canvas.y - (1 - rect->pivot.y) * rect->size.y};
    at.x = std::clamp(at.x, lo.x, std::max(lo.x, hi.x));
    at.y = std::clamp(at.y, lo.y, std::max(lo.y, hi.y));
    rect->setAnchoredPosition(at);
}

}  // namespace farm

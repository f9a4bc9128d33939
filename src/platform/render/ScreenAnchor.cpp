#include "platform/render/ScreenAnchor.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

std::pair<Vec2, Rect> ScreenAnchor::placed(Vec3 world, Vec2 pivot) const {
    const Ui& ui = engine().ui();
    const Vec2 size = gameObject().get<UiRect>()->size;
    Vec2 at = ui.mainCamera()->worldToScreen(world) * (1 / ui.canvasScale());
    // Pushed back inside the canvas where the point nears an edge, so the control stays whole
    // and clear of the edge; one wider or taller than the room between the margins is centred.
    const Vec2 canvas = ui.canvasSize();
    const Vec2 toPivot{pivot.x * size.x, pivot.y * size.y};
    auto keepIn = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    const float m = kEdgeMargin;
    at.x = keepIn(at.x, toPivot.x + m, canvas.x - (size.x - toPivot.x) - m);
    at.y = keepIn(at.y, toPivot.y + m, canvas.y - (size.y - toPivot.y) - m);
    return {at, Rect{at.x - toPivot.x, at.y - toPivot.y, size.x, size.y}};
}

float ScreenAnchor::covered(const Rect& r) const {
    const Ui& ui = engine().ui();
    const float s = ui.canvasScale();
    float area = 0;
    for (const ObjectRef& ref : avoid) {
        const GameObject* o = ref.get();
        const auto screen = o ? ui.screenRect(*o) : std::nullopt;
        if (!screen) continue;
        const Rect a{screen->x / s, screen->y / s, screen->w / s, screen->h / s};
        const float w = std::min(r.x + r.w, a.x + a.w) - std::max(r.x, a.x);
        const float h = std::min(r.y + r.h, a.y + a.h) - std::max(r.y, a.y);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

void ScreenAnchor::follow() {
    const GameObject* t = target.get();
    UiRect* rect = gameObject().get<UiRect>();
    if (!t || !rect || !engine().ui().mainCamera()) return;
    if (!authoredPivot_) authoredPivot_ = rect->pivot;
    const Vec2 over = *authoredPivot_;
    auto [at, area] = placed(t->position() + offset, over);
    Vec2 pivot = over;
    if (!avoid.empty()) {
        const float coverOver = covered(area);
        if (coverOver > 0) {
            const Vec2 hanging{over.x, 1 - over.y};
            auto [belowAt, belowArea] = placed(t->position() + below, hanging);
            if (covered(belowArea) < coverOver) {
                at = belowAt;
                pivot = hanging;
            }
        }
    }
    rect->pivot = pivot;
    rect->setAnchoredPosition(at);
}

}  // namespace farm

/*
 * Measures the label as it would appear without the badge's own growth, then sets the scale that
 * brings it up to the smallest text size.
 */
#include "game/core/BadgeGrowth.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"

namespace farm {

void BadgeGrowth::Update() {
    const WorldText* text = label.get();
    const Camera* camera = engine().ui().mainCamera();
    GameObject& self = gameObject();
    const float given = self.localScale().y;
    // `given` is divided by below, so it must be positive.
    if (!text || !camera || given <= 0) return;
    // The label's size on screen without the growth given so far.
    const float natural =
        text->fontSize * std::abs(text->gameObject().worldScale().y) / given * camera->view().ppu;
    if (natural <= 0) return;
    const float smallest = Ui::kMinTextPx * engine().ui().canvasScale();
    // A natural 8 px against a smallest 12 gives 1.5; from 12 px up it stays 1.
    const float grow = std::max(1.f, smallest / natural);
    // The relative tolerance ignores rounding noise.
    if (std::abs(grow - given) > 1e-3f * given) self.setLocalScale({grow, grow, 1});
}

}  // namespace farm

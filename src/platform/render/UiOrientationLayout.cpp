/*
 * Applies one of two stored placements to each listed control when the canvas changes between wide
 * and upright; a square canvas counts as wide.
 */
#include "platform/render/UiOrientationLayout.h"

#include "platform/render/Ui.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

void UiOrientationLayout::apply() {
    const Vec2 canvas = engine().ui().canvasSize();
    const int upright = canvas.y > canvas.x ? 1 : 0;
    // Between turns nothing is rewritten, so changes made elsewhere to these controls last until
    // the next turn.
    if (upright == upright_) return;
    upright_ = upright;
    for (const Entry& e : entries) {
        GameObject* o = e.control.get();
        UiRect* r = o ? o->get<UiRect>() : nullptr;
        if (!r) continue;
        const Placement& p = upright ? e.upright : e.wide;
        r->size = p.size;
        if (p.anchor) r->anchorAt(*p.anchor);
        if (p.position) r->setAnchoredPosition(*p.position);
    }
}

}  // namespace farm

/*
 * Turns the object tree into screen rectangles, computed afresh on each call. A canvas supplies
 * the root frame from the current screen size; each level below is placed in its parent's units,
 * then mapped through the parent's frame, so parents must be laid out first.
 */
#include "platform/render/UiLayout.h"

#include <algorithm>
#include <vector>

namespace farm {

UiPlacement placeInParent(Vec2 parentSize, const GameObject& child) {
    // Without a UiRect an object fills its parent.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, extra{0, 0};
    float fitMargin = -1;
    if (const UiRect* r = child.get<UiRect>()) {
        anchorMin = r->anchorMin;
        anchorMax = r->anchorMax;
        pivot = r->pivot;
        extra = r->size;
        fitMargin = r->fitMargin;
    }
    const Vec2 lo = mul(anchorMin, parentSize);
    const Vec2 span = mul(anchorMax, parentSize) - lo;
    // A negative size insets a stretched axis; an inset larger than the span gives 0.
    const Vec2 size{std::max(0.f, span.x + extra.x), std::max(0.f, span.y + extra.y)};
    const Vec2 pivotAt = lo + mul(span, pivot) + child.localPosition().xy();
    Vec2 scale = child.localScale().xy();
    if (fitMargin >= 0 && size.x > 0 && size.y > 0) {
        // The tighter axis decides, and 1 prevents enlarging: 1200 wide in a 1080 parent with
        // margin 40 gives 1000 / 1200, about 0.83.
        const float fit = std::min({1.f, (parentSize.x - 2 * fitMargin) / size.x,
                                    (parentSize.y - 2 * fitMargin) / size.y});
        // Margins that use up the parent give zero or less, which would collapse or mirror the
        // control.
        if (fit > 0) scale = scale * fit;
    }
    // The pivot offset is scaled but the size is not: the frame's scale applies to it later.
    return {pivotAt - mul(mul(pivot, size), scale), scale, size};
}

UiFrame canvasFrame(const Ui& ui, const GameObject& canvas) {
    const float s = ui.canvasScale();
    return {{0, 0}, {s, s}, ui.canvasSize(), canvas.worldOpacity()};
}

UiFrame childFrame(const UiFrame& parent, const GameObject& child) {
    UiPlacement p = placeInParent(parent.size, child);
    return {parent.toScreen(p.topLeft), mul(parent.scale, p.scale), p.size,
            parent.opacity * child.opacity()};
}

std::optional<UiFrame> frameOf(const Ui& ui, const GameObject& control) {
    if (!control.shown()) return std::nullopt;
    std::vector<const GameObject*> chain;  // the control up to its canvas
    for (const GameObject* o = &control; o; o = o->parent()) {
        chain.push_back(o);
        if (o->get<Canvas>()) break;
    }
    if (!chain.back()->get<Canvas>()) return std::nullopt;
    UiFrame frame = canvasFrame(ui, *chain.back());
    // Starts just below the canvas and ends at the control; for the canvas itself it does not run.
    for (size_t i = chain.size() - 1; i-- > 0;) frame = childFrame(frame, *chain[i]);
    return frame;
}

Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace farm


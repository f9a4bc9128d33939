/*
 * Works out where a screen control goes each time follow() runs. The target's world point is
 * converted to canvas reference px, pushed inside the margins, and the area covered there is
 * measured against the avoided controls. A first placement that covers nothing is used at once;
 * otherwise sideways shifts over and under the point compete, and docking is the last resort.
 * Screen values are divided by the canvas scale on the way in, so that all the geometry shares one
 * unit.
 */
#include "platform/render/ScreenAnchor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Camera.h"
#include "platform/render/FreePlace.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

// Uses the main camera without a check, so follow() has to make sure there is one before calling
// this.
std::pair<Vec2, Rect> ScreenAnchor::placed(Vec3 world, Vec2 pivot) const {
    const Ui& ui = engine().ui();
    return placedAt(ui.mainCamera()->worldToScreen(world) * (1 / ui.canvasScale()), pivot);
}

std::pair<Vec2, Rect> ScreenAnchor::placedAt(Vec2 at, Vec2 pivot) const {
    const Ui& ui = engine().ui();
    const Vec2 size = gameObject().get<UiRect>()->size;
    // Pushed back inside the canvas where the point nears an edge, so the control stays whole
    // and clear of the edge; one wider or taller than the room between the margins is centred.
    const Vec2 canvas = ui.canvasSize();
    const Vec2 toPivot{pivot.x * size.x, pivot.y * size.y};
    // std::clamp is undefined when the low limit exceeds the high one, which is the case for a
    // control larger than its room; the midpoint of the two limits centres it instead.
    auto keepIn = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    const float m = kEdgeMargin;
    // The limits apply to the pivot, not the corner: on a canvas 1000 wide, a control 100 wide
    // with pivot 0.5 keeps its pivot between 66 and 934.
    at.x = keepIn(at.x, toPivot.x + m, canvas.x - (size.x - toPivot.x) - m);
    at.y = keepIn(at.y, toPivot.y + m, canvas.y - (size.y - toPivot.y) - m);
    return {at, Rect{at.x - toPivot.x, at.y - toPivot.y, size.x, size.y}};
}

std::vector<Rect> ScreenAnchor::avoidedRects() const {
    const Ui& ui = engine().ui();
    const float s = ui.canvasScale();
    std::vector<Rect> out;
    // A reference whose object is gone, or whose object has no screen rectangle, is left out and
    // so blocks nothing.
    for (const ObjectRef& ref : avoid) {
        const GameObject* o = ref.get();
        if (const auto screen = o ? ui.screenRect(*o) : std::nullopt)
            out.push_back({screen->x / s, screen->y / s, screen->w / s, screen->h / s});
    }
    return out;
}

namespace {

// Overlaps are added up per avoided rectangle, so a spot under two of them counts twice.
// Rectangles that merely touch add nothing.
float coveredArea(const Rect& r, const std::vector<Rect>& avoided) {
    float area = 0;
    for (const Rect& a : avoided) {
        const float w = std::min(r.x + r.w, a.x + a.w) - std::max(r.x, a.x);
        const float h = std::min(r.y + r.h, a.y + a.h) - std::max(r.y, a.y);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

}  // namespace

void ScreenAnchor::follow() {
    const GameObject* t = target.get();
    UiRect* rect = gameObject().get<UiRect>();
    if (!t || !rect || !engine().ui().mainCamera()) return;
    // Saved once, because the pivot is overwritten further down; reading it afresh each frame
    // would take a mirrored pivot for the authored one and flip it back.
    if (!authoredPivot_) authoredPivot_ = rect->pivot;
    const Vec2 over = *authoredPivot_;
    auto [at, area] = placed(t->position() + offset, over);
    Vec2 pivot = over;
    const std::vector<Rect> avoided = avoid.empty() ? std::vector<Rect>{} : avoidedRects();
    float best = coveredArea(area, avoided);
    if (best <= 0) {
        rect->pivot = pivot;
        rect->setAnchoredPosition(at);
        return;
    }
    // Over the point or hanging under it, as it stands or slid sideways just clear of a control
    // it covers: the placement covering least, the nearest of those that tie.
    const Vec2 hanging{over.x, 1 - over.y};
    const Vec2 start = at;
    // Starting from 0 means that a candidate which only ties with the first placement cannot
    // replace it: it has to cover less.
    float bestShift = 0;
    for (const auto& [world, p] : {std::pair{t->position() + offset, over},
                                   std::pair{t->position() + below, hanging}}) {
        const auto [base, baseArea] = placed(world, p);
        std::vector<float> shifts{0};
        // Two shifts per avoided control, one ending at its left side and one starting at its
        // right. A panel 300 wide centred on x 500 spans 350 to 650; against a column from 600 to
        // 660 the shifts are -50 and 310, and if both clear everything the shorter wins.
        for (const Rect& a : avoided) {
            shifts.push_back(a.x - (baseArea.x + baseArea.w));
            shifts.push_back(a.x + a.w - baseArea.x);
        }
        for (float shift : shifts) {
            // The shifted point is clamped again, so a slide past the margin is pushed back and
            // may still cover something. Cover and distance are therefore taken from where the
            // control really ends up.
            const auto [moved, movedArea] = placedAt({base.x + shift, base.y}, p);
            const float cover = coveredArea(movedArea, avoided);
            const float distance = std::abs(moved.x - start.x) + std::abs(moved.y - start.y);
            if (cover < best || (cover == best && distance < bestShift)) {
                best = cover;
                bestShift = distance;
                at = moved;
                pivot = p;
            }
        }
    }
    // Docking looks for room near the first placement, not near the best slide. If there is no
    // free place, the least covering candidate found above stands.
    if (best > 0)
        if (const auto free = docked(area.w, area.h, start, pivot, avoided)) at = *free;
    rect->pivot = pivot;
    rect->setAnchoredPosition(at);
}

std::optional<Vec2> ScreenAnchor::docked(float w, float h, Vec2 near, Vec2 pivot,
                                         const std::vector<Rect>& avoided) const {
    const Vec2 canvas = engine().ui().canvasSize();
    const float m = kEdgeMargin;
    const Vec2 size{w, h}, pivotOffset{pivot.x * w, pivot.y * h};
    // nearestFreePlace() deals in top-left corners, so the pivot's offset is taken off the wanted
    // point here and added back to the result.
    const auto corner = nearestFreePlace(size, {m, m, canvas.x - 2 * m, canvas.y - 2 * m},
                                         near - pivotOffset, avoided, m);
    if (!corner) return std::nullopt;
    return *corner + pivotOffset;
}

}  // namespace farm

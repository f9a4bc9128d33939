#include "game/tutorial/GuideHint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "game/tutorial/GuideBob.h"
#include "platform/render/Camera.h"
#include "platform/render/FreePlace.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {

namespace {

// The fingertip of the hand art, as a fraction of its height from the top.
constexpr float kTipDown = 0.979f;
constexpr float kTipUp = 0.021f;
// And of the hand lying on its side, as a fraction of its width from the left.
constexpr float kTipSide = 0.979f;
// Below the HUD's two top rows (the help, gift and settings buttons end at 234): where a
// panel waits while its target is away.
constexpr float kTopRow = 250;
constexpr float kUpTipShare = 0.85f;  // of a screen target's height, where a hand from below points
constexpr float kShrinkStep = 0.02f;  // of a panel's size, tried in turn to keep off the HUD

float clampInside(float v, float half, float length) {
    const float lo = GuideHint::kMargin + half;
    return std::clamp(v, lo, std::max(lo, length - GuideHint::kMargin - half));
}

void place(GameObject* part, Vec2 at, Vec2 pivot) {
    if (!part) return;
    UiRect* r = part->get<UiRect>();
    if (!r) return;
    r->anchorMin = r->anchorMax = {0, 0};
    r->pivot = pivot;
    r->setAnchoredPosition(at);
}

Vec2 sizeOf(const ObjectRef& part) {
    const GameObject* o = part.get();
    const UiRect* r = o ? o->get<UiRect>() : nullptr;
    return r ? r->size : Vec2{0, 0};
}

void setShown(const ObjectRef& part, bool shown) {
    if (GameObject* o = part.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

// The centre of a panel of `size` inside the canvas margins that covers none of `busy` and
// `avoid`, as near `near` as can be; none when there is no such place.
std::optional<Vec2> clearSpot(Vec2 size, Vec2 canvas, Vec2 near, std::span<const Rect> busy,
                              const std::vector<Rect>& avoid) {
    const float m = GuideHint::kMargin;
    std::vector<Rect> taken(busy.begin(), busy.end());
    taken.insert(taken.end(), avoid.begin(), avoid.end());
    const Vec2 half = size * 0.5f;
    const auto corner = nearestFreePlace(size, {m, m, canvas.x - 2 * m, canvas.y - 2 * m},
                                         near - half, taken, GuideHint::kGap);
    if (!corner) return std::nullopt;
    return *corner + half;
}

}  // namespace

HintPlacement placeHint(Rect clear, Vec2 tip, Vec2 hand, Vec2 panel, Vec2 canvas,
                        const std::vector<Rect>& avoid, bool anywhere) {
    const float m = GuideHint::kMargin, gap = GuideHint::kGap;
    auto offHud = [&](const Rect& r) {
        return std::none_of(avoid.begin(), avoid.end(), [&](const Rect& a) { return r.overlaps(a); });
    };
    HintPlacement out;
    const Rect down{tip.x - hand.x / 2, tip.y - hand.y, hand.x, hand.y};
    const Rect up{down.x, tip.y, hand.x, hand.y};
    const Rect beside{tip.x - hand.y, tip.y - hand.x / 2, hand.y, hand.x};
    const bool roomDown = down.y >= m;
    out.handUp = hand.y > 0 && !roomDown;
    // Off the HUD's controls if another pose is: below when there is room, else beside.
    if (hand.y > 0 && !offHud(roomDown ? down : up)) {
        if (roomDown && up.y + up.h <= canvas.y - m && offHud(up)) {
            out.handUp = true;
        } else if (beside.x >= m && offHud(beside)) {
            out.handUp = false;
            out.handBeside = true;
        }
    }
    out.handRect = out.handBeside ? beside : out.handUp ? up : down;
    // The panel keeps clear of the target and of the hand standing on it.
    float top = clear.y, bottom = clear.y + clear.h, left = clear.x, right = clear.x + clear.w;
    if (hand.y > 0) {
        const Rect& h = out.handRect;
        top = std::min(top, h.y);
        bottom = std::max(bottom, h.y + h.h);
        left = std::min(left, h.x);
        right = std::max(right, h.x + h.w);
    }
    const float x = clampInside(tip.x, panel.x / 2, canvas.x);
    auto clearOfHud = [&](float y) {
        return offHud({x - panel.x / 2, y - panel.y / 2, panel.x, panel.y});
    };
    const float aboveY = top - gap - panel.y / 2, belowY = bottom + gap + panel.y / 2;
    const bool roomAbove = top - m - gap >= panel.y, roomBelow = canvas.y - m - gap - bottom >= panel.y;
    // Clear of the HUD if it can be, else over it: the target and the hand come first.
    for (bool keepOffHud : {true, false}) {
        const bool fitsAbove = roomAbove && (!keepOffHud || clearOfHud(aboveY));
        const bool fitsBelow = roomBelow && (!keepOffHud || clearOfHud(belowY));
        // Beyond the hand reads as one gesture: the text, then the hand, then the target.
        const bool above = fitsAbove && (!out.handUp || !fitsBelow);
        if (above || fitsBelow) {
            out.panelCentre = {x, above ? aboveY : belowY};
            out.panelOffHud = keepOffHud || clearOfHud(out.panelCentre.y);
            return out;
        }
        if (!keepOffHud || !anywhere) continue;
        // Neither side of the target has room off the HUD: the free place nearest the tip,
        // beside the target or between the HUD's controls.
        const Rect busy[] = {clear, hand.y > 0 ? out.handRect : clear};
        if (const auto spot = clearSpot(panel, canvas, tip, busy, avoid)) {
            out.panelCentre = *spot;
            return out;
        }
    }
    // Neither above nor below: beside it, on the wider side.
    const bool toRight = canvas.x - right >= left;
    const float besideX = toRight ? right + gap + panel.x / 2 : left - gap - panel.x / 2;
    out.panelCentre = {clampInside(besideX, panel.x / 2, canvas.x),
                       clampInside(tip.y, panel.y / 2, canvas.y)};
    out.panelOffHud = offHud({out.panelCentre.x - panel.x / 2, out.panelCentre.y - panel.y / 2,
                              panel.x, panel.y});
    return out;
}

void GuideHint::pointAt(Vec3 world) {
    uiTarget = nullptr;
    worldTarget = nullptr;
    worldPoint = world;
}

void GuideHint::pointAt(GameObject* control) {
    uiTarget = control;
    worldTarget = nullptr;
    worldPoint.reset();
}

std::optional<GuideHint::Target> GuideHint::target() const {
    Ui& ui = engine().ui();
    const float s = ui.canvasScale();
    if (uiTarget) {
        const auto r = ui.screenRect(*uiTarget.get());
        // A closed shop keeps its cards shown but scales them to nothing.
        if (!r || r->w < 1 || r->h < 1) return std::nullopt;
        const Rect ref{r->x / s, r->y / s, r->w / s, r->h / s};
        return Target{ref, {ref.x + ref.w / 2, ref.y + ref.h / 2}};
    }
    std::optional<Vec3> at = worldPoint;
    if (GameObject* o = worldTarget.get()) at = o->position();
    const Camera* camera = ui.mainCamera();
    if (!at || !camera) return std::nullopt;
    const Vec2 tip = camera->worldToScreen(*at + worldOffset) * (1 / s);
    const Vec2 canvas = ui.canvasSize();
    if (tip.x < 0 || tip.y < 0 || tip.x > canvas.x || tip.y > canvas.y) return std::nullopt;
    const float ppu = camera->pixelsPerUnit() / s;
    const Vec2 half = clearSize * (ppu / 2);
    const float above = clearAboveShare * std::min(canvas.x, canvas.y);
    return Target{{tip.x - half.x, tip.y - half.y - above, 2 * half.x, 2 * half.y + above}, tip};
}

HintPlacement GuideHint::placeKeepingOffHud(const Target& t, Vec2 tip, Vec2 handSize,
                                            const std::vector<Rect>& hud) {
    const Vec2 canvas = engine().ui().canvasSize();
    GameObject* p = panel.get();
    UiRect* rect = p ? p->get<UiRect>() : nullptr;
    GameObject* words = p ? p->findChild("text") : nullptr;
    UiRect* textRect = words ? words->get<UiRect>() : nullptr;
    if (rect && builtPanel_.x <= 0) {
        builtPanel_ = rect->size;
        builtText_ = textRect ? textRect->size : Vec2{0, 0};
    }
    auto take = [&](Vec2 form, float scale) {
        if (!rect) return;
        rect->size = form;
        if (textRect) textRect->size = form - (builtPanel_ - builtText_);
        if (p->localScale().x != scale) p->setLocalScale({scale, scale, 1});
    };
    // The widest shape first: fewer lines read more easily.
    std::vector<Vec2> forms{rect ? builtPanel_ : Vec2{0, 0}};
    forms.insert(forms.end(), panelForms.begin(), panelForms.end());
    std::stable_sort(forms.begin(), forms.end(), [](Vec2 a, Vec2 b) { return a.x > b.x; });
    // Beside the target reads best, smaller or narrower; anywhere else only after that.
    const float least = leastPanelScale();
    for (bool anywhere : {false, true})
        for (const Vec2& form : forms)
            for (float k = 1; k >= least - 1e-4f; k -= kShrinkStep) {
                const HintPlacement placed =
                    placeHint(t.clear, tip, handSize, form * k, canvas, hud, anywhere);
                if (placed.panelOffHud) {
                    take(form, k);
                    return placed;
                }
                if (!rect) break;
            }
    take(builtPanel_, 1);
    return placeHint(t.clear, tip, handSize, builtPanel_, canvas, hud);
}

float GuideHint::leastPanelScale() const {
    if (panelTextPx <= 0 || panelTextLeastPx <= 0) return 1;
    // How much larger than at 100 % the screen draws controls now (the window may cap it).
    const Ui& ui = engine().ui();
    const Vec2 screen = ui.screenSize();
    const float grown = ui.canvasScale() * Ui::kReference.y / std::min(screen.x, screen.y);
    return std::min(1.0f, panelTextLeastPx / (panelTextPx * grown));
}

void GuideHint::showParts(bool shown, bool panelShown) const {
    setShown(hand, shown);
    setShown(tag, shown);
    setShown(ring, shown);
    setShown(panel, panelShown);
}

void GuideHint::OnEnable() { Update(); }

void GuideHint::Update() {
    const Vec2 canvas = engine().ui().canvasSize();
    const auto t = target();
    if (!t) {
        showParts(false, idle != Idle::Hidden);
        const Vec2 size = sizeOf(panel);
        const float y = idle == Idle::Top ? kTopRow + size.y / 2 : canvas.y / 2;
        place(panel.get(), {canvas.x / 2, y}, {0.5f, 0.5f});
        return;
    }
    showParts(true, !onlyIdle);
    if (onlyIdle) return;
    Vec2 handSize = hand ? kHandSize : handRoom;
    const float s = engine().ui().canvasScale();
    std::vector<Rect> hud;
    for (const ObjectRef& a : avoid)
        if (GameObject* o = a.get(); o && o != uiTarget.get())
            if (const auto r = engine().ui().screenRect(*o))
                hud.push_back({r->x / s, r->y / s, r->w / s, r->h / s});
    Vec2 tip = t->tip;
    GameObject* part = uncovered && uiTarget ? uiTarget->findChild(uncovered) : nullptr;
    if (part)
        if (const auto r = engine().ui().screenRect(*part)) {
            const float below = (r->y + r->h) / s, bottom = t->clear.y + t->clear.h;
            handSize = handSize * std::clamp((bottom - below) / handSize.y, 0.0f, 1.0f);
            tip.y = std::clamp(below + handSize.y, tip.y, bottom);
        }
    HintPlacement p = placeKeepingOffHud(*t, tip, handSize, hud);
    if (p.handUp && uiTarget && !part) {
        // From below, the fingertip rests near the control's lower edge: its label stays
        // readable above it.
        tip.y = t->clear.y + t->clear.h * kUpTipShare;
        p = placeKeepingOffHud(*t, tip, handSize, hud);
    }
    if (GameObject* h = hand.get()) {
        const Vec2 pivot = p.handBeside ? Vec2{kTipSide, 0.5f}
                                        : Vec2{0.5f, p.handUp ? kTipUp : kTipDown};
        place(h, tip, pivot);
        if (UiRect* r = h->get<UiRect>()) r->size = {p.handRect.w, p.handRect.h};
        if (GameObject* art = h->child(0)) {
            if (auto* img = art->get<UiImage>())
                img->sprite = p.handBeside ? handSide : p.handUp ? handUp : handDown;
            // The hand bobs along the way it points.
            if (auto* bob = art->get<GuideBob>()) {
                const float reach = std::max(std::abs(bob->offset.x), std::abs(bob->offset.y));
                bob->setOffset(p.handBeside ? Vec3{-reach, 0, 0} : Vec3{0, -reach, 0});
            }
        }
        const Vec2 tagSize = sizeOf(tag);
        if (p.handBeside) {
            // Above the hand, ending at its palm: clear of the control above the target.
            const float palm = tip.x - 0.6f * handSize.y;
            const float x = clampInside(palm - tagSize.x / 2, tagSize.x / 2, canvas.x);
            place(tag.get(), {x, p.handRect.y - tagSize.y / 2}, {0.5f, 0.5f});
        } else {
            // Level with the hand's palm, on whichever side has room for it; slid along the
            // hand, away from the tip, off a HUD control it would cover.
            const bool right = tip.x + handSize.x / 2 + tagSize.x + kMargin <= canvas.x;
            const float x = right ? tip.x + handSize.x * 0.35f : tip.x - handSize.x * 0.35f;
            const float left = right ? x : x - tagSize.x;
            float y = tip.y + (p.handUp ? 0.6f : -0.6f) * handSize.y;
            for (const Rect& a : hud)
                if (Rect{left, y - tagSize.y / 2, tagSize.x, tagSize.y}.overlaps(a))
                    y = p.handUp ? std::max(y, a.y + a.h + tagSize.y / 2)
                                 : std::min(y, a.y - tagSize.y / 2);
            y = std::clamp(y, p.handRect.y, p.handRect.y + p.handRect.h);
            place(tag.get(), {x, y}, {right ? 0.0f : 1.0f, 0.5f});
        }
    }
    place(ring.get(), tip, {0.5f, 0.5f});
    place(panel.get(), p.panelCentre, {0.5f, 0.5f});
}

}  // namespace farm

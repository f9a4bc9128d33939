/*
 * Draws the loading progress and, independently of it, runs the timed sequence that leads to the
 * title scene. Start notes the time and begins the sequence together, so the bar is full just as
 * the first wait ends. The scene change depends on the sequence alone: a missing bar or text does
 * not hold it up.
 */
#include "game/ads/CsShowFullStartGame.h"

#include <algorithm>
#include <cmath>

#include "game/ads/MobileFullVideo.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

std::string CsShowFullStartGame::percentText(float fill) {
    // nearbyint rounds in the default mode, to nearest with ties to even: 12.5 gives 12.
    return std::to_string(static_cast<long>(std::nearbyint(double(fill) * 100))) + "%";
}

void CsShowFullStartGame::Start() {
    startedAt_ = engine().time().now;
    fitView();
    startSequence(loading());
}

void CsShowFullStartGame::Update() {
    fitView();
    UiImage* bar = thanhload.get();
    if (!bar) return;
    // After 1.5 of the 3 seconds this is 0.5, shown as "50%". The clamp below holds the bar at
    // full while the cover is up.
    const double t = (engine().time().now - startedAt_) / kLoadSeconds;
    bar->fillAmount = float(std::clamp(t, 0.0, 1.0));
    if (UiText* text = phantram.get()) text->text = percentText(bar->fillAmount);
}

Sequence CsShowFullStartGame::loading() {
    co_await wait(kLoadSeconds);
    if (MobileFullVideo* adverts = MobileFullVideo::instance()) adverts->ShowFullNormal();
    mandem.setActive(true);
    co_await wait(kCoverSeconds);
    engine().loadScene(kTitleScene);
}

void CsShowFullStartGame::fitView() {
    GameObject* v = view.get();
    UiRect* rect = v ? v->get<UiRect>() : nullptr;
    if (!rect) return;
    const Vec2 canvas = engine().ui().canvasSize();
    // The tighter side decides: a 2400 by 1080 canvas gives about 1920 by 1080, a 1600 by 1200 one
    // gives 1600 by 900.
    const float w = std::min(canvas.x, canvas.y * kAspect);
    rect->size = {w, w / kAspect};
}

}  // namespace farm

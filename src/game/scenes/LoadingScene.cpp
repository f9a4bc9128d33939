/*
 * Assembles the loading screen's object tree and hands its changing parts to the component that
 * runs it. A letterbox fills the canvas, a centred view of the reference size carries the artwork
 * and the bar, and a cover spanning the whole canvas is created last. CsShowFullStartGame is wired
 * at the end, once the objects it refers to exist.
 */
#include "game/scenes/LoadingScene.h"

#include "game/ads/CsShowFullStartGame.h"
#include "game/ads/MobileFullVideo.h"
#include "game/core/UiBuild.h"
#include "game/frontend/HomeControls.h"

namespace farm {

using namespace uibuild;

void buildLoadingScene(Engine& e, const GameContent& content) {
    // Only the first load of this scene makes the wrapper: it outlives the scene.
    if (!MobileFullVideo::instance()) e.create("MobileFullVideo").add<MobileFullVideo>();
    FixedTexts texts(e, content);

    GameObject& canvas = e.create("LoadingCanvas");
    canvas.add<Canvas>();
    image(filling(e, "letterbox", canvas), "").color = Color::rgba8(0x2a, 0x1a, 0x10);
    GameObject& view = control(e, "CsShowFullStartGame.view", canvas, kCentre, {0, 0},
                               Ui::kReference);
    image(filling(e, "backdrop", view), "ui/title_backdrop");
    image(control(e, "logo", view, {0.5f, 0}, {0, 90}, {900, 330}), "ui/title_logo", false);
    texts.add(control(e, "name", view, {0.5f, 0}, {0, 175}, {760, 150}), "title.name", 112, true,
              Color::rgba8(0xff, 0xf4, 0xdc));

    GameObject& bar = control(e, "bar", view, {0.5f, 1}, {0, -130}, {1100, 76});
    image(bar, "ui/load_bar_bg");
    GameObject& fill = filling(e, "CsShowFullStartGame.thanhload", bar);
    UiImage& fillImage = image(fill, "ui/load_bar_fill", false);
    fillImage.fill = FillMethod::Horizontal;
    // Starts empty, in step with the "0%" label below.
    fillImage.fillAmount = 0;
    GameObject& percent = control(e, "CsShowFullStartGame.phantram", bar, kCentre, {0, -2},
                                  {300, 70});
    // Set directly rather than through `texts`: the figure is no entry of the text tables.
    UiText& percentText = text(percent, "0%", 46, true);
    texts.add(control(e, "loading", view, {0.5f, 1}, {0, -220}, {800, 80}), "loading.title", 56,
              true, Color::rgba8(0xff, 0xff, 0xff));

    GameObject& cover = filling(e, "CsShowFullStartGame.mandem", canvas);
    image(cover, "").color = Color::rgba8(0x1e, 0x14, 0x0c);
    cover.setActive(false);

    // Sits on the canvas, not on the view or the cover it holds, so hiding either leaves its own
    // object active.
    CsShowFullStartGame& loading = canvas.add<CsShowFullStartGame>();
    loading.mandem = &cover;
    loading.thanhload = &fillImage;
    loading.phantram = &percentText;
    loading.view = &view;
}

}  // namespace farm

#include "game/scenes/TitleScene.h"

#include <algorithm>

#include "game/core/PanelParts.h"
#include "game/frontend/BtPlay.h"
#include "game/frontend/FrontendScene.h"
#include "game/frontend/HomeControls.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr Vec2 kLogoSize{1000, 366};
constexpr Vec2 kLogoRest{0, 70};
// The logo drops in from above the top edge.
constexpr Vec2 kLogoStart{0, -420};
constexpr Vec2 kPlaySize{520, 190};
constexpr float kPlayFromBottom = 150;

// The logo breathes calmly once it has landed, in even steps of about a pixel and a half on
// a 720-line screen: as smooth to the eye as a step every twelfth of a second, for far fewer
// frames, each of which repaints the whole logo (on a machine without a GPU, most of the
// title's cost).
AnimationClip idleClip() {
    AnimationClip clip;
    clip.pulse = 0.035f;
    clip.pulseSeconds = 3;
    clip.pulseSteps = 6;
    return clip;
}

}  // namespace

void buildTitleScene(Engine& e, const GameContent& content) {
    buildSound(e);
    FixedTexts texts(e, content);
    GameObject& canvas = e.create("TitleCanvas");
    canvas.add<Canvas>();
    image(filling(e, "backdrop", canvas), "ui/title_backdrop");

    GameObject& poss = control(e, "BtPlay.poss", canvas, {0.5f, 0}, kLogoRest, kLogoSize);
    GameObject& logo = control(e, "BtPlay.logo", canvas, {0.5f, 0}, kLogoStart, kLogoSize);
    logo.get<UiRect>()->fitMargin = kDialogFitMargin;  // the whole sign on an upright screen
    image(logo, "ui/title_logo", false);
    texts.add(control(e, "name", logo, kCentre, {0, -20}, {840, 170}), "title.name", 124, true,
              Color::rgba8(0xff, 0xf4, 0xdc));
    texts.add(control(e, "tagline", logo, {0.5f, 1}, {0, -32}, {520, 56}), "title.tagline", 32,
              false, kUiBrown);
    SpriteAnimator& animation = logo.add<SpriteAnimator>();
    animation.clips["idle"] = idleClip();
    animation.play("idle");
    animation.setEnabled(false);

    // Below the logo: 150 px above the bottom edge, or in the middle of the room under the
    // logo where the canvas is short (larger text sizes shrink it).
    const float room = e.ui().canvasSize().y - (kLogoRest.y + kLogoSize.y);
    const float fromBottom = std::min(kPlayFromBottom, (room - kPlaySize.y) / 2);
    GameObject& play = labelButton(e, "BtPlay._btnPlayClick", canvas, {0.5f, 1}, {0, -fromBottom},
                                   kPlaySize, "ui/btn_green", "", 96, {});
    texts.add(*play.findChild("label")->get<UiText>(), "title.play");
    BtPlay& button = play.add<BtPlay>();
    button.logo = &logo;
    button.poss = &poss;
    play.get<UiButton>()->onClick = bound(button, &BtPlay::_btnPlayClick);

    buildExitBox(e, texts);
    buildSettings(e, texts, canvas, 40);
}

}  // namespace farm

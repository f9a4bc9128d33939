#include "game/frontend/FrontendScene.h"

#include <array>
#include <string>

#include "game/content/GameContent.h"
#include "game/core/FarmLayout.h"
#include "game/core/PlayerSettings.h"
#include "game/core/TouchCamera.h"
#include "game/core/UiBuild.h"
#include "game/frontend/BtMusic.h"
#include "game/frontend/BtVolumm.h"
#include "game/frontend/ControllerShowThongbao.h"
#include "game/frontend/ControllerSound.h"
#include "game/frontend/MusicPlayer.h"
#include "game/frontend/PopInAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/render/UiButton.h"

namespace farm {

using namespace uibuild;

namespace {

// Most zoomed in: about five rows of cells fill the screen's height.
constexpr float kCameraSizeMin = 2.0f;
// Above the HUD and the level-up dialog: a refusal is read over whatever caused it.
constexpr int kMessagesSortOrder = 20;

// The shared effect table by sound id. Ids 0 to 5 are the ones the game's components play
// (click, settings, opening a list, placing, harvesting, level-up); the rest are offered to
// animals and effects, whose sound ids are scene data.
constexpr std::array<const char*, 9> kEffectClips{
    "click", "settings", "open", "place", "harvest", "levelup", "select", "decoration", "pick"};

void addTouchCamera(GameObject& camera, const std::array<GameObject*, 4>& bounds) {
    TouchCamera& tc = camera.add<TouchCamera>();
    tc.sizeMin = kCameraSizeMin;
    tc.sizeMax = layout::kCameraHalfHeight;  // the opening view of the whole map
    tc.fitHalfWidth = layout::kMapViewHalfWidth;  // on narrow screens, from further back
    for (size_t i = 0; i < tc.Moc.size(); ++i) tc.Moc[i] = bounds[i];
}

GameObject& panel(Engine& e, std::string name, GameObject& parent, Vec2 pos, Vec2 size,
                  const std::string& message, float fontPx) {
    GameObject& p = control(e, std::move(name), parent, kCentre, pos, size);
    p.get<UiRect>()->fitMargin = kDialogFitMargin;
    image(p, "ui/panel");
    GameObject& t = control(e, "text", p, kCentre, {0, 0}, size - Vec2{80, 60});
    text(t, message, fontPx, false, kUiBrown);
    return p;
}

GameObject& button(Engine& e, std::string name, GameObject& parent, Vec2 pos, const char* sprite,
                   const std::string& caption, std::function<void()> onClick) {
    GameObject& b = control(e, std::move(name), parent, kCentre, pos, {360, 140});
    image(b, sprite);
    b.add<UiButton>().onClick = std::move(onClick);
    text(filling(e, "label", b), caption, 64, true);
    return b;
}

void buildMessages(Engine& e, const GameContent& content, GameObject& backButton) {
    const Language lang = languageFromName(e.services().language);
    auto say = [&](const char* key) { return content.text(key, lang); };
    GameObject& canvas = e.create("Messages");
    canvas.add<Canvas>().sortOrder = kMessagesSortOrder;

    // The prompt dims the map and takes every press until it is answered.
    GameObject& dailog = filling(e, "ControllerShowThongbao.dailog", canvas);
    image(dailog, "ui/panel_dark_overlay");
    GameObject& question = panel(e, "question", dailog, {0, 40}, {1100, 520},
                                 say("offer.question"), 64);
    UiRect& questionText = *question.findChild("text")->get<UiRect>();
    questionText.size = {1000, 260};  // the upper part: the answers sit below it
    questionText.setAnchoredPosition({0, -80});
    GameObject& hint = panel(e, "ControllerShowThongbao.hdBatMang", canvas, {0, 0}, {1100, 260},
                             say("offer.networkHint"), 58);
    GameObject& notice = panel(e, "ControllerShowThongbao.mangyeu", canvas, {0, 0}, {700, 200},
                               say("offer.notice"), 58);

    GameObject& owner = filling(e, "ControllerShowThongbao", canvas);
    auto& controller = owner.add<ControllerShowThongbao>();
    ComponentRef<ControllerShowThongbao> ref(&controller);
    // On the panel, so that they shrink with it on a narrow screen.
    button(e, "ControllerShowThongbao.ClickYes", question, {-220, 180}, "ui/btn_green",
           say("offer.yes"), [ref] {
               if (ref) ref->ClickYes();
           });
    button(e, "ControllerShowThongbao.ClickNo", question, {220, 180}, "ui/btn_red",
           say("offer.no"), [ref] {
               if (ref) ref->ClickNo();
           });

    // The message box passes presses through: it only tells why something did not happen.
    // Hung from the top, where a canvas shortened by a larger text size still holds it; it
    // pops in about its middle.
    GameObject& box = control(e, "ControllerShowThongbao.box", owner, {0.5f, 0}, {0, 150},
                              {1000, 170});
    box.get<UiRect>()->pivot = kCentre;
    box.get<UiRect>()->fitMargin = kDialogFitMargin;
    image(box, "ui/panel", false);
    GameObject& line = control(e, "ControllerShowThongbao.txt", box, kCentre, {0, 0}, {920, 120});
    controller.txt = &text(line, "", 62, false, kUiBrown);
    auto& animation = owner.add<PopInAnimation>();
    animation.box = &box;
    animation.setEnabled(false);
    box.setActive(false);

    controller.txtshow = content.messageTexts(Language::English);
    controller.textShowTiengViet = content.messageTexts(Language::Vietnamese);
    controller.btbach = &backButton;
    controller.dailog = &dailog;
    controller.hdBatMang = &hint;
    controller.mangyeu = &notice;
    dailog.setActive(false);
    hint.setActive(false);
    notice.setActive(false);
}

}  // namespace

void buildSound(Engine& e) {
    ControllerSound& sound = e.create("ControllerSound").add<ControllerSound>();
    e.create("BtMusic.nhacnen").add<MusicPlayer>();
    const PlayerSettings settings(e);
    BtMusic::onMusic = settings.music();
    BtVolumm::on = settings.sound();
    AudioSystem* audio = e.services().audio;
    if (!audio) {
        e.log().warn("sound", "no audio service: this scene plays no sound");
        return;
    }
    AudioChannel** loa[] = {&sound.loa1, &sound.loa2, &sound.loa3, &sound.loa4, &sound.loa5};
    for (int i = 0; i < AudioSystem::kEffectChannels; ++i) *loa[i] = &audio->effect(i);
    for (const char* name : kEffectClips) {
        const ClipId id = audio->findClip(name);
        if (id == kNoClip) e.log().warn("sound", std::string("no clip named '") + name + "'");
        sound.amthanh.push_back(id);
    }
    // The switches as the player left them (read above), before anything of the scene
    // sounds: the buttons that show them wait in the closed settings row.
    audio->music().setEnabled(BtMusic::onMusic);
    if (BtVolumm::on) sound.batamthanh();
    else sound.tatamthanh();
}

void addSoundSwitches(Engine& e, GameObject& musicButton, GameObject& soundButton) {
    BtMusic& music = musicButton.add<BtMusic>();
    music.nhacnen = e.findAny("BtMusic.nhacnen");
    BtVolumm& volume = soundButton.add<BtVolumm>();
    auto wire = [](GameObject& button, auto* component) {
        if (UiButton* b = button.get<UiButton>())
            b->onClick = [ref = ComponentRef(component)] {
                if (ref) ref->click();
            };
    };
    wire(musicButton, &music);
    wire(soundButton, &volume);
    // Run-wide switches, so reading them is safe in any scene.
    e.inspector().add("BtMusic.onMusic", [] { return nlohmann::json(bool(BtMusic::onMusic)); });
    e.inspector().add("BtVolumm.on", [] { return nlohmann::json(bool(BtVolumm::on)); });
}

void buildFrontend(Engine& e, const GameContent& content, GameObject& camera,
                   const std::array<GameObject*, 4>& bounds, GameObject& backButton) {
    addTouchCamera(camera, bounds);
    buildMessages(e, content, backButton);
    buildSound(e);
}

}  // namespace farm

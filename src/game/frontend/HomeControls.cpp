#include "game/frontend/HomeControls.h"

#include "game/content/GameContent.h"
#include "game/core/PanelParts.h"
#include "game/core/PlayerSettings.h"
#include "game/frontend/BtSetting.h"
#include "game/frontend/Chuyentiengviet.h"
#include "game/frontend/FrontendScene.h"
#include "game/frontend/Home_BoxExit.h"
#include "game/frontend/Home_Button_No.h"
#include "game/frontend/Home_Button_Yes.h"
#include "game/frontend/PlayerOptions.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiRect.h"

namespace farm {

using namespace uibuild;

namespace {

// Above the HUD, the dialogs and the messages: the question to quit covers all of them.
constexpr int kExitSortOrder = 30;
constexpr float kButton = 120;    // the settings button and the row's buttons, square
constexpr float kRowSlot = 160;   // one button of the row with its label below it
constexpr float kRowWidth = 190;  // one column of the row
// Three columns of two: at the largest text size on a 4:3 window the canvas is 720 reference
// px high, and the open row still ends above the bottom of it.
constexpr int kRowColumns = 3;
constexpr int kRowLines = 2;
constexpr float kEdge = 40;       // from the screen's right edge

// A button whose face is a short text (it takes the tap: the button has no picture) and whose
// label below it is `label`, both in the scene's language.
UiButton& textButton(std::pair<GameObject&, GameObject&> slot, const std::string& face,
                     float facePx, const std::string& label) {
    auto& [button, under] = slot;
    text(button, face, facePx, false, kUiBrown).raycastTarget = true;
    text(under, label, 28, false, kUiBrown);
    return button.add<UiButton>();
}

// The language button: the present language's short code on it and its own name below it; a
// tap switches to the other one.
void addLanguageChoice(FixedTexts& texts, std::pair<GameObject&, GameObject&> slot) {
    UiButton& button = textButton(slot, "", 40, "");
    texts.add(*slot.first.get<UiText>(), "settings.languageCode");
    texts.add(*slot.second.get<UiText>(), "settings.language");
    button.onClick = bound(texts.languageSwitch(), &Chuyentiengviet::switchLanguage);
}

// The text size ("Aa", with the size now below it) and motion buttons. Both rebuild the scene,
// so their texts are those of its language.
void addAccessibility(Engine& e, FixedTexts& texts, std::pair<GameObject&, GameObject&> size,
                      std::pair<GameObject&, GameObject&> motion) {
    const PlayerSettings settings(e);
    const Language lang = languageFromName(e.services().language);
    auto say = [&](const char* key) { return texts.content().text(key, lang); };
    PlayerOptions& options = e.create("PlayerOptions").add<PlayerOptions>();
    const std::string sizeLabel = say("settings.textSize") + " " + std::to_string(settings.textSize()) + "%";
    textButton(size, "Aa", 40, sizeLabel)
        .onClick = bound(options, &PlayerOptions::nextTextSize);
    const bool still = settings.reducedMotion();
    textButton(motion, still ? "\u2014" : "\u223F", 64,
               say(still ? "settings.motionReduced" : "settings.motionFull"))
        .onClick = bound(options, &PlayerOptions::toggleMotion);
}

}  // namespace

FixedTexts::FixedTexts(Engine& e, const GameContent& content)
    : content_(content), switch_(e.create("Chuyentiengviet").add<Chuyentiengviet>()) {}

UiText& FixedTexts::add(GameObject& o, std::string_view key, float px, bool outline, Color color) {
    UiText& t = text(o, "", px, outline, color);
    add(t, key);
    return t;
}

void FixedTexts::add(UiText& t, std::string_view key) {
    t.text = content_.text(key, Language::English);
    switch_.textList.emplace_back(&t);
    switch_.textviet.push_back(content_.text(key, Language::Vietnamese));
}

void buildExitBox(Engine& e, FixedTexts& texts) {
    GameObject& canvas = e.create("ExitCanvas");
    canvas.add<Canvas>().sortOrder = kExitSortOrder;
    Home_BoxExit& watcher = filling(e, "Home_BoxExit", canvas).add<Home_BoxExit>();

    // The box dims the screen and takes every press until it is answered.
    GameObject& box = filling(e, "Home_BoxExit.boxExit", canvas);
    image(box, "ui/panel_dark_overlay");
    GameObject& panel = control(e, "panel", box, kCentre, {0, 0}, {980, 540});
    panel.get<UiRect>()->fitMargin = kDialogFitMargin;
    image(panel, "ui/panel");
    image(control(e, "icon", panel, {0.5f, 0}, {0, -70}, {170, 170}), "ui/exit_door", false);
    texts.add(control(e, "question", panel, kCentre, {0, -10}, {860, 170}), "exit.question", 60,
              false, kUiBrown);
    GameObject& yes = labelButton(e, "Home_Button_Yes.clickYesss", panel, {0.5f, 1}, {-200, -50},
                                  {330, 130}, "ui/btn_green", "", 60, {});
    texts.add(*yes.findChild("label")->get<UiText>(), "exit.yes");
    GameObject& no = labelButton(e, "Home_Button_No.clickNoooo", panel, {0.5f, 1}, {200, -50},
                                 {330, 130}, "ui/btn_red", "", 60, {});
    texts.add(*no.findChild("label")->get<UiText>(), "exit.no");

    GameObject& thanks = filling(e, "Home_Button_Yes.ThankYou", canvas);
    image(thanks, "ui/panel_dark_overlay");
    GameObject& card = control(e, "panel", thanks, kCentre, {0, 0}, {1020, 580});  // covers the box
    card.get<UiRect>()->fitMargin = kDialogFitMargin;
    image(card, "ui/panel");
    image(control(e, "heart", card, {0.5f, 0}, {0, 50}, {200, 180}), "ui/thanks_heart", false);
    texts.add(control(e, "text", card, kCentre, {0, 70}, {860, 200}), "exit.thanks", 70, false,
              kUiBrown);

    Home_Button_Yes& yesButton = yes.add<Home_Button_Yes>();
    yesButton.ThankYou = &thanks;
    yes.get<UiButton>()->onClick = bound(yesButton, &Home_Button_Yes::clickYesss);
    Home_Button_No& noButton = no.add<Home_Button_No>();
    noButton.boxExit = &box;
    no.get<UiButton>()->onClick = bound(noButton, &Home_Button_No::clickNoooo);
    watcher.boxExit = &box;
    box.setActive(false);
    thanks.setActive(false);
}

void buildSettings(Engine& e, FixedTexts& texts, GameObject& canvas, float top) {
    const Vec2 topRight{1, 0};
    // The row first, so the button draws over it while it slides down from behind. Its slots
    // fill lines from the one under the button towards the screen's middle.
    const Vec2 rowSize{kRowColumns * kRowWidth, kRowLines * kRowSlot + 24};
    const Vec2 closed{-kEdge + (kRowWidth - kButton) / 2, top};
    const Vec2 open{closed.x, top + kButton + 12};
    GameObject& openAt = control(e, "BtSetting.pos[0]", canvas, topRight, open, rowSize);
    GameObject& closedAt = control(e, "BtSetting.pos[1]", canvas, topRight, closed, rowSize);
    GameObject& row = control(e, "BtSetting.objbt", canvas, topRight, closed, rowSize);
    image(row, "ui/panel");

    // One button of the row at `index`, with its label below it.
    auto slot = [&](int index, const std::string& name) -> std::pair<GameObject&, GameObject&> {
        const float x = -kRowWidth * float(index % kRowColumns);
        const float y = 14 + kRowSlot * float(index / kRowColumns);
        GameObject& back = control(e, "slot", row, topRight, {x - (kRowWidth - kButton) / 2, y},
                                   {kButton, kButton});
        image(back, "ui/btn_round", false);
        GameObject& b = control(e, name, back, kCentre, {0, -5}, {86, 86});
        GameObject& label = control(e, "label", row, topRight, {x - 5, y + kButton - 6},
                                    {kRowWidth - 10, 40});
        return {b, label};
    };
    // The first line: music, sound, language; the second: quit (under music), text size,
    // motion.
    struct Switch {
        int at;
        const char* name;
        const char* icon;
        const char* label;
    };
    const Switch switches[] = {{0, "BtMusic.click", "ui/icon_music", "settings.music"},
                               {1, "BtVolumm.click", "ui/icon_sound", "settings.sound"},
                               {3, "Home_BoxExit.click", "ui/icon_exit", "settings.exit"}};
    GameObject* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto [b, label] = slot(switches[i].at, switches[i].name);
        image(b, switches[i].icon);
        b.add<UiButton>();
        texts.add(label, switches[i].label, 28, false, kUiBrown);
        buttons[i] = &b;
    }
    addSoundSwitches(e, *buttons[0], *buttons[1]);
    if (GameObject* watcher = e.findAny("Home_BoxExit"))
        if (Home_BoxExit* exit = watcher->get<Home_BoxExit>())
            buttons[2]->get<UiButton>()->onClick = bound(*exit, &Home_BoxExit::click);
    addLanguageChoice(texts, slot(2, "Chuyentiengviet.switchLanguage"));
    addAccessibility(e, texts, slot(4, "PlayerOptions.nextTextSize"),
                     slot(5, "PlayerOptions.toggleMotion"));

    GameObject& button = control(e, "BtSetting.click", canvas, topRight, {-kEdge, top},
                                 {kButton, kButton});
    image(button, "ui/btn_round");
    image(control(e, "icon", button, kCentre, {0, -5}, {80, 80}), "ui/icon_settings", false);
    BtSetting& settings = button.add<BtSetting>();
    settings.objbt = &row;
    settings.pos = {ObjectRef(&openAt), ObjectRef(&closedAt)};
    button.add<UiButton>().onClick = bound(settings, &BtSetting::click);
    row.setActive(false);
}

}  // namespace farm

#include "game/frontend/HomeControls.h"

#include "game/content/GameContent.h"
#include "game/core/PanelParts.h"
#include "game/frontend/BtSetting.h"
#include "game/frontend/Chuyentiengviet.h"
#include "game/frontend/FrontendScene.h"
#include "game/frontend/Home_BoxExit.h"
#include "game/frontend/Home_Button_No.h"
#include "game/frontend/Home_Button_Yes.h"
#include "platform/render/UiButton.h"

namespace farm {

using namespace uibuild;

namespace {

// Above the HUD, the dialogs and the messages: the question to quit covers all of them.
constexpr int kExitSortOrder = 30;
constexpr float kButton = 120;    // the settings button and the row's buttons, square
constexpr float kRowSlot = 160;   // one button of the row with its label below it
constexpr float kRowWidth = 170;  // one column of the row
constexpr int kRowSlots = 3;       // buttons in a column
constexpr int kRowColumns = 2;
constexpr float kEdge = 40;       // from the screen's right edge

// The language button: the present language's short code on it and its own name below it; a
// tap switches to the other one.
void addLanguageChoice(FixedTexts& texts, std::pair<GameObject&, GameObject&> slot) {
    auto& [button, label] = slot;
    // The code's text takes the tap: the button has no picture of its own.
    texts.add(button, "settings.languageCode", 40, false, kUiBrown).raycastTarget = true;
    texts.add(label, "settings.language", 28, false, kUiBrown);
    button.add<UiButton>().onClick = bound(texts.languageSwitch(), &Chuyentiengviet::switchLanguage);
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
    // The row first, so the button draws over it while it slides down from behind. Its first
    // column stands under the button, the second beside it towards the screen's middle.
    const Vec2 rowSize{kRowColumns * kRowWidth, kRowSlots * kRowSlot + 24};
    const Vec2 closed{-kEdge + (kRowWidth - kButton) / 2, top};
    const Vec2 open{closed.x, top + kButton + 12};
    GameObject& openAt = control(e, "BtSetting.pos[0]", canvas, topRight, open, rowSize);
    GameObject& closedAt = control(e, "BtSetting.pos[1]", canvas, topRight, closed, rowSize);
    GameObject& row = control(e, "BtSetting.objbt", canvas, topRight, closed, rowSize);
    image(row, "ui/panel");

    // One button of the row at `slot` (column-major), with its label below it.
    auto slot = [&](int index, const std::string& name) -> std::pair<GameObject&, GameObject&> {
        const float x = -kRowWidth * float(index / kRowSlots);
        const float y = 14 + kRowSlot * float(index % kRowSlots);
        GameObject& back = control(e, "slot", row, topRight, {x - (kRowWidth - kButton) / 2, y},
                                   {kButton, kButton});
        image(back, "ui/btn_round", false);
        GameObject& b = control(e, name, back, kCentre, {0, -5}, {86, 86});
        GameObject& label = control(e, "label", row, topRight, {x - 5, y + kButton - 6},
                                    {kRowWidth - 10, 40});
        return {b, label};
    };
    struct Switch {
        const char* name;
        const char* icon;
        const char* label;
    };
    const Switch switches[] = {{"BtMusic.click", "ui/icon_music", "settings.music"},
                               {"BtVolumm.click", "ui/icon_sound", "settings.sound"},
                               {"Home_BoxExit.click", "ui/icon_exit", "settings.exit"}};
    GameObject* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto [b, label] = slot(i, switches[i].name);
        image(b, switches[i].icon);
        b.add<UiButton>();
        texts.add(label, switches[i].label, 28, false, kUiBrown);
        buttons[i] = &b;
    }
    addSoundSwitches(e, *buttons[0], *buttons[1]);
    if (GameObject* watcher = e.findAny("Home_BoxExit"))
        if (Home_BoxExit* exit = watcher->get<Home_BoxExit>())
            buttons[2]->get<UiButton>()->onClick = bound(*exit, &Home_BoxExit::click);
    addLanguageChoice(texts, slot(kRowSlots, "Chuyentiengviet.switchLanguage"));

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

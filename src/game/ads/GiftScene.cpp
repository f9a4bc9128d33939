/*
 * Builds the gift's part of the farm scene and wires it up: the manager, a canvas with the
 * controller, two hidden dialogs, a hidden notification line and the button the caller passes in.
 * Each build function stores the objects it makes in the controller, whose methods later show,
 * hide and fill them. Texts that the controller sets start empty here, while fixed captions are
 * written at once in the current language.
 */
#include "game/ads/GiftScene.h"

#include "game/ads/AdvertisementManager.h"
#include "game/ads/ControlAdvertisement.h"
#include "game/ads/GiftWobble.h"
#include "game/content/GameContent.h"
#include "game/core/PanelParts.h"
#include "platform/render/UiButton.h"

namespace farm {

using namespace uibuild;

namespace {

// Above the level-up dialog, below the refusal messages.
constexpr int kGiftSortOrder = 15;
const Color kGold = Color::rgba8(0xff, 0xcf, 0x3f);

// The values fill GiftTexts by position, and all are strings, so a changed order would swap texts
// without a compile error.
GiftTexts giftTexts(const GameContent& content, Language lang) {
    return {content.text("gift.question", lang), content.text("gift.congratulate", lang),
            content.text("gift.noWatchesLeft", lang), content.text("gift.noVideo", lang)};
}

/// A hidden dialog: the map dimmed behind it (taking every press) and a cream panel.
GameObject& dialog(Engine& e, std::string name, GameObject& canvas, Vec2 panelAt, Vec2 panelSize,
                   GameObject** panel) {
    GameObject& d = filling(e, std::move(name), canvas);
    image(d, "ui/panel_dark_overlay");
    *panel = &control(e, "panel", d, kCentre, panelAt, panelSize);
    (*panel)->get<UiRect>()->fitMargin = kDialogFitMargin;
    image(**panel, "ui/panel");
    d.setActive(false);
    // The outer object is returned because hiding it takes the dimming along with the panel; the
    // panel goes out through the pointer for the caller to fill.
    return d;
}

void buildQuestion(Engine& e, GameObject& canvas, ControlAdvertisement& c,
                   const std::function<std::string(const char*)>& say) {
    GameObject* panel = nullptr;
    GameObject& d = dialog(e, "ControlAdvertisement.DlogQuestion", canvas, {0, 50}, {1040, 560},
                           &panel);
    // The gift stands on the panel's top edge.
    image(control(e, "glow", *panel, {0.5f, 0}, {0, -230}, {460, 460}), "ui/levelup_glow", false);
    image(control(e, "gift", *panel, {0.5f, 0}, {0, -150}, {250, 250}), "ui/gift_box", false);
    GameObject& question =
        control(e, "ControlAdvertisement.QuestionText", *panel, {0.5f, 0}, {0, 130}, {920, 190});
    // Left empty: the controller's Start writes the question, and ButtonGift writes it anew before
    // each opening because the count of gifts left changes.
    c.QuestionText = &text(question, "", 66, false, kUiBrown);
    // The two buttons are 360 wide and their positions 440 apart, which leaves a gap of 80 between
    // them.
    labelButton(e, "ControlAdvertisement.ButtonYes", *panel, {0.5f, 1}, {-220, -56}, {360, 140},
                "ui/btn_green", say("gift.yes"), 66, bound(c, &ControlAdvertisement::ButtonYes));
    labelButton(e, "ControlAdvertisement.ButtonNo", *panel, {0.5f, 1}, {220, -56}, {360, 140},
                "ui/btn_red", say("gift.no"), 66, bound(c, &ControlAdvertisement::ButtonNo));
    c.DlogQuestion = &d;
}

void buildCongratulation(Engine& e, GameObject& canvas, ControlAdvertisement& c,
                         const std::function<std::string(const char*)>& say) {
    GameObject* panel = nullptr;
    GameObject& d = dialog(e, "ControlAdvertisement.DlogCongratulate", canvas, {0, 70},
                           {1000, 680}, &panel);
    image(control(e, "glow", *panel, kCentre, {0, -40}, {1100, 1100}), "ui/levelup_glow", false);
    GameObject& ribbon = control(e, "banner", *panel, {0.5f, 0}, {0, -100}, {1040, 200});
    image(ribbon, "ui/title_ribbon", false);
    // A child of the ribbon, so the title moves with it.
    GameObject& title = control(e, "ControlAdvertisement.CongratulateText", ribbon, kCentre,
                                {0, -12}, {860, 120});
    // Start fills this once; unlike the question it holds no number that could change later.
    c.CongratulateText = &text(title, "", 68, true);
    image(control(e, "coins", *panel, kCentre, {0, -60}, {270, 207}), "ui/coin_pile", false);
    // This caption is shown as the content gives it, with no placeholder filled in, so a change to
    // kRewardCoins does not reach it.
    text(control(e, "reward", *panel, kCentre, {0, 90}, {700, 100}), say("gift.reward"), 80, true,
         kGold);
    // The dialog's only button, so the one way to close it is also the one that pays.
    labelButton(e, "ControlAdvertisement.ButtonConfirmReward", *panel, {0.5f, 1}, {0, -50},
                {420, 140}, "ui/btn_green", say("gift.confirm"), 66,
                bound(c, &ControlAdvertisement::ButtonConfirmReward));
    c.DlogCongratulate = &d;
}

// The line tells why no video can be had; presses pass through it.
void buildNotification(Engine& e, GameObject& canvas, ControlAdvertisement& c) {
    GameObject& line = control(e, "ControlAdvertisement.Notification", canvas, {0.5f, 0},
                               {0, 150}, {1320, 120});
    image(line, "ui/notification_bar", false);
    GameObject& label =
        control(e, "ControlAdvertisement.NotificationText", line, kCentre, {0, -2}, {1220, 100});
    c.NotificationText = &text(label, "", 50, true);
    // Starts hidden; RegisterNotification sets the text before its sequence shows the line.
    line.setActive(false);
    c.Notification = &line;
}

}  // namespace

// Takes the language as an argument and needs no engine, so the captions can be made before a
// scene exists. They fill the result by position: title, countdown, ready, close.
RewardedCaptions giftVideoCaptions(const GameContent& content, Language lang) {
    return {content.text("gift.videoTitle", lang), content.text("gift.videoCountdown", lang),
            content.text("gift.videoReady", lang), content.text("gift.videoClose", lang)};
}

void buildGift(Engine& e, const GameContent& content, GameObject& giftButton) {
    // Made without a parent because it is kept across scene loads. Each build of the farm makes
    // one, and a surplus one removes itself, so no check is needed here.
    e.create("AdvertisementManager").add<AdvertisementManager>();

    const Language lang = languageFromName(e.services().language);
    // Holds its surroundings by reference, so it may be used only during this call; the captions
    // it returns are fixed at build time.
    auto say = [&](const char* key) { return content.text(key, lang); };
    GameObject& canvas = e.create("Gift");
    canvas.add<Canvas>().sortOrder = kGiftSortOrder;
    // The dialogs hang from the canvas and not from this object, so hiding them leaves the
    // controller active.
    GameObject& owner = filling(e, "ControlAdvertisement", canvas);
    ControlAdvertisement& c = owner.add<ControlAdvertisement>();
    // Both languages are handed over, since the controller picks between them itself whenever it
    // needs a text.
    c.textsEnglish = giftTexts(content, Language::English);
    c.textsVietnamese = giftTexts(content, Language::Vietnamese);
    buildQuestion(e, canvas, c, say);
    buildCongratulation(e, canvas, c, say);
    buildNotification(e, canvas, c);

    c.GiftButton = &giftButton;
    // The button has to carry a UiButton already, as the result is used without a check.
    giftButton.get<UiButton>()->onClick = bound(c, &ControlAdvertisement::ButtonGift);
    // The box is optional: without it nothing rocks and GiftBox stays empty, which showButton
    // allows for.
    if (GameObject* box = giftButton.findChild("box")) {
        box->add<GiftWobble>();
        c.GiftBox = box;
    }
}

}  // namespace farm

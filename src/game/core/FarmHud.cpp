#include "game/core/FarmHud.h"

#include <algorithm>

#include "game/content/GameContent.h"
#include "game/core/ExpBarReadout.h"
#include "game/core/RewardFloaters.h"
#include "game/core/UiBuild.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr Vec2 kTopLeft{0, 0};
constexpr Vec2 kTopRight{1, 0};
constexpr Vec2 kBottomLeft{0, 1};
constexpr Vec2 kXpAt{120, 48};
constexpr float kXpWidest = 380, kXpShortest = 160;
constexpr Vec2 kCoinsAt{-28, 26};
constexpr Vec2 kCoinsSize{320, 76};
constexpr float kCoinIconOut = 10;  // the coin stands out of the pill's left end
constexpr float kRowGap = 16;

GameObject& roundButton(Engine& e, std::string name, GameObject& parent, Vec2 anchor, Vec2 pos,
                        const char* icon) {
    GameObject& b = control(e, std::move(name), parent, anchor, pos, {120, 120});
    image(b, "ui/btn_round");
    b.add<UiButton>();
    image(control(e, "icon", b, kCentre, {0, -4}, {76, 76}), icon, false);
    return b;
}

}  // namespace

FarmHud buildFarmHud(Engine& e, const GameContent& content, const std::string& modeSprite) {
    FarmHud hud;
    GameObject& canvas = e.create("HUD");
    canvas.add<Canvas>().sortOrder = 0;
    hud.canvas = &canvas;

    // Level star with the level number, and the experience bar beside it.
    // As long as the top row leaves room beside the coins: at the larger text sizes an upright
    // phone's canvas is only 720 reference px wide.
    const float coinsReach = -kCoinsAt.x + kCoinsSize.x + kCoinIconOut + kRowGap;
    const float xpWidth =
        std::clamp(e.ui().canvasSize().x - kXpAt.x - coinsReach, kXpShortest, kXpWidest);
    GameObject& xpFrame = control(e, "xpBar", canvas, kTopLeft, kXpAt, {xpWidth, 44});
    image(xpFrame, "ui/xp_bar_bg");
    GameObject& fill = filling(e, "ConTrollerExpLv.thanhLoadLv", xpFrame);
    hud.xpBar = &image(fill, "ui/xp_bar_fill", false);
    hud.xpBar->fill = FillMethod::Horizontal;
    hud.xpBar->fillAmount = 0;
    GameObject& readout = filling(e, "ExpBarReadout.label", xpFrame);
    text(readout, "", 30, true).outline = true;
    readout.setActive(false);
    xpFrame.add<ExpBarReadout>().label = &readout;
    GameObject& star = control(e, "levelStar", canvas, kTopLeft, {24, 18}, {112, 112});
    image(star, "ui/level_star");
    GameObject& level = control(e, "Level", star, kCentre, {0, 2}, {112, 112});
    text(level, "1", 46, true);
    hud.level = &level;

    // Coins, top right.
    GameObject& pill = control(e, "coinPill", canvas, kTopRight, kCoinsAt, kCoinsSize);
    image(pill, "ui/hud_pill");
    image(control(e, "coinIcon", pill, {0, 0.5f}, {-kCoinIconOut, 0}, {84, 84}), "ui/coin", false);
    GameObject& coins = control(e, "CoinAddMinus", pill, {1, 0.5f}, {-30, 0}, {220, 70});
    text(coins, "", 44, true).align = TextAlign::Right;
    hud.coins = &coins;

    // The gift under the coins, left of the settings button: a wrapped box in a glow.
    GameObject& gift = control(e, "ControlAdvertisement.GiftButton", canvas, kTopRight,
                               {-200, 118}, {170, 170});
    gift.addName("ControlAdvertisement.ButtonGift");
    image(gift, "ui/levelup_glow");
    gift.add<UiButton>();
    image(control(e, "box", gift, {0.5f, 1}, {0, -22}, {118, 118}), "ui/gift_box", false);
    gift.setActive(false);
    hud.gift = &gift;

    // Mode indicator with the shovel and back buttons, bottom left.
    GameObject& modePanel = control(e, "modePanel", canvas, kBottomLeft, {24, -24}, {210, 150});
    image(modePanel, "ui/panel");
    GameObject& indicator = control(e, "ManagerGame.tragthai", modePanel, kCentre, {0, 0}, {145, 73});
    image(indicator, modeSprite, false);
    hud.tragthai = &indicator;
    hud.shovel = &roundButton(e, "ManagerGame.toggleShovel", canvas, kBottomLeft, {254, -40},
                              "ui/icon_shovel");
    hud.shovel->addName("ManagerGame.selectmode[2]");
    hud.shovelOn = &control(e, "ManagerGame.shovelOn", *hud.shovel, kCentre, {0, 0}, {144, 144});
    image(*hud.shovelOn, "ui/mode_ring", false);
    hud.shovelOn->setActive(false);
    hud.btback = &roundButton(e, "ManagerGame.btback", canvas, kBottomLeft, {394, -40},
                              "ui/icon_back");
    hud.btback->addName("ManagerGame.BackMacDinh");
    hud.backHand = &control(e, "BtBackHd.bantay", *hud.btback, kCentre, {40, -70}, {72, 72});
    image(*hud.backHand, "ui/icon_back", false).color = Color::rgba8(0xff, 0xcf, 0x3f);
    hud.backHand->setActive(false);
    hud.btback->setActive(false);

    RewardFloaters& floaters = canvas.add<RewardFloaters>();
    floaters.coinCounter = &pill;
    floaters.xpCounter = &xpFrame;
    floaters.expSuffix = " " + content.text("hud.exp", languageFromName(e.services().language));
    return hud;
}

LevelUpDialog buildLevelUpDialog(Engine& e, const GameContent& content) {
    const Language lang = languageFromName(e.services().language);
    auto say = [&](const char* key) { return content.text(key, lang); };
    LevelUpDialog d;
    GameObject& canvas = e.create("LevelUpCanvas");
    canvas.add<Canvas>().sortOrder = 10;

    GameObject& overlay = filling(e, "ConTrollerExpLv.objlenlv", canvas);
    // The map stays usable while the dialog shows, so the dimming lets the pointer through.
    image(overlay, "ui/panel_dark_overlay", false);
    d.objlenlv = &overlay;

    // Laid out at 1/0.6 of its shown size: the level-up scales it in to 0.6.
    GameObject& dialog = control(e, "ConTrollerExpLv.Dailog", overlay, kCentre, {0, 0}, {1200, 1000});
    dialog.setLocalScale({0, 0, 0});
    d.Dailog = &dialog;
    image(control(e, "glow", dialog, kCentre, {0, 0}, {1400, 1400}), "ui/levelup_glow", false);
    image(control(e, "panel", dialog, kCentre, {0, 60}, {1100, 780}), "ui/panel");
    // No wider than the dialog itself, which an upright phone at the largest text size fills.
    GameObject& banner = control(e, "banner", dialog, {0.5f, 0}, {0, 16}, {1160, 368});
    image(banner, "ui/levelup_banner", false);
    text(control(e, "title", banner, kCentre, {0, -20}, {900, 140}), say("levelup.title"), 96, true);

    // Both parts share the middle of the panel: the new level, a caption and, with an item,
    // its picture.
    const Vec2 partAt{0, 370}, partSize{1000, 390};
    const Color gold = Color::rgba8(0xff, 0xcf, 0x3f);
    GameObject& item = control(e, "ConTrollerExpLv.coqua", dialog, {0.5f, 0}, partAt, partSize);
    d.coqua = &item;
    d.ShowLvQua = &text(control(e, "ConTrollerExpLv.ShowLvQua", item, {0.5f, 0}, {0, 0}, {600, 120}),
                        "", 110, true, gold);
    text(control(e, "caption", item, {0.5f, 0}, {0, 125}, {1000, 70}), say("levelup.unlocked"), 56,
         false, kUiBrown);
    d.ImgShowQua = &control(e, "ConTrollerExpLv.ImgShowQua", item, {0.5f, 0}, {0, 205}, {180, 180});
    image(*d.ImgShowQua, "", false);

    GameObject& none = control(e, "ConTrollerExpLv.dailogkoqua", dialog, {0.5f, 0}, partAt, partSize);
    none.setActive(false);
    d.dailogkoqua = &none;
    d.ShowLvKoQua = &text(control(e, "ConTrollerExpLv.ShowLvKoQua", none, {0.5f, 0}, {0, 10}, {600, 150}),
                          "", 130, true, gold);
    text(control(e, "caption", none, {0.5f, 0}, {0, 190}, {960, 160}), say("levelup.noItem"), 60,
         false, kUiBrown);

    GameObject& ok = control(e, "ConTrollerExpLv.BtXClick", dialog, {0.5f, 1}, {0, -80}, {420, 150});
    image(ok, "ui/btn_green");
    ok.add<UiButton>();
    text(filling(e, "label", ok), say("levelup.ok"), 70, true);
    d.close = &ok;
    overlay.setActive(false);

    // The level-locked items' buttons; the shop shows them in its lists.
    GameObject& holder = e.create("ConTrollerExpLv.mokhoaHolder", &canvas);
    holder.setActive(false);
    d.mokhoa.push_back(nullptr);
    for (size_t i = 0; i < content.unlocks().size(); ++i) {
        GameObject& button = control(e, "ConTrollerExpLv.mokhoa[" + std::to_string(i + 1) + "]",
                                     holder, kCentre, {0, 0}, {160, 160});
        image(button, "ui/panel");
        button.add<UiButton>();
        image(control(e, "picture", button, kCentre, {0, 0}, {120, 120}),
              content.unlockIcon(content.unlocks()[i]), false);
        d.mokhoa.push_back(&button);
    }
    return d;
}

}  // namespace farm

#include "game/tutorial/TutorialPanels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/GameContent.h"
#include "game/core/FarmLayout.h"
#include "game/core/PanelParts.h"
#include "game/tutorial/FirstPlayGuide.h"
#include "game/tutorial/GuideBob.h"
#include "game/tutorial/GuideHint.h"
#include "game/tutorial/GuideMapHand.h"
#include "game/tutorial/HuongDanbandau.h"
#include "platform/device/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiRect.h"
#include "platform/render/WorldText.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr int kLowSortOrder = 1;      // above the HUD, under the shop and the warehouse
constexpr int kHighSortOrder = 8;     // above the shop and the warehouse, under the level-up
constexpr int kOpeningSortOrder = 30; // the clouds cover everything while they part
constexpr int kMapHandOrder = 9000;   // in the "move" layer: above every map object
constexpr Vec2 kRingSize{170, 170};
constexpr float kPanelWidth = 1040;
// Within the narrowest canvas (1080 wide, upright) with its margins.
constexpr float kDialogWidth = 1000;
constexpr float kGuideTextMost = 62;  // reference px at 100 %: what a guide's text grows to
constexpr float kHudSide = 150;  // reference px the HUD's side buttons take from each edge
constexpr float kTextPx = 46;
// A guide panel's narrower shapes, as shares of its width, and the narrowest it gets.
constexpr float kNarrowerPanels[] = {0.75f, 0.55f, 0.42f};
constexpr float kNarrowestPanel = 420;
constexpr float kPadding = 40;
constexpr Vec2 kButtonSize{340, 116};
// The map hand's share of the screen's height, with its bob.
constexpr float kMapHandShare = GuideMapHand::kScreenShare * 1.15f;

/// The height a text of `px` needs at `width`, by its length: DejaVu Sans Bold averages a
/// little under 0.6 em a character and 1.2 em a line. Generous, so both languages fit.
int characters(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float textHeight(const std::string& s, float px, float width) {
    const int chars = characters(s);
    const float perLine = std::max(1.0f, std::floor(width / (px * 0.58f)));
    return std::ceil(float(chars) / perLine) * px * 1.22f;
}

/// A hand on the map: bobbing art drawn above every map object, its fingertip on the object's
/// position.
GameObject& mapHand(Engine& e, std::string name, GameObject* parent) {
    GameObject& h = e.create(std::move(name), parent);
    h.add<GuideMapHand>();
    GameObject& art = e.create("art", &h);
    SpriteRenderer& s = art.add<SpriteRenderer>("ui/guide_hand");
    s.setSortingLayer("move");
    s.order = kMapHandOrder;
    art.add<GuideBob>().offset = {0, 0.2f, 0};
    h.setActive(false);
    return h;
}

class GuideBuilder {
public:
    GuideBuilder(Engine& e, const GameContent& content, HuongDanbandau& hd, GameObject& hud)
        : e_(e), content_(content), hd_(hd), hud_(hud),
          lang_(languageFromName(e.services().language)) {}

    std::string say(const char* key) const { return content_.text(key, lang_); }

    GameObject& canvas(const char* name, int sortOrder) {
        GameObject& c = e_.create(name);
        c.add<Canvas>().sortOrder = sortOrder;
        return c;
    }

    /// A hint's root: fills the canvas, lets presses through, hidden until its step. Its panel
    /// keeps off the HUD's controls, the settings button and whatever keepOff() names.
    GuideHint& hint(GameObject& canvas, const char* field) {
        GameObject& root = filling(e_, std::string("HuongDanbandau.") + field, canvas);
        root.setActive(false);
        GuideHint& h = root.add<GuideHint>();
        if (hints_.empty()) {
            for (GameObject* c : hud_.children())
                if (c->get<UiRect>()) keepOff_.emplace_back(c);
            if (GameObject* settings = e_.findAny("BtSetting.click")) keepOff_.emplace_back(settings);
        }
        h.avoid = keepOff_;
        hints_.push_back(&h);
        return h;
    }
    /// Every hint's panel, made or to be made, keeps off `control`.
    void keepOff(GameObject& control) {
        keepOff_.emplace_back(&control);
        for (GuideHint* h : hints_) h->avoid.emplace_back(&control);
    }


    /// A cream panel with `message`; with a button below the text when `buttonText` is set.
    /// A panel without a button tells and lets presses through. A `modal` one stands over a
    /// dimmed screen, the HUD included.
    GameObject& panel(GameObject& parent, const std::string& message, float px,
                      float width = kPanelWidth, const std::string& buttonText = {},
                      std::function<void()> onClick = {}, const std::string& buttonName = {},
                      bool modal = false) {
        // Never wider than the canvas, nor, beside the HUD, than the room between its side
        // buttons: at the larger text sizes the canvas is narrower than the panels are drawn
        // for, and the text then takes more lines instead of running under the buttons.
        const float wanted = width;
        const float sides = modal ? 0 : kHudSide;
        width = std::min(width, e_.ui().canvasSize().x - 2 * (sides + GuideHint::kMargin));
        // A guide's text is large already: at the larger text sizes it grows only so far, so
        // that the panel still finds room beside what it points at on a small window.
        const float asked = px;
        px = std::min(px, kGuideTextMost / e_.ui().controlScale());
        const bool withButton = !buttonText.empty();
        auto heightAt = [&](float w) {
            return textHeight(message, px, w - 2 * kPadding) + 2 * kPadding +
                   (withButton ? kButtonSize.y + 24 : 0);
        };
        if (GuideHint* hint = parent.get<GuideHint>()) {
            hint->panelTextPx = px;
            hint->panelTextLeastPx = asked;
            // Other shapes, for a small window where the panel may find no room beside its
            // target otherwise: as wide as the canvas where no side button stands beside it
            // (the hint keeps it off them), then narrower ones.
            const float widest = std::min(wanted, e_.ui().canvasSize().x - 2 * GuideHint::kMargin);
            if (widest > width) hint->panelForms.push_back({widest, heightAt(widest)});
            for (float share : kNarrowerPanels) {
                const float w = std::max(kNarrowestPanel, width * share);
                if (w < width) hint->panelForms.push_back({w, heightAt(w)});
            }
        }
        const float textW = width - 2 * kPadding;
        const float textH = textHeight(message, px, textW);
        const float h = heightAt(width);
        GameObject& p = control(e_, "panel", parent, kCentre, {0, 0}, {width, h});
        p.addName(parent.name() + ".panel");  // scripts read the guide's text here
        image(p, "ui/panel", withButton);
        text(control(e_, "text", p, {0.5f, 0}, {0, kPadding}, {textW, textH}), message, px, false,
             kUiBrown);
        if (withButton)
            labelButton(e_, buttonName, p, {0.5f, 1}, {0, -kPadding + 8}, kButtonSize,
                        "ui/btn_green", buttonText, 52, std::move(onClick));
        return p;
    }

    /// A screen hand, its art bobbing towards the target.
    GameObject& hand(GameObject& parent) {
        GameObject& h = control(e_, "hand", parent, {0, 0}, {0, 0}, GuideHint::kHandSize);
        GameObject& art = filling(e_, "art", h);
        image(art, "ui/guide_hand", false);
        art.add<GuideBob>().offset = {0, -22, 0};
        return h;
    }

    /// A small label riding beside a hand, as wide as its text (a little over 0.6 em a
    /// character), so that it fits beside the HUD's right column on an upright phone.
    GameObject& tag(GameObject& parent, const std::string& message) {
        const float px = 40;
        const float w = std::min(640.0f, float(characters(message)) * px * 0.62f + 2 * 28);
        GameObject& t = control(e_, "tag", parent, {0, 0}, {0, 0}, {w, 84});
        t.addName(parent.name() + ".tag");
        image(t, "ui/panel", false);
        text(control(e_, "text", t, kCentre, {0, -2}, {w - 40, 60}), message, px, false,
             kUiBrown);
        return t;
    }

    GameObject& ring(GameObject& parent) {
        GameObject& r = control(e_, "ring", parent, {0, 0}, {0, 0}, kRingSize);
        GameObject& art = filling(e_, "art", r);
        image(art, "ui/guide_ring", false);
        GuideBob& pulse = art.add<GuideBob>();
        pulse.pulse = 0.12f;
        pulse.halfPeriod = 0.7;
        return r;
    }

    /// A guide that waits for its button `op`: centred on a dimmed screen that takes every
    /// press.
    GameObject& dialog(GameObject& canvas, const char* field, const char* message,
                       const char* button, const char* opName, void (HuongDanbandau::*op)()) {
        return dialog(canvas, std::string("HuongDanbandau.") + field, message, button,
                      std::string("HuongDanbandau.") + opName, bound(hd_, op));
    }
    GameObject& dialog(GameObject& canvas, std::string name, const char* message,
                       const char* button, std::string buttonName, std::function<void()> onClick) {
        GameObject& root = filling(e_, std::move(name), canvas);
        image(root, "ui/panel_dark_overlay");
        GuideHint& sizing = root.add<GuideHint>();  // sizes and centres the panel, no target
        sizing.idle = GuideHint::Idle::Middle;
        sizing.panel = &panel(root, say(message), 52, kDialogWidth, say(button), std::move(onClick),
                              std::move(buttonName), true);
        root.setActive(false);
        return root;
    }

    Engine& e_;
    const GameContent& content_;
    HuongDanbandau& hd_;
    GameObject& hud_;
    Language lang_;
    std::vector<GuideHint*> hints_;
    std::vector<ObjectRef> keepOff_;
};

/// The feed-mill hint, created on the mill: a hand on the recipe choice that opens above the
/// mill, and a hand with a label on its produce button. Both wait hidden for their steps.
Template millHintTemplate(std::string produce) {
    return {"objhdchonthucan", [produce](GameObject& root) {
                Engine& e = root.engine();
                mapHand(e, "HandClickSelect", &root).setLocalPosition({-0.7f, 1.9f, 0});
                GameObject& button = mapHand(e, "bamsanxuat", &root);
                button.setLocalPosition({0.8f, 1.9f, 0});
                GameObject& label = e.create("label", &button);
                label.setLocalPosition({0, 2.3f, 0});
                WorldText& t = label.add<WorldText>(produce);
                t.fontSize = 0.42f;
                t.width = 3;
            }};
}

/// Covers every button of the HUD, and `extra`, with a clear control that takes the press.
GameObject& buttonBlocker(Engine& e, GameObject& canvas, GameObject& hud, GameObject& extra) {
    GameObject& holder = filling(e, "HuongDanbandau.nganButton", canvas);
    std::vector<GameObject*> buttons{&extra};
    for (GameObject* c : hud.children())
        if (c->get<UiButton>()) buttons.push_back(c);
    for (GameObject* b : buttons) {
        const UiRect* from = b->get<UiRect>();
        if (!from) continue;
        GameObject& cover = e.create("cover", &holder);
        UiRect& r = cover.add<UiRect>();
        r.anchorMin = from->anchorMin;
        r.anchorMax = from->anchorMax;
        r.pivot = from->pivot;
        r.size = from->size;
        r.setAnchoredPosition(from->anchoredPosition());
        image(cover, "").color = Color{0, 0, 0, 0};
    }
    holder.setActive(false);
    return holder;
}

}  // namespace

void buildTutorialGuide(Engine& e, const GameContent& content, const TutorialScene& scene) {
    HuongDanbandau* hd = &scene.tutorial;
    GameObject* ground = &scene.ground;
    FirstPlayGuide& g = hd->gameObject().add<FirstPlayGuide>();
    hd->guide = &g;
    GuideBuilder b(e, content, *hd, scene.hud);
    g.chadat = ground;
    g.nhachinh = &scene.house;
    g.cam = &scene.camera;
    g.btback = &scene.backButton;
    g.dathd = &scene.cell;
    g.seedCard = e.findAny("ShopCs.SelectTree[0]");
    g.decorationCard = e.findAny("ManagerGame.SelectTrangTri[0]");
    g.millCard = e.findAny("ManagerGame.selectmode[" +
                           std::to_string(content.kindOf(KindClass::FeedMill)) + "]");
    const Vec3 cell = scene.cell.position();

    // On the map: the hand, and the glow as the grid's last child (it is not a cell).
    g.hd1 = &mapHand(e, "HuongDanbandau.hd1", nullptr);
    g.hd1->setPosition(cell);
    GameObject& glow = e.create("HuongDanbandau.effecthdRuong", ground);
    glow.setPosition(cell);
    glow.add<SpriteRenderer>("ui/guide_glow").order =
        layout::cellOrder(HuongDanbandau::kTutorialCell) + 2;
    GuideBob& breathe = glow.add<GuideBob>();
    breathe.pulse = 0.06f;
    breathe.halfPeriod = 0.8;
    glow.setActive(false);
    g.effecthdRuong = &glow;

    // Just above the HUD: the hints at the map and the HUD, the first guides, the blocker.
    GameObject& low = b.canvas("TutorialHints", kLowSortOrder);
    auto atMap = [&](const char* field, const char* message, GameObject* target) -> GuideHint& {
        GuideHint& h = b.hint(low, field);
        h.worldTarget = target;
        h.clearAboveShare = kMapHandShare;
        h.panel = &b.panel(h.gameObject(), b.say(message), kTextPx);
        return h;
    };
    g.dailog1 = &atMap("dailog1", "tutorial.welcome", g.dathd.get()).gameObject();
    GuideHint& seeds = b.hint(low, "dailongbuoc4");
    seeds.clearAboveShare = kMapHandShare;
    seeds.panel = &b.panel(seeds.gameObject(), b.say("tutorial.seeds"), kTextPx, kPanelWidth,
                           b.say("tutorial.ok"), bound(*hd, &HuongDanbandau::clickDat),
                           "HuongDanbandau.clickDat");
    g.dailongbuoc4 = &seeds.gameObject();
    g.hdthuhoach = &atMap("hdthuhoach", "tutorial.harvest", nullptr).gameObject();

    ComponentRef<FirstPlayGuide> guideRef(&g);
    auto openWarehouse = [guideRef] {
        if (FirstPlayGuide* guide = guideRef.get()) guide->openWarehouse();
    };
    GuideHint& ring = b.hint(low, "TouchManHinh");
    ring.ring = &b.ring(ring.gameObject());
    ring.ring->add<UiButton>().onClick = openWarehouse;
    g.TouchManHinh = &ring.gameObject();

    auto atHouse = [&](const char* field, const char* message) -> GuideHint& {
        GuideHint& h = b.hint(low, field);
        h.worldTarget = &scene.house;
        h.worldOffset = FirstPlayGuide::kHouseMiddle;
        h.clearSize = FirstPlayGuide::kHouseSize;
        h.hand = &b.hand(h.gameObject());
        h.panel = &b.panel(h.gameObject(), b.say(message), kTextPx);
        return h;
    };
    // The panel only tells: a tap on it is a tap on the ground beside the house.
    g.hdBan = &atHouse("hdBan", "tutorial.sell").gameObject();
    g.hdbamNhaHang = &atHouse("hdbamNhaHang", "tutorial.sellTap").gameObject();

    GuideHint& shop = b.hint(low, "hdbamshop");
    shop.uiTarget = e.findAny("ShopCs.ClickBtShop");
    shop.hand = &b.hand(shop.gameObject());
    shop.tag = &b.tag(shop.gameObject(), b.say("tutorial.openShop"));
    g.hdbamshop = &shop.gameObject();

    // Under the level, clear of the coins, the gift and the settings on the right.
    GameObject& help = labelButton(e, "HuongDanbandau.bathuongdangietthu", low, {0, 0},
                                   {28, 124}, {110, 110}, "ui/btn_round", "", 10,
                                   bound(*hd, &HuongDanbandau::bathuongdangietthu));
    image(control(e, "icon", help, kCentre, {0, -4}, {72, 72}), "ui/icon_help", false);
    b.keepOff(help);
    g.nganButton = &buttonBlocker(e, low, scene.hud, help);
    g.hd2 = &b.dialog(low, "hd2", "tutorial.decoration", "tutorial.go", "tathd2di",
                      &HuongDanbandau::tathd2di);

    // Above the shop and the warehouse: what points into the shop, and the later guides.
    GameObject& high = b.canvas("TutorialGuides", kHighSortOrder);
    // Only a hand on the card: a label beside it would cover the next cards' names.
    GuideHint& pick = b.hint(high, "hdlaytrongshop");
    pick.hand = &b.hand(pick.gameObject());
    pick.uncovered = "title";
    g.hdlaytrongshop = &pick.gameObject();
    // Its words are for the map, once the decoration is chosen: in the shop they would cover
    // the shop's own controls, and the hand says what to do there.
    GuideHint& place = b.hint(high, "hddatvattrangtri");
    place.idle = GuideHint::Idle::Top;
    place.onlyIdle = true;
    place.panel = &b.panel(place.gameObject(), b.say("tutorial.placeDecoration"), kTextPx);
    g.hddatvattrangtri = &place.gameObject();
    GuideHint& factory = b.hint(high, "hd3");
    factory.uiTarget = e.findAny("ShopCs.bttab[2]");
    // Inside the shop: the hand and the words keep off its other tabs and its close button.
    for (const char* other : {"ShopCs.bttab[0]", "ShopCs.bttab[1]", "ShopCs.BtX"})
        if (GameObject* control = e.findAny(other)) factory.avoid.emplace_back(control);
    factory.hand = &b.hand(factory.gameObject());
    factory.panel = &b.panel(factory.gameObject(), b.say("tutorial.factory"), kTextPx);
    g.hd3 = &factory.gameObject();
    g.hdnhamaythucan = &b.dialog(high, "hdnhamaythucan", "tutorial.feedMill", "tutorial.ok",
                                 "Tathddailognhamay", &HuongDanbandau::Tathddailognhamay);
    g.hdchuong = &b.dialog(high, "hdchuong", "tutorial.pen", "tutorial.ok", "TatHdChuong",
                           &HuongDanbandau::TatHdChuong);
    g.hdgietthu = &b.dialog(high, "hdgietthu", "tutorial.help", "tutorial.close",
                            "tathuongdangietthu", &HuongDanbandau::tathuongdangietthu);
    g.objhdchonthucan = millHintTemplate(b.say("tutorial.produce"));
    g.wellDone = &b.dialog(high, "FirstPlayGuide.wellDone", "tutorial.wellDone", "tutorial.ok",
                           "FirstPlayGuide.closeWellDone", [guideRef] {
                               if (FirstPlayGuide* guide = guideRef.get()) guide->closeWellDone();
                           });

    // The opening: two banks of cloud part to the sides.
    GameObject& top = b.canvas("TutorialOpening", kOpeningSortOrder);
    const Vec2 bank{1800, 3600};
    const float away = bank.x + 200;
    for (int side = 0; side < 2; ++side) {
        const Vec2 edge{float(side), 0.5f};
        const std::string i = std::to_string(side);
        GameObject& cloud = control(e, "HuongDanbandau.listMay[" + i + "]", top, edge, {0, 0}, bank);
        image(cloud, side == 0 ? "ui/guide_cloud_left" : "ui/guide_cloud_right", false);
        // Same parent and anchor as its cloud: the position is where the cloud ends up.
        GameObject& to = control(e, "HuongDanbandau.listpos[" + i + "]", top, edge,
                                 {side == 0 ? -away : away, 0}, {0, 0});
        g.listMay.emplace_back(&cloud);
        g.listpos.emplace_back(&to);
    }
}

}  // namespace farm

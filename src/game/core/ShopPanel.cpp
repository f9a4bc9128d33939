#include "game/core/ShopPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/ManagerGame.h"
#include "game/core/PanelParts.h"
#include "game/core/ShopCardLook.h"
#include "game/core/ShopCs.h"
#include "game/core/ShopLayout.h"
#include "platform/device/Log.h"
#include "platform/render/ScrollList.h"
#include "platform/render/UiButton.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr int kSortOrder = 5;  // above the HUD, below the level-up dialog and the messages
constexpr Vec2 kCard = ShopLayout::kCard;
// The name has room for two lines at its full size (the longer names, Vietnamese ones above
// all, wrap rather than shrink); the picture takes the space between it and the info row.
constexpr Vec2 kTitleBox{kCard.x - 28, 66};
constexpr Vec2 kPictureBox{150, 108};
constexpr Vec2 kPictureAt{0, -14};  // from the card's centre
const char* const kTabLooks[] = {"ui/btn_blue", "ui/btn_orange"};

/// What one card of a list offers.
struct Offer {
    std::string name;     ///< object name: the operation it calls
    std::string title;    ///< shown on the card
    std::string picture;
    int price = 0;
    std::function<void()> onClick;
    int unlock = 0;       ///< index into the level controller's mokhoa, 0 when never locked
    int level = 1;        ///< the level that unlocks it
    int growCrop = -1;    ///< seeds: the crop, whose growing time the card shows
    int exp = -1;         ///< decorations: the experience choosing one grants
};

class ShopBuilder {
public:
    ShopBuilder(Engine& e, const GameContent& content, ShopCs& shop, ManagerGame& mg,
                ConTrollerExpLv& levels)
        : e_(e), content_(content), shop_(shop), mg_(mg), levels_(levels),
          lang_(languageFromName(e.services().language)) {}

    std::string say(const char* key) const { return content_.text(key, lang_); }

    /// The panel's list `index`: a scrolled grid of cards, with a title ribbon for the seeds.
    /// The layout sizes and places it for the window.
    GameObject& list(GameObject& panel, int index, const std::vector<Offer>& offers,
                     ShopLayout& layout) {
        GameObject& holder = control(e_, "ShopCs.ScrollDailog[" + std::to_string(index) + "]",
                                     panel, {0, 0}, {0, 0}, {});
        if (index == ShopCs::kSeedList) titleRibbon(e_, holder, say("shop.seeds"));
        GameObject& viewport = control(e_, "viewport", holder, {0, 0}, {}, {});
        viewport.add<ScrollList>();
        GameObject& content = control(e_, "content", viewport, {0, 0}, {0, 0}, {});
        for (const Offer& o : offers) card(content, o);
        layout.lists.push_back({&holder, &viewport, &content, index == ShopCs::kSeedList});
        holder.setActive(false);
        return holder;
    }

    std::vector<Offer> kindOffers(int tab) const {
        std::vector<Offer> out;
        const auto& kinds = content_.kinds();
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].shopTab != tab) continue;
            const int kind = int(k);
            Offer o = locked(UnlockType::Kind, kind, kindPicture(kind));
            o.name = "ManagerGame.selectmode[" + std::to_string(kind) + "]";
            o.title = kinds[k].name.in(lang_);
            o.price = kinds[k].price;
            o.onClick = bound(mg_, &ManagerGame::selectmode, kind);
            out.push_back(std::move(o));
        }
        // Cheapest first to earn: in the order their levels open them.
        std::stable_sort(out.begin(), out.end(),
                         [](const Offer& a, const Offer& b) { return a.level < b.level; });
        return out;
    }

    std::vector<Offer> decorationOffers() const {
        std::vector<Offer> out;
        const auto& decorations = content_.decorations();
        for (size_t d = 0; d < decorations.size(); ++d) {
            Offer o = locked(UnlockType::Decoration, int(d), decorations[d].sprite);
            o.name = "ManagerGame.SelectTrangTri[" + std::to_string(d) + "]";
            o.title = decorations[d].name.in(lang_);
            o.price = decorations[d].price;
            o.onClick = bound(mg_, &ManagerGame::SelectTrangTri, int(d));
            o.exp = decorations[d].exp;
            out.push_back(std::move(o));
        }
        return out;
    }

    std::vector<Offer> seedOffers() const {
        std::vector<Offer> out;
        const auto& crops = content_.crops();
        for (size_t c = 0; c < crops.size(); ++c) {
            Offer o = locked(UnlockType::Crop, int(c), crops[c].icon);
            o.name = "ShopCs.SelectTree[" + std::to_string(c) + "]";
            o.title = crops[c].name.in(lang_);
            o.price = crops[c].seedPrice;
            o.onClick = bound(shop_, &ShopCs::SelectTree, int(c));
            o.growCrop = int(c);
            out.push_back(std::move(o));
        }
        return out;
    }

private:
    /// An offer with its level lock, if the level controller holds one for it.
    Offer locked(UnlockType type, int id, std::string picture) const {
        Offer o;
        o.picture = std::move(picture);
        o.level = content_.unlockLevel(type, id);
        const auto& unlocks = content_.unlocks();
        for (size_t i = 0; i < unlocks.size(); ++i)
            if (unlocks[i].type == type && unlocks[i].id == id) o.unlock = int(i) + 1;
        return o;
    }

    // The building itself says more in a shop than its placing marker.
    std::string kindPicture(int kind) const {
        const KindDef& k = content_.kinds()[size_t(kind)];
        if (k.kindClass == KindClass::FieldPlot && k.looks.size() > 1) return k.looks[1];
        if (k.kindClass == KindClass::FruitTree && k.looks.size() > 2) return k.looks[2];  // in fruit
        return k.looks.empty() ? k.modeSprite : k.looks.front();
    }

    /// The level controller's button for a level-locked item, moved into the shop: the
    /// controller keeps unlocking it, the shop gives it its action.
    GameObject* lockedButton(const Offer& o) const {
        if (o.unlock <= 0 || size_t(o.unlock) >= levels_.mokhoa.size()) return nullptr;
        return levels_.mokhoa[size_t(o.unlock)].get();
    }

    void card(GameObject& content, const Offer& o) {
        GameObject* b = lockedButton(o);
        GameObject* picture = nullptr;
        if (b) {
            b->addName(o.name);  // the level controller's button, calling the card's operation
            b->setParent(&content, false);
            UiRect* rect = b->get<UiRect>();
            rect->anchorAt({0, 0});
            rect->size = kCard;
            picture = b->child(0);
            UiRect* pr = picture->get<UiRect>();
            pr->anchorAt(kCentre);
            pr->setAnchoredPosition(kPictureAt);
            // The controller takes its unlocked look from here when it is created.
            picture->get<UiImage>()->sprite = o.picture;
        } else {
            b = &control(e_, o.name, content, {0, 0}, {}, kCard);
            image(*b, "ui/panel");
            b->add<UiButton>();
            picture = &control(e_, "picture", *b, kCentre, kPictureAt, kPictureBox);
            image(*picture, o.picture, false);
        }
        UiButton& button = *b->get<UiButton>();
        button.onClick = o.onClick;
        text(control(e_, "title", *b, {0.5f, 0}, {0, 12}, kTitleBox), o.title, 28,
             false, kUiBrown);
        pricePill(e_, *b, o.price, {150, 52});
        ShopCardLook& look = b->add<ShopCardLook>();
        look.picture = picture;
        look.box = kPictureBox;
        look.button = &button;
        if (o.growCrop >= 0) {
            GameObject& grow = infoRow(*b, "grow", "ui/icon_clock");
            look.growCrop = o.growCrop;
            look.unlockedOnly = &grow;
            look.growText = grow.findChild("text")->get<UiText>();
        } else if (o.exp >= 0) {
            GameObject& exp = infoRow(*b, "exp", "ui/xp_icon");
            exp.findChild("text")->get<UiText>()->text = "+" + std::to_string(o.exp);
            look.unlockedOnly = &exp;
        }
        // Every locked card says why: the level that opens it.
        if (o.unlock != 0) {
            GameObject& ribbon = control(e_, "level", *b, {0.5f, 1}, {0, -66}, {204, 56});
            image(ribbon, "ui/title_ribbon", false);
            text(control(e_, "text", ribbon, kCentre, {0, -4}, {170, 50}),
                 say("shop.unlockPrefix") + std::to_string(o.level), 32, true);
            look.levelRibbon = &ribbon;
        }
    }

    /// The line under a card's picture: an icon and a short text (the growing time, the
    /// experience), where a locked card shows its ribbon instead.
    GameObject& infoRow(GameObject& cardObject, const char* name, const char* icon) {
        GameObject& row = control(e_, name, cardObject, {0.5f, 1}, {0, -72}, {150, 36});
        image(control(e_, "icon", row, {0, 0.5f}, {0, 0}, {36, 36}), icon, false);
        text(control(e_, "text", row, {0, 0.5f}, {42, 0}, {108, 36}), "", 29, false, kUiBrown)
            .align = TextAlign::Left;
        return row;
    }

    Engine& e_;
    const GameContent& content_;
    ShopCs& shop_;
    ManagerGame& mg_;
    ConTrollerExpLv& levels_;
    Language lang_;
};

void buildShopButton(Engine& e, ShopCs& shop, GameObject& hud) {
    GameObject& b = control(e, "ShopCs.ClickBtShop", hud, {1, 1}, {-30, -30}, {156, 156});
    image(b, "ui/btn_round");
    b.add<UiButton>().onClick = bound(shop, &ShopCs::ClickBtShop);
    image(control(e, "icon", b, kCentre, {0, -6}, {100, 100}), "ui/icon_shop", false);
}

}  // namespace

void buildShop(Engine& e, const GameContent& content, ManagerGame& mg, ConTrollerExpLv& levels,
               GameObject& hud) {
    GameObject& canvas = e.create("Shop");
    canvas.add<Canvas>().sortOrder = kSortOrder;
    GameObject& owner = e.create("ShopCs", &canvas);
    ShopCs& shop = owner.add<ShopCs>();
    shop.giamuacay = content.giamuacay();
    shop.expList = content.expList();
    shop.imgbttab = {kTabLooks[0], kTabLooks[1]};
    shop.imgdailog = {"ui/panel", "ui/panel"};
    ShopBuilder build(e, content, shop, mg, levels);

    // Tapping anywhere around the panel closes the shop.
    GameObject& overlay = filling(e, "ShopCs.bhden", canvas);
    image(overlay, "ui/panel_dark_overlay");
    overlay.add<UiButton>().onClick = bound(shop, &ShopCs::BtX);
    overlay.setActive(false);
    shop.bhden = &overlay;

    ShopLayout& layout = owner.add<ShopLayout>();
    GameObject& panel = control(e, "ShopCs.dailog", canvas, kCentre, {0, 30}, {});
    panel.get<UiRect>()->fitMargin = ShopLayout::kFitMargin;
    image(panel, "ui/panel");
    panel.setLocalScale({0, 0, 0});
    shop.dailog = &panel;
    layout.panel = &panel;

    GameObject& tabs = filling(e, "ShopCs.tabbt", panel);
    shop.tabbt = &tabs;
    titleRibbon(e, tabs, build.say("shop.title"));
    for (int i = 0; i < 3; ++i) {
        const std::string label = build.say(("shop.tab" + std::to_string(i)).c_str());
        GameObject& tab = labelButton(e, "ShopCs.bttab[" + std::to_string(i) + "]", tabs, {0, 0},
                                      {0, 84}, {0, 104}, kTabLooks[i == 0 ? 1 : 0], label, 48,
                                      bound(shop, &ShopCs::selectDailog, i));
        tab.addName("ShopCs.selectDailog[" + std::to_string(i) + "]");
        shop.bttab.emplace_back(&tab);
        layout.tabs.emplace_back(&tab);
    }
    layout.closers.emplace_back(&closeButton(e, "ShopCs.BtX", tabs, bound(shop, &ShopCs::BtX)));
    GameObject& close = closeButton(e, "ShopCs.btx", panel, bound(shop, &ShopCs::BtX));
    close.addName("ShopCs.BtX");  // shown alone, while the tab bar and its close button hide
    close.setActive(false);
    shop.btx = &close;
    layout.closers.emplace_back(&close);

    shop.ScrollDailog.emplace_back(&build.list(panel, 0, build.decorationOffers(), layout));
    shop.ScrollDailog.emplace_back(&build.list(panel, 1, build.kindOffers(1), layout));
    shop.ScrollDailog.emplace_back(&build.list(panel, 2, build.kindOffers(2), layout));
    shop.ScrollDailog.emplace_back(
        &build.list(panel, ShopCs::kSeedList, build.seedOffers(), layout));
    buildShopButton(e, shop, hud);
}

}  // namespace farm

/*
 * Builds the warehouse dialog and ties it to the farm's main house. The content tables are copied
 * into the dialog's parallel arrays first; then come the dark overlay, the panel, one product list
 * per group and the information area, with the buttons bound to the dialog's handlers. Lookups go
 * by group number and then by product index, so tables, button arrays and stock badges have to
 * keep the same order. The panel is created at its hidden place and is not moved here. Last, the
 * house gets its later looks, outlines and click area.
 */
#include "game/core/WarehousePanel.h"

#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/EffectTemplate.h"
#include "game/core/MainHouse.h"
#include "game/core/PanelParts.h"
#include "game/core/StockBadge.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/ScrollList.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiOrientationLayout.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr int kSortOrder = 5;  // above the HUD, below the level-up dialog and the messages
// Side by side the parts just fit: the list spans x 60 to 880, and the information area, 500 wide
// and 56 in from the right edge, spans 944 to 1444.
constexpr Vec2 kPanelSize{1500, 860};
// Upright, the information area goes under the list instead of beside it.
constexpr Vec2 kUprightPanelSize{940, 1580};
// Shared by both orientations. Under the list it takes y 830 to 1530 of the upright panel's 1580,
// clear of the list, which ends at 80 + 720 = 800.
constexpr Vec2 kInfoSize{500, 700};
constexpr Vec2 kShownAt{0, 30};
// Far enough below the centre to be off the bottom of any window, a tall phone's too.
constexpr Vec2 kHiddenAt{0, 4000};
// Room kept around the panel on small canvases, for its ribbon and its close button.
constexpr float kFitMargin = 70;
constexpr float kTile = 190;
constexpr float kGap = 20;
constexpr int kColumns = 4;
// Four tiles and three gaps make the width 4 × 190 + 3 × 20 = 820. The height shows three full
// rows, 3 × 190 + 2 × 20 = 610, with 10 to spare.
constexpr Vec2 kListSize{kColumns * kTile + (kColumns - 1) * kGap, 620};

// The outline of each look of the house's picture, from its base to the roof's ridge (world
// units, from the house's position; house_1, house_2, house_3): what answers a tap.
std::vector<PolygonShape> houseOutlines() {
    // Entry 0 is for house_1, which MainHouse::LvHouse does not list, so the outlines run one
    // ahead of it: outline 1 belongs to LvHouse[0].
    return {
        {{{-0.92f, 0.03f}, {-0.94f, 0.87f}, {-0.49f, 1.87f}, {0.43f, 2.07f}, {0.61f, 1.98f},
          {0.94f, 0.82f}, {0.92f, -0.03f}, {0.05f, -0.46f}}},
        {{{-1.09f, 0.04f}, {-1.1f, 1.19f}, {-0.59f, 2.34f}, {0.52f, 2.51f}, {0.7f, 2.43f},
          {1.1f, 1.1f}, {1.09f, -0.04f}, {0.09f, -0.55f}}},
        {{{-1.17f, 0.04f}, {-1.19f, 1.77f}, {-0.64f, 2.98f}, {0.6f, 3.14f}, {0.78f, 3.05f},
          {1.19f, 1.68f}, {1.17f, -0.04f}, {0.09f, -0.59f}}},
    };
}

/// Group g's list: its name, and one button per product in a grid.
GameObject& productList(Engine& e, GameObject& parent, DaiLogMainHouse& d, int g,
                        const std::string& title, const std::vector<std::string>& icons,
                        std::vector<ObjectRef>& buttons) {
    // The height of 720 is 100 for the name row plus the 620 of the viewport below it.
    GameObject& list = control(e, "DaiLogMainHouse.Scrollsp[" + std::to_string(g) + "]", parent,
                               {0, 0}, {60, 80}, {kListSize.x, 720});
    text(control(e, "group", list, {0, 0}, {10, 0}, {560, 90}), title, 54, false, kUiBrown)
        .align = TextAlign::Left;
    GameObject& viewport = control(e, "viewport", list, {0, 0}, {0, 100}, kListSize);
    viewport.add<ScrollList>();
    // Rounds up so that a partly filled last row counts: 5 icons give (5 + 3) / 4 = 2 rows and a
    // content height of 2 × 190 + 20 = 400.
    const int rows = (int(icons.size()) + kColumns - 1) / kColumns;
    GameObject& content = control(e, "content", viewport, {0, 0}, {0, 0},
                                  {kListSize.x, rows * kTile + (rows - 1) * kGap});
    // Indexed by g, so the order has to match the group rows in fillGroups and the button arrays
    // in buildWarehouse.
    static const char* const kArrays[] = {"ButtonCay", "ButtonChuong", "ButtonNhaMay"};
    for (size_t i = 0; i < icons.size(); ++i) {
        // Fills row by row from the top left: product 5 lands in column 1, row 1, at (210, 210).
        const Vec2 at{float(i % kColumns) * (kTile + kGap), float(i / kColumns) * (kTile + kGap)};
        GameObject& b = control(e, std::string("DaiLogMainHouse.") + kArrays[g] + "[" +
                                       std::to_string(i) + "]",
                                content, {0, 0}, at, {kTile, kTile});
        image(b, "ui/panel");
        // The handler receives the product's index without its group, so the dialog itself has to
        // know which group is on show.
        b.add<UiButton>().onClick = bound(d, &DaiLogMainHouse::ShowThongTin, int(i));
        // This second name carries no group, so the same one can occur in several lists; the name
        // given at creation tells them apart.
        b.addName("DaiLogMainHouse.ShowThongTin[" + std::to_string(i) + "]");
        // Neither the picture nor the count pill blocks the pointer, so a tap on them still
        // reaches the button underneath.
        image(control(e, "picture", b, kCentre, {0, -4}, {128, 128}), icons[i], false);
        GameObject& pill = control(e, "count", b, {1, 1}, {-10, -10}, {84, 50});
        image(pill, "ui/hud_pill", false);
        StockBadge& badge = b.add<StockBadge>();
        badge.group = g;
        badge.product = int(i);
        badge.badge = &pill;
        badge.text = &text(filling(e, "text", pill), "", 34, true);
        // Appended in product order, which makes entry i of the dialog's array the button of
        // product i.
        buttons.emplace_back(&b);
    }
    return list;
}

/// The information area: the chosen product's name, picture, price, experience and count,
/// and the sell button.
GameObject& informationArea(Engine& e, GameObject& panel, DaiLogMainHouse& d,
                            const std::string& sell) {
    GameObject& area = control(e, "info", panel, {1, 0}, {-56, 96}, kInfoSize);
    image(area, "ui/panel");
    GameObject& name = control(e, "DaiLogMainHouse.Namesp", area, {0.5f, 0}, {0, 26}, {460, 80});
    text(name, "", 54, false, kUiBrown);
    GameObject& picture = control(e, "DaiLogMainHouse.anhshow", area, {0.5f, 0}, {0, 108}, {180, 180});
    image(picture, "", false);
    // Rows are 60 high and 70 apart. The last one, at 456, ends at 516, above the sell button,
    // whose top edge is at 700 - 34 - 124 = 542.
    auto line = [&](const char* field, float y, const char* icon) -> GameObject& {
        if (icon) image(control(e, "icon", area, {0, 0}, {44, y}, {60, 60}), icon, false);
        GameObject& t = control(e, std::string("DaiLogMainHouse.") + field, area, {0, 0},
                                {118, y}, {360, 60});
        text(t, "", 40, false, kUiBrown).align = TextAlign::Left;
        return t;
    };
    d.txtgold = &line("txtgold", 316, "ui/coin");
    d.txtexp = &line("txtexp", 386, "ui/xp_icon");
    d.txtnb = &line("txtnb", 456, nullptr);
    d.Namesp = &name;
    d.anhshow = &picture;
    d.btSell = &labelButton(e, "DaiLogMainHouse.btSell", area, {0.5f, 1}, {0, -34}, {360, 124},
                            "ui/btn_green", sell, 64, bound(d, &DaiLogMainHouse::ClickSell));
    d.btSell->addName("DaiLogMainHouse.ClickSell");
    return area;
}

// Copies each group's prices, experience, pictures and names into the dialog, with product i at
// index i of every array of its group.
void fillGroups(DaiLogMainHouse& d, const GameContent& content) {
    struct Arrays {
        std::vector<int>*gold, *exp;
        std::vector<std::string>*stock, *none, *vi, *en, *inUse;
    };
    // A row's position is its ProductGroup value, because the loop casts g to it; swapping two
    // rows would give one group the prices and names of another.
    const Arrays groups[] = {
        {&d.ltgoldcay, &d.ltexpcay, &d.btCay, &d.btCay2, &d.tiengvietcay, &d.tienganhcay,
         &d.readnametree},
        {&d.ltgoldchuong, &d.ltexpchuong, &d.BtChuong, &d.btChuong2, &d.tiengvietchuong,
         &d.tienganhchuong, &d.readnamechuong},
        {&d.ltgoldnhamay, &d.ltexpnhamay, &d.BtNhaMay, &d.btNhaMay2, &d.tiengvietnhamay,
         &d.tienganhnhamay, &d.readnamenhamay}};
    for (int g = 0; g < DaiLogMainHouse::kGroupCount; ++g) {
        const auto group = ProductGroup(g);
        const Arrays& a = groups[g];
        *a.gold = content.sellCoins(group);
        *a.exp = content.sellExp(group);
        *a.stock = content.productIcons(group);
        // Empty products keep their picture, greyed by the dialog's none-left tint.
        *a.none = *a.stock;
        *a.vi = content.productNames(group, Language::Vietnamese);
        *a.en = content.productNames(group, Language::English);
        // Only sized here, one blank per product, so that it has an entry for each stock index; no
        // language is chosen in this function.
        a.inUse->assign(a.stock->size(), "");
    }
    d.tiengviet = content.warehouseLabels(Language::Vietnamese);
    d.tienganh = content.warehouseLabels(Language::English);
    d.stringReal.assign(d.tienganh.size(), "");
}

}  // namespace

void buildWarehouse(Engine& e, const GameContent& content, GameObject& houseObject) {
    // Read once: the title, group names and button labels are built in this language, while
    // fillGroups loads the product names in both.
    const Language lang = languageFromName(e.services().language);
    auto say = [&](const char* key) { return content.text(key, lang); };
    GameObject& canvas = e.create("Warehouse");
    canvas.add<Canvas>().sortOrder = kSortOrder;

    GameObject& owner = e.create("DaiLogMainHouse", &canvas);
    DaiLogMainHouse& d = owner.add<DaiLogMainHouse>();
    fillGroups(d, content);

    GameObject& overlay = filling(e, "DaiLogMainHouse.manden", canvas);
    image(overlay, "ui/panel_dark_overlay");
    overlay.setActive(false);
    d.manden = &overlay;
    // Two zero-sized markers hold the shown and hidden places. The panel is created at the same
    // kHiddenAt as poshide, so it starts out of sight.
    GameObject& show = control(e, "DaiLogMainHouse.posshow", canvas, kCentre, kShownAt, {0, 0});
    GameObject& hide = control(e, "DaiLogMainHouse.poshide", canvas, kCentre, kHiddenAt, {0, 0});
    d.posshow = &show;
    d.poshide = &hide;
    GameObject& panel = control(e, "DaiLogMainHouse.dailog", canvas, kCentre, kHiddenAt, kPanelSize);
    panel.get<UiRect>()->fitMargin = kFitMargin;
    image(panel, "ui/panel");
    d.dailog = &panel;
    titleRibbon(e, panel, say("warehouse.title"));
    closeButton(e, "DaiLogMainHouse.BtX", panel, bound(d, &DaiLogMainHouse::BtX));
    // Lined up with the list's right edge: x = 60 + 820 - 250 = 630, ending at 880. It takes y 76
    // to 172, just above the viewport, which begins at 80 + 100 = 180.
    labelButton(e, "DaiLogMainHouse.ClickRotate", panel, {0, 0}, {60 + kListSize.x - 250, 76},
                {250, 96}, "ui/btn_blue", say("warehouse.next"), 48,
                bound(d, &DaiLogMainHouse::ClickRotate));

    std::vector<ObjectRef>* buttons[] = {&d.ButtonCay, &d.ButtonChuong, &d.ButtonNhaMay};
    const char* titles[] = {"warehouse.group0", "warehouse.group1", "warehouse.group2"};
    for (int g = 0; g < DaiLogMainHouse::kGroupCount; ++g) {
        // The icons come from the same content call that fills the dialog's stock array, so button
        // i and entry i of the arrays mean the same product.
        GameObject& list = productList(e, panel, d, g, say(titles[g]),
                                       content.productIcons(ProductGroup(g)), *buttons[g]);
        // The lists lie on top of one another in the same place, so only one may be active at a
        // time.
        list.setActive(g == 0);
        d.Scrollsp.emplace_back(&list);
    }
    GameObject& info = informationArea(e, panel, d, say("warehouse.sell"));
    UiOrientationLayout& turn = panel.add<UiOrientationLayout>();
    // The wide layout comes first, then the upright one. The wide values for the information area
    // repeat those in informationArea, so change both together.
    turn.add(panel, {kPanelSize}, {kUprightPanelSize});
    turn.add(info, {kInfoSize, Vec2{1, 0}, Vec2{-56, 96}}, {kInfoSize, Vec2{0.5f, 0}, Vec2{0, 830}});

    MainHouse& house = houseObject.add<MainHouse>();
    house.LvHouse = {"house/house_2", "house/house_3"};
    house.Effect = effectTemplate("HouseEffect", "effects/levelup", 1.5);
    house.outlines = houseOutlines();
    // A child of the house, so the outline's points, measured from the house's position, need no
    // offset. The outlines must be set before this, as entry 0 shapes the collider.
    GameObject& clickArea = e.create("clickArea", &houseObject);
    clickArea.setTag("boxclick");
    clickArea.add<Collider>(house.outlines[0], true);
    house.clickArea = &clickArea;
}

}  // namespace farm

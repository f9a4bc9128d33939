/*
 * Builds the order board's objects once and hands their references to the two components that run
 * them. buildOrderBoard makes a canvas with the OrderBoard on it, puts the opening button on the
 * HUD, then lets Builder fill the panel with one card per slot and, last, adds the hint. Clicks go
 * to OrderBoard through bound handlers, while OrderCard refreshes its card from the board's slots.
 * The dark overlay, the panel and the hint start inactive. The panel, its cards and their two
 * blocks are registered with one layout component that holds a wide and an upright placement for
 * them.
 */
#include "game/orders/OrderBoardPanel.h"

#include <string>

#include "game/content/GameContent.h"
#include "game/core/PanelParts.h"
#include "game/orders/OrderBoard.h"
#include "game/orders/OrderCard.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiOrientationLayout.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr int kSortOrder = 5;  // with the warehouse: above the HUD, below the level-up dialog
// Shared by the panel and the hint's box, so both keep the same margin when they are fitted to the
// screen.
constexpr float kFitMargin = 70;

// A card: its goods in a block of three columns above (wide screens) or beside (upright ones)
// the block of its reward and buttons.
constexpr Vec2 kGoodsBlock{450, 240};
// Three cells of 150 fill the 450 of kGoodsBlock exactly; a change to Order::kMaxGoods or to
// either width has to keep that sum.
constexpr Vec2 kGoodCell{150, 240};
constexpr Vec2 kActionBlock{450, 270};
constexpr Vec2 kWideCard{490, 640};
// The two 450-wide blocks stand side by side here with 30 at either edge: 30 + 450 + 450 + 30 =
// 960.
constexpr Vec2 kUprightCard{960, 340};
constexpr float kCardGap = 36;
constexpr float kPanelTop = 110;  // room for the title ribbon
constexpr float kPanelSide = 50;
constexpr float kPanelBottom = 50;
// Three cards in a row: 3 × 490 + 2 × 36 + 2 × 50 = 1642 wide and 110 + 640 + 50 = 800 high. The 3
// is written out, so it has to follow OrderBoard::kSlots.
constexpr Vec2 kWidePanel{3 * kWideCard.x + 2 * kCardGap + 2 * kPanelSide,
                          kPanelTop + kWideCard.y + kPanelBottom};
// The same cards stacked: 960 + 2 × 50 = 1060 wide and 110 + 3 × 340 + 2 × 36 + 50 = 1252 high.
constexpr Vec2 kUprightPanel{kUprightCard.x + 2 * kPanelSide,
                             kPanelTop + 3 * kUprightCard.y + 2 * kCardGap + kPanelBottom};

const Color kCardText = Color::rgba8(0x7b, 0x4a, 0x26);

// Names an object after the OrderBoard field or operation it belongs to, with its index:
// ("deliver", 2) gives "OrderBoard.deliver[2]".
std::string indexed(const char* field, int i) {
    return std::string("OrderBoard.") + field + "[" + std::to_string(i) + "]";
}

// Holds what the card-building steps share. It keeps references, so it must not outlive the
// buildOrderBoard call that makes it. The layout in `turn` sits on the panel and takes the
// placements of the cards and of the blocks inside them, so they turn together with it.
struct Builder {
    Engine& e;
    const GameContent& content;
    OrderBoard& board;
    UiOrientationLayout& turn;
    Language lang;

    std::string say(const char* key) const { return content.text(key, lang); }

    // Makes a cell for each possible good, whatever the slot holds now. OrderCard later hides the
    // cells an order doesn't need and moves the rest, so the x given here is just a start.
    void goods(GameObject& card, OrderCard& view, int slot) {
        GameObject& block = control(e, "goods", card, {0.5f, 0}, {0, 60}, kGoodsBlock);
        // The first placement repeats the one given to control: the wide layout hangs the block
        // from the top middle, the upright one puts it at the left edge, 14 below the middle.
        turn.add(block, {kGoodsBlock, Vec2{0.5f, 0}, Vec2{0, 60}},
                 {kGoodsBlock, Vec2{0, 0.5f}, Vec2{30, 14}});
        for (int j = 0; j < Order::kMaxGoods; ++j) {
            GameObject& cell = control(e, "good", block, {0, 0}, {j * kGoodCell.x, 0}, kGoodCell);
            GameObject& icon = control(e, "icon", cell, {0.5f, 0}, {0, 6}, {116, 116});
            GameObject& mark = control(e, "mark", icon, {1, 1}, {14, 10}, {54, 54});
            // The index runs on across the slots so that the names stay unique: slot 2's second
            // good is 2 × 3 + 1, "OrderBoard.need[7]".
            GameObject& count = control(e, indexed("need", slot * Order::kMaxGoods + j), cell,
                                        {0.5f, 0}, {0, 140}, {kGoodCell.x - 6, 64});
            UiText& label = text(count, "", 46, false, kCardText);
            label.maxLines = 1;
            // The values must stand in the order of GoodView's fields: cell, icon, count, mark.
            // Icon and mark are both images, so swapping them would still compile.
            view.goods[size_t(j)] = {&cell, &image(icon, "", false), &label,
                                     &image(mark, "ui/mark_ok", false)};
        }
    }

    // On a wide card the block starts at 330, 30 below the goods, which end at 60 + 240 = 300. On
    // an upright card it goes to the right edge instead.
    void actions(GameObject& card, OrderCard& view, int slot) {
        GameObject& block = control(e, "actions", card, {0.5f, 0}, {0, 330}, kActionBlock);
        turn.add(block, {kActionBlock, Vec2{0.5f, 0}, Vec2{0, 330}},
                 {kActionBlock, Vec2{1, 0.5f}, Vec2{-30, 14}});
        GameObject& reward = control(e, "reward", block, {0.5f, 0}, {0, 0}, {kActionBlock.x, 70});
        // Makes one icon with its amount beside it and returns the label, which stays empty until
        // OrderCard writes the reward. The text begins 72 after the icon's left edge, leaving 8
        // past the 64-wide picture.
        auto amount = [&](const char* field, float x, const char* icon) {
            image(control(e, "icon", reward, {0, 0.5f}, {x, 0}, {64, 64}), icon, false);
            GameObject& t = control(e, indexed(field, slot), reward, {0, 0.5f}, {x + 72, 0},
                                    {150, 64});
            UiText& label = text(t, "", 46, false, kCardText);
            label.align = TextAlign::Left;
            label.maxLines = 1;
            return &label;
        };
        view.coins = amount("coins", 0, "ui/coin");
        view.exp = amount("exp", 232, "ui/xp_icon");
        // The deliver and discard buttons share the block's bottom edge from opposite corners: 270
        // + 166 = 436 of its 450, so 14 stays free between them. Widening either by more than that
        // makes them overlap.
        GameObject& deliver = labelButton(e, indexed("deliver", slot), block, {0, 1}, {0, 0},
                                          {270, 116}, "ui/btn_green", say("orders.deliver"), 50,
                                          bound(board, &OrderBoard::deliver, slot));
        view.deliver = deliver.get<UiButton>();
        // The button is handed out twice: the card greys it through its UiButton, and the board
        // keeps the object itself.
        board.deliverButton[size_t(slot)] = &deliver;
        labelButton(e, indexed("discard", slot), block, {1, 1}, {0, 0}, {166, 116}, "ui/btn_red",
                    say("orders.discard"), 40, bound(board, &OrderBoard::discard, slot));
    }

    // Fills the whole card as a sibling of "filled"; OrderCard shows one of the two at a time. The
    // prefix is looked up once here, so the countdown keeps the language the board was built in.
    void waiting(GameObject& card, OrderCard& view, int slot) {
        GameObject& w = filling(e, "waiting", card);
        // Clear of the pin on an upright card, the shortest.
        image(control(e, "clock", w, kCentre, {0, -50}, {124, 124}), "ui/icon_clock", false);
        GameObject& t = control(e, indexed("countdown", slot), w, kCentre, {0, 72}, {440, 120});
        text(t, "", 46, false, kCardText).maxLines = 2;
        view.waiting = &w;
        view.countdown = t.get<UiText>();
        view.countdownPrefix = say("orders.next");
    }

    GameObject& card(GameObject& panel, int slot) {
        // Slot 1 lies at x = 50 + 526 = 576 in the wide row, or at y = 110 + 376 = 486 in the
        // upright stack.
        const Vec2 wideAt{kPanelSide + slot * (kWideCard.x + kCardGap), kPanelTop};
        const Vec2 uprightAt{kPanelSide, kPanelTop + slot * (kUprightCard.y + kCardGap)};
        GameObject& c = control(e, indexed("order", slot), panel, {0, 0}, wideAt, kWideCard);
        image(c, "ui/panel");
        turn.add(c, {kWideCard, Vec2{0, 0}, wideAt}, {kUprightCard, Vec2{0, 0}, uprightAt});
        image(control(e, "pin", c, {0.5f, 0}, {0, -14}, {56, 56}), "ui/order_pin", false);
        // Added before the contents are built, because goods, actions and waiting write their
        // references into it.
        OrderCard& view = c.add<OrderCard>();
        view.content = &content;
        view.slot = slot;
        GameObject& filled = filling(e, "filled", c);
        view.filled = &filled;
        goods(filled, view, slot);
        actions(filled, view, slot);
        waiting(c, view, slot);
        return c;
    }

    /// The first-use hint: a note over the whole board, which only its button closes.
    GameObject& hint(GameObject& canvas) {
        GameObject& h = filling(e, "OrderBoard.hint", canvas);
        image(h, "ui/panel_dark_overlay");
        // Its heading inside the note, so that it never stacks on the board's own ribbon.
        GameObject& box = control(e, "box", h, kCentre, {0, 40}, {1000, 600});
        box.get<UiRect>()->fitMargin = kFitMargin;
        image(box, "ui/panel");
        text(control(e, "title", box, {0.5f, 0}, {0, 36}, {880, 80}), say("orders.hintTitle"), 60,
             false, kCardText).maxLines = 1;
        text(control(e, "text", box, {0.5f, 0}, {0, 130}, {880, 290}), say("orders.hint"), 44,
             false, kCardText);
        labelButton(e, "OrderBoard.closeHint", box, {0.5f, 1}, {0, -40}, {340, 116},
                    "ui/btn_green", say("orders.ok"), 52, bound(board, &OrderBoard::closeHint));
        // Hidden until the board is first opened; OrderBoard shows it and closeHint hides it
        // again.
        h.setActive(false);
        return h;
    }
};

/// The HUD's button, left of the shop's, or above it upright, where the bottom row has no
/// room beside the shovel and back buttons once the text is large. While locked, a ribbon
/// names the level it opens at, and a tick marks it while an order can be delivered.
GameObject& openButton(Engine& e, GameObject& hud, OrderBoard& board, const std::string& level) {
    // The wide offset of 206 is the edge margin of 30, one button of 156 and a gap of 20. The
    // upright placement makes the same step upwards instead of to the left.
    constexpr Vec2 kSize{156, 156};
    GameObject& b = control(e, "OrderBoard.open", hud, {1, 1}, {-206, -30}, kSize);
    b.add<UiOrientationLayout>().add(b, {kSize, Vec2{1, 1}, Vec2{-206, -30}},
                                     {kSize, Vec2{1, 1}, Vec2{-30, -206}});
    b.addName("OrderBoard.btOpen");
    image(b, "ui/btn_round");
    b.add<UiButton>().onClick = bound(board, &OrderBoard::open);
    image(control(e, "icon", b, kCentre, {0, -6}, {100, 100}), "ui/icon_orders", false);
    // The lock tag is left active while the tick below starts hidden; OrderBoard sets both from
    // the player's level and stock once it runs.
    GameObject& tag = control(e, "OrderBoard.lockTag", b, {0.5f, 1}, {0, 6}, {180, 56});
    image(tag, "ui/title_ribbon", false);
    text(control(e, "text", tag, kCentre, {0, -4}, {150, 50}), level, 32, true).maxLines = 1;
    board.lockTag = &tag;
    GameObject& ready = control(e, "OrderBoard.readyMark", b, {1, 0}, {-4, 4}, {60, 60});
    image(ready, "ui/mark_ok", false);
    ready.setActive(false);
    board.readyMark = &ready;
    return b;
}

}  // namespace

// Fills in the board's references as the objects are made. OrderBoard::Awake expects the tree to
// be wired, so a reference added to the board has to be set in here too.
void buildOrderBoard(Engine& e, const GameContent& content, GameObject& hud) {
    const Language lang = languageFromName(e.services().language);
    GameObject& canvas = e.create("OrderBoardCanvas");
    canvas.add<Canvas>().sortOrder = kSortOrder;
    OrderBoard& board = e.create("OrderBoard", &canvas).add<OrderBoard>();
    board.content = &content;
    // The level shown comes from the same constant that OrderBoard::unlocked compares with, so the
    // ribbon and the lock can't disagree.
    board.btOpen = &openButton(e, hud, board,
                               content.text("shop.unlockPrefix", lang) +
                                   std::to_string(OrderMaker::kFirstLevel));

    // Overlay, panel and hint are created from back to front on this canvas: the overlay lies
    // behind the panel, the hint over it.
    GameObject& overlay = filling(e, "OrderBoard.manden", canvas);
    image(overlay, "ui/panel_dark_overlay");
    overlay.setActive(false);
    board.manden = &overlay;

    GameObject& panel = control(e, "OrderBoard.dailog", canvas, kCentre, {0, 30}, kWidePanel);
    panel.get<UiRect>()->fitMargin = kFitMargin;
    image(panel, "ui/order_board");
    panel.setActive(false);
    board.dailog = &panel;
    UiOrientationLayout& turn = panel.add<UiOrientationLayout>();
    turn.add(panel, {kWidePanel}, {kUprightPanel});

    Builder build{e, content, board, turn, lang};
    titleRibbon(e, panel, build.say("orders.title"));
    closeButton(e, "OrderBoard.close", panel, bound(board, &OrderBoard::close));
    // Builder::card also fills board.deliverButton for the slot, so both arrays are complete after
    // this loop.
    for (int i = 0; i < OrderBoard::kSlots; ++i) board.order[size_t(i)] = &build.card(panel, i);
    board.hint = &build.hint(canvas);
}

}  // namespace farm

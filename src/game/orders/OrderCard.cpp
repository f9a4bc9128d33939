/*
 * Redraws one slot's card from the board's state on each update, keeping no copy of the order.
 * Update picks the filled or the waiting block; for an order it places the goods, passes them one
 * by one to showGood, then writes the reward and the deliver button's state. Stock and remaining
 * time are asked of OrderBoard, so a sale or harvest shows without any notice being sent.
 */
#include "game/orders/OrderCard.h"

#include <algorithm>

#include "game/content/GameContent.h"
#include "game/orders/OrderBoard.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {

namespace {

const Color kEnough = Color::rgba8(0x3a, 0x8a, 0x3a);
const Color kShort = Color::rgba8(0xc8, 0x30, 0x2e);

}  // namespace

// 245 seconds give 4 and a rest of 5, which needs the extra zero: "4:05". A negative time counts
// as 0 and gives "0:00".
std::string minutesSeconds(int seconds) {
    seconds = std::max(0, seconds);
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void OrderCard::Update() {
    const OrderBoard* board = OrderBoard::Instance();
    if (!board) return;
    const OrderSlot& s = board->slot(slot);
    const bool holds = !s.order.empty();
    filled.setActive(holds);
    waiting.setActive(!holds);
    if (!holds) {
        if (UiText* t = countdown.get()) t->text = countdownPrefix + minutesSeconds(board->secondsLeft(slot));
        return;
    }
    // Must not exceed goods.size(), since the unsigned subtraction below would wrap. With two
    // goods in three cells the shift is (3 − 2) / 2 = half a cell, so 150-wide cells stand at 75
    // and 225.
    const size_t n = s.order.goods.size();
    for (size_t j = 0; j < goods.size(); ++j) {
        // The goods stand centred in their row, however many there are.
        if (GameObject* cell = goods[j].cell.get())
            if (auto* rect = cell->get<UiRect>())
                rect->setAnchoredPosition({(float(j) + float(goods.size() - n) / 2) * rect->size.x, 0});
        showGood(goods[j], j < n ? &s.order.goods[j] : nullptr);
    }
    if (UiText* t = coins.get()) t->text = "+" + std::to_string(s.order.coins);
    if (UiText* t = exp.get()) t->text = "+" + std::to_string(s.order.exp);
    if (UiButton* b = deliver.get()) {
        // Greys the button by the board's own test for delivery, not by the marks drawn above.
        b->interactable = board->canDeliver(slot);
        if (auto* look = b->gameObject().get<UiImage>())
            look->sprite = b->interactable ? "ui/btn_green" : "ui/btn_disabled";
    }
}

void OrderCard::showGood(GoodView& view, const OrderGood* good) {
    view.cell.setActive(good != nullptr);
    if (!good) return;
    // A product that isn't found leaves the picture as it was; count and mark are still updated.
    const ProductDef* product =
        content ? content->findProduct({ProductGroup(good->group), good->id}) : nullptr;
    const int have = OrderBoard::have(*good);
    const bool enough = have >= good->amount;
    if (UiImage* icon = view.icon.get(); icon && product) icon->sprite = product->icon;
    if (UiText* t = view.count.get()) {
        t->text = std::to_string(have) + "/" + std::to_string(good->amount);
        t->color = enough ? kEnough : kShort;
    }
    if (UiImage* mark = view.mark.get())
        mark->sprite = enough ? "ui/mark_ok" : "ui/mark_short";
}

}  // namespace farm

/*
 * Polls the warehouse count and touches the badge only when it changes.
 */
#include "game/core/StockBadge.h"

#include <string>

#include "game/core/DaiLogMainHouse.h"
#include "platform/render/UiGraphic.h"

namespace farm {

void StockBadge::Update() {
    const DaiLogMainHouse* warehouse = DaiLogMainHouse::Instance();
    const int n = warehouse ? warehouse->count(group, product) : 0;
    // shown_ starts at -1, so even a first count of 0 passes and hides the badge.
    if (n == shown_) return;
    shown_ = n;
    if (UiText* t = text.get()) t->text = std::to_string(n);
    if (GameObject* b = badge.get()) b->setActive(n > 0);
}

}  // namespace farm

#pragma once
// One slot's card on the order board, kept up to date while shown: each good's picture with
// "have/need" and a mark (a tick when enough is in stock, an exclamation mark and red when it
// is short), the reward, and the deliver button, greyed while any good is short. An empty
// slot shows the time until its next order instead.
#include <array>
#include <string>

#include "game/orders/Order.h"
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;
class UiButton;
class UiImage;
class UiText;

class OrderCard final : public Component {
public:
    struct GoodView {
        ObjectRef cell;  ///< hidden when the order has no good at this place
        ComponentRef<UiImage> icon;
        ComponentRef<UiText> count;
        ComponentRef<UiImage> mark;
    };

    const GameContent* content = nullptr;  ///< the goods' pictures
    int slot = 0;
    ObjectRef filled;   ///< shown while the slot holds an order
    ObjectRef waiting;  ///< shown while it is empty
    std::array<GoodView, Order::kMaxGoods> goods;
    ComponentRef<UiText> coins, exp, countdown;
    ComponentRef<UiButton> deliver;
    std::string countdownPrefix;  ///< before the time left: "New order in "

    void Update() override;

private:
    void showGood(GoodView& view, const OrderGood* good);
};

/// Seconds as a countdown shows them: "4:05", "10:00".
std::string minutesSeconds(int seconds);

}  // namespace farm

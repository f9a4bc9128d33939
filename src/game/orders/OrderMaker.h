#pragma once
// Draws the order board's new orders from the content tables: one to three kinds of goods
// that the player's level has unlocked (crops, animal products, factory goods other than the
// animals' feed, which is a means rather than an end), in amounts that grow with the level,
// paying more coins and experience than selling the same goods would. Every draw comes from
// the game's random source, so a seeded run repeats its orders.
#include <vector>

#include "game/content/GameContent.h"
#include "game/orders/Order.h"

namespace farm {

class Random;

class OrderMaker {
public:
    /// The level from which the board takes orders.
    static constexpr int kFirstLevel = 3;
    /// The reward over the goods' selling value, in tenths: 1.3 × the coins, 1.5 × the
    /// experience, and always at least one more of each.
    static constexpr int kCoinTenths = 13;
    static constexpr int kExpTenths = 15;
    /// The wait before an emptied slot holds a new order, seconds: shorter after a delivery
    /// than after a discard, so that discarding is no quick way to pick the easiest order.
    static constexpr IntSpan kWaitAfterDelivery{120, 300};
    static constexpr IntSpan kWaitAfterDiscard{300, 600};
    static constexpr int kLongestWait = 600;

    explicit OrderMaker(const GameContent& content) : content_(content) {}

    /// The products an order may ask for at `level`, crops first.
    std::vector<ProductRef> offered(int level) const;
    /// A new order for a player at `level`; empty when the level offers nothing.
    Order make(int level, Random& random) const;
    /// Coins and experience that selling the order's goods one unit at a time would pay.
    Order sellValue(const Order& order) const;
    /// Sets the order's reward from its goods.
    void price(Order& order) const;
    /// The wait after a slot was emptied, seconds.
    static int waitAfter(bool delivered, Random& random);

private:
    int largestAmount(ProductRef product, int level) const;

    const GameContent& content_;
};

}  // namespace farm

#pragma once
// One order of the order board: up to three kinds of warehouse goods, each in an amount, and
// the coins and experience it pays when delivered. A slot without goods holds no order.
#include <vector>

namespace farm {

struct OrderGood {
    int group = 0;   ///< warehouse group: 0 crops, 1 animal products, 2 factory goods
    int id = 0;      ///< product index within the group
    int amount = 1;  ///< units the order takes
    friend bool operator==(const OrderGood&, const OrderGood&) = default;
};

struct Order {
    static constexpr int kMaxGoods = 3;

    std::vector<OrderGood> goods;  ///< 0 to kMaxGoods, each product at most once
    int coins = 0;
    int exp = 0;

    bool empty() const { return goods.empty(); }
    friend bool operator==(const Order&, const Order&) = default;
};

}  // namespace farm

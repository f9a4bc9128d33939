/*
 * Draws random orders from the content tables and prices them. make takes the pool from offered,
 * picks kinds out of it, draws an amount for each up to largestAmount, sorts the goods and lets
 * price set the reward from sellValue. The Random passed in is the sole source of chance, so
 * adding, dropping or reordering a draw changes what a given seed produces.
 */
#include "game/orders/OrderMaker.h"

#include <algorithm>

#include "platform/device/Random.h"

namespace farm {

namespace {

constexpr int kMostCrops = 15;
// Crops that take longer than this to grow are asked for in half the amount.
constexpr int kSlowCropSeconds = 600;

// Both ends are included; range leaves out its upper end, hence the + 1.
int draw(Random& random, int least, int most) { return random.range(least, most + 1); }

// value × tenths / 10, rounded up, and always more than the value itself.
int above(long long value, int tenths) {
    // Adding 9 before the division rounds up: 25 at 13 tenths is (325 + 9) / 10 = 33. The value +
    // 1 matters for goods worth 0, which then still pay 1.
    const long long scaled = (value * tenths + 9) / 10;
    return int(std::min<long long>(std::max(scaled, value + 1), 1'000'000));
}

}  // namespace

std::vector<ProductRef> OrderMaker::offered(int level) const {
    std::vector<ProductRef> out;
    for (const ProductGroup g :
         {ProductGroup::Crop, ProductGroup::AnimalProduct, ProductGroup::FactoryGood}) {
        // Feeds hold the first ids of the factory goods, so starting at feedCount skips them.
        const int first = g == ProductGroup::FactoryGood ? content_.feedCount() : 0;
        for (int id = first; id < int(content_.productCount(g)); ++id)
            if (content_.availableAt({g, id}) <= level) out.push_back({g, id});
    }
    return out;
}

// At level 12 this gives 3 + 6 = 9 of a quick crop, 4 of a slow one, 3 animal products or 2
// factory goods. Crops reach their cap of 15 at level 24.
int OrderMaker::largestAmount(ProductRef product, int level) const {
    switch (product.group) {
    case ProductGroup::Crop: {
        const int most = std::min(kMostCrops, 3 + level / 2);
        const bool slow = content_.crops()[size_t(product.id)].growSeconds > kSlowCropSeconds;
        return slow ? std::max(2, most / 2) : most;
    }
    case ProductGroup::AnimalProduct: return std::min(6, 1 + level / 5);
    case ProductGroup::FactoryGood: return std::min(4, 1 + level / 10);
    }
    return 1;
}

Order OrderMaker::make(int level, Random& random) const {
    std::vector<ProductRef> pool = offered(level);
    Order order;
    // Leaves before the first draw, as there is nothing to pick from.
    if (pool.empty()) return order;
    // Two kinds at most until the animals come, three after.
    const int mostKinds = std::min<int>({Order::kMaxGoods, int(pool.size()), level < 6 ? 2 : 3});
    const int kinds = draw(random, 1, mostKinds);
    for (int k = 0; k < kinds; ++k) {
        const size_t pick = size_t(random.range(0, int(pool.size())));
        const ProductRef product = pool[pick];
        // Taking the product out of the pool keeps it from being drawn twice; kinds never exceeds
        // the pool's size, so a pick always finds one.
        pool.erase(pool.begin() + long(pick));
        const int least = product.group == ProductGroup::Crop ? 2 : 1;
        order.goods.push_back({int(product.group), product.id,
                               draw(random, least, std::max(least, largestAmount(product, level)))});
    }
    // The same goods end up in the same sequence, whichever was drawn first.
    std::sort(order.goods.begin(), order.goods.end(), [](const OrderGood& a, const OrderGood& b) {
        return a.group != b.group ? a.group < b.group : a.id < b.id;
    });
    price(order);
    return order;
}

// Returns a copy of the order with the reward replaced. Sums run in long long and are capped
// before narrowing to int; a product missing from the tables adds nothing.
Order OrderMaker::sellValue(const Order& order) const {
    Order value = order;
    long long coins = 0, exp = 0;
    for (const OrderGood& g : order.goods)
        if (const ProductDef* p = content_.findProduct({ProductGroup(g.group), g.id})) {
            coins += (long long)p->sellCoins * g.amount;
            exp += (long long)p->sellExp * g.amount;
        }
    value.coins = int(std::min<long long>(coins, 1'000'000));
    value.exp = int(std::min<long long>(exp, 1'000'000));
    return value;
}

void OrderMaker::price(Order& order) const {
    const Order value = sellValue(order);
    order.coins = above(value.coins, kCoinTenths);
    order.exp = above(value.exp, kExpTenths);
}

int OrderMaker::waitAfter(bool delivered, Random& random) {
    const IntSpan span = delivered ? kWaitAfterDelivery : kWaitAfterDiscard;
    return draw(random, span.min, span.max);
}

}  // namespace farm

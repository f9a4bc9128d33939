#include "game/orders/OrderStore.h"

#include <string>

#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

std::string keyOf(const StoredRange& range, int index) {
    return index < 0 ? std::string(range.prefix) : range.prefix + std::to_string(index);
}

int place(int slot, int j) { return slot * Order::kMaxGoods + j; }

}  // namespace

int readStored(const PrefStore& store, Log& log, const StoredRange& range, int index) {
    const std::string key = keyOf(range, index);
    if (!store.hasKey(key)) return range.safe;
    const int value = store.getInt(key, range.safe);
    if (value >= range.min && value <= range.max) return value;
    log.warn("orders", "stored " + key + " = " + std::to_string(value) + " is outside " +
                           std::to_string(range.min) + " to " + std::to_string(range.max) +
                           "; using " + std::to_string(range.safe));
    return range.safe;
}

OrderSlot OrderStore::load(int slot) const {
    using namespace orderkeys;
    OrderSlot s;
    for (int j = 0; j < Order::kMaxGoods; ++j) {
        const int k = place(slot, j);
        const int amount = readStored(store_, log_, kAmount, k);
        if (amount > 0)
            s.order.goods.push_back(
                {readStored(store_, log_, kGroup, k), readStored(store_, log_, kItem, k), amount});
    }
    s.order.coins = readStored(store_, log_, kCoins, slot);
    s.order.exp = readStored(store_, log_, kExp, slot);
    s.wallStart = readStored(store_, log_, kWallStart, slot);
    s.wait = readStored(store_, log_, kWait, slot);
    return s;
}

void OrderStore::save(int slot, const OrderSlot& s) {
    using namespace orderkeys;
    for (int j = 0; j < Order::kMaxGoods; ++j) {
        const int k = place(slot, j);
        const OrderGood* g = size_t(j) < s.order.goods.size() ? &s.order.goods[size_t(j)] : nullptr;
        store_.setInt(keyOf(kGroup, k), g ? g->group : 0);
        store_.setInt(keyOf(kItem, k), g ? g->id : 0);
        store_.setInt(keyOf(kAmount, k), g ? g->amount : 0);
    }
    store_.setInt(keyOf(kCoins, slot), s.order.coins);
    store_.setInt(keyOf(kExp, slot), s.order.exp);
    store_.setInt(keyOf(kWallStart, slot), s.wallStart);
    store_.setInt(keyOf(kWait, slot), s.wait);
}

bool OrderStore::hintShown() const {
    return readStored(store_, log_, orderkeys::kHint) == 1;
}

void OrderStore::markHintShown() { store_.setInt(orderkeys::kHint.prefix, 1); }

}  // namespace farm

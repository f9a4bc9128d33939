/*
 * Translates a slot of the board to and from integer keys in the save. load and save build their
 * keys through keyOf and place, so the two must keep using the same layout; reads go through
 * readStored, which supplies the range's safe value. The goods' places are flat across the slots,
 * while reward and wait are kept per slot.
 */
#include "game/orders/OrderStore.h"

#include <string>

#include "platform/store/PrefStore.h"

namespace farm {

namespace {

// A negative index gives the bare prefix, as the hint's single key needs; otherwise the number
// follows directly, as in "ordercoins0".
std::string keyOf(const KeyRange& range, int index) {
    return std::string(range.prefix) + (index < 0 ? std::string() : std::to_string(index));
}

int place(int slot, int j) { return slot * Order::kMaxGoods + j; }

// Adding a slot or a good per order stops the build here until the key table is widened to match.
static_assert(orderkeys::kGroup.indexes == OrderStore::kSlots * Order::kMaxGoods &&
                  orderkeys::kCoins.indexes == OrderStore::kSlots,
              "the table of stored keys lists every place and slot of the board");

}  // namespace

int readStored(const PrefStore& store, const KeyRange& range, int index) {
    return store.getInt(keyOf(range, index), range.safe);
}

OrderSlot OrderStore::load(int slot) const {
    using namespace orderkeys;
    OrderSlot s;
    for (int j = 0; j < Order::kMaxGoods; ++j) {
        const int k = place(slot, j);
        const int amount = readStored(store_, kAmount, k);
        // Places without an amount are skipped, so the goods close up and an order with none loads
        // as empty.
        if (amount > 0)
            s.order.goods.push_back(
                {readStored(store_, kGroup, k), readStored(store_, kItem, k), amount});
    }
    s.order.coins = readStored(store_, kCoins, slot);
    s.order.exp = readStored(store_, kExp, slot);
    s.wallStart = readStored(store_, kWallStart, slot);
    s.wait = readStored(store_, kWait, slot);
    return s;
}

void OrderStore::save(int slot, const OrderSlot& s) {
    using namespace orderkeys;
    for (int j = 0; j < Order::kMaxGoods; ++j) {
        const int k = place(slot, j);
        // Unused places are written as zeros; otherwise goods of a longer order saved earlier
        // would come back on the next load.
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

// An absent key reads as the range's safe value, and anything other than 1 counts as not shown.
bool OrderStore::hintShown() const {
    return readStored(store_, orderkeys::kHint) == 1;
}

void OrderStore::markHintShown() { store_.setInt(keyOf(orderkeys::kHint, -1), 1); }

}  // namespace farm

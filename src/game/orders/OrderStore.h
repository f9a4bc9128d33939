#pragma once
// The order board's keys in the save (orderkeys, in the game's table of stored keys), each
// read within its range. Slot s keeps its order's goods at places k = 3·s + j under
// "ordergroup", "orderitem" and "orderamount" followed by k (amount 0: no good there), its
// reward under "ordercoins" and "orderexp" followed by s, and, while it is empty, the
// wall-clock second it was emptied ("orderwallstart", 0 = none known: a new order is due at
// once) and the wait that follows ("orderwait", seconds). "orderhint" is 1 once the board's
// first-use hint has shown.
#include "game/core/StoredKeys.h"
#include "game/orders/Order.h"

namespace farm {

class PrefStore;

/// Reads `range`'s prefix followed by `index` (no index: -1); an absent key reads as the
/// safe value, and the store reads one outside the range as it too, with a log line.
int readStored(const PrefStore& store, const KeyRange& range, int index = -1);

/// One slot of the board: its order, or, when it holds none, when it was emptied and how long
/// it then waits.
struct OrderSlot {
    Order order;
    int wallStart = 0;  ///< wall-clock seconds (wallClockSeconds); 0 = not known
    int wait = 0;       ///< seconds
};

class OrderStore {
public:
    static constexpr int kSlots = 3;

    explicit OrderStore(PrefStore& store) : store_(store) {}

    /// Slot s as stored; its goods still have to be checked against the content tables.
    OrderSlot load(int slot) const;
    /// Writes the slot's order (its goods and reward) and its wait.
    void save(int slot, const OrderSlot& s);

    bool hintShown() const;
    void markHintShown();

private:
    PrefStore& store_;
};

}  // namespace farm

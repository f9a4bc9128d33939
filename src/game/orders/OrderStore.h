#pragma once
// The order board's keys in the save, each read within its stored range. Slot s (0 to 2)
// keeps its order's goods at places k = 3·s + j (j 0 to 2) under "ordergroup", "orderitem"
// and "orderamount" followed by k (amount 0: no good there), its reward under "ordercoins" and
// "orderexp" followed by s, and, while it is empty, the wall-clock second it was emptied
// ("orderwallstart", 0 = none known: a new order is due at once) and the wait that follows
// ("orderwait", seconds). "orderhint" is 1 once the board's first-use hint has shown.
#include <string_view>

#include "game/orders/Order.h"

namespace farm {

class Log;
class PrefStore;

/// The range of the values stored under a key prefix; a value outside it reads as `safe`,
/// with a log line, and so does an absent key.
struct StoredRange {
    const char* prefix;
    int min, max, safe;
};

namespace orderkeys {
inline constexpr StoredRange kGroup{"ordergroup", 0, 2, 0};
inline constexpr StoredRange kItem{"orderitem", 0, 99, 0};
inline constexpr StoredRange kAmount{"orderamount", 0, 999, 0};
inline constexpr StoredRange kCoins{"ordercoins", 0, 1'000'000, 0};
inline constexpr StoredRange kExp{"orderexp", 0, 1'000'000, 0};
inline constexpr StoredRange kWallStart{"orderwallstart", 0, 2'147'483'647, 0};
inline constexpr StoredRange kWait{"orderwait", 0, 600, 0};
inline constexpr StoredRange kHint{"orderhint", 0, 1, 0};
}  // namespace orderkeys

/// Reads `prefix` followed by `index` (no index: -1) within `range`.
int readStored(const PrefStore& store, Log& log, const StoredRange& range, int index = -1);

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

    OrderStore(PrefStore& store, Log& log) : store_(store), log_(log) {}

    /// Slot s as stored; its goods still have to be checked against the content tables.
    OrderSlot load(int slot) const;
    /// Writes the slot's order (its goods and reward) and its wait.
    void save(int slot, const OrderSlot& s);

    bool hintShown() const;
    void markHintShown();

private:
    PrefStore& store_;
    Log& log_;
};

}  // namespace farm

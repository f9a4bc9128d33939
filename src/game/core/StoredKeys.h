#pragma once
// Every key the game stores, with the values the game can use: the one table the store reads
// through (a value outside its range reads as the key's safe value) and an import checks keys
// against. A subsystem that stores a new key adds its row here, in its own section.
#include "platform/store/StoredRanges.h"

namespace farm {

/// The highest level: a level-up stops there, so a stored level cannot wrap.
inline constexpr int kLastLevel = 999;

/// The tutorial's step flags, "kthd" followed by 0 to 17: 0 not done, 1 done.
inline constexpr KeyRange kTutorialFlags{"kthd", 18, 0, 1, 0};

/// The order board's keys. Slot s (0 to 2) keeps its goods at places 3·s + j (j 0 to 2),
/// its reward, and while it is empty the wall-clock second it was emptied (0: none known)
/// and the wait that follows, in seconds; the hint flag is 1 once it has shown.
namespace orderkeys {
inline constexpr KeyRange kGroup{"ordergroup", 9, 0, 2, 0};
inline constexpr KeyRange kItem{"orderitem", 9, 0, 99, 0};
inline constexpr KeyRange kAmount{"orderamount", 9, 0, 999, 0};
inline constexpr KeyRange kCoins{"ordercoins", 3, 0, 1'000'000, 0};
inline constexpr KeyRange kExp{"orderexp", 3, 0, 1'000'000, 0};
inline constexpr KeyRange kWallStart{"orderwallstart", 3, 0, INT_MAX, 0};
inline constexpr KeyRange kWait{"orderwait", 3, 0, 600, 0};
inline constexpr KeyRange kHint{"orderhint", 0, 0, 1, 0};
}  // namespace orderkeys

/// The game's table, built once.
const StoredRanges& storedKeys();

}  // namespace farm

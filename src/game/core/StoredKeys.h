#pragma once
// Every key the game stores, with the values the game can use: the one table the store reads
// through (a value outside its range reads as the key's safe value) and an import checks keys
// against. A subsystem that stores a new key adds its row here, in its own section.
#include "platform/store/StoredRanges.h"

namespace farm {

/// The highest level: a level-up stops there, so a stored level cannot wrap.
inline constexpr int kLastLevel = 999;

/// The game's table, built once.
const StoredRanges& storedKeys();

}  // namespace farm

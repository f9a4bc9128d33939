#include "game/core/StoredKeys.h"

#include "game/content/GameContent.h"
#include "game/core/FarmLayout.h"
#include "game/core/GameClock.h"
#include "game/core/PlayerSettings.h"

namespace farm {

namespace {

constexpr int kCells = layout::kCellCount;
// Object kinds, animal products and factory goods are numbered by the content; these bounds
// stand well above it, so that content can grow without a save becoming one that cannot be
// imported. The game checks each id against its table where it uses it.
constexpr int kMostKinds = 100;
constexpr int kMostProducts = 100;
// The latest game-clock value: the last second of day 31.
constexpr int kLatestGameClock = 32 * kSecondsPerDay - 1;

}  // namespace

const StoredRanges& storedKeys() {
    // {prefix, indexes (0: the key alone), least, most, safe}
    static const StoredRanges table{
        // ---- cell records: a start of 0 is "none"; a wall-clock start counts from 2020 ----
        {"id", kCells, 0, kMostKinds - 1, 0},
        {"timestart", kCells, 0, kLatestGameClock, 0},
        {"wallstart", kCells, 0, INT_MAX, 0},
        // a plot's stage, a tree's cycle in seconds, a decoration id, an animal's or a
        // factory's state
        {"idgiaidoan", kCells, 0, INT_MAX, 0},
        // a crop id or a feed-mill recipe: any value, as its object takes an id it does not
        // know for what it is (a plot shows no crop, a mill stays idle) and keeps it
        {"idcayruong", kCells, INT_MIN, INT_MAX, 0},
        // ---- coins and levels --------------------------------------------------------------
        {"coinshow", 0, 0, INT_MAX, 0},
        {"Level", 0, 1, kLastLevel, 1},
        {"expnow", 0, 0, INT_MAX, 0},
        {"exptarget", 0, 1, INT_MAX, 100},
        {"nbGiaiDoan", 0, 1, INT_MAX, 6},
        {"nbSocong", 0, 0, INT_MAX, 150},
        {"checkMainHouse", 0, 1, INT_MAX, 1},
        // ---- warehouse counts ----------------------------------------------------------------
        {"nbcay", kCropCount, 0, INT_MAX, 0},
        {"nbchuong", kMostProducts, 0, INT_MAX, 0},
        {"nbnhamay", kMostProducts, 0, INT_MAX, 0},
        // ---- the settings row: music and sound on (absent = on), the chosen language (0 the
        // device's, 1 English, 2 Vietnamese), the text size in percent ------------------------
        {PlayerSettings::kMusicKey, 0, 0, 1, 1},
        {PlayerSettings::kSoundKey, 0, 0, 1, 1},
        {PlayerSettings::kLanguageKey, 0, 0, 2, 0},
        {PlayerSettings::kTextSizeKey, 0, 100, 150, 100},
        {PlayerSettings::kReducedMotionKey, 0, 0, 1, 0},
        // ---- tutorial flags ----------------------------------------------------------------
        kTutorialFlags,
        {"hdback", 0, 0, 1, 0},
        // ---- the gift: no gifts are left when the count is out of range -----------------------
        {"NumberWatchDay", 0, 0, INT_MAX, 0},
        {"DayNow", 0, 0, 31, 0},
        {"RewardPending", 0, 0, 1, 0},
        // ---- the order board -----------------------------------------------------------------
        orderkeys::kGroup, orderkeys::kItem, orderkeys::kAmount, orderkeys::kCoins,
        orderkeys::kExp, orderkeys::kWallStart, orderkeys::kWait, orderkeys::kHint,
    };
    return table;
}

}  // namespace farm

// The assembled farm on saves that hold values at the ends of int: every key is read through
// the game's table of stored ranges, so nothing overflows (the sanitizer build checks) and
// nothing the game writes back is out of range. The gift's keys are fed by its own tests.
#include "game/core/StoredKeys.h"

#include <climits>
#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/crops/RuongCS.h"
#include "kits/FarmSceneTestKit.h"

namespace farm {
namespace {

constexpr int kPlotCell = 100;

struct FarmStoredValuesTest : testkit::FarmSceneTest {
    /// A plot on kPlotCell sown with crop 0 `ago` seconds ago, as the game stores one.
    void storeSownPlot(int ago) {
        const std::string n = std::to_string(kPlotCell);
        store->setInt("id" + n, 1);
        store->setInt("idgiaidoan" + n, RuongCS::kGrowing);
        store->setInt("idcayruong" + n, 0);
        store->setInt("timestart" + n, gameClockNow() - ago);
        store->setInt("wallstart" + n, wallClockSeconds(clock.now()) - ago);
    }
    RuongCS* plot() {
        for (RuongCS* p : live<RuongCS>())
            if (p->cell() == &cellObject(kPlotCell)) return p;
        return nullptr;
    }
};

TEST_F(FarmStoredValuesTest, EveryKeyAtTheEndsOfIntPlaysOnWithValuesInItsRange) {
    const char* keys[] = {"id100", "timestart100", "wallstart100", "idgiaidoan100",
                          "idcayruong100", "coinshow", "Level", "expnow", "exptarget",
                          "nbGiaiDoan", "nbSocong", "checkMainHouse", "nbcay0", "nbchuong0",
                          "nbnhamay0", "kthd17", "hdback", "NumberWatchDay", "DayNow",
                          "RewardPending"};
    for (const char* key : keys) {
        const KeyRange* range = storedKeys().find(key);
        ASSERT_NE(range, nullptr) << key << " is in the table";
        for (int value : {INT_MIN, -1, INT_MAX}) {
            SCOPED_TRACE(std::string(key) + " = " + std::to_string(value));
            wipeStore();
            storeSownPlot(5);
            store->setInt(key, value);
            launchFarm();
            advance(2);
            // What a stored value meets in play: experience, coins, stock, a level-up.
            ConTrollerExpLv::Instance()->addExp(INT_MAX);
            CoinAddMinus::coincs()->addCoin(INT_MAX);
            DaiLogMainHouse::Instance()->changeCount(DaiLogMainHouse::kCrops, 0, 1);
            advance(2);
            EXPECT_TRUE(range->holds(store->getInt(key)));
            EXPECT_FALSE(logged("a key of no shape")) << "every key written is in the table";
            for (const auto& [stored, v] : store->entries()) {
                const KeyRange* r = storedKeys().find(stored);
                if (r && !r->holds(v)) {
                    EXPECT_EQ(stored, key) << "only the key fed stays out of range, unused";
                }
            }
        }
    }
}

// A wall-clock start before 2020 says nothing about when the crop was sown: the game-clock
// start measures it, and the crop is not ripe at once as if decades had passed.
TEST_F(FarmStoredValuesTest, AWallClockStartBefore2020FallsBackOnTheGameClock) {
    for (int wall : {-100000000, INT_MIN}) {
        SCOPED_TRACE(wall);
        wipeStore();
        storeSownPlot(5);
        store->setInt("wallstart" + std::to_string(kPlotCell), wall);
        launchFarm();
        frames(2);
        ASSERT_NE(plot(), nullptr);
        EXPECT_EQ(plot()->idgiaidoan, RuongCS::kGrowing);
        EXPECT_EQ(mg->elapsedAt(kPlotCell), 5);
    }
}

}  // namespace
}  // namespace farm

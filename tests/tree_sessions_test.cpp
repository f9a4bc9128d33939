// Closing the game and opening it again later: an apple tree planted in one run of the
// program is found growing, or ripe and picked for its reward, by a later run on the same
// data directory whose clock has moved on, also across a change of month.
#include "Sessions.h"

namespace farm {
namespace {

TEST(TreeSessions, APlantedTreeIsFoundGrowingOrRipeWhenTheGameIsOpenedLater) {
    struct Case {
        const char* what;
        LocalTime planted;
        int later;
        const char* reopen;
        bool picked;
    };
    for (Case c : {Case{"ten minutes later", {2026, 3, 9, 14, 3, 7}, 600,
                        "tree_reopen_growing.farm", false},
                   Case{"an hour later", {2026, 3, 9, 14, 3, 7}, 3600, "tree_reopen_ripe.farm", true},
                   Case{"an hour later, in the next month", {2026, 3, 31, 23, 30, 0}, 3600,
                        "tree_reopen_ripe.farm", true}}) {
        SCOPED_TRACE(c.what);
        testkit::TwoSessions s;
        s.args = {"--scene", "Farm", "--pref", "kthd17=1", "--seed", "11"};
        s.firstOnly = {"--pref", "Level=3"};
        s.run("tree_plant.farm", c.planted, "timestart30", c.later, c.reopen);
        if (HasFatalFailure()) continue;
        const int coins = s.stored("coinshow");
        if (!c.picked) {
            EXPECT_EQ(coins, 50);
            continue;
        }
        EXPECT_GE(coins, 50 + 10) << "a picking pays 10 to 14 coins";
        EXPECT_LE(coins, 50 + 14);
        EXPECT_GE(s.stored("expnow"), 10);
        EXPECT_LE(s.stored("expnow"), 19);
        const int next = s.stored("idgiaidoan30");
        EXPECT_GE(next, 1800) << "a new cycle is drawn";
        EXPECT_LE(next, 3598);
    }
}

}  // namespace
}  // namespace farm

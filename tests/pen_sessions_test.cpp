// Closing the game and opening it again later: a chicken coop bought and fed in one run of the
// program has four eggs to collect in a later run, and they sell at the main house.
#include "Sessions.h"

namespace farm {
namespace {

TEST(PenSessions, HensFedBeforeClosingHaveEggsWhenTheGameIsOpenedLater) {
    for (LocalTime fed : {LocalTime{2026, 3, 9, 14, 3, 7}, LocalTime{2026, 3, 31, 23, 58, 0}}) {
        SCOPED_TRACE(formatLocalTime(fed));
        testkit::TwoSessions s;
        // The pen guide closed once already: the session plays the pen, not the guide.
        s.args = {"--scene", "Farm", "--pref", "kthd17=1", "--pref", "kthd16=1"};
        s.firstOnly = {"--pref", "Level=6", "--pref", "coinshow=400", "--pref", "nbnhamay0=4"};
        s.run("pen_buy_feed.farm", fed, "timestart120", 301, "pen_reopen_collect_sell.farm");
        if (HasFatalFailure()) continue;
        EXPECT_EQ(s.stored("coinshow"), 400 - 300 + 4 * 30) << "four eggs sold at 30 coins";
        EXPECT_EQ(s.stored("nbchuong0"), 0);
    }
}

}  // namespace
}  // namespace farm

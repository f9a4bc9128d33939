// Closing the game and opening it again later: a tomato sown in one run of the program is found
// still growing, with the right time left, or ripe, by a later run on the same data directory
// whose clock has moved on, also across a change of month.
#include "Sessions.h"

namespace farm {
namespace {

TEST(PlotSessions, ASownCropIsFoundGrowingOrRipeWhenTheGameIsOpenedLater) {
    struct Case {
        const char* what;
        LocalTime sown;  // the clock the first run starts with
        int later;       // seconds from sowing to the second run
        const char* reopen;
    };
    for (Case c : {Case{"40 s later", {2026, 3, 9, 14, 3, 7}, 40, "plot_reopen_growing.farm"},
                   Case{"100 s later", {2026, 3, 9, 14, 3, 7}, 100, "plot_reopen_ripe.farm"},
                   Case{"40 s later, in the next month", {2026, 2, 28, 23, 59, 30}, 40,
                        "plot_reopen_growing.farm"}}) {
        SCOPED_TRACE(c.what);
        testkit::TwoSessions s;
        s.args = {"--scene", "Farm", "--pref", "kthd17=1"};
        s.run("plot_plant.farm", c.sown, "timestart12", c.later, c.reopen);
    }
}

}  // namespace
}  // namespace farm

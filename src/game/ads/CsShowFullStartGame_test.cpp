/*
 * Pins the rounding of the loading percentage, ties above all: 12.5 shows as 12 but 37.5 as 38,
 * and both fills are exact in a float.
 */
#include "game/ads/CsShowFullStartGame.h"

#include <gtest/gtest.h>

namespace farm {
namespace {

TEST(LoadingPercent, RoundsToTheNearestWholePercentWithHalvesToEven) {
    struct Case {
        float fill;
        const char* shown;
    };
    for (const Case& c : {Case{0.5f, "50%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"},
                          Case{0.0f, "0%"}, Case{1.0f, "100%"}, Case{0.57f, "57%"}})
        EXPECT_EQ(CsShowFullStartGame::percentText(c.fill), c.shown) << "fill " << c.fill;
}

}  // namespace
}  // namespace farm

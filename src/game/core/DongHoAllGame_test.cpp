// The countdown clock: its "2m5s" format, its once-a-second countdown and its 4-second life.
#include "game/core/DongHoAllGame.h"

#include <optional>
#include <string>
#include <vector>

#include "kits/FarmTestKit.h"
#include "platform/render/WorldText.h"

namespace farm {
namespace {

TEST(DongHoAllGameFormat, MinutesAndSecondsWithoutPaddingOrSpaces) {
    const std::vector<std::pair<int, const char*>> cases{
        {125, "2m5s"}, {60, "1m0s"}, {59, "0m59s"}, {0, "0m0s"},
        {3600, "60m0s"}, {-5, "0m-5s"}, {-65, "-1m-5s"}};
    for (auto [seconds, shown] : cases) EXPECT_EQ(DongHoAllGame::format(seconds), shown) << seconds;
}

struct ClockTest : testkit::FarmTest {
    DongHoAllGame* clockComponent = nullptr;
    GameObject* badge = nullptr;
    WorldText* label = nullptr;

    ClockTest() {
        Engine::BuildScope scope(*engine);
        GameObject& owner = engine->create("RuongCS.Clock");
        badge = &engine->create("DongHoAllGame.dongho", &owner);
        GameObject& text = engine->create("DongHoAllGame.txtShow", badge);
        label = &text.add<WorldText>();
        clockComponent = &owner.add<DongHoAllGame>();
        clockComponent->dongho = badge;
        clockComponent->txtShow = &text;
    }
    /// What the clock shows: its text while the badge is shown, nothing when it is hidden.
    std::optional<std::string> shown() const {
        return badge->activeSelf() ? std::optional(label->text) : std::nullopt;
    }
    void advance(double seconds) { frames(int(seconds * 60 + 0.5)); }
};

// Each case: requests made at `at` seconds after the first one, and what is shown at every
// check, a quarter second past each half second (0.25 s, 0.75 s, ...), so that no check and no
// request falls on a tick of the countdown.
struct Request {
    double at;
    int time;
};
struct Case {
    const char* what;
    std::vector<Request> requests;
    std::vector<std::optional<std::string>> checks;
};

TEST_F(ClockTest, CountsDownOncePerSecondAndSwitchesOff) {
    using S = std::optional<std::string>;
    const S off;
    const S v125 = S("2m5s"), v124 = S("2m4s"), v123 = S("2m3s"), v122 = S("2m2s");
    const std::vector<Case> cases{
        {"125 s: four values, hidden 4 s after the call",
         {{0, 125}},
         {v125, v125, v124, v124, v123, v123, v122, v122, off, off}},
        {"a request while on is ignored; the running countdown goes on",
         {{0, 125}, {1.4, 10}},
         {v125, v125, v124, v124, v123, v123, v122, v122, off, off}},
        {"2 s: off at 0 right away; a new request dies with the first one's delayed switch-off",
         {{0, 2}, {2.4, 50}},
         {S("0m2s"), S("0m2s"), S("0m1s"), S("0m1s"), off, S("0m50s"), S("0m50s"), S("0m49s"),
          off, off}},
        {"0 s: shown for one second", {{0, 0}}, {S("0m0s"), S("0m0s"), off, off}},
        {"negative: shown for one second", {{0, -3}}, {S("0m-3s"), S("0m-3s"), off, off}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        advance(5);  // every earlier request has run out
        ASSERT_EQ(shown(), off);
        size_t next = 0;
        double t = 0;
        for (size_t i = 0; i < c.checks.size(); ++i) {
            const double checkAt = 0.25 + 0.5 * double(i);
            while (next < c.requests.size() && c.requests[next].at <= checkAt) {
                advance(c.requests[next].at - t);
                t = c.requests[next].at;
                clockComponent->Dem(c.requests[next++].time);
            }
            advance(checkAt - t);
            t = checkAt;
            EXPECT_EQ(shown(), c.checks[i]) << "at " << t << " s";
        }
    }
}

TEST_F(ClockTest, TheValueZeroIsWrittenButHiddenAtOnce) {
    clockComponent->Dem(1);
    advance(1.1);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(label->text, "0m0s");
    EXPECT_FALSE(clockComponent->on());
}

}  // namespace
}  // namespace farm

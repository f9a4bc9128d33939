/*
 * Drives the bridge against the desktop advert service in a running engine, with time moved by
 * hand one frame at a time. The fixture's members depend on their order: the network and the log
 * come first, then the engine that is given their addresses, then the advert service and the
 * bridge built on the engine. Results are read from the overlay's objects, found by name, and from
 * the captured log lines. Building the bridge starts the loads, so a test that needs a ready
 * advert first runs two seconds.
 */
#include "platform/ads/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/DesktopAdService.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

constexpr double kFrame = 1.0 / 60;

struct HostFixture : ::testing::Test {
    FixedNetwork network{true};
    Log log;
    std::vector<std::string> logLines;
    Engine engine{[this] {
        // Capture starts before the engine exists, so lines logged during construction are kept
        // too. logLines must stay declared above the engine for this.
        log.captureInto(logLines);
        Services s;
        s.network = &network;
        s.log = &log;
        return s;
    }()};
    DesktopAdService ads{engine, [] {
        DesktopAdSettings s;
        s.fullScreen = FullScreenAdverts::StandIn;  // so that every advert method can show
        return s;
    }()};
    DesktopHostBridge host{engine, ads};

    void run(double seconds) {
        // The small margin absorbs rounding in the summed steps: run(kFrame) makes exactly one
        // step and run(0) makes none.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            engine.step(kFrame);
            engine.endFrame();
        }
    }
    bool logged(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::string overlayTitle() const {
        GameObject* t = engine.find("AdOverlay.title");
        return t ? t->get<UiText>()->text : "(no advert)";
    }
    void closeAdvert() {
        GameObject* close = engine.find("AdOverlay.close");
        // ASSERT_NE returns from this helper only; the calling test goes on after the failure.
        ASSERT_NE(close, nullptr);
        auto r = *engine.ui().screenRect(*close);
        // Press and release at the same point, one unit in from the rectangle's corner, make a
        // click. The frame after it lets the engine act on it.
        engine.ui().pointerDown({r.x + 1, r.y + 1});
        engine.ui().pointerUp({r.x + 1, r.y + 1});
        run(kFrame);
    }
};

TEST_F(HostFixture, TypedMethodsAnswerFromTheDesktop) {
    EXPECT_FALSE(host.callBool("isAd")) << "nothing has loaded yet";
    run(2);
    EXPECT_TRUE(host.callBool("isAd"));
    EXPECT_TRUE(host.callBool("IsConnection"));
    // No frame is run after the switch, because the bridge asks the network afresh on each call.
    network.set(false);
    EXPECT_FALSE(host.callBool("IsConnection"));
    EXPECT_EQ(host.callText("getNameEmail"), "");
    EXPECT_TRUE(logged("getNameEmail: no signed-in account"));
}

TEST_F(HostFixture, UnknownOrMistypedMethodsAreLoggedAndAnswerDefaults) {
    run(2);
    // asBool picks the typed call to make; each row is either an unknown name or a known one asked
    // for the wrong type.
    struct Case {
        const char* method;
        bool asBool;
        const char* logPart;
    } cases[] = {
        {"showVideoPlease", true, "no native method \"showVideoPlease\""},
        {"isAd", false, "\"isAd\" does not return a text"},
        {"getNameEmail", true, "\"getNameEmail\" does not return a bool"},
        {"showRewardedVideo", true, "\"showRewardedVideo\" does not return a bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        if (c.asBool) EXPECT_FALSE(host.callBool(c.method));
        else EXPECT_EQ(host.callText(c.method), "");
        EXPECT_TRUE(logged(c.logPart));
    }
    // The rewarded video had two seconds to load, so a missing overlay shows that invoke() stopped
    // before run().
    EXPECT_EQ(engine.findAny("AdOverlay"), nullptr) << "a mistyped call must not run the method";
}

TEST_F(HostFixture, AdvertMethodsShowTheHostsOwnAdverts) {
    run(2);
    // The title tells which of the two adverts appeared. runFor is the wait before closing: none
    // for the rewarded video, five seconds for the full-screen ones.
    struct Case {
        const char* method;
        const char* title;
        double runFor;
    } cases[] = {
        {"showRewardedVideo", "Your reward is on its way", 0},
        {"showFullAdsNormal", "Advertisement", 5},
        {"showFullAdsWhenExit", "Advertisement", 5},
        {"showQuangCao", "Advertisement", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        host.call(c.method);
        run(kFrame);
        EXPECT_EQ(overlayTitle(), c.title);
        run(c.runFor);
        closeAdvert();
        run(2);  // the host loads its next advert after each one closes
    }
}

TEST_F(HostFixture, WithoutTheStandInsFullScreenAdvertsOnlyTheRewardedVideoShows) {
    // A second service with default settings and its own bridge; the fixture's host is left
    // uncalled.
    DesktopAdService plain(engine);
    DesktopHostBridge bridge(engine, plain);
    run(2);
    for (const char* method : {"showFullAdsNormal", "showFullAdsWhenExit", "showQuangCao"}) {
        bridge.call(method);
        // Each refused call asks for another load, and these two seconds give it time before the
        // next method is tried.
        run(2);
        EXPECT_EQ(engine.findAny("AdOverlay"), nullptr) << method;
    }
    bridge.call("showRewardedVideo");
    run(kFrame);
    EXPECT_EQ(overlayTitle(), "Your reward is on its way");
}

TEST_F(HostFixture, AnAdvertAskedForBeforeItIsReadyIsNotShown) {
    // No frame has run yet, so the load begun by the constructor is still unfinished.
    host.call("showRewardedVideo");
    run(kFrame);
    EXPECT_EQ(engine.findAny("AdOverlay"), nullptr);
    EXPECT_TRUE(logged("showRewardedVideo: no advert ready"));
}

TEST_F(HostFixture, WithoutNetworkNoAdvertEverShows) {
    // Switched off before the first frame, while the loads begun by the constructor are still
    // pending.
    network.set(false);
    run(2);
    host.call("showRewardedVideo");
    run(2);  // the failed load is retried by the request, and fails again
    host.call("showFullAdsNormal");
    run(2);
    EXPECT_EQ(engine.findAny("AdOverlay"), nullptr);
    EXPECT_FALSE(host.callBool("isAd"));
}

TEST_F(HostFixture, MethodsWithNothingToReachOnTheDesktopAreLogged) {
    for (const char* m : {"Show", "Hidde", "rateInGooglePlay", "shareFaceBook", "showDialogGame"}) {
        SCOPED_TRACE(m);
        // note() writes within the call itself, so no frame is needed before looking at the log.
        host.call(m);
        EXPECT_TRUE(logged(std::string(m) + ": ")) << "expected a log line for " << m;
    }
}

}  // namespace
}  // namespace farm

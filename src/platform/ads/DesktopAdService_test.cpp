/*
 * Drives the desktop advert service through an Engine stepped by hand, so seconds of loading and
 * countdown pass without real waiting. The fixture's adverts write each event into one list, and
 * the tests compare that list with the expected order after running a chosen time. Controls are
 * found by object name and pressed through the UI's pointer calls, so the overlay, its buttons and
 * the scheduler are tested together.
 */
#include "platform/ads/DesktopAdService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

// The length of one step, and enough time for a zero-delay event to arrive.
constexpr double kFrame = 1.0 / 60;

/// The stand-in with its full-screen adverts on, as `--adverts stand-in` has it.
DesktopAdSettings standIn() {
    DesktopAdSettings s;
    s.fullScreen = FullScreenAdverts::StandIn;
    return s;
}

/// An engine with a switchable network, and an advert whose events are written down.
struct AdFixture : ::testing::Test {
    // Declared before the engine, which is given pointers to the network and the log: members are
    // built in this order and destroyed in reverse, so both outlive it.
    FixedNetwork network{true};
    Log log;
    std::vector<std::string> logLines;
    Engine engine{[this] {
        log.captureInto(logLines);
        log.setMinLevel(LogLevel::Debug);
        Services s;
        s.network = &network;
        s.log = &log;
        return s;
    }()};
    DesktopAdService service{engine, standIn()};
    std::vector<std::string> events;

    // Each handler appends a line to `events`, so the order of the lines is the order of arrival.
    // Adverts made through another service with `from` share the same list.
    std::unique_ptr<Advert> advert(AdFormat format, std::string unit = "test/unit",
                                   AdService* from = nullptr) {
        auto ad = (from ? *from : service).createAdvert(format, std::move(unit));
        ad->events.loaded = [this] { events.push_back("loaded"); };
        ad->events.failedToLoad = [this](const std::string& m) {
            events.push_back("failed: " + m);
        };
        ad->events.opened = [this] { events.push_back("opened"); };
        ad->events.started = [this] { events.push_back("started"); };
        ad->events.rewarded = [this](const AdReward& r) {
            events.push_back("rewarded " + r.type + " " + std::to_string(r.amount));
        };
        ad->events.closed = [this] { events.push_back("closed"); };
        ad->events.leavingApplication = [this] { events.push_back("leaving"); };
        return ad;
    }

    void run(double seconds) {
        // The small margin absorbs rounding in the summed t: run(2) takes 120 steps and not 121,
        // and run(kFrame) takes one.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            engine.step(kFrame);
            engine.endFrame();
        }
    }

    // Needs the network up. Two seconds outlast the 1.5 second load, and clearing the list leaves
    // a test only what comes after.
    std::unique_ptr<Advert> loadedAdvert(AdFormat format) {
        auto ad = advert(format);
        ad->load();
        run(2);
        events.clear();
        return ad;
    }

    /// Presses and releases the pointer at the centre of a shown control, as a player would.
    bool tap(const char* name) {
        // An inactive control isn't found, so tapping a hidden close button returns false without
        // running a frame.
        GameObject* obj = engine.find(name);
        if (!obj) return false;
        auto rect = engine.ui().screenRect(*obj);
        if (!rect) return false;
        Vec2 centre{rect->x + rect->w / 2, rect->y + rect->h / 2};
        engine.ui().pointerDown(centre);
        engine.ui().pointerUp(centre);
        // Events are queued, not raised inside the press; this frame delivers them.
        run(kFrame);
        return true;
    }

    bool shown(const char* name) { return engine.find(name) != nullptr; }

    std::string countdownText() {
        GameObject* obj = engine.find("AdOverlay.countdown");
        return obj ? obj->get<UiText>()->text : "(none)";
    }
};

using Strings = std::vector<std::string>;

TEST_F(AdFixture, LoadsAfterTheDelayOnlyWithNetworkAndAUnit) {
    struct Case {
        bool network;
        std::string unit;
        Strings expected;
    } cases[] = {
        {true, "test/unit", {"loaded"}},
        {false, "test/unit", {"failed: no network connection"}},
        {true, "", {"failed: no ad unit id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("network " + std::to_string(c.network) + ", unit '" + c.unit + "'");
        network.set(c.network);
        events.clear();
        auto ad = advert(AdFormat::FullScreen, c.unit);
        ad->load();
        // 1.4 seconds stop short of the 1.5 second delay; 0.2 more, 1.6 in all, pass it.
        run(1.4);
        EXPECT_EQ(events, Strings{}) << "nothing may arrive before the load delay";
        run(0.2);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(ad->isLoaded(), c.expected == Strings{"loaded"});
    }
}

TEST_F(AdFixture, ByDefaultOnlyTheRewardedVideosThePlayerAsksForLoad) {
    // Uses the default settings, unlike the fixture's service. Both adverts write to one list, in
    // the order they were loaded.
    DesktopAdService plain(engine);
    auto fullScreen = advert(AdFormat::FullScreen, "test/unit", &plain);
    auto rewarded = advert(AdFormat::RewardedVideo, "test/unit", &plain);
    fullScreen->load();
    rewarded->load();
    run(2);
    EXPECT_EQ(events, (Strings{"failed: no advert network here", "loaded"}));
    EXPECT_FALSE(fullScreen->show());
    EXPECT_TRUE(rewarded->show());
    EXPECT_EQ(fullScreenAdvertsNamed("none"), FullScreenAdverts::None);
    EXPECT_EQ(fullScreenAdvertsNamed("stand-in"), FullScreenAdverts::StandIn);
    EXPECT_EQ(fullScreenAdvertsNamed("standin"), std::nullopt);
}

TEST_F(AdFixture, ARewardedVideoSaysWhatIsComingNeverAnAdvertiser) {
    DesktopAdSettings settings;
    std::string asked;
    settings.rewardedCaptions = [&asked](std::string_view language) {
        asked = language;
        return RewardedCaptions{"Gift coming", "Gift in {} s", "Gift ready", "Done"};
    };
    // Set before show(), because the captions are asked for there and not when the advert is made
    // or loaded.
    engine.services().language = "Vietnamese";
    DesktopAdService giving(engine, settings);
    auto ad = advert(AdFormat::RewardedVideo, "test/unit", &giving);
    ad->load();
    run(2);
    ASSERT_TRUE(ad->show());
    run(kFrame);
    auto textOf = [this](const char* name) {
        GameObject* o = engine.find(name);
        UiText* t = o ? o->get<UiText>() : nullptr;
        // A button keeps its caption in a child, so an object without text of its own is read
        // through its first child.
        if (!t && o && !o->children().empty()) t = o->children().front()->get<UiText>();
        return t ? t->text : std::string("(none)");
    };
    EXPECT_EQ(asked, "Vietnamese") << "in the language of the moment it shows";
    EXPECT_EQ(textOf("AdOverlay.title"), "Gift coming");
    EXPECT_EQ(countdownText(), "Gift in 10 s");
    EXPECT_EQ(textOf("AdOverlay.close"), "Done");
    EXPECT_FALSE(shown("AdOverlay.visit")) << "nothing to visit: the player asked for a gift";
    run(10);
    EXPECT_EQ(countdownText(), "Gift ready");
}

TEST_F(AdFixture, TheNetworkCountsWhenTheLoadCompletes) {
    auto ad = advert(AdFormat::FullScreen);
    ad->load();
    run(1);
    // The network is up when load() is called and goes down at 1 second, before the load ends at
    // 1.5.
    network.set(false);
    run(1);
    EXPECT_EQ(events, Strings{"failed: no network connection"});
}

TEST_F(AdFixture, WithoutALoadedAdvertNothingShows) {
    network.set(false);
    auto ad = advert(AdFormat::FullScreen);
    ad->load();
    run(2);
    events.clear();
    EXPECT_FALSE(ad->show());
    run(1);
    EXPECT_EQ(events, Strings{});
    EXPECT_EQ(engine.findAny("AdOverlay"), nullptr);
}

TEST_F(AdFixture, EventsArriveFromTheSchedulerNotInsideTheCall) {
    auto ad = loadedAdvert(AdFormat::FullScreen);
    ASSERT_TRUE(ad->show());
    // show() has returned and the event is still queued; the next frame delivers it.
    EXPECT_EQ(events, Strings{});
    run(kFrame);
    EXPECT_EQ(events, Strings{"opened"});
}

TEST_F(AdFixture, FullScreenAdvertClosesOnlyAfterItsCountdown) {
    auto ad = loadedAdvert(AdFormat::FullScreen);
    ASSERT_TRUE(ad->show());
    run(kFrame);
    ASSERT_NE(engine.find("AdOverlay"), nullptr);
    EXPECT_EQ(countdownText(), "Close in 5 s");
    EXPECT_EQ(engine.find("AdOverlay.close"), nullptr);
    EXPECT_FALSE(ad->isLoaded()) << "a showing advert is no longer ready";

    // One frame and 4.5 seconds make about 4.52, and the text has said 1 since second 4. The
    // refused tap runs no frame, so 0.5 more gives about 5.02, just past the end.
    run(4.5);
    EXPECT_EQ(countdownText(), "Close in 1 s");
    EXPECT_FALSE(tap("AdOverlay.close"));
    run(0.5);
    ASSERT_TRUE(tap("AdOverlay.close"));
    EXPECT_EQ(events, (Strings{"opened", "closed"}));
    EXPECT_EQ(engine.findAny("AdOverlay"), nullptr);
    EXPECT_FALSE(ad->show()) << "an advert shows once; it must load again";
}

TEST_F(AdFixture, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    for (bool watchToEnd : {false, true}) {
        SCOPED_TRACE(watchToEnd ? "watched to the end" : "closed early");
        auto ad = loadedAdvert(AdFormat::RewardedVideo);
        ASSERT_TRUE(ad->show());
        // The video runs 10 seconds: 10.1 passes the end, while 9.5 with the tap's extra frame
        // doesn't. `rewarded` is raised as the countdown ends, so it stands before `closed`.
        run(watchToEnd ? 10.1 : 9.5);
        ASSERT_TRUE(tap("AdOverlay.close")) << "a rewarded video can be closed at any time";
        Strings expected{"opened", "started"};
        if (watchToEnd) expected.push_back("rewarded coins 1");
        expected.push_back("closed");
        EXPECT_EQ(events, expected);
    }
}

TEST_F(AdFixture, TheRewardedVideoSettingMakesItLoadFailOrCloseEarly) {
    struct Case {
        RewardedVideoPlay play;
        Strings expected;
    } cases[] = {
        {RewardedVideoPlay::Normal, {"loaded", "opened", "started", "rewarded coins 1", "closed"}},
        {RewardedVideoPlay::FailToLoad, {"failed: no advert available"}},
        {RewardedVideoPlay::CloseEarly, {"loaded", "opened", "started", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.play));
        // The full-screen advert at the end of the loop writes `loaded` into the list too, so it
        // is emptied for each case.
        events.clear();
        DesktopAdSettings settings = standIn();
        settings.rewardedPlay = c.play;
        DesktopAdService playing(engine, settings);
        auto ad = advert(AdFormat::RewardedVideo, "test/unit", &playing);
        ad->load();
        run(2);
        if (ad->show()) {
            // Half of 10 seconds is 5, so at 4.9 the overlay still shows. By 10.1 CloseEarly has
            // closed by itself, and Normal has paid and waits for a tap.
            run(4.9);
            EXPECT_TRUE(shown("AdOverlay")) << "nothing closes before halfway";
            run(5.2);
            if (shown("AdOverlay")) tap("AdOverlay.close");
        }
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(shown("AdOverlay"));

        auto fullScreen = advert(AdFormat::FullScreen, "test/unit", &playing);
        fullScreen->load();
        run(2);
        EXPECT_TRUE(fullScreen->isLoaded()) << "full-screen adverts are not affected";
    }
    EXPECT_EQ(rewardedVideoPlayNamed("load"), RewardedVideoPlay::Normal);
    EXPECT_EQ(rewardedVideoPlayNamed("fail"), RewardedVideoPlay::FailToLoad);
    EXPECT_EQ(rewardedVideoPlayNamed("close-early"), RewardedVideoPlay::CloseEarly);
    EXPECT_EQ(rewardedVideoPlayNamed("Fail"), std::nullopt);
}

TEST_F(AdFixture, FollowingTheAdvertLeavesTheApplication) {
    auto ad = loadedAdvert(AdFormat::FullScreen);
    ad->show();
    // No frame runs between show() and the tap, so both events are delivered in the tap's frame,
    // in the order they were queued. Following the advert leaves the overlay up, so there is no
    // `closed`.
    ASSERT_TRUE(tap("AdOverlay.visit"));
    EXPECT_EQ(events, (Strings{"opened", "leaving"}));
}

TEST_F(AdFixture, OverlayBlocksThePointerAndOutlivesASceneLoad) {
    engine.registerScene("A", [](Engine&) {});
    engine.registerScene("B", [](Engine&) {});
    engine.loadScene("A");
    auto ad = loadedAdvert(AdFormat::FullScreen);
    ad->show();
    run(kFrame);
    EXPECT_TRUE(engine.ui().blocksPointer({10, 700}));
    engine.loadScene("B");
    // Outlasts the 5 second countdown, which goes on across the scene load.
    run(6);
    ASSERT_TRUE(tap("AdOverlay.close"));
    EXPECT_EQ(events, (Strings{"opened", "closed"}));
}

TEST_F(AdFixture, DestroyingAShowingAdvertTakesItsOverlayDownSilently) {
    auto ad = loadedAdvert(AdFormat::RewardedVideo);
    ad->show();
    // Destroyed before a frame has run, so `opened` and `started` are still queued and have to be
    // cancelled. The 11 seconds pass the point where the 10 second video would have paid.
    ad.reset();
    run(11);
    EXPECT_EQ(events, Strings{}) << "no event of a destroyed advert may fire";
    EXPECT_EQ(engine.findAny("AdOverlay"), nullptr);
}

TEST_F(AdFixture, AHandlerMayReplaceItsOwnAdvert) {
    // The full-screen wrapper destroys the closed advert and requests a new one from its
    // closed handler.
    std::unique_ptr<Advert> ad = loadedAdvert(AdFormat::FullScreen);
    int closings = 0;
    ad->events.closed = [&] {
        ++closings;
        // This assignment destroys the advert whose handler is running, which works because the
        // event runs a copy of the handler. The new advert has the fixture's own closed handler,
        // so the counter stays at 1.
        ad = advert(AdFormat::FullScreen);
        ad->load();
    };
    ad->show();
    run(5.1);
    ASSERT_TRUE(tap("AdOverlay.close"));
    EXPECT_EQ(closings, 1);
    run(2);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdFixture, InitializationCompletesOnTheMainThread) {
    bool done = false;
    service.initialize([&] { done = true; });
    // initialize() queues the callback instead of calling it, so it hasn't run yet.
    EXPECT_FALSE(done);
    run(kFrame);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace farm

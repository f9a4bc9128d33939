#include "game/ads/MobileFullVideo.h"

#include "kits/ServicesTestKit.h"

namespace farm {
namespace {

class FullScreenAdverts : public testkit::ServicesTest {
protected:
    void SetUp() override { launchWith(farm::FullScreenAdverts::StandIn); }
    void launchWith(farm::FullScreenAdverts adverts) {
        adSettings.fullScreen = adverts;
        launch();
        engine->registerScene("loading", [](Engine& e) {
            e.create("MobileFullVideo").add<MobileFullVideo>();
        });
        // This scene creates nothing, so an instance found after loading it must be the one kept
        // from the first scene.
        engine->registerScene("Farm", [](Engine&) {});
    }
    void start() {
        engine->loadScene("loading");
        run(kFrame);
    }
    void closeAdvert() {
        run(5.1);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(tap("AdOverlay.close"));
    }
    int linesWith(std::string_view part) const {
        int n = 0;
        // The comparison adds 0 or 1, so a line counts once however often it contains the text.
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(FullScreenAdverts, LoadsAtCreationAndShowsOnRequest) {
    start();
    MobileFullVideo::instance()->ShowFullNormal();
    EXPECT_FALSE(shown("AdOverlay")) << "nothing has loaded yet";
    run(2);
    EXPECT_TRUE(logged("HandleAdLoaded event received"));
    farmHooks().showFullAdvert();  // as a level-up asks
    run(kFrame);
    EXPECT_TRUE(shown("AdOverlay"));
    EXPECT_TRUE(logged("HandleAdOpened event received"));
}

TEST_F(FullScreenAdverts, ASecondRequestWaitsForTheNextAdvertAfterTheFirstCloses) {
    start();
    run(2);
    MobileFullVideo& m = *MobileFullVideo::instance();
    m.ShowFullNormal();
    m.ShowFullNormal();
    run(kFrame);
    // Two shows of the same advert open it once; the second call does not queue another.
    EXPECT_EQ(linesWith("HandleAdOpened"), 1);
    closeAdvert();
    EXPECT_TRUE(logged("HandleAdClosed event received"));
    m.ShowFullNormal();
    run(kFrame);
    EXPECT_FALSE(shown("AdOverlay")) << "the next one is still loading";
    run(2);
    m.ShowFullNormal();
    run(kFrame);
    EXPECT_EQ(linesWith("HandleAdOpened"), 2);
}

TEST_F(FullScreenAdverts, SurvivesSceneLoadsAndShowsOverThem) {
    start();
    run(2);
    MobileFullVideo::instance()->ShowFullNormal();
    engine->loadScene("Farm");
    run(kFrame);
    ASSERT_NE(MobileFullVideo::instance(), nullptr);
    closeAdvert();
    EXPECT_TRUE(logged("HandleAdClosed event received"));
}

TEST_F(FullScreenAdverts, OfflineNoAdvertEverShowsNorIsRetried) {
    network.set(false);
    start();
    run(2);
    EXPECT_TRUE(logged("HandleFailedToReceiveAd event received with message: "
                       "no network connection"));
    network.set(true);  // a failed load waits for a closed advert, which never comes
    // Three shows spread over 30 seconds leave ample time for a retry to appear, yet the failure
    // count below must stay at one.
    for (int i = 0; i < 3; ++i) {
        MobileFullVideo::instance()->ShowFullNormal();
        run(10);
    }
    EXPECT_FALSE(shown("AdOverlay"));
    EXPECT_EQ(linesWith("HandleFailedToReceiveAd"), 1);
}

TEST_F(FullScreenAdverts, WithoutAnAdvertNetworkNoneEverShows) {
    // Launches again with the changed setting. This has to come before start(), which creates the
    // wrapper and sends its first request.
    launchWith(farm::FullScreenAdverts::None);  // as the program is by default
    start();
    run(2);
    EXPECT_TRUE(logged("HandleFailedToReceiveAd event received with message: "
                       "no advert network here"));
    MobileFullVideo::instance()->ShowFullNormal();
    run(kFrame);
    EXPECT_FALSE(shown("AdOverlay"));
}

TEST_F(FullScreenAdverts, FollowingTheAdvertIsLogged) {
    start();
    run(2);
    MobileFullVideo::instance()->ShowFullNormal();
    ASSERT_TRUE(tap("AdOverlay.visit"));
    EXPECT_TRUE(logged("HandleAdLeavingApplication event received"));
}

TEST_F(FullScreenAdverts, WithoutAnAdvertisingServiceNothingHappens) {
    // Removed before start() because Awake looks the service up; any later and the first advert
    // would already have been requested.
    engine->services().ads = nullptr;
    start();
    MobileFullVideo::instance()->ShowFullNormal();
    run(2);
    EXPECT_FALSE(shown("AdOverlay"));
    EXPECT_TRUE(logged("no advertising service"));
}

}  // namespace
}  // namespace farm

// The gift on the assembled farm: the HUD's button through the real pointer path, and a farm
// that does not react under the rewarded video while its clocks go on.
#include "game/ads/AdvertisementManager.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/render/Ui.h"

namespace farm {
namespace {

struct FarmGift : testkit::FarmSceneTest {
    std::unique_ptr<DesktopAdService> ads;

    void launchWithAdverts() {
        ads = std::make_unique<DesktopAdService>(*engine);
        engine->services().ads = ads.get();
        launchFarm();
        advance(2);
    }
    bool tapUi(const std::string& name) {
        GameObject* o = engine->find(name);
        auto rect = o ? engine->ui().screenRect(*o) : std::nullopt;
        if (!rect) return false;
        const Vec2 c{rect->x + rect->w / 2, rect->y + rect->h / 2};
        engine->input().pointerDown(c);
        frames(1);
        engine->input().pointerUp(c);
        frames(1);
        return true;
    }
    /// A wheel turn (the opening view is the widest, where no pan can move), then one
    /// finger drawn across the screen.
    void panAndZoom() {
        engine->input().wheel(3);
        frames(2);
        for (float x : {400.f, 500.f, 600.f, 700.f}) {
            engine->input().setTouches({{1, {x, 300}}});
            frames(1);
        }
        engine->input().setTouches({});
        frames(2);
    }
    Vec3 cameraAt() { return engine->ui().mainCamera()->gameObject().position(); }
    float cameraSize() { return engine->ui().mainCamera()->size(); }
};

TEST_F(FarmGift, NothingUnderTheVideoReactsAndTheFarmsClocksGoOn) {
    launchWithAdverts();
    ASSERT_TRUE(tapUi("ControlAdvertisement.GiftButton"));
    ASSERT_TRUE(tapUi("ControlAdvertisement.ButtonYes"));
    ASSERT_NE(engine->find("AdOverlay"), nullptr);
    const Vec3 at = cameraAt();
    const float size = cameraSize();
    const double before = engine->time().now;
    panAndZoom();
    tapCell(30);
    tapCell(30);
    EXPECT_EQ(cameraAt(), at) << "the camera does not pan under the video";
    EXPECT_EQ(cameraSize(), size) << "nor zoom";
    EXPECT_EQ(record(30)[0], 0) << "no plot is placed under the video";
    EXPECT_GT(engine->time().now, before);

    advance(10);
    ASSERT_TRUE(tapUi("AdOverlay.close"));
    ASSERT_TRUE(tapUi("ControlAdvertisement.ButtonConfirmReward"));
    EXPECT_EQ(coins(), 500);
    panAndZoom();
    EXPECT_NE(cameraAt(), at) << "the same gestures move the camera once the video is gone";
    EXPECT_NE(cameraSize(), size);
}

}  // namespace
}  // namespace farm

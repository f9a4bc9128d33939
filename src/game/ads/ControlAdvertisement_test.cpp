/*
 * Checks the gift controller from the player's side: button, question, notification, language and
 * the rule of a single live controller. Visible objects are tapped by name, while handlers are
 * called directly where their button is hidden or a text has to be given. Running the engine for
 * set times makes loading and the end of a notification predictable.
 */
#include "game/ads/ControlAdvertisement.h"

#include "kits/GiftTestKit.h"

namespace farm {
namespace {

class GiftControl : public testkit::GiftTest {};

TEST_F(GiftControl, TheButtonShowsOnceAVideoIsReadyAndAsksFirst) {
    start();
    EXPECT_FALSE(shown("ControlAdvertisement.GiftButton"));
    run(kLoad);
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonGift"));
    EXPECT_TRUE(shown("ControlAdvertisement.DlogQuestion"));
    EXPECT_TRUE(Until::checkShowPanel);

    // No keeps both the button and the loaded video, so the same question can be opened again
    // below and answered with Yes.
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonNo"));
    EXPECT_FALSE(shown("ControlAdvertisement.DlogQuestion"));
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_TRUE(shown("ControlAdvertisement.GiftButton"));
    // The absent overlay proves that neither the press nor No has started the video.
    EXPECT_FALSE(shown("AdOverlay"));

    ASSERT_TRUE(tap("ControlAdvertisement.ButtonGift"));
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonYes"));
    EXPECT_FALSE(shown("ControlAdvertisement.DlogQuestion"));
    EXPECT_FALSE(shown("ControlAdvertisement.GiftButton"));
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_TRUE(shown("AdOverlay"));
}

// The first text would end 2 seconds after its start, 0.5 seconds into the second. At 1.9 seconds
// the second must therefore still show, and at 2.05 it must be gone.
TEST_F(GiftControl, ANotificationRestartsAtOnceWithTheNewTextAndAFullTwoSeconds) {
    start();
    gift().RegisterNotification("first");
    run(1.5);
    gift().RegisterNotification("second");
    EXPECT_EQ(text("ControlAdvertisement.NotificationText"), "second");
    EXPECT_TRUE(gift().checkNotification);
    run(1.9);
    EXPECT_TRUE(shown("ControlAdvertisement.Notification")) << "the first one's end is gone";
    run(0.15);
    EXPECT_FALSE(shown("ControlAdvertisement.Notification"));
    EXPECT_FALSE(gift().checkNotification);
}

// The French row covers the fallback: a language without texts of its own reads the English ones.
TEST_F(GiftControl, TextsFollowTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* question;
        const char* congratulate;
        const char* noVideo;
    } cases[] = {
        {"English", "Watch a short video for a gift of 300 coins?\nGifts left today: 4",
         "Congratulations!", "No video is ready. Check your internet connection."},
        {"Vietnamese", "Xem một video ngắn để nhận quà 300 xu?\nLượt quà còn lại hôm nay: 4",
         "Chúc mừng!", "Chưa có video nào. Hãy kiểm tra kết nối internet."},
        {"French", "Watch a short video for a gift of 300 coins?\nGifts left today: 4",
         "Congratulations!", "No video is ready. Check your internet connection."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Offline no video can load, so the press below ends in the no-video notification in each
        // language.
        network.set(false);
        start(c.language);
        EXPECT_EQ(gift().QuestionText->text, c.question);
        EXPECT_EQ(gift().CongratulateText->text, c.congratulate);
        run(kLoad);
        gift().ButtonGift();
        EXPECT_EQ(text("ControlAdvertisement.NotificationText"), c.noVideo);
        // The engine goes before the store it refers to. No row watches a video, so the count is
        // still 4 for the next one.
        host.reset();
        ads.reset();
        engine.reset();
        store.reset();
    }
}

TEST_F(GiftControl, ASecondControllerRemovesItself) {
    start();
    ControlAdvertisement& first = gift();
    GameObject& extra = engine->create("extra");
    extra.add<ControlAdvertisement>();
    // Taken while the object lives, so that it can report the destruction later; a plain reference
    // could not be tested.
    ObjectRef second(&extra);
    // The second controller's Start runs within this frame, finds the place taken and destroys its
    // object.
    run(kFrame);
    EXPECT_EQ(&gift(), &first);
    EXPECT_FALSE(second) << "its object is destroyed";
}

}  // namespace
}  // namespace farm

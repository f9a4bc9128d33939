/*
 * Drives the rewarded-video gift from launch to paid coins and checks the stored count, day and
 * pending flag along the way. Most tests start the farm, run for kLoad so that a video can load,
 * then act through taps on named objects. Results are read from the store, from what is visible
 * and from the log, whose lines serve to count the videos loaded. The clock is set or advanced by
 * the tests, so day changes need no real waiting.
 */
#include "game/ads/AdvertisementManager.h"

#include "kits/GiftTestKit.h"

namespace farm {
namespace {

// Adds counting by log line to the shared fixture, so a test can tell how many videos were
// requested and loaded, which neither the store nor the screen shows.
class Gifts : public testkit::GiftTest {
protected:
    // The counters below work on log lines, so even debug lines have to reach logLines.
    Gifts() { log.setMinLevel(LogLevel::Debug); }
    /// Loads of the manager's own video, as the stand-in logs them.
    int videosLoaded() const { return linesWith("loaded for desktop/rewarded"); }
    // Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the part twice
    // still counts once.
    int linesWith(std::string_view part) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
};

// Each row writes a count and a day, then creates a manager whose Awake reads them. Only the day
// number is compared, so 9 March and 9 April are the same day and a stored 1 stays 1, while on the
// 10th a stored 0 becomes 4.
TEST_F(Gifts, TheDayIsCheckedByDayOfMonthOnly) {
    struct Case {
        const char* what;
        int storedWatches, storedDay;  // -1: not stored
        LocalTime now;
        int expected;
        const char* logged;  // a part of the log line, or none
    } cases[] = {
        {"a fresh store", -1, -1, {2026, 3, 9, 8, 0, 0}, 4, nullptr},
        {"the same day", 1, 9, {2026, 3, 9, 23, 59, 0}, 1, nullptr},
        {"the same day of a later month", 1, 9, {2026, 4, 9, 8, 0, 0}, 1, nullptr},
        {"the next day", 0, 9, {2026, 3, 10, 0, 0, 1}, 4, nullptr},
        {"a count above MaxWatch", 7, 9, {2026, 3, 9, 8, 0, 0}, 4, "stored gifts left today 7"},
        {"a negative count: none left", -2, 9, {2026, 3, 9, 8, 0, 0}, 0,
         "stored NumberWatchDay = -2 is outside"},
        {"a day that is no day", 2, 40, {2026, 3, 9, 8, 0, 0}, 4, "stored DayNow = 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        launch();
        if (c.storedWatches != -1) store->setInt("NumberWatchDay", c.storedWatches);
        if (c.storedDay != -1) store->setInt("DayNow", c.storedDay);
        clock.set(c.now);
        // Drops what the launch logged, so that the size check below sees only lines from the
        // manager's creation and reads.
        logLines.clear();
        {
            // The scope closes before the checks, which need the finished manager.
            Engine::BuildScope scope(*engine);
            engine->create("AdvertisementManager").add<AdvertisementManager>();
        }
        EXPECT_EQ(manager().numberWatchDay(), c.expected);
        EXPECT_EQ(stored("NumberWatchDay"), c.expected);
        // After a read the stored day is today's in every row, whether it matched already or the
        // reset wrote it: 40 becomes 9.
        EXPECT_EQ(stored("DayNow"), c.storedDay == c.now.day ? c.storedDay : c.now.day);
        // A bad value is reported once although the count is read twice. With 7 stored, the read
        // in Awake warns and stores 4, and the read above then finds 4 and says nothing.
        EXPECT_EQ(logLines.size(), c.logged ? 1u : 0u) << ::testing::PrintToString(logLines);
        if (c.logged) {
            EXPECT_TRUE(logged(c.logged)) << ::testing::PrintToString(logLines);
        }
        // The engine hands out the store by reference, so the store goes after it. The directory
        // is emptied once the store is gone, so that no row sees the values of the one before.
        host.reset();
        ads.reset();
        engine.reset();
        store.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
}

TEST_F(Gifts, FourVideosADayThenNoRequestAndTheNoWatchesNotification) {
    start();
    run(kLoad);
    // `left` is the count expected after each gift: 3, 2, 1, 0. The button must be back at the top
    // of each round, which shows that closing one video brought the next.
    for (int left = 3; left >= 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(shown("ControlAdvertisement.GiftButton"));
        takeGift();
        EXPECT_EQ(stored("NumberWatchDay"), left);
    }
    EXPECT_EQ(coins(), 200 + 4 * 300);
    // The start loads one video and each of the first three closes another, which makes 4. The
    // fourth close finds no gift left and requests none, however long the game runs on.
    run(5);
    EXPECT_EQ(videosLoaded(), 4) << "no request after the fourth video";
    EXPECT_FALSE(manager().videoReady());
    // The first pass checks the running game and then relaunches it, so the second pass checks the
    // relaunched one. Awake asks for a video only while gifts remain, hence the load count stays
    // at 4.
    for (int relaunched = 0; relaunched < 2; ++relaunched) {
        SCOPED_TRACE(relaunched ? "relaunched the same day" : "after the fourth video");
        ASSERT_TRUE(tap("ControlAdvertisement.ButtonGift")) << "the used-up gift still answers";
        EXPECT_EQ(text("ControlAdvertisement.NotificationText"),
                  "No gifts left today. Come back tomorrow!");
        EXPECT_FALSE(shown("ControlAdvertisement.DlogQuestion"));
        relaunch();
        run(5);
        EXPECT_EQ(videosLoaded(), 4);
    }
    EXPECT_EQ(stored("NumberWatchDay"), 0);

    clock.advance(24 * 3600);  // a read on a new day starts it again
    EXPECT_EQ(manager().numberWatchDay(), 4);
}

// The day's gifts used up late in the evening, the game left open across midnight: the new
// day's gifts come with a video, and the gift works again without a relaunch.
TEST_F(Gifts, ANewDaysGiftsComeWhileTheGameStaysOpen) {
    // Ten minutes leave room to watch four videos before midnight, so that all of them count for
    // the 9th.
    clock.set({2026, 3, 9, 23, 50, 0});
    start();
    run(kLoad);
    for (int i = 0; i < 4; ++i) takeGift();
    ASSERT_EQ(stored("NumberWatchDay"), 0);
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonGift"));
    EXPECT_EQ(text("ControlAdvertisement.NotificationText"), "No gifts left today. Come back tomorrow!");
    while (clock.now().day == 9) run(1);
    // One second reaches the manager's midnight read, and kLoad lets the video it asks for finish
    // loading.
    run(1 + kLoad);  // the count is read a second past midnight
    EXPECT_EQ(stored("NumberWatchDay"), 4);
    EXPECT_EQ(stored("DayNow"), 10);
    EXPECT_EQ(videosLoaded(), 5) << "a video was asked for at midnight";
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonGift"));
    EXPECT_TRUE(shown("ControlAdvertisement.DlogQuestion"))
        << text("ControlAdvertisement.NotificationText");
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonYes"));
    run(kVideo);
    ASSERT_TRUE(tap("AdOverlay.close"));
    run(kFrame);
    EXPECT_EQ(stored("NumberWatchDay"), 3);
}

// The reward has two halves, checked apart: the video's end lowers the count and sets the pending
// flag, while the coins stay at 200 until the confirm makes them 500.
TEST_F(Gifts, TheCoinsComeOnTheConfirmNotAtTheVideosEnd) {
    start();
    run(kLoad);
    watch();
    EXPECT_TRUE(shown("ControlAdvertisement.DlogCongratulate"));
    EXPECT_TRUE(Until::checkShowPanel);
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(stored("NumberWatchDay"), 3) << "the watch is used at the video's end";
    EXPECT_EQ(stored("RewardPending"), 1);
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonConfirmReward"));
    EXPECT_EQ(coins(), 500);
    // The store must hold the new sum together with the cleared flag; otherwise a game closed at
    // this point would lose the gift.
    EXPECT_EQ(stored("coinshow"), 500);
    EXPECT_EQ(stored("RewardPending"), 0);
    EXPECT_FALSE(shown("ControlAdvertisement.DlogCongratulate"));
    EXPECT_FALSE(Until::checkShowPanel);
}

// The congratulation comes back because the controller's Start reads the stored pending flag. The
// manager's count is not touched by that path, so it stays at 3.
TEST_F(Gifts, APendingRewardSurvivesARestartAndIsPaidOnce) {
    start();
    run(kLoad);
    watch();
    relaunch();  // closed with the congratulation open
    EXPECT_TRUE(shown("ControlAdvertisement.DlogCongratulate"));
    EXPECT_TRUE(Until::checkShowPanel);
    EXPECT_EQ(stored("NumberWatchDay"), 3) << "the relaunch uses no second watch";
    ASSERT_TRUE(tap("ControlAdvertisement.ButtonConfirmReward"));
    EXPECT_EQ(coins(), 500);
    // Called directly, since the dialog with its button is hidden by now. The flag is already
    // cleared, so the handler returns before it adds coins.
    gift().ButtonConfirmReward();  // a second confirm, however it came, pays nothing
    EXPECT_EQ(coins(), 500);
    // A second relaunch shows that the flag was cleared in the store as well, not just in the
    // running game.
    relaunch();
    EXPECT_FALSE(shown("ControlAdvertisement.DlogCongratulate"));
    EXPECT_EQ(coins(), 500);
}

TEST_F(Gifts, AVideoClosedEarlyGivesNoDialogAndUsesNoWatch) {
    start();
    run(kLoad);
    // Closes the video after five seconds, before its reward event, so only the closing handler
    // does any work.
    watch(5);
    EXPECT_FALSE(shown("ControlAdvertisement.DlogCongratulate"));
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_EQ(stored("NumberWatchDay"), 4);
    // The manager writes only 0 or 1 here, so -1 means the key was never written: no reward event
    // arrived.
    EXPECT_EQ(stored("RewardPending"), -1);
    EXPECT_EQ(coins(), 200);
    // Closing hides the button at once, and it returns only when the next video has loaded.
    EXPECT_FALSE(shown("ControlAdvertisement.GiftButton"));
    run(kLoad);
    EXPECT_TRUE(shown("ControlAdvertisement.GiftButton")) << "the next video was requested";
}

TEST_F(Gifts, ASecondManagerChangesNothing) {
    start();
    run(kLoad);
    takeGift();
    // Kept to compare addresses after the scene changes: the same object has to survive both
    // loads.
    AdvertisementManager* first = &manager();
    ASSERT_TRUE(engine->loadScene("Title"));
    run(kFrame);
    ASSERT_TRUE(engine->loadScene("Farm"));  // brings a second manager
    run(kFrame);
    EXPECT_EQ(AdvertisementManager::instance(), first);
    // The surplus manager may still be listed while its destruction is pending, so such objects
    // are left out of the count.
    int managers = 0;
    for (GameObject* o : engine->objects())
        managers += o->get<AdvertisementManager>() && !o->destroyPending();
    EXPECT_EQ(managers, 1);
    run(5);
    // One load came at the start and one after the gift taken above. The second manager leaves
    // Awake before it could make a third.
    EXPECT_EQ(videosLoaded(), 2) << "the second one requests nothing";
    EXPECT_EQ(stored("NumberWatchDay"), 3);
    EXPECT_TRUE(shown("ControlAdvertisement.GiftButton"))
        << "the video loaded before this farm was built is offered on it";
}

TEST_F(Gifts, AFailedLoadIsNotRetried) {
    network.set(false);
    start();
    run(kLoad);
    // The network returns before the long wait, so the missing video can only come from the
    // absence of a retry.
    network.set(true);
    run(30);
    EXPECT_FALSE(shown("ControlAdvertisement.GiftButton"));
    EXPECT_FALSE(manager().videoReady()) << "loading again would have succeeded";
    // The button is hidden without a video, so the handler is called directly. Gifts remain today,
    // which makes it give the no-video text and not the used-up one.
    gift().ButtonGift();
    run(kFrame);
    EXPECT_EQ(text("ControlAdvertisement.NotificationText"), "No video is ready. Check your internet connection.");
    EXPECT_FALSE(shown("ControlAdvertisement.DlogQuestion"));
}

}  // namespace
}  // namespace farm

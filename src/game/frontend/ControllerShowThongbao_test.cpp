/*
 * Sends refusals through the farm hooks to a real front-end scene and checks, by object name, what
 * a player would see, along with the coin count and the Until::checkShowPanel flag. Time moves
 * only through run(), in steps of 1/60 second, and a tap runs one such step itself. Because a
 * refusal is dropped while another is on screen, a test that needs a second one shown first lets
 * the box expire.
 */
#include "game/frontend/ControllerShowThongbao.h"

#include "game/tutorial/BtBackHd.h"
#include "kits/FrontendTestKit.h"

namespace farm {
namespace {

// Inside this unnamed namespace the name hides the Messages interface that the controller
// implements.
class Messages : public testkit::FrontendTest {
protected:
    void SetUp() override {
        launch();
        buildScene();
        run(kFrame);
    }
    void refuse(int id) { farmHooks().message(id); }
};

TEST_F(Messages, TheBoxShowsItsTextFor1Point1Seconds) {
    refuse(1);
    run(kFrame);
    EXPECT_TRUE(shown("ControllerShowThongbao.box"));
    EXPECT_EQ(text("ControllerShowThongbao.txt"), "Nothing left to sell!");
    // One frame plus 60 is about 1.02 seconds, still inside the 1.1; six more frames make about
    // 1.12, just past it.
    run(1.0);
    EXPECT_TRUE(shown("ControllerShowThongbao.box"));
    run(0.1);
    EXPECT_FALSE(shown("ControllerShowThongbao.box"));
    EXPECT_FALSE(messages().clock);
}

TEST_F(Messages, ASecondMessageWithin1Point1SecondsHasNoEffect) {
    refuse(1);
    run(0.5);
    refuse(0);
    run(kFrame);
    EXPECT_EQ(text("ControllerShowThongbao.txt"), "Nothing left to sell!");
    EXPECT_FALSE(shown("ControllerShowThongbao.dailog")) << "no prompt either";
    EXPECT_FALSE(Until::checkShowPanel);
    // 31 frames have passed, so 36 more reach about 1.12 seconds: the first box is gone and the
    // next refusal counts.
    run(0.6);
    refuse(0);
    run(kFrame);
    EXPECT_EQ(text("ControllerShowThongbao.txt"), "Not enough coins!");
    EXPECT_TRUE(shown("ControllerShowThongbao.dailog"));
}

TEST_F(Messages, MessageOneNeverOpensThePromptOrTheHint) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        network.set(online);
        refuse(1);
        run(kFrame);
        EXPECT_FALSE(shown("ControllerShowThongbao.dailog"));
        EXPECT_FALSE(shown("ControllerShowThongbao.hdBatMang"));
        EXPECT_FALSE(Until::checkShowPanel);
        // Outlasts the box, so that the offline pass sends a message that is really handled and
        // not one dropped as a repeat.
        run(1.2);
    }
}

TEST_F(Messages, CoinsShortOnlineOffersAVideoWithYesAndNo) {
    refuse(0);
    run(kFrame);
    EXPECT_TRUE(shown("ControllerShowThongbao.dailog"));
    EXPECT_TRUE(Until::checkShowPanel);
    ASSERT_TRUE(tap("ControllerShowThongbao.ClickNo"));
    EXPECT_FALSE(shown("ControllerShowThongbao.dailog"));
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_EQ(coins(), 200);
    EXPECT_FALSE(ControllerShowThongbao::checkdoiqua) << "No leaves the offer open";
}

TEST_F(Messages, YesOnlinePays100AtOnceAndUsesTheOfferUntilTheNextLevel) {
    refuse(0);
    run(kFrame);
    ASSERT_TRUE(tap("ControllerShowThongbao.ClickYes"));
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(store->getInt("coinshow", 0), 300);
    EXPECT_TRUE(ControllerShowThongbao::checkdoiqua);
    EXPECT_FALSE(shown("ControllerShowThongbao.dailog"));
    EXPECT_TRUE(shown("ControllerShowThongbao.mangyeu"));
    EXPECT_TRUE(Until::checkShowPanel);
    run(0.5);
    EXPECT_FALSE(shown("ControllerShowThongbao.mangyeu"));
    EXPECT_FALSE(Until::checkShowPanel);

    // Lets the first box expire; a dropped refusal would show no prompt either and prove nothing
    // about the offer.
    run(1.2);
    refuse(0);
    run(kFrame);
    EXPECT_TRUE(shown("ControllerShowThongbao.box"));
    EXPECT_FALSE(shown("ControllerShowThongbao.dailog")) << "the offer is used for this level";

    farmHooks().renewVideoOffer();  // a level-up
    run(1.2);
    refuse(0);
    run(kFrame);
    EXPECT_TRUE(shown("ControllerShowThongbao.dailog"));
}

TEST_F(Messages, YesAsksTheHostForTheRewardedVideo) {
    run(2);  // the host's video has loaded
    refuse(0);
    run(kFrame);
    ASSERT_TRUE(tap("ControllerShowThongbao.ClickYes"));
    EXPECT_EQ(text("AdOverlay.title"), RewardedCaptions{}.title);
    EXPECT_EQ(coins(), 300);
}

// Together with the test above, this fixes that the 100 coins do not depend on a video being
// shown.
TEST_F(Messages, YesPaysEvenWhenNoVideoCanShow) {
    // The host's video has not loaded yet: the answer still pays.
    refuse(0);
    run(kFrame);
    ASSERT_TRUE(tap("ControllerShowThongbao.ClickYes"));
    EXPECT_FALSE(shown("AdOverlay"));
    EXPECT_EQ(coins(), 300);
}

TEST_F(Messages, YesOfflinePaysNothingAndKeepsTheOfferOpen) {
    refuse(0);
    run(kFrame);
    // The network drops after the prompt has opened, so ClickYes has to check it again and cannot
    // rely on the state at the refusal.
    network.set(false);
    ASSERT_TRUE(tap("ControllerShowThongbao.ClickYes"));
    EXPECT_EQ(coins(), 200);
    EXPECT_FALSE(ControllerShowThongbao::checkdoiqua);
    EXPECT_TRUE(shown("ControllerShowThongbao.mangyeu"));
    EXPECT_TRUE(Until::checkShowPanel);
}

TEST_F(Messages, CoinsShortOfflineHintsAtTheNetworkFor3Seconds) {
    network.set(false);
    refuse(0);
    run(kFrame);
    EXPECT_TRUE(shown("ControllerShowThongbao.hdBatMang"));
    EXPECT_FALSE(shown("ControllerShowThongbao.dailog"));
    EXPECT_TRUE(Until::checkShowPanel);
    // 1 + 174 frames is about 2.92 seconds; six more give about 3.02.
    run(2.9);
    EXPECT_TRUE(shown("ControllerShowThongbao.hdBatMang"));
    run(0.1);
    EXPECT_FALSE(shown("ControllerShowThongbao.hdBatMang"));
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_FALSE(shown("AdOverlay"));
}

TEST_F(Messages, CoinsShortPointsAtTheShownBackButton) {
    store->setInt("hdback", 1);  // pressed before: its hand is not up on its own
    GameObject& hand = engine->create("BtBackHd.bantay", backButton);
    hand.setActive(false);
    backButton->add<BtBackHd>().bantay = &hand;
    backButton->setActive(true);
    ASSERT_FALSE(hand.shown());
    refuse(0);
    // Checked without running a frame: the hand comes up within the message call itself.
    EXPECT_TRUE(hand.shown());
}

TEST_F(Messages, AnUnknownMessageIdIsLoggedAndShowsNothing) {
    refuse(7);
    run(kFrame);
    EXPECT_FALSE(shown("ControllerShowThongbao.box"));
    EXPECT_TRUE(logged("no message 7"));
    refuse(1);
    run(kFrame);
    EXPECT_TRUE(shown("ControllerShowThongbao.box")) << "the bad id did not block the box";
}

struct LanguageCase {
    const char* language;
    const char* text;
};
// gtest finds this by argument-dependent lookup and prints the language instead of the struct's
// raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.language; }

// Built on FrontendTest and not on Messages, whose SetUp would already launch in English before
// the parameter is read.
class MessageLanguage : public testkit::FrontendTest,
                        public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MessageLanguage, TheDeviceLanguagePicksTheTexts) {
    launch(GetParam().language);
    buildScene();
    run(kFrame);
    farmHooks().message(0);
    run(kFrame);
    EXPECT_EQ(text("ControllerShowThongbao.txt"), GetParam().text);
}

// French stands for a language without texts of its own and falls back to English. The last
// argument names each test after its language; gtest needs such names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Languages, MessageLanguage,
                         ::testing::Values(LanguageCase{"Vietnamese", "Không đủ xu!"},
                                           LanguageCase{"English", "Not enough coins!"},
                                           LanguageCase{"French", "Not enough coins!"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace farm

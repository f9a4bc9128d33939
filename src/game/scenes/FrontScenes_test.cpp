// The scenes around the farm, assembled as the game runs them: the loading screen, the title,
// and the controls the title and the farm share (settings row, exit box, back key, texts).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ads/MobileFullVideo.h"
#include "game/content/GameContent.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/PlayerSettings.h"
#include "kits/ServicesTestKit.h"
#include "game/core/TouchCamera.h"
#include "game/frontend/BtMusic.h"
#include "game/frontend/BtSetting.h"
#include "game/frontend/BtVolumm.h"
#include "game/frontend/Chuyentiengviet.h"
#include "game/scenes/GameScenes.h"
#include "game/tutorial/HuongDanbandau.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"

namespace farm {
namespace {

// Opens the loading screen, the title or the farm through the game's own scene registration,
// presses controls by name and steps the clock to see what shows, what is stored and which scene
// is running. A test begins with open, which launches the game and loads one scene. Where a choice
// must outlive the game, relaunch closes it and the next open starts from what was stored. Many
// checks sit just before and just after a moment, so the waits between them add up and cannot be
// changed one by one.
class FrontScenes : public testkit::ServicesTest {
protected:
    void open(const std::string& scene, std::string language = "English") {
        launch(std::move(language));
        // The scenes must be registered before one can be loaded. "0" and "1" go to the overload
        // that takes a build index, anything else to the one that takes a name, and one frame then
        // runs in the new scene.
        registerGameScenes(*engine, FARM_DATA_DIR);
        // Build indexes as the command line gives them, else a scene's name.
        const bool loaded = scene == "0"   ? engine->loadScene(0)
                            : scene == "1" ? engine->loadScene(1)
                                           : engine->loadScene(scene);
        ASSERT_TRUE(loaded) << scene;
        run(kFrame);
    }
    /// Closes the game; the next launch starts on a device whose channels are all on.
    void relaunch() {
        close();
        // Without this, a channel switched off in the last run could still be off in the next, and
        // a test of the stored choice would pass with nothing stored.
        audio.music().setEnabled(true);
        for (int i = 0; i < AudioSystem::kEffectChannels; ++i) audio.effect(i).setEnabled(true);
    }
    void back() {
        engine->input().keyPressed("escape");
        run(kFrame);
    }
    // Also false when the scene has no touch camera, so it can be asked anywhere without a null
    // check.
    bool cameraFree() const { return TouchCamera::hjhe && TouchCamera::hjhe->khoa; }
    // Counts farm loads by a line in the log. Each comparison adds 0 or 1, so a line counts once
    // however often it holds the phrase.
    int farmLoads() const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find("level controller on") != std::string::npos;
        return n;
    }
};

// The clock is the same with and without an advert: the bar fills over 3 s, so 1.5 s reads 50%,
// and the title comes between the looks at 3.25 and 3.35 s. An advert must neither delay nor
// hasten it.
TEST_F(FrontScenes, LoadingScreenFillsItsBarAndLoadsTheTitleAt3Point3SecondsAdvertOrNot) {
    struct Case {
        const char* what;
        bool network;
        FullScreenAdverts adverts;
        bool advert;
    } cases[] = {
        {"the stand-in's advert loaded", true, FullScreenAdverts::StandIn, true},
        {"offline", false, FullScreenAdverts::StandIn, false},
        {"no advert network, as on a desktop", true, FullScreenAdverts::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Network and advert kind are set before open, because the loading screen is already
        // running when open returns.
        network.set(c.network);
        adSettings.fullScreen = c.adverts;
        const bool online = c.advert;
        open("0");
        run(1.5);
        EXPECT_EQ(text("CsShowFullStartGame.phantram"), "50%");
        EXPECT_FALSE(shown("CsShowFullStartGame.mandem"));
        run(1.55);
        EXPECT_EQ(text("CsShowFullStartGame.phantram"), "100%");
        EXPECT_TRUE(shown("CsShowFullStartGame.mandem")) << "the cover falls at 3 s";
        EXPECT_EQ(shown("AdOverlay"), online);
        run(0.2);
        EXPECT_EQ(engine->sceneIndex(), 0) << "still loading at 3.25 s";
        run(0.1);
        EXPECT_EQ(engine->sceneIndex(), 1);
        EXPECT_TRUE(shown("BtPlay._btnPlayClick"));
        EXPECT_EQ(shown("AdOverlay"), online) << "an advert stays up over the title";
        EXPECT_NE(MobileFullVideo::instance(), nullptr) << "the wrapper outlives its scene";
        relaunch();
    }
}

// The second press falls within the 0.2 s squeeze, when the title is still up and its button can
// still be hit. The extra second at the end gives a second load time to appear in the log.
TEST_F(FrontScenes, PlayPressedTwiceLoadsTheFarmOnce) {
    open("1");
    ASSERT_TRUE(tap("BtPlay._btnPlayClick"));
    ASSERT_TRUE(tap("BtPlay._btnPlayClick"));
    run(0.1);
    EXPECT_EQ(engine->sceneName(), "Title") << "the button squeezes for 0.2 s first";
    run(0.2);
    EXPECT_EQ(engine->sceneName(), "Farm");
    run(1);
    EXPECT_EQ(farmLoads(), 1);
}

// Presses come at 0, 0.3 and 0.55 s. The last one works, which also shows that the ignored press
// did not start the half second again: that would have kept the button resting until 0.8 s.
TEST_F(FrontScenes, SettingsRowOpensAndClosesAndTheButtonRestsHalfASecondAfterEachPress) {
    open("1");
    BtSetting& settings = *engine->find("BtSetting.click")->get<BtSetting>();
    ASSERT_TRUE(tap("BtSetting.click"));
    EXPECT_TRUE(settings.check);
    EXPECT_TRUE(shown("BtMusic.click"));
    run(0.3);
    ASSERT_TRUE(tap("BtSetting.click"));
    EXPECT_TRUE(settings.check) << "a press while resting does nothing";
    run(0.25);
    ASSERT_TRUE(tap("BtSetting.click"));
    EXPECT_FALSE(settings.check) << "0.55 s after the first press the button works again";
    // The row's object stays shown while it slides back, so it is looked at 0.4 s and 0.55 s after
    // the press, on either side of the slide's end.
    run(0.4);
    EXPECT_TRUE(shown("BtSetting.objbt")) << "the row slides back for 0.5 s";
    run(0.15);
    EXPECT_FALSE(shown("BtSetting.objbt"));
}

// Goes from title to farm within one launch, so this covers a choice carried between scenes; the
// relaunch test covers the stored one.
TEST_F(FrontScenes, MusicSwitchedOffOnTheTitleStaysOffOnTheFarm) {
    open("1");
    ASSERT_TRUE(tap("BtSetting.click"));
    // Lets the row finish sliding out before a button in it is pressed.
    run(0.6);
    ASSERT_TRUE(tap("BtMusic.click"));
    EXPECT_FALSE(BtMusic::onMusic);
    ASSERT_TRUE(tap("BtPlay._btnPlayClick"));
    run(0.5);
    ASSERT_EQ(engine->sceneName(), "Farm");
    EXPECT_FALSE(audio.music().enabled());
}

TEST_F(FrontScenes, MusicAndSoundSwitchedOffStayOffAfterARelaunch) {
    // Reads the audio channel itself and not the button's own flag, so a button that merely
    // changes its look would fail.
    struct Case {
        const char* button;
        std::function<bool()> on;
    };
    const Case cases[] = {
        {"BtMusic.click", [this] { return audio.music().enabled(); }},
        {"BtVolumm.click", [this] { return audio.effect(0).enabled(); }},
    };
    // Opens the settings row first each time, because every use follows a fresh launch, where the
    // row starts closed.
    auto toggle = [this](const char* button) {
        ASSERT_TRUE(tap("BtSetting.click"));
        run(0.6);
        ASSERT_TRUE(tap(button));
        run(0.2);
    };
    // Three launches for each button: switch off, find it off and switch on, find it on. The last
    // one shows that the stored value can go back as well as be set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open("1");
        toggle(c.button);
        EXPECT_FALSE(c.on());
        relaunch();
        open("1");
        run(0.2);
        EXPECT_FALSE(c.on()) << "off at the next launch";
        toggle(c.button);
        EXPECT_TRUE(c.on());
        relaunch();
        open("1");
        run(0.2);
        EXPECT_TRUE(c.on()) << "on again at the launch after";
        relaunch();
    }
}

TEST_F(FrontScenes, TheLanguageButtonSwitchesEveryTextAtOnceAndStoresTheChoice) {
    const GameContent content = GameContent::load(FARM_DATA_DIR);
    // A button's label, shown or not (the farm's prompt waits hidden).
    auto label = [this](const char* button) {
        GameObject* o = engine->findAny(button);
        o = o ? o->findChild("label") : nullptr;
        return o ? o->get<UiText>()->text : std::string("(none)");
    };
    auto switchLanguage = [this] {
        ASSERT_TRUE(tap("BtSetting.click"));
        run(0.6);
        ASSERT_TRUE(tap("Chuyentiengviet.switchLanguage"));
        run(kFrame);
    };
    open("1");
    switchLanguage();
    EXPECT_EQ(engine->sceneName(), "Title");
    EXPECT_EQ(label("BtPlay._btnPlayClick"), content.text("title.play", Language::Vietnamese));
    // The store keeps the language as a number, 2 for Vietnamese here and 1 for English at the end
    // of the test.
    EXPECT_EQ(store->getInt(PlayerSettings::kLanguageKey), 2);
    ASSERT_TRUE(tap("BtPlay._btnPlayClick"));
    run(0.5);
    ASSERT_EQ(engine->sceneName(), "Farm");
    EXPECT_EQ(label("ControllerShowThongbao.ClickYes"), content.text("offer.yes", Language::Vietnamese))
        << "the farm opens in the chosen language";

    // The farm's row starts closed although the title's was in use before, so the same helper,
    // which begins by opening the row, works here too.
    switchLanguage();
    EXPECT_EQ(engine->sceneName(), "Farm");
    EXPECT_EQ(label("ControllerShowThongbao.ClickYes"), content.text("offer.yes", Language::English))
        << "the farm's own panels switch too";
    EXPECT_EQ(label("Home_Button_No.clickNoooo"), content.text("exit.no", Language::English));
    EXPECT_EQ(store->getInt(PlayerSettings::kLanguageKey), 1);
}

// Each press rebuilds the scene, so the buttons are looked up by name every time and no reference
// is kept from one press to the next.
TEST_F(FrontScenes, TextSizeAndMotionButtonsStoreTheirChoiceAndRebuildTheSceneWithIt) {
    open("1");
    ASSERT_TRUE(tap("BtSetting.click"));
    run(0.6);
    // The row is open again after each rebuild: the buttons are pressed one after another.
    auto press = [this](const char* button) {
        ASSERT_TRUE(tap(button));
        run(kFrame);
    };
    // The sizes go round: from 100 to 125, then 150, then back to 100. They are stored as percent
    // and used as a factor, so 125 becomes a control scale of 1.25.
    for (int size : {125, 150, 100}) {
        SCOPED_TRACE(size);
        press("PlayerOptions.nextTextSize");
        EXPECT_EQ(store->getInt(PlayerSettings::kTextSizeKey), size);
        EXPECT_FLOAT_EQ(engine->ui().controlScale(), float(size) / 100);
        EXPECT_EQ(engine->sceneName(), "Title");
    }
    for (bool still : {true, false}) {
        press("PlayerOptions.toggleMotion");
        EXPECT_EQ(store->getInt(PlayerSettings::kReducedMotionKey), still ? 1 : 0);
        EXPECT_EQ(engine->services().reducedMotion, still);
    }
}

// Six rounds, three buttons on each of two scenes, since each of these settings rebuilds the scene
// and would otherwise leave the player with a closed row.
TEST_F(FrontScenes, TheSettingsRowIsOpenAgainAfterASettingRebuildsTheScene) {
    const char* buttons[] = {"PlayerOptions.nextTextSize", "PlayerOptions.toggleMotion",
                             "Chuyentiengviet.switchLanguage"};
    for (const char* scene : {"1", "Farm"})
        for (const char* button : buttons) {
            SCOPED_TRACE(std::string(scene) + ", " + button);
            open(scene);
            ASSERT_TRUE(tap("BtSetting.click"));
            run(0.6);
            const std::string before = engine->sceneName();
            ASSERT_TRUE(tap(button));
            run(kFrame);
            ASSERT_EQ(engine->sceneName(), before);
            // Fetched after the rebuild and not before it, because the rebuilt scene has a new
            // settings button.
            BtSetting& settings = *engine->find("BtSetting.click")->get<BtSetting>();
            EXPECT_TRUE(settings.check);
            ASSERT_TRUE(shown("BtSetting.objbt"));
            const Vec3 at = engine->find("BtSetting.objbt")->localPosition();
            // From here to the end of the block this local hides the fixture's open(). pos[0]
            // marks where the open row stands, and one frame after the rebuild the row must
            // already be there.
            const Vec3 open = engine->findAny("BtSetting.pos[0]")->localPosition();
            EXPECT_FLOAT_EQ(at.x, open.x);
            EXPECT_FLOAT_EQ(at.y, open.y) << "where it stands open, not sliding";
            EXPECT_TRUE(tap(button)) << "the same button again, with no press on settings";
            run(kFrame);
            EXPECT_TRUE(shown("BtSetting.objbt"));
            ASSERT_TRUE(tap("BtSetting.click"));
            run(0.6);
            EXPECT_FALSE(shown("BtSetting.objbt")) << "and it still closes";
            relaunch();
        }
}

TEST_F(FrontScenes, BackKeyTwiceOpensAndClosesTheExitBoxAndFreesTheCamera) {
    open("Farm");
    back();
    EXPECT_TRUE(shown("Home_BoxExit.boxExit"));
    EXPECT_FALSE(cameraFree());
    back();
    EXPECT_FALSE(shown("Home_BoxExit.boxExit"));
    EXPECT_TRUE(cameraFree());
}

// The back key deals with one thing at a time: the first press closes the panel and leaves the
// exit box shut, and the next one, with no panel left, opens the box.
TEST_F(FrontScenes, BackKeyClosesTheOpenPanelThroughItsOwnCloseBeforeTheExitBox) {
    struct Case {
        const char* panel;
        const char* overlay;
        std::function<void()> openIt;
    };
    const Case cases[] = {
        {"shop", "ShopCs.bhden", [this] { EXPECT_TRUE(tap("ShopCs.ClickBtShop")); }},
        {"warehouse", "DaiLogMainHouse.manden", [] { DaiLogMainHouse::Instance()->showdailog(); }},
        {"level-up dialog", "ConTrollerExpLv.objlenlv",
         [] { ConTrollerExpLv::Instance()->addExp(100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // This first launch serves only to fill the store. The flags are committed before the game
        // closes, so that the farm opened next reads them and starts with no guide.
        launch();
        for (int i = 0; i < HuongDanbandau::kFlagCount; ++i)  // no guide holds the camera
            store->setInt("kthd" + std::to_string(i), 1);
        store->commit();
        relaunch();
        open("Farm");
        c.openIt();
        run(0.5);
        ASSERT_TRUE(shown(c.overlay));
        back();
        EXPECT_FALSE(shown(c.overlay));
        EXPECT_FALSE(shown("Home_BoxExit.boxExit"));
        EXPECT_FALSE(Until::checkShowPanel);
        // The panel is gone on the frame of the key press, but the camera is given half a second
        // before it has to be free.
        run(0.5);
        EXPECT_TRUE(cameraFree()) << "freed as the panel's own close frees it";
        back();
        EXPECT_TRUE(shown("Home_BoxExit.boxExit")) << "no panel open: the exit box";
        relaunch();
    }
}

TEST_F(FrontScenes, YesShowsThanksAndQuitsTwoSecondsLaterWithNoAdvertLoaded) {
    network.set(false);
    open("Farm");
    back();
    ASSERT_TRUE(tap("Home_Button_Yes.clickYesss"));
    EXPECT_TRUE(shown("Home_Button_Yes.ThankYou"));
    run(1.9);
    EXPECT_FALSE(engine->quitRequested());
    run(0.15);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(FrontScenes, NoClosesTheBoxAtNormalSpeedWithTheCameraFree) {
    open("Farm");
    back();
    // The speed is changed by hand so that there is something to put back: No must return it to 1
    // whatever it was.
    engine->time().speed = 0.5;
    ASSERT_TRUE(tap("Home_Button_No.clickNoooo"));
    EXPECT_FALSE(shown("Home_BoxExit.boxExit"));
    EXPECT_EQ(engine->time().speed, 1);
    EXPECT_TRUE(cameraFree());
    // Longer than the two seconds that Yes takes to quit, so a quit started by mistake would show
    // up here.
    run(3);
    EXPECT_FALSE(engine->quitRequested());
}

// French stands for a language the game has no texts in and must come out as English. Each of the
// three languages is tried on each of the three scenes, with a fresh launch every time.
TEST_F(FrontScenes, FixedTextsAreEnglishUnlessTheDeviceSpeaksVietnamese) {
    const GameContent content = GameContent::load(FARM_DATA_DIR);
    struct Text {
        const char* object;
        const char* child;  // a child of the object, or null
        const char* key;
    };
    struct Case {
        const char* scene;
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {"0", {{"loading", nullptr, "loading.title"}, {"name", nullptr, "title.name"}}},
        {"1", {{"BtPlay._btnPlayClick", "label", "title.play"}, {"tagline", nullptr, "title.tagline"},
               {"Home_Button_Yes.clickYesss", "label", "exit.yes"}, {"question", nullptr, "exit.question"}}},
        {"Farm", {{"Home_Button_No.clickNoooo", "label", "exit.no"}}},
    };
    for (const char* language : {"English", "French", "Vietnamese"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " in " + language);
            open(c.scene, language);
            const Language lang = languageFromName(language);
            for (const Text& t : c.texts) {
                GameObject* o = engine->findAny(t.object);
                // A null child means that the object carries the text itself; otherwise the text
                // sits on the named child, as on a button's label.
                if (o && t.child) o = o->findChild(t.child);
                UiText* shownText = o ? o->get<UiText>() : nullptr;
                ASSERT_NE(shownText, nullptr) << t.object;
                EXPECT_EQ(shownText->text, content.text(t.key, lang)) << t.key;
            }
            const Chuyentiengviet& all = *engine->findAny("Chuyentiengviet")->get<Chuyentiengviet>();
            // The two lists are paired by index, so equal lengths have to be certain before the
            // loop below reads one with the other's index.
            ASSERT_EQ(all.textList.size(), all.textviet.size());
            if (lang == Language::Vietnamese) {
                for (size_t i = 0; i < all.textList.size(); ++i)
                    EXPECT_EQ(all.textList[i]->text, all.textviet[i]) << "text " << i;
            }
            relaunch();
        }
}

}  // namespace
}  // namespace farm

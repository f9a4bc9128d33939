#pragma once
// What the gift's unit tests share: the game's services (ServicesTest) and a scene "Farm"
// with the coin holder, the HUD's gift button and the gift; a relaunch on the same store; a
// video watched through the dialogs as a player does it. Used only by *_test.cpp files.
#include <string>

#include "game/ads/AdvertisementManager.h"
#include "game/ads/ControlAdvertisement.h"
#include "game/ads/GiftScene.h"
#include "game/content/GameContent.h"
#include "kits/ServicesTestKit.h"
#include "game/core/UiBuild.h"
#include "platform/render/UiButton.h"

namespace farm::testkit {

class GiftTest : public ServicesTest {
protected:
    static constexpr double kLoad = 1.6;    // the stand-in's load delay, and a frame or so
    static constexpr double kVideo = 10.1;  // a rewarded video's full run, and a little

    static const GameContent& content() {
        static const GameContent loaded = GameContent::load(FARM_DATA_DIR);
        return loaded;
    }

    /// Launches the game on the scene "Farm" and runs its first frame.
    void start(std::string language = "English") {
        launch(std::move(language));
        engine->registerScene("Farm", [](Engine& e) { buildScene(e); });
        engine->registerScene("Title", [](Engine&) {});
        ASSERT_TRUE(engine->loadScene("Farm"));
        run(kFrame);
    }
    /// Closes the game, its store flushed, and starts it again on the same store.
    void relaunch() {
        close();
        start();
    }

    AdvertisementManager& manager() const { return *AdvertisementManager::instance(); }
    ControlAdvertisement& gift() const { return *ControlAdvertisement::instance(); }
    int stored(const std::string& key) const { return store->getInt(key, -1); }

    /// Gift button, Yes, the video's whole run or `seconds` of it, then its close button.
    void watch(double seconds = kVideo) {
        ASSERT_TRUE(tap("ControlAdvertisement.GiftButton"));
        ASSERT_TRUE(tap("ControlAdvertisement.ButtonYes"));
        run(seconds);
        ASSERT_TRUE(tap("AdOverlay.close"));
        run(kFrame);
    }
    /// A whole gift: watched, confirmed, and the next video loaded.
    void takeGift() {
        watch();
        ASSERT_TRUE(tap("ControlAdvertisement.ButtonConfirmReward"));
        run(kLoad);
    }

private:
    static void buildScene(Engine& e) {
        using namespace uibuild;
        GameObject& hud = e.create("HUD");
        hud.add<Canvas>();
        GameObject& coins = control(e, "CoinAddMinus", hud, {1, 0}, {-20, 20}, {200, 60});
        coins.add<UiText>();
        coins.add<CoinAddMinus>();
        GameObject& button = control(e, "ControlAdvertisement.GiftButton", hud, {1, 0},
                                     {-20, 120}, {150, 150});
        button.addName("ControlAdvertisement.ButtonGift");
        image(button, "");
        button.add<UiButton>();
        image(control(e, "box", button, {0.5f, 1}, {0, 0}, {120, 120}), "", false);
        button.setActive(false);
        buildGift(e, content(), button);
    }
};

}  // namespace farm::testkit

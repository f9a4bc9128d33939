#pragma once
// What the front end's unit tests share: a launch of the game's services (a preference store
// in a temporary directory, a fake wall clock, a switchable network, the desktop advertising
// stand-in and host bridge, silent audio that records what played, a captured log) and a
// minimal farm scene around the front end. Used only by *_test.cpp files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/FarmHooks.h"
#include "game/core/FarmLayout.h"
#include "game/core/Until.h"
#include "game/frontend/BtMusic.h"
#include "game/frontend/BtVolumm.h"
#include "game/frontend/ControllerShowThongbao.h"
#include "game/frontend/FrontendScene.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/DesktopHostBridge.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/WallClock.h"
#include "platform/render/Camera.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm::testkit {

class FrontendTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    FrontendTest() : clock(LocalTime{2026, 3, 9, 14, 3, 7}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "frontend-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        log.captureInto(logLines);
        resetGlobals();
    }
    ~FrontendTest() override {
        host.reset();
        ads.reset();
        engine.reset();
        store.reset();
        resetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static const GameContent& content() {
        static const GameContent loaded = GameContent::load(FARM_DATA_DIR);
        return loaded;
    }

    /// Starts the services and an engine, as the program does.
    void launch(std::string language = "English") {
        std::string error;
        store = PrefStore::open(dir / "prefs.db", log, &error);
        if (!store) throw std::runtime_error(error);
        Services s;
        s.store = store.get();
        s.clock = &clock;
        s.network = &network;
        s.log = &log;
        s.audio = &audio;
        s.language = std::move(language);
        engine = std::make_unique<Engine>(s);
        ads = std::make_unique<DesktopAdService>(*engine);
        host = std::make_unique<DesktopHostBridge>(*engine, *ads);
        engine->services().ads = ads.get();
        engine->services().host = host.get();
    }

    /// The farm scene's camera with its markers, the coin holder, the placing mode's back
    /// button and the front end, built as one scene.
    void buildScene() {
        Engine& e = *engine;
        Engine::BuildScope scope(e);
        camera = &e.create("Main Camera");
        camera->setPosition(layout::kCameraStart);
        camera->add<Camera>().setSize(layout::kCameraHalfHeight);
        for (size_t i = 0; i < layout::kCameraBounds.size(); ++i)
            e.create("TouchCamera.Moc[" + std::to_string(i) + "]")
                .setPosition(layout::kCameraBounds[i]);
        GameObject& hud = e.create("HUD");
        hud.add<Canvas>();
        GameObject& coins = e.create("CoinAddMinus", &hud);
        coins.add<UiRect>();
        coins.add<UiText>();
        coins.add<CoinAddMinus>();
        backButton = &e.create("ManagerGame.btback", &hud);
        backButton->add<UiRect>();
        backButton->setActive(false);
        buildFrontend(e, content(), *camera);
    }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            engine->step(kFrame);
            clock.advance(kFrame);
            engine->endFrame();
        }
    }

    bool shown(const std::string& name) const { return engine->find(name) != nullptr; }
    std::string text(const std::string& name) const {
        GameObject* o = engine->find(name);
        UiText* t = o ? o->get<UiText>() : nullptr;
        return t ? t->text : "(not shown)";
    }
    /// Presses and releases the pointer over a shown control, through hit-testing.
    bool tap(const std::string& name) {
        GameObject* o = engine->find(name);
        auto rect = o ? engine->ui().screenRect(*o) : std::nullopt;
        if (!rect) return false;
        Vec2 c{rect->x + rect->w / 2, rect->y + rect->h / 2};
        engine->ui().pointerDown(c);
        engine->ui().pointerUp(c);
        run(kFrame);
        return true;
    }
    int coins() const { return CoinAddMinus::coincs() ? CoinAddMinus::coincs()->Coin : -1; }
    ControllerShowThongbao& messages() const { return *ControllerShowThongbao::Instance(); }
    bool logged(std::string_view part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    Log log;
    std::vector<std::string> logLines;
    FakeClock clock;
    FixedNetwork network{true};
    SilentAudio audio;
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopAdService> ads;
    std::unique_ptr<DesktopHostBridge> host;
    GameObject* camera = nullptr;
    GameObject* backButton = nullptr;

private:
    static void resetGlobals() {
        farmHooks() = {};
        Until::checkShowPanel = false;
        ControllerShowThongbao::checkdoiqua = false;
        BtMusic::onMusic = true;
        BtVolumm::on = true;
    }
};

}  // namespace farm::testkit

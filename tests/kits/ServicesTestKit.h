#pragma once
// What tests of the game's services share: a launch as the program does it (a preference
// store in a temporary directory, a fake wall clock, a switchable network, the desktop
// advertising stand-in and host bridge, silent audio that records what played, a captured
// log), frames of game time, and taps on screen controls through hit-testing. Used only by
// *_test.cpp files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/CoinAddMinus.h"
#include "game/core/FarmRun.h"
#include "game/core/StoredKeys.h"
#include "game/core/Until.h"
#include "kits/FarmServices.h"
#include "kits/HookRecorder.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/DesktopHostBridge.h"
#include "platform/audio/SilentAudio.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"

namespace farm::testkit {

class ServicesTest : public ::testing::Test, protected FarmServices {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Seeded: random draws repeat from run to run.
    ServicesTest() : FarmServices("services", 20261223) {}
    ~ServicesTest() override { close(); }

    /// Starts the services and an engine, as the program does; again: a relaunch on the same
    /// store file.
    void launch(std::string language = "English") {
        close();
        openStore().useRanges(&storedKeys());
        Services s = services();
        s.audio = &audio;
        s.language = std::move(language);
        engine = std::make_unique<Engine>(s);
        ads = std::make_unique<DesktopAdService>(*engine, adSettings);
        host = std::make_unique<DesktopHostBridge>(*engine, *ads);
        engine->services().ads = ads.get();
        engine->services().host = host.get();
        // Each launch is a run of its own: its flags, hooks and instances start afresh.
        hooks.provideTo(FarmRun::of(*engine).hooks);
    }

    /// Closes the game: the engine and the services that hold it, then the store.
    void close() {
        host.reset();
        ads.reset();
        engine.reset();
        store.reset();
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
    bool logged(std::string_view part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    SilentAudio audio;
    /// As the program's: no full-screen adverts unless a test asks for the stand-in's.
    DesktopAdSettings adSettings;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopAdService> ads;
    std::unique_ptr<DesktopHostBridge> host;
    /// What the core asks of the floors above it, until a real controller provides it.
    HookRecorder hooks;
};

}  // namespace farm::testkit

#pragma once
// What the farm core's unit tests share: an engine on a fresh preference store in a temporary
// directory, a fake wall clock and a captured log, and helpers that build the core's
// controllers the way the farm scene wires them. Used only by *_test.cpp files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/FarmHooks.h"
#include "game/core/ManagerGame.h"
#include "game/core/Until.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm::testkit {

class FarmTest : public ::testing::Test {
protected:
    /// The 9th of March 2026, 14:03:07.
    static constexpr LocalTime kStart{2026, 3, 9, 14, 3, 7};

    FarmTest() : clock(kStart) {
        std::string pattern = (std::filesystem::temp_directory_path() / "farmcore-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        log.captureInto(logLines);
        openStore();
        Until::checkShowPanel = false;
        farmHooks() = {};
    }
    ~FarmTest() override {
        engine.reset();
        store.reset();
        farmHooks() = {};
        Until::checkShowPanel = false;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// (Re)opens the store file and a new engine on it: a relaunch of the game.
    void openStore() {
        engine.reset();
        store.reset();
        std::string error;
        store = PrefStore::open(dir / "prefs.db", log, &error);
        if (!store) throw std::runtime_error(error);
        Services s;
        s.store = store.get();
        s.clock = &clock;
        s.log = &log;
        s.random = &random;
        s.network = &network;
        engine = std::make_unique<Engine>(s);
    }
    /// Starts over on an empty store.
    void wipeStore() {
        engine.reset();
        store.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        openStore();
    }
    void relaunch() {
        store->commit();
        openStore();
    }

    /// A ManagerGame with `cells` cells, as the scene creates it first.
    ManagerGame& makeManager(int cells = 256) {
        GameObject& o = engine->create("ManagerGame");
        Engine::BuildScope scope(*engine);
        ManagerGame& mg = o.add<ManagerGame>();
        mg.ListIdLuoi.assign(size_t(cells), 0);
        mg.timeStartLuoi.assign(size_t(cells), 0);
        mg.idGiaidoan.assign(size_t(cells), 0);
        mg.idcayruong.assign(size_t(cells), 0);
        mg.timepttungcay = {20, 30, 40, 50, 60, 90, 120, 180, 240, 300, 400};
        return mg;
    }

    int stored(const std::string& key, int def = -12345) const { return store->getInt(key, def); }
    bool logged(std::string_view part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->step(1.0 / 60);
            engine->endFrame();
        }
    }

    std::filesystem::path dir;
    Log log;
    std::vector<std::string> logLines;
    FakeClock clock;
    Random random{20261223};  // seeded: random draws repeat from run to run
    FixedNetwork network{true};
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;
};

/// The index of the one active object among `objects` (a panel's lists: exactly one shows),
/// or -1 when none is; a second active one fails the test.
inline int onlyActive(const std::vector<GameObject*>& objects) {
    int shown = -1;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->activeSelf()) {
            EXPECT_EQ(shown, -1) << "exactly one of them is active";
            shown = int(i);
        }
    return shown;
}

}  // namespace farm::testkit

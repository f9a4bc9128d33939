#pragma once
// What the farm core's unit tests share: the game's services (ServicesTest: a fresh store in a
// temporary directory, a fake wall clock, a captured log) and helpers that build the core's
// controllers the way the farm scene wires them. Used only by *_test.cpp files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/ManagerGame.h"
#include "kits/ServicesTestKit.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm::testkit {

class FarmTest : public ServicesTest {
protected:
    /// The 9th of March 2026, 14:03:07, where the clock starts.
    static constexpr LocalTime kStart{2026, 3, 9, 14, 3, 7};

    FarmTest() { openStore(); }

    /// (Re)opens the store file and a new engine on it: a relaunch of the game.
    void openStore() { launch(); }
    /// Starts over on an empty store.
    void wipeStore() {
        close();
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
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->step(1.0 / 60);
            engine->endFrame();
        }
    }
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

#pragma once
// What the tests of objects on the assembled farm share: the farm scene built from the game's
// data on a fresh store, taps and holds at world points through the real pointer path, the
// cell records as stored. Used only by *_test.cpp files.
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/FarmLayout.h"
#include "kits/FarmTestKit.h"
#include "game/core/GameClock.h"
#include "game/scenes/FarmScene.h"
#include "game/tutorial/HuongDanbandau.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace farm::testkit {

struct FarmSceneTest : FarmTest {
    GameContent content = GameContent::load(FARM_DATA_DIR);
    ManagerGame* mg = nullptr;

    /// Launches the farm with every step of the tutorial done, so that no guide shows,
    /// unless the test stores flag 17 itself.
    void launchFarm() {
        if (!store->hasKey("kthd17"))
            for (int i = 0; i < HuongDanbandau::kFlagCount; ++i)
                store->setInt("kthd" + std::to_string(i), 1);
        engine->registerScene("Farm", [this](Engine& e) { buildFarmScene(e, content); });
        ASSERT_TRUE(engine->loadScene("Farm"));
        mg = ManagerGame::Instance();
    }
    /// Closes the game (its store flushed) and opens it again `later` seconds later.
    void relaunchLater(double later) {
        relaunch();
        clock.advance(later);
    }
    GameObject& cellObject(int i) {
        return *engine->findAny("CodeInsMap.luoi[" + std::to_string(i) + "]");
    }
    Vec2 screenOf(Vec3 world) { return engine->ui().mainCamera()->worldToScreen(world); }
    void advance(double s) { frames(int(s * 60 + 0.5)); }
    /// Game time in half-second frames: an hour of a timer passes in a moment, every step of
    /// it still at its own time.
    void fastForward(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.5) {
            engine->step(0.5);
            engine->endFrame();
        }
    }
    void press(Vec3 world) { engine->input().pointerDown(screenOf(world)); frames(1); }
    void moveTo(Vec3 world) { engine->input().pointerMove(screenOf(world)); frames(1); }
    void release() { engine->input().pointerUp(); frames(1); }
    void tap(Vec3 world) { press(world); release(); }
    void tapCell(int i) { tap(layout::cellCentre(i)); }
    /// Selects cell i and places the current mode's object there (two taps).
    void placeOn(int i) {
        tapCell(i);
        tapCell(i);
        frames(2);
    }
    /// The record of cell c as stored: kind, start, stage, item.
    std::vector<int> record(int c) {
        const std::string n = std::to_string(c);
        return {stored("id" + n, 0), stored("timestart" + n, 0), stored("idgiaidoan" + n, 0),
                stored("idcayruong" + n, 0)};
    }
    int coins() { return CoinAddMinus::coincs()->Coin; }
    int gameClockNow() { return gameClockSeconds(clock.now()); }
    /// Every component T on an object that is not being destroyed, in creation order.
    template <class T>
    std::vector<T*> live() {
        std::vector<T*> out;
        for (GameObject* o : engine->objects())
            if (auto* t = o->get<T>(); t && !o->destroyPending()) out.push_back(t);
        return out;
    }
};

}  // namespace farm::testkit

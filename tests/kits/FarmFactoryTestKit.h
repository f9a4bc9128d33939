#pragma once
// What the tests of the production buildings and the feed mill share: the assembled farm with
// enough coins and levels to buy them, the warehouse stock set directly, buildings placed
// through the shop's mode and two taps on a cell, taps on their panels' controls through the
// real hit-testing, and long runs fast-forwarded. Used only by *_test.cpp files.
#include <string>

#include "game/core/DaiLogMainHouse.h"
#include "game/factories/FactoryBuilding.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm::testkit {

struct FarmFactoryTest : FarmSceneTest {
    static constexpr int kBakery = 6, kPastryShop = 7, kDairy = 8, kFeedMill = 9;

    /// The farm at level 20 with a target far off, so experience adds up without level-ups.
    void launch() {
        store->setInt("Level", 20);
        store->setInt("exptarget", 1000000);
        launchFarm();
        frames(2);
    }
    DaiLogMainHouse& house() { return *DaiLogMainHouse::Instance(); }
    /// Sets the stock of product `id` of `group` (memory and store), as a harvest would.
    void setStock(int group, int id, int n) {
        const int now = house().count(group, id);
        ASSERT_TRUE(house().changeCount(group, id, n - now));
    }
    int stock(int group, int id) { return house().count(group, id); }
    int exp() { return stored("expnow", 0); }

    /// Buys a building of `kind` and places it on `cell`.
    void build(int kind, int cell) {
        store->setInt("coinshow", 100000);
        CoinAddMinus::coincs()->Coin = 100000;
        mg->selectmode(kind);
        placeOn(cell);
        frames(2);
    }
    template <class T>
    T& on(int cell) {
        for (T* b : live<T>())
            if (b->idme == cell && b->onCell()) return *b;
        throw std::runtime_error("no building on cell " + std::to_string(cell));
    }

    // ---- screen controls -----------------------------------------------------------------
    GameObject* shownControl(const std::string& name) {
        GameObject* o = engine->find(name);
        return o && engine->ui().screenRect(*o) ? o : nullptr;
    }
    bool shown(const std::string& name) { return shownControl(name) != nullptr; }
    Vec2 centreOf(GameObject& o) {
        const Rect r = *engine->ui().screenRect(o);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    /// Press and release over a shown control, through hit-testing; false when not shown.
    bool tapUi(const std::string& name) {
        GameObject* o = shownControl(name);
        if (!o) return false;
        engine->input().pointerDown(centreOf(*o));
        frames(1);
        engine->input().pointerUp();
        frames(1);
        return true;
    }
    std::string text(const std::string& name) {
        GameObject* o = engine->find(name);
        UiText* t = o ? o->get<UiText>() : nullptr;
        return t ? t->text : "(none)";
    }
    /// A have/need text as the panel writes it: the sign, then "have / need".
    static std::string haveNeed(int have, int need) {
        return std::string(have >= need ? "\u2713 " : "\u2717 ") + std::to_string(have) + " / " +
               std::to_string(need);
    }
    /// The run button under `cls`: enabled, and its image colour.
    bool runEnabled(const std::string& cls) {
        return engine->find(cls + ".btchay")->get<UiButton>()->enabled();
    }
    Color runColour(const std::string& cls) {
        return engine->find(cls + ".btchay")->get<UiImage>()->color;
    }
};

}  // namespace farm::testkit

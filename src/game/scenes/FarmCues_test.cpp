// What the farm tells by sound it also shows, in the same frame: a player who plays without
// sound, or cannot hear it, misses nothing. Each case brings one event about on the farm,
// from a save prepared for it, and checks the picture that tells it.
#include <functional>
#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "game/frontend/ControllerSound.h"
#include "kits/FarmFactoryTestKit.h"
#include "platform/audio/SilentAudio.h"

namespace farm {
namespace {

constexpr int kCell = 40;        // a plot, a tree or a building
constexpr int kPenAnchor = 120;  // a coop on 120, 104, 103, 119
constexpr int kCoop = 5, kApple = 4;

struct Heard {
    int channel = 0;  // 0: none, a state reached silently
    int id = 0;
};

struct CueTest : testkit::FarmFactoryTest {
    /// A cell's record, before the launch.
    void storeCell(int cell, int kind, int stage, int start, int item = 0) {
        const std::string n = std::to_string(cell);
        store->setInt("id" + n, kind);
        store->setInt("idgiaidoan" + n, stage);
        store->setInt("timestart" + n, start);
        store->setInt("idcayruong" + n, item);
    }
    /// Sound `id` of the shared table was played on `channel` (1 to 5).
    bool played(Heard sound) {
        const ControllerSound* s = ControllerSound::sound();
        if (!s || sound.id < 0 || size_t(sound.id) >= s->amthanh.size()) return false;
        for (const SilentAudio::Played& p : audio.played())
            if (p.channel == sound.channel - 1 && p.clip == s->amthanh[size_t(sound.id)]) return true;
        return false;
    }
    /// Frame by frame until `happened` (at most `seconds`); false when it never did.
    bool until(const std::function<bool()>& happened, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (happened()) return true;
            frames(1);
        }
        return happened();
    }
};

TEST_F(CueTest, EveryEventTheFarmSoundsOrThatReadiesSomethingShowsAtTheSameMoment) {
    auto now = [this] { return gameClockNow(); };
    const int crop = content.crops()[0].growSeconds;
    const int hen = content.animals()[0].produceSeconds;
    const int bake = content.productionRecipes()[size_t(content.kinds()[kBakery].recipe)].seconds;
    struct Case {
        const char* event;
        std::function<void()> prepare;  // the save, before the launch
        std::function<void()> act;      // after the launch; empty: the event comes by itself
        Heard sound;                    // heard with it
        const char* cue;                // the object that shows it
    };
    const Case cases[] = {
        {"a crop ripens", [&] { storeCell(kCell, 1, 2, now() - crop + 1); }, {}, {},
         "RuongCS.readyMarker"},
        {"a ripe crop is harvested", [&] { storeCell(kCell, 1, 3, now() - crop - 5); },
         [&] { tapCell(kCell); }, {1, 4}, "HarvestEffect"},
        {"a tree bears fruit", [&] { storeCell(kCell, kApple, 1800, now() - 1799); }, {}, {},
         "GocCayAnQua.readyMarker"},
        {"ripe fruit is picked", [&] { storeCell(kCell, kApple, 1800, now() - 4000); },
         [&] { tapCell(kCell); }, {3, 4}, "FruitPickEffect"},
        {"a hen's egg is ready",
         [&] {
             storeCell(kPenAnchor, kCoop, 0, 0);
             storeCell(104, 0, 1, now() - hen + 1);
         },
         {}, {}, "ConVat.readyMarker"},
        {"a ready egg is collected",
         [&] {
             storeCell(kPenAnchor, kCoop, 0, 0);
             storeCell(104, 0, 2, now() - hen - 5);
         },
         [&] { tapCell(104); }, {3, 6}, "ProductPopup"},
        {"a bakery's run finishes", [&] { storeCell(kCell, kBakery, 1, now() - bake + 1); }, {},
         {}, "ProductPopup"},
        {"the level rises", {}, [&] { ConTrollerExpLv::Instance()->addExp(1000000); },
         {2, 5}, "ConTrollerExpLv.objlenlv"},
        {"a decoration too dear for the coins",
         [&] { store->setInt("coinshow", 0); },
         [&] { mg->SelectTrangTri(0); }, {3, 2}, "ControllerShowThongbao.txt"},
        {"a bought plot is placed", {},
         [&] {
             mg->selectmode(1);
             placeOn(kCell);
         },
         {1, 3}, "FieldPlot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        wipeStore();
        if (c.prepare) c.prepare();
        launch();
        audio.clearPlayed();
        ASSERT_FALSE(engine->find(c.cue)) << "nothing shows before the event";
        if (c.act) c.act();
        const bool happened = until(
            [&] { return c.sound.channel ? played(c.sound) : engine->find(c.cue) != nullptr; }, 3);
        ASSERT_TRUE(happened) << "sound " << c.sound.channel << "/" << c.sound.id << ", " << c.cue;
        EXPECT_TRUE(engine->find(c.cue)) << "shown in the frame of the sound";
    }
}

}  // namespace
}  // namespace farm

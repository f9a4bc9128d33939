// Lifting and placing on the assembled farm: a field plot, which stands on one cell, and a pen,
// which stands on a block of four, go through the same cases of the same gesture (held a second,
// dragged, released) and end the same way.
#include <functional>
#include <string>
#include <vector>

#include "game/animals/ChuongCs.h"
#include "game/core/TouchCamera.h"
#include "game/crops/RuongCS.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/physics/Collider.h"

namespace farm {
namespace {

constexpr int kHome = 120;  // row 7, column 8: room for a pen's block all round
constexpr int kFree = 150;  // row 9, column 6: a free block two rows down

/// One kind of placed object: how it is bought, where it is gripped, and what it stands on.
struct Kind {
    const char* name;
    int mode;                       // ManagerGame.selectmode that buys it
    Vec3 grip;                      // where on it the press lands, from its anchor cell's centre
    std::vector<Vec2> blockOffsets; // the cells it stands on, in cells from the anchor
};

const Kind kPlot{"field plot", 1, {0, 0, 0}, {{0, 0}}};
// The pen's fence, clear of its animals; the anchor, up-right, up and up-left of it.
const Kind kPen{"pen", 5, {0.9f, 0.3f, 0}, {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

struct LiftTest : testkit::FarmSceneTest {
    const Kind* kind = nullptr;

    void launch(const Kind& k) {
        kind = &k;
        store->setInt("Level", 20);
        store->setInt("coinshow", 5000);
        launchFarm();
        frames(2);
        mg->selectmode(k.mode);
        placeOn(kHome);
        mg->selectmode(0);
        ASSERT_EQ(anchor(), kHome) << k.name << " placed";
    }
    /// The placed object of the kind under test.
    Component& object() {
        if (kind == &kPen) return *live<ChuongCs>().front();
        return *live<RuongCS>().front();
    }
    /// The cell whose record carries the object's kind.
    int anchor() {
        if (kind == &kPen) return live<ChuongCs>().front()->idme[0];
        return live<RuongCS>().front()->idme;
    }
    /// The cells it stands on when its anchor is `cell`: grid rows and columns run along the
    /// diamond's edges, 16 cells to a row.
    std::vector<int> block(int cell) {
        std::vector<int> out;
        for (Vec2 d : kind->blockOffsets) out.push_back(cell + int(d.y) * 16 + int(d.x));
        return out;
    }
    Vec3 gripOn(int cell) { return layout::cellCentre(cell) + kind->grip; }
    void lift() {
        press(gripOn(kHome));
        advance(1.05);
    }
    bool cameraFree() { return TouchCamera::hjhe->khoa; }
};

// What the player does between the press and the release, and the anchor it ends on.
struct Case {
    const char* what;
    std::function<void(LiftTest&)> gesture;
    int endsOn;
};

const std::vector<Case> kCases{
    {"released before the hold lifts it",
     [](LiftTest& t) {
         t.press(t.gripOn(kHome));
         t.advance(0.8);
         t.moveTo(t.gripOn(kFree));
     },
     kHome},
    {"dropped on free cells", [](LiftTest& t) {
         t.lift();
         t.moveTo(t.gripOn(kFree));
     }, kFree},
    {"dropped on a cell another object stands on",
     [](LiftTest& t) {
         t.mg->selectmode(1);
         t.placeOn(kFree);
         t.mg->selectmode(0);
         t.lift();
         t.moveTo(t.gripOn(kFree));
     },
     kHome},
    // Beyond the map's edge no probe meets anything: the last cell found stands.
    {"dragged over free cells, then off the map",
     [](LiftTest& t) {
         t.lift();
         t.moveTo(t.gripOn(kFree));
         t.moveTo(layout::cellCentre(-3.0f, 20.0f) + t.kind->grip);
     },
     kFree},
    // The probe straight down starts inside the object's own area: it must pass through it to
    // the cell below, even when that area is switched on while the object is lifted.
    {"its own area under the pointer",
     [](LiftTest& t) {
         t.lift();
         t.object().gameObject().get<Collider>()->setEnabled(true);
         t.moveTo(t.gripOn(kFree));
     },
     kFree},
};

TEST_F(LiftTest, AOneCellObjectAndAPenMoveAlike) {
    for (const Kind* k : {&kPlot, &kPen})
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(k->name) + ", " + c.what);
            wipeStore();
            launch(*k);
            c.gesture(*this);
            release();
            advance(0.7);
            EXPECT_EQ(anchor(), c.endsOn);
            const Vec3 at = object().gameObject().position(), cell = layout::cellCentre(c.endsOn);
            EXPECT_NEAR(at.x, cell.x, 1e-4f);
            EXPECT_NEAR(at.y, cell.y, 1e-4f);
            EXPECT_EQ(stored("id" + std::to_string(c.endsOn), 0), k->mode) << "the record";
            if (c.endsOn != kHome) {
                EXPECT_EQ(stored("id" + std::to_string(kHome), 0), 0);
            }
            for (int cell : block(c.endsOn))
                EXPECT_FALSE(cellObject(cell).activeSelf()) << "cell " << cell << " is stood on";
            EXPECT_TRUE(cameraFree());
        }
}

}  // namespace
}  // namespace farm

// Moving a placed object by holding and dragging it: the lift, the probe, the glide, and the
// record that moves with an accepted drop. The object here is a generic placed object (a
// decoration or a building would be the same): it takes its cell by contact and hands it to
// MoveObjAll, as every owner does.
#include "game/core/MoveObjAll.h"

#include <string>
#include <vector>

#include "game/core/CellOccupant.h"
#include "game/core/FarmLayout.h"
#include "game/core/LuoiCS.h"
#include "kits/FarmTestKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

struct MoveTest : testkit::FarmTest {
    std::vector<GameObject*> cells;
    ManagerGame* mg = nullptr;
    GameObject* object = nullptr;
    MoveObjAll* mover = nullptr;
    std::vector<int> movedTo;
    bool cameraOn = true;

    /// The full grid, an object standing on `start`, whose record holds four distinct values.
    void build(int start = 12) {
        store->setInt("id" + std::to_string(start), 7);
        store->setInt("timestart" + std::to_string(start), 777123);
        store->setInt("idgiaidoan" + std::to_string(start), 2);
        store->setInt("idcayruong" + std::to_string(start), 5);
        hooks.setCameraTouch = [this](bool on) { cameraOn = on; };
        {
            Engine::BuildScope scope(*engine);
            mg = &makeManager(layout::kCellCount);
            const float w = layout::kCellWidth * 0.48f, h = layout::kCellHeight * 0.48f;
            const PolygonShape diamond{{{0, h}, {w, 0}, {0, -h}, {-w, 0}}};
            for (int i = 0; i < layout::kCellCount; ++i) {
                GameObject& cell = engine->create("cell" + std::to_string(i));
                cell.setTag("luoi");
                cell.setPosition(layout::cellCentre(i));
                cell.add<SpriteRenderer>().order = layout::cellOrder(i);
                cell.add<Collider>(diamond, true);
                cell.add<LuoiCS>().idluoi = i;
                cells.push_back(&cell);
            }
        }
        object = &engine->instantiate(movable(), layout::cellCentre(start));
        mover = object->get<MoveObjAll>();
        frames(2);
        ASSERT_EQ(mover->idbandau, start);
        ASSERT_FALSE(cells[size_t(start)]->activeSelf());
    }
    Template movable() {
        return {"Movable", [this](GameObject& root) {
                    root.add<SpriteRenderer>("decor/bench");
                    root.add<Collider>(CircleShape{0.12f, {}}, true);
                    GameObject& child = root.engine().create("child", &root);
                    child.add<SpriteRenderer>("decor/bench");
                    auto& m = root.add<MoveObjAll>();
                    m.imgmuiten = {"Marker", [](GameObject& o) { o.add<SpriteRenderer>("ui/move_arrows"); }};
                    m.onMoved = [this](GameObject&, int id) { movedTo.push_back(id); };
                    root.add<CellOccupant>().onCell = [&m](LuoiCS& cell) {
                        m.posCurrent = &cell.gameObject();
                        m.idbandau = cell.idluoi;
                    };
                }};
    }
    /// A non-cell object with an area standing at `at` (another object, a house wall).
    GameObject& obstacle(Vec3 at, float radius, const char* tag = "Untagged") {
        GameObject& o = engine->create("obstacle");
        o.setTag(tag);
        o.setPosition(at);
        o.add<Collider>(CircleShape{radius, {}}, true);
        frames(1);
        return o;
    }

    static PointerEvent at(Vec3 world) { return PointerEvent{{}, world, {}, world}; }
    void advance(double s) { frames(int(s * 60 + 0.5)); }
    void press() { mover->OnPointerDown(at(object->position())); }
    void lift() {
        press();
        advance(MoveObjAll::kHoldSeconds + 0.05);
        ASSERT_TRUE(mover->lifted());
    }
    /// Drags through `points` (world), one frame each.
    void dragThrough(const std::vector<Vec3>& points) {
        for (Vec3 p : points) {
            mover->OnDrag(at(p));
            frames(1);
        }
    }
    void dragToCells(const std::vector<int>& path) {
        std::vector<Vec3> points;
        for (int c : path) points.push_back(layout::cellCentre(c));
        dragThrough(points);
    }
    void release() { mover->OnPointerUp(at(object->position())); }
    /// The four record keys of a cell.
    std::vector<int> record(int c) {
        const std::string n = std::to_string(c);
        return {stored("id" + n, 0), stored("timestart" + n, 0), stored("idgiaidoan" + n, 0),
                stored("idcayruong" + n, 0)};
    }
    bool anyKeyOf(int c) {
        const std::string n = std::to_string(c);
        for (const char* prefix : {"id", "timestart", "idgiaidoan", "idcayruong"})
            if (store->hasKey(prefix + n)) return true;
        return false;
    }
    const std::vector<int> kRecord{7, 777123, 2, 5};
    const std::vector<int> kCleared{0, 0, 0, 0};
    SpriteRenderer& sprite() { return *object->get<SpriteRenderer>(); }
    SpriteRenderer& childSprite() { return *object->child(0)->get<SpriteRenderer>(); }
};

TEST_F(MoveTest, AReleaseBeforeTheLiftDoesNothing) {
    build();
    press();
    advance(0.8);
    release();
    advance(1.0);
    EXPECT_FALSE(mover->lifted());
    EXPECT_TRUE(cameraOn);
    EXPECT_EQ(object->position(), layout::cellCentre(12));
    EXPECT_EQ(object->children().size(), 1u) << "no marker";
    EXPECT_EQ(record(12), kRecord);
}

TEST_F(MoveTest, HoldingOneSecondLiftsTheObject) {
    build();
    press();
    advance(0.95);
    EXPECT_FALSE(mover->lifted());
    advance(0.1);
    EXPECT_TRUE(mover->lifted());
    EXPECT_FALSE(cameraOn);
    EXPECT_FALSE(object->get<Collider>()->enabled());
    EXPECT_EQ(sprite().sortingLayer(), "move");
    EXPECT_EQ(childSprite().sortingLayer(), "move");
    ASSERT_EQ(object->children().size(), 2u);
    EXPECT_EQ(object->child(1)->name(), "Marker");
    EXPECT_EQ(object->child(1)->position(), object->position());
}

TEST_F(MoveTest, AnAcceptedDropMovesTheRecordAndSwapsTheCells) {
    build();
    lift();
    dragToCells({13, 29});
    const Vec3 offCentre = layout::cellCentre(40) + Vec3{0.3f, 0.05f, 0};
    dragThrough({offCentre});
    EXPECT_EQ(mover->target(), cells[40]);
    release();
    advance(0.15);
    const Vec3 halfway = lerp(offCentre, layout::cellCentre(40), 0.5f);
    EXPECT_NEAR(object->position().x, halfway.x, 0.02f) << "gliding";
    EXPECT_NEAR(object->position().y, halfway.y, 0.02f) << "gliding";
    advance(0.2);  // 0.35 s: landed, nothing decided yet
    EXPECT_EQ(object->position(), layout::cellCentre(40));
    EXPECT_EQ(record(12), kRecord);
    EXPECT_TRUE(object->get<Collider>()->enabled()) << "the area meets the new place";
    advance(0.1);  // 0.45 s: the record moved
    EXPECT_EQ(record(40), kRecord);
    EXPECT_EQ(record(12), kCleared);
    EXPECT_EQ(mg->ListIdLuoi[40], 7);
    EXPECT_EQ(mg->timeStartLuoi[40], 777123);
    EXPECT_EQ(mg->ListIdLuoi[12], 0);
    EXPECT_EQ(mover->idbandau, 40);
    EXPECT_EQ(movedTo, std::vector<int>{40});
    EXPECT_TRUE(cells[12]->activeSelf());
    EXPECT_FALSE(cells[40]->activeSelf());
    EXPECT_FALSE(object->child(1)->activeSelf()) << "marker hidden";
    EXPECT_FALSE(cameraOn) << "the camera waits for the settle";
    advance(0.1);  // 0.55 s: settled
    EXPECT_TRUE(cameraOn);
    EXPECT_EQ(sprite().sortingLayer(), "Default");
    EXPECT_EQ(childSprite().sortingLayer(), "Default");
    EXPECT_EQ(sprite().order, layout::cellOrder(40) + 1);
    EXPECT_EQ(childSprite().order, layout::cellOrder(40) + 3);
}

TEST_F(MoveTest, ASecondMoveStartsFromTheFirstMovesCell) {
    build();
    lift();
    dragToCells({40});
    release();
    advance(0.6);
    lift();
    dragToCells({41, 57, 60});
    release();
    advance(0.6);
    EXPECT_EQ(record(60), kRecord);
    EXPECT_EQ(record(40), kCleared);
    EXPECT_EQ(record(12), kCleared);
    EXPECT_EQ(mover->idbandau, 60);
    EXPECT_EQ(movedTo, (std::vector<int>{40, 60}));
    EXPECT_TRUE(cells[40]->activeSelf());
    EXPECT_TRUE(cells[12]->activeSelf());
    EXPECT_FALSE(cells[60]->activeSelf());
    // The marker made for the first lift is the one shown again.
    EXPECT_EQ(object->children().size(), 2u);
}

TEST_F(MoveTest, BeyondTheMapEdgeTheObjectDropsOnTheLastCellProbed) {
    build();
    lift();
    dragToCells({13, 14, 15, 31});
    // Right of the lower-right edge: straight down from there lies no cell at all.
    dragThrough({layout::cellCentre(2.0f, 17.0f), layout::cellCentre(3.0f, 19.0f)});
    EXPECT_EQ(mover->target(), cells[31]);
    release();
    advance(0.6);
    EXPECT_EQ(object->position(), layout::cellCentre(31));
    EXPECT_EQ(record(31), kRecord);
    EXPECT_EQ(record(12), kCleared);
}

TEST_F(MoveTest, RefusedDropsGoBackAndChangeNothing) {
    struct Case {
        const char* what;
        int target;       // the cell dragged to last
        float obstacle;   // radius of an untagged object at the target's centre; 0 none
        bool dragOutside; // drag only beyond the map, where no probe meets anything
    };
    for (Case c : {Case{"onto an object that is not a cell", 40, 0.3f, false},
                   Case{"the probe never met anything", 40, 0, true}}) {
        SCOPED_TRACE(c.what);
        cells.clear();
        movedTo.clear();
        wipeStore();
        build();
        if (c.obstacle > 0) obstacle(layout::cellCentre(c.target), c.obstacle);
        lift();
        if (c.dragOutside) dragThrough({layout::cellCentre(-3.0f, 20.0f)});
        else dragToCells({c.target});
        EXPECT_EQ(mover->target(), nullptr);
        release();
        advance(0.6);
        EXPECT_EQ(object->position(), layout::cellCentre(12));
        EXPECT_EQ(record(12), kRecord);
        EXPECT_FALSE(anyKeyOf(c.target)) << "nothing written there";
        EXPECT_FALSE(cells[12]->activeSelf());
        EXPECT_TRUE(cells[size_t(c.target)]->activeSelf());
        EXPECT_EQ(mover->idbandau, 12);
        EXPECT_TRUE(movedTo.empty());
        EXPECT_TRUE(cameraOn);
        EXPECT_TRUE(object->get<Collider>()->enabled());
    }
}

// The probe meets the free cell, but where the object lands something else stands: the area,
// switched on after the glide, touches it, and the object jumps back.
TEST_F(MoveTest, ALandingThatTouchesAnotherObjectIsRefusedUnlessItIsAClickBox) {
    for (const char* tag : {"Untagged", "boxclick"}) {
        SCOPED_TRACE(tag);
        const bool refused = std::string(tag) != "boxclick";
        cells.clear();
        movedTo.clear();
        wipeStore();
        build();
        const Vec3 centre = layout::cellCentre(40);
        obstacle(centre + Vec3{0.2f, 0, 0}, 0.1f, tag);  // off the probe's line, in the landing
        lift();
        dragThrough({centre - Vec3{0.3f, 0, 0}});
        ASSERT_EQ(mover->target(), cells[40]);
        release();
        advance(0.35);
        EXPECT_EQ(object->position(), centre) << "glided to the cell";
        advance(0.1);
        EXPECT_EQ(object->position(), refused ? layout::cellCentre(12) : centre);
        EXPECT_EQ(record(refused ? 12 : 40), kRecord);
        EXPECT_EQ(record(refused ? 40 : 12), kCleared);
    }
}

}  // namespace
}  // namespace farm

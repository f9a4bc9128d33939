// CodeInsMap: numbering the cells and laying ground-tile rows.
#include "game/core/CodeInsMap.h"

#include <map>

#include "kits/FarmTestKit.h"
#include "game/core/LuoiCS.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

using CodeInsMapTest = testkit::FarmTest;

// An index must follow the place in `luoi`, not the order in which the cells were made.
TEST_F(CodeInsMapTest, NumbersCellsByTheirPlaceInTheList) {
    CodeInsMap& map = engine->create("CodeInsMap").add<CodeInsMap>();
    std::vector<LuoiCS*> cells;
    for (int i = 0; i < 5; ++i) {
        GameObject& c = engine->create("cell");
        cells.push_back(&c.add<LuoiCS>());
        map.luoi.emplace_back(&c);
    }
    // Puts the second cell made at place 3 and the fourth at place 1, so numbering by creation
    // would be caught.
    std::swap(map.luoi[1], map.luoi[3]);
    frames(1);
    EXPECT_EQ(cells[0]->idluoi, 0);
    EXPECT_EQ(cells[1]->idluoi, 3);
    EXPECT_EQ(cells[3]->idluoi, 1);
    EXPECT_EQ(cells[4]->idluoi, 4);
}

TEST_F(CodeInsMapTest, ChayLaysFourteenRowsOfTwelveBehindEachOther) {
    CodeInsMap& map = engine->create("CodeInsMap").add<CodeInsMap>();
    // The name given here is what the search below uses to tell tiles from the map object.
    map.dat = {"tile", [](GameObject& root) { root.add<SpriteRenderer>("ground/tile"); }};
    map.Chay();
    // The map sorts by key, so its first entry is the last row laid: 500 - 13 × 20 = 240.
    std::map<int, std::vector<Vec3>> rows;  // by sorting order
    for (GameObject* o : engine->objects())
        if (o->name() == "tile") rows[o->get<SpriteRenderer>()->order].push_back(o->position());
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.begin()->first, 240);
    EXPECT_EQ(rows.rbegin()->first, 500);
    for (auto& [order, tiles] : rows) {
        ASSERT_EQ(tiles.size(), 12u) << "order " << order;
        // Works the height back from the order: 480 is one row up, at 0.73. The tolerance allows
        // for rounding from repeated addition.
        const float y = 0.73f * float(500 - order) / 20;
        EXPECT_NEAR(tiles.front().y, y, 1e-4) << "rows further up draw behind";
        EXPECT_NEAR(tiles[1].x - tiles[0].x, -1.45f, 1e-4) << "tiles run to the left";
    }
}

}  // namespace
}  // namespace farm

// Which commands two frames do not share, and how the areas to repaint are joined.
#include "platform/render/DrawListDiff.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace farm {
namespace {

DrawList frame(std::initializer_list<const char*> names) {
    DrawList list;
    for (const char* n : names) {
        SpriteDraw d;
        d.sprite = n;
        d.dest = {float(n[0]), 0, 10, 10};
        list.commands.push_back({d});
    }
    return list;
}

struct DiffCase {
    const char* name;
    DrawList before, after;
    std::vector<size_t> removed, added;
    std::vector<std::pair<size_t, size_t>> replaced;
};

TEST(DrawListDiff, PairsEqualCommandsInOrder) {
    DrawList moved = frame({"a", "b", "c"});
    std::get<SpriteDraw>(moved.commands[1].item).dest.x = 50;
    DrawList fading = frame({"a", "b", "c"});  // only its opacity differs
    std::get<SpriteDraw>(fading.commands[1].item).color.a = 0.5f;
    const DiffCase cases[] = {
        {"equal lists", frame({"a", "b", "c"}), frame({"a", "b", "c"}), {}, {}, {}},
        {"one changed in place", frame({"a", "b", "c"}), moved, {1}, {1}, {{1, 1}}},
        {"one fading in place", frame({"a", "b", "c"}), fading, {1}, {1}, {{1, 1}}},
        {"one inserted", frame({"a", "b", "c"}), frame({"a", "x", "b", "c"}), {}, {1}, {}},
        {"one dropped", frame({"a", "b", "c", "d"}), frame({"a", "c", "d"}), {1}, {}, {}},
        {"one replaced after one inserted", frame({"a", "b", "c"}), frame({"a", "x", "b", "y"}),
         {2}, {1, 3}, {{2, 3}}},
        {"appended and dropped at the end", frame({"a", "b"}), frame({"a", "c", "d"}), {1}, {1, 2},
         {{1, 1}}},
        {"a new list", frame({}), frame({"a", "b"}), {}, {0, 1}, {}},
        {"an emptied list", frame({"a", "b"}), frame({}), {0, 1}, {}, {}},
    };
    for (const DiffCase& c : cases) {
        const DrawListChanges got = diffDrawLists(c.before, c.after);
        EXPECT_EQ(got.removed, c.removed) << c.name;
        EXPECT_EQ(got.added, c.added) << c.name;
        EXPECT_EQ(got.replaced, c.replaced) << c.name;
    }
}

// Two commands swapping places change what is on top where they overlap: one of them must
// count as changed.
TEST(DrawListDiff, ASwapOfOrderIsAChange) {
    const DrawList before = frame({"a", "b", "c"});
    DrawList after = before;
    std::swap(after.commands[0], after.commands[1]);
    const DrawListChanges got = diffDrawLists(before, after);
    EXPECT_EQ(got.removed.size() + got.added.size(), 2u);
}

// What is left unpaired must leave equal commands in the same order on both sides, however
// short the lookahead: else a changed pixel would not be repainted.
TEST(DrawListDiff, WhatStaysPairedIsEqualInBothLists) {
    const std::pair<DrawList, DrawList> cases[] = {
        {frame({"a", "b", "c"}), frame({"x", "y", "a", "b", "c"})},
        {frame({"a", "b", "c", "d", "e"}), frame({"e", "d", "c", "b", "a"})},
        {frame({"a", "a", "b", "a"}), frame({"a", "b", "a", "a", "b"})},
    };
    for (size_t lookahead : {size_t(1), size_t(48)})
        for (const auto& [before, after] : cases) {
            const DrawListChanges got = diffDrawLists(before, after, lookahead);
            std::vector<DrawCommand> keptBefore, keptAfter;
            for (size_t i = 0; i < before.commands.size(); ++i)
                if (std::find(got.removed.begin(), got.removed.end(), i) == got.removed.end())
                    keptBefore.push_back(before.commands[i]);
            for (size_t j = 0; j < after.commands.size(); ++j)
                if (std::find(got.added.begin(), got.added.end(), j) == got.added.end())
                    keptAfter.push_back(after.commands[j]);
            EXPECT_EQ(keptBefore, keptAfter) << "lookahead " << lookahead;
        }
}

TEST(DrawListDiff, OverlappingAndAdjacentAreasJoinFarApartOnesStay) {
    const std::vector<Rect> joined = mergeAreas({{0, 0, 10, 10}, {5, 5, 10, 10}});
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0], (Rect{0, 0, 15, 15}));

    const std::vector<Rect> side = mergeAreas({{0, 0, 10, 10}, {10, 0, 10, 10}});
    ASSERT_EQ(side.size(), 1u) << "side by side, one pass over both costs no more area";
    EXPECT_EQ(side[0], (Rect{0, 0, 20, 10}));

    const std::vector<Rect> apart = mergeAreas({{0, 0, 10, 10}, {100, 100, 10, 10}, {0, 0, 0, 5}});
    EXPECT_EQ(apart.size(), 2u) << "far apart areas stay apart; empty ones go";

    // A chain: joining the first two makes a rectangle that overlaps the third.
    const std::vector<Rect> chain = mergeAreas({{0, 0, 10, 10}, {20, 20, 10, 10}, {5, 5, 20, 20}});
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0], (Rect{0, 0, 30, 30}));
}

// The pieces left cover exactly the area outside the hole, with no pixel in two of them, so
// each pixel under an opaque part is painted by nothing below it and every other pixel once.
TEST(DrawListDiff, CuttingAHoleLeavesExactlyTheRest) {
    const Rect area{0, 0, 10, 10};
    const struct {
        const char* name;
        Rect hole;
        size_t pieces;
    } cases[] = {
        {"inside", {3, 3, 4, 4}, 4},
        {"over the whole", {-1, -1, 12, 12}, 0},
        {"across the left edge", {-5, 2, 8, 3}, 3},
        {"over a corner", {6, 6, 10, 10}, 2},
        {"a band through the middle", {-1, 4, 12, 2}, 2},
        {"apart", {20, 20, 5, 5}, 1},
        {"touching an edge", {10, 0, 5, 10}, 1},
    };
    for (const auto& c : cases) {
        const std::vector<Rect> left = subtractArea({area}, c.hole);
        EXPECT_EQ(left.size(), c.pieces) << c.name;
        float total = 0;
        for (size_t p = 0; p < left.size(); ++p) {
            const Rect r = left[p];
            total += r.w * r.h;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 10 && r.y + r.h <= 10) << c.name;
            EXPECT_FALSE(r.overlaps(c.hole)) << c.name;
            for (size_t q = p + 1; q < left.size(); ++q) EXPECT_FALSE(r.overlaps(left[q])) << c.name;
        }
        const float hx = std::max(0.f, std::min(10.f, c.hole.x + c.hole.w) - std::max(0.f, c.hole.x));
        const float hy = std::max(0.f, std::min(10.f, c.hole.y + c.hole.h) - std::max(0.f, c.hole.y));
        EXPECT_FLOAT_EQ(total, 100 - hx * hy) << c.name;
    }
}

}  // namespace
}  // namespace farm

// New orders as the board draws them from the game's own tables: only goods the level has
// unlocked, never a feed, each product once, amounts that grow with the level, a reward above
// what selling would pay, waits of a few minutes, and the same orders again from the same seed.
#include "game/orders/OrderMaker.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/device/Random.h"

namespace farm {
namespace {

// The maker keeps a reference to content, so content has to be declared first: members are built
// in that order. Each test gets a fresh fixture and loads the tables again.
struct OrderMakerTest : ::testing::Test {
    GameContent content = GameContent::load(FARM_DATA_DIR);
    OrderMaker maker{content};
};

TEST_F(OrderMakerTest, OffersWhatTheLevelHasUnlockedAndNoFeed) {
    for (const int level : {3, 6, 8, 12, 20, 40}) {
        const std::vector<ProductRef> offered = maker.offered(level);
        EXPECT_FALSE(offered.empty()) << "level " << level;
        for (const ProductRef p : offered) {
            EXPECT_LE(content.availableAt(p), level) << "level " << level;
            EXPECT_FALSE(p.group == ProductGroup::FactoryGood && p.id < content.feedCount())
                << "level " << level << " asks for a feed";
        }
    }
    // Level 3 has crops only; the first animal product comes with the first pen.
    for (const ProductRef p : maker.offered(3)) EXPECT_EQ(p.group, ProductGroup::Crop);
    // Ties the test to the shipped tables: changing which crops are unlocked by level 3 means
    // changing this number.
    EXPECT_EQ(maker.offered(OrderMaker::kFirstLevel).size(), 5u) << "wheat to potato";
    // One factory good anywhere in the offer is enough; the loop doesn't look for a particular
    // product.
    bool bread = false;
    for (const ProductRef p : maker.offered(20)) bread |= p.group == ProductGroup::FactoryGood;
    EXPECT_TRUE(bread) << "factory goods are asked for once the buildings are there";
}

// Checks the rules on 300 orders at each level, and keeps the largest kind count and amount seen,
// to show that the upper limits are reached as well as respected. Levels 5 and 6 lie on either
// side of the step from two kinds to three.
TEST_F(OrderMakerTest, EveryOrderIsOneToThreeDistinctGoodsPayingAboveTheirWorth) {
    Random random(99);
    for (const int level : {3, 5, 6, 10, 20, 60}) {
        size_t mostKinds = 0;
        int mostUnits = 0;
        for (int n = 0; n < 300; ++n) {
            const Order o = maker.make(level, random);
            ASSERT_GE(o.goods.size(), 1u);
            ASSERT_LE(o.goods.size(), size_t(level < 6 ? 2 : 3)) << "level " << level;
            mostKinds = std::max(mostKinds, o.goods.size());
            std::set<std::pair<int, int>> seen;
            for (const OrderGood& g : o.goods) {
                // insert reports false for a pair already in the set, which is how a repeated
                // product is caught.
                EXPECT_TRUE(seen.insert({g.group, g.id}).second) << "a product twice";
                EXPECT_LE(content.availableAt({ProductGroup(g.group), g.id}), level);
                EXPECT_GE(g.amount, 1);
                mostUnits = std::max(mostUnits, g.amount);
            }
            const Order worth = maker.sellValue(o);
            // Both sides are multiplied by ten to stay in whole numbers: goods worth 25 must pay
            // at least 32.5, so a reward of 33 passes as 330 against 325. The strict comparisons
            // further down also cover goods worth nothing, where 0 against 0 would pass here.
            EXPECT_GE(o.coins * 10, worth.coins * OrderMaker::kCoinTenths);
            EXPECT_GE(o.exp * 10, worth.exp * OrderMaker::kExpTenths);
            EXPECT_GT(o.coins, worth.coins);
            EXPECT_GT(o.exp, worth.exp);
        }
        // Equality, not a bound: within the 300 orders the highest number of kinds has to turn up.
        // The seed is fixed, so the result doesn't vary between runs.
        EXPECT_EQ(mostKinds, size_t(level < 6 ? 2 : 3)) << "level " << level;
        // A quick crop may reach 3 + 20 / 2 = 13 units at level 20, so 10 leaves some room for the
        // draws.
        if (level >= 20) {
            EXPECT_GE(mostUnits, 10) << "amounts grow with the level";
        }
        // The crop limit at level 3 is 3 + 3 / 2 = 4, with the half dropped.
        if (level == 3) {
            EXPECT_LE(mostUnits, 4);
        }
    }
}

// Orders and waits alternate on the two generators, so one that used a different number of draws
// would throw off the comparisons after it too.
TEST_F(OrderMakerTest, TheSameSeedDrawsTheSameOrdersAndWaits) {
    Random a(20261225), b(20261225);
    for (int n = 0; n < 50; ++n) {
        EXPECT_EQ(maker.make(12, a), maker.make(12, b));
        EXPECT_EQ(OrderMaker::waitAfter(n % 2 == 0, a), OrderMaker::waitAfter(n % 2 == 0, b));
    }
}

TEST_F(OrderMakerTest, WaitsAreAFewMinutesAndLongerAfterADiscard) {
    Random random(5);
    for (int n = 0; n < 500; ++n) {
        const int delivered = OrderMaker::waitAfter(true, random);
        // 300 belongs to both spans, so a discard may wait just as long as a delivery but not
        // less.
        const int discarded = OrderMaker::waitAfter(false, random);
        EXPECT_GE(delivered, 120);
        EXPECT_LE(delivered, 300);
        EXPECT_GE(discarded, 300);
        EXPECT_LE(discarded, OrderMaker::kLongestWait);
    }
}

// No product is unlocked at level 0, so the pool is empty and make returns before it draws or
// prices.
TEST_F(OrderMakerTest, ABoardWithNothingToOfferMakesNoOrder) {
    Random random(1);
    EXPECT_TRUE(maker.make(0, random).empty());
}

}  // namespace
}  // namespace farm

// The order board's keys: a slot written and read back is the same slot, and every key read
// outside its stored range gives the key's safe value with a log line, never the stored one.
#include "game/orders/OrderStore.h"

#include <climits>

#include "kits/ServicesTestKit.h"

namespace farm {
namespace {

struct OrderStoreTest : testkit::ServicesTest {
    OrderStoreTest() { launch(); }
    OrderStore keys() { return OrderStore(*store); }
};

TEST_F(OrderStoreTest, ASlotReadsBackAsWritten) {
    OrderSlot full{{{{0, 4, 3}, {1, 0, 2}, {2, 3, 1}}, 410, 33}, 0, 0};
    OrderSlot waiting{{}, 220'000'000, 455};
    keys().save(0, full);
    keys().save(2, waiting);
    EXPECT_EQ(keys().load(0).order, full.order);
    EXPECT_EQ(keys().load(2).order, Order{});
    EXPECT_EQ(keys().load(2).wallStart, 220'000'000);
    EXPECT_EQ(keys().load(2).wait, 455);
    EXPECT_EQ(store->getInt("orderamount0"), 3) << "slot 0's first good at place 0";
    EXPECT_EQ(store->getInt("orderitem1"), 0);
    EXPECT_EQ(store->getInt("ordergroup2"), 2);
    EXPECT_EQ(store->getInt("orderamount6"), 0) << "slot 2's places hold nothing";
    // A shorter order clears the places it no longer fills.
    keys().save(0, OrderSlot{{{{0, 1, 2}}, 10, 2}, 0, 0});
    EXPECT_EQ(keys().load(0).order.goods.size(), 1u);
}

TEST_F(OrderStoreTest, AValueOutsideItsRangeReadsAsTheSafeValueWithALogLine) {
    using namespace orderkeys;
    struct Case {
        const KeyRange& range;
        int index;  // -1: a key without an index
        int stored;
        bool kept;
    };
    const Case cases[] = {
        {kGroup, 4, 2, true},           {kGroup, 4, 3, false},        {kGroup, 4, -1, false},
        {kItem, 8, 99, true},           {kItem, 8, 100, false},       {kAmount, 0, INT_MAX, false},
        {kAmount, 0, INT_MIN, false},   {kCoins, 1, 1'000'000, true}, {kCoins, 1, 1'000'001, false},
        {kExp, 2, -5, false},           {kWallStart, 0, INT_MAX, true},
        {kWallStart, 0, INT_MIN, false}, {kWait, 2, 600, true},       {kWait, 2, 601, false},
        {kHint, -1, 2, false},
    };
    for (const Case& c : cases) {
        const std::string key =
            std::string(c.range.prefix) + (c.index < 0 ? "" : std::to_string(c.index));
        store->setInt(key, c.stored);
        logLines.clear();
        EXPECT_EQ(readStored(*store, c.range, c.index), c.kept ? c.stored : c.range.safe)
            << key << " = " << c.stored;
        EXPECT_EQ(logged(key + " = "), !c.kept) << key << " = " << c.stored;
    }
}

TEST_F(OrderStoreTest, AnEmptySaveHoldsNoOrderAndNoHint) {
    for (int i = 0; i < OrderStore::kSlots; ++i) {
        const OrderSlot s = keys().load(i);
        EXPECT_TRUE(s.order.empty());
        EXPECT_EQ(s.wallStart, 0) << "no wait known: an order is due at once";
    }
    EXPECT_FALSE(keys().hintShown());
    keys().markHintShown();
    EXPECT_TRUE(keys().hintShown());
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace farm

// The order board on the farm built from the game's data: locked below level 3, three orders
// at once from it, a delivery that takes exactly the order's goods and pays above selling, a
// refusal that changes nothing, waits counted on the wall clock across a relaunch and a clock
// set back, the first-use hint once, and orders that repeat from the same seed.
#include "game/orders/OrderBoard.h"

#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/Until.h"
#include "game/orders/OrderCard.h"
#include "game/orders/OrderMaker.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/UiButton.h"

namespace farm {
namespace {

// These are ids inside goods group 0, the crops. They also end the stored stock keys, so wheat is
// kept under nbcay0 and corn under nbcay2. Id 1 is left free as the good that no test order asks
// for.
constexpr int kWheat = 0, kCorn = 2;

struct OrdersTest : testkit::FarmSceneTest {
    // The level goes into the store before the farm is built, because the scene reads it on the
    // way up. Each call writes it again, so a test that relaunches must pass the level it wants to
    // go on with.
    void launch(int level = 3) {
        store->setInt("Level", level);
        launchFarm();
        frames(2);
    }
    OrderBoard& board() { return *OrderBoard::Instance(); }
    const Order& order(int i) { return board().slot(i).order; }
    DaiLogMainHouse& warehouse() { return *DaiLogMainHouse::Instance(); }
    /// Wall-clock time passes while the game runs (game time with it).
    void pass(double seconds) {
        // The wall clock moves before the engine steps, so the update inside that step already
        // sees the new time. The extra frame lets the texts catch up before a test reads them.
        clock.advance(seconds);
        engine->step(seconds);
        engine->endFrame();
        frames(1);
    }
    /// Slot 0 holds `o`, priced as the board prices orders, as if stored by an earlier run.
    void storeOrder(Order o) {
        // The order is a copy, so pricing it here leaves the caller's value alone. Call this
        // before launch(), which is when the board takes stored orders in.
        OrderMaker(content).price(o);
        OrderStore(*store).save(0, {o, 0, 0});
    }
    // Sets the stock to the asked amount plus `extra`, whatever was there, by passing changeCount
    // the difference. With 10 wheat held, 3 asked and 1 extra, the change is 3 + 1 - 10 = -6,
    // which leaves 4.
    void stock(const Order& o, int extra) {
        for (const OrderGood& g : o.goods) {
            const int n = warehouse().count(g.group, g.id);
            warehouse().changeCount(g.group, g.id, g.amount + extra - n);
        }
    }
    // An object that does not exist counts as not shown, so a false result covers both a hidden
    // object and an absent one.
    bool shownNow(const char* name) {
        GameObject* o = engine->findAny(name);
        return o && o->shown();
    }
    // In the same array, number[1] is the experience gained so far and number[2] the amount that
    // completes the level; other tests here read those directly.
    int level() { return ConTrollerExpLv::Instance()->number[0]; }
    // The qualified call picks the tap that takes a control's name, not the scene kit's tap at a
    // point on the map.
    bool tapUi(const std::string& name) { return ServicesTest::tap(name); }
};

TEST_F(OrdersTest, BelowLevelThreeTheButtonIsLockedAndSaysTheLevel) {
    launch(2);
    GameObject& button = *engine->findAny("OrderBoard.open");
    EXPECT_FALSE(button.get<UiButton>()->interactable);
    EXPECT_TRUE(shownNow("OrderBoard.lockTag"));
    EXPECT_EQ(engine->findAny("OrderBoard.lockTag")->findChild("text")->get<UiText>()->text,
              "Level 3");
    // Calling open() directly goes round the greyed button, which shows that the board checks the
    // level itself.
    board().open();
    frames(1);
    EXPECT_FALSE(board().isOpen());
    for (int i = 0; i < OrderBoard::kSlots; ++i) EXPECT_TRUE(order(i).empty()) << "no orders yet";

    // Reaching level 3 unlocks it, and the slots fill at once.
    ConTrollerExpLv::Instance()->addExp(ConTrollerExpLv::Instance()->number[2]);
    ConTrollerExpLv::Instance()->BtXClick();
    frames(2);
    ASSERT_EQ(level(), 3);
    EXPECT_TRUE(button.get<UiButton>()->interactable);
    EXPECT_FALSE(shownNow("OrderBoard.lockTag"));
    for (int i = 0; i < OrderBoard::kSlots; ++i) EXPECT_FALSE(order(i).empty()) << "slot " << i;
}

TEST_F(OrdersTest, AtLevelThreeThreeOrdersAskForUnlockedCropsAndAreStored) {
    launch(3);
    for (int i = 0; i < OrderBoard::kSlots; ++i) {
        ASSERT_FALSE(order(i).empty());
        for (const OrderGood& g : order(i).goods) {
            EXPECT_EQ(g.group, 0) << "crops only at level 3";
            EXPECT_LE(content.availableAt({ProductGroup::Crop, g.id}), 3);
        }
        EXPECT_EQ(stored("ordercoins" + std::to_string(i)), order(i).coins);
    }
    // This has to be a copy: order() returns a reference into the running board, and the relaunch
    // replaces that board.
    const Order first = order(0);
    relaunchLater(5);
    launch(3);
    EXPECT_EQ(order(0), first) << "a relaunch finds the same orders";
}

TEST_F(OrdersTest, DeliveringTakesExactlyTheGoodsAndPaysAboveTheirSellingPrice) {
    // The amounts make the arithmetic below easy to follow. One extra of each is stocked, so 4
    // wheat and 3 corn become 1 and 1 after the delivery takes 3 and 2.
    storeOrder({{{0, kWheat, 3}, {0, kCorn, 2}}, 0, 0});
    launch(3);
    // Copied because the delivery empties the slot, while the reward and the goods are still
    // needed for the checks after it.
    const Order o = order(0);
    ASSERT_EQ(o.goods.size(), 2u);
    stock(o, 1);
    warehouse().changeCount(0, 1, 4);  // a good the order does not ask for
    const int coinsBefore = coins(), expBefore = ConTrollerExpLv::Instance()->number[1];
    // sellValue returns an order whose coins and experience are what the same goods bring when
    // sold. The reward has to beat both, or delivering would be no better than selling.
    const Order worth = OrderMaker(content).sellValue(o);
    // The board needs a frame to notice the changed stock before its ready mark can be checked.
    frames(1);
    EXPECT_TRUE(shownNow("OrderBoard.readyMark")) << "the HUD's button says an order is ready";
    board().open();
    frames(2);
    ASSERT_TRUE(board().canDeliver(0));
    // The store holds no orderhint yet, so this first opening brings up the hint, and it is closed
    // before the card's button is tapped.
    EXPECT_TRUE(tapUi("OrderBoard.closeHint"));
    EXPECT_TRUE(tapUi("OrderBoard.deliver[0]")) << "the player's tap";
    frames(1);
    EXPECT_EQ(warehouse().count(0, kWheat), 1);
    EXPECT_EQ(warehouse().count(0, kCorn), 1);
    EXPECT_EQ(warehouse().count(0, 1), 4) << "untouched";
    // The store is checked beside the warehouse's own counts, since a delivery kept only in memory
    // would be undone by a relaunch.
    EXPECT_EQ(stored("nbcay0"), 1);
    EXPECT_EQ(stored("nbcay2"), 1);
    EXPECT_EQ(coins(), coinsBefore + o.coins);
    EXPECT_GT(o.coins, worth.coins);
    EXPECT_EQ(ConTrollerExpLv::Instance()->number[1], expBefore + o.exp);
    EXPECT_GT(o.exp, worth.exp);
    EXPECT_EQ(stored("coinshow"), coins());
    // The slot waits for its next order.
    EXPECT_TRUE(order(0).empty());
    // The wait is drawn from a range, so the test reads the drawn value and derives the later
    // figures from it instead of expecting a fixed number.
    const int wait = board().slot(0).wait;
    EXPECT_GE(wait, OrderMaker::kWaitAfterDelivery.min);
    EXPECT_LE(wait, OrderMaker::kWaitAfterDelivery.max);
    EXPECT_EQ(board().secondsLeft(0), wait);
    EXPECT_EQ(stored("orderamount0"), 0);
    EXPECT_EQ(stored("orderwait0"), wait);
    EXPECT_TRUE(shownNow("OrderBoard.countdown[0]"));
    EXPECT_EQ(text("OrderBoard.countdown[0]"), "New order in " + minutesSeconds(wait));
    // Sixty-one seconds change both the minutes and the seconds of the text, so a mistake in
    // either part shows.
    pass(61);
    EXPECT_EQ(text("OrderBoard.countdown[0]"), "New order in " + minutesSeconds(wait - 61));
}

TEST_F(OrdersTest, AShortOrderIsGreyedAndRefusedAndNothingChanges) {
    storeOrder({{{0, kWheat, 3}, {0, kCorn, 2}}, 0, 0});
    launch(3);
    const Order o = order(0);
    stock(o, 0);
    // The stock was set to exactly 3 wheat and 2 corn, so this leaves 1 corn. The second need text
    // must then read 1/2 while the first stays at 3/3.
    warehouse().changeCount(0, kCorn, -1);  // one corn short
    board().discard(1);  // the other orders, which the stock might serve, out of the way
    board().discard(2);
    board().open();
    frames(2);
    EXPECT_FALSE(engine->findAny("OrderBoard.deliver[0]")->get<UiButton>()->interactable);
    EXPECT_EQ(text("OrderBoard.need[1]"), "1/2");
    EXPECT_EQ(text("OrderBoard.need[0]"), "3/3");
    const int coinsBefore = coins();
    board().deliver(0);  // even called directly
    frames(1);
    EXPECT_EQ(order(0), o);
    EXPECT_EQ(warehouse().count(0, kWheat), 3);
    EXPECT_EQ(warehouse().count(0, kCorn), 1);
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_FALSE(shownNow("OrderBoard.readyMark"));
}

TEST_F(OrdersTest, ADiscardedSlotHoldsANewOrderAfterItsWaitAlsoAcrossARelaunch) {
    launch(3);
    board().discard(1);
    // The relaunch further down is made wait - 70 seconds later, so the shortest wait after a
    // discard has to stay above 70 for this test to make sense.
    const int wait = board().slot(1).wait;
    EXPECT_GE(wait, OrderMaker::kWaitAfterDiscard.min);
    EXPECT_LE(wait, OrderMaker::kWaitAfterDiscard.max);
    pass(60);
    EXPECT_TRUE(order(1).empty());
    EXPECT_EQ(board().secondsLeft(1), wait - 60);
    // Closed for all but ten seconds of the rest: the wait goes on while the game is closed.
    relaunchLater(wait - 70);
    launch(3);
    EXPECT_TRUE(order(1).empty());
    // 60 seconds passed in play and wait - 70 while closed, so wait - (60 + wait - 70) = 10 are
    // left.
    EXPECT_EQ(board().secondsLeft(1), 10);
    // One second before the end the slot must still be empty; the next 1.5 seconds carry it past
    // the end, which pins the moment of refilling from both sides.
    pass(9);
    EXPECT_TRUE(order(1).empty());
    pass(1.5);
    EXPECT_FALSE(order(1).empty()) << "due while the board is closed";
    // The amount keys do not carry the slot number: key 3 belongs to slot 1 here, whereas
    // ordercoins is followed by the slot itself.
    EXPECT_GT(stored("orderamount3"), 0);

    // A slot whose wait ran out while the game was closed is filled at launch.
    board().discard(2);
    // The longest wait there is covers whatever was drawn for this slot, so the test need not read
    // it.
    relaunchLater(OrderMaker::kLongestWait);
    launch(3);
    EXPECT_FALSE(order(2).empty());
}

TEST_F(OrdersTest, AClockSetBackCountsAsNoTimePassed) {
    launch(3);
    board().discard(0);
    const int wait = board().slot(0).wait;
    // These 100 seconds are given up once the clock goes back: the remaining time below is the
    // whole wait, not wait - 100.
    pass(100);
    relaunch();
    // Set between the relaunch and the launch, so that the board meets the earlier time while it
    // restores its slots.
    clock.set({2026, 3, 8, 14, 0, 0});  // a day back
    launch(3);
    EXPECT_TRUE(order(0).empty());
    EXPECT_EQ(board().secondsLeft(0), wait) << "the whole wait, counted from now";
    pass(wait + 1);
    EXPECT_FALSE(order(0).empty());
}

TEST_F(OrdersTest, TheFirstOpeningShowsTheHintOnce) {
    launch(3);
    board().open();
    frames(2);
    EXPECT_TRUE(shownNow("OrderBoard.hint"));
    EXPECT_EQ(stored("orderhint"), 1);
    // This flag is shared by the game's panels. It has to be true while the board is open and
    // false again after closing, and closing the hint alone does not end it.
    EXPECT_TRUE(Until::checkShowPanel);
    EXPECT_TRUE(tapUi("OrderBoard.closeHint"));
    EXPECT_FALSE(shownNow("OrderBoard.hint"));
    EXPECT_TRUE(board().isOpen());
    EXPECT_TRUE(tapUi("OrderBoard.close"));
    EXPECT_FALSE(board().isOpen());
    EXPECT_FALSE(Until::checkShowPanel);
    // The store survives a relaunch, and with it orderhint, which is what keeps the hint away the
    // second time.
    relaunch();
    launch(3);
    board().open();
    frames(2);
    EXPECT_TRUE(board().isOpen());
    EXPECT_FALSE(shownNow("OrderBoard.hint"));
    // The back key closes the board as its close button does.
    EXPECT_TRUE(farmHooks().closeTopPanel());
    EXPECT_FALSE(board().isOpen());
}

TEST_F(OrdersTest, ALevelUpFromADeliveryClosesTheBoardAndShowsTheLevelUp) {
    storeOrder({{{0, kWheat, 2}}, 0, 0});
    // One point short of the target, so the experience from even this small order completes the
    // level.
    store->setInt("expnow", 399);  // level 3's target is 400
    launch(3);
    stock(order(0), 0);
    board().open();
    frames(2);
    board().deliver(0);
    frames(2);
    EXPECT_EQ(level(), 4);
    EXPECT_FALSE(board().isOpen());
    EXPECT_TRUE(shownNow("ConTrollerExpLv.objlenlv"));
}

TEST_F(OrdersTest, AStoredOrderOfUnknownGoodsIsDroppedForANewOne) {
    // Two ways to be unusable: slot 0 has a valid group with an id that no crop has, and slot 1
    // has a good from a group that orders do not use.
    OrderStore(*store).save(0, {{{{0, 42, 3}}, 100, 10}, 0, 0});
    OrderStore(*store).save(1, {{{{2, 0, 3}}, 100, 10}, 0, 0});  // a feed
    launch(3);
    EXPECT_TRUE(logged("slot 0"));
    EXPECT_TRUE(logged("slot 1"));
    for (int i : {0, 1})
        for (const OrderGood& g : order(i).goods) EXPECT_EQ(g.group, 0);
}

TEST_F(OrdersTest, AStoredRewardBelowTheGoodsWorthIsPricedAgain) {
    // One coin and no experience for five wheat is below their selling price. The launch must
    // raise the reward and also write it back, as the stored value is compared afterwards.
    OrderStore(*store).save(0, {{{{0, kWheat, 5}}, 1, 0}, 0, 0});
    launch(3);
    EXPECT_GT(order(0).coins, OrderMaker(content).sellValue(order(0)).coins);
    EXPECT_EQ(stored("ordercoins0"), order(0).coins);
}

TEST_F(OrdersTest, TheBoardLiesInsideTheWindowAtEverySizeWithItsCardsApart) {
    const Vec2 sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {720, 1280}};
    // A missing or hidden object fails the expectation but yields an empty rectangle, so the other
    // checks of this size still run.
    auto rectOf = [this](const std::string& name) {
        GameObject* o = engine->findAny(name);
        auto r = o ? engine->ui().screenRect(*o) : std::nullopt;
        EXPECT_TRUE(r) << name << " is shown";
        return r ? *r : Rect{};
    };
    // Half a pixel of slack on every side absorbs rounding in the scaled layout.
    auto inside = [](Rect r, Rect in) {
        constexpr float e = 0.5f;
        return r.x >= in.x - e && r.y >= in.y - e && r.x + r.w <= in.x + in.w + e &&
               r.y + r.h <= in.y + in.h + e;
    };
    // Two rectangles are apart when one ends before the other starts along either axis. Edges that
    // just touch count as apart.
    auto apart = [](Rect a, Rect b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    for (const Vec2 size : sizes)
      for (const float textScale : {1.f, 1.5f}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + " text " +
                     std::to_string(textScale));
        // Marks the hint as already seen so that it does not come up over the board. It is
        // repeated for each size because the round ends by wiping the store.
        store->setInt("orderhint", 1);
        engine->ui().setScreenSize(size);
        engine->ui().setControlScale(textScale);
        launch(3);
        const Rect window{0, 0, size.x, size.y};
        const Rect button = rectOf("OrderBoard.open");
        EXPECT_TRUE(inside(button, window));
        engine->findAny("ManagerGame.btback")->setActive(true);  // as in a placing mode
        frames(1);
        for (const char* other : {"ShopCs.ClickBtShop", "ManagerGame.toggleShovel",
                                  "ManagerGame.btback", "modePanel", "coinPill"})
            EXPECT_TRUE(apart(button, rectOf(other))) << "the board's button clear of " << other;
        board().open();
        advance(1);
        const Rect panel = rectOf("OrderBoard.dailog");
        EXPECT_TRUE(inside(panel, window));
        EXPECT_TRUE(inside(rectOf("OrderBoard.close"), window));
        for (int i = 0; i < OrderBoard::kSlots; ++i) {
            const std::string n = std::to_string(i);
            const Rect card = rectOf("OrderBoard.order[" + n + "]");
            EXPECT_TRUE(inside(card, panel)) << i;
            EXPECT_TRUE(inside(rectOf("OrderBoard.deliver[" + n + "]"), card)) << i;
            EXPECT_TRUE(inside(rectOf("OrderBoard.discard[" + n + "]"), card)) << i;
            if (i == 0) continue;
            // Either beside or below the previous card is accepted, so a row on a wide window and
            // a column on a tall one both pass.
            const Rect before = rectOf("OrderBoard.order[" + std::to_string(i - 1) + "]");
            EXPECT_TRUE(before.x + before.w <= card.x || before.y + before.h <= card.y)
                << "card " << i << " stands clear of the one before";
        }
        board().close();
        relaunch();
        wipeStore();
    }
}

TEST_F(OrdersTest, TheSameSeedGivesTheSameOrders) {
    // Seeded before the launch, because the empty slots draw their orders during it.
    random = Random(77);
    launch(12);
    std::vector<Order> first;
    for (int i = 0; i < OrderBoard::kSlots; ++i) first.push_back(order(i));
    // Without this the second launch would read the first one's orders back from the store, and
    // the comparison would say nothing about the seed.
    wipeStore();
    random = Random(77);
    launch(12);
    for (int i = 0; i < OrderBoard::kSlots; ++i) EXPECT_EQ(order(i), first[size_t(i)]);
}

}  // namespace
}  // namespace farm

/*
 * Runs the order board: loads the saved slots, fills empty ones with new orders once their wait is
 * over, takes the goods from the warehouse and pays the reward. Awake must come first, as it
 * creates the store and the order maker that the rest uses. Each change to a slot is saved at
 * once. One timer sequence does the refilling, and whatever changes its schedule (opening,
 * closing, emptying a slot, a change of level) restarts it.
 */
#include "game/orders/OrderBoard.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/content/GameContent.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/FarmHooks.h"
#include "game/core/GameClock.h"
#include "game/core/Until.h"
#include "platform/device/Log.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"

namespace farm {

namespace {

constexpr double kCameraBackSeconds = 0.1;
constexpr double kShowSeconds = 0.35;
constexpr float kShownFrom = 0.85f;  // the panel grows from this scale as it opens
// While the board is closed and no slot waits, the timer looks again after this long anyway.
constexpr double kIdleTick = 600;

// The remaining time is passed in because a slot keeps its wait as a start and a length; goods
// become [group, id, amount] triples.
nlohmann::json slotJson(const OrderSlot& s, int secondsLeft) {
    nlohmann::json goods = nlohmann::json::array();
    for (const OrderGood& g : s.order.goods) goods.push_back({g.group, g.id, g.amount});
    return {{"goods", goods}, {"coins", s.order.coins}, {"exp", s.order.exp},
            {"wait", secondsLeft}};
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void OrderBoard::Awake() {
    FarmRun::of(engine()).claim(*this);
    store_.emplace(engine().store());
    if (content) maker_.emplace(*content);
    else engine().log().error("orders", "the order board has no content tables; no orders");
    for (int i = 0; i < kSlots; ++i) {
        slots_[size_t(i)] = store_->load(i);
        if (!slots_[size_t(i)].order.empty() && !checkStored(i)) {
            engine().log().warn("orders", "stored order of slot " + std::to_string(i) +
                                              " names goods the game does not offer; dropped");
            slots_[size_t(i)] = OrderSlot{};
            store_->save(i, slots_[size_t(i)]);
        }
    }
    if (GameObject* overlay = manden.get())
        farmHooks().addBackClosable(this, *overlay, [] {
            if (OrderBoard* b = Instance()) b->close();
        });
    engine().inspector().add("OrderBoard.orders", [this] {
        nlohmann::json all = nlohmann::json::array();
        for (int i = 0; i < kSlots; ++i) all.push_back(slotJson(slots_[size_t(i)], secondsLeft(i)));
        return all;
    });
}

void OrderBoard::OnDestroy() {
    // A board that is not the current one must leave the inspector entry alone, since it is
    // removed by name and would be the current board's.
    if (Instance() != this) return;
    farmHooks().removeBackClosable(this);
    engine().inspector().remove("OrderBoard.orders");
}

bool OrderBoard::validOrder(const Order& o) const {
    if (!maker_ || o.goods.size() > size_t(Order::kMaxGoods)) return false;
    // Asks with INT_MAX instead of level(), so the player's present level plays no part in whether
    // a stored order is valid.
    const std::vector<ProductRef> offered = maker_->offered(INT_MAX);
    for (size_t a = 0; a < o.goods.size(); ++a) {
        const OrderGood& g = o.goods[a];
        const bool known = std::any_of(offered.begin(), offered.end(), [&](ProductRef p) {
            return int(p.group) == g.group && p.id == g.id;
        });
        // Looks only at the goods before this one, so the first has nothing to clash with. Unique
        // products let canDeliver check each amount on its own: two entries of 3 would both pass
        // with 4 in stock.
        const bool twice = std::any_of(o.goods.begin(), o.goods.begin() + long(a),
                                       [&](const OrderGood& b) { return b.group == g.group && b.id == g.id; });
        if (!known || twice || g.amount < 1) return false;
    }
    return true;
}

bool OrderBoard::checkStored(int i) {
    OrderSlot& s = slots_[size_t(i)];
    if (!validOrder(s.order)) return false;
    // An order pays at least the board's price for its goods, whatever an older or edited
    // save says.
    Order fair = s.order;
    // Prices a copy, then raises coins and experience separately: 50 coins and 20 exp stored
    // against a price of 80 and 10 become 80 and 20.
    maker_->price(fair);
    if (s.order.coins < fair.coins || s.order.exp < fair.exp) {
        engine().log().warn("orders", "stored reward of slot " + std::to_string(i) +
                                          " is below the board's price for its goods; priced again");
        s.order.coins = std::max(s.order.coins, fair.coins);
        s.order.exp = std::max(s.order.exp, fair.exp);
        store_->save(i, s);
    }
    return true;
}

void OrderBoard::Start() {
    levelSeen_ = level();
    showLock();
    restartTimer();
}

void OrderBoard::Update() {
    bool ready = false;
    for (int i = 0; i < kSlots; ++i) ready = ready || canDeliver(i);
    readyMark.setActive(ready && unlocked());
    const int now = level();
    if (now == levelSeen_) return;
    const bool rose = now > levelSeen_;
    levelSeen_ = now;
    showLock();
    if (rose && isOpen()) close();
    // The timer may be asleep for up to kIdleTick; a board just unlocked would otherwise wait that
    // long for its first orders.
    restartTimer();
}

// ---- the level lock ------------------------------------------------------------------------

int OrderBoard::level() const {
    const ConTrollerExpLv* levels = ConTrollerExpLv::Instance();
    return levels ? levels->number[0] : 1;
}

void OrderBoard::showLock() {
    if (GameObject* b = btOpen.get())
        if (auto* button = b->get<UiButton>()) button->interactable = unlocked();
    lockTag.setActive(!unlocked());
}

// ---- opening and closing -------------------------------------------------------------------

bool OrderBoard::isOpen() const {
    const GameObject* overlay = manden.get();
    return overlay && overlay->activeSelf();
}

void OrderBoard::open() {
    if (!unlocked()) {
        engine().log().info("orders", "the board opens at level " +
                                          std::to_string(OrderMaker::kFirstLevel));
        return;
    }
    Until::checkShowPanel = true;
    const FarmHooks& hooks = farmHooks();
    hooks.playSound(2, 0);
    hooks.cameraTouch(false);
    manden.setActive(true);
    dailog.setActive(true);
    if (GameObject* panel = dailog.get()) {
        engine().tweens().killAllOf(*panel);
        panel->setLocalScale({kShownFrom, kShownFrom, 1});
        engine().tweens().add(*panel, TweenManager::Property::LocalScale, {1, 1, 1}, kShowSeconds,
                              Ease::OutBounce, engine().scheduler().now());
    }
    const bool first = !store_->hintShown();
    hint.setActive(first);
    if (first) store_->markHintShown();
    // The sleeping timer may be far from its next tick; restarted, it ticks each second for the
    // waiting slots' cards.
    restartTimer();
}

void OrderBoard::close() {
    Until::checkShowPanel = false;
    farmHooks().playSound(2, 0);
    manden.setActive(false);
    dailog.setActive(false);
    hint.setActive(false);
    // Runs apart from timer_, so the restart below does not cut it off before the camera is freed.
    startSequence(freeCamera());
    restartTimer();
}

Sequence OrderBoard::freeCamera() {
    co_await wait(kCameraBackSeconds);
    farmHooks().cameraTouch(true);
}

void OrderBoard::closeHint() {
    farmHooks().playSound(2, 0);
    hint.setActive(false);
}

// ---- delivering and discarding -------------------------------------------------------------

int OrderBoard::have(const OrderGood& good) {
    const DaiLogMainHouse* warehouse = DaiLogMainHouse::Instance();
    return warehouse ? warehouse->count(good.group, good.id) : 0;
}

bool OrderBoard::canDeliver(int i) const {
    if (i < 0 || i >= kSlots) return false;
    const Order& o = slots_[size_t(i)].order;
    // An empty order needs its own test, as all_of is true for a list without goods.
    return !o.empty() && std::all_of(o.goods.begin(), o.goods.end(),
                                     [](const OrderGood& g) { return have(g) >= g.amount; });
}

void OrderBoard::deliver(int i) {
    farmHooks().playSound(2, 0);
    DaiLogMainHouse* warehouse = DaiLogMainHouse::Instance();
    if (!canDeliver(i) || !warehouse) {
        engine().log().info("orders", "order " + std::to_string(i) + " not delivered: goods short");
        return;
    }
    // A copy, because empty() clears the slot before the reward is paid.
    const Order delivered = slots_[size_t(i)].order;
    // Every count was checked above, so each take succeeds.
    for (const OrderGood& g : delivered.goods) warehouse->changeCount(g.group, g.id, -g.amount);
    empty(i, true);
    // The reward starts from the middle of the deliver button (x 100 and width 60 give 130); the
    // origin stays unset when there is no button or it has no screen rectangle.
    std::optional<RewardOrigin> from;
    if (GameObject* button = deliverButton[size_t(i)].get())
        if (auto r = engine().ui().screenRect(*button))
            from = RewardOrigin::screen({r->x + r->w / 2, r->y + r->h / 2});
    if (CoinAddMinus* wallet = CoinAddMinus::coincs()) wallet->addCoin(delivered.coins, from);
    if (ConTrollerExpLv* levels = ConTrollerExpLv::Instance()) levels->addExp(delivered.exp, from);
}

void OrderBoard::discard(int i) {
    farmHooks().playSound(2, 0);
    if (i < 0 || i >= kSlots || slots_[size_t(i)].order.empty()) return;
    empty(i, false);
}

// Starts the slot's wait from now; the delivered flag only goes into choosing its length. The
// start is wall-clock time and is saved, so the wait goes on while the game is closed.
void OrderBoard::empty(int i, bool delivered) {
    OrderSlot& s = slots_[size_t(i)];
    s.order = Order{};
    s.wallStart = wallNow();
    s.wait = OrderMaker::waitAfter(delivered, engine().random());
    store_->save(i, s);
    restartTimer();
}

// ---- the slots' waits ----------------------------------------------------------------------

int OrderBoard::wallNow() const { return wallClockSeconds(engine().clock().now()); }

// A slot started at 1000 with a wait of 300 has 200 left at 1100 and 0 from 1300 on. The upper
// bound of the clamp keeps a start in the future from giving more than the full wait; a start of 0
// means there is nothing to wait for.
int OrderBoard::secondsLeft(int i) const {
    if (i < 0 || i >= kSlots) return 0;
    const OrderSlot& s = slots_[size_t(i)];
    if (!s.order.empty() || s.wallStart == 0) return 0;
    const long long due = (long long)s.wallStart + s.wait;
    return int(std::clamp<long long>(due - wallNow(), 0, s.wait));
}

void OrderBoard::refill() {
    const int now = wallNow();
    for (int i = 0; i < kSlots; ++i) {
        OrderSlot& s = slots_[size_t(i)];
        if (!s.order.empty()) continue;
        // A start after now means the clock was set back: the wait counts from now on.
        if (s.wallStart > now) {
            engine().log().info("orders", "the clock went back; slot " + std::to_string(i) +
                                              " waits again from now");
            // With start 1000, wait 300 and the clock now at 900, the slot would be due at 1300,
            // 400 seconds away; restarted, it is due at 1200.
            s.wallStart = now;
            store_->save(i, s);
        }
        // Comes after the correction above, since secondsLeft reads the start. A locked board
        // leaves its empty slots empty.
        if (!unlocked() || !maker_ || secondsLeft(i) > 0) continue;
        s = OrderSlot{maker_->make(level(), engine().random()), 0, 0};
        store_->save(i, s);
    }
}

void OrderBoard::restartTimer() {
    stopSequence(timer_);
    timer_ = startSequence(timer());
}

Sequence OrderBoard::timer() {
    for (;;) {
        refill();
        // Open, a waiting slot's card counts down each second; closed, the timer sleeps until
        // the next slot is due, so a farm at rest stays at rest.
        double next = kIdleTick;
        // Closed, with waits of 40 and 90, the timer sleeps 40 seconds; with no empty slot or
        // while locked it sleeps the whole kIdleTick. The floor of 1 keeps a slot that is already
        // due from giving a wait of 0 and a loop without rest.
        for (int i = 0; i < kSlots; ++i)
            if (slots_[size_t(i)].order.empty() && unlocked())
                next = std::min(next, isOpen() ? 1.0 : double(std::max(1, secondsLeft(i))));
        co_await wait(next);
    }
}

}  // namespace farm

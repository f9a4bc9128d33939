#pragma once
// The order board: three slots of orders that ask for a mix of the farm's goods and pay more
// than selling them would. From level 3 the HUD's board button opens the panel; below it the
// button is locked and says the level it opens at. Delivering takes exactly the order's goods
// from the warehouse and pays its coins and experience as selling does (a level-up shows as
// it does there); it is refused while any good is short. Discarding drops an order. An emptied
// slot waits a few minutes of wall-clock time, exact across a relaunch (a clock set back
// counts as no time passed), then holds a new order. The first opening shows a one-time hint.
#include <array>
#include <optional>

#include "game/core/FarmRun.h"
#include "game/orders/OrderMaker.h"
#include "game/orders/OrderStore.h"
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

class OrderBoard final : public Component {
public:
    static constexpr int kSlots = OrderStore::kSlots;

    /// Set at creation; null once the scene is gone.
    static OrderBoard* Instance() { return FarmRun::find<OrderBoard>(); }

    // ---- scene data ----------------------------------------------------------------------
    const GameContent* content = nullptr;  ///< the tables orders are drawn from (required)
    ObjectRef manden;      ///< dark overlay behind the panel; shown exactly while it is open
    ObjectRef dailog;      ///< the panel
    ObjectRef btOpen;      ///< the HUD's board button (a UiButton)
    ObjectRef lockTag;     ///< on the button while the board is locked: the level it opens at
    ObjectRef readyMark;   ///< on the button while some order can be delivered
    ObjectRef hint;        ///< the first-use hint, over the panel
    std::array<ObjectRef, kSlots> order;    ///< the slots' cards
    std::array<ObjectRef, kSlots> deliverButton;  ///< each card's deliver button

    /// Takes Instance; loads and checks the slots. The scene tree is wired.
    void Awake() override;
    /// Shows the button's lock, fills the slots that are due and starts their timer.
    void Start() override;
    /// Follows the level: the button unlocks at level 3, and a level-up closes the board as it
    /// closes the warehouse, so that the level-up dialog shows. Marks the button while an
    /// order can be delivered.
    void Update() override;
    void OnDestroy() override;

    // ---- operations ------------------------------------------------------------------------
    /// Opens the panel (refused below level 3); the first time, with the hint.
    void open();
    /// Closes it; the camera is freed 0.1 s later.
    void close();
    /// Delivers slot i's order: refused (nothing changes) while any good is short.
    void deliver(int i);
    /// Drops slot i's order; the slot waits for a new one.
    void discard(int i);
    /// Hides the first-use hint.
    void closeHint();

    // ---- state, for the cards and tests -------------------------------------------------
    bool isOpen() const;
    int level() const;
    bool unlocked() const { return level() >= OrderMaker::kFirstLevel; }
    const OrderSlot& slot(int i) const { return slots_.at(size_t(i)); }
    /// Units of the good in the warehouse.
    static int have(const OrderGood& good);
    /// Every good of slot i's order is in stock (false for an empty slot).
    bool canDeliver(int i) const;
    /// Seconds until empty slot i holds a new order (0 when due or not empty).
    int secondsLeft(int i) const;

private:
    /// Checks stored slot i against the tables; false: it names goods the board never asks for.
    bool checkStored(int i);
    bool validOrder(const Order& o) const;
    void empty(int i, bool delivered);
    void refill();
    void showLock();
    void restartTimer();
    Sequence timer();
    Sequence freeCamera();
    int wallNow() const;

    std::optional<OrderStore> store_;
    std::optional<OrderMaker> maker_;
    std::array<OrderSlot, kSlots> slots_{};
    SequenceHandle timer_;
    int levelSeen_ = 0;
};

}  // namespace farm

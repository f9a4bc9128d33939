#pragma once
// An animal pen: the one object that stands on four cells, holding four animals (ConVat, one
// per cell). At creation it probes for its cells from the cell it was placed on: straight up
// (the anchor, under its position), up-right at 30°, straight up again (past the hidden
// anchor) and up-left at 150°, hiding each cell found. Only the anchor's record carries the
// pen's kind; animal i keeps its cycle in the record of cell i. A pen that cannot find four
// free cells is taken back after a second, its price refunded.
//
// Held for a second the pen lifts, follows the pointer with a probe straight down, and on
// release commits to the four cells found from where it lands (the records move with it) or
// returns. In the shovel mode a release on the pen or on any of its animals removes it.
#include <array>

#include "game/core/CellLift.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class Collider;
class SpriteRenderer;

class ChuongCs final : public Component, public PointerHandler {
public:
    static constexpr int kCells = 4;
    static constexpr double kRefundSeconds = 1;
    static constexpr double kShovelSeconds = 1;

    // ---- template data ---------------------------------------------------------------------
    std::array<ObjectRef, kCells> ltBo;  ///< the animals, slot i on cell i
    Template muiten;                     ///< the arrow over a lifted pen
    int idInShop = 0;                    ///< the kind whose price a failed placement refunds
    Template xeng;                       ///< shovel effect
    ObjectRef thucan;  ///< the pen's feed trough (a screen control elsewhere): goes with the pen

    // ---- run time --------------------------------------------------------------------------
    std::array<ObjectRef, kCells> posluoi;        ///< the cells stood on, in slot order
    std::array<int, kCells> idme{};               ///< their indexes
    std::array<ObjectRef, kCells> posluoitarget;  ///< cells found by a move's probes
    std::array<int, kCells> idmetarget{};
    bool dcdat = true;        ///< the last placement test found a valid place
    bool checkbandau = true;  ///< not placed yet: the probes fill posluoi and idme
    bool checkMove = false;   ///< lifted, following the pointer

    /// Start-up: the first placement (every animal has been shown and taken its parts).
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    /// Where the cell of slot 0-3 lies from the anchor cell's centre: the 2 × 2 block the
    /// pen's picture covers.
    static Vec2 slotCell(int slot);

    /// The four probes in turn; each success fills the next slot and hides its cell.
    void CheckVitri1();
    /// Completes the first placement, or abandons it with the refund.
    void nhanvitri();
    /// Switches the pen's collider and its animals' on or off.
    void BatTatCacBox(bool stt);
    /// Removes the pen with its animals and frees its four cells; nothing is refunded.
    void xoachuong();

private:
    Sequence xoa();
    Sequence SaveData();
    Sequence delayXucdat(Vec3 at);

    Collider* mBox = nullptr;
    SpriteRenderer* mspr = nullptr;
    ObjectRef chuong2;
    SpriteRenderer* mspr2 = nullptr;
    int anchorCell_ = -1;  // where the pen was placed, for a placement that finds no cell
    CellLift lift_;
};

}  // namespace farm

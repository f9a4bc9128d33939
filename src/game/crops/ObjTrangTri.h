#pragma once
// A decoration (object kind 3): chosen in the shop, placed on a free cell, then only
// ornamental. A tap bounces it; held for a second it lifts and moves (MoveObjAll, on the same
// object); in the shovel mode a quick tap digs it up a second later. Which decoration stands
// on a cell is the stage of the cell's record ("idgiaidoan"), written at the first contact of
// a new placement and read back by a restored one. Nothing is refunded when it is dug up.
//
// The first child is the click box, shown a second after the start-up step. While the shovel
// mode is on, `shovelMarker` shows that a tap removes the decoration.
#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class MoveObjAll;
class SpriteRenderer;

class ObjTrangTri final : public Component, public PointerHandler {
public:
    /// The bounce of a tap, as a ratio to the resting scale: up to 1.8 / 1.75, then back.
    static constexpr float kTapBounce = 1.8f / 1.75f;
    static constexpr float kRestScale = 1.0f;
    static constexpr double kBounceSeconds = 0.1;
    static constexpr double kHoldSeconds = 0.2;    ///< a press this long is not a tap
    static constexpr double kClickBoxSeconds = 1;  ///< after the start-up step
    static constexpr double kShovelSeconds = 1;

    int idvattrangtri = 0;  ///< the decoration shown, an index of ManagerGame.ListVatTrangTri
    int idMe = 0;           ///< the cell the decoration stands on
    ObjectRef boxclick;     ///< the first child, the click box
    ObjectRef luoi;         ///< the cell the decoration stands on
    bool tatvacham = false; ///< the cell contact has been taken
    bool dem = false;       ///< shovel mode: the press was held, the release removes nothing
    Template xeng;          ///< shovel effect
    ObjectRef shovelMarker; ///< shown while the shovel mode is on; may be unset

    /// Takes the sprite and the move component; the whole tree is built.
    void Awake() override;
    /// The first contact with a grid cell is the decoration's cell, even while a panel is
    /// open; a new placement writes the chosen decoration into the cell's record.
    void OnTriggerEnter(Collider& other) override;
    /// Start-up, after the cell contact: a restored decoration takes its stored look.
    void Start() override;
    /// Shows the shovel marker exactly while the shovel mode is on.
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    void showDecoration(int id, const GameObject& cell);
    Sequence taisao();             // shows the click box
    Sequence scaleVat();           // settles the bounce
    Sequence demdi();              // the hold timer
    Sequence delayXucdat(Vec3 at); // shovel removal

    SpriteRenderer* sprite_ = nullptr;
    MoveObjAll* mmove = nullptr;
    SequenceHandle tatdem;
};

}  // namespace farm

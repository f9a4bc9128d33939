#pragma once
// The base of a fruit tree (the root of its template): it takes the tree's cell by trigger
// contact and receives the pointer, passing presses and releases on to the tree (CayAnQua,
// its first child), which keeps the fruit cycle. While the tree is ripe a second click area,
// boxtren, covers its canopy and the base is tagged "boxclick" (a dropped object may touch
// it); after a picking it is "Untagged" again.
//
// Fruit trees are not moved and ignore the shovel: in the shovel mode a tap picks ripe fruit
// like in any other mode.
#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class CayAnQua;
class Collider;

class GocCayAnQua final : public Component, public PointerHandler {
public:
    static constexpr float kPressScale = 1.1f;  ///< the tree's scale while pressed
    static constexpr double kBounceSeconds = 0.1;

    bool checkvitri = false;      ///< the cell contact has been taken
    Collider* boxtren = nullptr;  ///< the canopy's click area, on while ripe
    ObjectRef readyMarker;        ///< shown above the tree while ripe; may be unset

    /// Start-up: takes the tree, the first child.
    void Start() override;
    /// The first contact with a grid cell is the tree's cell, even while a panel is open.
    void OnTriggerEnter(Collider& other) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    /// The tree: its fruit is ready (canopy area and marker on, tag "boxclick") or not.
    void showRipe(bool ripe);
    /// The tree object, null before the start-up step.
    GameObject* tree() const { return treee.get(); }

private:
    void bounce(float scale);

    ObjectRef treee;
    CayAnQua* mcayanqua = nullptr;
};

}  // namespace farm

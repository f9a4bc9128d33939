#pragma once
// A ground cell of the farm grid (tag "luoi"). A free cell is tapped once to select it (it
// shows the current mode's sprite) and once more to place an object of the current mode
// there. A press held 0.2 s disarms the tap. While an object stands on the cell the cell is
// hidden.
#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace farm {

class SpriteRenderer;

class LuoiCS final : public Component, public PointerHandler {
public:
    bool check = false;  ///< selected: the next tap places
    int idluoi = 0;      ///< the cell index, set by CodeInsMap

    /// Takes the highlight sprite; re-creates the object the cell's record holds. CodeInsMap
    /// has numbered the cells by now.
    void Start() override;
    /// A freed cell can be highlighted again (its sprite stays clear until it is selected).
    void OnEnable() override;
    /// An object arrived: no selection, no highlight.
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    Sequence demtgkhoa();  // the hold timer

    SpriteRenderer* imgItme = nullptr;
    bool khoa = true;  // armed: a release counts as a tap
    SequenceHandle tatdem;
};

}  // namespace farm

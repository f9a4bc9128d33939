#pragma once
// Moving a placed object to another free cell: hold it for one second and it lifts (drawn in
// the sorting layer "move" with a marker, the camera held still), follows the finger, and on
// release glides to the cell last found under it, or back where it stood when the drop is
// refused. An accepted move takes the cell record along (ManagerGame::changeData) and tells the
// owner its new cell.
//
// It sits next to the object's own component (the owner: a field plot, a decoration, a
// building), which handles the same presses as taps. The owner sets posCurrent and idbandau
// when the object takes its cell, and onMoved to follow a move. The object's own collider is
// its area; the object has at least one child, whose sprite is drawn above the object's.
//
// A drop is refused when the last probe straight down from the object met something that is
// not a cell, when no probe met anything, or when, in the 0.1 s after it landed, the object's
// area begins to touch anything but a cell or a click box ("boxclick").
#include <functional>

#include "game/core/CellLift.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class Collider;
class SpriteRenderer;

class MoveObjAll final : public Component, public PointerHandler {
public:
    static constexpr double kHoldSeconds = CellLift::kHoldSeconds;

    int idbandau = 0;     ///< the cell the object stands on; set by the owner
    Collider* boxPhu = nullptr;  ///< a second area of the object, switched with its own; may be null
    bool dcdat = true;    ///< the drop is allowed
    Template imgmuiten;   ///< marker shown on the lifted object
    ObjectRef posCurrent; ///< the cell object the object stands on; set by the owner
    /// Called after an accepted move with the new cell object and its index, once the record
    /// has moved: the owner takes them as its own.
    std::function<void(GameObject& cell, int idluoi)> onMoved;

    /// Takes the object's area and sprites; the whole tree is built. The owner sets
    /// posCurrent later, when the object takes its cell; until then presses are ignored.
    void Awake() override;
    /// Gives the camera back if the object goes away lifted or settling.
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    /// A landing on anything but a cell or a click box refuses the drop.
    void OnTriggerEnter(Collider& other) override;

    /// Switches the object's area, and boxPhu when present, on or off.
    void tatbox(bool stt);

    /// Lifted and following the pointer.
    bool lifted() const { return lift_.lifted(); }
    /// The cell found under the object by the last probe that met a cell; null when refused.
    GameObject* target() const { return lift_.target(); }

private:
    Sequence SaveData();  // the drop
    void setLayer(const char* layer);

    int idnew = 0;
    Collider* itmebox = nullptr;
    Vec3 posStart;
    SpriteRenderer* mSprite = nullptr;
    SpriteRenderer* conSprite = nullptr;
    ObjectRef conObj;
    CellLift lift_;
};

}  // namespace farm

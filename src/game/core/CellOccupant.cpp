/*
 * Reacts to trigger contacts with grid cells, either hiding each one or claiming the first and
 * handing it to the owner's callback.
 */
#include "game/core/CellOccupant.h"

#include "game/core/LuoiCS.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

void CellOccupant::OnTriggerEnter(Collider& other) {
    GameObject& cellObject = other.gameObject();
    auto* cell = cellObject.compareTag("luoi") ? cellObject.get<LuoiCS>() : nullptr;
    if (!cell) return;
    if (everyCell) {
        cellObject.setActive(false);
        return;
    }
    // Index 0 is a valid cell, so -1 marks "none yet"; later contacts leave the claim and other
    // cells untouched.
    if (cell_ >= 0) return;
    cell_ = cell->idluoi;
    if (auto* mine = gameObject().get<SpriteRenderer>())
        if (auto* theirs = cellObject.get<SpriteRenderer>()) mine->order = theirs->order;
    cellObject.setActive(false);
    if (onCell) onCell(*cell);
}

}  // namespace farm

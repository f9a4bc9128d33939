#pragma once
// Lets a placed object take the grid cell it stands on: at the first trigger contact with a
// cell (tag "luoi") it takes the cell's index, hides the cell, so that it can be neither
// tapped nor chosen as a drop target, and draws at the cell's sorting order. An object that
// covers several cells (the main house) hides every cell it touches instead.
#include <functional>

#include "platform/scene/Component.h"

namespace farm {

class LuoiCS;

class CellOccupant final : public Component {
public:
    /// Hide every touched cell instead of taking only the first one.
    bool everyCell = false;
    /// Called once the first cell is taken (the object's own behaviour resumes from it).
    std::function<void(LuoiCS& cell)> onCell;

    /// The index of the cell taken, -1 before the first contact.
    int cellIndex() const { return cell_; }

    void OnTriggerEnter(Collider& other) override;

private:
    int cell_ = -1;
};

}  // namespace farm

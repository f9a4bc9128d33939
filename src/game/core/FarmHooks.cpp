/*
 * Registering stores a panel's canvas layer once; closing then scans the list for the highest
 * layer among the panels shown at that moment.
 */
#include "game/core/FarmHooks.h"

#include <algorithm>

#include "game/core/FarmRun.h"

#include "platform/render/UiRect.h"

namespace farm {

void FarmHooks::addBackClosable(const void* owner, GameObject& panel, std::function<void()> close) {
    // Dropping the old entry first keeps one per owner and moves a re-registered panel to the end,
    // where it wins ties.
    removeBackClosable(owner);
    int layer = 0;
    // The search starts at the panel itself and stops at the nearest canvas; with none, the layer
    // stays 0.
    for (const GameObject* o = &panel; o; o = o->parent())
        if (const Canvas* canvas = o->get<Canvas>()) {
            layer = canvas->sortOrder;
            break;
        }
    backClosables.push_back({owner, ObjectRef(&panel), layer, std::move(close)});
}

void FarmHooks::addBackHidden(GameObject& panel) {
    addBackClosable(&panel, panel, [ref = ObjectRef(&panel)] {
        if (GameObject* p = ref.get()) p->setActive(false);
    });
}

void FarmHooks::removeBackClosable(const void* owner) {
    std::erase_if(backClosables, [owner](const BackClosable& p) { return p.owner == owner; });
}

bool FarmHooks::closeTopPanel() const {
    const BackClosable* top = nullptr;
    // With layers 0, 10 and 10 all shown, >= ends on the second 10.
    for (const BackClosable& p : backClosables)
        if (p.panel && p.panel->shown() && (!top || p.layer >= top->layer)) top = &p;
    if (!top || !top->close) return false;
    // A copy: the close operation may register or remove panels.
    const std::function<void()> close = top->close;
    close();
    return true;
}

// Throws std::logic_error when no run is alive.
FarmHooks& farmHooks() { return FarmRun::require("farmHooks()").hooks; }

}  // namespace farm

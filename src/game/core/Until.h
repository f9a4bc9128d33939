#pragma once
// The panel-open flag: true while a modal panel covers the map, so that map objects ignore
// the pointer. One boolean for the whole run, never stored and not reset by a scene load;
// whoever closes a panel clears it, even if another panel is still open.
#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

class Until final : public Component {
public:
    static inline RunFlag<&RunFlags::checkShowPanel> checkShowPanel;
};

}  // namespace farm

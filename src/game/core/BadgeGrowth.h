#pragma once
// Grows a small map badge with its label. The map never draws text below the smallest text
// size, so far out, or at a large text size, a label would outgrow a badge drawn at the map's
// scale and run onto the grass; the badge is scaled up instead, just enough that its label
// is drawn at its own size on it.
#include "platform/scene/Engine.h"

namespace farm {

class WorldText;

class BadgeGrowth final : public Component {
public:
    ComponentRef<WorldText> label;  ///< a label among the object's descendants

    void Update() override;
};

}  // namespace farm

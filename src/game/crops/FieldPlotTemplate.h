#pragma once
// The field plot's template: the plot (soil sprite, cell-sized area, RuongCS, MoveObjAll) with
// its crop as first child, the tilling indicator and the countdown clock above it.
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

/// `harvest` and `shovel` are the effects a harvest and a removal create.
Template fieldPlotWithCrop(const GameContent& content, Template harvest, Template shovel);

}  // namespace farm

#pragma once
// The field plot's template: the plot (soil sprite, cell-sized area, RuongCS, MoveObjAll) with
// its crop as first child, the tilling indicator and the countdown clock above it.
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

/// A field plot with its crop, tilling indicator, countdown clock, move handle and effects.
Template fieldPlotTemplate(const GameContent& content);

}  // namespace farm

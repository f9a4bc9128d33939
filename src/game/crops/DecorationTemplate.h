#pragma once
// The decoration template (object kind 3): its look (set from the cell's record once placed),
// its cell-sized area, the click box as first child, the shovel marker, MoveObjAll and
// ObjTrangTri.
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

Template decorationTemplate(const GameContent& content);

}  // namespace farm

#pragma once
// Turns the scene into the frame's DrawList: the main camera's world sprites and sorted world
// texts (by SortingKey, then creation), the other world texts, then each canvas's screen
// controls in tree order.
// Whatever lies wholly off screen (or outside its scroll list) is left out.
#include "platform/render/DrawList.h"

namespace farm {

class Engine;
class SpriteCatalog;

DrawList buildDrawList(Engine& engine, const SpriteCatalog& catalog);
/// The same into `out`, reusing its storage (a window redraws every frame).
void buildDrawList(Engine& engine, const SpriteCatalog& catalog, DrawList& out);

}  // namespace farm

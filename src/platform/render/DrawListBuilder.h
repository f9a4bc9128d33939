#pragma once
// Turns the scene into the frame's DrawList: the main camera's world sprites and sorted world
// texts (by SortingKey, then creation), the other world texts, then each canvas's screen
// controls in tree order, each canvas ending with the fading pictures of its controls that
// just left view.
// Whatever lies wholly off screen (or outside its scroll list) is left out.
#include "platform/render/DrawList.h"

namespace farm {

class Engine;
class GameObject;
class SpriteCatalog;
class Ui;
struct UiFrame;

DrawList buildDrawList(Engine& engine, const SpriteCatalog& catalog);
/// The same into `out`, reusing its storage (a window redraws every frame).
void buildDrawList(Engine& engine, const SpriteCatalog& catalog, DrawList& out);
/// Appends what one screen control draws when laid out at `frame` (its images and texts, in
/// component order), exactly as the frame's list draws it.
void paintControl(Ui& ui, const SpriteCatalog& catalog, GameObject& control, const UiFrame& frame,
                  const Rect* clip, std::vector<DrawCommand>& out);

}  // namespace farm

#pragma once
// The first-play tutorial's scene objects: the guide panels and hints on two canvases (one
// just above the HUD, under the shop and the warehouse; one above those, for what points into
// the shop and the guides that wait for an answer), the map hand and the field's glow, the
// opening's clouds, the help button, and the feed-mill hint's template. Attaches the
// FirstPlayGuide to the tutorial's object.
namespace farm {

class Engine;
class GameContent;

/// Needs the tutorial (object "HuongDanbandau"), the grid, the main house, the camera, the
/// HUD, the shop and the warehouse built before.
void buildTutorialGuide(Engine& engine, const GameContent& content);

}  // namespace farm

#pragma once
// The first-play tutorial's scene objects: the guide panels and hints on two canvases (one
// just above the HUD, under the shop and the warehouse; one above those, for what points into
// the shop and the guides that wait for an answer), the map hand and the field's glow, the
// opening's clouds, the help button, and the feed-mill hint's template. Attaches the
// FirstPlayGuide to the tutorial's object.
namespace farm {

class Engine;
class GameContent;
class GameObject;
class HuongDanbandau;

/// What the guide points at and keeps clear of, as the farm scene holds it.
struct TutorialScene {
    HuongDanbandau& tutorial;
    GameObject& ground;      ///< the grid's parent (HuongDanbandau.chadat)
    GameObject& cell;        ///< the tutorial's cell (HuongDanbandau.kTutorialCell)
    GameObject& house;       ///< the main house (HuongDanbandau.nhachinh)
    GameObject& camera;      ///< the main camera
    GameObject& hud;         ///< the HUD's canvas
    GameObject& backButton;  ///< the placing mode's back button (ManagerGame.btback)
};

/// Needs the shop and the warehouse built before: the guide points at their cards by name.
void buildTutorialGuide(Engine& engine, const GameContent& content, const TutorialScene& scene);

}  // namespace farm

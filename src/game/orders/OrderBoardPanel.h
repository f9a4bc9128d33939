#pragma once
// The order board of the farm scene: its button on the HUD beside the shop's, and the panel
// with the three slots' cards and the first-use hint, on a canvas of its own.
namespace farm {

class Engine;
class GameContent;
class GameObject;

/// Builds the board; `hud` is the HUD's canvas, which gets the board's button.
void buildOrderBoard(Engine& engine, const GameContent& content, GameObject& hud);

}  // namespace farm

#pragma once
// Builds the title scene (build index 1): its play button loads the farm.
namespace farm {

class Engine;
class GameContent;

/// The farm backdrop, the logo that bounces in, the play button, the settings button with
/// its row, the exit box, and the scene's sound and music.
void buildTitleScene(Engine& engine, const GameContent& content);

}  // namespace farm

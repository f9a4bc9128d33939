#pragma once
// The warehouse dialog of the farm scene (DaiLogMainHouse with its product lists, information
// area and sell button, filled from the content tables) and the main house that opens it.
namespace farm {

class Engine;
class GameContent;
class GameObject;

/// Builds the dialog on its own canvas, hidden below the screen, and gives the scene's main
/// house (`house`, "HuongDanbandau.nhachinh") its MainHouse, later looks and click area.
void buildWarehouse(Engine& engine, const GameContent& content, GameObject& house);

}  // namespace farm

#pragma once
// Builds the farm scene "Farm" from the content tables.
namespace farm {

class Engine;
class GameContent;

/// Builds the scene's objects in the order their creation steps must run: ManagerGame first
/// (it loads the cell records), the tutorial after it (it may clear the tutorial cell), the
/// grid numbering before the cells, then the map, the HUD and the dialogs.
void buildFarmScene(Engine& engine, const GameContent& content);

}  // namespace farm

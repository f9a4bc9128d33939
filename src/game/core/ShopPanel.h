#pragma once
// The shop of the farm scene: ShopCs on its own canvas, with the tabbed lists of things to
// build, the seed list, and the shop button on the HUD.
namespace farm {

class ConTrollerExpLv;
class Engine;
class GameContent;
class GameObject;
class ManagerGame;

/// Builds the shop, closed, with its button on `hud`; its cards choose `mg`'s modes.
/// Level-locked items use the buttons of the level controller (`levels.mokhoa[i]`, its dialog
/// built), moved into the lists, so they unlock with the level.
void buildShop(Engine& engine, const GameContent& content, ManagerGame& mg,
               ConTrollerExpLv& levels, GameObject& hud);

}  // namespace farm

#pragma once
// The shop of the farm scene: ShopCs on its own canvas, with the tabbed lists of things to
// build, the seed list, and the shop button on the HUD.
namespace farm {

class Engine;
class GameContent;

/// Builds the shop, closed. Level-locked items use the level controller's buttons
/// (ConTrollerExpLv.mokhoa[i]), moved into the lists, so they unlock with the level. Needs
/// ManagerGame, the HUD and the level-up dialog built before.
void buildShop(Engine& engine, const GameContent& content);

}  // namespace farm

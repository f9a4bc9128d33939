#pragma once
// The templates of the production buildings (object kinds 6, 7 and 8: NhaMaySanXuat1, 2 and 3)
// and their shared parts: the building's art, its cell-sized area and click box, the smoke,
// the countdown clock, its panel, MoveObjAll, and the recipe the content tables give its kind.
#include <string>

#include "game/content/GameContent.h"
#include "platform/scene/Engine.h"

namespace farm {

class FactoryBuilding;

/// The template of production kind `kind`; an empty template when the kind is not one.
Template productionTemplate(const GameContent& content, int kind);

/// The warehouse picture of a product; empty when `ref` names none.
std::string productIcon(const GameContent& content, ProductRef ref);

/// The parts every building shares, on `root`, wired into `owner` (its component, already
/// added, after the building's first child): the click box, the countdown clock, MoveObjAll,
/// the finish and shovel effects. The building's area stays off until its arrival.
void buildingParts(Engine& e, GameObject& root, FactoryBuilding& owner);

}  // namespace farm

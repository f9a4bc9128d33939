#pragma once
// Short-lived effects created where something happens on the farm (a placement, a harvest, a
// level-up): a sprite that pops in and is destroyed after its time; and the picture of a
// product that rises with "+1" where the product was made or collected.
#include <string>

#include "platform/scene/Engine.h"

namespace farm {

/// A short-lived effect: `sprite` pops in and is destroyed after `seconds`.
Template effectTemplate(std::string name, std::string sprite, double seconds);

/// The product rising from where it came, with "+1" beside it, gone a second later. Its
/// first child is the picture, whose sprite the creator sets (showRisingProduct).
Template risingProduct();
/// Creates `popup` (a risingProduct) at `at` showing `icon`.
void showRisingProduct(Engine& engine, const Template& popup, Vec3 at, const std::string& icon);

}  // namespace farm

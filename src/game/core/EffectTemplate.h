#pragma once
// Short-lived effects created where something happens on the farm (a placement, a harvest, a
// level-up): a sprite that pops in and is destroyed after its time.
#include <string>

#include "platform/scene/Engine.h"

namespace farm {

/// A short-lived effect: `sprite` pops in and is destroyed after `seconds`.
Template effectTemplate(std::string name, std::string sprite, double seconds);

}  // namespace farm

#pragma once
// The object templates of the farm scene that the farm core creates.
#include <string>

#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

/// A field plot (kind 1) with its crop, tilling indicator, countdown clock and move handle.
Template fieldPlotTemplate(const GameContent& content);

/// A short-lived effect: `sprite` pops in and is destroyed after `seconds`.
Template effectTemplate(std::string name, std::string sprite, double seconds);

}  // namespace farm

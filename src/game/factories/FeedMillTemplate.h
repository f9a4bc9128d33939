#pragma once
// The feed mill's template (object kind 9): the mill's art with its turning wheel `ngoay` as
// first child, the shared building parts, the recipe tables from the content's feed-mill
// recipes, the recipe choice dialog and the production panel.
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

/// An empty template when the content has no feed mill with its two looks.
Template feedMillTemplate(const GameContent& content);

}  // namespace farm

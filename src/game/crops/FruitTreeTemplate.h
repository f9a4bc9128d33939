#pragma once
// The template of a fruit tree kind: the base (GocCayAnQua, its cell-sized area and the canopy
// area used while ripe) with the tree (CayAnQua, the kind's three looks) as its first child,
// the countdown clock and the ripe marker above it, and the picking effect.
#include "platform/scene/Engine.h"

namespace farm {

struct KindDef;

/// `kind` must be a fruit tree kind of the loaded content.
Template fruitTreeTemplate(const KindDef& kind);

/// The picking effect: a burst with three fruit flying up from it.
Template fruitPickEffect(const std::string& fruit);

}  // namespace farm

#pragma once
// Pieces that the templates of placed objects share: the cell-sized area, the badges drawn
// above every object of the map, the countdown clock and the move marker.
#include <string>

#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace farm {

/// Above every object and crop of the map (those draw at a few hundred).
inline constexpr int kBadgeOrder = 4000;

/// A cell's diamond drawn in by a small fraction of a cell on every side, so that it overlaps
/// its own cell only (and, after a drop, anything standing on that cell), never a neighbour.
PolygonShape cellArea();

/// A child `name` of `parent` at `at`, drawing `art` above the map's objects.
GameObject& badge(Engine& e, const char* name, GameObject& parent, Vec3 at, const char* art);

/// The bubble that tells an object is ready to collect, a child `name` of `parent` with its tip
/// at `tip`: it holds `item`'s picture at `itemScale` (its first child), so readiness is told
/// by a shape and a picture, not by a colour alone. Starts off.
GameObject& readyBubble(Engine& e, const char* name, GameObject& parent, Vec3 tip,
                        const std::string& item, float itemScale);

/// The countdown clock (DongHoAllGame with its badge and time), a child named `name` of
/// `parent` at `at`; starts off.
GameObject& countdownClock(Engine& e, const char* name, GameObject& parent, Vec3 at);

/// The arrows MoveObjAll shows on a lifted object.
Template moveMarker();

/// Shows the move marker of a lifted `owner`: `marker` again, or, the first time, a copy of
/// `tmpl` made its child at scale 1 and kept in `marker`.
void showMoveMarker(ObjectRef& marker, const Template& tmpl, GameObject& owner);

/// The shovel's puff where the player tapped (z 0), gone after `seconds`: the time the object
/// takes to be dug up. Nothing when `xeng` is empty.
void shovelPuff(Engine& e, const Template& xeng, Vec3 at, double seconds);

}  // namespace farm

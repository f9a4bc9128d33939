#pragma once
// Finding room on a screen crowded with controls: a panel that cannot stand where it belongs
// goes to the nearest place that covers none of them.
#include <optional>
#include <span>

#include "platform/render/DrawList.h"

namespace farm {

/// The top-left corner of a `size` rectangle inside `bounds` that overlaps none of `busy`, as
/// near `near` (a top-left corner too) as can be; none when there is no such place. The corners
/// tried line the rectangle up with `near`, with the bounds' edges and `gap` beside each busy
/// rectangle, so it can sit in a gap between a HUD's rows or columns.
std::optional<Vec2> nearestFreePlace(Vec2 size, Rect bounds, Vec2 near, std::span<const Rect> busy,
                                     float gap);

}  // namespace farm

#pragma once
// What changed between two frames, so a backend that keeps the last picture repaints only
// there. Equal commands of both lists are paired in order; a pixel that only paired commands
// touch gets the same commands in the same order in both frames, so it looks the same. The
// unpaired ones (gone from the old list, new in the new one) bound all that must be repainted.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"

namespace farm {

struct DrawListChanges {
    std::vector<size_t> removed;  // indices into the old list, ascending
    std::vector<size_t> added;    // indices into the new list, ascending
    // Of those, the (old, new) pairs that stand in each other's place: a command that changed
    // where both lists have it, which may still draw the same pixels.
    std::vector<std::pair<size_t, size_t>> replaced;
};

/// Pairs equal commands in order, looking up to `lookahead` commands ahead for one inserted or
/// dropped; beyond that a change counts as a removal plus an addition, which is never wrong,
/// only more to repaint.
DrawListChanges diffDrawLists(const DrawList& before, const DrawList& after, size_t lookahead = 48);

/// Joins rectangles that overlap or lie so close that one repaint of both together costs no
/// more area than two, so no pixel is painted twice and few passes are made. The union
/// covers every input.
std::vector<Rect> mergeAreas(std::vector<Rect> areas);

/// What is left of the areas once `hole` is cut out of them: for each area it overlaps, the
/// bands above and below the hole and the pieces beside it, which share no pixel.
std::vector<Rect> subtractArea(const std::vector<Rect>& areas, Rect hole);

}  // namespace farm

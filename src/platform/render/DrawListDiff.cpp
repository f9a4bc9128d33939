/*
 * Works out where two frames' pictures differ. diffDrawLists walks both command lists with one
 * index each, pairing equal commands; on a mismatch it asks aheadOf in both directions for the
 * nearest place where they agree again. The other two functions work on rectangles alone:
 * mergeAreas joins them through bounding until no pair qualifies, and subtractArea cuts one out of
 * the rest. No state is kept between calls.
 */
#include "platform/render/DrawListDiff.h"

#include <algorithm>

namespace farm {

namespace {

/// Offset ahead of `from` where `item` next appears in `list`, or 0 when not within `limit`.
size_t aheadOf(const DrawCommand& item, const std::vector<DrawCommand>& list, size_t from,
               size_t limit) {
    // `limit` counts the commands after `from`: with from 2 and limit 1 only index 3 is tried. An
    // offset found is at least 1, which leaves 0 free for "not found".
    const size_t end = std::min(list.size(), from + 1 + limit);
    for (size_t k = from + 1; k < end; ++k)
        if (list[k] == item) return k - from;
    return 0;
}

float area(Rect r) { return r.w * r.h; }

Rect bounding(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DrawListChanges diffDrawLists(const DrawList& before, const DrawList& after, size_t lookahead) {
    const auto& a = before.commands;
    const auto& b = after.commands;
    DrawListChanges out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        // The nearer resynchronisation wins: commands inserted into the new list, or commands
        // dropped from the old one.
        const size_t inserted = aheadOf(a[i], b, j, lookahead);
        const size_t dropped = aheadOf(b[j], a, i, lookahead);
        // A tie counts as an insertion. For a, b, c against b, a, c both offsets are 1: new 0 is
        // added, the two a's pair, then old 1 is removed.
        if (inserted && (!dropped || inserted <= dropped)) {
            for (size_t k = 0; k < inserted; ++k) out.added.push_back(j++);
        } else if (dropped) {
            for (size_t k = 0; k < dropped; ++k) out.removed.push_back(i++);
        } else {
            out.replaced.emplace_back(i, j);
            out.removed.push_back(i++);
            out.added.push_back(j++);
        }
    }
    for (; i < a.size(); ++i) out.removed.push_back(i);
    for (; j < b.size(); ++j) out.added.push_back(j);
    return out;
}

std::vector<Rect> mergeAreas(std::vector<Rect> areas) {
    std::erase_if(areas, [](Rect r) { return !(r.w > 0 && r.h > 0); });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t p = 0; p < areas.size() && !merged; ++p)
            for (size_t q = p + 1; q < areas.size(); ++q) {
                const Rect joined = bounding(areas[p], areas[q]);
                // Overlapping areas join even at a higher cost: two 10×10 squares offset by (5, 5)
                // become 225 against 200. Separate ones join only if the area doesn't grow.
                if (area(joined) > area(areas[p]) + area(areas[q]) && !areas[p].overlaps(areas[q]))
                    continue;
                areas[p] = joined;
                areas.erase(areas.begin() + std::ptrdiff_t(q));
                // The grown rectangle may now meet ones already passed over, so the search starts
                // again. Each join shortens the list, so this ends.
                merged = true;
                break;
            }
    }
    return areas;
}

std::vector<Rect> subtractArea(const std::vector<Rect>& areas, Rect hole) {
    std::vector<Rect> out;
    auto keep = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    for (const Rect& a : areas) {
        if (!a.overlaps(hole)) {
            out.push_back(a);
            continue;
        }
        const float ax1 = a.x + a.w, ay1 = a.y + a.h, hx1 = hole.x + hole.w, hy1 = hole.y + hole.h;
        const float top = std::max(a.y, hole.y), bottom = std::min(ay1, hy1);
        // Cutting {3, 3, 4, 4} from a 10×10 area gives bands of 30 and 30 and side pieces of 12
        // and 12, together 84. Where the hole reaches an edge, that piece is empty and keep drops
        // it.
        keep(a.x, a.y, ax1, top);
        keep(a.x, bottom, ax1, ay1);
        keep(a.x, top, std::max(a.x, hole.x), bottom);
        keep(std::min(ax1, hx1), top, ax1, bottom);
    }
    return out;
}

}  // namespace farm

/*
 * Searches by trial: candidate x and y values come from the wanted corner, the bounds and the
 * sides of each busy rectangle, then each x is paired with each y and the nearest pair that fits
 * is kept. The work grows with the cube of the number of busy rectangles, which suits a handful of
 * controls.
 */
#include "platform/render/FreePlace.h"

#include <algorithm>
#include <vector>

namespace farm {

std::optional<Vec2> nearestFreePlace(Vec2 size, Rect bounds, Vec2 near, std::span<const Rect> busy,
                                     float gap) {
    std::vector<float> xs{near.x, bounds.x, bounds.x + bounds.w - size.x};
    std::vector<float> ys{near.y, bounds.y, bounds.y + bounds.h - size.y};
    for (const Rect& b : busy) {
        // For a width of 100 and a gap of 16, a busy rectangle at x 200 and 50 wide gives 84,
        // ending 16 short of it, and 266, starting 16 past it.
        xs.insert(xs.end(), {b.x - gap - size.x, b.x + b.w + gap});
        ys.insert(ys.end(), {b.y - gap - size.y, b.y + b.h + gap});
    }
    // Half a pixel of slack at the bounds, so a place computed flush with an edge still counts.
    constexpr float kSlack = 0.5f;
    std::optional<Vec2> best;
    float bestDistance = 0;
    for (float x : xs)
        for (float y : ys) {
            const Rect r{x, y, size.x, size.y};
            if (x < bounds.x - kSlack || y < bounds.y - kSlack ||
                x + size.x > bounds.x + bounds.w + kSlack || y + size.y > bounds.y + bounds.h + kSlack)
                continue;
            if (std::any_of(busy.begin(), busy.end(), [&](const Rect& b) { return r.overlaps(b); }))
                continue;
            const float d = (x - near.x) * (x - near.x) + (y - near.y) * (y - near.y);
            // Squared distances order the same way as real ones, so no root is needed. On a tie
            // the candidate tried first stays.
            if (!best || d < bestDistance) {
                best = Vec2{x, y};
                bestDistance = d;
            }
        }
    return best;
}

}  // namespace farm

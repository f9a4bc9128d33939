#pragma once
// Where a piece of art is fully opaque and where it is fully see-through. What is drawn under
// an opaque part is hidden once the art is drawn over it with normal blending at full alpha,
// and the art changes nothing where it is see-through, so a repaint may skip either there.
#include <array>

#include <SDL.h>

namespace farm {

struct ArtCoverage {
    static constexpr size_t kMost = 3;     // rectangles of each kind: enough for most art
    std::array<SDL_Rect, kMost> opaque{};  // largest first; unused ones are empty
    std::array<SDL_Rect, kMost> clear{};
};

/// A few large rectangles, in the surface's pixels, in which every pixel is fully opaque, and a
/// few in which every pixel has zero alpha; they share no pixel. Found on a grid of small
/// blocks, so each may be a little smaller than the largest one; never larger. A surface
/// without alpha is opaque all over.
ArtCoverage artCoverage(const SDL_Surface& surface);

}  // namespace farm

#pragma once
// Where a piece of art is fully opaque. Anything drawn under that part of it is hidden once it
// is drawn with normal blending at full alpha, so a repaint may skip it there.
#include <SDL.h>

namespace farm {

/// A large rectangle, in the surface's pixels, in which every pixel is fully opaque (empty when
/// there is none worth having). Found on a grid of small blocks, so it may be a little smaller
/// than the largest one; never larger. A surface without alpha is opaque all over.
SDL_Rect opaqueArea(const SDL_Surface& surface);

}  // namespace farm

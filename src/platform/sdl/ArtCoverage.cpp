#include "platform/sdl/ArtCoverage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace farm {

namespace {

constexpr int kBlock = 8;          // pixels per block side: a fine enough grid, cheap to scan
constexpr int kLeastBlocks = 16;   // a smaller rectangle saves less than it costs to use

/// The largest rectangle of true cells in a row-major grid (the histogram method: each row's
/// column heights of true cells, and for each the widest run at least that high).
SDL_Rect largestRectangle(const std::vector<bool>& cells, int w, int h) {
    std::vector<int> height(size_t(w) + 1, 0);  // a sentinel column of height 0
    std::vector<int> stack;
    SDL_Rect best{0, 0, 0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool on = cells[size_t(y) * size_t(w) + size_t(x)];
            height[size_t(x)] = on ? height[size_t(x)] + 1 : 0;
        }
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            while (!stack.empty() && height[size_t(stack.back())] >= height[size_t(x)]) {
                const int tall = height[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (tall * (x - left) > best.w * best.h) best = {left, y - tall + 1, x - left, tall};
            }
            stack.push_back(x);
        }
    }
    return best;
}

/// The largest rectangles of the grid's true cells, one after another, in pixels.
std::array<SDL_Rect, ArtCoverage::kMost> largestRectangles(std::vector<bool> cells, int w, int h) {
    std::array<SDL_Rect, ArtCoverage::kMost> out{};
    for (SDL_Rect& r : out) {
        const SDL_Rect c = largestRectangle(cells, w, h);
        if (c.w * c.h < kLeastBlocks) break;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) cells[size_t(y) * size_t(w) + size_t(x)] = false;
        r = {c.x * kBlock, c.y * kBlock, c.w * kBlock, c.h * kBlock};
    }
    return out;
}

}  // namespace

ArtCoverage artCoverage(const SDL_Surface& surface) {
    ArtCoverage out;
    if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return out;
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) {
        out.opaque[0] = {0, 0, surface.w, surface.h};
        return out;
    }
    // Only whole blocks count, so the edges of a surface whose size is no multiple of a block
    // are left out: a smaller rectangle is never wrong.
    const int bw = surface.w / kBlock, bh = surface.h / kBlock;
    if (bw * bh < kLeastBlocks) return out;
    std::vector<bool> opaque(size_t(bw) * size_t(bh), true), clear(opaque.size(), true);
    for (int y = 0; y < bh * kBlock; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          std::ptrdiff_t(y) * surface.pitch);
        for (int bx = 0; bx < bw; ++bx) {
            Uint32 all = alpha, any = 0;
            for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x) {
                all &= row[x];
                any |= row[x];
            }
            const size_t cell = size_t(y / kBlock) * size_t(bw) + size_t(bx);
            if ((all & alpha) != alpha) opaque[cell] = false;
            if ((any & alpha) != 0) clear[cell] = false;
        }
    }
    out.opaque = largestRectangles(std::move(opaque), bw, bh);
    out.clear = largestRectangles(std::move(clear), bw, bh);
    return out;
}

}  // namespace farm

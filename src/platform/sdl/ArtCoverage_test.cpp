// Where art is opaque and where see-through: every pixel inside the rectangles found is, and
// they find most such pixels.
#include "platform/sdl/ArtCoverage.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlHandles.h"

namespace farm {
namespace {

/// A surface of `w` × `h` opaque pixels, with `alpha` over the pixels `seeThrough` holds.
SurfacePtr surface(int w, int h, SDL_Rect seeThrough = {}, Uint8 alpha = 0,
                   Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    // SDL_FillRect stores the mapped value without blending, so the second fill replaces the alpha
    // of 255 rather than mixing with it. An empty `seeThrough` leaves the surface opaque
    // throughout.
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    if (seeThrough.w > 0) SDL_FillRect(s.get(), &seeThrough, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
    return s;
}

/// Whether every pixel of `r` has an alpha `ok` accepts.
template <class Alpha>
bool everyPixel(const SDL_Surface& s, SDL_Rect r, Alpha ok) {
    // An empty rectangle runs neither loop and gives true, which lets the unused slots of a result
    // pass.
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            Uint8 red, green, blue, a;
            const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
            // For a format without an alpha channel SDL reports 255, so RGB888 pixels count as
            // opaque. The cast needs 32-bit pixels.
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s.format, &red, &green, &blue, &a);
            if (!ok(a)) return false;
        }
    return true;
}

bool sameRect(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(ArtCoverage, FindsOpaqueAndSeeThroughPartsAndNothingElse) {
    // The expected values follow blocks of 8 pixels. The pixel at (30, 20) spoils the block at x
    // 24 to 31, y 16 to 23; the full-width part below it, 64 × 40 = 2560 pixels, beats the 32 × 64
    // = 2048 to its right. 70 × 45 keeps whole blocks only, 64 × 40, while the 30 × 30 surface
    // without alpha comes back whole, not cut to 24 × 24.
    const struct {
        const char* name;
        SurfacePtr art;
        SDL_Rect opaque, clear;  // the largest of each
    } cases[] = {
        {"opaque all over", surface(64, 48), {0, 0, 64, 48}, {}},
        {"a see-through band", surface(64, 64, {0, 0, 64, 32}), {0, 32, 64, 32}, {0, 0, 64, 32}},
        {"one pixel a level short of opaque", surface(64, 64, {30, 20, 1, 1}, 254), {0, 24, 64, 40}, {}},
        {"see-through all over", surface(64, 64, {0, 0, 64, 64}), {}, {0, 0, 64, 64}},
        {"translucent all over", surface(64, 64, {0, 0, 64, 64}, 128), {}, {}},
        {"too small to be worth it", surface(24, 24), {}, {}},
        {"a size that is no multiple of the grid", surface(70, 45), {0, 0, 64, 40}, {}},
        {"no alpha at all", surface(30, 30, {0, 0, 30, 30}, 0, SDL_PIXELFORMAT_RGB888), {0, 0, 30, 30}, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.art) << SDL_GetError();
        const ArtCoverage got = artCoverage(*c.art);
        EXPECT_TRUE(sameRect(got.opaque[0], c.opaque)) << c.name;
        EXPECT_TRUE(sameRect(got.clear[0], c.clear)) << c.name;
        std::vector<SDL_Rect> all;
        for (SDL_Rect r : got.opaque) {
            EXPECT_TRUE(everyPixel(*c.art, r, [](Uint8 a) { return a == 255; })) << c.name;
            all.push_back(r);
        }
        for (SDL_Rect r : got.clear) {
            EXPECT_TRUE(everyPixel(*c.art, r, [](Uint8 a) { return a == 0; })) << c.name;
            all.push_back(r);
        }
        // Both lists together give 6 rectangles and 15 pairs, so opaque ones are checked against
        // clear ones as well as their own kind. An empty rectangle intersects nothing.
        for (size_t p = 0; p < all.size(); ++p)
            for (size_t q = p + 1; q < all.size(); ++q)
                EXPECT_FALSE(SDL_HasIntersection(&all[p], &all[q])) << c.name << ": two overlap";
    }
}

}  // namespace
}  // namespace farm

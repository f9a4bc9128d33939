// The opaque area of art: every pixel inside it is fully opaque, and it finds most of them.
#include "platform/sdl/OpaqueArea.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlHandles.h"

namespace farm {
namespace {

/// A surface of `w` × `h` opaque pixels, with `alpha` over the pixels `seeThrough` holds.
SurfacePtr surface(int w, int h, SDL_Rect seeThrough = {}, Uint8 alpha = 0,
                   Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    if (seeThrough.w > 0) SDL_FillRect(s.get(), &seeThrough, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
    return s;
}

// True for an empty rectangle, so cases that expect no area rest on the exact comparison alone.
bool allOpaque(const SDL_Surface& s, SDL_Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            Uint8 red, green, blue, a;
            // Rows are stepped in bytes by the pitch, which may exceed the width × 4.
            const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s.format, &red, &green, &blue, &a);
            if (a != 255) return false;
        }
    return true;
}

TEST(OpaqueArea, CoversOnlyOpaquePixels) {
    // Expected areas end on blocks of 8 pixels: the 8-row band leaves 64 × 56, and a single alpha
    // of 254 at row 20 costs rows 16 to 23, so the answer starts at row 24. A 12 × 12 surface
    // holds one whole block, 8 × 8, and still counts as having no area.
    const struct {
        const char* name;
        SurfacePtr art;
        SDL_Rect expected;
    } cases[] = {
        {"opaque all over", surface(64, 48), {0, 0, 64, 48}},
        {"a see-through border", surface(64, 64, {0, 0, 64, 8}), {0, 8, 64, 56}},
        {"one pixel a level short of opaque", surface(64, 64, {30, 20, 1, 1}, 254), {0, 24, 64, 40}},
        {"see-through all over", surface(64, 64, {0, 0, 64, 64}), {0, 0, 0, 0}},
        {"too small to be worth it", surface(12, 12), {0, 0, 0, 0}},
        {"a size that is no multiple of the grid", surface(70, 45), {0, 0, 64, 40}},
        {"no alpha at all", surface(30, 30, {0, 0, 30, 30}, 0, SDL_PIXELFORMAT_RGB888), {0, 0, 30, 30}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.art) << SDL_GetError();
        const SDL_Rect got = opaqueArea(*c.art);
        // Where nothing is found, x and y must be zero as well as the size.
        EXPECT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_EQ(got.y, c.expected.y) << c.name;
        EXPECT_EQ(got.w, c.expected.w) << c.name;
        EXPECT_EQ(got.h, c.expected.h) << c.name;
        // Reads the pixels themselves, so a wrong rectangle in the table cannot pass just because
        // the result matches it.
        EXPECT_TRUE(allOpaque(*c.art, got)) << c.name;
    }
}

}  // namespace
}  // namespace farm

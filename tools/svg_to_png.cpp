// Renders one SVG of our art to a square PNG of the given side, through the game's own SVG
// rasteriser, so the desktop icons look exactly as the art does in the game.
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/sdl/SvgRaster.h"

int main(int argc, char** argv) {
    int side = 0;
    const std::string_view sideText = argc == 4 ? argv[2] : "";
    auto [end, ec] = std::from_chars(sideText.data(), sideText.data() + sideText.size(), side);
    if (argc != 4 || ec != std::errc() || end != sideText.data() + sideText.size() || side < 1 ||
        side > 4096) {
        std::fprintf(stderr, "usage: svg_to_png IN.svg SIDE OUT.png (SIDE from 1 to 4096 pixels)\n");
        return 2;
    }
    std::string error;
    farm::SurfacePtr surface = farm::rasteriseSvg(argv[1], side, side, &error);
    if (!surface) {
        std::fprintf(stderr, "svg_to_png: %s\n", error.c_str());
        return 1;
    }
    if (surface->w != side || surface->h != side) {
        std::fprintf(stderr, "svg_to_png: %s is not square: it drew %dx%d\n", argv[1], surface->w, surface->h);
        return 1;
    }
    if (IMG_SavePNG(surface.get(), argv[3]) != 0) {
        std::fprintf(stderr, "svg_to_png: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}

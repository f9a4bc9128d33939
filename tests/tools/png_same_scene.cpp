// Tells whether two PNGs show the same scene: the same size, and every 80×80 tile within a
// small mean difference. GPU and software renderers filter edges differently, so exact pixels
// cannot be asked of a window; a missing or moved object still changes its tile a lot.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* loadRgba(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_same_scene A.png B.png\n");
        return 2;
    }
    SDL_Surface* a = loadRgba(argv[1]);
    SDL_Surface* b = loadRgba(argv[2]);
    if (!a || !b) return 2;
    if (a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    constexpr int kTile = 80;
    constexpr double kMaxTileDifference = 0.06;  // mean of |a-b| over the tile's RGB, 0..1
    int bad = 0;
    double worst = 0;
    for (int ty = 0; ty < a->h; ty += kTile)
        for (int tx = 0; tx < a->w; tx += kTile) {
            double sum = 0;
            int count = 0;
            for (int y = ty; y < std::min(ty + kTile, a->h); ++y) {
                auto* pa = static_cast<Uint8*>(a->pixels) + y * a->pitch;
                auto* pb = static_cast<Uint8*>(b->pixels) + y * b->pitch;
                for (int x = tx; x < std::min(tx + kTile, a->w); ++x)
                    for (int c = 0; c < 3; ++c, ++count) sum += std::abs(pa[x * 4 + c] - pb[x * 4 + c]);
            }
            double mean = sum / count / 255.0;
            worst = std::max(worst, mean);
            if (mean > kMaxTileDifference) {
                std::fprintf(stderr, "tile at %d,%d differs by %.3f\n", tx, ty, mean);
                ++bad;
            }
        }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    std::printf("worst tile difference %.4f\n", worst);
    return bad ? 1 : 0;
}

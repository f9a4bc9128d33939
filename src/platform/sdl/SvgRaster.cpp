#include "platform/sdl/SvgRaster.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL_image.h>

namespace farm {

namespace {

bool anyVisiblePixel(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const Uint32 amask = s->format->Amask;
    bool found = false;
    for (int y = 0; y < s->h && !found; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) {
                found = true;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return found;
}

}  // namespace

SurfacePtr rasteriseSvg(const std::filesystem::path& file, int width, int height,
                        std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        *error = file.string() + ": cannot read: " + sdlError();
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    if (!surface) {
        *error = file.string() + ": cannot draw: " + IMG_GetError();
        return nullptr;
    }
    // Only 32-bit output is expected from the SVG loader; anything else is not art we made.
    if (surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) {
        *error = file.string() + ": cannot draw: unexpected raster format";
        return nullptr;
    }
    if (!anyVisiblePixel(surface.get())) {
        *error = file.string() + ": cannot draw: the drawing is empty (truncated or no shapes)";
        return nullptr;
    }
    return surface;
}

bool checkSpriteArt(const SpriteInfo& sprite, std::string* error) {
    // 128 px on the long side keeps the check quick yet large enough that thin outlines
    // still cover pixels.
    constexpr float kCheckSide = 128;
    float scale = std::min(1.f, kCheckSide / std::max({sprite.size.x, sprite.size.y, 1.f}));
    int w = std::max(1, int(std::lround(sprite.size.x * scale)));
    int h = std::max(1, int(std::lround(sprite.size.y * scale)));
    return rasteriseSvg(sprite.file, w, h, error) != nullptr;
}

bool checkArt(const SpriteCatalog& catalog, std::string* error) {
    std::map<std::string, std::string> failures;  // by name, for a stable report
    catalog.forEach([&](const std::string& name, const SpriteInfo& info) {
        std::string why;
        if (!checkSpriteArt(info, &why)) failures.emplace(name, std::move(why));
    });
    error->clear();
    for (const auto& [name, why] : failures) {
        if (!error->empty()) *error += '\n';
        *error += "art \"" + name + "\": " + why;
    }
    return failures.empty();
}

}  // namespace farm

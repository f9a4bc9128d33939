#include "platform/sdl/SvgRaster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/InParallel.h"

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

namespace {

/// Whether the file's last markup closes the root element: a file cut short may still draw
/// the shapes it has, so drawing alone would not notice.
bool endsWithRootClose(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto trim = [&] {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    };
    // Comments may follow the root.
    for (trim(); text.ends_with("-->") && text.rfind("<!--") != std::string::npos; trim())
        text.resize(text.rfind("<!--"));
    const size_t open = text.rfind("</");
    if (open == std::string::npos || text.back() != '>') return false;
    const std::string name = text.substr(open + 2, text.size() - open - 3);
    return name == "svg" || name.ends_with(":svg");
}

}  // namespace

bool checkSpriteArt(const SpriteInfo& sprite, std::string* error) {
    // 128 px on the long side keeps the check quick yet large enough that thin outlines
    // still cover pixels.
    constexpr float kCheckSide = 128;
    float scale = std::min(1.f, kCheckSide / std::max({sprite.size.x, sprite.size.y, 1.f}));
    int w = std::max(1, int(std::lround(sprite.size.x * scale)));
    int h = std::max(1, int(std::lround(sprite.size.y * scale)));
    if (!rasteriseSvg(sprite.file, w, h, error)) return false;
    if (!endsWithRootClose(sprite.file)) {
        *error = sprite.file.string() + ": cut short: it does not end with </svg>";
        return false;
    }
    return true;
}

bool checkArt(const SpriteCatalog& catalog, std::string* error) {
    std::vector<std::pair<std::string, const SpriteInfo*>> sprites;
    catalog.forEach([&](const std::string& name, const SpriteInfo& info) { sprites.emplace_back(name, &info); });
    std::sort(sprites.begin(), sprites.end());  // a stable report, by name

    // Every file is parsed, so the check is spread over the cores: it then takes about as long
    // as the largest file alone.
    std::vector<std::string> why(sprites.size());
    std::vector<char> failed(sprites.size(), 0);
    inParallel(sprites.size(), [&](size_t i) { failed[i] = !checkSpriteArt(*sprites[i].second, &why[i]); });
    error->clear();
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!failed[i]) continue;
        if (!error->empty()) *error += '\n';
        *error += "art \"" + sprites[i].first + "\": " + why[i];
    }
    return error->empty();
}

}  // namespace farm

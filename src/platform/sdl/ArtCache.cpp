#include "platform/sdl/ArtCache.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"
#include "platform/sdl/SvgRaster.h"

namespace farm {

namespace {

constexpr double kStep = 1.1;
// Larger textures cost more memory than the sharpness is worth (a backdrop zoomed far in).
constexpr int kMaxSide = 4096;

int stepOf(float scale) {
    // The small tolerance keeps exact steps (1.0, 1.1, ...) on themselves despite rounding.
    return int(std::ceil(std::log(double(scale)) / std::log(kStep) - 1e-4));
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, const SpriteCatalog& catalog, Log& log,
                   size_t budgetBytes)
    : renderer_(renderer), catalog_(catalog), log_(log), budget_(budgetBytes), maxSide_(kMaxSide) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
        if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
    }
}

ArtCache::~ArtCache() = default;

float ArtCache::quantiseScale(float scale) {
    if (!(scale > 0)) return 1;
    return float(std::pow(kStep, stepOf(scale)));
}

ArtCache::Sprite* ArtCache::find(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    const SpriteInfo* info = catalog_.find(name);
    if (!info) {
        if (unknown_.emplace(name).second)
            log_.error("render", "no sprite named \"" + std::string(name) + "\" in the art catalogue");
        return nullptr;
    }
    Sprite& sprite = sprites_[std::string(name)];
    sprite.info = info;
    return &sprite;
}

ArtCache::Art ArtCache::texture(Sprite& sprite, float scale) {
    if (sprite.broken) return {};
    const int step = stepOf(std::max(scale, 1e-3f));
    for (auto& level : sprite.levels)
        if (level.step == step) {
            level.lastUsed = frame_;
            return level.art;
        }

    const Vec2 natural = sprite.info->size;
    double q = std::pow(kStep, step);
    const double longSide = std::max(natural.x, natural.y) * q;
    if (longSide > maxSide_) q *= maxSide_ / longSide;
    const int w = std::max(1, int(std::lround(natural.x * q)));
    const int h = std::max(1, int(std::lround(natural.y * q)));

    std::string error;
    SurfacePtr surface = rasteriseSvg(sprite.info->file, w, h, &error);
    TexturePtr texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) error = sprite.info->file.string() + ": cannot make a texture: " + sdlError();
    }
    if (!texture) {
        sprite.broken = true;
        log_.error("render", error + " (the sprite is not drawn)");
        return {};
    }
    ++rasterisations_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Art art{texture.get(), surface->w, surface->h, float(surface->w) / natural.x};
    bytes_ += size_t(surface->w) * size_t(surface->h) * 4;
    sprite.levels.push_back({step, std::move(texture), art, frame_});
    evictOverBudget();
    return art;
}

size_t ArtCache::textureCount() const {
    size_t n = 0;
    for (const auto& [name, sprite] : sprites_) n += sprite.levels.size();
    return n;
}

void ArtCache::evictOverBudget() {
    // Eviction is rare (only past the budget), so a scan for the oldest is cheap enough.
    while (bytes_ > budget_) {
        Sprite* oldestSprite = nullptr;
        size_t oldestIndex = 0;
        for (auto& [name, sprite] : sprites_)
            for (size_t i = 0; i < sprite.levels.size(); ++i) {
                const auto& level = sprite.levels[i];
                if (level.lastUsed >= frame_) continue;
                if (!oldestSprite || level.lastUsed < oldestSprite->levels[oldestIndex].lastUsed) {
                    oldestSprite = &sprite;
                    oldestIndex = i;
                }
            }
        if (!oldestSprite) return;  // everything is in use this frame
        const Art& art = oldestSprite->levels[oldestIndex].art;
        bytes_ -= size_t(art.width) * size_t(art.height) * 4;
        oldestSprite->levels.erase(oldestSprite->levels.begin() + long(oldestIndex));
    }
}

}  // namespace farm

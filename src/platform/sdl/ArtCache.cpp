/*
 * Turns a sprite name and a scale into an SDL texture and keeps the results under a byte budget. A
 * caller looks a sprite up with find(), may warm many with prepare(), then asks texture(), which
 * answers from the sprite's levels, rasterises on the spot or hands a big job to the worker.
 * However a surface was made, it enters through add(), which counts its bytes and evicts.
 * nextFrame() should run once per frame, because eviction spares just the levels stamped with the
 * current `frame_`.
 */
#include "platform/sdl/ArtCache.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"
#include "platform/sdl/SvgRaster.h"

namespace farm {

namespace {

// Step n stands for a scale of 1.1^n, so scales below 1 have negative steps.
constexpr double kStep = 1.1;
// Larger textures cost more memory than the sharpness is worth (a backdrop zoomed far in).
constexpr int kMaxSide = 4096;

// Needs a scale above 0, as the logarithm has no finite value otherwise; callers check or clamp
// first. For 1.05 the quotient is about 0.51, which rounds up to step 1.
int stepOf(float scale) {
    // The small tolerance keeps exact steps (1.0, 1.1, ...) on themselves despite rounding.
    return int(std::ceil(std::log(double(scale)) / std::log(kStep) - 1e-4));
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, const SpriteCatalog& catalog, Log& log,
                   size_t budgetBytes, const std::filesystem::path& diskDir,
                   const std::filesystem::path& shippedDir)
    : renderer_(renderer), catalog_(catalog), log_(log), budget_(budgetBytes), maxSide_(kMaxSide),
      disk_(diskDir.empty() && shippedDir.empty()
                ? nullptr
                : std::make_unique<RasterDiskCache>(diskDir, shippedDir)) {
    SDL_RendererInfo info;
    // The renderer's limits can only lower the cap. A limit of 0 sets none, and if the query fails
    // kMaxSide stands.
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
        if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
    }
}

ArtCache::~ArtCache() = default;

float ArtCache::quantiseScale(float scale) {
    // Written as a negation so that NaN is caught along with zero and negatives.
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
    // Map nodes stay put when the table grows, so the pointer returned here, and the one a worker
    // job carries, stays valid as more sprites are added.
    Sprite& sprite = sprites_[std::string(name)];
    sprite.info = info;
    return &sprite;
}

ArtCache::Size ArtCache::rasterSize(const Sprite& sprite, int step) const {
    const Vec2 natural = sprite.info->size;
    double q = std::pow(kStep, step);
    const double longSide = std::max(natural.x, natural.y) * q;
    // Lowers the factor for both sides, which keeps the proportions: 8000 × 2000 at step 8 becomes
    // 4096 × 1024. Past the cap, different steps give the same size but remain separate levels.
    if (longSide > maxSide_) q *= maxSide_ / longSide;
    return {std::max(1, int(std::lround(natural.x * q))), std::max(1, int(std::lround(natural.y * q)))};
}

ArtCache::Sprite::Level* ArtCache::levelAt(Sprite& sprite, int step) {
    for (auto& level : sprite.levels)
        if (level.step == step) return &level;
    return nullptr;
}

ArtCache::Sprite::Level* ArtCache::nearestLevel(Sprite& sprite, int step) {
    Sprite::Level* nearest = nullptr;
    for (auto& level : sprite.levels) {
        const int gap = std::abs(level.step - step), best = nearest ? std::abs(nearest->step - step) : INT_MAX;
        // On a tie the larger step wins, as shrinking a texture loses less than stretching one.
        if (gap < best || (gap == best && level.step > nearest->step)) nearest = &level;
    }
    return nearest;
}

bool ArtCache::deferred(const Sprite& sprite, int step) const {
    const Size size = rasterSize(sprite, step);
    return async_ && long(size.width) * size.height > kSyncPixels;
}

int ArtCache::previewStep(const Sprite& sprite, int step) const {
    const Size size = rasterSize(sprite, step);
    // Pixels grow with the square of the scale, hence the root: 16 times too many pixels gives
    // 0.25.
    const double shrink = std::sqrt(double(kSyncPixels) / (double(size.width) * size.height));
    // stepOf() rounds up, so one step is taken off again. For 8000 × 2000 at step -7, 0.513 × 0.25
    // lands on step -21, still 1081 × 270 and over kSyncPixels; step -22 gives 983 × 246.
    return stepOf(float(std::pow(kStep, step) * shrink)) - 1;
}

ArtCache::Art ArtCache::texture(Sprite& sprite, float scale) {
    if (sprite.broken) return {};
    const int step = stepOf(std::max(scale, 1e-3f));
    if (Sprite::Level* level = levelAt(sprite, step)) {
        level->lastUsed = frame_;
        return level->art;
    }
    if (!deferred(sprite, step)) return make(sprite, step);
    if (sprite.pendingStep != step) {
        // A sprite counts once in `waiting_` however often its wanted step changes, matching the
        // single decrement in takeIn().
        if (sprite.pendingStep == INT_MIN) ++waiting_;
        const Size size = rasterSize(sprite, step);
        worker_->submit({&sprite, step, sprite.info->file, size.width, size.height});
        sprite.pendingStep = step;
    }
    if (Sprite::Level* nearest = nearestLevel(sprite, step)) {
        nearest->lastUsed = frame_;
        return nearest->art;
    }
    // Nothing to show yet: a small rasterisation now, the full one when the worker has it.
    return make(sprite, previewStep(sprite, step), true);
}

void ArtCache::prepare(const std::vector<std::pair<Sprite*, float>>& wanted) {
    // The rasterisations texture() would make one by one, made side by side instead.
    struct Item {
        Sprite* sprite;
        int step;
        bool standIn;
    };
    std::vector<Item> batch;
    for (const auto& want : wanted) {
        Sprite* sprite = want.first;
        const float scale = want.second;
        if (sprite->broken) continue;
        int step = stepOf(std::max(scale, 1e-3f));
        if (levelAt(*sprite, step)) continue;
        const bool standIn = deferred(*sprite, step);
        if (standIn) {
            // With any level present, texture() shows the nearest one, so no preview is needed.
            // The full size is still submitted by texture(), not here.
            if (!sprite->levels.empty()) continue;
            step = previewStep(*sprite, step);
        }
        // The same sprite may be wanted several times in a frame; a second level at one step would
        // be wasted memory.
        auto same = [&](const Item& i) { return i.sprite == sprite && i.step == step; };
        if (std::none_of(batch.begin(), batch.end(), same)) batch.push_back({sprite, step, standIn});
    }
    if (batch.size() < 2) return;  // one is no faster here than in texture()
    std::vector<RasterRequest> requests;
    for (const Item& item : batch) {
        const Size size = rasterSize(*item.sprite, item.step);
        requests.push_back({item.sprite->info->file, size.width, size.height, nullptr, {}});
    }
    // Each becomes a texture as soon as it is made, so its pixels are not held beside the rest.
    rasteriseAll(requests, disk_.get(), [&](size_t i) {
        // `requests` and `batch` are filled in the same order, so index i names the same item in
        // both.
        if (requests[i].surface) add(*batch[i].sprite, batch[i].step, std::move(requests[i].surface), batch[i].standIn);
        else fail(*batch[i].sprite, requests[i].error);
    });
}

ArtCache::Art ArtCache::make(Sprite& sprite, int step, bool standIn) {
    const Size size = rasterSize(sprite, step);
    std::string error;
    SurfacePtr surface = rasteriseArt(disk_.get(), sprite.info->file, size.width, size.height, &error);
    if (!surface) {
        fail(sprite, error);
        return {};
    }
    return add(sprite, step, std::move(surface), standIn);
}

ArtCache::Art ArtCache::add(Sprite& sprite, int step, SurfacePtr surface, bool standIn) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        fail(sprite, sprite.info->file.string() + ": cannot make a texture: " + sdlError());
        return {};
    }
    ++rasterisations_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The scale comes from the real width, not from the step, because capping and rounding change
    // it.
    Art art{texture.get(), surface->w, surface->h, float(surface->w) / sprite.info->size.x,
            artCoverage(*surface)};
    bytes_ += size_t(surface->w) * size_t(surface->h) * 4;
    // The level goes in stamped with this frame before eviction runs, so the new texture cannot be
    // the one evicted. The caller gets a copy of `art`, since erasing levels moves their
    // neighbours.
    sprite.levels.push_back({step, std::move(texture), art, frame_, standIn});
    evictOverBudget();
    return art;
}

void ArtCache::fail(Sprite& sprite, const std::string& error) {
    // Both the preview and the worker's job can fail for one sprite; the first failure alone is
    // logged.
    if (sprite.broken) return;
    sprite.broken = true;
    log_.error("render", error + " (the sprite is not drawn)");
}

bool ArtCache::nextFrame() {
    // Counting up first stamps finished art with the new frame, so it cannot be evicted before it
    // has had a chance to be drawn.
    ++frame_;
    return takeFinished();
}

void ArtCache::setAsync(bool on) {
    if (on && !worker_) worker_ = std::make_unique<RasterWorker>(disk_.get());
    if (!on) finishPending();
    async_ = on;
}

void ArtCache::finishPending() {
    if (worker_) worker_->finishAll([this](RasterWorker::Result& r) { takeIn(r); });
}

bool ArtCache::takeFinished() {
    bool added = false;
    // takeIn() stands left of `||` so that it runs for each result, even after one has already
    // counted.
    if (worker_) worker_->takeFinished([&](RasterWorker::Result& r) { added = takeIn(r) || added; });
    return added;
}

bool ArtCache::takeIn(RasterWorker::Result& r) {
    // Owners are sprites of this cache, which are never removed while it lives.
    auto& sprite = *static_cast<Sprite*>(r.job.owner);
    // A result for an older step leaves the newer request pending. This comes before the failure
    // check so that a failed job also stops counting as waiting.
    if (sprite.pendingStep == r.job.step) {
        sprite.pendingStep = INT_MIN;
        --waiting_;
    }
    if (!r.surface) {
        fail(sprite, r.error);
        return false;
    }
    const bool have = std::any_of(sprite.levels.begin(), sprite.levels.end(),
                                  [&](const Sprite::Level& l) { return l.step == r.job.step; });
    // levelAt() returns the first match, so a second level at this step would never be found yet
    // still use budget.
    if (have || sprite.broken) return false;
    dropStandIns(sprite);
    return bool(add(sprite, r.job.step, std::move(r.surface)));
}

void ArtCache::dropStandIns(Sprite& sprite) {
    std::erase_if(sprite.levels, [&](const Sprite::Level& l) {
        if (l.standIn) bytes_ -= size_t(l.art.width) * size_t(l.art.height) * 4;
        return l.standIn;
    });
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
                // Levels used in this frame may already be queued for drawing, so they stay even
                // if that leaves `bytes_` over the budget.
                if (level.lastUsed >= frame_) continue;
                if (!oldestSprite || level.lastUsed < oldestSprite->levels[oldestIndex].lastUsed) {
                    oldestSprite = &sprite;
                    oldestIndex = i;
                }
            }
        if (!oldestSprite) return;  // everything is in use this frame
        const Art& art = oldestSprite->levels[oldestIndex].art;
        // Must come before the erase, which ends the life of what `art` refers to.
        bytes_ -= size_t(art.width) * size_t(art.height) * 4;
        oldestSprite->levels.erase(oldestSprite->levels.begin() + long(oldestIndex));
    }
}

}  // namespace farm

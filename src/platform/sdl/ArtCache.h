#pragma once
// Sprite textures for one SDL_Renderer, rasterised from SVG at the pixel size the screen
// needs. Scales are rounded up to steps of 10 %, so zooming re-rasterises a sprite only when
// it crosses a step, and textures are kept under a byte budget, least recently used first out.
//
// In asynchronous mode (the window) big rasterisations are made on a worker thread and the
// sprite shows its nearest finished size until then, so zooming never stalls a frame; without
// it (offscreen frames, screenshots) every frame is drawn at exactly the sizes it needs.
#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/SpriteCatalog.h"
#include "platform/sdl/ArtCoverage.h"
#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/RasterWorker.h"
#include "platform/sdl/SdlHandles.h"

struct SDL_Renderer;

namespace farm {

class Log;

class ArtCache {
public:
    /// One rasterisation of a sprite. `scale` is texture pixels per natural pixel.
    struct Art {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float scale = 1;
        ArtCoverage coverage;  // where the texture is fully opaque and fully see-through
        explicit operator bool() const { return texture != nullptr; }
    };
    /// A catalogue entry with its rasterisations, one per scale step in use.
    struct Sprite {
        const SpriteInfo* info = nullptr;
        bool broken = false;  // its art failed once; it is skipped from then on
        int pendingStep = INT_MIN;  // the step being made on the worker, if any
        struct Level {
            int step = 0;
            TexturePtr texture;
            Art art;
            unsigned long lastUsed = 0;
            bool standIn = false;  // made small to show until the worker's size is in
        };
        std::vector<Level> levels;
    };

    /// With a `diskDir`, rasterisations are kept there between runs, and with a `shippedDir`
    /// those made when the program was built are read from there (RasterDiskCache).
    ArtCache(SDL_Renderer* renderer, const SpriteCatalog& catalog, Log& log,
             size_t budgetBytes = size_t(256) << 20, const std::filesystem::path& diskDir = {},
             const std::filesystem::path& shippedDir = {});
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    /// The sprite named `name`, or null for a name the catalogue lacks (logged once per name).
    Sprite* find(std::string_view name);
    /// The sprite rasterised at `scale` or the next step above it; empty when its art cannot be
    /// drawn (logged once per sprite, which is then skipped for the rest of the run). In
    /// asynchronous mode a big one may come at another step until the worker has made it.
    Art texture(Sprite& sprite, float scale);

    /// Makes the rasterisations that texture() would need for these (sprite, scale) pairs, on
    /// all cores at once: a frame full of new art (the first, a new scene) then costs about
    /// as much as its largest piece.
    void prepare(const std::vector<std::pair<Sprite*, float>>& wanted);

    /// Marks a new frame: textures used in the current frame are never evicted. Takes in what
    /// the worker has finished; true when that gave a sprite a new size, as takeFinished().
    bool nextFrame();

    /// Whether rasterisations above kSyncPixels go to a worker thread. Switching it off waits
    /// for the worker, so the next frame is drawn at exactly the sizes it needs.
    void setAsync(bool on);
    /// Waits for the worker and takes in everything it was making (before a screenshot).
    void finishPending();
    /// Takes in what the worker has finished; true when a sprite got a size it was shown at
    /// a stand-in for, so a frame drawn before is out of date.
    bool takeFinished();
    /// Whether the worker still has art to make for sprites on screen.
    bool waiting() const { return waiting_ > 0; }
    /// Pixels above which a rasterisation is worth a worker's time: 512 × 512 takes a few ms.
    static constexpr long kSyncPixels = 512L * 512;

    /// `scale` rounded up to the next power of 1.1, so nearby zooms share one rasterisation.
    static float quantiseScale(float scale);

    size_t bytes() const { return bytes_; }
    size_t textureCount() const;
    size_t rasterisations() const { return rasterisations_; }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Size {
        int width, height;
    };
    Size rasterSize(const Sprite& sprite, int step) const;
    static Sprite::Level* levelAt(Sprite& sprite, int step);
    static Sprite::Level* nearestLevel(Sprite& sprite, int step);
    /// Whether texture() leaves this rasterisation to the worker.
    bool deferred(const Sprite& sprite, int step) const;
    /// A step small enough to rasterise at once, shown until the worker's one is ready.
    int previewStep(const Sprite& sprite, int step) const;
    Art make(Sprite& sprite, int step, bool standIn = false);
    Art add(Sprite& sprite, int step, SurfacePtr surface, bool standIn = false);
    /// Drops the sprite's stand-ins, before the size they stood in for goes up beside them.
    void dropStandIns(Sprite& sprite);
    void fail(Sprite& sprite, const std::string& error);
    /// True when the result became a texture.
    bool takeIn(RasterWorker::Result& result);
    void evictOverBudget();

    SDL_Renderer* renderer_;
    const SpriteCatalog& catalog_;
    Log& log_;
    size_t budget_;
    int maxSide_;
    size_t bytes_ = 0;
    size_t rasterisations_ = 0;
    size_t waiting_ = 0;  // sprites with a rasterisation on the worker
    unsigned long frame_ = 0;
    bool async_ = false;
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> unknown_;
    std::unique_ptr<RasterDiskCache> disk_;  // null: every rasterisation from the SVG
    std::unique_ptr<RasterWorker> worker_;  // last, so it stops before the sprites go
};

}  // namespace farm
